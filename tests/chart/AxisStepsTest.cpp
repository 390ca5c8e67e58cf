// Label steps of the axes: never below the smallest step, always 1, 2 or 5 times a power
// of ten, labels never overlapping, and no wider than needed.
#include "AxisSteps.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A label as wide as 7 pixels per character plus 8 of margin, like a small font.
double WidthOfLabels(double lo, double hi, double step) {
    // Formats the first and the last multiple of the step inside the range and sizes the label by
    // the longer of the two texts.
    const QString first = chart::FormatLabel(std::ceil(lo / step) * step, step);
    const QString last = chart::FormatLabel(std::floor(hi / step) * step, step);
    return 7.0 * std::max(first.size(), last.size()) + 8;
}

bool IsNice(double step) {
    // The small nudge keeps an exact power such as 1000, whose log10 may come out just under 3, in
    // its own decade; 0.2 gives exponent -1 and mantissa 2.
    const double exponent = std::floor(std::log10(step) + 1e-9);
    const double mantissa = step / std::pow(10.0, exponent);
    return std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9;
}

double NextSmallerNice(double step) {
    const double exponent = std::floor(std::log10(step) + 1e-9);
    // Steps down the 1, 2, 5 ladder: 5 goes to 2, 2 goes to 1, and 1 goes to 5 of the decade
    // below, so 0.1 becomes 0.05 and 20000 becomes 10000.
    const long mantissa = std::lround(step / std::pow(10.0, exponent));
    if (mantissa == 1)
        return 5 * std::pow(10.0, exponent - 1);
    return (mantissa == 5 ? 2 : 1) * std::pow(10.0, exponent);
}

struct TStepCase {
    friend void PrintTo(const TStepCase& c, std::ostream* os) { *os << c.Name; }
    const char* Name;
    double Lo, Hi, MinStep, Length;
    double Expected;        // worked out by hand from the 7-pixel font
    double LabelHeight = 0; // a vertical axis: labels take this much each, whatever their text
};

class LabelSteps : public testing::TestWithParam<TStepCase> {};

