// The trend's figures by name and the limits a profile sets on each.
#include "archive/Trend.h"

#include <gtest/gtest.h>

namespace {

using archive::TTrendFigure;

TEST(TrendFigures, NamesAndProfileLimits) {
    for (const archive::TTrendFigureName& name : archive::TrendFigures)
        EXPECT_EQ(archive::TrendFigureOf(QLatin1String(name.Key)), std::optional<TTrendFigure>(name.Figure));
    EXPECT_FALSE(archive::TrendFigureOf(QStringLiteral("Peak")));

    analysis::TProfile profile;
    const auto rule = [](analysis::TMetric metric, analysis::TComparison comparison, double low, double high,
                         bool relative = false) {
        analysis::TRule r;
        r.Metric = metric;
        r.Comparison = comparison;
        r.Low = low;
        r.High = high;
        r.RelativeToBaseline = relative;
        r.LimitText = QStringLiteral("limit");
        return r;
    };
    profile.Rules = {rule(analysis::TMetric::Peak, analysis::TComparison::AtMost, 0, 500),
                     rule(analysis::TMetric::PlateauMean, analysis::TComparison::Between, 200, 450),
                     rule(analysis::TMetric::RiseRate, analysis::TComparison::AtLeast, 80, 0),
                     rule(analysis::TMetric::Duration, analysis::TComparison::AtMost, 0, 5, true),
                     rule(analysis::TMetric::ApplicationMean, analysis::TComparison::AtMost, 0, 300)};
    const auto values = [&](TTrendFigure figure) {
        std::vector<double> found;
        for (const archive::TTrendLimit& limit : archive::TrendLimits(profile, figure))
            found.push_back(limit.Value);
        return found;
    };
    EXPECT_EQ(values(TTrendFigure::Peak), (std::vector<double>{500}));
    EXPECT_EQ(values(TTrendFigure::PlateauMean), (std::vector<double>{200, 450}));
    EXPECT_EQ(values(TTrendFigure::RiseRate), (std::vector<double>{80}));
    EXPECT_TRUE(values(TTrendFigure::Duration).empty()) << "relative to a baseline: no fixed line";
    EXPECT_TRUE(values(TTrendFigure::Average).empty()) << "the whole test's average is no metric";
}

} // namespace
