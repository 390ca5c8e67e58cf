// The analysis of a 1,000,000-sample test: its brake applications with every figure, and the
// statistics of the whole span (what the cursor read-out computes when A and B span the test).

#include "analysis/Applications.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

constexpr int SampleCount = 1'000'000;

// kind 0: presses of 2 s every 5 s at 100 samples/s with ±2 N noise (2,000 applications);
// kind 1: one press held over the whole test with the same noise (the longest plateau search).
TTarvixData Record(int kind) {
    TTarvixData r;
    r.SampleRate = 100;
    r.Samples.reserve(SampleCount);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> noise(-20, 20);
    for (int i = 0; i < SampleCount; ++i) {
        const int phase = i % 500;
        double force = 3000; // tenths
        if (kind == 0)
            force = phase < 50    ? phase * 60.0
                    : phase < 200 ? 3000.0
                    : phase < 250 ? (250 - phase) * 60.0
                                  : 0.0;
        r.Samples.push_back(static_cast<int16_t>(force + noise(random)));
    }
    return r;
}

void BM_FindApplications(benchmark::State& state) {
    const TTarvixData record = Record(int(state.range(0)));
    size_t found = 0;
    for (auto _ : state) {
        const auto applications = analysis::FindApplications(record);
        found = applications.size();
        benchmark::DoNotOptimize(applications.data());
    }
    state.counters["applications"] = double(found);
    state.counters["samples_per_s"] =
        benchmark::Counter(SampleCount, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FindApplications)->Arg(0)->Arg(1)->ArgName("one_press")->Unit(benchmark::kMillisecond);

void BM_SpanStatistics(benchmark::State& state) {
    const TTarvixData record = Record(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(analysis::SpanStatistics(record, 0, SampleCount - 1));
    state.counters["samples_per_s"] =
        benchmark::Counter(SampleCount, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SpanStatistics)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
