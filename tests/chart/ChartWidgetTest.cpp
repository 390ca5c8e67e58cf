// The chart widget offscreen: title lines, the fixed force axis, label steps that never
// overlap, zoom and scroll with the mouse and back, the picture, and printing into a
// rectangle of any painter with every peak of a long test still drawn.
#include "Chart.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

constexpr double ForceTop = 262.5;

// Replaces every point of series 0 with `count` samples at x = i / rate seconds and y = force(i).
// Example: 500 samples at rate 10 run from 0 to 49.9 s. Clear and the adds are wrapped in
// BeginUpdate/EndUpdate, so the chart is told of the change once at the end rather than once per
// point.
void Fill(TChart& chart, size_t count, const std::function<double(size_t)>& force, double rate = 10) {
    TLineSeries& series = chart.GetSeries(0);
    series.BeginUpdate();
    series.Clear();
    for (size_t i = 0; i < count; ++i)
        series.AddXY(static_cast<double>(i) / rate, force(i));
    series.EndUpdate();
}

// Shows the chart at the given size and waits until it is exposed, so layout and a first paint
// have happened before the test reads ranges or pixels. A failed wait is only recorded; the chart
// is still returned.
std::unique_ptr<TChart> ShownChart(QSize size = {449, 369}) {
    auto chart = std::make_unique<TChart>();
    chart->resize(size);
    chart->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(chart.get()));
    return chart;
}

// Mouse and context-menu input must go to the viewport of the QChartView inside the chart, not to
// the chart itself. This relies on TChart containing a QChartView.
QWidget& Viewport(TChart& chart) {
    return *chart.findChild<QChartView*>()->viewport();
}

// Builds the event at a widget-local point and maps it to a global position. sendEvent delivers it
// synchronously, so its effect has happened when the call returns.
void Mouse(QWidget& target, QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// Press, a move to the midpoint, a move to the end and a release, all with the button held in
// between. The chart therefore sees a real drag rather than a jump.
void Drag(TChart& chart, Qt::MouseButton button, QPoint from, QPoint to) {
    QWidget& view = Viewport(chart);
    Mouse(view, QEvent::MouseButtonPress, button, from, button);
    Mouse(view, QEvent::MouseMove, Qt::NoButton, (from + to) / 2, button);
    Mouse(view, QEvent::MouseMove, Qt::NoButton, to, button);
    Mouse(view, QEvent::MouseButtonRelease, button, to, Qt::NoButton);
}

// Waits up to five seconds for a zoom animation to end, then flushes pending events and forces a
// redraw. After this, ViewRange and DrawnPointCount describe the final view.
void Settle(TChart& chart) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chart.IsAnimating(); }, 5000));
    QApplication::processEvents();
    chart.RefreshNow();
}

// Blue must exceed red by more than 40 and green by more than 20. This keeps grey grid lines and
// black text from counting as the series' line.
bool IsSeriesBlue(QRgb pixel) {
    return qBlue(pixel) > qRed(pixel) + 40 && qBlue(pixel) > qGreen(pixel) + 20;
}

bool IsDark(QRgb pixel) {
    return qGray(pixel) < 100;
}

// Rows of an image area that hold dark pixels, grouped into bands of touching rows; per band
// its horizontal extent.
struct TBand {
    int Top, Bottom, Left, Right;
};
// Scans the area row by row. A row holding a dark pixel after a row without one starts a new band;
// otherwise it moves the current band's bottom down and widens its left and right edges. Example:
// dark rows 5 to 9 and 14 to 18 give two bands.
std::vector<TBand> DarkBands(const QImage& image, QRect area) {
    std::vector<TBand> bands;
    bool inBand = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int left = -1, right = -1;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (IsDark(image.pixel(x, y))) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        if (left < 0) {
            inBand = false;
            continue;
        }
        if (!inBand)
            bands.push_back({y, y, left, right});
        TBand& band = bands.back();
        band.Bottom = y;
        band.Left = std::min(band.Left, left);
        band.Right = std::max(band.Right, right);
        inBand = true;
    }
    return bands;
}

// --- title -------------------------------------------------------------------------------

