// Label steps of the time axis: never below a tenth, 1, 2 or 5 times a power of ten,
// labels never overlapping, and no wider than needed.
#include "plot/AxisSteps.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct TStepCase {
    const char* Name;
    double Hi, MinStep, Length;
    double Expected;        // worked out by hand, labels 7 px per character plus 8
    double LabelHeight = 0; // a vertical axis: every label this tall
    friend void PrintTo(const TStepCase& c, std::ostream* os) { *os << c.Name; }
};
class LabelSteps : public testing::TestWithParam<TStepCase> {};

TEST_P(LabelSteps, AreTheSmallestNiceStepWhoseLabelsDoNotOverlap) {
    const TStepCase& c = GetParam();
    const auto extent = [&](double step) {
        const QString last = chart::FormatLabel(std::floor(c.Hi / step) * step, step);
        return c.LabelHeight > 0 ? c.LabelHeight : 7.0 * last.size() + 8;
    };
    const double step = chart::ChooseLabelStep(0, c.Hi, c.MinStep, c.Length, extent);
    EXPECT_NEAR(step, c.Expected, c.Expected * 1e-9);
    const int count = chart::LabelCount(0, c.Hi, step);
    EXPECT_TRUE(count <= 1 || count * extent(step) <= c.Length) << count << " labels overlap";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelSteps,
    testing::Values(TStepCase{"OneSecondOnAWideAxisShowsEveryTenth", 1, 0.1, 400, 0.1}, // 11 x 29 = 319
                    TStepCase{"OneSecondOnANarrowAxisWidens", 1, 0.1, 150, 0.5},        // 6 x 29 = 174 at 0.2
                    TStepCase{"AMinuteOn240Pixels", 59.9, 0.1, 240, 10},                // 12 x 22 = 264 at 5
                    TStepCase{"ThousandSecondsOn400Pixels", 999.9, 0.1, 400, 100},      // 20 x 29 = 580 at 50
                    TStepCase{"AHundredThousandSecondsOn400Pixels", 99999.9, 0.1, 400,
                              20000}, // 10 x 43 at 10000
                    TStepCase{"TheForceAxisKeepsTenWhenTallEnough", 262.5, 10, 600, 10, 15}, // 27 x 15 = 405
                    TStepCase{"TheForceAxisWidensWhenShort", 262.5, 10, 300, 20, 15},
                    TStepCase{"NoRoomLeavesASingleLabel", 262.5, 10, 1, 500, 15}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(LabelSteps, AHugeRangeEndsWithoutOverflowAndZeroNeverReadsMinusZero) {
    const double step = chart::ChooseLabelStep(-1e300, 1e300, 0.1, 400, [](double) { return 10.0; });
    EXPECT_TRUE(std::isfinite(step));
    EXPECT_LE(chart::LabelCount(-1e300, 1e300, step), 40);
    EXPECT_EQ(chart::FormatLabel(-1e-17, 0.1), QStringLiteral("0.0"));
}

} // namespace
