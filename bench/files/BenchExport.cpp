// CSV and XLS export of 1,000,000 points of a test (times in tenths of a second, forces in
// tenths of a newton). Save* is the whole export as the program runs it (temporary file,
// flushed to disk, renamed); Write* is the formatting and writing alone into an open file, the
// like-for-like partner of compare_csv.py's Python run.
#include "files/SeriesDataText.h"
#include "files/SeriesDataXLS.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr size_t PointCount = 1'000'000;

QString BenchFolder() {
    static QTemporaryDir dir;
    return dir.path();
}

// The same rows compare_csv.py writes: force counts ((i * 7919) mod 65536) - 32768.
const TForceSeries& Series() {
    static const TForceSeries series = [] {
        TForceSeries s;
        s.Time.reserve(PointCount);
        s.Force.reserve(PointCount);
        for (size_t i = 0; i < PointCount; ++i) {
            s.Time.push_back(double(i) / 10.0);
            s.Force.push_back(double(int64_t(i * 7919 % 65536) - 32768) / 10.0);
        }
        return s;
    }();
    return series;
}

template <typename TExporter> void Configure(TExporter& exporter) {
    exporter.IncludeHeader = true;
}

template <typename TExporter> void Save(benchmark::State& state, const char* name) {
    TExporter exporter(Series());
    Configure(exporter);
    const QString path = BenchFolder() + QLatin1Char('/') + QLatin1String(name);
    for (auto _ : state) {
        const TWriteResult result = exporter.SaveToFile(path);
        if (!result)
            state.SkipWithError(qPrintable(result.Reason()));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(PointCount));
}

template <typename TExporter> void Write(benchmark::State& state, const char* name) {
    TExporter exporter(Series());
    Configure(exporter);
    const QByteArray path = QFile::encodeName(BenchFolder() + QLatin1Char('/') + QLatin1String(name));
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.constData(), "wb");
        QString error;
        if (!file || !exporter.WriteTo(file, error))
            state.SkipWithError("write failed");
        if (file)
            std::fclose(file);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(PointCount));
}

void BM_CsvSave(benchmark::State& state) {
    Save<TSeriesDataText>(state, "bench.csv");
}
void BM_CsvWrite(benchmark::State& state) {
    Write<TSeriesDataText>(state, "write.csv");
}
void BM_XlsSave(benchmark::State& state) {
    Save<TSeriesDataXLS>(state, "bench.xls");
}
void BM_XlsWrite(benchmark::State& state) {
    Write<TSeriesDataXLS>(state, "write.xls");
}

void BM_FormatNumber(benchmark::State& state) {
    const std::vector<double>& ys = Series().Force;
    char text[TSeriesDataText::MaxNumberText];
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TSeriesDataText::FormatNumber(text, ys[i]));
        i = i + 1 == ys.size() ? 0 : i + 1;
    }
}

} // namespace

BENCHMARK(BM_CsvSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatNumber);

BENCHMARK_MAIN();
