// The chart with a test of 1,000,000 samples, offscreen. Run by hand:
//   QT_QPA_PLATFORM=offscreen bench_chart
// The widget sizes are the chart's at the main window's default size (449 x 369) and a
// chart as large as that whole window (633 x 433).
#include "widgets/Chart.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cmath>
#include <malloc.h>
#include <memory>

namespace {

constexpr size_t Samples = 1'000'000;

double Force(size_t i) {
    return 100 + 80 * std::sin(i / 50.0) + (i % 1000 == 0 ? 60 : 0);
}

void Fill(TChart& chart, bool reserve) {
    TLineSeries& series = chart.GetSeries(0);
    series.BeginUpdate();
    series.Clear();
    if (reserve)
        series.Reserve(Samples);
    for (size_t i = 0; i < Samples; ++i)
        series.AddXY(static_cast<double>(static_cast<unsigned>(i)) / 10u, Force(i));
    series.EndUpdate();
}

std::unique_ptr<TChart> MakeChart(const benchmark::State& state) {
    auto chart = std::make_unique<TChart>();
    chart->resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    chart->show();
    QApplication::processEvents();
    return chart;
}

// What the display does for a new test: title, zoom reset, refill, then the first paint.
void BM_FillAndFirstPaint(benchmark::State& state) {
    auto chart = MakeChart(state);
    QImage image(chart->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart->UndoZoom();
        chart->TitleClear();
        chart->TitleAdd(QStringLiteral("Varento Pedal Effort Sensor S/N: 00042"));
        Fill(*chart, true);
        QApplication::processEvents(); // the batched refresh: range, steps, reduction
        chart->render(&image);
    }
    state.counters["drawn_points"] = static_cast<double>(chart->DrawnPointCount());
}

// One full repaint of the widget with nothing changed: the whole widget rendered into an
// image of its size, as the screen's backing store would be.
void BM_Repaint(benchmark::State& state) {
    auto chart = MakeChart(state);
    Fill(*chart, true);
    QApplication::processEvents();
    QImage image(chart->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Reduction and layout of the full view, as after a resize or a change of data.
void BM_RefreshFullView(benchmark::State& state) {
    auto chart = MakeChart(state);
    Fill(*chart, true);
    QApplication::processEvents();
    for (auto _ : state)
        chart->RefreshNow();
}

// Refresh and repaint together: what each step of a zoom animation or a resize costs.
void BM_RefreshAndRepaint(benchmark::State& state) {
    auto chart = MakeChart(state);
    Fill(*chart, true);
    QApplication::processEvents();
    QImage image(chart->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart->RefreshNow();
        chart->render(&image);
    }
}

// Bytes in use on the heap, large blocks (which the allocator maps apart) included.
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Memory the display adds per sample on top of the record: the series' points and the
// drawing's reduced copy, measured on the heap.
void BM_MemoryPerSample(benchmark::State& state) {
    double perSample = 0;
    for (auto _ : state) {
        auto chart = MakeChart(state);
        QImage image(chart->size(), QImage::Format_ARGB32_Premultiplied);
        QApplication::processEvents();
        chart->render(&image);
        const size_t before = HeapInUse();
        Fill(*chart, state.range(2) != 0);
        QApplication::processEvents();
        chart->render(&image);
        const size_t after = HeapInUse();
        perSample = (static_cast<double>(after) - static_cast<double>(before)) / Samples;
    }
    state.counters["bytes_per_sample"] = perSample;
}

} // namespace

BENCHMARK(BM_FillAndFirstPaint)->Args({449, 369})->Args({633, 433})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint)->Args({449, 369})->Args({633, 433})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshFullView)->Args({449, 369})->Args({633, 433})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshAndRepaint)->Args({449, 369})->Args({633, 433})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryPerSample)
    ->ArgNames({"w", "h", "reserve"})
    ->Args({449, 369, 1})
    ->Args({449, 369, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
