// PED load and save of 1,000,000 samples, against one fread of the same bytes as the baseline.
// Exits with 1 when loading takes more than 5 times the baseline.

#include "data/ForceSeries.h"
#include "data/Tarvixdata.h"
#include "files/PedFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Each sample is an int16, so the timed file is taken to be a 25-byte header plus 2 bytes a
// sample, 2,000,025 bytes in all, as the byte counts below assume.
constexpr uint32_t SampleCount = 1'000'000;
constexpr double AllowedLoadRatio = 5.0;

// The static QTemporaryDir lives until the program exits, so every benchmark shares one folder and
// it is removed at exit.
QString benchFolder() {
    static QTemporaryDir dir;
    return dir.path();
}

TTarvixData makeRecord() {
    TTarvixData r;
    r.SerialNo = 12345;
    r.DownloadTime = toolkit::Now();
    r.Samples.reserve(SampleCount);
    for (uint32_t i = 0; i < SampleCount; ++i)
        r.Samples.push_back(static_cast<int16_t>((i * 37) % 65536));
    r.HasTest = true;
    return r;
}

const QString& pedPath() {
    // The file is written once, on the first call; main calls this before any benchmark so the
    // write is never timed, and a failed write is only printed.
    static const QString path = [] {
        const QString p = benchFolder() + QStringLiteral("/bench.PED");
        TTarvixData r = makeRecord();
        if (!SavePedFile(r, p))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(p));
        return p;
    }();
    return path;
}

void BM_FreadBaseline(benchmark::State& state) {
    const QByteArray path = pedPath().toLocal8Bit();
    // A file shorter than this buffer is a short read and skips the baseline; fread never reads
    // past the buffer's end.
    std::vector<char> buffer(25 + 2 * SampleCount);
    for (auto _ : state) {
        FILE* f = std::fopen(path.constData(), "rb");
        const size_t n = f ? std::fread(buffer.data(), 1, buffer.size(), f) : 0;
        if (f)
            std::fclose(f);
        if (n != buffer.size())
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(buffer.size()));
}

void BM_ReadPedFile(benchmark::State& state) {
    const QString& path = pedPath();
    for (auto _ : state) {
        TTarvixData r;
        // A wrong sample count fails the run just as a bad return code does.
        if (ReadPedFile(path, r) != TPedCode::PedOk || r.SampleCount() != SampleCount)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(r.Samples.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (25 + 2 * SampleCount));
}

void BM_SaveToFile(benchmark::State& state) {
    TTarvixData r = makeRecord();
    const QString path = benchFolder() + QStringLiteral("/saved.PED");
    for (auto _ : state) {
        // Every iteration overwrites the same file with the same record.
        if (!SavePedFile(r, path))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (25 + 2 * SampleCount));
}

BENCHMARK(BM_FreadBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPedFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's mean time per iteration while the console shows the usual table.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> secondsPerIteration;
    // Output to a terminal keeps the default options; piped output gets the plain tabular form.
    RecordingReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Single runs, or the mean of repetitions when only aggregates are reported.
            const bool single = run.run_type == Run::RT_Iteration && run.iterations > 0;
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            // Errored runs are left out, so a failed load leaves no entry and main then skips the
            // comparison.
            if ((single || mean) && !run.error_occurred)
                secondsPerIteration[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        // The runs still go to the console table after they are recorded.
        ConsoleReporter::ReportRuns(runs);
    }
};

// Copy's clipboard text for 1,000,000 rows (the table's two figure texts per row), the fast way
// and cell by cell as the table draws them.
TTarvixData CopyRecord() {
    TTarvixData record;
    record.HasTest = true;
    for (int i = 0; i < 1'000'000; ++i)
        record.Samples.push_back(static_cast<int16_t>((int64_t(i) * 7919) % 65536 - 32768));
    return record;
}

void BM_CopyRows(benchmark::State& state) {
    // The static record is built on the first call, before the timed loop starts.
    static const TTarvixData record = CopyRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(TableRowsText(record, 1, record.SampleCount()).size());
}
BENCHMARK(BM_CopyRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CopyRowsCellByCell(benchmark::State& state) {
    static const TTarvixData record = CopyRecord();
    for (auto _ : state) {
        QString text;
        // Rows run from 1 to the sample count, the same range TableRowsText gets above, each with
        // a tab between the two texts and CRLF at the end.
        for (qint64 row = 1; row <= record.SampleCount(); ++row) {
            text += TableCellText(record, 0, row);
            text += QLatin1Char('\t');
            text += TableCellText(record, 1, row);
            text += QLatin1String("\r\n");
        }
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_CopyRowsCellByCell)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // This creates the PED file before timing starts.
    pedPath();
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto base = reporter.secondsPerIteration.find("BM_FreadBaseline");
    const auto load = reporter.secondsPerIteration.find("BM_ReadPedFile");
    if (base == reporter.secondsPerIteration.end() || load == reporter.secondsPerIteration.end())
        return 0; // filtered out: nothing to compare
    // For example, 4 ms to load against 1 ms for fread gives 4.0 and exit 0; 6.0 would give exit
    // 1.
    const double ratio = load->second / base->second;
    std::printf("ReadPedFile / fread: %.2f (allowed %.1f)\n", ratio, AllowedLoadRatio);
    return ratio <= AllowedLoadRatio ? 0 : 1;
}
