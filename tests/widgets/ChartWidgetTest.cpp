// The chart widget offscreen: title lines, the fixed force axis and its fit to the test, the
// off-scale markers, zoom and scroll with the mouse and the keys and back, labels at every
// zoom, its picture, and printing into a rectangle of any painter with every peak of a long
// test still drawn.
#include "plot/AxisSteps.h"
#include "widgets/Chart.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr double ForceTop = 262.5;

// Builds a chart of the given size, shows it and waits until its window is exposed. It then fills
// series 0 with one sample every 0.1 s (sample i at time i/10), taking each force from the
// function, so 500 samples end at 49.9 s.
std::unique_ptr<TChart> ShownChart(size_t samples, const std::function<double(size_t)>& force,
                                   QSize size = {449, 369}) {
    auto chart = std::make_unique<TChart>();
    chart->resize(size);
    chart->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(chart.get()));
    TLineSeries& series = chart->GetSeries(0);
    series.BeginUpdate();
    for (size_t i = 0; i < samples; ++i)
        series.AddXY(static_cast<double>(i) / 10, force(i));
    series.EndUpdate();
    // The refresh comes after the last point, so the view range, the label steps and the drawn
    // point count cover every sample before the tests read them.
    chart->RefreshNow();
    return chart;
}

// The forces run 0 to 249 and repeat every 250 samples. The peak of 249 stays below ForceTop
// (262.5), so the series never leaves the fixed axis.
double Sawtooth(size_t i) {
    return static_cast<double>(i % 250);
}

// Delivers a synthetic mouse event straight to the chart at the local point given, with its
// matching global position. button is the button that changed; held is the set of buttons down
// after the event.
void Mouse(TChart& chart, QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), chart.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&chart, &event);
}

// A press, one move with the button held, and a release make a whole drag. The helper then waits
// up to 5 s for any zoom animation to finish and refreshes, so ViewRange returns the final view.
void Drag(TChart& chart, Qt::MouseButton button, QPoint from, QPoint to) {
    Mouse(chart, QEvent::MouseButtonPress, button, from, button);
    Mouse(chart, QEvent::MouseMove, Qt::NoButton, to, button);
    Mouse(chart, QEvent::MouseButtonRelease, button, to, Qt::NoButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chart.IsAnimating(); }, 5000));
    chart.RefreshNow();
}

// Rows of the area holding dark pixels, grouped into bands of touching rows, each with its
// horizontal extent: the lines of a title.
struct TBand {
    int Left, Right;
};
// A pixel counts as dark when its gray value is below 100. A dark row either starts a new band,
// when the row above had no dark pixel, or widens the current band to its own leftmost and
// rightmost dark pixels. Rows 5–12 and 20–27 being dark would give two bands.
std::vector<TBand> DarkBands(const QImage& image, QRect area) {
    std::vector<TBand> bands;
    bool inBand = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int left = -1, right = -1;
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                left = left < 0 ? x : left;
                right = x;
            }
        // bands.back() is reached only in a dark row, after that row or an earlier one has pushed
        // a band, so the vector is never empty there.
        if (left >= 0 && !inBand)
            bands.push_back({left, right});
        if (left >= 0)
            bands.back() = {std::min(bands.back().Left, left), std::max(bands.back().Right, right)};
        inBand = left >= 0;
    }
    return bands;
}

// The highest row in the area holding a pixel of the series' blue, or -1.
int TopmostSeriesRow(const QImage& image, QRect area) {
    // Rows are scanned from the top, each left to right, and the first pixel whose blue exceeds
    // red by more than 40 and green by more than 20 ends the search. Grays and black have equal
    // channels and fail this test, so axes, grid and text are skipped.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qBlue(p) > qRed(p) + 40 && qBlue(p) > qGreen(p) + 20)
                return y;
        }
    return -1;
}

