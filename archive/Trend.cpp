/*
 * Maps each trend figure to its name, title and profile metric, decides which brake application of
 * a test a trend follows, and gathers the trend's points and limit lines. TrendPick is the centre:
 * TrendTitle, TrendPoints and TrendLimits each call it. A missing pick always means the whole
 * test's average, because that is the only figure without a metric. TrendPoints reads the
 * archive's stored figures when Kept says they belong to the picked application; otherwise it
 * decodes every listed test again, so its cost depends on the profile.
 */
#include "archive/Trend.h"

#include "data/Tarvixdata.h"

namespace archive {

// Searches TrendFigures in order; a figure absent from the table gets the first entry, the peak,
// rather than failing.
const TTrendFigureName& TrendFigureName(TTrendFigure figure) {
    for (const TTrendFigureName& name : TrendFigures)
        if (name.Figure == figure)
            return name;
    return TrendFigures[0];
}

QString TrendTitle(const TTrendFigureName& name) {
    // The context "Trend" must match the one QT_TRANSLATE_NOOP marks the titles with, or no
    // translation is found.
    return QCoreApplication::translate("Trend", name.Title);
}

std::optional<TTrendFigure> TrendFigureOf(const QString& key) {
    // The key must match exactly, case included; an unknown word gives no figure.
    for (const TTrendFigureName& name : TrendFigures)
        if (key == QLatin1String(name.Key))
            return name.Figure;
    return std::nullopt;
}

namespace {

// Only the average has no metric, and this is why callers give it no pick, the plain title and no
// limits.
std::optional<analysis::TMetric> MetricOf(TTrendFigure figure) {
    switch (figure) {
    case TTrendFigure::Peak:
        return analysis::TMetric::Peak;
    case TTrendFigure::PlateauMean:
        return analysis::TMetric::PlateauMean;
    case TTrendFigure::Duration:
        return analysis::TMetric::Duration;
    case TTrendFigure::RiseRate:
        return analysis::TMetric::RiseRate;
    case TTrendFigure::Average:
        break;
    }
    return std::nullopt;
}

// Whether the archive keeps the figure of that application beside each test.
bool Kept(TTrendFigure figure, std::optional<analysis::TPick> pick) {
    if (!pick)
        return true;
    // A stored peak is the peak of the application with the highest peak, and any other stored
    // figure is the first application's; any other pick has to be found again from the bytes.
    return figure == TTrendFigure::Peak ? *pick == analysis::TPick::HighestPeak
                                        : *pick == analysis::TPick::First;
}

std::optional<double> FigureOf(TTrendFigure figure, const analysis::TApplication& a) {
    switch (figure) {
    case TTrendFigure::Peak:
        return a.PeakN;
    case TTrendFigure::PlateauMean:
        // A plateau mean counts only when some samples formed the plateau; otherwise the
        // application has no such figure and yields no point.
        return a.PlateauSamples > 0 ? std::optional<double>(a.PlateauMeanN) : std::nullopt;
    case TTrendFigure::Duration:
        return a.DurationS ? std::optional<double>(a.DurationS->Value) : std::nullopt;
    case TTrendFigure::RiseRate:
        return a.RiseRateNPerS;
    case TTrendFigure::Average:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<analysis::TPick> TrendPick(TTrendFigure figure, const analysis::TProfile* profile) {
    const std::optional<analysis::TMetric> metric = MetricOf(figure);
    if (!metric)
        return std::nullopt;
    std::optional<analysis::TPick> pick;
    // Only the first rule on the metric sets the pick; later rules on the same metric are not
    // looked at.
    if (profile)
        for (const analysis::TRule& rule : profile->Rules)
            if (rule.Metric == *metric) {
                pick = rule.Pick;
                break;
            }
    // For the peak, only First and Longest are followed as given. Each, HighestPeak or no rule at
    // all fall back to HighestPeak, so a rule with pick Each on the peak lets TrendPoints use the
    // archive's stored peak.
    if (figure == TTrendFigure::Peak)
        return pick && (*pick == analysis::TPick::First || *pick == analysis::TPick::Longest)
                   ? *pick
                   : analysis::TPick::HighestPeak;
    // Other figures follow the rule's pick, or the first application when no rule names the
    // metric.
    return pick.value_or(analysis::TPick::First);
}

QString TrendTitle(const TTrendFigureName& name, const analysis::TProfile* profile) {
    const std::optional<analysis::TPick> pick = TrendPick(name.Figure, profile);
    if (!pick || (name.Figure == TTrendFigure::Peak && *pick == analysis::TPick::HighestPeak))
        return TrendTitle(name);
    analysis::TRule rule; // what such a rule measures, in the words of the profile's rules
    // A pick exists only when MetricOf found a metric, so the metric is present here.
    rule.Metric = *MetricOf(name.Figure);
    rule.Pick = *pick;
    QString title = analysis::RuleSubject(rule);
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    return title;
}

TArchiveResult TrendPoints(TArchive& store, const TListFilter& filter, TTrendFigure figure,
                           const analysis::TProfile* profile, const analysis::TApplicationSettings& settings,
                           std::vector<TTrendPoint>& points) {
    const std::optional<analysis::TPick> pick = TrendPick(figure, profile);
    // With no pick (the average) Kept holds, so *pick below always has a value.
    if (Kept(figure, pick))
        return store.Trend(filter, figure, points);
    points.clear();
    TListFilter listed = filter;
    // Ascending download date gives the trend's order, whatever sort the caller's filter asked
    // for.
    listed.SortBy = TColumn::Downloaded;
    listed.Descending = false;
    std::vector<TListRow> rows;
    // Any failing read returns at once and leaves the points gathered so far in the vector.
    if (TArchiveResult read = store.List(listed, rows); !read)
        return read;
    for (const TListRow& row : rows) {
        TArchiveEntry entry;
        if (TArchiveResult read = store.Get(row.Id, entry); !read)
            return read;
        TTarvixData record;
        if (!ped::Decode(entry.Ped, record))
            continue; // bytes that no longer read as a test have no figure
        const std::vector<analysis::TApplication> applications = analysis::FindApplications(record, settings);
        // For Each this can be several indexes, giving several points with the same id and date.
        for (const int i : analysis::PickedApplications(*pick, applications))
            if (const std::optional<double> value = FigureOf(figure, applications[size_t(i)]))
                points.push_back({row.Id, row.Downloaded, *value});
    }
    return TArchiveCode::Ok;
}

std::vector<TTrendLimit> TrendLimits(const analysis::TProfile& profile, TTrendFigure figure) {
    const std::optional<analysis::TMetric> metric = MetricOf(figure);
    std::vector<TTrendLimit> limits;
    if (!metric)
        return limits;
    const std::optional<analysis::TPick> pick = TrendPick(figure, &profile);
    for (const analysis::TRule& rule : profile.Rules) {
        // Rules measured against a baseline have no fixed value to draw, so they give no line.
        if (rule.Metric != *metric || rule.RelativeToBaseline)
            continue;
        // The peak of the test is the one "each" and "highest_peak" rules decide by.
        const bool followed =
            rule.Pick == *pick || (figure == TTrendFigure::Peak && *pick == analysis::TPick::HighestPeak &&
                                   rule.Pick == analysis::TPick::Each);
        if (!followed)
            continue;
        // An at-most rule gives only its High line and an at-least rule only its Low line; any
        // other comparison gives both.
        if (rule.Comparison != analysis::TComparison::AtMost)
            limits.push_back({rule.Low, rule.LimitText});
        if (rule.Comparison != analysis::TComparison::AtLeast)
            limits.push_back({rule.High, rule.LimitText});
    }
    return limits;
}

} // namespace archive
