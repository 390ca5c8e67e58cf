// CSV and XLS export of 1,000,000 points of a test (times in tenths of a second, forces in
// tenths of a newton). Save* is the whole export as the program runs it (temporary file,
// flushed to disk, renamed); Write* is the formatting and writing alone into an open file, the
// like-for-like partner of compare_csv.py's Python run.
#include "SeriesDataText.h"
#include "SeriesDataXLS.h"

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
const TLineSeries& Series() {
    static const TLineSeries series = [] {
        TLineSeries s;
        s.XValuesName = QStringLiteral("Time (s)");
        s.YValuesName = QStringLiteral("Force (N)");
        s.Reserve(PointCount);
        for (size_t i = 0; i < PointCount; ++i)
            s.AddXY(double(i) / 10.0, double(int64_t(i * 7919 % 65536) - 32768) / 10.0);
        return s;
    }();
    return series;
}

template <typename TExporter> void Configure(TExporter& exporter) {
    exporter.IncludeHeader = true;
    if constexpr (std::is_same_v<TExporter, TSeriesDataText>)
        exporter.FieldSeparator = u',';
}

template <typename TExporter> void BM_Save(benchmark::State& state, const char* name) {
    TExporter exporter(Series());
    Configure(exporter);
    const QString path = BenchFolder() + QLatin1Char('/') + QLatin1String(name);
    for (auto _ : state) {
        const TExportResult result = exporter.SaveToFile(path);
        if (!result.Ok)
            state.SkipWithError(qPrintable(result.ErrorText));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(PointCount));
}

template <typename TExporter> void BM_Write(benchmark::State& state, const char* name) {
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

void BM_FormatNumber(benchmark::State& state) {
    const std::vector<double>& ys = Series().YValues();
    char text[TSeriesDataText::MaxNumberText];
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TSeriesDataText::FormatNumber(text, ys[i]));
        i = i + 1 == ys.size() ? 0 : i + 1;
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Save<TSeriesDataText>, CsvSave, "bench.csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Write<TSeriesDataText>, CsvWrite, "write.csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save<TSeriesDataXLS>, XlsSave, "bench.xls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Write<TSeriesDataXLS>, XlsWrite, "write.xls")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatNumber);

BENCHMARK_MAIN();