TEST(ChartTitle, ShowsTheLinesInTheOrderAddedAndNothingWhenEmpty) {
    auto chart = ShownChart(100, Sawtooth);
    const QImage untitled = chart->ToImage();
    chart->SetTitleText({"", ""}); // the form's design-time title
    EXPECT_EQ(chart->ToImage(), untitled) << "empty lines must neither show nor take room";

    // A short and a long line are given in both orders. The band widths then show which line is
    // drawn on top, so a title that sorted or reversed its lines would fail.
    for (const QStringList& lines :
         {QStringList{"I", "WWWWWWWWWWWWWWW"}, QStringList{"WWWWWWWWWWWWWWW", "I"}}) {
        chart->TitleClear();
        for (const QString& line : lines)
            chart->TitleAdd(line);
        EXPECT_EQ(chart->TitleText(), lines);
        // The strip from x 56 to 391 and y 2 to 41 covers the title area above the plot. "I" makes
        // a narrow band and the row of W a wide one.
        const std::vector<TBand> bands = DarkBands(chart->ToImage(), QRect(56, 2, 336, 40));
        ASSERT_EQ(bands.size(), 2u) << "two title lines expected";
        const bool firstShort = bands[0].Right - bands[0].Left < bands[1].Right - bands[1].Left;
        EXPECT_EQ(firstShort, lines[0] == "I") << "the lines are not in the order added";
    }
    chart->TitleClear();
    EXPECT_EQ(chart->ToImage(), untitled) << "a cleared title must leave nothing behind";
}

// One force held by every sample. PrintTo makes GoogleTest show the case by its name instead of
// its bytes.
struct TForceCase {
    const char* Name;
    double Force;
    friend void PrintTo(const TForceCase& c, std::ostream* os) { *os << c.Name; }
};
class ForceAxis : public testing::TestWithParam<TForceCase> {};

TEST_P(ForceAxis, StaysFixedWhateverTheForces) {
    // A height of 1000 pixels leaves room for a label every 10 N, and 500 samples end the time
    // axis at 49.9 s. GetParam is called inside the lambda, which runs during ShownChart while the
    // test is current.
    auto chart = ShownChart(500, [](size_t) { return GetParam().Force; }, {449, 1000});
    const TChart::TRange range = chart->ViewRange();
    EXPECT_EQ(range.YMin, 0.0);
    EXPECT_EQ(range.YMax, ForceTop);
    EXPECT_DOUBLE_EQ(range.XMax, 49.9) << "the time axis follows the test";
    EXPECT_EQ(chart->YLabelStep(), 10.0) << "a tall chart labels every 10 N";
}

