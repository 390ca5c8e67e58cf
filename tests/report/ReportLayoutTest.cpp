// The report layout on the recording canvas: 720 dots per inch, so a 10-point line is 120
// dots tall and a regular 10-point character 50 dots wide (bold 60). Test pages are 6000 x
// 8000 dots (portrait) and 8000 x 6000 (landscape); the logo is 827 x 312.

#include "LayoutSupport.h"
#include "data/Messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

// Short names for the two orientations, used by every case table below.
constexpr auto Portrait = TPrinterOrientation::poPortrait;
constexpr auto Landscape = TPrinterOrientation::poLandscape;

// One report run on a recording canvas. The members are constructed in declaration order, so
// Canvas, Source and Logo already exist when Report is given references to them. Report must
// therefore stay declared after them.
struct TRun {
    TBoundedCanvas Canvas;
    TTestSource Source;
    TSizedPicture Logo{827, 312};
    TReport Report;
    // A width or height of 0 picks the default page for the orientation: 6000 x 8000 in portrait,
    // 8000 x 6000 in landscape, both at 720 dots per inch.
    TRun(TPrinterOrientation o, int dataRows, TReportContent content = {}, int w = 0, int h = 0,
         int chars = 3)
        : Canvas(w ? w : (o == Portrait ? 6000 : 8000), h ? h : (o == Portrait ? 8000 : 6000), o, 720),
          Source(dataRows, chars), Report(Canvas, Source, &Logo, content) {
        // A fixed print time keeps the footer text predictable. The page-number tests format the
        // same value to compare against.
        Report.PrintedAt = 46000.25; // 9 December 2025, 06:00
    }
    bool Print() { return Report.Print(); }
    // Returns the first graph drawing on the canvas, or nullptr if the report drew none.
    const TCanvasOp* Graph() const {
        for (const auto& op : Canvas.Ops)
            if (op.Kind == TCanvasOp::TKind::Graph)
                return &op;
        return nullptr;
    }
};

// Every data row is printed exactly once, both cells on the same line, in reading order:
// page by page, group by group from the left, top to bottom within a group.
void ExpectEveryRowOnceInOrder(const TRun& run) {
    const TPrintedTable t = ReadTable(run.Canvas, run.Source);
    // Positions compare as (page, x, y) tuples, page first, then x, then y. So a row at the top of
    // the next group (larger x) correctly follows the bottom row of the group to its left.
    std::tuple<int, int, int> previous{0, 0, 0};
    for (int r = 1; r < run.Source.RowCount(); ++r) {
        // ASSERT rather than EXPECT, because the at() calls below would throw for a row that was
        // never drawn.
        ASSERT_EQ(t.Col0.count(r) ? t.Col0.at(r).size() : 0u, 1u) << "row " << r;
        ASSERT_EQ(t.Col1.count(r) ? t.Col1.at(r).size() : 0u, 1u) << "row " << r;
        const TPrintedCell a = t.Col0.at(r)[0];
        const TPrintedCell b = t.Col1.at(r)[0];
        EXPECT_EQ(a.Page, b.Page) << "row " << r;
        EXPECT_EQ(a.Y, b.Y) << "row " << r;
        EXPECT_GT(b.X, a.X) << "row " << r;
        const std::tuple<int, int, int> here{a.Page, a.X, a.Y};
        EXPECT_LT(previous, here) << "row " << r << " out of order";
        previous = here;
    }
}

struct TGroupCase {
    const char* Name;
    TPrinterOrientation Orientation;
    int Rows;
    std::map<int, std::vector<int>> Groups; // page -> rows per group, left to right
};

class TableGroups : public testing::TestWithParam<TGroupCase> {};

// Groups holds, per page, the data-row count of each distinct x position of the first column. This
// compares the whole arrangement at once.
TEST_P(TableGroups, RowsAreGroupedAsExpected) {
    const TGroupCase& c = GetParam();
    TRun run(c.Orientation, c.Rows);
    ASSERT_TRUE(run.Print());
    EXPECT_EQ(ReadTable(run.Canvas, run.Source).Groups, c.Groups);
    ExpectEveryRowOnceInOrder(run);
}

