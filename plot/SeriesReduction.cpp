#include "plot/SeriesReduction.h"

#include <algorithm>
#include <cmath>

namespace chart {

TXRange FiniteXRange(const std::vector<double>& x, const std::vector<double>& y) {
    TXRange range;
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
            continue;
        if (!range.Valid) {
            range = {x[i], x[i], true};
            continue;
        }
        range.Min = std::min(range.Min, x[i]);
        range.Max = std::max(range.Max, x[i]);
    }
    return range;
}

namespace {

// One run of consecutive points that fall into the same column.
struct TRun {
    long long Column = 0;
    size_t First = 0, Min = 0, Max = 0, Last = 0;
};

void Emit(const TRun& run, const std::vector<double>& x, const std::vector<double>& y, QList<QPointF>& out) {
    size_t order[4] = {run.First, std::min(run.Min, run.Max), std::max(run.Min, run.Max), run.Last};
    size_t previous = static_cast<size_t>(-1);
    for (size_t i : order) {
        if (i == previous)
            continue;
        out.append(QPointF(x[i], y[i]));
        previous = i;
    }
}

} // namespace

void ReduceForDrawing(const std::vector<double>& x, const std::vector<double>& y, bool ascending, double lo,
                      double hi, int columns, QList<QPointF>& out) {
    out.clear();
    const size_t n = std::min(x.size(), y.size());
    if (n == 0 || columns <= 0 || !std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo))
        return;

    size_t begin = 0, end = n;
    if (ascending) {
        begin = static_cast<size_t>(std::lower_bound(x.begin(), x.begin() + n, lo) - x.begin());
        end = static_cast<size_t>(std::upper_bound(x.begin(), x.begin() + n, hi) - x.begin());
        // One neighbour outside on each side, so the line runs on to the plot's edges.
        if (begin > 0)
            --begin;
        if (end < n)
            ++end;
    }

    const double scale = columns / (hi - lo);
    out.reserve(static_cast<qsizetype>(std::min<size_t>(end - begin, 4 * static_cast<size_t>(columns) + 8)));
    TRun run;
    bool open = false;
    for (size_t i = begin; i < end; ++i) {
        const double xi = x[i], yi = y[i];
        if (!std::isfinite(xi) || !std::isfinite(yi))
            continue;
        // Everything left of the range shares column -1, everything right of it column
        // `columns`; the right edge itself belongs to the last column.
        long long column;
        if (xi < lo)
            column = -1;
        else if (xi > hi)
            column = columns;
        else
            column = std::min<long long>(static_cast<long long>((xi - lo) * scale), columns - 1);

        if (open && column == run.Column) {
            if (yi < y[run.Min])
                run.Min = i;
            if (yi > y[run.Max])
                run.Max = i;
            run.Last = i;
            continue;
        }
        if (open)
            Emit(run, x, y, out);
        run = {column, i, i, i, i};
        open = true;
    }
    if (open)
        Emit(run, x, y, out);
}

} // namespace chart