struct TTitleCase {
    const char* Name;
    QStringList Lines;
    bool FirstNarrower; // the first title band is narrower than the second
    // Makes GoogleTest print only the case name instead of the struct's bytes.
    friend void PrintTo(const TTitleCase& c, std::ostream* os) { *os << c.Name; }
};

class ChartTitle : public testing::TestWithParam<TTitleCase> {};

TEST_P(ChartTitle, ShowsTheLinesInTheOrderAdded) {
    auto chart = ShownChart();
    chart->TitleClear();
    for (const QString& line : GetParam().Lines)
        chart->TitleAdd(line);
    EXPECT_EQ(chart->TitleText(), GetParam().Lines);

    const QImage image = chart->ToImage();
    // The title stands above the plot, centred: look at the middle half of the top rows.
    const std::vector<TBand> bands = DarkBands(image, QRect(image.width() / 8, 2, image.width() * 3 / 4, 40));
    // ASSERT rather than EXPECT, because the next line reads bands[1].
    ASSERT_GE(bands.size(), 2u) << "two title lines expected";
    // Pixel widths of the first two title lines.
    const int first = bands[0].Right - bands[0].Left, second = bands[1].Right - bands[1].Left;
    // One "I" against fifteen "W"s differs far more than threefold in any font. A factor of 3
    // therefore tells the order apart robustly.
    if (GetParam().FirstNarrower)
        EXPECT_LT(first * 3, second);
    else
        EXPECT_GT(first, second * 3);
}