// Examples: 230 portrait rows give 4 x 50 = 200 on page 1 and the remaining 30 as 20 + 10 on page
// 2. 200 landscape rows give 6 x 30 = 180 on page 1, then 20 as 10 + 10.
INSTANTIATE_TEST_SUITE_P(
    Report, TableGroups,
    testing::Values(
        TGroupCase{"FewRowsPrintAsOneGroup", Portrait, 5, {{1, {5}}}},
        TGroupCase{"FortyFiveRowsInPortraitAreTwentyTwentyFive", Portrait, 45, {{1, {20, 20, 5}}}},
        TGroupCase{"LandscapeStartsAtTenRowsPerGroup", Landscape, 45, {{1, {10, 10, 10, 10, 5}}}},
        TGroupCase{"GroupsTooManyForTheWidthGrowToThirtyRows", Portrait, 100, {{1, {30, 30, 30, 10}}}},
        TGroupCase{"LandscapeGrowsToTwentyRows", Landscape, 100, {{1, {20, 20, 20, 20, 20}}}},
        TGroupCase{"TooTallBlockPrintsTheLastArrangementThatCrossedTheMargin",
                   Portrait,
                   230,
                   {{1, {50, 50, 50, 50}}, {2, {20, 10}}}},
        TGroupCase{"LandscapePageBreakStartsAgainAtTenRows",
                   Landscape,
                   200,
                   {{1, {30, 30, 30, 30, 30, 30}}, {2, {10, 10}}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// With 45 rows in 20-row groups, the headings stand at x 300, 1600 and 2900, all at top = 200 +
// 192 + 144 + 864 = 1400. Row 21 opens the second group. Its second cell sits at 1600 + 150 (three
// 50-dot characters of the widest first cell) + 400 (eight spaces), one 120-dot line below the
// heading.
TEST(ReportTable, GroupsStandSideBySideWithTheirOwnHeadingRow) {
    TRun run(Portrait, 45);
    ASSERT_TRUE(run.Print());
    // Page 1: title line 192 + spacing 144 below the top margin 200; summary 4 lines, 2 blank.
    const int top = 200 + 192 + 144 + 6 * 144;
    std::vector<std::pair<int, int>> headings;
    for (const auto& op : run.Canvas.Ops)
        if (op.Kind == TCanvasOp::TKind::Text && op.Text == "T") {
            EXPECT_EQ(op.Style, TFontStyle::fsBold);
            headings.emplace_back(op.X, op.Y);
        }
    const std::vector<std::pair<int, int>> expected{{300, top}, {1600, top}, {2900, top}};
    EXPECT_EQ(headings, expected);
    // Second column 8 spaces right of the widest first-column text; first row one line down.
    const TCanvasOp* f21 = run.Canvas.FindText(Col1Text(21, 3));
    ASSERT_NE(f21, nullptr);
    EXPECT_EQ(f21->X, 1600 + 150 + 400);
    EXPECT_EQ(f21->Y, top + 120);
    EXPECT_EQ(f21->Style, TFontStyle::fsRegular);
    EXPECT_EQ(f21->FontSize, 10);
}

// Page 1 holds rows 1 to 200, so row 201 opens page 2. Its y is 776: 656 for the top margin, the
// logo and a 12-point line, plus one 10-point line for the repeated heading row above it.
TEST(ReportTable, PageBreakCarriesTheTableOnBelowThePageHeading) {
    TRun run(Portrait, 230);
    ASSERT_TRUE(run.Print());
    const auto page2 = run.Canvas.TextsOn(2);
    ASSERT_GE(page2.size(), 3u);
    EXPECT_EQ(page2[0]->Text, ApplicationTitleText);
    EXPECT_EQ(std::make_pair(page2[0]->X, page2[0]->Y), std::make_pair(300, 200));
    // Later pages begin below the logo plus one 12-point line.
    const TCanvasOp* first = run.Canvas.FindText(Col0Text(201, 3));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Page, 2);
    EXPECT_EQ(first->Y, 200 + 312 + 144 + 120);
    ASSERT_NE(run.Canvas.FindText("Page 1 of 2", 1), nullptr);
}

// The table is laid out more than five times, yet each cell text is measured exactly once. This
// shows that widths are kept between passes.
TEST(ReportTable, EveryCellIsMeasuredOnceHoweverOftenTheTableIsLaidOut) {
    TRun run(Portrait, 230);
    ASSERT_TRUE(run.Print());
    EXPECT_GT(run.Report.LayoutPasses(), 5);
    for (int r = 1; r <= 230; ++r) {
        EXPECT_EQ(run.Canvas.WidthMeasures.value(Col0Text(r, 3)), 1) << r;
        EXPECT_EQ(run.Canvas.WidthMeasures.value(Col1Text(r, 3)), 1) << r;
    }
}

// Layouts that the classic algorithm got wrong or never finished.
struct TEdgeCase {
    const char* Name;
    TPrinterOrientation Orientation;
    int Rows;
    int Width; // page size, 0 for the default
    int Height;
    int Chars;    // cell text length
    int TallFrom; // rows from here on are four times as tall; 0 for none
};

// Reports texts starting with 'x' four times as tall as usual. The test marks tall rows by
// overwriting the first character of their first-column text, which leaves the texts unique and
// the second column untouched.
class TallCanvas : public TBoundedCanvas {
public:
    using TBoundedCanvas::TBoundedCanvas;
    int TextHeight(const QString& text) override {
        const int h = TBoundedCanvas::TextHeight(text);
        return text.startsWith(QLatin1Char('x')) ? 4 * h : h;
    }
};

class TableEdges : public testing::TestWithParam<TEdgeCase> {};

TEST_P(TableEdges, EveryRowIsPrintedOnceAndTheReportEnds) {
    const TEdgeCase& c = GetParam();
    TRun run(c.Orientation, c.Rows, {}, c.Width, c.Height, c.Chars);
    // A separate canvas of the same page size, because TRun's canvas type is fixed. The report
    // under test draws here, on a TallCanvas.
    TallCanvas canvas(run.Canvas.PageWidth(), run.Canvas.PageHeight(), c.Orientation, 720);
    if (c.TallFrom > 0)
        for (int r = c.TallFrom; r <= c.Rows; ++r)
            run.Source.Rows[r][0][0] = QLatin1Char('x');
    TReport report(canvas, run.Source, &run.Logo, {});
    ASSERT_NO_THROW(report.Print());
    // Ended shows that the document reached its end rather than being stopped by the page bound in
    // TBoundedCanvas.
    EXPECT_TRUE(canvas.Ended);
    // ReadTable needs the ops on the run's canvas type; copy them across.
    run.Canvas.Ops = canvas.Ops;
    ExpectEveryRowOnceInOrder(run);
}

// Widths of 120 and 170 characters make a single group wider than the page. The 3000-row landscape
// case checks that many page breaks still end.
INSTANTIATE_TEST_SUITE_P(
    Report, TableEdges,
    testing::Values(
        // No arrangement of its own when the height test fires: a stale one would reprint
        // the rows of page 1.
        TEdgeCase{"TallRowsAfterAPageBreakNeverReprintEarlierRows", Portrait, 400, 0, 0, 4, 201},
        TEdgeCase{"TallRowsInLandscape", Landscape, 300, 0, 0, 4, 150},
        TEdgeCase{"ShortPageMovesTheFirstBlockToTheNextPage", Portrait, 45, 6000, 3000, 3, 0},
        TEdgeCase{"PageTooShortForOneRowStillEnds", Portrait, 5, 6000, 700, 3, 0},
        TEdgeCase{"GroupWiderThanThePageIsPrintedOnePerBlock", Portrait, 200, 0, 0, 120, 0},
        TEdgeCase{"GroupWiderThanTheLandscapePage", Landscape, 60, 0, 0, 170, 0},
        TEdgeCase{"ManyRowsInLandscape", Landscape, 3000, 0, 0, 7, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// The 3000-dot page is too short for the table below page 1's summary, so every group starts on
// page 2. 45 rows fit there as 18 + 18 + 9, and the graph then needs page 3.
TEST(ReportTable, ShortFirstPageLeavesThePageAndFitsTheGroupToTheNextOne) {
    // 6000 x 3000: page 2 holds the heading row and 18 rows below its page heading.
    TRun run(Portrait, 45, {}, 6000, 3000);
    ASSERT_TRUE(run.Print());
    const std::map<int, std::vector<int>> expected{{2, {18, 18, 9}}};
    EXPECT_EQ(ReadTable(run.Canvas, run.Source).Groups, expected);
    EXPECT_EQ(run.Canvas.PageCount(), 3); // the graph needs a page of its own
}

// With only the heading row, the graph starts two 10-point lines below the table's top of 1400:
// one line for the heading row and one more below it.
TEST(ReportTable, GridWithoutDataRowsPrintsTheHeadingRowAlone) {
    TRun run(Portrait, 0);
    ASSERT_TRUE(run.Print());
    int headings = 0;
    for (const auto& op : run.Canvas.Ops)
        if (op.Kind == TCanvasOp::TKind::Text && (op.Text == "T" || op.Text == "F"))
            ++headings;
    EXPECT_EQ(headings, 2);
    ASSERT_NE(run.Graph(), nullptr);
    EXPECT_EQ(run.Graph()->Y, 1400 + 2 * 120);
}

// With no rows at all, not even a heading, the graph takes the table's top position of 1400
// itself.
TEST(ReportTable, EmptyGridPrintsNoTable) {
    TRun run(Portrait, 0);
    run.Source.Rows.clear();
    ASSERT_TRUE(run.Print());
    ASSERT_NE(run.Graph(), nullptr);
    EXPECT_EQ(run.Graph()->Y, 1400);
}

// The graph's place: below the table or summary, or on a page of its own.
struct TGraphCase {
    const char* Name;
    TPrinterOrientation Orientation;
    int Y;
    int Page;
    TRect Rect;
};

class GraphPlacement : public testing::TestWithParam<TGraphCase> {};

// This skips Print and calls BeginDoc and SetPageMetrics directly, in that order, so that
// PrintGraph can be tried at any y. A "Page 1" footer appears only when the graph moved to a new
// page and page 1 was closed.
TEST_P(GraphPlacement, GraphGoesWhereThereIsRoom) {
    const TGraphCase& c = GetParam();
    TRun run(c.Orientation, 3);
    ASSERT_TRUE(run.Canvas.BeginDoc());
    run.Report.SetPageMetrics();
    run.Report.PrintGraph(c.Y);
    const TCanvasOp* g = run.Graph();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Page, c.Page);
    EXPECT_EQ((TRect{g->X, g->Y, g->X + g->Width, g->Y + g->Height}), c.Rect);
    EXPECT_EQ(run.Canvas.FindText("Page 1") != nullptr, c.Page == 2);
}

// Portrait: printable 200..7800, a third 2533, a half 3800. Landscape: 300..5700, half 2700.
// Later pages begin at the top margin + logo 312 + 144.
INSTANTIATE_TEST_SUITE_P(
    Report, GraphPlacement,
    testing::Values(
        TGraphCase{"PortraitIsAtMostHalfThePrintableHeight", Portrait, 1000, 1, {300, 1000, 5700, 4800}},
        TGraphCase{"PortraitTakesTheRestWhenLessThanHalfIsLeft", Portrait, 5000, 1, {300, 5000, 5700, 7800}},
        TGraphCase{"PortraitStaysWithExactlyAThirdLeft", Portrait, 5267, 1, {300, 5267, 5700, 7800}},
        TGraphCase{"PortraitMovesWhenLessThanAThirdIsLeft", Portrait, 5268, 2, {300, 656, 5700, 4456}},
        TGraphCase{"PortraitMovesWhenTheTableEndsBelowTheMargin", Portrait, 7900, 2, {300, 656, 5700, 4456}},
        TGraphCase{"LandscapeFillsThePageDown", Landscape, 1000, 1, {200, 1000, 7800, 5700}},
        TGraphCase{"LandscapeStaysWithHalfLeft", Landscape, 3000, 1, {200, 3000, 7800, 5700}},
        TGraphCase{"LandscapeMovesWhenLessThanHalfIsLeft", Landscape, 3001, 2, {200, 756, 7800, 5700}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The source graph has a title, but the drawn graph has none, and it is drawn with the resolution
// value -100.
TEST(ReportGraph, GraphIsDrawnWithoutItsTitleAtTheScreensLineAndFontScale) {
    TRun run(Portrait, 3);
    ASSERT_FALSE(run.Source.Title.isEmpty());
    ASSERT_TRUE(run.Print());
    ASSERT_NE(run.Graph(), nullptr);
    EXPECT_TRUE(run.Graph()->GraphTitle.isEmpty());
    EXPECT_EQ(run.Graph()->Resolution, -100);
}

// An exception thrown by the source's Graph passes out of Print unchanged.
TEST(ReportGraph, AFailingGraphSourceReachesTheCaller) {
    TRun run(Portrait, 3);
    run.Source.ThrowInGraph = true;
    EXPECT_THROW(run.Print(), std::runtime_error);
}

TEST(ReportPage, OnlyGraphShowsHeadingSerialNumberDownloadTimeThenTheGraph) {
    TRun run(Portrait, 45, {false, false, true});
    ASSERT_TRUE(run.Print());
    std::vector<std::tuple<QString, int, int>> texts;
    for (const TCanvasOp* op : run.Canvas.TextsOn(1))
        texts.emplace_back(op->Text, op->X, op->Y);
    // Values at the left margin + "Data Downloaded:" and four spaces, 20 characters at 60.
    const std::vector<std::tuple<QString, int, int>> expected{{ApplicationTitleText, 300, 200},
                                                              {"Serial No.:", 300, 536},
                                                              {"00042", 1500, 536},
                                                              {"Data Downloaded:", 300, 680},
                                                              {toolkit::DateTimeToStr(45000.5), 1500, 680}};
    ASSERT_EQ(texts.size(), expected.size() + 2); // then the footer
    texts.resize(expected.size());
    EXPECT_EQ(texts, expected);
    ASSERT_NE(run.Graph(), nullptr);
    EXPECT_EQ(run.Graph()->Y, 680 + 2 * 144);
    EXPECT_EQ(run.Canvas.PageCount(), 1);
    // The logo's right edge on the right margin, its top on the top margin.
    const auto logo = std::find_if(run.Canvas.Ops.begin(), run.Canvas.Ops.end(),
                                   [](const TCanvasOp& op) { return op.Kind == TCanvasOp::TKind::Picture; });
    ASSERT_NE(logo, run.Canvas.Ops.end());
    EXPECT_EQ(std::make_pair(logo->X, logo->Y), std::make_pair(5700 - 827, 200));
}

// "Average Force:" measures very wide, so it moves the value column only when it is printed.
class WideAverageCanvas : public TRecordingCanvas {
public:
    using TRecordingCanvas::TRecordingCanvas;
    // Only the "Average Force:" label is widened, so the value column moves to 300 + 3000 only in
    // the case where that label is printed.
    int TextWidth(const QString& text) override {
        return text.startsWith("Average Force:") ? 3000 : TRecordingCanvas::TextWidth(text);
    }
};

struct TSummaryCase {
    const char* Name;
    bool ResultSummary;
    int ValueX;
    bool HasAverage;
    int GraphY;
};

class Summary : public testing::TestWithParam<TSummaryCase> {};

// No logo here (nullptr). Without the result summary, the graph starts at 968, as in the
// graph-only page above; with it, at 1400, the same top as the table in the layout tests.
TEST_P(Summary, ValueColumnFollowsThePrintedLabels) {
    const TSummaryCase& c = GetParam();
    WideAverageCanvas canvas(6000, 8000, Portrait, 720);
    TTestSource source;
    TReport report(canvas, source, nullptr, {c.ResultSummary, false, true});
    ASSERT_TRUE(report.Print());
    ASSERT_NE(canvas.FindText("00042"), nullptr);
    EXPECT_EQ(canvas.FindText("00042")->X, c.ValueX);
    const TCanvasOp* average = canvas.FindText("2.0 N");
    EXPECT_EQ(average != nullptr, c.HasAverage);
    if (average) {
        EXPECT_EQ(std::make_pair(average->X, average->Y), std::make_pair(c.ValueX, 968));
    }
    EXPECT_EQ(canvas.FindText("3.0 N") != nullptr, c.HasAverage);
    int graphY = -1;
    for (const auto& op : canvas.Ops)
        if (op.Kind == TCanvasOp::TKind::Graph)
            graphY = op.Y;
    EXPECT_EQ(graphY, c.GraphY);
}

INSTANTIATE_TEST_SUITE_P(
    Report, Summary,
    testing::Values(TSummaryCase{"CheckedAddsAverageAndPeak", true, 300 + 3000, true, 1400},
                    TSummaryCase{"UncheckedUsesSerialAndDownloadLabelsAlone", false, 1500, false, 968}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TPagesCase {
    const char* Name;
    TPrinterOrientation Orientation;
    int Rows;
    int Pages;
    bool Saved = true; // false: a test not saved, named by its serial number and download time
};

class PageNumbers : public testing::TestWithParam<TPagesCase> {};

// The page number ends at the right margin, which is as wide as PrintLeft. Its y is the page
// height minus 96, one 8-point line at 720 dpi, minus 1. The file-name footer shares that y at the
// left margin, and exactly one "Page " text exists per page.
TEST_P(PageNumbers, EveryPageNamesItsTestAndPrintDateAndCountsThePages) {
    const TPagesCase& c = GetParam();
    TRun run(c.Orientation, c.Rows);
    if (!c.Saved)
        run.Source.File.clear();
    ASSERT_TRUE(run.Print());
    EXPECT_EQ(run.Canvas.PageCount(), c.Pages);
    const QString printed = toolkit::DateTimeToStr(46000.25);
    const QString foot =
        c.Saved ? "run7.PED; printed " + printed
                : "Serial No. 00042, downloaded " + toolkit::DateTimeToStr(45000.5) + "; printed " + printed;
    EXPECT_EQ(run.Report.PageCount(), c.Pages);
    int numbers = 0;
    for (const auto& op : run.Canvas.Ops)
        if (op.Kind == TCanvasOp::TKind::Text && op.Text.startsWith("Page "))
            ++numbers;
    EXPECT_EQ(numbers, c.Pages);
    for (int page = 1; page <= c.Pages; ++page) {
        const QString text = QString("Page %1 of %2").arg(page).arg(c.Pages);
        const TCanvasOp* op = run.Canvas.FindText(text, page);
        ASSERT_NE(op, nullptr) << page;
        EXPECT_EQ(op->X, run.Canvas.PageWidth() - run.Report.PrintLeft -
                             run.Canvas.WidthAt(text, 8, TFontStyle::fsRegular));
        EXPECT_EQ(op->Y, run.Canvas.PageHeight() - 96 - 1);
        EXPECT_EQ(op->FontSize, 8);
        EXPECT_EQ(op->Style, TFontStyle::fsRegular);
        EXPECT_EQ(op->FontName, ReportFontName);
        const TCanvasOp* name = run.Canvas.FindText(foot, page);
        ASSERT_NE(name, nullptr) << page;
        EXPECT_EQ(std::make_pair(name->X, name->Y), std::make_pair(run.Report.PrintLeft, op->Y));
    }
}

INSTANTIATE_TEST_SUITE_P(Report, PageNumbers,
                         testing::Values(TPagesCase{"ThreeRowsFitOnePage", Portrait, 3, 1},
                                         TPagesCase{"TableOverTwoPages", Portrait, 230, 2},
                                         TPagesCase{"LandscapeTableOverTwoPages", Landscape, 200, 2},
                                         TPagesCase{"GraphOnAPageOfItsOwn", Portrait, 400, 3},
                                         TPagesCase{"NotSavedNamesSerialAndDownload", Portrait, 230, 2,
                                                    false}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TFontCase {
    const char* Name;
    QString Text;
    int Size;
    TFontStyle Style;
};

class Fonts : public testing::TestWithParam<TFontCase> {};

// Drawing the graph may change the canvas font; what follows it is in the report's font again.
class FontChangingCanvas : public TBoundedCanvas {
public:
    using TBoundedCanvas::TBoundedCanvas;
    // After drawing, this sets a different font name and size, so that any text drawn after the
    // graph shows whether the report sets its own font again.
    void DrawGraph(const TRect& rect, const TGraph& graph, int printResolution) override {
        TBoundedCanvas::DrawGraph(rect, graph, printResolution);
        SetFontName("Chart Sans");
        SetFontSize(30);
    }
};

// 400 rows push the graph onto page 3, so "Page 3 of 3" is drawn after the font change.
TEST_P(Fonts, EachTextHasItsFont) {
    const TFontCase& c = GetParam();
    FontChangingCanvas canvas(6000, 8000, Portrait, 720);
    TTestSource source(400);
    TSizedPicture logo(827, 312);
    TReport report(canvas, source, &logo, {});
    ASSERT_TRUE(report.Print());
    const TCanvasOp* op = canvas.FindText(c.Text);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->FontName, ReportFontName);
    EXPECT_EQ(op->FontSize, c.Size);
    EXPECT_EQ(op->Style, c.Style);
}

INSTANTIATE_TEST_SUITE_P(
    Report, Fonts,
    testing::Values(TFontCase{"TitleIsBold16", ApplicationTitleText, 16, TFontStyle::fsBold},
                    TFontCase{"SummaryIsRegular12", "Peak Force:", 12, TFontStyle::fsRegular},
                    TFontCase{"TableHeadingIsBold10", "F", 10, TFontStyle::fsBold},
                    TFontCase{"TableRowIsRegular10", "f399", 10, TFontStyle::fsRegular},
                    TFontCase{"PageNumberAfterTheGraphIsRegular8", "Page 3 of 3", 8, TFontStyle::fsRegular}),
    [](const auto& info) { return std::string(info.param.Name); });

// When BeginDoc fails, Print returns false and draws nothing, but the job title has already been
// set from the caption.
TEST(ReportJob, RefusedJobDrawsNothing) {
    TRun run(Portrait, 3);
    run.Canvas.FailBeginDoc = true;
    EXPECT_FALSE(run.Print());
    EXPECT_TRUE(run.Canvas.Ops.empty());
    EXPECT_EQ(run.Canvas.Title, run.Source.Caption());
}

// The report tells how far it is as it goes; told to stop, it stops where it is, ends no
// document (nothing of it is printed) and says that it stopped.
struct TStopCase {
    const char* Name;
    int Rows;
    int StopAtCall; // 0: never
};

class StoppingTheReport : public testing::TestWithParam<TStopCase> {};

// The callback returns false on call number StopAtCall: with 2, the first call leaves one recorded
// value and goes on, and the second leaves two and stops. Stopping makes Print return false, sets
// Stopped and leaves the document unended. Progress never falls, and an unstopped run ends at
// exactly 1.0 after at least 20000 / 1024 = 19 calls.
TEST_P(StoppingTheReport, ProgressRisesToTheEndOrTheJobStopsUnended) {
    const TStopCase& c = GetParam();
    TRun run(Portrait, c.Rows, {true, true, true});
    std::vector<double> told;
    run.Report.SetProgress([&](double done) {
        told.push_back(done);
        return c.StopAtCall == 0 || int(told.size()) < c.StopAtCall;
    });
    EXPECT_EQ(run.Print(), c.StopAtCall == 0);
    EXPECT_EQ(run.Report.Stopped(), c.StopAtCall != 0);
    EXPECT_EQ(run.Canvas.Ended, c.StopAtCall == 0);
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    if (c.StopAtCall == 0) {
        EXPECT_EQ(told.back(), 1.0);
        EXPECT_GE(told.size(), size_t(c.Rows / 1024)) << "told every thousand rows or so";
    } else {
        EXPECT_EQ(int(told.size()), c.StopAtCall) << "not asked again once stopped";
    }
}

// 20000 rows give room to stop in the measuring or the drawing phase, and 100 rows stop at the
// second call.
INSTANTIATE_TEST_SUITE_P(Report, StoppingTheReport,
                         testing::Values(TStopCase{"NeverStopped", 20'000, 0},
                                         TStopCase{"StoppedWhileMeasuring", 20'000, 2},
                                         TStopCase{"StoppedWhileDrawing", 20'000, 25},
                                         TStopCase{"StoppedAtTheLastStep", 100, 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
