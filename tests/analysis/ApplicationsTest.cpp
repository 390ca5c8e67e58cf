// Brake applications found in synthetic tests whose answers are known by construction.
#include "analysis/Applications.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace {

using analysis::TApplication;

// Forces in newtons, piece by piece: a straight line from the last value to `to` over `seconds`.
struct TShape {
    std::vector<double> Forces{0.0};
    double Rate = 10;
    TShape& Line(double to, double seconds) {
        const double from = Forces.back();
        const auto steps = std::lround(seconds * Rate);
        for (long k = 1; k <= steps; ++k)
            Forces.push_back(from + (to - from) * double(k) / double(steps));
        return *this;
    }
    TShape& Hold(double seconds) { return Line(Forces.back(), seconds); }
    TShape& Values(std::vector<double> v) {
        Forces.insert(Forces.end(), v.begin(), v.end());
        return *this;
    }
};

TTarvixData RecordOf(const std::vector<double>& forces, uint16_t rate) {
    TTarvixData r;
    r.SampleRate = rate;
    for (double f : forces)
        r.Samples.push_back(static_cast<int16_t>(std::lround(f * 10)));
    return r;
}

std::vector<double> Trapezoid() {
    return TShape().Line(300, 1.0).Hold(3.0).Line(0, 0.5).Hold(1.0).Forces;
}

using TCheck = std::function<void(const TTarvixData&, const std::vector<TApplication>&)>;

struct TCase {
    const char* Name;
    std::vector<double> Forces;
    uint16_t Rate;
    size_t Count;
    TCheck Check;
};

class Applications : public testing::TestWithParam<TCase> {};

TEST_P(Applications, AreFoundWithTheirFigures) {
    const TCase& c = GetParam();
    const TTarvixData record = RecordOf(c.Forces, c.Rate);
    const auto found = analysis::FindApplications(record);
    ASSERT_EQ(found.size(), c.Count);
    for (const TApplication& a : found) {
        EXPECT_LE(a.FirstSample, a.LastSample);
        EXPECT_LE(a.PeakN, record.Peak());
        // Every time-based figure is there exactly when the test has a time axis.
        EXPECT_EQ(a.StartS.has_value(), c.Rate > 0);
        EXPECT_EQ(a.ImpulseNS.has_value(), c.Rate > 0);
        if (a.StartS) {
            EXPECT_DOUBLE_EQ(a.StartS->ResolutionS, 1.0 / c.Rate);
        }
    }
    if (c.Check)
        c.Check(record, found);
}

