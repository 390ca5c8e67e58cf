// The per-column min/max reduction that the chart draws instead of every point: it must keep
// every peak, the order of the points, one neighbour outside the view on each side, and
// skip points that cannot be drawn.
#include "SeriesReduction.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

constexpr size_t Million = 1'000'000;
constexpr int Columns = 600;

struct TShapeCase {
    friend void PrintTo(const TShapeCase& c, std::ostream* os) { *os << c.Name; }
    const char* Name;
    std::function<double(size_t i)> Force; // the shape without its spike
    size_t SpikeAt;
    double Spike;
};

class ReductionShapes : public testing::TestWithParam<TShapeCase> {};

TEST_P(ReductionShapes, KeepsTheSpikeTheExtremesAndThePointOrder) {
    const TShapeCase& shape = GetParam();
    std::vector<double> x(Million), y(Million);
    for (size_t i = 0; i < Million; ++i) {
        x[i] = i / 10.0;
        y[i] = shape.Force(i);
    }
    y[shape.SpikeAt] = shape.Spike;

    QList<QPointF> out;
    // The ascending flag lets the reduction search instead of scan. The view is the whole data
    // range over 600 columns.
    chart::ReduceForDrawing(x, y, true, x.front(), x.back(), Columns, out);

    ASSERT_FALSE(out.isEmpty());
    // At most four points per column.
    EXPECT_LE(out.size(), 4 * Columns);
    EXPECT_TRUE(out.contains(QPointF(x[shape.SpikeAt], shape.Spike))) << "the spike was lost";
    // The overall minimum and maximum of the data must both survive, not just the spike.
    const auto [dataMin, dataMax] = std::minmax_element(y.begin(), y.end());
    const auto [outMin, outMax] =
        std::minmax_element(out.begin(), out.end(), [](auto& a, auto& b) { return a.y() < b.y(); });
    EXPECT_EQ(outMin->y(), *dataMin);
    EXPECT_EQ(outMax->y(), *dataMax);
    EXPECT_EQ(out.front(), QPointF(x.front(), y.front())) << "the line must start at the first point";
    EXPECT_EQ(out.back(), QPointF(x.back(), y.back())) << "the line must end at the last point";
    // Every drawn point is a point of the data, in the data's order.
    for (qsizetype k = 0; k < out.size(); ++k) {
        // Since x = i / 10, x × 10 rounded gives back the index. The drawn point must then equal
        // that data point exactly.
        const size_t i = static_cast<size_t>(std::lround(out[k].x() * 10));
        ASSERT_LT(i, Million);
        ASSERT_EQ(out[k], QPointF(x[i], y[i])) << "drawn point " << k << " is not a data point";
        if (k > 0) {
            // Strictly rising x shows that no point is repeated or reordered.
            ASSERT_LT(out[k - 1].x(), out[k].x()) << "points out of order at " << k;
        }
    }
}

double Noise(size_t i) {
    // Deterministic noise without a generator's state, so rows stay independent.
    return 100 + 50 * std::sin(i * 12.9898) * std::cos(i * 78.233);
}

