// The series as data: every point kept exactly and in order, change notifications batched
// by BeginUpdate/EndUpdate, and the ascending-x flag the drawing relies on.
#include "LineSeries.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

TEST(LineSeries, KeepsAMillionPointsBitForBitInTheOrderAdded) {
    constexpr size_t count = 1'000'000;
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> force(-3276.8, 3276.7);
    std::vector<double> xs(count), ys(count);
    for (size_t i = 0; i < count; ++i) {
        // Each x is computed as i / 10, so 9999 / 10 yields exactly the 999.9 checked at the end.
        xs[i] = static_cast<double>(static_cast<unsigned>(i)) / static_cast<double>(10u);
        ys[i] = force(random);
    }
    // A denormal and a negative zero would be lost if the values were normalised; memcmp compares
    // bits, so it catches that.
    ys[10] = std::numeric_limits<double>::denorm_min();
    ys[11] = -0.0;

    TLineSeries series;
    series.BeginUpdate();
    series.Clear();
    for (size_t i = 0; i < count; ++i)
        series.AddXY(xs[i], ys[i]);
    series.EndUpdate();

    ASSERT_EQ(series.Count(), count);
    // memcmp over the raw arrays checks that values and order are bit-identical, relying on
    // XValues and YValues giving contiguous storage.
    EXPECT_EQ(std::memcmp(series.XValues().data(), xs.data(), count * sizeof(double)), 0);
    EXPECT_EQ(std::memcmp(series.YValues().data(), ys.data(), count * sizeof(double)), 0);
    // -0.0 compares equal to 0.0, so only signbit shows that the sign survived.
    EXPECT_TRUE(std::signbit(series.YValue(11)));
    EXPECT_EQ(series.XValue(9'999), 999.9);
}

TEST(LineSeries, ClearRemovesEveryPointAndReleasesTheMemory) {
    TLineSeries series;
    for (int i = 0; i < 100'000; ++i)
        series.AddXY(i, i);
    series.Clear();
    EXPECT_EQ(series.Count(), 0u);
    // A capacity of zero shows that Clear frees the storage, not just the contents.
    EXPECT_EQ(series.XValues().capacity(), 0u);
    EXPECT_EQ(series.YValues().capacity(), 0u);
    series.AddXY(1, 2);
    ASSERT_EQ(series.Count(), 1u);
    EXPECT_EQ(series.YValue(0), 2.0);
}

enum class TStep { Begin, End, Add, Clear };

struct TNotifyCase {
    friend void PrintTo(const TNotifyCase& c, std::ostream* os) { *os << c.Name; }
    const char* Name;
    std::vector<TStep> Steps;
    // Expected number of OnChanged calls.
    int Notifications;
};

class LineSeriesNotify : public testing::TestWithParam<TNotifyCase> {};

TEST_P(LineSeriesNotify, NotifiesAsOftenAsExpected) {
    TLineSeries series;
    int notified = 0;
    series.OnChanged = [&] { ++notified; };
    for (TStep step : GetParam().Steps) {
        switch (step) {
        case TStep::Begin:
            series.BeginUpdate();
            break;
        case TStep::End:
            series.EndUpdate();
            break;
        case TStep::Add:
            // Using Count as x keeps the times ascending.
            series.AddXY(series.Count(), 1);
            break;
        case TStep::Clear:
            series.Clear();
            break;
        }
    }
    EXPECT_EQ(notified, GetParam().Notifications);
}

using enum TStep;
// Only the outermost EndUpdate notifies, and only if something changed. Changes outside an update
// notify each time. A stray EndUpdate must not upset the nesting of the next pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineSeriesNotify,
    testing::Values(
        TNotifyCase{"PointsAddedInsideAnUpdateNotifyOnceAtItsEnd", {Begin, Clear, Add, Add, Add, End}, 1},
        TNotifyCase{"NestedUpdatesNotifyOnlyAtTheOutermostEnd", {Begin, Add, Begin, Add, End, Add, End}, 1},
        TNotifyCase{"AnUpdateWithoutChangesDoesNotNotify", {Begin, End}, 0},
        TNotifyCase{"PointsAddedOutsideAnUpdateNotifyEachTime", {Add, Add, Clear}, 3},
        TNotifyCase{"AnUnpairedEndUpdateDoesNotBreakTheNextUpdate", {End, Begin, Add, Add, End}, 1},
        TNotifyCase{"TwoUpdatesInARowNotifyTwice", {Begin, Add, End, Begin, Clear, End}, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TAscendingCase {
    friend void PrintTo(const TAscendingCase& c, std::ostream* os) { *os << c.Name; }
    const char* Name;
    std::vector<double> Xs;
    bool Ascending;
};

class LineSeriesAscending : public testing::TestWithParam<TAscendingCase> {};

TEST_P(LineSeriesAscending, KnowsWhetherXAscends) {
    TLineSeries series;
    for (double x : GetParam().Xs)
        series.AddXY(x, 0);
    EXPECT_EQ(series.XAscending(), GetParam().Ascending);
    series.Clear();
    // An emptied series must report ascending again, so a stale flag would fail here.
    EXPECT_TRUE(series.XAscending()) << "an empty series ascends";
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
// Equal times still count as ascending. A NaN or infinite time clears the flag.
INSTANTIATE_TEST_SUITE_P(Cases, LineSeriesAscending,
                         testing::Values(TAscendingCase{"RisingTimesAscend", {0, 0.1, 0.2}, true},
                                         TAscendingCase{"RepeatedTimesStillAscend", {1, 1, 2}, true},
                                         TAscendingCase{"ATimeGoingBackDoesNotAscend", {0, 2, 1, 3}, false},
                                         TAscendingCase{"ANaNTimeDoesNotAscend", {0, NaN, 1}, false},
                                         TAscendingCase{"AnInfiniteFirstTimeDoesNotAscend", {Inf, 1}, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
