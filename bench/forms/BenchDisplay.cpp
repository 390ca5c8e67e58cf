// The main window with a test of 1,000,000 samples, offscreen, at its default size:
//   BM_DisplayData   DisplayData alone (table model, figures, title, series refill)
//   BM_DisplayPaint  DisplayData and the first paint that follows it
//   BM_Repaint       one full repaint of the window with that test shown
//   BM_CursorMove    one step of dragging cursor B with the Analysis panel open: the snap, the
//                    table's selection, the read-out over up to 500,000 samples and the graph's
//                    repaint
// and, once, the heap the display takes on top of the record, in bytes per sample.
// Exits with 1 when a limit is exceeded: DisplayData 300 ms, repaint 50 ms, a cursor step 16 ms
// on average, 32 bytes a sample.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "data/Tarvixdata.h"
#include "forms/MainForm.h"
#include "widgets/Chart.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <malloc.h>
#include <memory>

namespace {

constexpr uint32_t SampleCount = 1'000'000;
constexpr double DisplayLimitMs = 300.0;
constexpr double RepaintLimitMs = 50.0;
constexpr double BytesPerSampleLimit = 32.0;
constexpr double CursorStepLimitMs = 16.0;

TTarvixData MakeRecord(uint32_t count) {
    TTarvixData test;
    test.SerialNo = 31337;
    test.SampleRate = 10;
    test.DownloadTime = 45000.25;
    test.Samples.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        test.Samples.push_back(static_cast<int16_t>(1500 + 900 * std::sin(i * 0.001) + (i * 7919) % 200));
    test.HasTest = true;
    return test;
}

// The window the timings use; made on first use, destroyed before the application object.
std::unique_ptr<TMain> TimedWindow;

TMain& Window() {
    if (!TimedWindow) {
        TimedWindow = std::make_unique<TMain>();
        TimedWindow->show();
        QCoreApplication::processEvents();
    }
    return *TimedWindow;
}

// Shows a fresh copy of the test: what a download or Open hands the window.
void ShowTimedTest(TMain& window) {
    window.ShownTest().ShowTest(MakeRecord(SampleCount));
}

size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double WorstDisplayMs = 0, WorstRepaintMs = 0, MeanCursorMs = 0;

void BM_DisplayData(benchmark::State& state) {
    TMain& window = Window();
    for (auto _ : state) {
        TTarvixData test = MakeRecord(SampleCount);
        const auto start = std::chrono::steady_clock::now();
        window.ShownTest().ShowTest(std::move(test));
        const double ms = Ms(std::chrono::steady_clock::now() - start);
        WorstDisplayMs = std::max(WorstDisplayMs, ms);
        state.SetIterationTime(ms / 1000.0);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DisplayData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DisplayPaint(benchmark::State& state) {
    TMain& window = Window();
    for (auto _ : state) {
        ShowTimedTest(window);
        QCoreApplication::processEvents();
        window.repaint();
    }
}
BENCHMARK(BM_DisplayPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Repaint(benchmark::State& state) {
    TMain& window = Window();
    ShowTimedTest(window);
    QCoreApplication::processEvents();
    window.repaint();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window.repaint();
        const double ms = Ms(std::chrono::steady_clock::now() - start);
        WorstRepaintMs = std::max(WorstRepaintMs, ms);
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_Repaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CursorMove(benchmark::State& state) {
    TMain& window = Window();
    ShowTimedTest(window);
    window.SetAnalysisPanelShown(true);
    TChart& chart = window.Graph();
    chart.SetCursorsShown(true);
    QCoreApplication::processEvents();
    chart.repaint();
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, chart.mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&chart, &event);
    };
    const double y = chart.height() / 2.0;
    send(QEvent::MouseButtonPress, QPointF(chart.PointPixelX(chart.CursorPoint(1)), y), Qt::LeftButton);
    double total = 0;
    long long steps = 0;
    for (auto _ : state) {
        // Back and forth across the middle third of the graph, a few pixels a step.
        const double x = chart.width() * (0.4 + 0.2 * std::abs(std::sin(steps * 0.05)));
        const auto start = std::chrono::steady_clock::now();
        send(QEvent::MouseMove, QPointF(x, y), Qt::LeftButton);
        chart.repaint();
        const double ms = Ms(std::chrono::steady_clock::now() - start);
        total += ms;
        ++steps;
        state.SetIterationTime(ms / 1000.0);
    }
    send(QEvent::MouseButtonRelease, QPointF(chart.width() / 2.0, y), Qt::NoButton);
    MeanCursorMs = steps > 0 ? total / double(steps) : 0;
    state.counters["span_samples"] = double(std::abs(chart.CursorPoint(1) - chart.CursorPoint(0)) + 1);
}
BENCHMARK(BM_CursorMove)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

// Heap taken by showing the test, over what the window and the record hold already.
double DisplayBytesPerSample() {
    auto window = std::make_unique<TMain>();
    window->show();
    QCoreApplication::processEvents();
    TTarvixData test = MakeRecord(SampleCount);
    window->repaint();
    malloc_trim(0);
    const size_t before = HeapInUse();
    window->ShownTest().ShowTest(std::move(test)); // the record moves in: only the display's own is counted
    QCoreApplication::processEvents();
    window->repaint();
    malloc_trim(0);
    const size_t after = HeapInUse();
    return (static_cast<double>(after) - static_cast<double>(before)) / SampleCount;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double bytesPerSample = DisplayBytesPerSample();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TimedWindow.reset();
    std::printf("display memory: %.1f bytes per sample (limit %.0f)\n", bytesPerSample, BytesPerSampleLimit);
    std::printf("worst DisplayData: %.1f ms (limit %.0f), worst repaint: %.1f ms (limit %.0f)\n",
                WorstDisplayMs, DisplayLimitMs, WorstRepaintMs, RepaintLimitMs);
    std::printf("cursor step: %.1f ms on average (limit %.0f)\n", MeanCursorMs, CursorStepLimitMs);
    const bool ok = bytesPerSample < BytesPerSampleLimit && WorstDisplayMs < DisplayLimitMs &&
                    WorstRepaintMs < RepaintLimitMs && MeanCursorMs < CursorStepLimitMs;
    return ok ? 0 : 1;
}
