// The Compare window with 100 tests of 600 samples, offscreen, at its default size:
//   BM_CompareLoad      a new window, the folder's 100 PED files loaded and analysed, the list,
//                       the traces and the table filled
//   BM_CompareDraw      the graph of the 100 tests drawn into an image of the window's size
//   BM_CompareLoadDraw  both, as a user meets them
//   BM_CompareAlign     the alignment changed: 100 traces moved, the table remade, the graph drawn
// Exits with 1 when loading and drawing together take 1 s or more.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "data/Tarvixdata.h"
#include "files/PedFile.h"
#include "forms/CompareForm.h"
#include "forms/Dialogs.h"
#include "plot/GraphPainter.h"
#include "widgets/Chart.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

constexpr int TestCount = 100;
constexpr int Samples = 600;
constexpr double LimitMs = 1000.0;

// One application of 150 to 450 N, pressed after 1 to 3 s, at 100 samples/s.
TTarvixData MakeTest(int n) {
    TTarvixData test;
    test.SerialNo = 1000 + n;
    test.SampleRate = 100;
    test.DownloadTime = 45000.25 + n;
    test.HasTest = test.DataReceived = true;
    const double peak = 150 + 3 * n, start = 100 + 2 * n;
    for (int i = 0; i < Samples; ++i) {
        const double t = i - start;
        const double force = t < 0 ? 0 : t < 50 ? peak * t / 50 : t < 250 ? peak + 5 * std::sin(i * 0.3) : 0;
        test.Samples.push_back(static_cast<int16_t>(std::lround(force * 10)));
    }
    return test;
}

QTemporaryDir Folder;

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

QImage Drawn(TCompareForm& form) {
    QImage image(form.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintGraph(painter, image.rect(), form.Chart().CurrentGraph(), 0);
    return image;
}

double WorstLoadDrawMs = 0;

void BM_CompareLoad(benchmark::State& state) {
    for (auto _ : state) {
        TCompareForm form;
        benchmark::DoNotOptimize(form.AddPaths({Folder.path()}));
        state.PauseTiming();
        if (form.TestCount() != TestCount)
            state.SkipWithError("not every test was loaded");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CompareLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CompareDraw(benchmark::State& state) {
    TCompareForm form;
    form.AddPaths({Folder.path()});
    for (auto _ : state)
        benchmark::DoNotOptimize(Drawn(form));
}
BENCHMARK(BM_CompareDraw)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CompareLoadDraw(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        TCompareForm form;
        form.AddPaths({Folder.path()});
        benchmark::DoNotOptimize(Drawn(form));
        const double ms = Ms(std::chrono::steady_clock::now() - start);
        WorstLoadDrawMs = std::max(WorstLoadDrawMs, ms);
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_CompareLoadDraw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CompareAlign(benchmark::State& state) {
    TCompareForm form;
    form.AddPaths({Folder.path()});
    int index = 0;
    for (auto _ : state) {
        form.AlignBox().setCurrentIndex(++index % 3);
        benchmark::DoNotOptimize(Drawn(form));
    }
}
BENCHMARK(BM_CompareAlign)->Unit(benchmark::kMillisecond)->Iterations(9);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int n = 0; n < TestCount; ++n) {
        TTarvixData test = MakeTest(n);
        if (!SavePedFile(test,
                         Folder.filePath(QStringLiteral("run%1.PED").arg(n, 3, 10, QLatin1Char('0'))))) {
            std::fprintf(stderr, "cannot write the tests\n");
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("worst load and draw of %d tests of %d samples: %.1f ms (limit %.0f)\n", TestCount, Samples,
                WorstLoadDrawMs, LimitMs);
    return WorstLoadDrawMs < LimitMs ? 0 : 1;
}