INSTANTIATE_TEST_SUITE_P(Cases, ForceAxis,
                         testing::Values(TForceCase{"NegativeForces", -50},
                                         TForceCase{"ForcesAboveTheTop", 3276.7},
                                         TForceCase{"ForcesInside", 100}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Fit asks for the force axis to be fitted to the data. YMin and YMax give the expected range, and
// Markers lists the off-scale texts in the order expected.
struct TScaleCase {
    const char* Name;
    double Low, High; // the forces rise from Low to High and fall back
    bool Fit;
    double YMin, YMax;
    QStringList Markers;
    friend void PrintTo(const TScaleCase& c, std::ostream* os) { *os << c.Name; }
};
class ForceScale : public testing::TestWithParam<TScaleCase> {};

TEST_P(ForceScale, SaysWhatLiesOffTheScaleOrFitsTheTest) {
    const TScaleCase& c = GetParam();
    // United States English makes the marker figures read "450.0" with a period. The scope guard
    // puts the previous default back at the end of the test.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // the markers' figures
    const auto restore = qScopeGuard([&] { QLocale::setDefault(saved); });
    // The forces form a triangle over 501 samples: sample 250 reaches High, and samples 0 and 500
    // sit at Low. With Low −12.5 and High 300, sample 125 gives −12.5 + 312.5 × 0.5 = 143.75.
    auto chart = ShownChart(501, [&](size_t i) {
        return c.Low + (c.High - c.Low) * (1 - std::abs(static_cast<double>(i) - 250) / 250);
    });
    chart->SetFitForceAxis(c.Fit);
    chart->RefreshNow();
    const TChart::TRange range = chart->ViewRange();
    EXPECT_EQ(range.YMin, c.YMin);
    EXPECT_EQ(range.YMax, c.YMax);
    EXPECT_EQ(chart->OffScaleTexts(), c.Markers);
    const TGraph graph = chart->CurrentGraph(); // what Copy Graph and the report draw
    // The graph taken from the chart must carry the same force range as the screen, whether fitted
    // or not.
    EXPECT_TRUE(graph.View.YMin == c.YMin && graph.View.YMax == c.YMax);
    const QImage image = chart->ToImage();
    // Counts strongly red pixels, those with red above 150 and green below 60. More than 20 means
    // a marker was drawn, and there must be none when no marker is expected.
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += qRed(image.pixel(x, y)) > 150 && qGreen(image.pixel(x, y)) < 60;
    EXPECT_EQ(red > 20, !c.Markers.isEmpty()) << red << " marker pixels";
    chart->SetFitForceAxis(false);
    // ViewRange is read without a refresh, so turning the fit off must bring back the fixed axis
    // at once.
    EXPECT_EQ(chart->ViewRange().YMax, ForceTop) << "the fixed axis comes back";
}

// The above-the-scale text comes before the below one, each with one decimal. In
// FittedRoundsOutToTheLabelStep, −12.5 and 447.3 widen outward to −20 and 470, and no marker
// appears because everything is on the scale.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForceScale,
    testing::Values(TScaleCase{"InsideTheScaleHasNoMarker", 0, 200, false, 0, ForceTop, {}},
                    TScaleCase{"AboveTheScale", 0, 450, false, 0, ForceTop, {"450.0 N above the scale"}},
                    TScaleCase{"BothWays",
                               -12.5,
                               300,
                               false,
                               0,
                               ForceTop,
                               {"300.0 N above the scale", "-12.5 N below the scale"}},
                    TScaleCase{"FittedRoundsOutToTheLabelStep", -12.5, 447.3, true, -20, 470, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Zooming into ever smaller rectangles down to the zoom limit: every view shows at least two
// labels on both axes.
TEST(DeepZoom, EveryLevelKeepsTwoLabelsOnBothAxes) {
    // A steady ramp up to 249.75 N over 99.9 s. Each level drags the same 40×40 pixel box and
    // shrinks the view. The test passes once a drag leaves the time span unchanged and fails if
    // twelve levels pass without that.
    auto chart = ShownChart(1000, [](size_t i) { return i * 0.25; });
    for (int level = 0; level < 12; ++level) {
        const TChart::TRange before = chart->ViewRange();
        Drag(*chart, Qt::LeftButton, {210, 150}, {250, 190});
        const TChart::TRange view = chart->ViewRange();
        EXPECT_GE(chart::LabelCount(view.XMin, view.XMax, chart->XLabelStep()), 2)
            << "time span " << view.XMax - view.XMin;
        EXPECT_GE(chart::LabelCount(view.YMin, view.YMax, chart->YLabelStep()), 2)
            << "force span " << view.YMax - view.YMin;
        if (view.XMax - view.XMin == before.XMax - before.XMin)
            return; // the zoom limit is reached
    }
    ADD_FAILURE() << "the zoom limit was never reached";
}

// The wheel zooms about the pointer: the sample under it stays under it; back out, the whole test.
TEST(WheelZoom, KeepsThePointUnderThePointerAndReturnsToTheWholeTest) {
    TChart chart;
    // A zero animation time makes each zoom take effect at once, so the view can be read right
    // after each wheel event without waiting.
    chart.ZoomAnimationMs = 0;
    for (int i = 0; i < 1000; ++i)
        chart.GetSeries(0).AddXY(i / 10.0, Sawtooth(i));
    chart.resize(449, 400);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    chart.RefreshNow();
    const TChart::TRange full = chart.ViewRange();
    // Sample 700 of 1000 lies right of the centre, so a zoom about the centre would move it away
    // from the pointer placed on its pixel column.
    const qsizetype sample = 700; // right of the centre
    const QPointF pointer(chart.PointPixelX(sample), chart.height() / 2.0);
    // One notch is 120 angle units, and a positive turn zooms in. Each notch divides the time span
    // by 1.25, so 99.9 s becomes 79.92 s.
    const auto turn = [&](int notches) {
        QWheelEvent wheel(pointer, chart.mapToGlobal(pointer), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&chart, &wheel);
        chart.RefreshNow();
    };
    turn(1);
    const TChart::TRange in = chart.ViewRange();
    EXPECT_NEAR(in.XMax - in.XMin, (full.XMax - full.XMin) / 1.25, 1e-9);
    EXPECT_NEAR(chart.PointPixelX(sample), pointer.x(), 1.0) << "the sample stays under the pointer";
    EXPECT_TRUE(chart.IsZoomed());
    turn(-1);
    // One notch back must restore the full view exactly, not approximately, and the chart must
    // stop counting as zoomed.
    EXPECT_EQ(chart.ViewRange().XMin, full.XMin);
    EXPECT_EQ(chart.ViewRange().XMax, full.XMax);
    EXPECT_FALSE(chart.IsZoomed());
}

// High-resolution wheels and touchpads send a notch in parts, some only as pixels: together they
// zoom as one notch does; a part below an eighth of a notch waits for the next.
struct TWheelPartsCase {
    const char* Name;
    std::vector<QPoint> Angles, Pixels; // one event per pair
    double Notches;                     // the zoom afterwards, in notches
    friend void PrintTo(const TWheelPartsCase& c, std::ostream* os) { *os << c.Name; }
};
class WheelParts : public testing::TestWithParam<TWheelPartsCase> {};

TEST_P(WheelParts, AddUpToTheNotchesTheyMake) {
    const TWheelPartsCase& c = GetParam();
    TChart chart;
    chart.ZoomAnimationMs = 0;
    for (int i = 0; i < 1000; ++i)
        chart.GetSeries(0).AddXY(i / 10.0, Sawtooth(i));
    chart.resize(449, 400);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    chart.RefreshNow();
    const TChart::TRange full = chart.ViewRange();
    const QPointF pointer(chart.width() / 2.0, chart.height() / 2.0);
    for (size_t i = 0; i < c.Angles.size(); ++i) {
        QWheelEvent wheel(pointer, chart.mapToGlobal(pointer), c.Pixels[i], c.Angles[i], Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&chart, &wheel);
        chart.RefreshNow();
    }
    const TChart::TRange now = chart.ViewRange();
    // The expected span is the full span divided by 1.25 raised to Notches. Three half-notches of
    // 60 units make 1.5 notches: 99.9 / 1.25^1.5 ≈ 71.5 s.
    EXPECT_NEAR(now.XMax - now.XMin, (full.XMax - full.XMin) / std::pow(1.25, c.Notches), 1e-9);
}

// In SmallPartsWaitForTheirEighth, five parts of 5 units add up to 25. Only the whole eighth of a
// notch (15 units) zooms, and the other 10 wait. In PixelsOnlyFromATouchpad, four events of 30
// pixels make one notch. In ATurnBackStartsAfresh, 10 units forward and then a full notch back
// must leave the span unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, WheelParts,
    testing::Values(TWheelPartsCase{"EightEighthsAreANotch", std::vector<QPoint>(8, QPoint(0, 15)),
                                    std::vector<QPoint>(8, QPoint()), 1},
                    TWheelPartsCase{"HalfNotchesZoomByHalf", std::vector<QPoint>(3, QPoint(0, 60)),
                                    std::vector<QPoint>(3, QPoint()), 1.5},
                    TWheelPartsCase{"SmallPartsWaitForTheirEighth", std::vector<QPoint>(5, QPoint(0, 5)),
                                    std::vector<QPoint>(5, QPoint()), 15.0 / 120}, // the last 10 units wait
                    TWheelPartsCase{"PixelsOnlyFromATouchpad", std::vector<QPoint>(4, QPoint()),
                                    std::vector<QPoint>(4, QPoint(0, 30)), 1},
                    TWheelPartsCase{
                        "ATurnBackStartsAfresh", {QPoint(0, 10), QPoint(0, -120)}, {QPoint(), QPoint()}, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TKeyCase {
    const char* Name;
    std::vector<int> Keys;
    double X0, X1, Y0, Y1; // the view afterwards, as shares of the whole test's view
    bool Zoomed;
    friend void PrintTo(const TKeyCase& c, std::ostream* os) { *os << c.Name; }
};
class GraphKeys : public testing::TestWithParam<TKeyCase> {};

TEST_P(GraphKeys, ZoomScrollAndReset) {
    const TKeyCase& c = GetParam();
    // The chart sits below a line edit, so the test can check that both Tab and a click move
    // keyboard focus from the edit to the chart.
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* chart = new TChart(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(chart, 1);
    chart->ZoomAnimationMs = 0;
    for (int i = 0; i < 1000; ++i)
        chart->GetSeries(0).AddXY(i / 10.0, Sawtooth(i));
    window.resize(449, 400);
    window.show();
    // The window must be active before focus changes and key clicks reach its widgets.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(chart->hasFocus()) << "Tab reaches the graph";
    edit->setFocus();
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_TRUE(chart->hasFocus()) << "a click gives the graph the focus";

    const TChart::TRange full = chart->ViewRange();
    // Keys go to whichever widget holds focus, which is the chart after the click, so the chart
    // must handle them itself.
    for (int key : c.Keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chart->IsAnimating(); }, 5000));
    const TChart::TRange view = chart->ViewRange();
    // The expected bounds are shares of the full view: bound = XMin + share × width. In
    // ArrowsScrollATenth, + leaves 0.25–0.75, and each Right adds a tenth of the zoomed width 0.5,
    // giving 0.35–0.85. Up then lifts the force range by 0.05 to 0.3–0.8.
    const double w = full.XMax - full.XMin, h = full.YMax - full.YMin;
    EXPECT_NEAR(view.XMin, full.XMin + c.X0 * w, 1e-9 * w);
    EXPECT_NEAR(view.XMax, full.XMin + c.X1 * w, 1e-9 * w);
    EXPECT_NEAR(view.YMin, full.YMin + c.Y0 * h, 1e-9 * h);
    EXPECT_NEAR(view.YMax, full.YMin + c.Y1 * h, 1e-9 * h);
    EXPECT_EQ(chart->IsZoomed(), c.Zoomed);
}

// From the full view, Left and Down scroll a tenth of the whole width and height past zero, to
// −0.1–0.9, and that counts as zoomed. Minus never zooms out past the whole test, and Home and 0
// both reset the view.
INSTANTIATE_TEST_SUITE_P(
    Keys, GraphKeys,
    testing::Values(
        TKeyCase{"PlusZoomsAroundTheCentre", {Qt::Key_Plus}, 0.25, 0.75, 0.25, 0.75, true},
        TKeyCase{"EqualsSignIsPlusWithoutShift", {Qt::Key_Equal}, 0.25, 0.75, 0.25, 0.75, true},
        TKeyCase{"MinusStopsAtTheWholeTest", {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Minus}, 0, 1, 0, 1, false},
        TKeyCase{"ArrowsScrollATenth",
                 {Qt::Key_Plus, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up},
                 0.35,
                 0.85,
                 0.3,
                 0.8,
                 true},
        TKeyCase{"LeftAndDown", {Qt::Key_Left, Qt::Key_Down}, -0.1, 0.9, -0.1, 0.9, true},
        TKeyCase{"HomeResets", {Qt::Key_Plus, Qt::Key_Right, Qt::Key_Home}, 0, 1, 0, 1, false},
        TKeyCase{"ZeroResets", {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_0}, 0, 1, 0, 1, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TimeAxis, AHundredThousandSecondsStillGetReadableLabels) {
    // A million and one samples span 0 to 100000 s. The drawn point count bounds show that about
    // one to four points per pixel column are drawn across 449 pixels, instead of every sample.
    auto chart = ShownChart(1'000'001, Sawtooth);
    const double step = chart->XLabelStep();
    EXPECT_GE(step, 10000.0) << "at most ten labels of six digits fit in 449 pixels";
    EXPECT_GE(chart->DrawnPointCount(), 449) << "every pixel column draws";
    EXPECT_LE(chart->DrawnPointCount(), 4 * 449) << "the drawing is reduced to pixel columns";
    auto wide = ShownChart(11, Sawtooth, {1200, 369});
    EXPECT_DOUBLE_EQ(wide->XLabelStep(), 0.1) << "one second on a wide chart labels every tenth";
}

// One way of leaving a zoom, applied to the zoomed chart.
struct TBackCase {
    const char* Name;
    std::function<void(TChart&)> GoBack;
    friend void PrintTo(const TBackCase& c, std::ostream* os) { *os << c.Name; }
};
class ZoomBack : public testing::TestWithParam<TBackCase> {};

TEST_P(ZoomBack, ReturnsToTheFullView) {
    auto chart = ShownChart(1000, Sawtooth);
    const qsizetype fullDrawn = chart->DrawnPointCount();
    // Dragging down and right from (150,100) to (300,250) zooms into that box. The view must then
    // lie strictly inside 0–99.9 s and 0–ForceTop, and fewer points are drawn. Every way back must
    // restore exactly the full view and the same point count.
    Drag(*chart, Qt::LeftButton, {150, 100}, {300, 250});
    const TChart::TRange zoomed = chart->ViewRange();
    ASSERT_TRUE(chart->IsZoomed());
    EXPECT_TRUE(zoomed.XMin > 0 && zoomed.XMax < 99.9 && zoomed.YMin > 0 && zoomed.YMax < ForceTop);
    EXPECT_LT(chart->DrawnPointCount(), fullDrawn) << "only the visible part and its neighbours are drawn";

    GetParam().GoBack(*chart);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chart->IsAnimating(); }, 5000));
    chart->RefreshNow();
    const TChart::TRange back = chart->ViewRange();
    EXPECT_FALSE(chart->IsZoomed());
    EXPECT_TRUE(back.XMin == 0 && back.XMax == 99.9 && back.YMin == 0 && back.YMax == ForceTop);
    EXPECT_EQ(chart->DrawnPointCount(), fullDrawn);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ZoomBack,
    testing::Values(TBackCase{"UndoZoom", [](TChart& c) { c.UndoZoom(); }},
                    TBackCase{"DraggingTowardsTheUpperLeft",
                              [](TChart& c) {
                                  // The same box dragged towards the upper left leaves the zoom
                                  // instead of zooming in.
                                  Drag(c, Qt::LeftButton, {300, 250}, {150, 100});
                              }},
                    TBackCase{
                        "DoubleClicking",
                        [](TChart& c) {
                            Mouse(c, QEvent::MouseButtonDblClick, Qt::LeftButton, {200, 200}, Qt::LeftButton);
                        }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ZoomAndScroll, TheMiddleButtonScrollsTheRightButtonDoesNot) {
    auto chart = ShownChart(1000, Sawtooth);
    chart->setContextMenuPolicy(Qt::CustomContextMenu); // as the form's popup menu does
    int menus = 0;
    QObject::connect(chart.get(), &QWidget::customContextMenuRequested, [&] { ++menus; });
    // The right-button drag must neither zoom nor swallow the context-menu event sent after it, so
    // the counter sees exactly one request.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(200, 150), chart->mapToGlobal(QPoint(200, 150)));
    Drag(*chart, Qt::RightButton, {100, 100}, {300, 300});
    QApplication::sendEvent(chart.get(), &menu);
    EXPECT_EQ(menus, 1) << "the right button belongs to the popup menu";
    EXPECT_FALSE(chart->IsZoomed());

    const TChart::TRange before = chart->ViewRange();
    // A 100-pixel drag to the left on a 449-pixel chart must move the view right by more than 5 s
    // and keep its width unchanged.
    Drag(*chart, Qt::MiddleButton, {300, 200}, {200, 200}); // drag left: look further right
    const TChart::TRange after = chart->ViewRange();
    EXPECT_GT(after.XMin, before.XMin + 5);
    EXPECT_NEAR(after.XMax - after.XMin, before.XMax - before.XMin, 1e-9);
    EXPECT_TRUE(after.YMin == 0 && after.YMax == ForceTop) << "a level drag does not move the force axis";
}

TEST(Pictures, HaveTheWidgetsSizeShownOrNotAndGoToTheClipboard) {
    // Three sizes, one below the default. The picture must match the widget's size, show the blue
    // line, and equal what the clipboard holds after CopyToClipboardBitmap.
    for (const QSize size : {QSize(449, 369), QSize(633, 433), QSize(200, 150)}) {
        auto chart = ShownChart(100, Sawtooth, size);
        const QImage image = chart->ToImage();
        EXPECT_EQ(image.size(), size);
        EXPECT_GE(TopmostSeriesRow(image, image.rect()), 0) << "the line is missing";
        chart->CopyToClipboardBitmap();
        EXPECT_EQ(QGuiApplication::clipboard()->image(), image);
    }
    TChart hidden; // the picture of a chart never shown has its size and layout too
    hidden.resize(449, 369);
    hidden.SetTitleText({"Varento Pedal Effort Sensor S/N: 00042"});
    // Two points at 0 and 99.9 s give the hidden chart a 100 s time axis. Its label step must
    // still come out at 10 s or more, although the chart was never shown.
    hidden.GetSeries(0).AddXY(0, 1);
    hidden.GetSeries(0).AddXY(99.9, 200);
    const QImage picture = hidden.ToImage();
    EXPECT_EQ(picture.size(), QSize(449, 369));
    // The strip from x 100 to 348 and y 2 to 21 must hold exactly one dark band, the single title
    // line.
    EXPECT_EQ(DarkBands(picture, QRect(100, 2, 249, 20)).size(), 1u) << "the title line is missing";
    EXPECT_GE(hidden.XLabelStep(), 10.0);
}

// The pixel size of the page, the resolution stored in the image, and the rectangle to print into.
struct TPrintCase {
    const char* Name;
    int DotsPerInch;
    QSize Page;
    QRect Rect;
    friend void PrintTo(const TPrintCase& c, std::ostream* os) { *os << c.Name; }
};
class PrintPartial : public testing::TestWithParam<TPrintCase> {};

TEST_P(PrintPartial, DrawsInsideTheRectangleOnlyWithEveryPeak) {
    const TPrintCase& c = GetParam();
    // A flat 20 N series of a million samples, with a single sample at 250 N. Reducing the drawing
    // to pixel columns must keep that one peak, so the line has to reach the top two fifths of the
    // rectangle.
    constexpr size_t spike = 123'457;
    auto chart = ShownChart(1'000'000, [](size_t i) { return i == spike ? 250.0 : 20.0; });
    const TChart::TRange viewBefore = chart->ViewRange();
    const qsizetype drawnBefore = chart->DrawnPointCount();

    QImage page(c.Page, QImage::Format_RGB32);
    // Dots per metre are dpi / 0.0254, so 300 dpi gives 11811, the figure the scaling test sets
    // directly.
    page.setDotsPerMeterX(qRound(c.DotsPerInch / 0.0254));
    page.setDotsPerMeterY(qRound(c.DotsPerInch / 0.0254));
    page.fill(Qt::white);
    QPainter painter(&page);
    chart->PrintResolution = -100;
    chart->PrintPartial(painter, c.Rect);
    // After PrintPartial the painter must be left as it was given: an identity transform and no
    // clip.
    EXPECT_TRUE(painter.transform().isIdentity() && !painter.hasClipping())
        << "the painter's state must be restored";
    painter.end();

    // Every pixel that is not white counts as inside or outside Rect. None may lie outside, and
    // more inside than Rect's width shows that something substantial was drawn.
    int outside = 0, inside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            (c.Rect.contains(x, y) ? inside : outside) += page.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(outside, 0) << "drawn outside the rectangle";
    EXPECT_GT(inside, c.Rect.width()) << "little or nothing drawn inside the rectangle";
    const int top = TopmostSeriesRow(page, c.Rect);
    ASSERT_GE(top, 0) << "no line printed";
    EXPECT_LT(top - c.Rect.top(), c.Rect.height() * 2 / 5) << "the spike to 250 N was lost in print";
    // Printing works only for the page, so the screen's view and its drawn point count must be
    // unchanged.
    EXPECT_EQ(chart->ViewRange().XMax, viewBefore.XMax) << "printing must not change the screen";
    EXPECT_EQ(chart->DrawnPointCount(), drawnBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, PrintPartial,
    testing::Values(TPrintCase{"ScreenResolution", 96, {900, 700}, {100, 150, 640, 420}},
                    TPrintCase{"Printer300Dpi", 300, {2480, 3508}, {150, 1600, 2100, 1500}},
                    TPrintCase{"Printer600DpiSmallRect", 600, {1500, 1500}, {700, 200, 700, 600}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

// The same device area, 1400×1000 pixels at (100,100), is printed twice: once with a plain
// painter, and once with a painter scaled by 2 and a halved rectangle, (50,50) and 700×500 in its
// units. Fonts and line widths must follow device pixels, so under 1% of the pixels may differ.
TEST(PrintPartialScale, APainterThatScalesItsUnitsPrintsTheSamePicture) {
    auto chart = ShownChart(1000, Sawtooth);
    chart->SetTitleText({"Varento Pedal Effort Sensor S/N: 00042"});
    const auto print = [&](double scale) {
        QImage page(1600, 1200, QImage::Format_RGB32);
        page.setDotsPerMeterX(11811); // 300 dpi
        page.setDotsPerMeterY(11811);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.scale(scale, scale);
        chart->PrintPartial(painter, QRect(QPoint(100, 100) / scale, QSize(1400, 1000) / scale));
        return page;
    };
    const QImage direct = print(1), scaled = print(2);
    qint64 differing = 0;
    for (int y = 0; y < direct.height(); ++y)
        for (int x = 0; x < direct.width(); ++x)
            differing += direct.pixel(x, y) != scaled.pixel(x, y);
    EXPECT_LT(differing, direct.width() * direct.height() / 100) << "fonts or lines sized by the wrong units";
}
