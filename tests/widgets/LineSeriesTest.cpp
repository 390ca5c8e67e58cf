// The series as data: every point kept exactly and in order, and change notifications
// batched by BeginUpdate/EndUpdate.
#include "widgets/LineSeries.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

// Seed 7 makes the million forces repeat from run to run. The X values are i/10, so they rise
// steadily from 0 to 99999.9.
TEST(LineSeries, KeepsAMillionPointsBitForBitInTheOrderAdded) {
    constexpr size_t count = 1'000'000;
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> force(-3276.8, 3276.7);
    std::vector<double> xs(count), ys(count);
    TLineSeries series;
    series.AddXY(5, 5); // replaced below
    series.BeginUpdate();
    // Clear inside the update must drop the earlier (5, 5), or Count would be one more than count.
    series.Clear();
    for (size_t i = 0; i < count; ++i) {
        xs[i] = static_cast<double>(static_cast<unsigned>(i)) / 10u;
        ys[i] = force(random);
        series.AddXY(xs[i], ys[i]);
    }
    series.EndUpdate();

    ASSERT_EQ(series.Count(), count);
    // memcmp compares bytes, so only bit-for-bit identical doubles in the same order pass.
    EXPECT_EQ(std::memcmp(series.XValues().data(), xs.data(), count * sizeof(double)), 0);
    EXPECT_EQ(std::memcmp(series.YValues().data(), ys.data(), count * sizeof(double)), 0);
    EXPECT_TRUE(series.XAscending());
    // 0 after 99999.9 goes back in time, which XAscending must report.
    series.AddXY(0, 0);
    EXPECT_FALSE(series.XAscending()) << "a time going back must be noticed";
    series.Clear();
    EXPECT_EQ(series.XValues().capacity(), 0u) << "a cleared series must give its memory back";
}

enum class TStep { Begin, End, Add, Clear };
struct TNotifyCase {
    const char* Name;
    std::vector<TStep> Steps;
    int Notifications;
    friend void PrintTo(const TNotifyCase& c, std::ostream* os) { *os << c.Name; }
};
class LineSeriesNotify : public testing::TestWithParam<TNotifyCase> {};

TEST_P(LineSeriesNotify, NotifiesAsOftenAsExpected) {
    TLineSeries series;
    int notified = 0;
    // Counts every change notification the series sends.
    series.OnChanged = [&] { ++notified; };
    for (TStep step : GetParam().Steps) {
        if (step == TStep::Begin)
            series.BeginUpdate();
        else if (step == TStep::End)
            series.EndUpdate();
        else if (step == TStep::Add)
            series.AddXY(series.Count(), 1);
        else
            series.Clear();
    }
    EXPECT_EQ(notified, GetParam().Notifications);
}

using enum TStep;
// Nesting is counted so that only the outermost End notifies, and an End with no Begin must leave
// the next pair working.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineSeriesNotify,
    testing::Values(
        TNotifyCase{"PointsAddedInAnUpdateNotifyOnceAtItsEnd", {Begin, Clear, Add, Add, End}, 1},
        TNotifyCase{"NestedUpdatesNotifyOnlyAtTheOutermostEnd", {Begin, Add, Begin, Add, End, End}, 1},
        TNotifyCase{"AnUpdateWithoutChangesDoesNotNotify", {Begin, End}, 0},
        TNotifyCase{"PointsAddedOutsideAnUpdateNotifyEachTime", {Add, Add, Clear}, 3},
        TNotifyCase{"AnUnpairedEndUpdateDoesNotBreakTheNextUpdate", {End, Begin, Add, Add, End}, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