// Spikes sit at the first sample, the last sample and mid-series. The sine crest is 180 with a
// spike of 181, and the noise peaks at 150 with a spike of 150.5. In the ramp, about 1666.7 points
// fall in each column, so 11667 is the first point of column 7.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ReductionShapes,
    testing::Values(TShapeCase{"AFlatLineKeepsASpikeUp", [](size_t) { return 50.0; }, 500'001, 250.0},
                    TShapeCase{"AFlatLineKeepsASpikeDown", [](size_t) { return 50.0; }, 123'457, -20.0},
                    TShapeCase{"ASpikeOnTheFirstSampleSurvives", [](size_t) { return 50.0; }, 0, 300.0},
                    TShapeCase{"ASpikeOnTheLastSampleSurvives", [](size_t) { return 50.0; }, Million - 1,
                               300.0},
                    TShapeCase{"ASineKeepsASpikeAboveItsCrest",
                               [](size_t i) { return 100 + 80 * std::sin(i / 50.0); }, 777'777, 181.0},
                    TShapeCase{"NoiseKeepsASpikeBarelyAboveIt", Noise, 314'159, 150.5},
                    TShapeCase{"ARampKeepsASpikeOnTheFirstPointOfAColumn", [](size_t i) { return i * 1e-4; },
                               11'667, 1000.0}),
    [](const auto& info) { return std::string(info.param.Name); });

// The view edges fall between samples. The nearest points outside are x[1000] = 100.0 and x[2001]
// = 200.1.
TEST(Reduction, AZoomedViewKeepsOneNeighbourOnEachSideAndNothingElseOutside) {
    std::vector<double> x(10'000), y(10'000);
    for (size_t i = 0; i < x.size(); ++i) {
        x[i] = i / 10.0;
        y[i] = static_cast<double>(i % 7);
    }
    QList<QPointF> out;
    chart::ReduceForDrawing(x, y, true, 100.05, 200.05, 300, out);
    ASSERT_GE(out.size(), 3);
    EXPECT_EQ(out.front(), QPointF(x[1000], y[1000])) << "the neighbour left of the view";
    EXPECT_EQ(out.back(), QPointF(x[2001], y[2001])) << "the neighbour right of the view";
    for (qsizetype k = 1; k + 1 < out.size(); ++k) {
        EXPECT_GE(out[k].x(), 100.05);
        EXPECT_LE(out[k].x(), 200.05);
    }
}

// Three points over 449 columns come back unchanged.
TEST(Reduction, FewPointsAreDrawnAllAndUnchanged) {
    const std::vector<double> x{0, 0.1, 0.2}, y{1, 2, 3};
    QList<QPointF> out;
    chart::ReduceForDrawing(x, y, true, 0, 0.2, 449, out);
    EXPECT_EQ(out, (QList<QPointF>{{0, 1}, {0.1, 2}, {0.2, 3}}));
}

// Any pair with a NaN or infinite coordinate is dropped, leaving (0,1), (3,3) and (6,6).
// FiniteXRange covers only those finite pairs and is invalid when there are none.
TEST(Reduction, PointsThatCannotBeDrawnAreSkipped) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const std::vector<double> x{0, 1, NaN, 3, 4, Inf, 6};
    const std::vector<double> y{1, Inf, 2, 3, -NaN, 5, 6};
    QList<QPointF> out;
    chart::ReduceForDrawing(x, y, false, 0, 6, 1000, out);
    EXPECT_EQ(out, (QList<QPointF>{{0, 1}, {3, 3}, {6, 6}}));

    const chart::TXRange range = chart::FiniteXRange(x, y);
    ASSERT_TRUE(range.Valid);
    EXPECT_EQ(range.Min, 0);
    EXPECT_EQ(range.Max, 6);
    EXPECT_FALSE(chart::FiniteXRange({NaN, 1}, {1, Inf}).Valid);
}

TEST(Reduction, TimesThatGoBackAreStillDrawnWithTheirPeaks) {
    // Not ascending: the reduction cannot search, it must scan and still keep the peaks.
    std::vector<double> x, y;
    for (int i = 0; i < 100'000; ++i) {
        // Time rises from 0 to 99.9 s and jumps back, repeating 100 times.
        x.push_back((i % 1000) / 10.0); // a saw in time
        y.push_back(i == 54'321 ? 999.0 : 10.0);
    }
    QList<QPointF> out;
    chart::ReduceForDrawing(x, y, false, 0, 99.9, 200, out);
    EXPECT_TRUE(out.contains(QPointF(x[54'321], 999.0)));
    // 100 sweeps over 200 columns; a flat run in one column leaves its first and last point,
    // the spike's run one more.
    EXPECT_LE(out.size(), 2 * 100 * 200 + 1) << "runs in one column must merge";
}

struct TDegenerateCase {
    friend void PrintTo(const TDegenerateCase& c, std::ostream* os) { *os << c.Name; }
    const char* Name;
    size_t Points;
    double Lo, Hi;
    int Columns;
};

class ReductionDegenerate : public testing::TestWithParam<TDegenerateCase> {};

TEST_P(ReductionDegenerate, DrawsNothing) {
    std::vector<double> x(GetParam().Points, 1.0), y(GetParam().Points, 1.0);
    // The output starts filled, so the test also shows the function clears it.
    QList<QPointF> out{{5, 5}};
    chart::ReduceForDrawing(x, y, true, GetParam().Lo, GetParam().Hi, GetParam().Columns, out);
    EXPECT_TRUE(out.isEmpty());
}

// An empty series, zero columns, an empty range, a reversed range and a NaN bound must each give
// no points.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReductionDegenerate,
    testing::Values(TDegenerateCase{"AnEmptySeries", 0, 0, 1, 100}, TDegenerateCase{"NoColumns", 10, 0, 2, 0},
                    TDegenerateCase{"AnEmptyRange", 10, 1, 1, 100},
                    TDegenerateCase{"AReversedRange", 10, 2, 0, 100},
                    TDegenerateCase{"ANaNRange", 10, std::numeric_limits<double>::quiet_NaN(), 2, 100}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
