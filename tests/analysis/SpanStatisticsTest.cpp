// Statistics between the cursors, against sums taken in long double.
#include "analysis/Applications.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Takes samples in tenths of a newton, as the record stores them. A rate of 0 means the record has
// no time axis.
TTarvixData RecordOfTenths(std::vector<int16_t> tenths, uint16_t rate) {
    TTarvixData r;
    r.SampleRate = rate;
    r.Samples = std::move(tenths);
    return r;
}

// One span case: the cursor indices may be reversed or outside the record. Slope and Impulse are
// empty where the figure must be absent.
struct TSpanCase {
    const char* Name;
    std::vector<int16_t> Tenths;
    uint16_t Rate;
    qint64 First, Last;
    qint64 Count;
    double Mean, Min, Max, StdDev;
    std::optional<double> Slope, Impulse;
};

class SpanStatistics : public testing::TestWithParam<TSpanCase> {};

TEST_P(SpanStatistics, OfSmallSpans) {
    const TSpanCase& c = GetParam();
    const auto s = analysis::SpanStatistics(RecordOfTenths(c.Tenths, c.Rate), c.First, c.Last);
    ASSERT_EQ(s.Count, c.Count);
    EXPECT_DOUBLE_EQ(s.MeanN, c.Mean);
    EXPECT_DOUBLE_EQ(s.MinN, c.Min);
    EXPECT_DOUBLE_EQ(s.MaxN, c.Max);
    EXPECT_NEAR(s.StdDevN, c.StdDev, 1e-12);
    // The RMS is checked through the identity RMS² = σ² + mean², where σ is the population
    // deviation.
    EXPECT_NEAR(s.RmsN, std::sqrt(c.StdDev * c.StdDev + c.Mean * c.Mean), 1e-12);
    ASSERT_EQ(s.SlopeNPerS.has_value(), c.Slope.has_value());
    if (c.Slope) {
        EXPECT_NEAR(*s.SlopeNPerS, *c.Slope, 1e-12);
    }
    ASSERT_EQ(s.ImpulseNS.has_value(), c.Impulse.has_value());
    if (c.Impulse) {
        EXPECT_NEAR(*s.ImpulseNS, *c.Impulse, 1e-12);
    }
}

// In RampCursors the cursors 99 and −4 are swapped and clamped to 0..3, which gives 4 samples. The
// slope is 2 N per sample × 10 samples/s = 20 N/s. The impulse, by the trapezoid rule, is (0/2 + 2
// + 4 + 6/2) / 10 = 0.9 N·s. A single sample gives an impulse of 0 but no slope.
const TSpanCase SpanCases[] = {
    {"NoSamples", {}, 10, 0, 5, 0, 0, 0, 0, 0, {}, {}},
    {"OneSample", {-15}, 10, 0, 0, 1, -1.5, -1.5, -1.5, 0, {}, 0.0},
    // 0, 2, 4, 6 N at 10 samples/s: 20 N/s, population deviation √5, 0.9 N·s.
    {"RampCursorsInEitherOrderClamped", {0, 20, 40, 60}, 10, 99, -4, 4, 3, 0, 6, std::sqrt(5.0), 20.0, 0.9},
    {"NoTimeAxis", {0, 20, 40, 60}, 0, 0, 3, 4, 3, 0, 6, std::sqrt(5.0), {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Tests, SpanStatistics, testing::ValuesIn(SpanCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SpanStatisticsOfAMillion, MatchTwoPassSumsToARelative1e12) {
    std::mt19937 random(14);
    std::uniform_int_distribution<int> tenths(-32768, 32767);
    std::vector<int16_t> samples(1'000'000);
    for (auto& s : samples)
        s = static_cast<int16_t>(tenths(random) / 4 + 20000); // a large mean over a spread
    const TTarvixData record = RecordOfTenths(samples, 50);
    // Both cursors lie inside the record, away from its ends.
    const qint64 first = 17, last = qint64(samples.size()) - 5;

    // The reference figures are computed in long double and in two passes: first the sum and mean,
    // then the deviations from that mean.
    long double sum = 0, squares = 0, products = 0, kk = 0;
    for (qint64 k = first; k <= last; ++k)
        sum += record.Sample(uint32_t(k));
    // midK is the centre of the index range. Σ(k − midK)·d / Σ(k − midK)² is then the
    // least-squares slope per sample, which becomes per second when multiplied by 50.
    const long double n = last - first + 1, mean = sum / n, midK = (first + last) / 2.0L;
    for (qint64 k = first; k <= last; ++k) {
        const long double d = record.Sample(uint32_t(k)) - mean;
        squares += d * d;
        products += (k - midK) * d;
        kk += (k - midK) * (k - midK);
    }
    const double stddev = double(std::sqrt(squares / n)), rms = double(std::sqrt(squares / n + mean * mean));
    const double slope = double(products / kk * 50);
    // The trapezoid impulse: the sum minus half of each end sample, divided by the rate.
    const double impulse =
        double((sum - (record.Sample(uint32_t(first)) + record.Sample(uint32_t(last))) / 2.0L) / 50);

    const auto s = analysis::SpanStatistics(record, first, last);
    auto relative = [](double got, double want) { return std::abs(got - want) / std::abs(want); };
    EXPECT_EQ(s.Count, qint64(n));
    EXPECT_LE(relative(s.MeanN, double(mean)), 1e-12);
    EXPECT_LE(relative(s.StdDevN, stddev), 1e-12);
    EXPECT_LE(relative(s.RmsN, rms), 1e-12);
    EXPECT_LE(relative(*s.SlopeNPerS, slope), 1e-12);
    EXPECT_LE(relative(*s.ImpulseNS, impulse), 1e-12);
}

} // namespace
