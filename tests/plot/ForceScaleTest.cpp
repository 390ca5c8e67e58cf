// The force range fitted to a test and the off-scale markers' findings, without widgets.
#include "plot/ForceScale.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct TFitCase {
    const char* Name;
    std::vector<double> Forces;
    double Min, Max;
    friend void PrintTo(const TFitCase& c, std::ostream* os) { *os << c.Name; }
};
class FittedSpan : public testing::TestWithParam<TFitCase> {};

// The times are 0.1 apart and only pair each force with an x.
TEST_P(FittedSpan, RoundsTheTestsForcesOutToTheLabelStep) {
    const TFitCase& c = GetParam();
    std::vector<double> times;
    for (size_t i = 0; i < c.Forces.size(); ++i)
        times.push_back(i / 10.0);
    const chart::TForceSpan span = chart::FittedForceSpan(times, c.Forces);
    EXPECT_EQ(span.Min, c.Min);
    EXPECT_EQ(span.Max, c.Max);
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// -3.2 and 287.4 round out to -10 and 300, and a flat 50 gets ten on either side. A peak of
// exactly 450 is taken to 470 rather than 450 so that its mark fits. With no points the fixed 0 to
// 262.5 N axis stays.
INSTANTIATE_TEST_SUITE_P(Cases, FittedSpan,
                         testing::Values(TFitCase{"NegativeAndAboveTheScale", {-3.2, 100, 287.4}, -10, 300},
                                         // The peak mark needs room: a peak on a step is not the edge.
                                         TFitCase{"APeakOnAStepGetsRoomForItsMark", {0, 450}, 0, 470},
                                         TFitCase{"AFlatLineSitsInTheMiddle", {50, 50}, 40, 60},
                                         TFitCase{"NotANumberIsLeftOut", {NaN, 12.5, 3276.7}, 10, 3380},
                                         TFitCase{"NoPointsKeepTheFixedAxis", {}, 0, 262.5}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Only points with x in [1, 3], ends included, count, so 900 at 0.9 and -900 at 3.1 are ignored.
// Of the rest, the highest above 262.5 (450 at 2.5, not 300) and the lowest below 0 (-7.5 at 3,
// not -4) are kept. Values exactly on 0 or 262.5 are not off-scale.
TEST(OffScale, TakesTheMostExtremePointsInsideTheTimeRangeOnly) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // the figures' separators
    const TGraphRange view{1, 3, 0, 262.5};
    const QList<QPointF> points{{0.9, 900}, {1, -4}, {2, 300}, {2.5, 450}, {3, -7.5}, {3.1, -900}};
    const chart::TOffScale off = chart::FindOffScale(points, view);
    EXPECT_EQ(off, (chart::TOffScale{true, 450, 2.5, true, -7.5, 3}));
    EXPECT_EQ(chart::OffScaleText(off.AboveValue, true), QStringLiteral("450.0 N above the scale"));
    EXPECT_EQ(chart::OffScaleText(off.BelowValue, false), QStringLiteral("-7.5 N below the scale"));
    EXPECT_EQ(chart::FindOffScale({{2, 0}, {2.5, 262.5}}, view), chart::TOffScale{})
        << "the edges are on the scale";
}

} // namespace
