#include "plot/ForceScale.h"

#include "toolkit/Toolkit.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace chart {

namespace {
constexpr double PeakMarkHeadroom = 0.03;

// The span of forces lo..hi, rounded out to the label step with room above for the peak mark.
TForceSpan SpanOf(double lo, double hi) {
    constexpr double step = ForceMinLabelStep;
    // Room above the highest force for the peak mark drawn there (about 3 % of the plot's
    // height), so a peak on a step is not cut in half by the plot's edge.
    const double headroom = PeakMarkHeadroom * (hi - lo);
    TForceSpan span{std::floor(lo / step) * step, std::ceil((hi + headroom) / step) * step};
    if (!(span.Max > span.Min)) { // a flat line sits in the middle, not on an edge
        span.Min -= step;
        span.Max += step;
    }
    return span;
}

} // namespace

TForceSpan FittedForceSpan(const std::vector<double>& x, const std::vector<double>& y) {
    const size_t n = std::min(x.size(), y.size());
    bool any = false;
    double lo = 0, hi = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
            continue;
        lo = any ? std::min(lo, y[i]) : y[i];
        hi = any ? std::max(hi, y[i]) : y[i];
        any = true;
    }
    if (!any)
        return {};
    return SpanOf(lo, hi);
}

TForceSpan FittedForceSpan(const TSampleLine& line) {
    if (line.Count() == 0)
        return {};
    const auto& samples = line.Record->Samples;
    const auto [lo, hi] = std::minmax_element(samples.begin(), samples.end());
    return SpanOf(line.Y(size_t(lo - samples.begin())), line.Y(size_t(hi - samples.begin())));
}

TForceSpan FixedForceSpan(TForceUnit unit) {
    if (unit == TForceUnit::Newton)
        return {};
    constexpr double step = ForceMinLabelStep;
    return {std::floor(forceunit::FromNewtons(ForceAxisMin, unit) / step) * step,
            std::ceil(forceunit::FromNewtons(ForceAxisMax, unit) / step) * step};
}

TOffScale FindOffScale(const QList<QPointF>& points, const TGraphRange& view) {
    TOffScale off;
    for (const QPointF& p : points) {
        if (p.x() < view.XMin || p.x() > view.XMax)
            continue; // the neighbours that carry the line to the plot's edges
        if (p.y() > view.YMax && (!off.Above || p.y() > off.AboveValue)) {
            off.Above = true;
            off.AboveValue = p.y();
            off.AboveX = p.x();
        }
        if (p.y() < view.YMin && (!off.Below || p.y() < off.BelowValue)) {
            off.Below = true;
            off.BelowValue = p.y();
            off.BelowX = p.x();
        }
    }
    return off;
}

QString OffScaleText(double value, bool above, TForceUnit unit) {
    //: The graph's mark of forces beyond its force axis: %1 is the force, %2 its unit.
    return (above ? QCoreApplication::translate("Graph", "%1 %2 above the scale")
                  : QCoreApplication::translate("Graph", "%1 %2 below the scale"))
        .arg(forceunit::UnitFigureText(value, unit), forceunit::Symbol(unit));
}

} // namespace chart
