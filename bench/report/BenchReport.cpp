// The printed report of 100,000 samples: the layout alone (recording canvas, metrics of a
// 600 dpi A4 page) and the whole report written to A4 PDF files, portrait and landscape.
// Counters: pages, layout passes over table blocks, PDF size.

#include "data/Tarvixdata.h"
#include "report/PdfReport.h"
#include "report/RecordSource.h"
#include "report/Report.h"
#include "support/RecordingCanvas.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int SampleCount = 100'000;

// Built once on the first call and kept as a function-local static, so both benchmarks share it
// and neither times its construction. Sample i is (i * 37) % 27000 - 500, which stays within
// -500..26499 and so fits int16_t; for example i = 1000 gives 37000 % 27000 = 10000, then 9500.
const TTarvixData& Record() {
    static const TTarvixData record = [] {
        TTarvixData r;
        r.SerialNo = 42;
        r.SampleRate = 10;
        r.DownloadTime = toolkit::Now();
        r.Samples.reserve(SampleCount);
        for (int i = 0; i < SampleCount; ++i)
            r.Samples.push_back(static_cast<int16_t>((i * 37) % 27000 - 500));
        r.HasTest = true;
        return r;
    }();
    return record;
}

void BM_LayoutOnRecordingCanvas(benchmark::State& state) {
    // A nonzero argument selects landscape, so Arg(0) runs portrait and Arg(1) runs landscape.
    const auto orientation =
        state.range(0) ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait;
    TRecordReportSource source(Record(), QStringLiteral("bench"));
    TSizedPicture logo(827, 312);
    int pages = 0;
    long long passes = 0;
    for (auto _ : state) {
        // The canvas and the report are made fresh in each iteration, so the page count and layout
        // passes describe a single print; the values kept from the last iteration become the
        // counters.
        TRecordingCanvas canvas(orientation, 600);
        TReport report(canvas, source, &logo, {true, true, true});
        benchmark::DoNotOptimize(report.Print());
        pages = canvas.PageCount();
        passes = report.LayoutPasses();
    }
    state.counters["pages"] = pages;
    state.counters["layout_passes"] = static_cast<double>(passes);
    // kIsIterationInvariantRate multiplies the count by the iterations and divides by the elapsed
    // time, which gives samples laid out per second.
    state.counters["rows_per_s"] =
        benchmark::Counter(SampleCount, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LayoutOnRecordingCanvas)->Arg(0)->Arg(1)->ArgName("landscape")->Unit(benchmark::kMillisecond);

void BM_PrintToPdf(benchmark::State& state) {
    // The directory and the PDF in it are removed when the function returns; every iteration
    // overwrites the same file.
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.pdf");
    TPdfReportOptions options;
    options.Orientation = state.range(0) ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait;
    options.Caption = QStringLiteral("bench");
    int pages = 0;
    for (auto _ : state) {
        // The first failed write stops the loop, and pages keeps whatever value the last
        // successful print left.
        if (!PrintReportToPdf(Record(), path, options, &pages)) {
            state.SkipWithError("the PDF file could not be written");
            break;
        }
    }
    state.counters["pages"] = pages;
    // This is the size of the file that the last iteration wrote.
    state.counters["pdf_kib"] = static_cast<double>(QFileInfo(path).size()) / 1024.0;
    state.counters["rows_per_s"] =
        benchmark::Counter(SampleCount, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PrintToPdf)->Arg(0)->Arg(1)->ArgName("landscape")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Fonts and the PDF writer need the GUI library, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application is created before benchmark::Initialize, so Qt's constructor sees the
    // arguments first. Any argument that neither Qt nor the benchmark library recognises makes the
    // program exit with 1.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
