// Brake applications found in synthetic tests whose answers are known by construction.
#include "analysis/Applications.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace {

using analysis::TApplication;

// Forces in newtons at 10 samples/s, piece by piece: straight lines from the last value.
struct TShape {
    // Every shape starts with one sample at rest, which gives Line a value to start from;
    // TShape{{200}} replaces it to start pressed instead.
    std::vector<double> Forces{0.0};
    TShape& Line(double to, double seconds) {
        const double from = Forces.back();
        // The step count assumes 10 samples a second whatever rate the record gets later:
        // Line(300, 1.0) from 0 appends 30, 60, … 300, ten samples, and a duration that rounds to
        // no step appends nothing.
        const auto steps = std::lround(seconds * 10);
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

// 0 N, ten samples up to 300 N at t = 1.0 s, thirty more at 300 N to t = 4.0 s, then 240, 180,
// 120, 60 and 0 by t = 4.5 s, then ten zeros: 56 samples.
const std::vector<double> Trapezoid = TShape().Line(300, 1.0).Hold(3.0).Line(0, 0.5).Hold(1.0).Forces;

struct TCase {
    const char* Name;
    std::vector<double> Forces;
    uint16_t Rate;
    size_t Count;
    std::function<void(const TTarvixData&, const TApplication&)> Check; // of the first application
    analysis::TApplicationSettings Settings{};
};

class Applications : public testing::TestWithParam<TCase> {};

TEST_P(Applications, AreFoundWithTheirFigures) {
    const TCase& c = GetParam();
    const TTarvixData record = RecordOf(c.Forces, c.Rate);
    const auto found = analysis::FindApplications(record, c.Settings);
    ASSERT_EQ(found.size(), c.Count);
    for (const TApplication& a : found) {
        EXPECT_LE(a.FirstSample, a.LastSample);
        // Every time-based figure is there exactly when the test has a time axis.
        EXPECT_EQ(a.StartS && a.DurationS && a.PeakTimeS && a.ImpulseNS, c.Rate > 0);
        EXPECT_EQ(a.StartS || a.EndS || a.PlateauLengthS || a.ImpulseNS, c.Rate > 0);
        // A missing onset falls back to a default TTimed, whose resolution the rate-0 cases need
        // to be 0; with a rate it is one sample period.
        EXPECT_DOUBLE_EQ(a.StartS.value_or(analysis::TTimed{}).ResolutionS, c.Rate ? 1.0 / c.Rate : 0.0);
    }
    if (c.Check)
        c.Check(record, found[0]);
}

void CheckTrapezoid(const TTarvixData& record, const TApplication& a) {
    EXPECT_FALSE(a.OpenEnded);
    // The plateau is the 31 samples at 300 N, indices 10 to 40, which span 3.0 s.
    EXPECT_NEAR(a.PlateauMeanN, 300.0, 0.05);
    EXPECT_NEAR(a.PlateauLengthS->Value, 3.0, 0.1);
    EXPECT_NEAR(*a.RiseRateNPerS, 300.0, 3.0);
    EXPECT_NEAR(*a.RiseSlopeNPerS, 300.0, 3.0);
    EXPECT_NEAR(*a.RiseSlopeR2, 1.0, 1e-9);
    // 50 % and 90 % of the peak, 150 N and 270 N, fall on samples 5 and 9 of the rise, on the
    // record's clock like TimeToForce below.
    EXPECT_NEAR(a.TimeToPeakFractionS[0]->Value, 0.50, 1e-9);
    EXPECT_NEAR(a.TimeToPeakFractionS[1]->Value, 0.90, 1e-9);
    EXPECT_NEAR(analysis::TimeToForce(record, a, 150)->Value, 0.50, 1e-9);
    EXPECT_FALSE(analysis::TimeToForce(record, a, 301));
    EXPECT_DOUBLE_EQ(analysis::TimeToForce(record, a, 5)->Value, a.StartS->Value) << "held from the start";
    // ForceAtTime counts from the onset: 0.5 s − 1/30 s after an onset at 1/30 s is t = 0.5 s,
    // where the rise is at 150 N.
    EXPECT_NEAR(*analysis::ForceAtTime(record, a, 0.5 - 1.0 / 30), 150.0, 1e-9);
    EXPECT_FALSE(analysis::ForceAtTime(record, a, 10));
    EXPECT_NEAR(a.StartS->Value, 1.0 / 30, 1e-12);       // 10 N on the line 0 → 30 N
    EXPECT_NEAR(a.EndS->Value, 4.4 + 55.0 / 600, 1e-12); // 5 N on the line 60 → 0 N
    EXPECT_DOUBLE_EQ(a.PeakTimeS->Value, 1.0);
    // The whole trapezoid (1125 N·s) less the slivers under the onset and the release.
    EXPECT_NEAR(*a.ImpulseNS, 1125.0 - 0.5 * 10 / 30 - 0.5 * 5 * (4.5 - a.EndS->Value), 1e-9);
}

// OneSampleTooShort and OneSampleNoTimeAxis differ only in rate: one 50 N sample is too short at
// 10 samples/s, yet is found once when there is no time axis.
const TCase Cases[] = {
    {"Trapezoid", Trapezoid, 10, 1, CheckTrapezoid},
    {"ThreePulses",
     TShape().Line(100, .5).Line(0, .5).Hold(1).Line(200, .5).Line(0, .5).Line(50, 1).Line(0, 1).Forces, 10,
     3, nullptr},
    {"SpikeShorterThanTheMinimum", TShape().Hold(1).Values({200, 200, 0}).Hold(1).Forces, 10, 0, nullptr},
    {"Empty", {}, 10, 0, nullptr},
    {"OneSampleTooShort", {50}, 10, 0, nullptr},
    {"OneSampleNoTimeAxis", {50}, 0, 1, nullptr},
    {"TrapezoidNoTimeAxis", Trapezoid, 0, 1,
     [](const TTarvixData&, const TApplication& a) {
         // Without a time axis the plateau is still counted in samples, 31 as at 10 samples/s,
         // while rise rates and times to the peak's fractions are absent.
         EXPECT_EQ(a.PlateauSamples, 31);
         EXPECT_FALSE(a.RiseRateNPerS || a.TimeToPeakFractionS[0]);
     }},
    {"OpenEndedPeakOnTheLastSample", TShape().Hold(1).Line(250, 2).Forces, 10, 1,
     [](const TTarvixData& record, const TApplication& a) {
         EXPECT_TRUE(a.OpenEnded);
         // Hold(1) and Line(250, 2) give 31 samples; the force still rises at the last, index 30,
         // so the application is open and ends at that sample's time, 3.0 s.
         EXPECT_EQ(a.PeakSample, record.SampleCount() - 1);
         EXPECT_DOUBLE_EQ(a.EndS->Value, 3.0);
     }},
    {"PressedFromThePeakOnTheFirstSample", TShape{{200}}.Line(0, 1).Hold(1).Forces, 10, 1,
     [](const TTarvixData&, const TApplication& a) {
         EXPECT_EQ(a.PeakSample, 0);
         EXPECT_DOUBLE_EQ(a.StartS->Value, 0.0);
     }},
    {"DithersAroundTheOnset",
     TShape().Values({8, 11, 9, 12, 7, 11, 9, 10, 6, 11}).Line(120, 1).Line(0, 1).Forces, 10, 1,
     [](const TTarvixData&, const TApplication& a) { EXPECT_NEAR(a.StartS->Value, 0.1 + 2.0 / 30, 1e-12); }},
    {"NegativeForcesBetweenPresses",
     TShape().Line(-80, 1).Line(100, 1).Line(-50, 1).Line(100, 1).Line(-3000, 1).Forces, 10, 2, nullptr},
    {"OnlyNegativeForces", TShape().Line(-300, 1).Hold(2).Line(0, 1).Forces, 10, 0, nullptr},
    // Settings out of range: a negative band is no band, a release above the onset is the onset.
    {"NegativeBandReleaseAboveOnset", Trapezoid, 10, 1,
     [](const TTarvixData&, const TApplication& a) {
         // A negative band leaves only samples equal to 300 N, again 31; the 50 N release is taken
         // as the 10 N onset, crossed 50/60 of the way from 60 N at 4.4 s to 0 N.
         EXPECT_EQ(a.PlateauSamples, 31);
         EXPECT_NEAR(a.EndS->Value, 4.4 + 50.0 / 600, 1e-12);
     },
     [] {
         analysis::TApplicationSettings s;
         s.ReleaseN = 50;
         s.PlateauBand = -1;
         return s;
     }()},
};
INSTANTIATE_TEST_SUITE_P(Tests, Applications, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Applications, AMillionSamplesOfPulses) {
    std::vector<double> forces(1'000'000); // every 100 samples: 0 → 200 N → 0 over 50, then idle
    for (size_t i = 0; i < forces.size(); ++i)
        forces[i] = i % 100 < 50 ? 200.0 - std::abs(double(i % 100) - 25) * 8 : 0.0;
    const auto found = analysis::FindApplications(RecordOf(forces, 100));
    ASSERT_EQ(found.size(), 10'000u);
    EXPECT_EQ(found.back().PeakSample, 999'925);
}

// The plateau's one sweep against trying every run: the longest (earliest) run whose samples all
// lie within ±5 % of one force, on noisy presses with steps.
TEST(Applications, PlateauIsTheLongestRunWithinTheBand) {
    // A fixed seed keeps the 200 noisy presses the same on every run.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> step(-80, 80);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<double> forces{100};
        for (int i = 1; i < 80; ++i)
            forces.push_back(std::clamp(forces.back() + step(random) / (i % 7 ? 10.0 : 2.5), 60.0, 160.0));
        const TTarvixData record = RecordOf(forces, 10);
        const auto found = analysis::FindApplications(record);
        ASSERT_EQ(found.size(), 1u);
        qint64 bestBegin = 0, bestCount = 0;
        for (qint64 a = 0; a < qint64(forces.size()); ++a) {
            // Brute force over every run a..b, on the record's samples as rounded to tenths rather
            // than on the unrounded doubles.
            double lo = record.Sample(a), hi = lo;
            for (qint64 b = a; b < qint64(forces.size()); ++b) {
                lo = std::min(lo, record.Sample(b));
                hi = std::max(hi, record.Sample(b));
                // A run fits some force F within ±5 % when hi ≤ 1.05F and lo ≥ 0.95F, possible
                // just when hi/1.05 ≤ lo/0.95; 1e-12 absorbs rounding, and the strict > keeps the
                // earliest of equally long runs.
                if (hi / 1.05 <= lo / 0.95 + 1e-12 && b - a + 1 > bestCount)
                    std::tie(bestBegin, bestCount) = std::pair(a, b - a + 1);
            }
        }
        EXPECT_EQ(found[0].PlateauSamples, bestCount) << "trial " << trial;
        EXPECT_EQ(found[0].PlateauFirstSample, bestBegin) << "trial " << trial;
    }
}

} // namespace
