/*
 * Turns an analysis into what the graph draws over the samples: one mark per application, with its
 * start, end, peak and plateau, and horizontal limit lines from the profile's force rules, all in
 * the display unit. X positions come from either a plain list or a sample line through two small
 * adapters, so one template serves both. WidenForLimits then stretches the view's y range so each
 * limit line stays visible.
 */
#include "plot/AnalysisOverlay.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// The x of each sample, from a list or from the sample line.
struct TXList {
    // Both adapters hold references, so they must not outlive the vector or line they read.
    const std::vector<double>& X;
    qint64 Count() const { return qint64(X.size()); }
    double operator[](qint64 i) const { return X[size_t(i)]; }
};
struct TLineX {
    const TSampleLine& Line;
    qint64 Count() const { return qint64(Line.Count()); }
    double operator[](qint64 i) const { return Line.X(size_t(i)); }
};

// x of a time in seconds from the first sample, or of a sample without a time axis.
template <class TX> double XAt(const TX& x, qint64 sample) {
    if (x.Count() == 0)
        return 0;
    // The sample index is clamped: index 120 with 100 samples reads the x of sample 99; no samples
    // gives 0.
    return x[std::clamp<qint64>(sample, 0, x.Count() - 1)];
}
template <class TX> double XOf(const TX& x, const std::optional<analysis::TTimed>& time, qint64 sample) {
    // A recorded time is an offset from the first sample's x; without one, the sample's own x is
    // used.
    return time && x.Count() > 0 ? x[0] + time->Value : XAt(x, sample);
}

bool IsForce(analysis::TMetric metric) {
    using analysis::TMetric;
    return metric == TMetric::Peak || metric == TMetric::ApplicationMean || metric == TMetric::PlateauMean ||
           metric == TMetric::ForceAtTime;
}

} // namespace

std::vector<TGraphLimit> LimitLines(const analysis::TProfile& profile, TForceUnit unit) {
    std::vector<TGraphLimit> lines;
    for (const analysis::TRule& rule : profile.Rules) {
        // A rule relative to a baseline has no fixed force to draw.
        if (!IsForce(rule.Metric) || rule.RelativeToBaseline)
            continue;
        const QString text = analysis::MetricText(rule.Metric) + QLatin1Char(' ') + rule.LimitText;
        std::vector<double> values;
        // AtLeast needs only Low and AtMost only High; any other comparison draws both.
        if (rule.Comparison != analysis::TComparison::AtLeast)
            values.push_back(rule.High);
        if (rule.Comparison != analysis::TComparison::AtMost)
            values.push_back(rule.Low);
        for (double newtons : values) {
            const double value = forceunit::FromNewtons(newtons, unit);
            // Limits equal to within 1e-9 share one line, their texts joined with "; " unless the
            // text is already there.
            const auto same = std::find_if(lines.begin(), lines.end(), [&](const TGraphLimit& l) {
                return std::abs(l.Y - value) < 1e-9;
            });
            if (same == lines.end())
                lines.push_back({value, text});
            else if (!same->Text.contains(text))
                same->Text += QStringLiteral("; ") + text;
        }
    }
    return lines;
}

namespace {

template <class TX>
TGraphOverlay OverlayOf(const TX& x, const analysis::TAnalysis& analysis, TForceUnit unit) {
    TGraphOverlay overlay;
    for (const analysis::TApplication& a : analysis.Applications) {
        TGraphApplication mark;
        mark.StartX = XOf(x, a.StartS, a.FirstSample);
        // An open-ended application ends at its last sample rather than at a recorded end time.
        mark.EndX = a.OpenEnded ? XAt(x, a.LastSample) : XOf(x, a.EndS, a.LastSample);
        mark.PeakX = XAt(x, a.PeakSample);
        mark.PeakY = forceunit::FromNewtons(a.PeakN, unit);
        mark.OpenEnded = a.OpenEnded;
        if (a.PlateauSamples > 0) {
            mark.HasPlateau = true;
            mark.PlateauStartX = XAt(x, a.PlateauFirstSample);
            // The last plateau sample is first + count - 1: first 40 with 5 samples ends at 44.
            mark.PlateauEndX = XAt(x, a.PlateauFirstSample + a.PlateauSamples - 1);
            mark.PlateauY = forceunit::FromNewtons(a.PlateauMeanN, unit);
        }
        overlay.Applications.push_back(mark);
    }
    if (analysis.Profile)
        overlay.Limits = LimitLines(*analysis.Profile, unit);
    return overlay;
}

} // namespace

TGraphOverlay AnalysisOverlay(const std::vector<double>& x, const analysis::TAnalysis& analysis,
                              TForceUnit unit) {
    return OverlayOf(TXList{x}, analysis, unit);
}

TGraphOverlay AnalysisOverlay(const TSampleLine& line, const analysis::TAnalysis& analysis, TForceUnit unit) {
    return OverlayOf(TLineX{line}, analysis, unit);
}

void WidenForLimits(TGraphRange& view, const std::vector<TGraphLimit>& limits) {
    // The span is at least 1, so a flat view still gets a margin.
    const double span = std::max(1.0, view.YMax - view.YMin);
    for (const TGraphLimit& limit : limits) {
        if (!std::isfinite(limit.Y))
            continue;
        if (limit.Y >= view.YMax)
            view.YMax = std::ceil((limit.Y + span / 8) / 10.0) * 10.0;
        if (limit.Y <= view.YMin)
            view.YMin = std::floor((limit.Y - span / 8) / 10.0) * 10.0;
    }
}

} // namespace chart
