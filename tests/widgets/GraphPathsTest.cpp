// The graph's one painter seen from both sides: the window's chart and the command line's
// report source draw one test pixel for pixel alike, Copy Graph is the painter at the
// widget's size, and the layout fits its rectangle and keeps its proportions on a page.
#include "data/ForceSeries.h"
#include "data/Tarvixdata.h"
#include "plot/GraphPainter.h"
#include "report/RecordSource.h"
#include "widgets/Chart.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A brake application: pressed within a second, held with a ripple, released.
TTarvixData BrakeTest(uint16_t rate, size_t samples) {
    TTarvixData test;
    test.SerialNo = 42;
    test.SampleRate = rate;
    test.DownloadTime = 45000.5;
    test.DataReceived = test.HasTest = true;
    for (size_t i = 0; i < samples; ++i) {
        // t runs from 0 to (samples-1)/samples. With 600 samples, i = 90 is the first of the hold
        // (t = 0.15) and i = 480 starts the release at 1800 N. The ripple is ±60 N with a period
        // of 8π samples, and 0 samples gives a record with no samples at all.
        const double t = static_cast<double>(i) / samples;
        const double force = t < 0.15  ? 1800 * t / 0.15
                             : t < 0.8 ? 1800 + 60 * std::sin(i / 4.0)
                                       : 1800 * (1 - t) / 0.2;
        // The largest force, 1860 N, fits int16_t; the cast truncates toward zero.
        test.Samples.push_back(static_cast<int16_t>(force));
    }
    return test;
}

qint64 DifferingPixels(const QImage& a, const QImage& b) {
    // Different sizes give -1, so any EXPECT_EQ against 0 fails instead of comparing part of a
    // picture.
    if (a.size() != b.size())
        return -1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// A white RGB32 canvas with the graph painted over the whole image, so two calls with the same
// graph and size must match pixel for pixel.
QImage Painted(const TGraph& graph, QSize size, int printResolution) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintGraph(painter, image.rect(), graph, printResolution);
    return image;
}

// Left and right of the dark pixels (text, axes; not the grey shadow) in the area, or -1.
std::pair<int, int> DarkColumns(const QImage& image, QRect area) {
    // Threshold qGray < 100 sees only dark strokes; if no pixel qualifies, both sides stay -1.
    int left = -1, right = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                left = left < 0 || x < left ? x : left;
                right = std::max(right, x);
            }
    return {left, right};
}

} // namespace

TEST(GraphPaths, TheWindowAndTheCommandLineDrawTheSameGraph) {
    // Both the given sample rate and a zero rate, plus an empty record, each at the window's
    // default size and at a wide one.
    for (const TTarvixData& record : {BrakeTest(10, 600), BrakeTest(0, 600), BrakeTest(10, 0)})
        for (const QSize size : {QSize(449, 369), QSize(900, 500)}) {
            TChart chart;
            chart.resize(size);
            chart.GetSeries(0).Assign(ForceSeriesOf(record));
            for (const QString& line : GraphTitleLines(record))
                chart.TitleAdd(line);
            TGraph window = chart.CurrentGraph();
            const TRecordReportSource source(record, QStringLiteral("caption")); // holds the points
            TGraph cli = source.Graph();
            EXPECT_EQ(DifferingPixels(Painted(window, size, -100), Painted(cli, size, -100)), 0)
                << "titled, rate " << record.SampleRate;
            window.Title.clear(); // as the report prints it
            cli.Title.clear();
            EXPECT_EQ(DifferingPixels(Painted(window, size, -100), Painted(cli, size, -100)), 0)
                << "rate " << record.SampleRate;
        }
}

TEST(GraphPaths, CopyGraphIsThePainterAtTheWidgetsSize) {
    const TTarvixData record = BrakeTest(10, 600);
    TChart chart;
    chart.resize(440, 300);
    chart.GetSeries(0).Assign(ForceSeriesOf(record));
    chart.SetTitleText(GraphTitleLines(record));
    const QImage copied = chart.ToImage();
    // Copy Graph must equal the painter run on CurrentGraph at the widget's own size with
    // printResolution 0.
    EXPECT_EQ(DifferingPixels(copied, Painted(chart.CurrentGraph(), chart.size(), 0)), 0);
    chart.TitleClear();
    // Clearing the title must change the copied picture, so ToImage cannot return a cached image.
    EXPECT_GT(DifferingPixels(chart.ToImage(), copied), 0) << "the picture must follow the title";
}