// The name generator gives each instance the case's Name.
INSTANTIATE_TEST_SUITE_P(Cases, ChartTitle,
                         testing::Values(TTitleCase{"AShortLineThenALongOne", {"I", "WWWWWWWWWWWWWWW"}, true},
                                         TTitleCase{
                                             "ALongLineThenAShortOne", {"WWWWWWWWWWWWWWW", "I"}, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ChartTitle, AnEmptyTitleShowsNothingAndTakesNoRoom) {
    auto chart = ShownChart();
    Fill(*chart, 100, [](size_t i) { return 10.0 * (i % 20); });
    chart->TitleClear();
    // Reference picture with no title. The later comparisons are pixel-exact, so any title pixel
    // or shift in layout shows up.
    const QImage none = chart->ToImage();

    chart->SetTitleText({"", ""}); // the form's design-time title: empty lines
    EXPECT_EQ(chart->ToImage(), none) << "empty lines must not show or take room";

    // A real line must change the picture.
    chart->TitleAdd("Varento Pedal Effort Sensor S/N: 00042");
    EXPECT_NE(chart->ToImage(), none);

    chart->TitleClear();
    EXPECT_TRUE(chart->TitleText().isEmpty());
    EXPECT_EQ(chart->ToImage(), none) << "a cleared title must leave nothing behind";
}

// --- axes --------------------------------------------------------------------------------

struct TForceCase {
    const char* Name;
    std::function<double(size_t)> Force;
    double XMax; // 500 samples at rate 10 end at 49.9 s; without a drawable point the axis shows 0 to 1
    friend void PrintTo(const TForceCase& c, std::ostream* os) { *os << c.Name; }
};

class ForceAxis : public testing::TestWithParam<TForceCase> {};

// A chart 1000 pixels tall leaves room to label every 10 N, the step checked at the end.
TEST_P(ForceAxis, StaysFixedWhateverTheForces) {
    auto chart = ShownChart({449, 1000});
    Fill(*chart, 500, GetParam().Force);
    // Resets to the full view, so the range below is the default one, not a zoomed one.
    chart->UndoZoom();
    chart->RefreshNow();
    const TChart::TRange range = chart->ViewRange();
    // The force limits are compared exactly: they are fixed values, not computed from the data.
    EXPECT_EQ(range.YMin, 0.0);
    EXPECT_EQ(range.YMax, ForceTop);
    EXPECT_EQ(range.XMin, 0.0);
    // DOUBLE_EQ because XMax comes from 499 / 10.
    EXPECT_DOUBLE_EQ(range.XMax, GetParam().XMax);
    EXPECT_EQ(chart->YLabelStep(), 10.0) << "a tall chart labels every 10 N";
}

// Each case puts forces below 0, above ForceTop, on both sides, or makes them all NaN. In every
// case the force axis must stay the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForceAxis,
    testing::Values(
        TForceCase{"NegativeForces", [](size_t i) { return -0.1 * static_cast<double>(i); }, 49.9},
        TForceCase{"ForcesAboveTheTop", [](size_t i) { return 300.0 + static_cast<double>(i); }, 49.9},
        TForceCase{"ForcesOnBothSides", [](size_t i) { return i % 2 ? 3276.7 : -3276.8; }, 49.9},
        TForceCase{"NoDrawableForce", [](size_t) { return std::numeric_limits<double>::quiet_NaN(); }, 1.0}),
    [](const auto& info) { return std::string(info.param.Name); });

// At 250 pixels tall, labels every 10 N would overlap, so the step must grow while the top of the
// axis stays fixed.
TEST(ForceAxis, ShortChartsWidenTheForceStepSoLabelsDoNotOverlap) {
    auto chart = ShownChart({449, 250});
    chart->RefreshNow();
    EXPECT_GT(chart->YLabelStep(), 10.0);
    EXPECT_EQ(chart->ViewRange().YMax, ForceTop);
}

struct TTimeCase {
    const char* Name;
    size_t Samples; // at 10 per second
    // Chart width in pixels.
    int Width;
    friend void PrintTo(const TTimeCase& c, std::ostream* os) { *os << c.Name; }
};

class TimeAxis : public testing::TestWithParam<TTimeCase> {};

TEST_P(TimeAxis, LabelsNeverOverlapAndTheStepIsNeverBelowATenth) {
    auto chart = ShownChart({GetParam().Width, 369});
    Fill(*chart, GetParam().Samples, [](size_t i) { return static_cast<double>(i % 100); });
    chart->UndoZoom();
    chart->RefreshNow();
    const double step = chart->XLabelStep();
    const TChart::TRange range = chart->ViewRange();
    // The 1e-12 tolerance admits a tenth that was computed slightly below 0.1.
    ASSERT_GE(step, 0.1 - 1e-12);

    // Measure the labels independently: the widest of the first and last, as drawn.
    const QFontMetricsF metrics(QApplication::font());
    // Labels are taken to show one decimal below a step of 1 and none from 1 up.
    const int decimals = step < 1 ? 1 : 0;
    // The first and last multiples of the step inside the range. Example: a range of 0 to 60 with
    // step 10 gives 0 and 60.
    const double first = std::ceil(range.XMin / step) * step, last = std::floor(range.XMax / step) * step;
    const double width = std::max(metrics.horizontalAdvance(QString::number(first, 'f', decimals)),
                                  metrics.horizontalAdvance(QString::number(last, 'f', decimals)));
    // Number of labels. The 1e-9 guards keep rounding from dropping an end label. Example: 0 to 60
    // with step 10 gives 6 − 0 + 1 = 7.
    const double labels = std::floor(last / step + 1e-9) - std::ceil(first / step - 1e-9) + 1;
    // All labels, each as wide as the widest end label, must fit in the widget's width.
    EXPECT_LE(labels * width, GetParam().Width) << "step " << step << " crowds the labels";
}

// The sample counts span 1, 60, 1000 and 100000 seconds. The last one is run twice, once on a
// 200-pixel-wide chart.
INSTANTIATE_TEST_SUITE_P(Cases, TimeAxis,
                         testing::Values(TTimeCase{"OneSecond", 11, 449}, TTimeCase{"OneMinute", 601, 449},
                                         TTimeCase{"ThousandSeconds", 10'001, 449},
                                         TTimeCase{"AHundredThousandSeconds", 1'000'001, 449},
                                         TTimeCase{"AHundredThousandSecondsNarrow", 1'000'001, 200}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Eleven samples span 0 to 1 s. At 1200 pixels the step comes down to its 0.1 minimum.
TEST(TimeAxis, AShortTestOnAWideChartLabelsEveryTenth) {
    auto chart = ShownChart({1200, 369});
    Fill(*chart, 11, [](size_t) { return 1.0; });
    chart->RefreshNow();
    EXPECT_DOUBLE_EQ(chart->XLabelStep(), 0.1);
    EXPECT_DOUBLE_EQ(chart->ViewRange().XMax, 1.0);
}

// --- zoom and scroll ---------------------------------------------------------------------

struct TBackCase {
    const char* Name;
    std::function<void(TChart&)> GoBack;
    friend void PrintTo(const TBackCase& c, std::ostream* os) { *os << c.Name; }
};

class ZoomBack : public testing::TestWithParam<TBackCase> {};

// 1000 samples at rate 10 end at 99.9 s, the XMax expected once the view is back to full.
TEST_P(ZoomBack, ReturnsToTheFullView) {
    auto chart = ShownChart();
    Fill(*chart, 1000, [](size_t i) { return static_cast<double>(i % 250); });
    chart->RefreshNow();
    const TChart::TRange full = chart->ViewRange();
    // The point count in the full view is the reference the test checks against after going back.
    const qsizetype fullDrawn = chart->DrawnPointCount();

    // A left drag from upper left to lower right zooms into that rectangle of viewport pixels.
    Drag(*chart, Qt::LeftButton, {150, 100}, {300, 250});
    Settle(*chart);
    const TChart::TRange zoomed = chart->ViewRange();
    ASSERT_TRUE(chart->IsZoomed());
    EXPECT_GT(zoomed.XMin, full.XMin);
    EXPECT_LT(zoomed.XMax, full.XMax);
    EXPECT_GT(zoomed.YMin, 0.0);
    EXPECT_LT(zoomed.YMax, ForceTop);
    // A zoomed view draws only what it shows, so it must draw fewer points than the full view.
    EXPECT_LT(chart->DrawnPointCount(), fullDrawn) << "only the visible part and its neighbours are drawn";

    GetParam().GoBack(*chart);
    Settle(*chart);
    const TChart::TRange back = chart->ViewRange();
    EXPECT_FALSE(chart->IsZoomed());
    EXPECT_EQ(back.XMin, 0.0);
    EXPECT_DOUBLE_EQ(back.XMax, 99.9);
    EXPECT_EQ(back.YMin, 0.0);
    EXPECT_EQ(back.YMax, ForceTop);
    EXPECT_EQ(chart->DrawnPointCount(), fullDrawn);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ZoomBack,
    testing::Values(
        TBackCase{"UndoZoom", [](TChart& c) { c.UndoZoom(); }},
        TBackCase{"DraggingTowardsTheUpperLeft",
                  [](TChart& c) {
                      // The same drag reversed, from lower right to upper left, undoes the zoom.
                      Drag(c, Qt::LeftButton, {300, 250}, {150, 100});
                  }},
        TBackCase{"DoubleClicking",
                  [](TChart& c) {
                      QWidget& view = Viewport(c);
                      // A double-click is the third way back.
                      Mouse(view, QEvent::MouseButtonDblClick, Qt::LeftButton, {200, 200}, Qt::LeftButton);
                  }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ZoomAndScroll, TheMiddleButtonScrollsAndKeepsTheZoomFactor) {
    auto chart = ShownChart();
    Fill(*chart, 1000, [](size_t i) { return static_cast<double>(i % 250); });
    chart->RefreshNow();
    const TChart::TRange before = chart->ViewRange();

    Drag(*chart, Qt::MiddleButton, {300, 200}, {200, 200}); // drag left: look further right
    // Only pending events are processed, with no Settle, so the scroll must take effect without
    // waiting for an animation.
    QApplication::processEvents();
    const TChart::TRange after = chart->ViewRange();
    EXPECT_TRUE(chart->IsZoomed());
    // A 100-pixel drag must move the view by more than 5 s, while the span, and so the zoom
    // factor, stays the same.
    EXPECT_GT(after.XMin, before.XMin + 5);
    EXPECT_NEAR(after.XMax - after.XMin, before.XMax - before.XMin, 1e-9);
    EXPECT_EQ(after.YMin, 0.0) << "a horizontal drag does not move the force axis";
    EXPECT_EQ(after.YMax, ForceTop);
}

TEST(ZoomAndScroll, ClicksAndTheRightButtonLeaveTheViewAlone) {
    auto chart = ShownChart();
    Fill(*chart, 1000, [](size_t i) { return static_cast<double>(i % 250); });
    chart->RefreshNow();
    const TChart::TRange before = chart->ViewRange();
    // A 2×1 pixel left drag counts as a click, not a zoom. A right-button drag must not change the
    // view.
    Drag(*chart, Qt::LeftButton, {200, 200}, {202, 201});
    Drag(*chart, Qt::RightButton, {100, 100}, {300, 300});
    Settle(*chart);
    const TChart::TRange after = chart->ViewRange();
    EXPECT_FALSE(chart->IsZoomed());
    EXPECT_EQ(after.XMin, before.XMin);
    EXPECT_EQ(after.XMax, before.XMax);
}

TEST(ZoomAndScroll, NewDataFollowsTheFullViewUnlessTheUserZoomed) {
    auto chart = ShownChart();
    Fill(*chart, 1000, [](size_t) { return 1.0; });
    chart->RefreshNow();
    // Refilling with 50 samples, 0 to 4.9 s, must shrink the full range, because the user has not
    // zoomed.
    Fill(*chart, 50, [](size_t) { return 1.0; });
    chart->RefreshNow();
    EXPECT_DOUBLE_EQ(chart->ViewRange().XMax, 4.9) << "a shorter test replaces the longer one's range";

    Drag(*chart, Qt::LeftButton, {150, 100}, {300, 250});
    Settle(*chart);
    const TChart::TRange zoomed = chart->ViewRange();
    // A point appended past the end must not stretch the user's zoomed view.
    chart->GetSeries(0).AddXY(5.0, 1.0);
    chart->RefreshNow();
    EXPECT_EQ(chart->ViewRange().XMax, zoomed.XMax) << "the user's zoom stays while points arrive";
}

// --- large tests: every peak drawn ----------------------------------------------------------

// The highest row (smallest y) in the area holding a pixel of the series' colour, or -1.
int TopmostSeriesRow(const QImage& image, QRect area) {
    // Rows are scanned top down, so the first blue pixel found gives the highest row.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsSeriesBlue(image.pixel(x, y)))
                return y;
    return -1;
}

// Only one sample in a million reaches 250 N. Reducing the data to pixel columns must still show
// it.
TEST(LargeTests, AMillionSamplesKeepEveryPointAndShowASingleSpike) {
    auto chart = ShownChart();
    constexpr size_t count = 1'000'000, spike = 654'321;
    Fill(*chart, count, [](size_t i) { return i == spike ? 250.0 : 20.0; });
    chart->UndoZoom();
    const QImage image = chart->ToImage();

    ASSERT_EQ(chart->GetSeries(0).Count(), count);
    EXPECT_EQ(chart->GetSeries(0).YValue(spike), 250.0);
    EXPECT_GT(chart->DrawnPointCount(), 0);
    // At most four drawn points per pixel of the widget's width.
    EXPECT_LE(chart->DrawnPointCount(), 4 * 449) << "the drawing is reduced to pixel columns";

    const int top = TopmostSeriesRow(image, image.rect());
    ASSERT_GE(top, 0) << "no line drawn";
    // 250 N on an axis ending at 262.5 N lies near the top, so the line must reach the upper
    // quarter of the image.
    EXPECT_LT(top, image.height() / 4) << "the spike to 250 N must reach near the top";
}

// A NaN force and an infinite time make two of the four points undrawable. Only two points are
// drawn, and the x range comes from the finite times 0 and 2.
TEST(LargeTests, PointsThatCannotBeDrawnAreSkipped) {
    auto chart = ShownChart();
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    TLineSeries& series = chart->GetSeries(0);
    series.BeginUpdate();
    series.AddXY(0, 10);
    series.AddXY(1, nan);
    series.AddXY(inf, 20);
    series.AddXY(2, 30);
    series.EndUpdate();
    chart->RefreshNow();
    EXPECT_EQ(chart->DrawnPointCount(), 2);
    EXPECT_EQ(chart->ViewRange().XMin, 0.0);
    EXPECT_EQ(chart->ViewRange().XMax, 2.0);
    EXPECT_EQ(series.Count(), 4u) << "the series itself keeps what it was given";
}

// --- pictures ----------------------------------------------------------------------------

class Pictures : public testing::TestWithParam<QSize> {};

TEST_P(Pictures, ToImageHasTheWidgetsSize) {
    auto chart = ShownChart(GetParam());
    Fill(*chart, 100, [](size_t i) { return static_cast<double>(i); });
    const QImage image = chart->ToImage();
    // The image is in device pixels: the widget's size times its pixel ratio.
    EXPECT_EQ(image.size(), chart->size() * chart->devicePixelRatio());
    EXPECT_GE(TopmostSeriesRow(image, image.rect()), 0) << "the line is in the picture";
}

// Each size is named as width x height.
INSTANTIATE_TEST_SUITE_P(Sizes, Pictures, testing::Values(QSize(449, 369), QSize(633, 433), QSize(200, 150)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

// A chart that was never shown must still lay itself out when asked for a picture. It must match
// the shown chart in point count and label step, and have one title band in the top rows.
TEST(Pictures, AChartNeverShownPicturesLikeAShownOne) {
    TChart hidden;
    hidden.resize(449, 369);
    auto shown = ShownChart({449, 369});
    for (TChart* chart : {&hidden, shown.get()}) {
        Fill(*chart, 1000, [](size_t i) { return static_cast<double>(i % 250); });
        chart->SetTitleText({"Varento Pedal Effort Sensor S/N: 00042"});
    }
    const QImage picture = hidden.ToImage();
    // The shown chart is refreshed so its counts are current before the comparison.
    shown->RefreshNow();
    EXPECT_EQ(picture.size(), QSize(449, 369));
    EXPECT_EQ(hidden.DrawnPointCount(), shown->DrawnPointCount());
    EXPECT_EQ(hidden.XLabelStep(), shown->XLabelStep());
    EXPECT_EQ(DarkBands(picture, QRect(100, 2, 249, 20)).size(), 1u) << "the title line is missing";
}

TEST(Pictures, TheRightButtonReachesTheChartsContextMenu) {
    auto chart = ShownChart();
    // With a custom policy, a context-menu event must reach the chart as one
    // customContextMenuRequested signal.
    chart->setContextMenuPolicy(Qt::CustomContextMenu);
    int requests = 0;
    QObject::connect(chart.get(), &QWidget::customContextMenuRequested, [&] { ++requests; });
    QWidget& view = Viewport(*chart);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(200, 150), view.mapToGlobal(QPoint(200, 150)));
    QApplication::sendEvent(&view, &event);
    EXPECT_EQ(requests, 1);
}

TEST(Pictures, CopyToClipboardBitmapPutsThePictureOnTheClipboard) {
    auto chart = ShownChart();
    Fill(*chart, 100, [](size_t i) { return static_cast<double>(i); });
    // The clipboard is cleared first, so an image left there earlier cannot pass the test.
    QGuiApplication::clipboard()->clear();
    chart->CopyToClipboardBitmap();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), chart->ToImage().size());
}

// --- printing ----------------------------------------------------------------------------

struct TPrintCase {
    const char* Name;
    // Converted below to dots per metre, since one inch is 0.0254 m. Example: 96 dpi gives
    // qRound(3779.53) = 3780.
    int DotsPerInch;
    QSize Page;
    // Target rectangle in page pixels. Everything drawn must stay inside it.
    QRect Rect;
    friend void PrintTo(const TPrintCase& c, std::ostream* os) { *os << c.Name; }
};

class PrintPartial : public testing::TestWithParam<TPrintCase> {};

TEST_P(PrintPartial, DrawsInsideTheRectangleOnlyWithEveryPeak) {
    const TPrintCase& c = GetParam();
    auto chart = ShownChart();
    constexpr size_t count = 1'000'000, spike = 123'457;
    Fill(*chart, count, [](size_t i) { return i == spike ? 250.0 : 20.0; });
    chart->SetTitleText({"Varento Pedal Effort Sensor S/N: 00042"});
    chart->RefreshNow();
    // Screen state before printing, used to show that printing leaves the widget alone.
    const TChart::TRange viewBefore = chart->ViewRange();
    const qsizetype drawnBefore = chart->DrawnPointCount();

    QImage page(c.Page, QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(c.DotsPerInch / 0.0254));
    page.setDotsPerMeterY(qRound(c.DotsPerInch / 0.0254));
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        // A font set on the painter beforehand must be the same after PrintPartial.
        painter.setFont(QFont(QStringLiteral("Sans"), 12));
        const QFont fontBefore = painter.font();
        chart->PrintResolution = -100;
        chart->PrintPartial(painter, c.Rect);
        // PrintPartial must leave the painter's transform, clipping and font as it found them.
        EXPECT_TRUE(painter.transform().isIdentity()) << "the painter's state must be restored";
        EXPECT_FALSE(painter.hasClipping());
        EXPECT_EQ(painter.font(), fontBefore);
    }

    // Counts non-white pixels inside and outside the rectangle.
    int outside = 0, inside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const bool white = page.pixel(x, y) == qRgb(255, 255, 255);
            if (c.Rect.contains(x, y))
                inside += white ? 0 : 1;
            else
                outside += white ? 0 : 1;
        }
    EXPECT_EQ(outside, 0) << "drawn outside the rectangle";
    // More non-white pixels than the rectangle is wide means something substantial was drawn.
    EXPECT_GT(inside, c.Rect.width()) << "little or nothing drawn inside the rectangle";

    const int top = TopmostSeriesRow(page, c.Rect);
    ASSERT_GE(top, 0) << "no line printed";
    // The spike must reach the upper two fifths of the rectangle, which leaves room for the title
    // and margins above the plot.
    EXPECT_LT(top - c.Rect.top(), c.Rect.height() * 2 / 5) << "the spike to 250 N was lost in print";

    EXPECT_EQ(chart->ViewRange().XMax, viewBefore.XMax) << "printing must not change the screen";
    EXPECT_EQ(chart->DrawnPointCount(), drawnBefore);
    EXPECT_EQ(chart->TitleText(), QStringList{"Varento Pedal Effort Sensor S/N: 00042"});
}

// A screen-resolution page, a large page at 300 dpi and a small rectangle at 600 dpi.
INSTANTIATE_TEST_SUITE_P(
    Devices, PrintPartial,
    testing::Values(TPrintCase{"ScreenResolution", 96, {900, 700}, {100, 150, 640, 420}},
                    TPrintCase{"Printer300Dpi", 300, {2480, 3508}, {150, 1600, 2100, 1500}},
                    TPrintCase{"Printer600DpiSmallRect", 600, {1500, 1500}, {700, 200, 700, 600}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PrintPartialScale, FontsKeepTheirOnScreenShareOfTheRectangle) {
    // The same rectangle in inches at 96 and at 600 dpi prints the same picture, just finer:
    // the title's share of the rectangle's height must match.
    auto chart = ShownChart();
    Fill(*chart, 100, [](size_t i) { return static_cast<double>(i); });
    chart->SetTitleText({"WWWW"});
    // Prints onto a page of 700×500 scaled by dpi / 96 and returns the height of the first title
    // band as a share of the page height. Example: 600 dpi gives a scale of 6.25 and a 4375×3125
    // page.
    const auto titleShare = [&](int dpi) {
        const double scale = dpi / 96.0;
        QImage page(QSize(700, 500) * scale, QImage::Format_RGB32);
        page.setDotsPerMeterX(qRound(dpi / 0.0254));
        page.setDotsPerMeterY(qRound(dpi / 0.0254));
        page.fill(Qt::white);
        QPainter painter(&page);
        chart->PrintResolution = -100;
        chart->PrintPartial(painter, page.rect());
        painter.end();
        // Looks for the title in the top sixth of the page.
        const std::vector<TBand> bands = DarkBands(page, QRect(0, 0, page.width(), page.height() / 6));
        EXPECT_FALSE(bands.empty());
        return bands.empty() ? 0.0 : (bands[0].Bottom - bands[0].Top + 1) / double(page.height());
    };
    const double screen = titleShare(96), printer = titleShare(600);
    EXPECT_GT(screen, 0.0);
    // The share at 600 dpi must be within 25% of the share at 96 dpi.
    EXPECT_NEAR(printer, screen, screen * 0.25);
}

// A zero-width rectangle must leave the whole page white.
TEST(PrintPartialScale, AnEmptyRectangleDrawsNothing) {
    auto chart = ShownChart();
    Fill(*chart, 100, [](size_t i) { return static_cast<double>(i); });
    QImage page(300, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    chart->PrintPartial(painter, QRect(10, 10, 0, 100));
    painter.end();
    QImage white(300, 300, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(page, white);
}

} // namespace
