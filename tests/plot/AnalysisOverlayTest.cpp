// The analysis as marks: the limit lines a profile gives (force rules only, one line per
// distinct force) and the force axis widened to show them.
#include "plot/AnalysisOverlay.h"

#include <gtest/gtest.h>

namespace {

// Every rule built here has the limit text "limit", so the expected line texts such as "peak
// limit" differ only by the metric's name before it. Low and High are both set even where the
// comparison uses only one, as the zeros below show.
analysis::TRule Rule(analysis::TMetric metric, analysis::TComparison comparison, double low, double high) {
    analysis::TRule rule;
    rule.Metric = metric;
    rule.Comparison = comparison;
    rule.Low = low;
    rule.High = high;
    rule.LimitText = QStringLiteral("limit");
    return rule;
}

struct TWidenCase {
    const char* Name;
    std::vector<double> Limits;
    TGraphRange Expected;
};

class Widen : public testing::TestWithParam<TWidenCase> {};

// The view starts at 0 to 262.5 N. Each expected value matches a margin of an eighth of that
// starting span (32.8125) past the limit, rounded outward to ten: 500 gives 532.8 and so 540, -20
// gives -52.8 and so -60, and a limit exactly on 262.5 still gets 295.3 and so 300.
TEST_P(Widen, ReachesBeyondEachLimitRoundedOutToTenNewtons) {
    TGraphRange view{0, 10, 0, 262.5};
    std::vector<TGraphLimit> limits;
    for (double y : GetParam().Limits)
        limits.push_back({y, QString()});
    chart::WidenForLimits(view, limits);
    EXPECT_EQ(view, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Limits, Widen,
                         testing::Values(TWidenCase{"NoneKeepsTheAxis", {}, {0, 10, 0, 262.5}},
                                         TWidenCase{"InsideKeepsTheAxis", {200, 100}, {0, 10, 0, 262.5}},
                                         TWidenCase{"AboveGoesAnEighthFurther", {500}, {0, 10, 0, 540}},
                                         TWidenCase{"BelowTheFloor", {-20}, {0, 10, -60, 262.5}},
                                         TWidenCase{"OnTheTopEdgeIsWidened", {262.5}, {0, 10, 0, 300}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Duration and the baseline-relative peak give no line. The peak's 500 and the plateau mean's
// upper 500 share one line whose text joins both with "; ". The plateau's lower 200 and the
// application mean's 150 follow, and the lines run from the highest force down.
TEST(LimitLines, ForceRulesOnlyOneLinePerForce) {
    using analysis::TComparison;
    using analysis::TMetric;
    analysis::TProfile profile;
    profile.Rules = {Rule(TMetric::Peak, TComparison::AtMost, 0, 500),
                     Rule(TMetric::PlateauMean, TComparison::Between, 200, 500),
                     Rule(TMetric::Duration, TComparison::AtLeast, 2, 0), // a time: no line
                     Rule(TMetric::ApplicationMean, TComparison::AtLeast, 150, 0)};
    // Relative to a baseline: its offset is no force of its own, so no line.
    profile.Rules.push_back(Rule(TMetric::Peak, TComparison::AtMost, 0, 20));
    profile.Rules.back().RelativeToBaseline = true;
    const std::vector<TGraphLimit> lines = chart::LimitLines(profile);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Y, 500);
    EXPECT_EQ(lines[0].Text.toStdString(), "peak limit; plateau mean limit");
    EXPECT_EQ(lines[1].Y, 200);
    EXPECT_EQ(lines[2].Y, 150);
    EXPECT_EQ(lines[2].Text.toStdString(), "application mean limit");
}

} // namespace
