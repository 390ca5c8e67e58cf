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

template <class TPointAt> void Emit(const TRun& run, const TPointAt& pointAt, QList<QPointF>& out) {
    size_t order[4] = {run.First, std::min(run.Min, run.Max), std::max(run.Min, run.Max), run.Last};
    size_t previous = static_cast<size_t>(-1);
    for (size_t i : order) {
        if (i == previous)
            continue;
        out.append(pointAt(i));
        previous = i;
    }
}

// The column a point at x falls into: everything left of the range shares column -1,
// everything right of it column `columns`; the right edge itself belongs to the last column.
long long ColumnOf(double x, double lo, double hi, double scale, int columns) {
    if (x < lo)
        return -1;
    if (x > hi)
        return columns;
    return std::min<long long>(static_cast<long long>((x - lo) * scale), columns - 1);
}

// The first index of [from, to) at which `passed` holds, to when none does; `passed` must
// hold from some index on.
template <class TPassed> size_t FirstWhere(size_t from, size_t to, const TPassed& passed) {
    while (from < to) {
        const size_t middle = from + (to - from) / 2;
        if (passed(middle))
            to = middle;
        else
            from = middle + 1;
    }
    return from;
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
    const auto pointAt = [&](size_t i) { return QPointF(x[i], y[i]); };
    TRun run;
    bool open = false;
    for (size_t i = begin; i < end; ++i) {
        const double xi = x[i], yi = y[i];
        if (!std::isfinite(xi) || !std::isfinite(yi))
            continue;
        const long long column = ColumnOf(xi, lo, hi, scale, columns);
        if (open && column == run.Column) {
            if (yi < y[run.Min])
                run.Min = i;
            if (yi > y[run.Max])
                run.Max = i;
            run.Last = i;
            continue;
        }
        if (open)
            Emit(run, pointAt, out);
        run = {column, i, i, i, i};
        open = true;
    }
    if (open)
        Emit(run, pointAt, out);
}

void ReduceForDrawing(const TSampleLine& line, double lo, double hi, int columns, QList<QPointF>& out) {
    out.clear();
    const size_t n = line.Count();
    if (n == 0 || columns <= 0 || !std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo))
        return;
    // The x of the samples ascend: the range and each column's run are found by binary search,
    // and only the run's extremes are read, as 16-bit samples (a larger one is a larger force).
    size_t begin = FirstWhere(0, n, [&](size_t i) { return !(line.X(i) < lo); });
    size_t end = FirstWhere(0, n, [&](size_t i) { return hi < line.X(i); });
    if (begin > 0)
        --begin;
    if (end < n)
        ++end;
    const double scale = columns / (hi - lo);
    const auto columnAt = [&](size_t i) { return ColumnOf(line.X(i), lo, hi, scale, columns); };
    const auto pointAt = [&](size_t i) { return QPointF(line.X(i), line.Y(i)); };
    const int16_t* v = line.Record->Samples.data();
    out.reserve(static_cast<qsizetype>(std::min<size_t>(end - begin, 4 * static_cast<size_t>(columns) + 8)));
    for (size_t first = begin; first < end;) {
        const long long column = columnAt(first);
        const size_t stop = FirstWhere(first + 1, end, [&](size_t i) { return columnAt(i) != column; });
        TRun run{column, first, first, first, stop - 1};
        for (size_t i = first + 1; i < stop; ++i) {
            if (v[i] < v[run.Min])
                run.Min = i;
            if (v[i] > v[run.Max])
                run.Max = i;
        }
        Emit(run, pointAt, out);
        first = stop;
    }
}

} // namespace chart