struct TLayoutCase {
    const char* Name;
    QSize Size;
    QStringList Title;
    double PagePixel; // device dots per pixel of the same graph on paper
    // Lets gtest print the case's name in failure messages.
    friend void PrintTo(const TLayoutCase& c, std::ostream* os) { *os << c.Name; }
};
class GraphLayout : public testing::TestWithParam<TLayoutCase> {};

TEST_P(GraphLayout, FitsItsRectangleCentresTheTitleAndScalesOntoAPage) {
    const TLayoutCase& c = GetParam();
    const TTarvixData record = BrakeTest(10, 600);
    const TForceSeries points = ForceSeriesOf(record);
    TGraph graph;
    graph.Title = c.Title;
    graph.X = &points.Time;
    graph.Y = &points.Force;
    graph.View = FullView(points.Time, points.Force);

    const TGraphLayout screen = LayOutGraph(QRect(QPoint(0, 0), c.Size), graph, {1, 1});
    ASSERT_FALSE(screen.Plot.isEmpty());
    const QImage image = Painted(graph, c.Size, 0);
    // The four edges tested below are the outermost one-pixel rows and columns: top, bottom, left
    // and right.
    const QRect ring = image.rect().adjusted(1, 1, -1, -1);
    for (const QRect edge : {QRect(0, 0, c.Size.width(), 1), QRect(0, ring.bottom() + 1, c.Size.width(), 1),
                             QRect(0, 0, 1, c.Size.height()), QRect(ring.right() + 1, 0, 1, c.Size.height())})
        EXPECT_EQ(DarkColumns(image, edge).first, -1) << "something is cut at the edge " << edge.y();

    const double labelRoom = 12; // above the plot: half of the topmost force label and more
    // Only the band from the top to 12 px above the plot is searched, so force labels do not count
    // as title.
    const auto [left, right] = DarkColumns(image, QRect(0, 0, c.Size.width(), screen.Plot.top() - labelRoom));
    // EmptyTitleLines joins to an empty text, and its picture must equal one with no title lines
    // at all.
    if (c.Title.join(QString()).isEmpty()) {
        graph.Title.clear();
        EXPECT_EQ(DifferingPixels(image, Painted(graph, c.Size, 0)), 0)
            << "empty title lines must neither show nor take room";
    } else {
        ASSERT_GE(left, 0) << "the title is missing";
        // A centred title has left + right near width - 1: at width 449, a title spanning 100..348
        // sums to 448.
        EXPECT_NEAR(left + right, c.Size.width() - 1, 3) << "the title is not centred";
    }

    // The same graph laid out on a rectangle PagePixel times larger with scale {PagePixel, 1} must
    // keep its tick steps and scale its plot rectangle. WindowDefault gives about 1403×1153 dots,
    // and a plot left of 50 must land within 3.125 of 156.25.
    const TGraphLayout page = LayOutGraph(QRect(QPoint(0, 0), c.Size * c.PagePixel), graph, {c.PagePixel, 1});
    EXPECT_EQ(page.XStep, screen.XStep);
    EXPECT_EQ(page.YStep, screen.YStep);
    const QRectF expected(screen.Plot.topLeft() * c.PagePixel, screen.Plot.size() * c.PagePixel);
    for (const auto& [got, want] : {std::pair{page.Plot.left(), expected.left()},
                                    {page.Plot.top(), expected.top()},
                                    {page.Plot.right(), expected.right()},
                                    {page.Plot.bottom(), expected.bottom()}})
        EXPECT_NEAR(got, want, c.PagePixel) << "the page is not the screen's layout scaled";
    EXPECT_NEAR(page.Columns, screen.Columns * c.PagePixel, 2 * c.PagePixel)
        << "the line is not as fine as the page";
}

// The cases cover the window's default two-line title, a small one-line graph, a wide
// single-letter title and title lines that are all empty.
INSTANTIATE_TEST_SUITE_P(Cases, GraphLayout,
                         testing::Values(TLayoutCase{"WindowDefault",
                                                     {449, 369},
                                                     {"Varento Pedal Effort Sensor S/N: 00042", "05/03/2011"},
                                                     3.125},
                                         TLayoutCase{"Small", {240, 170}, {"S/N: 00042"}, 6.25},
                                         TLayoutCase{"WideOneLine", {1200, 300}, {"I"}, 1.5},
                                         TLayoutCase{"EmptyTitleLines", {440, 300}, {"", ""}, 3.125}),
                         [](const auto& info) { return std::string(info.param.Name); });