TEST_P(LabelSteps, AreTheSmallestNiceStepWhoseLabelsDoNotOverlap) {
    const TStepCase& c = GetParam();
    const auto extent = [&](double step) {
        return c.LabelHeight > 0 ? c.LabelHeight : WidthOfLabels(c.Lo, c.Hi, step);
    };
    // The step must match the hand-worked value, be at least the smallest step, be nice, and have
    // labels that fit; and the next smaller nice step, if still allowed, must not fit, so the step
    // is no wider than needed.
    const double step = chart::ChooseLabelStep(c.Lo, c.Hi, c.MinStep, c.Length, extent);

    EXPECT_NEAR(step, c.Expected, c.Expected * 1e-9);
    EXPECT_GE(step, c.MinStep * (1 - 1e-9));
    EXPECT_TRUE(IsNice(step)) << step;
    const int count = chart::LabelCount(c.Lo, c.Hi, step);
    // One label or none always passes, which is how the case with one pixel of room can end at a
    // step.
    EXPECT_TRUE(count <= 1 || count * extent(step) <= c.Length) << count << " labels overlap";
    const double smaller = NextSmallerNice(step);
    if (smaller >= c.MinStep * (1 - 1e-9)) {
        EXPECT_GT(chart::LabelCount(c.Lo, c.Hi, smaller) * extent(smaller), c.Length)
            << "a smaller step fits";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelSteps,
    testing::Values(
        // 11 labels "0.0".."1.0" of 29 px = 319 px
        TStepCase{"OneSecondOnAWideAxisShowsEveryTenth", 0, 1, 0.1, 400, 0.1},
        // 6 labels of 29 px at 0.2 = 174 > 150; 3 labels at 0.5 = 87
        TStepCase{"OneSecondOnANarrowAxisWidensTheStep", 0, 1, 0.1, 150, 0.5},
        // 60 s: 12 labels "0".."55" of 22 px at 5 = 264 > 240; 6 at 10 = 132
        TStepCase{"AMinuteOn240Pixels", 0, 59.9, 0.1, 240, 10},
        // 1000 s: 20 labels "0".."950" of 29 px at 50 = 580 > 400; 10 at 100 = 290
        TStepCase{"ThousandSecondsOn400Pixels", 0, 999.9, 0.1, 400, 100},
        // 100000 s: 10 labels "0".."90000" of 43 px at 10000 = 430 > 400; 5 at 20000 = 215
        TStepCase{"AHundredThousandSecondsOn400Pixels", 0, 99999.9, 0.1, 400, 20000},
        // a zoomed window far from zero: "1000.0".."1000.3" 50 px; 4 labels at 0.1 = 200
        TStepCase{"AZoomedWindowKeepsTheSmallestStep", 1000.0, 1000.3, 0.1, 400, 0.1},
        // the force axis: 27 labels of 15 px = 405 <= 600
        TStepCase{"TheForceAxisKeepsStepTenWhenTallEnough", 0, 262.5, 10, 600, 10, 15},
        // 27 * 15 = 405 > 300; 14 * 15 = 210 at 20
        TStepCase{"TheForceAxisWidensWhenShort", 0, 262.5, 10, 300, 20, 15},
        // nothing fits: the first step with one label
        TStepCase{"NoRoomLeavesASingleLabel", 0, 262.5, 10, 1, 500, 15}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(LabelSteps, ARangeThatCannotBeLaidOutGivesTheSmallestStep) {
    const auto extent = [](double) { return 10.0; };
    // A NaN end or an empty range cannot be laid out, so the smallest step is given as it is.
    EXPECT_DOUBLE_EQ(chart::ChooseLabelStep(0, std::numeric_limits<double>::quiet_NaN(), 0.1, 400, extent),
                     0.1);
    EXPECT_DOUBLE_EQ(chart::ChooseLabelStep(5, 5, 0.1, 400, extent), 0.1);
    // 0.3 becomes 0.5, the next nice step up; three labels of 10 pixels fit in 400.
    EXPECT_DOUBLE_EQ(chart::ChooseLabelStep(0, 1, 0.3, 400, extent), 0.5) << "0.3 rounds up to a nice step";
}

TEST(LabelSteps, AHugeRangeEndsWithoutOverflow) {
    const auto extent = [](double) { return 10.0; };
    // The range spans about 2e300, far beyond what counting the labels in small steps could
    // handle.
    const double step = chart::ChooseLabelStep(-1e300, 1e300, 0.1, 400, extent);
    EXPECT_TRUE(std::isfinite(step));
    // At most 40 labels of 10 pixels fit in 400 pixels.
    EXPECT_LE(chart::LabelCount(-1e300, 1e300, step) * 10.0, 400);
}

struct TLabelCase {
    friend void PrintTo(const TLabelCase& c, std::ostream* os) { *os << c.Name; }
    const char* Name;
    double Value, Step;
    const char* Text;
};

class Labels : public testing::TestWithParam<TLabelCase> {};

TEST_P(Labels, ReadAsExpected) {
    // A step of 0.1 or 0.2 shows one decimal and 20000 none; a tiny negative rounds to "0.0" with
    // no minus sign, while -0.5 keeps its sign.
    EXPECT_EQ(chart::FormatLabel(GetParam().Value, GetParam().Step).toStdString(), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Cases, Labels,
                         testing::Values(TLabelCase{"TenthsShowOneDecimal", 0.3, 0.1, "0.3"},
                                         TLabelCase{"FifthsShowOneDecimal", 1.4, 0.2, "1.4"},
                                         TLabelCase{"WholeStepsShowNoDecimals", 20000, 20000, "20000"},
                                         TLabelCase{"ZeroNeverReadsMinusZero", -1e-17, 0.1, "0.0"},
                                         TLabelCase{"NegativeValuesKeepTheirSign", -0.5, 0.5, "-0.5"}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TCountCase {
    friend void PrintTo(const TCountCase& c, std::ostream* os) { *os << c.Name; }
    const char* Name;
    double Lo, Hi, Step;
    int Count;
};

class LabelCounts : public testing::TestWithParam<TCountCase> {};

TEST_P(LabelCounts, CountTheMultiplesInTheRange) {
    // Counts the multiples of the step from lo to hi with both ends included: 0 to 1 at 0.1 is 11,
    // 0 to 262.5 at 10 stops at 260 for 27, -25 to 25 at 10 gives -20 through 20 for 5, and a step
    // of zero counts nothing.
    EXPECT_EQ(chart::LabelCount(GetParam().Lo, GetParam().Hi, GetParam().Step), GetParam().Count);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelCounts,
                         testing::Values(TCountCase{"BothEndsOnAMultiple", 0, 1, 0.1, 11},
                                         TCountCase{"TheForceAxis", 0, 262.5, 10, 27},
                                         TCountCase{"NoMultipleInside", 0.31, 0.39, 0.1, 0},
                                         TCountCase{"ANegativeStart", -25, 25, 10, 5},
                                         TCountCase{"ANonPositiveStepCountsNothing", 0, 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
