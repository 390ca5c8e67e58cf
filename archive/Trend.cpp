#include "archive/Trend.h"

namespace archive {

const TTrendFigureName& TrendFigureName(TTrendFigure figure) {
    for (const TTrendFigureName& name : TrendFigures)
        if (name.Figure == figure)
            return name;
    return TrendFigures[0];
}

QString TrendTitle(const TTrendFigureName& name) {
    return QCoreApplication::translate("Trend", name.Title);
}

std::optional<TTrendFigure> TrendFigureOf(const QString& key) {
    for (const TTrendFigureName& name : TrendFigures)
        if (key == QLatin1String(name.Key))
            return name.Figure;
    return std::nullopt;
}

std::vector<TTrendLimit> TrendLimits(const analysis::TProfile& profile, TTrendFigure figure) {
    std::optional<analysis::TMetric> metric;
    switch (figure) {
    case TTrendFigure::Peak:
        metric = analysis::TMetric::Peak;
        break;
    case TTrendFigure::PlateauMean:
        metric = analysis::TMetric::PlateauMean;
        break;
    case TTrendFigure::Duration:
        metric = analysis::TMetric::Duration;
        break;
    case TTrendFigure::RiseRate:
        metric = analysis::TMetric::RiseRate;
        break;
    case TTrendFigure::Average:
        break;
    }
    std::vector<TTrendLimit> limits;
    if (!metric)
        return limits;
    for (const analysis::TRule& rule : profile.Rules) {
        if (rule.Metric != *metric || rule.RelativeToBaseline)
            continue;
        if (rule.Comparison != analysis::TComparison::AtMost)
            limits.push_back({rule.Low, rule.LimitText});
        if (rule.Comparison != analysis::TComparison::AtLeast)
            limits.push_back({rule.High, rule.LimitText});
    }
    return limits;
}

} // namespace archive