const TCase Cases[] = {
    {"Trapezoid", Trapezoid(), 10, 1,
     [](const TTarvixData& record, const std::vector<TApplication>& found) {
         const TApplication& a = found[0];
         EXPECT_FALSE(a.OpenEnded);
         EXPECT_NEAR(a.PlateauMeanN, 300.0, 0.05);
         EXPECT_NEAR(a.PlateauLengthS->Value, 3.0, 0.1);
         EXPECT_EQ(a.PlateauFirstSample, 10);
         EXPECT_NEAR(*a.RiseRateNPerS, 300.0, 3.0);
         EXPECT_NEAR(*a.RiseSlopeNPerS, 300.0, 3.0);
         EXPECT_NEAR(*a.RiseSlopeR2, 1.0, 1e-9);
         EXPECT_NEAR(a.TimeToPeakFractionS[0]->Value, 0.50, 1e-9);
         EXPECT_NEAR(a.TimeToPeakFractionS[1]->Value, 0.90, 1e-9);
         EXPECT_NEAR(analysis::TimeToForce(record, a, 150)->Value, 0.50, 1e-9);
         EXPECT_FALSE(analysis::TimeToForce(record, a, 301));
         EXPECT_NEAR(*analysis::ForceAtTime(record, a, 0.5 - 1.0 / 30), 150.0, 1e-9);
         EXPECT_FALSE(analysis::ForceAtTime(record, a, 10));
         EXPECT_NEAR(a.StartS->Value, 1.0 / 30, 1e-12);       // 10 N on the line 0 → 30 N
         EXPECT_NEAR(a.EndS->Value, 4.4 + 55.0 / 600, 1e-12); // 5 N on the line 60 → 0 N
         EXPECT_DOUBLE_EQ(a.PeakN, 300.0);
         EXPECT_DOUBLE_EQ(a.PeakTimeS->Value, 1.0);
         // The whole trapezoid (1125 N·s) less the slivers under the onset and the release.
         EXPECT_NEAR(*a.ImpulseNS, 1125.0 - 0.5 * 10 / 30 - 0.5 * 5 * (4.5 - a.EndS->Value), 1e-9);
     }},
    {"ThreePulses",
     TShape()
         .Line(100, 0.5)
         .Line(0, 0.5)
         .Hold(1)
         .Line(200, 0.5)
         .Line(0, 0.5)
         .Hold(1)
         .Line(50, 1)
         .Line(0, 1)
         .Forces,
     10, 3,
     [](const TTarvixData&, const std::vector<TApplication>& found) {
         EXPECT_DOUBLE_EQ(found[0].PeakN, 100);
         EXPECT_DOUBLE_EQ(found[1].PeakN, 200);
         EXPECT_DOUBLE_EQ(found[2].PeakN, 50);
         EXPECT_LT(found[0].EndS->Value, found[1].StartS->Value);
     }},
    {"SpikeShorterThanTheMinimum", TShape().Hold(1).Values({200, 200, 0}).Hold(1).Forces, 10, 0, nullptr},
    {"Empty", {}, 10, 0, nullptr},
    {"OneSampleTooShort", {50}, 10, 0, nullptr},
    {"OneSampleNoTimeAxis",
     {50},
     0,
     1,
     [](const TTarvixData&, const std::vector<TApplication>& found) {
         EXPECT_TRUE(found[0].OpenEnded);
         EXPECT_DOUBLE_EQ(found[0].PlateauMeanN, 50);
         EXPECT_EQ(found[0].PlateauSamples, 1);
     }},
    {"TrapezoidNoTimeAxis", Trapezoid(), 0, 1,
     [](const TTarvixData&, const std::vector<TApplication>& found) {
         const TApplication& a = found[0];
         EXPECT_EQ(a.PlateauSamples, 31);
         EXPECT_DOUBLE_EQ(a.PeakN, 300);
         EXPECT_FALSE(a.PeakTimeS || a.PlateauLengthS || a.RiseRateNPerS || a.TimeToPeakFractionS[0]);
     }},
    {"OpenEndedPeakOnTheLastSample", TShape().Hold(1).Line(250, 2).Forces, 10, 1,
     [](const TTarvixData& record, const std::vector<TApplication>& found) {
         const TApplication& a = found[0];
         EXPECT_TRUE(a.OpenEnded);
         EXPECT_EQ(a.LastSample, record.SampleCount() - 1);
         EXPECT_EQ(a.PeakSample, a.LastSample);
         EXPECT_DOUBLE_EQ(a.EndS->Value, 3.0);
     }},
    {"PressedFromThePeakOnTheFirstSample", TShape{{200}}.Line(0, 1).Hold(1).Forces, 10, 1,
     [](const TTarvixData&, const std::vector<TApplication>& found) {
         EXPECT_EQ(found[0].FirstSample, 0);
         EXPECT_EQ(found[0].PeakSample, 0);
         EXPECT_DOUBLE_EQ(found[0].StartS->Value, 0.0);
         EXPECT_DOUBLE_EQ(found[0].PeakTimeS->Value, 0.0);
     }},
    {"DithersAroundTheOnset",
     TShape().Values({8, 11, 9, 12, 7, 11, 9, 10, 8, 13, 6, 11}).Line(120, 1).Line(0, 1).Hold(1).Forces, 10,
     1,
     [](const TTarvixData&, const std::vector<TApplication>& found) {
         EXPECT_EQ(found[0].FirstSample, 2);
         EXPECT_NEAR(found[0].StartS->Value, 0.1 + 2.0 / 30, 1e-12);
     }},
    {"NegativeForcesBetweenPresses",
     TShape().Line(-80, 1).Line(100, 1).Line(-50, 1).Hold(1).Line(100, 1).Line(-3000, 1).Forces, 10, 2,
     nullptr},
    {"OnlyNegativeForces", TShape().Line(-300, 1).Hold(2).Line(0, 1).Forces, 10, 0, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Tests, Applications, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Applications, AMillionSamplesOfPulses) {
    // 100 samples a period: 0 → 200 N → 0 over 50 samples, then 50 idle.
    std::vector<double> forces(1'000'000);
    for (size_t i = 0; i < forces.size(); ++i) {
        const auto phase = static_cast<double>(i % 100);
        forces[i] = phase < 50 ? 200.0 - std::abs(phase - 25) * 8 : 0.0;
    }
    const auto found = analysis::FindApplications(RecordOf(forces, 100));
    ASSERT_EQ(found.size(), 10'000u);
    EXPECT_EQ(found.back().PeakSample, 999'925);
    EXPECT_DOUBLE_EQ(found.back().PeakN, 200);
}

} // namespace

// The plateau's one sweep against every run tried: the longest (earliest) run whose samples all
// lie within ±5 % of one force, on noisy presses with steps.
TEST(Applications, PlateauIsTheLongestRunWithinTheBand) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> step(-80, 80);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<double> forces;
        double level = 100;
        for (int i = 0; i < 80; ++i) {
            level = std::clamp(level + step(random) / 10.0 * (i % 7 == 0 ? 4 : 1), 60.0, 160.0);
            forces.push_back(level);
        }
        const TTarvixData record = RecordOf(forces, 10);
        const auto found = analysis::FindApplications(record);
        ASSERT_EQ(found.size(), 1u);
        qint64 bestBegin = 0, bestCount = 0;
        for (qint64 a = 0; a < qint64(forces.size()); ++a) {
            double lo = record.Sample(a), hi = lo;
            for (qint64 b = a; b < qint64(forces.size()); ++b) {
                lo = std::min(lo, record.Sample(b));
                hi = std::max(hi, record.Sample(b));
                if (hi / 1.05 <= lo / 0.95 + 1e-12 && b - a + 1 > bestCount) {
                    bestCount = b - a + 1;
                    bestBegin = a;
                }
            }
        }
        EXPECT_EQ(found[0].PlateauSamples, bestCount) << "trial " << trial;
        EXPECT_EQ(found[0].PlateauFirstSample, bestBegin) << "trial " << trial;
    }
}

// Settings out of their range give defined figures, not a hang: a negative or undefined band is
// no band (runs of one force only); a release above the onset ends at the onset.
TEST(Applications, OddSettingsHaveDefinedResults) {
    const TTarvixData record = RecordOf(Trapezoid(), 10);
    for (double band : {-1.0, std::nan(""), 0.0}) {
        analysis::TApplicationSettings settings;
        settings.PlateauBand = band;
        const auto found = analysis::FindApplications(record, settings);
        ASSERT_EQ(found.size(), 1u) << band;
        EXPECT_EQ(found[0].PlateauSamples, 31) << band;
    }
    analysis::TApplicationSettings settings;
    settings.ReleaseN = 50;
    const auto found = analysis::FindApplications(record, settings);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].EndS->Value, 4.4 + 50.0 / 600, 1e-12); // 10 N on the way down
    // A force the press held from its start counts from the start.
    EXPECT_DOUBLE_EQ(analysis::TimeToForce(record, found[0], 5)->Value, found[0].StartS->Value);
}
