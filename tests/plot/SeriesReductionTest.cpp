// The per-column min/max reduction that the chart draws instead of every point: it keeps
// every peak and the point order, one neighbour outside the view on each side, and skips
// points that cannot be drawn.
#include "plot/SeriesReduction.h"

#include "data/ForceSeries.h"
#include "plot/ForceScale.h"
#include "plot/GraphPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A million samples reduced to 600 columns, about 1667 samples a column.
constexpr size_t Million = 1'000'000;
constexpr int Columns = 600;

// Force gives the shape at each index, and the sample at SpikeAt is replaced by Spike.
struct TShapeCase {
    const char* Name;
    std::function<double(size_t i)> Force; // the shape without its spike
    size_t SpikeAt;
    double Spike;
    friend void PrintTo(const TShapeCase& c, std::ostream* os) { *os << c.Name; }
};
class ReductionShapes : public testing::TestWithParam<TShapeCase> {};

// x is i / 10, so every drawn point can be mapped back to its index. The checks need at most four
// points a column, the spike, the overall minimum and maximum, and the first and last samples,
// with only data points in strictly rising x.
TEST_P(ReductionShapes, KeepTheSpikeTheExtremesAndThePointOrder) {
    const TShapeCase& shape = GetParam();
    std::vector<double> x(Million), y(Million);
    for (size_t i = 0; i < Million; ++i) {
        x[i] = i / 10.0;
        y[i] = i == shape.SpikeAt ? shape.Spike : shape.Force(i);
    }
    QList<QPointF> out;
    chart::ReduceForDrawing(x, y, true, x.front(), x.back(), Columns, out);

    EXPECT_LE(out.size(), 4 * Columns);
    EXPECT_TRUE(out.contains(QPointF(x[shape.SpikeAt], shape.Spike))) << "the spike was lost";
    const auto byY = [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); };
    EXPECT_EQ(std::min_element(out.begin(), out.end(), byY)->y(), *std::min_element(y.begin(), y.end()));
    EXPECT_EQ(std::max_element(out.begin(), out.end(), byY)->y(), *std::max_element(y.begin(), y.end()));
    ASSERT_FALSE(out.isEmpty());
    EXPECT_EQ(out.front(), QPointF(x.front(), y.front()));
    EXPECT_EQ(out.back(), QPointF(x.back(), y.back()));
    for (qsizetype k = 0; k < out.size(); ++k) { // data points only, in the data's order
        // Since x = i / 10, rounding x times 10 gives the index back, e.g. 77777.7 gives 777777.
        const size_t i = static_cast<size_t>(std::lround(out[k].x() * 10));
        ASSERT_EQ(out[k], QPointF(x[i], y[i])) << "drawn point " << k << " is not a data point";
        ASSERT_TRUE(k == 0 || out[k - 1].x() < out[k].x()) << "points out of order at " << k;
    }
}

