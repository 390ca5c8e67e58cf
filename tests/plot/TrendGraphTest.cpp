// The trend graph: days since the first test's day on x (labelled as dates), the values on y, a
// view of whole days that holds every value and limit.
#include "plot/TrendGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Test-local point and limit types handed to MakeTrendSeries, which takes the points' times and
// values and the limits' values and texts.
struct TPoint {
    QDateTime Downloaded;
    double Value;
};
struct TLimit {
    double Value;
    QString Text;
};

// x counts days from midnight of the first day, so 18:00 gives 0.75, two days later 2.75, and
// three days and an hour later 3.75 + 1/24. The x view rounds out to whole days, 0 to 4. y reaches
// a tenth above the highest limit, 500 x 1.1 = 550, which lies above the highest value, 450.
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

// With no tests the title has no date line, yet the view keeps a positive width and height.
TEST(TrendGraph, WithoutTestsDrawsAnEmptyDay) {
    const TTrendGraph trend(TTrendSeries{QStringLiteral("Rise rate"), QStringLiteral("N/s"), {}, {}, {}});
    EXPECT_EQ(trend.Count(), 0u);
    EXPECT_EQ(trend.Graph().Title, QStringList({"Rise rate of 0 tests"}));
    EXPECT_LT(trend.Graph().View.XMin, trend.Graph().View.XMax);
    EXPECT_LT(trend.Graph().View.YMin, trend.Graph().View.YMax);
}

// Figures no axis can hold are left out and said; times at the far ends of the 64-bit range
// keep a finite axis.
TEST(TrendGraph, LeavesOutWhatCannotBePlacedAndSaysSo) {
    const QDateTime first(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    const QDateTime far = QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::max() - 1000, Qt::UTC);
    struct TCase {
        const char* Name;
        std::vector<TPoint> Points;
        size_t Count, LeftOut;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // An infinite value is left out, -inf and NaN are both left out, and a time near the end of
    // the 64-bit range is kept while the view and every x stay finite.
    const TCase cases[] = {
        {"infinite", {{first, 300}, {first.addDays(1), inf}}, 1, 1},
        {"minus infinite and NaN", {{first, -inf}, {first, std::nan("")}, {first.addDays(2), 310}}, 1, 2},
        {"near the 64-bit limit", {{first, 300}, {far, 320}}, 2, 0},
    };
    for (const TCase& c : cases) {
        const TTrendGraph trend(
            MakeTrendSeries(QStringLiteral("Peak"), QStringLiteral("N"), c.Points, std::vector<TLimit>{}));
        const TGraph& graph = trend.Graph();
        EXPECT_EQ(trend.Count(), c.Count) << c.Name;
        EXPECT_EQ(trend.LeftOut(), c.LeftOut) << c.Name;
        for (const double v : {graph.View.XMin, graph.View.XMax, graph.View.YMin, graph.View.YMax})
            EXPECT_TRUE(std::isfinite(v)) << c.Name;
        for (const double x : *graph.X)
            EXPECT_TRUE(std::isfinite(x)) << c.Name;
        // A third title line appears only when something is left out, and it starts with the count
        // left out. The date line must name its last day even for the far time.
        EXPECT_EQ(graph.Title.size(), c.LeftOut ? 3 : 2) << c.Name;
        EXPECT_FALSE(graph.Title[1].endsWith(QLatin1String("to "))) << c.Name << ": the last day is named";
        if (c.LeftOut) {
            EXPECT_TRUE(graph.Title.back().startsWith(QString::number(c.LeftOut) + " test")) << c.Name;
        }
    }
}

} // namespace
