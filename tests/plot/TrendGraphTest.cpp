// The trend graph: days since the first test's day on x (labelled as dates), the values on y, a
// view of whole days that holds every value and limit.
#include "plot/TrendGraph.h"

#include <gtest/gtest.h>

namespace {

struct TPoint {
    QDateTime Downloaded;
    double Value;
};
struct TLimit {
    double Value;
    QString Text;
};

TEST(TrendGraph, DaysValuesViewAndLimits) {
    const QDateTime first(QDate(2026, 3, 1), QTime(18, 0), Qt::UTC);
    const std::vector<TPoint> points = {
        {first, 300}, {first.addDays(2), 450}, {first.addSecs(3 * 86400 + 3600), 280}};
    const TTrendGraph trend(MakeTrendSeries(QStringLiteral("Peak"), QStringLiteral("N"), points,
                                            std::vector<TLimit>{{500, QStringLiteral("≤ 500 N")}}));
    const TGraph& graph = trend.Graph();
    ASSERT_EQ(trend.Count(), 3u);
    EXPECT_EQ(*graph.X, (std::vector<double>{0.75, 2.75, 3.75 + 1.0 / 24}));
    EXPECT_EQ(*graph.Y, (std::vector<double>{300, 450, 280}));
    EXPECT_EQ(graph.View.XMin, 0);
    EXPECT_EQ(graph.View.XMax, 4);
    EXPECT_EQ(graph.View.YMin, 0);
    EXPECT_DOUBLE_EQ(graph.View.YMax, 550) << "a tenth above the limit, the highest";
    ASSERT_EQ(graph.Overlay.Limits.size(), 1u);
    EXPECT_EQ(graph.Overlay.Limits[0].Y, 500);
    EXPECT_EQ(graph.XDays, QDate(2026, 3, 1)) << "x counts from the first day's midnight, shown as dates";
    EXPECT_EQ(graph.YTitle, QStringLiteral("Peak (N)"));
    EXPECT_EQ(graph.Title, QStringList({"Peak of 3 tests", "2026-03-01 to 2026-03-04"}));
}

TEST(TrendGraph, WithoutTestsDrawsAnEmptyDay) {
    const TTrendGraph trend(TTrendSeries{QStringLiteral("Rise rate"), QStringLiteral("N/s"), {}, {}, {}});
    EXPECT_EQ(trend.Count(), 0u);
    EXPECT_EQ(trend.Graph().Title, QStringList({"Rise rate of 0 tests"}));
    EXPECT_LT(trend.Graph().View.XMin, trend.Graph().View.XMax);
    EXPECT_LT(trend.Graph().View.YMin, trend.Graph().View.YMax);
}

} // namespace
