// The main window with a test of 1,000,000 samples and the Analysis panel open, offscreen, at
// its default size:
//   BM_DisplayData   showing the test (the analysis, table model, figures, title, graph)
//   BM_DisplayPaint  showing it and the first paint that follows
//   BM_Repaint       one full repaint of the window with that test shown
//   BM_CursorMove    one step of dragging cursor B: the snap, the table's selection, the
//                    read-out over the samples between the cursors and the graph's repaint
//   BM_CursorKey     cursor B one sample on with Shift+Down in the table, and the repaint
// and, once, the heap the display takes on top of the record, in bytes per sample.
// Times are CPU times of the process. Prints each measure beside its budget and exits with 1
// when one is exceeded: DisplayData 20 ms (median), a cursor step 4 ms (mean of each kind),
// 12 bytes a sample, a repaint 50 ms (worst).
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "data/Tarvixdata.h"
#include "forms/MainForm.h"
#include "widgets/Chart.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

constexpr uint32_t SampleCount = 1'000'000;
constexpr double DisplayLimitMs = 20.0;
constexpr double RepaintLimitMs = 50.0;
constexpr double BytesPerSampleLimit = 12.0;
constexpr double CursorStepLimitMs = 4.0;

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
        TimedWindow->SetAnalysisPanelShown(true); // shown with the first test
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

// CPU time of the whole process so far, in ms: work moved to another thread still counts.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<double> DisplayMs;
double WorstRepaintMs = 0, MeanCursorMs = 0, MeanCursorKeyMs = 0;

void BM_DisplayData(benchmark::State& state) {
    TMain& window = Window();
    for (auto _ : state) {
        TTarvixData test = MakeRecord(SampleCount);
        const double start = CpuMs();
        window.ShownTest().ShowTest(std::move(test));
        const double ms = CpuMs() - start;
        DisplayMs.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DisplayData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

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
        const double start = CpuMs();
        window.repaint();
        const double ms = CpuMs() - start;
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
        const double start = CpuMs();
        send(QEvent::MouseMove, QPointF(x, y), Qt::LeftButton);
        chart.repaint();
        const double ms = CpuMs() - start;
        total += ms;
        ++steps;
        state.SetIterationTime(ms / 1000.0);
    }
    send(QEvent::MouseButtonRelease, QPointF(chart.width() / 2.0, y), Qt::NoButton);
    MeanCursorMs = steps > 0 ? total / double(steps) : 0;
    state.counters["span_samples"] = double(std::abs(chart.CursorPoint(1) - chart.CursorPoint(0)) + 1);
}
BENCHMARK(BM_CursorMove)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_CursorKey(benchmark::State& state) {
    TMain& window = Window();
    ShowTimedTest(window);
    window.SetAnalysisPanelShown(true);
    TChart& chart = window.Graph();
    chart.SetCursorsShown(true);
    QTableView& table = *window.findChild<QTableView*>(QStringLiteral("sgDataTable"));
    table.setFocus();
    // Rows from cursor A to cursor B selected, the current row on B: Shift+Down moves B on.
    const int a = int(chart.CursorPoint(0)), b = int(chart.CursorPoint(1));
    table.selectionModel()->setCurrentIndex(table.model()->index(a, 0), QItemSelectionModel::NoUpdate);
    table.selectionModel()->setCurrentIndex(table.model()->index(b, 0), QItemSelectionModel::NoUpdate);
    window.DataGrid().SetSelection(TGridRect{0, a + 1, 1, b + 1});
    QCoreApplication::processEvents();
    window.repaint();
    double total = 0;
    long long steps = 0;
    for (auto _ : state) {
        const double start = CpuMs();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&table, &press);
        window.repaint();
        const double ms = CpuMs() - start;
        total += ms;
        ++steps;
        state.SetIterationTime(ms / 1000.0);
    }
    MeanCursorKeyMs = steps > 0 ? total / double(steps) : 0;
    state.counters["cursor_b"] = double(chart.CursorPoint(1));
    state.counters["moved"] = double(chart.CursorPoint(1) - b);
}
BENCHMARK(BM_CursorKey)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

// Heap taken by showing the test, over what the window and the record hold already.
double DisplayBytesPerSample() {
    auto window = std::make_unique<TMain>();
    window->show();
    QCoreApplication::processEvents();
    window->SetAnalysisPanelShown(true);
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
    const double displayMs = Median(DisplayMs);
    const double worstDisplayMs =
        DisplayMs.empty() ? 0 : *std::max_element(DisplayMs.begin(), DisplayMs.end());
    bool ok = true;
    const auto report = [&](const char* what, double value, const char* unit, double budget) {
        const bool within = value <= budget;
        ok = ok && within;
        std::printf("%-44s %7.1f %-16s budget %5.1f  %s\n", what, value, unit, budget,
                    within ? "pass" : "FAIL");
    };
    report("DisplayData with the analysis (median)", displayMs, "ms CPU", DisplayLimitMs);
    std::printf("%-44s %7.1f ms CPU\n", "DisplayData with the analysis (worst)", worstDisplayMs);
    report("display memory", bytesPerSample, "bytes per sample", BytesPerSampleLimit);
    report("cursor step, dragged (mean)", MeanCursorMs, "ms CPU", CursorStepLimitMs);
    report("cursor step, Shift+Down in the table (mean)", MeanCursorKeyMs, "ms CPU", CursorStepLimitMs);
    report("full repaint of the window (worst)", WorstRepaintMs, "ms CPU", RepaintLimitMs);
    return ok ? 0 : 1;
}