// The sine's crest is 180, so 180.5 must win as the maximum. In the ramp, 11667 is the first index
// past 7 x 1e6 / 600 = 11666.7, where a column begins.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ReductionShapes,
    testing::Values(TShapeCase{"AFlatLineWithASpikeUp", [](size_t) { return 50.0; }, 500'001, 250.0},
                    TShapeCase{"AFlatLineWithASpikeDown", [](size_t) { return 50.0; }, 123'457, -20.0},
                    TShapeCase{"ASpikeOnTheFirstSample", [](size_t) { return 50.0; }, 0, 300.0},
                    TShapeCase{"ASpikeOnTheLastSample", [](size_t) { return 50.0; }, Million - 1, 300.0},
                    TShapeCase{"ASineWithASpikeJustAboveItsCrest",
                               [](size_t i) { return 100 + 80 * std::sin(i / 50.0); }, 777'777, 180.5},
                    TShapeCase{"ARampWithASpikeOnTheFirstPointOfAColumn", [](size_t i) { return i * 1e-4; },
                               11'667, 1000.0}),
    [](const auto& info) { return std::string(info.param.Name); });

// Samples 1001 to 2000 have x from 100.1 to 200.0, inside the view 100.05 to 200.05. Sample 1000
// (x 100.0) and sample 2001 (x 200.1) are the nearest neighbours outside, and they must be the
// only points outside.
TEST(Reduction, AZoomedViewKeepsOneNeighbourOnEachSideAndNothingElseOutside) {
    std::vector<double> x(10'000), y(10'000);
    for (size_t i = 0; i < x.size(); ++i) {
        x[i] = i / 10.0;
        y[i] = static_cast<double>(i % 7);
    }
    QList<QPointF> out;
    chart::ReduceForDrawing(x, y, true, 100.05, 200.05, 300, out);
    ASSERT_GE(out.size(), 3);
    EXPECT_EQ(out.front(), QPointF(x[1000], y[1000]));
    EXPECT_EQ(out.back(), QPointF(x[2001], y[2001]));
    EXPECT_TRUE(std::all_of(out.begin() + 1, out.end() - 1,
                            [](auto& p) { return p.x() >= 100.05 && p.x() <= 200.05; }));
}

// Any pair with a NaN or infinite coordinate is dropped, here samples 1, 2, 4 and 5, leaving
// (0,1), (3,3) and (6,6). FiniteXRange takes x only from the remaining pairs and is invalid when
// no pair is finite in both.
TEST(Reduction, PointsThatCannotBeDrawnAreSkipped) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const std::vector<double> x{0, 1, NaN, 3, 4, Inf, 6};
    const std::vector<double> y{1, Inf, 2, 3, -NaN, 5, 6};
    QList<QPointF> out;
    chart::ReduceForDrawing(x, y, false, 0, 6, 1000, out);
    EXPECT_EQ(out, (QList<QPointF>{{0, 1}, {3, 3}, {6, 6}}));
    const chart::TXRange range = chart::FiniteXRange(x, y);
    EXPECT_TRUE(range.Valid && range.Min == 0 && range.Max == 6);
    EXPECT_FALSE(chart::FiniteXRange({NaN, 1}, {1, Inf}).Valid);
}

// The samples read in place give the very points, full view and fitted force axis of the
// series of doubles made from them, whatever the rate, unit, view and column count.
struct TSampleLineCase {
    // Rate and Unit go into the record and the series alike; a Lo or Hi of NaN stands for the full
    // view's x range.
    const char* Name;
    uint16_t Rate;
    TForceUnit Unit;
    size_t Count;
    double Lo, Hi; // the view; NaN for the whole test
    int Columns;
    friend void PrintTo(const TSampleLineCase& c, std::ostream* os) { *os << c.Name; }
};
class SampleLine : public testing::TestWithParam<TSampleLineCase> {};

// The samples are a 900 sine plus a -30 to 30 term from i x 7919 mod 61, which repeats values and
// extremes. Reading them in place must match the series of doubles in the full view (with and
// without fit), in the reduced points, and in x and y of the first, middle and last sample.
TEST_P(SampleLine, DrawsAsTheSeriesOfItsForces) {
    const TSampleLineCase& c = GetParam();
    auto record = std::make_shared<TTarvixData>();
    record->SampleRate = c.Rate;
    for (size_t i = 0; i < c.Count; ++i) // noise on a slow wave with repeated extremes and ties
        record->Samples.push_back(int16_t(std::lround(900 * std::sin(i * 0.002)) + int(i * 7919 % 61) - 30));
    const TForceSeries series = ForceSeriesOf(*record, c.Unit);
    const TSampleLine line{record, c.Unit};

    for (const bool fit : {false, true}) {
        const TGraphRange full = FullView(line, fit);
        EXPECT_EQ(full, FullView(series.Time, series.Force, fit)) << "fit " << fit;
    }
    const TGraphRange full = FullView(line);
    const double lo = std::isnan(c.Lo) ? full.XMin : c.Lo, hi = std::isnan(c.Hi) ? full.XMax : c.Hi;
    QList<QPointF> fromLine, fromSeries;
    chart::ReduceForDrawing(line, lo, hi, c.Columns, fromLine);
    chart::ReduceForDrawing(series.Time, series.Force, true, lo, hi, c.Columns, fromSeries);
    EXPECT_EQ(fromLine, fromSeries);
    // With one sample, Count / 2 and Count - 1 are both 0, so the same sample is checked three
    // times.
    for (size_t i : {size_t(0), c.Count / 2, c.Count - 1}) {
        EXPECT_EQ(line.X(i), series.Time[i]);
        EXPECT_EQ(line.Y(i), series.Force[i]);
    }
}

constexpr double Whole = std::numeric_limits<double>::quiet_NaN();
// The cases cover a rate of 0, a view starting before the data, a view past its end, more columns
// than samples, and a single sample.
INSTANTIATE_TEST_SUITE_P(
    Cases, SampleLine,
    testing::Values(
        TSampleLineCase{"AMillionInNewtons", 10, TForceUnit::Newton, Million, Whole, Whole, 1203},
        TSampleLineCase{"ZoomedInPoundsForce", 100, TForceUnit::PoundForce, 200'000, 123.456, 130.0, 640},
        TSampleLineCase{"FewerSamplesThanColumns", 3, TForceUnit::KilogramForce, 500, Whole, Whole, 2000},
        TSampleLineCase{"RateZeroPartlyOutside", 0, TForceUnit::Decanewton, 5'000, -50.5, 2'500.25, 333},
        TSampleLineCase{"OneSample", 10, TForceUnit::Newton, 1, Whole, Whole, 100},
        TSampleLineCase{"ViewPastTheEnd", 10, TForceUnit::Newton, 1'000, 150.0, 170.0, 50}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
