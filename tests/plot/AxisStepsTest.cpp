// Label steps of the time axis: never below a tenth unless a zoom needs finer steps for two
// labels, 1, 2 or 5 times a power of ten, labels never overlapping, and no wider than needed.
#include "plot/AxisSteps.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Lo and Hi bound the axis, MinStep is the finest step asked for and Length is the axis in pixels.
// A horizontal case leaves LabelHeight at 0, so its labels are measured by their text.
struct TStepCase {
    const char* Name;
    double Hi, MinStep, Length;
    double Expected;        // worked out by hand, labels 7 px per character plus 8
    double LabelHeight = 0; // a vertical axis: every label this tall
    double Lo = 0;
    int AtLeast = 2; // labels the step must show
    friend void PrintTo(const TStepCase& c, std::ostream* os) { *os << c.Name; }
};
class LabelSteps : public testing::TestWithParam<TStepCase> {};

TEST_P(LabelSteps, AreTheSmallestNiceStepWhoseLabelsDoNotOverlap) {
    const TStepCase& c = GetParam();
    // A label's extent is measured on the label of the last multiple of the step not above Hi. For
    // example, "1.0" for Hi 1 at step 0.1 gives 7 x 3 + 8 = 29 px.
    const auto extent = [&](double step) {
        const QString last = chart::FormatLabel(std::floor(c.Hi / step) * step, step);
        return c.LabelHeight > 0 ? c.LabelHeight : 7.0 * last.size() + 8;
    };
    const double step = chart::ChooseLabelStep(c.Lo, c.Hi, c.MinStep, c.Length, extent);
    EXPECT_NEAR(step, c.Expected, c.Expected * 1e-9);
    const int count = chart::LabelCount(c.Lo, c.Hi, step);
    // Labels overlap when their count times the extent exceeds the axis; a single label may
    // overflow, which NoRoomLeavesASingleLabel relies on.
    EXPECT_TRUE(count <= 1 || count * extent(step) <= c.Length) << count << " labels overlap";
    EXPECT_GE(count, c.AtLeast);
    // The chosen step is never finer than FinestLabelStep gives for the range, up to rounding.
    EXPECT_LE(chart::FinestLabelStep(c.Lo, c.Hi, c.MinStep), step * (1 + 1e-9));
}

// 262.5 N at step 10 gives 27 labels of 15 px, 405 px, which fits 600 but not 300, so 300 px takes
// 20. From 101 to 108 no multiple of 10 and only one of 5 lies inside, so the step drops below
// MinStep to 2; 100 to 112 holds 100 and 110 and keeps 10.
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
                    TStepCase{"NoRoomLeavesASingleLabel", 262.5, 10, 1, 500, 15, 0, 1},
                    TStepCase{"SevenNewtonsZoomedGetFinerSteps", 108, 10, 300, 2, 15, 101}, // 10, 5: one
                    TStepCase{"TwelveNewtonsKeepTenWithTwoLabels", 112, 10, 300, 10, 15, 100},
                    TStepCase{"FiveHundredthsOfASecond", 1.28, 0.1, 400, 0.02, 0, 1.23},
                    TStepCase{"TheZoomLimitOfAThousandth", 30.1244, 0.1, 400, 0.0005, 0, 30.1234},
                    TStepCase{"TwoLabelsThatDoNotFitLeaveOne", 0.38, 0.1, 20, 0.1, 0, 0.27, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

// With every label 10 px on 400 px, at most 40 labels fit, so the bound checks the step on a span
// of 2e300 where a count could overflow.
TEST(LabelSteps, AHugeRangeEndsWithoutOverflowAndZeroNeverReadsMinusZero) {
    const double step = chart::ChooseLabelStep(-1e300, 1e300, 0.1, 400, [](double) { return 10.0; });
    EXPECT_TRUE(std::isfinite(step));
    EXPECT_LE(chart::LabelCount(-1e300, 1e300, step), 40);
    EXPECT_EQ(chart::FormatLabel(-1e-17, 0.1), chart::FormatLabel(0, 0.1));
    EXPECT_FALSE(chart::FormatLabel(-1e-17, 0.1).startsWith(QLatin1Char('-')));
}

struct TLabelCase {
    const char* Name;
    double Value, Step;
    QLocale::Language Language;
    const char* Expected;
    friend void PrintTo(const TLabelCase& c, std::ostream* os) { *os << c.Name; }
};
class LabelText : public testing::TestWithParam<TLabelCase> {};

// The default locale is set just around the call and put back before the check, so a failing
// expectation does not leave it changed. The expected texts show the decimals following the step:
// four at 0.0005 and none at 10.
TEST_P(LabelText, HasTheStepsDecimalsAndTheLocalesSeparators) {
    const TLabelCase& c = GetParam();
    const QLocale saved;
    QLocale::setDefault(QLocale(c.Language));
    const QString text = chart::FormatLabel(c.Value, c.Step);
    QLocale::setDefault(saved);
    EXPECT_EQ(text.toStdString(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelText,
    testing::Values(TLabelCase{"GermanDecimalComma", 79.4, 0.1, QLocale::German, "79,4"},
                    TLabelCase{"GermanThousands", 1200, 100, QLocale::German, "1.200"},
                    TLabelCase{"EnglishQuarter", 0.25, 0.05, QLocale::English, "0.25"},
                    TLabelCase{"AThousandthStep", 30.124, 0.001, QLocale::English, "30.124"},
                    TLabelCase{"HalfAThousandthStep", 30.1235, 0.0005, QLocale::German, "30,1235"},
                    TLabelCase{"WholeNewtonsHaveNoDecimals", 260, 10, QLocale::German, "260"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
