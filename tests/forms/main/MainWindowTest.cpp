// The main window as a display of one test, on the real widgets offscreen: the start-up state,
// the layout of every control, logo centring, both display states, replacement of one test by
// another, forces outside the axis, thousands separators, a rate of 0 and a test without
// samples. Also renders the window in its data state for the README.
#include "data/Tarvixdata.h"
#include "files/Registrysettings.h"
#include "forms/AboutForm.h"
#include "forms/DownloadWizardForm.h"
#include "forms/MainForm.h"
#include "forms/PrintForm.h"
#include "support/TestForms.h"
#include "widgets/Chart.h"
#include "widgets/DataTableModel.h"
#include "widgets/LabeledEdit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Expected caption for both the window title and ApplicationTitle(). It is compared exactly, so a
// change to the form's caption must change this string too.
const QString Title = QStringLiteral("Varento Pedal Effort Sensor Data Logger");

// Encodes the date and the time of day separately and adds the two parts. A failed encoding is
// only a non-fatal expectation: that part stays 0 and the title checks then fail visibly rather
// than the test stopping here.
toolkit::TDateTime At(unsigned y, unsigned mo, unsigned d, unsigned h, unsigned mi, unsigned s) {
    toolkit::TDateTime date = 0, time = 0;
    EXPECT_TRUE(toolkit::TryEncodeDate(y, mo, d, date));
    EXPECT_TRUE(toolkit::TryEncodeTime(h, mi, s, 0, time));
    return date + time;
}

// Builds a received test whose samples are in tenths of a newton, as the display tests show (10
// becomes "1.0"). It sets both DataReceived and HasTest. The download time defaults to a fixed
// value for tests whose title date does not matter.
TTarvixData MakeTest(uint32_t serialNo, uint16_t rate, std::vector<int16_t> samples,
                     toolkit::TDateTime downloaded = 45000.5) {
    TTarvixData test;
    test.SerialNo = serialNo;
    test.SampleRate = rate;
    test.Samples = std::move(samples);
    test.DownloadTime = downloaded;
    test.DataReceived = true;
    test.HasTest = true;
    return test;
}

// Each test gets a fresh window that is shown and exposed before its body runs, so geometry,
// visibility and focus are real. The unique_ptr destroys the window after the test, so no state
// carries over except what the settings store keeps.
class MainWindow : public testing::Test {
protected:
    void SetUp() override {
        Window = std::make_unique<TMain>();
        Window->show();
        // Without an exposed window every visibility and geometry check would be meaningless, so
        // SetUp stops the test here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }

    // Looks the widget up by objectName among all descendants. A missing widget records a failure
    // but still returns nullptr, so a caller that dereferences the result must ASSERT on it first.
    template <class T> T* Find(const char* name) const {
        T* widget = Window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << "no " << name;
        return widget;
    }
    QWidget* W(const char* name) const { return Find<QWidget>(name); }

    // Processing pending events after ShowTest lets layout and deferred updates settle before the
    // caller asserts on sizes or visibility.
    void Show(TTarvixData test) {
        Window->ShownTest().ShowTest(std::move(test));
        QCoreApplication::processEvents();
    }

    // Row 0 of the grid is the heading, so the result starts with the column captions, followed by
    // one pair per sample.
    std::vector<std::pair<QString, QString>> GridRows() const {
        std::vector<std::pair<QString, QString>> rows;
        TStringGrid& grid = Window->DataGrid();
        for (int row = 0; row < grid.RowCount(); ++row)
            rows.emplace_back(grid.Cells(0, row), grid.Cells(1, row));
        return rows;
    }

    // Reads series 0 point by point in index order, so the result can be compared directly with an
    // expected list of time and force pairs.
    std::vector<std::pair<double, double>> Points() const {
        std::vector<std::pair<double, double>> points;
        const TLineSeries& series = Window->Graph().GetSeries(0);
        for (size_t i = 0; i < series.Count(); ++i)
            points.emplace_back(series.XValue(i), series.YValue(i));
        return points;
    }

    // The five data controls must be both hidden and disabled. The edits' captions are separate
    // label widgets, so they are checked on their own. The three file buttons are greyed while
    // Download, Open and About stay usable, and the logo panel is visible.
    void ExpectNoDataState() const {
        for (const char* name : {"leSerialNo", "leAverage", "lePeak", "sgDataTable", "cGraph"}) {
            EXPECT_FALSE(W(name)->isVisible()) << name << " shows without a test";
            EXPECT_FALSE(W(name)->isEnabled()) << name << " is enabled without a test";
        }
        for (const char* name : {"leSerialNo", "leAverage", "lePeak"})
            EXPECT_FALSE(Find<TLabeledEdit>(name)->EditLabel()->isVisible()) << "label of " << name;
        for (const char* name : {"bbSaveAs", "bbExport", "bbPrint"})
            EXPECT_FALSE(W(name)->isEnabled()) << name;
        for (const char* name : {"bbDownload", "bbOpen", "bbAbout"})
            EXPECT_TRUE(W(name)->isEnabled()) << name;
        EXPECT_TRUE(W("pNoData")->isVisible());
        EXPECT_TRUE(W("iKelmorLogo")->isVisible());
    }

    // The mirror of the empty state: everything visible and enabled, all six buttons included, and
    // the logo panel gone.
    void ExpectDataState() const {
        for (const char* name : {"leSerialNo", "leAverage", "lePeak", "sgDataTable", "cGraph"}) {
            EXPECT_TRUE(W(name)->isVisible()) << name << " hidden with a test";
            EXPECT_TRUE(W(name)->isEnabled()) << name << " disabled with a test";
        }
        for (const char* name : {"leSerialNo", "leAverage", "lePeak"})
            EXPECT_TRUE(Find<TLabeledEdit>(name)->EditLabel()->isVisible()) << "label of " << name;
        for (const char* name : {"bbDownload", "bbOpen", "bbSaveAs", "bbExport", "bbPrint", "bbAbout"})
            EXPECT_TRUE(W(name)->isEnabled()) << name;
        EXPECT_FALSE(W("pNoData")->isVisible());
    }

    std::unique_ptr<TMain> Window;
};

TEST_F(MainWindow, StartsWithTheLogoPanelOnlyAndThreeButtonsDisabled) {
    ExpectNoDataState();
    EXPECT_EQ(Window->windowTitle(), Title);
    EXPECT_EQ(ApplicationTitle(), Title);
    // 633×433 is the design client size. The logo position follows the centring rule of the resize
    // test: panel 617×369, giving (617−249)/2 = 184 and (369−89)/2 = 140.
    EXPECT_EQ(Window->centralWidget()->size(), QSize(633, 433));
    EXPECT_EQ(W("iKelmorLogo")->geometry(), QRect(184, 140, 249, 89));
    EXPECT_EQ(Window->DataGrid().ColCount(), 1);
    EXPECT_EQ(Window->DataGrid().RowCount(), 1);
    EXPECT_EQ(Window->DataGrid().Cells(0, 0), QString());
    EXPECT_TRUE(Window->Graph().TitleText().join(QString()).isEmpty());
    EXPECT_EQ(Window->Graph().GetSeries(0).Count(), 0u);
    EXPECT_FALSE(Window->windowIcon().isNull());
}

struct TControlRow {
    const char* Name;
    QRect Bounds;
    const char* Text; // caption, or the label's text for a labelled edit
};

TEST_F(MainWindow, EveryControlHasItsDesignPositionSizeAndCaption) {
    // In the desktop's font the buttons, the graph and the panel keep their design bounds; the
    // figures follow their captions' width, right-aligned with the table, which keeps its left
    // edge, width and bottom (an empty bound is not compared).
    const TControlRow rows[] = {
        {"bbDownload", {8, 8, 97, 41}, "&Download"},
        {"bbOpen", {112, 8, 97, 41}, "&Open"},
        {"bbSaveAs", {216, 8, 97, 41}, "&Save As"},
        {"bbExport", {320, 8, 97, 41}, "&Export"},
        {"bbPrint", {424, 8, 97, 41}, "&Print"},
        {"bbAbout", {528, 8, 97, 41}, "&About"},
        {"leSerialNo", {}, "Serial No.:"},
        {"leAverage", {}, "Average (N):"},
        {"lePeak", {}, "Peak (N):"},
        {"sgDataTable", {}, ""},
        {"cGraph", {176, 56, 449, 369}, ""},
    };
    // A one-sample test puts the figures and the table in their data layout for the alignment
    // checks. The empty test afterwards brings the logo panel back for its fixed bounds.
    Show(MakeTest(1, 10, {1}));
    const QRect table = W("sgDataTable")->geometry();
    EXPECT_EQ(table.left(), 8);
    EXPECT_EQ(table.width(), 161);
    // Bottom 424 is 56 + 369 − 1, the same bottom edge as the graph's design bounds.
    EXPECT_EQ(table.bottom(), 424);
    for (const char* name : {"leSerialNo", "leAverage", "lePeak"})
        EXPECT_EQ(W(name)->geometry().right(), table.right()) << name;
    EXPECT_LT(W("leSerialNo")->y(), W("leAverage")->y());
    EXPECT_LT(W("leAverage")->y(), W("lePeak")->y());
    EXPECT_LT(W("lePeak")->geometry().bottom(), table.top());
    Show(TTarvixData());
    // Panel bounds are the client less 8 on each side and 56 at the top: 633 − 16 = 617 wide and
    // 433 − 64 = 369 high.
    EXPECT_EQ(W("pNoData")->geometry(), QRect(8, 56, 617, 369));
    for (const TControlRow& row : rows) {
        QWidget* control = W(row.Name);
        ASSERT_NE(control, nullptr);
        // A default QRect is null, so the edits and the table are skipped here; they were checked
        // by alignment above.
        if (!row.Bounds.isNull()) {
            EXPECT_EQ(control->geometry(), row.Bounds) << row.Name;
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(row.Text)) << row.Name;
            EXPECT_EQ(button->iconSize(), QSize(24, 24)) << row.Name;
            const QPixmap normal = button->icon().pixmap(QSize(24, 24), QIcon::Normal);
            const QPixmap greyed = button->icon().pixmap(QSize(24, 24), QIcon::Disabled);
            EXPECT_FALSE(normal.isNull()) << row.Name;
            // The disabled pixmap must differ from the normal one, otherwise a greyed button would
            // look exactly like an active one.
            EXPECT_NE(normal.toImage(), greyed.toImage()) << row.Name << " has no disabled look";
        } else if (auto* edit = qobject_cast<TLabeledEdit*>(control)) {
            EXPECT_EQ(edit->labelText(), QString::fromUtf8(row.Text)) << row.Name;
            EXPECT_TRUE(edit->isReadOnly()) << row.Name;
            EXPECT_EQ(edit->labelSpacing(), 16) << row.Name;
        }
    }
}

TEST_F(MainWindow, TabOrderRunsFromDownloadToTheChart) {
    Show(MakeTest(1, 10, {1}));
    const std::vector<QString> order = {"bbDownload", "bbOpen",      "bbSaveAs",   "bbExport",
                                        "bbPrint",    "bbAbout",     "leSerialNo", "leAverage",
                                        "lePeak",     "sgDataTable", "cGraph"};
    std::vector<QString> walked;
    QWidget* widget = W("bbDownload");
    // Follows the focus chain from Download and records each listed name the first time it is met;
    // unlisted widgets are skipped, so only the relative order is tested. The cap of 500 steps
    // ends the walk if some listed widget is never reached, and the comparison then shows which
    // names are missing.
    for (int steps = 0; steps < 500 && walked.size() < order.size(); ++steps) {
        if (std::find(order.begin(), order.end(), widget->objectName()) != order.end() &&
            std::find(walked.begin(), walked.end(), widget->objectName()) == walked.end())
            walked.push_back(widget->objectName());
        widget = widget->nextInFocusChain();
    }
    EXPECT_EQ(walked, order);
}

struct TResizeRow {
    const char* Case;
    QSize Client;
    QPoint LogoAt;
};

// Odd sizes: 634 − 16 = 618 gives (618 − 249)/2 = 184.5, which becomes 184. 434 − 64 = 370 gives
// (370 − 89)/2 = 140.5, which becomes 140. Larger window: (784 − 249)/2 = 267.5 becomes 267 and
// (536 − 89)/2 = 223.5 becomes 223.
TEST_F(MainWindow, LogoStaysCentredInThePanelWhenTheWindowIsResized) {
    // Panel = client less 16 wide and 64 high; left = (panel - 249) / 2, top = (panel - 89) / 2,
    // rounded toward zero.
    const TResizeRow rows[] = {
        {"design size", {633, 433}, {184, 140}},
        {"larger window", {800, 600}, {267, 223}},
        {"odd sizes round toward zero", {634, 434}, {184, 140}},
    };
    for (const TResizeRow& row : rows) {
        Window->resize(row.Client);
        QCoreApplication::processEvents();
        // ASSERT because the window could refuse the size, and every later figure in the row
        // depends on it.
        ASSERT_EQ(Window->centralWidget()->size(), row.Client) << row.Case;
        const QWidget* panel = W("pNoData");
        EXPECT_EQ(panel->size(), row.Client - QSize(16, 64)) << row.Case;
        EXPECT_EQ(W("iKelmorLogo")->pos(), row.LogoAt) << row.Case;
        EXPECT_EQ(W("iKelmorLogo")->size(), QSize(249, 89)) << row.Case;
    }
    // The window stops at its minimum size; a panel narrower than the logo still centres it.
    W("pNoData")->resize(200, 86);
    // (200 − 249)/2 = −24.5 and (86 − 89)/2 = −1.5. Rounding toward zero gives (−24, −1), where
    // flooring would give (−25, −2).
    EXPECT_EQ(W("iKelmorLogo")->pos(), QPoint(-24, -1));
}

TEST_F(MainWindow, AnchoredControlsFollowTheWindowEdges) {
    Show(MakeTest(1, 10, {1, 2}));
    const auto bounds = [this](const char* name) { return W(name)->geometry(); };
    const QRect table = bounds("sgDataTable"), graph = bounds("cGraph"), about = bounds("bbAbout"),
                peak = bounds("lePeak");
    // Growing by 200×100: the table keeps its left, top and width and takes the extra height. The
    // graph takes both, and the buttons and figures stay where they were.
    Window->resize(Window->size() + QSize(200, 100));
    QCoreApplication::processEvents();
    EXPECT_EQ(bounds("sgDataTable"), table.adjusted(0, 0, 0, 100)); // left, top, bottom
    EXPECT_EQ(bounds("cGraph"), graph.adjusted(0, 0, 200, 100));    // all four sides
    EXPECT_EQ(bounds("bbAbout"), about);                            // left, top
    EXPECT_EQ(bounds("lePeak"), peak);
}

TEST_F(MainWindow, ShowsTheThreeSampleExample) {
    const toolkit::TDateTime downloaded = At(2024, 3, 5, 14, 7, 9);
    // Samples 10, 20 and 30 are 1.0, 2.0 and 3.0 N, so the average is 2.0 and the peak 3.0. At 10
    // samples per second the times are 0.0, 0.1 and 0.2 s. Serial 42 is zero-padded to five
    // digits.
    Show(MakeTest(42, 10, {10, 20, 30}, downloaded));

    ExpectDataState();
    EXPECT_EQ(Window->SerialNoTextShown(), "00042");
    EXPECT_EQ(Window->AverageTextShown(), "2.0");
    EXPECT_EQ(Window->PeakTextShown(), "3.0");
    const std::vector<std::pair<QString, QString>> rows = {
        {"Time (s)", "Force (N)"}, {"0.0", "1.0"}, {"0.1", "2.0"}, {"0.2", "3.0"}};
    EXPECT_EQ(GridRows(), rows);
    EXPECT_EQ(Window->DataGrid().ColCount(), 2);

    // The heading row is the view's fixed header; the data rows follow it.
    auto* table = Find<QTableView>("sgDataTable");
    EXPECT_TRUE(table->horizontalHeader()->isVisible());
    EXPECT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(), "Force (N)");
    EXPECT_EQ(table->model()->index(2, 0).data().toString(), "0.2");
    // Fixed design column width and row height, independent of the data shown.
    EXPECT_EQ(table->columnWidth(0), 67);
    EXPECT_EQ(table->rowHeight(0), 16);

    const QStringList title = Window->Graph().TitleText();
    ASSERT_EQ(title.size(), 2);
    EXPECT_EQ(title[0], "Varento Pedal Effort Sensor S/N: 00042");
    EXPECT_EQ(title[1], "Data Downloaded on " + toolkit::DateTimeToStr(downloaded));
    // DateTimeToStr follows the locale's date format, so the year is accepted in either its
    // four-digit or its two-digit form.
    EXPECT_TRUE(title[1].contains("2024") || title[1].contains("/24")) << title[1].toStdString();

    const TLineSeries& series = Window->Graph().GetSeries(0);
    EXPECT_EQ(series.XValuesName, "Time (s)");
    EXPECT_EQ(series.YValuesName, "Force (N)");
    const auto points = Points();
    const std::vector<std::pair<double, double>> expected = {{0.0, 1.0}, {0.1, 2.0}, {0.2, 3.0}};
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(points[i].first, expected[i].first) << "point " << i;
        EXPECT_DOUBLE_EQ(points[i].second, expected[i].second) << "point " << i;
    }
}

TEST_F(MainWindow, ASmallerTestReplacesEverythingOfALargerOne) {
    std::vector<int16_t> first;
    for (int i = 0; i < 25; ++i)
        first.push_back(static_cast<int16_t>(1000 + 37 * i));
    // 25 samples fill 26 grid rows with the heading, so the second test must shrink the grid
    // rather than overwrite its first rows.
    Show(MakeTest(123456, 10, first, At(2023, 12, 31, 23, 59, 58)));
    ASSERT_EQ(Window->DataGrid().RowCount(), 26);

    const toolkit::TDateTime second = At(2024, 1, 2, 8, 0, 1);
    Show(MakeTest(7, 4, {-5, 15}, second));
    const std::vector<std::pair<QString, QString>> rows = {
        {"Time (s)", "Force (N)"}, {"0.0", "-0.5"}, {"0.3", "1.5"}}; // 1 / 4 = 0.25 rounds half up
    EXPECT_EQ(GridRows(), rows);
    // Grid row 3 lies beyond the second test's two data rows, so any text there would be left over
    // from the first test.
    EXPECT_EQ(Window->DataGrid().Cells(0, 3), QString()) << "a row of the first test survived";
    EXPECT_EQ(Find<QTableView>("sgDataTable")->model()->rowCount(), 2);
    EXPECT_EQ(Window->SerialNoTextShown(), "00007");
    EXPECT_EQ(Window->AverageTextShown(), "0.5");
    EXPECT_EQ(Window->PeakTextShown(), "1.5");
    EXPECT_EQ(Window->Graph().TitleText(),
              QStringList({"Varento Pedal Effort Sensor S/N: 00007",
                           "Data Downloaded on " + toolkit::DateTimeToStr(second)}));
    const auto points = Points();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[1].first, 0.25);
    EXPECT_DOUBLE_EQ(points[1].second, 1.5);
}

TEST_F(MainWindow, ForcesOutsideTheAxisShowInTheTableAndLeaveTheAxisFixed) {
    // The int16 extremes 32767 and −32768 become 3,276.7 and −3,276.8 N in the table and the
    // series. The view keeps its fixed 0 to 262.5 range because the axis is not fitted here.
    Show(MakeTest(5, 10, {-15, 3000, 32767, -32768, 2625}));
    const std::vector<std::pair<QString, QString>> rows = {{"Time (s)", "Force (N)"}, {"0.0", "-1.5"},
                                                           {"0.1", "300.0"},          {"0.2", "3,276.7"},
                                                           {"0.3", "-3,276.8"},       {"0.4", "262.5"}};
    EXPECT_EQ(GridRows(), rows);
    EXPECT_EQ(Window->PeakTextShown(), "3,276.7");
    const auto points = Points();
    ASSERT_EQ(points.size(), 5u);
    EXPECT_DOUBLE_EQ(points[2].second, 3276.7);
    EXPECT_DOUBLE_EQ(points[3].second, -3276.8);
    const TChart::TRange view = Window->Graph().ViewRange();
    EXPECT_DOUBLE_EQ(view.YMin, 0.0);
    EXPECT_DOUBLE_EQ(view.YMax, 262.5);
}

struct TTimeRow {
    const char* Case;
    int GridRow;
    const char* Time;
};

TEST_F(MainWindow, TimesFromAThousandSecondsOnCarryTheThousandsSeparator) {
    // 10001 samples at 10 per second: index 9999 is at 999.9 s on grid row 10000, and index 10000
    // is at 1000.0 s on row 10001. The grid has 10002 rows with the heading.
    std::vector<int16_t> samples(10001, 100);
    samples[10000] = 12345;
    Show(MakeTest(9, 10, samples));
    const TTimeRow rows[] = {
        {"first sample", 1, "0.0"},
        {"sample index 9,999", 10000, "999.9"},
        {"sample index 10,000", 10001, "1,000.0"},
    };
    for (const TTimeRow& row : rows)
        EXPECT_EQ(Window->DataGrid().Cells(0, row.GridRow), QString::fromLatin1(row.Time)) << row.Case;
    // The last sample, 12345 tenths, is 1,234.5 N, so the force column also carries the separator.
    EXPECT_EQ(Window->DataGrid().Cells(1, 10001), "1,234.5");
    EXPECT_EQ(Window->DataGrid().RowCount(), 10002);
    EXPECT_DOUBLE_EQ(Points().back().first, 1000.0);
}

TEST_F(MainWindow, RateZeroShowsSamplesAgainstTheirIndexWithoutInfinity) {
    // With rate 0 a time of index/rate would be infinite. The heading reads "Sample" instead, and
    // the X values are the plain indices 0, 1 and 2.
    Show(MakeTest(3, 0, {10, 20, 30}));
    const std::vector<std::pair<QString, QString>> rows = {
        {"Sample", "Force (N)"}, {"0", "1.0"}, {"1", "2.0"}, {"2", "3.0"}};
    EXPECT_EQ(GridRows(), rows);
    const TLineSeries& series = Window->Graph().GetSeries(0);
    EXPECT_EQ(series.XValuesName, "Sample");
    const auto points = Points();
    ASSERT_EQ(points.size(), 3u);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(std::isfinite(points[i].first)) << "point " << i;
        EXPECT_DOUBLE_EQ(points[i].first, static_cast<double>(i));
    }
    EXPECT_EQ(Window->AverageTextShown(), "2.0");
    QCoreApplication::processEvents();
    // Grabbing forces a full paint of the graph with these X values.
    EXPECT_FALSE(Window->grab().isNull()); // drawing such a test must not trip over it
}

TEST_F(MainWindow, ATestWithoutSamplesShowsTheHeadingRowOnly) {
    // With no samples the window is still in its data state, showing the heading row only. Average
    // and peak read 0.0, and the series is empty.
    Show(MakeTest(11, 10, {}));
    ExpectDataState();
    const std::vector<std::pair<QString, QString>> rows = {{"Time (s)", "Force (N)"}};
    EXPECT_EQ(GridRows(), rows);
    EXPECT_EQ(Window->AverageTextShown(), "0.0");
    EXPECT_EQ(Window->PeakTextShown(), "0.0");
    EXPECT_EQ(Window->Graph().GetSeries(0).Count(), 0u);
    EXPECT_EQ(Window->Graph().TitleText().size(), 2);
    const TGridRect selection = Window->DataGrid().Selection();
    // An empty selection is expressed as Top greater than Bottom.
    EXPECT_GT(selection.Top, selection.Bottom) << "no data row to select";
}

TEST_F(MainWindow, NoDataAfterDataGoesBackToTheEmptyShape) {
    Show(MakeTest(42, 10, {10, 20, 30}));
    Show(TTarvixData());
    ExpectNoDataState();
    EXPECT_EQ(Window->SerialNoTextShown(), QString());
    EXPECT_EQ(Window->DataGrid().ColCount(), 1);
    EXPECT_EQ(Window->DataGrid().RowCount(), 1);
    EXPECT_EQ(Window->DataGrid().Cells(0, 0), QString());
    EXPECT_TRUE(Window->Graph().TitleText().join(QString()).isEmpty());
    EXPECT_EQ(Window->Graph().GetSeries(0).Count(), 0u);
    // The heading row is the view's header, so it must hide again together with the data.
    EXPECT_FALSE(Find<QTableView>("sgDataTable")->horizontalHeader()->isVisible());
}

struct TSelectionRow {
    const char* Case;
    TGridRect Set;
    TGridRect Expected;
};

TEST_F(MainWindow, TableSelectionIsWholeRowsInGridNumbering) {
    Show(MakeTest(1, 10, {1, 2, 3, 4, 5}));
    // A TGridRect is {Left, Top, Right, Bottom} in grid rows, where row 0 is the heading.
    // Selections widen to columns 0 to 1, a top of 0 moves to 1, and with five samples any bottom
    // past grid row 5 is clamped to 5.
    const TSelectionRow rows[] = {
        {"one row", {0, 2, 1, 2}, {0, 2, 1, 2}},
        {"a range", {0, 2, 0, 4}, {0, 2, 1, 4}},
        {"every data row", {0, 1, 1, 5}, {0, 1, 1, 5}},
        {"the heading row is not a data row", {0, 0, 1, 1}, {0, 1, 1, 1}},
        {"beyond the last row is clamped", {0, 4, 1, 99}, {0, 4, 1, 5}},
    };
    TStringGrid& grid = Window->DataGrid();
    for (const TSelectionRow& row : rows) {
        grid.SetSelection(row.Set);
        const TGridRect got = grid.Selection();
        EXPECT_EQ(got.Left, row.Expected.Left) << row.Case;
        EXPECT_EQ(got.Top, row.Expected.Top) << row.Case;
        EXPECT_EQ(got.Right, row.Expected.Right) << row.Case;
        EXPECT_EQ(got.Bottom, row.Expected.Bottom) << row.Case;
    }
    auto* table = Find<QTableView>("sgDataTable");
    // Grid row 3 is view row 2, because the view has no heading row among its data rows.
    grid.SetSelection({0, 3, 1, 3});
    EXPECT_TRUE(table->selectionModel()->isRowSelected(2, QModelIndex()));
    EXPECT_FALSE(table->selectionModel()->isRowSelected(1, QModelIndex()));
}

TEST_F(MainWindow, DisplayStartsWithTheFirstDataRowSelected) {
    Show(MakeTest(1, 10, {1, 2, 3}));
    // The selection is moved off the first row so that the next ShowTest has to reset it.
    Window->DataGrid().SetSelection({0, 3, 1, 3});
    Show(MakeTest(2, 10, {4, 5, 6, 7}));
    const TGridRect got = Window->DataGrid().Selection();
    EXPECT_EQ(got.Top, 1);
    EXPECT_EQ(got.Bottom, 1);
}

TEST_F(MainWindow, PopupMenusHoldTheirItemsAndShortcuts) {
    ASSERT_NE(Window->pmDataTable, nullptr);
    ASSERT_NE(Window->pmGraph, nullptr);
    const auto items = Window->pmDataTable->actions();
    // The items are checked by index, so inserting or removing an item shifts every later index.
    // Ten items: two separators and the force-unit submenu last.
    ASSERT_EQ(items.size(), 10);
    EXPECT_EQ(items[0]->objectName(), "pmDataTable_Copy");
    EXPECT_EQ(items[0]->text(), "Copy");
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->objectName(), "pmDataTable_SelectAll");
    EXPECT_EQ(items[2]->text(), "Select All");
    EXPECT_EQ(items[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(items[3]->objectName(), "acTestDetails");
    EXPECT_EQ(items[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(items[4]->objectName(), "acAddToArchive");
    EXPECT_EQ(items[5]->objectName(), "acArchive");
    EXPECT_EQ(items[5]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(items[6]->objectName(), "acAddFolderToArchive");
    EXPECT_EQ(items[7]->objectName(), "acSensorRegister");
    EXPECT_TRUE(items[8]->isSeparator());
    EXPECT_EQ(items[9]->menu(), Window->pmForceUnit);
    const auto graphItems = Window->pmGraph->actions();
    ASSERT_GE(graphItems.size(), 5);
    EXPECT_EQ(graphItems[0]->objectName(), "pmGraph_CopyGraph");
    EXPECT_EQ(graphItems[0]->text(), "&Copy Graph");
    EXPECT_EQ(graphItems[1]->objectName(), "pmGraph_SaveGraphAs");
    EXPECT_EQ(graphItems[1]->text(), QStringLiteral("Save Graph As\u2026"));
    EXPECT_EQ(graphItems[2]->text(), "Fit Force Axis to Test");
    EXPECT_TRUE(graphItems[2]->isCheckable());
    EXPECT_EQ(graphItems[3]->text(), "Cursors");
    EXPECT_EQ(graphItems[3]->shortcut(), QKeySequence(Qt::Key_C));
    EXPECT_TRUE(graphItems.contains(Window->pmForceUnit->menuAction()));
    EXPECT_EQ(Window->pmForceUnit->title(), "Force Unit");
    QStringList units;
    for (const QAction* unit : Window->pmForceUnit->actions())
        units << unit->text() + (unit->isCheckable() ? QString() : QStringLiteral(" (no radio item)"));
    EXPECT_EQ(units, QStringList({"N", "lbf", "kgf", "daN"}));
}

struct TShortcutRow {
    const char* Case;
    const char* Action;
    Qt::Key Key;
};

TEST_F(MainWindow, TableShortcutsReachTheirMenuItems) {
    Show(MakeTest(1, 10, {1, 2, 3}));
    auto* table = Find<QTableView>("sgDataTable");
    Window->activateWindow();
    table->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(table->hasFocus());
    const TShortcutRow rows[] = {
        {"Ctrl+C is Copy", "pmDataTable_Copy", Qt::Key_C},
        {"Ctrl+A is Select All", "pmDataTable_SelectAll", Qt::Key_A},
    };
    for (const TShortcutRow& row : rows) {
        auto* action = Find<QAction>(row.Action);
        ASSERT_NE(action, nullptr);
        // Enabled explicitly so the key reaches triggered whatever state the window left the
        // action in; the spy then counts exactly one firing per key.
        action->setEnabled(true);
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keyClick(table, row.Key, Qt::ControlModifier);
        EXPECT_EQ(triggered.count(), 1) << row.Case;
    }
}

struct TContextMenuRow {
    const char* Case;
    const char* Control;
    const char* Menu;
};

TEST_F(MainWindow, RightClickOpensTheControlsPopupMenu) {
    Show(MakeTest(1, 10, {1, 2, 3}));
    const TContextMenuRow rows[] = {
        {"the table opens pmDataTable", "sgDataTable", "pmDataTable"},
        {"the graph opens pmGraph", "cGraph", "pmGraph"},
    };
    for (const TContextMenuRow& row : rows) {
        QWidget* control = W(row.Control);
        auto* menu = Find<QMenu>(row.Menu);
        ASSERT_NE(menu, nullptr);
        QSignalSpy aboutToShow(menu, &QMenu::aboutToShow);
        // Deliver the event where the mouse is: to the innermost widget under the point.
        const QPoint at(control->width() / 2, control->height() / 2);
        // The table's or the graph's inner child, such as a viewport, is the widget a real right
        // click would reach, so the event starts there and must travel to the control's menu.
        QWidget* target = control->childAt(at) ? control->childAt(at) : control;
        const QPoint local = target->mapFrom(control, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
        QApplication::sendEvent(target, &event);
        EXPECT_EQ(aboutToShow.count(), 1) << row.Case;
        // The menu is hidden so the next row starts with no popup open.
        menu->hide();
    }
}

TEST(StartUp, CreatesTheFourFormsWithTheDialogsOnTheMainWindowAndDestroysThem) {
    // CreateForms fills the global form pointers, and DestroyForms must set each back to nullptr.
    CreateForms();
    ASSERT_NE(Main, nullptr);
    const std::pair<const char*, QWidget*> dialogs[] = {
        {"DownloadWizard", static_cast<QWidget*>(DownloadWizard)},
        {"About", static_cast<QWidget*>(About)},
        {"Print", static_cast<QWidget*>(Print)},
    };
    for (const auto& [name, dialog] : dialogs) {
        ASSERT_NE(dialog, nullptr) << name;
        // Children of the main window, so they centre on it; none shows at start.
        EXPECT_EQ(Main->findChildren<QDialog*>().contains(dialog), true) << name;
        EXPECT_FALSE(dialog->isVisible()) << name;
    }
    EXPECT_FALSE(Main->isVisible());
    DestroyForms();
    EXPECT_EQ(Main, nullptr);
    EXPECT_EQ(DownloadWizard, nullptr);
    EXPECT_EQ(About, nullptr);
    EXPECT_EQ(Print, nullptr);
}

// Renders the window in its data state: into the build folder, or into docs/images of the
// source tree when TARVIX_UPDATE_SCREENSHOTS=1.
TEST_F(MainWindow, RendersTheDataStateForTheReadme) {
    std::vector<int16_t> samples;
    // A brake application: a rise to about 180 N, a hold with a little tremor, a release.
    for (int i = 0; i < 160; ++i) {
        double force;
        if (i < 20)
            force = 5.0;
        else if (i < 45)
            force = 5.0 + (i - 20) * 7.0;
        else if (i < 120)
            force = 180.0 + 6.0 * std::sin(i * 0.7) + 3.0 * std::sin(i * 0.23);
        else if (i < 140)
            force = 180.0 - (i - 120) * 8.5;
        else
            force = 4.0;
        samples.push_back(static_cast<int16_t>(std::lround(force * 10.0)));
    }
    Show(MakeTest(20417, 10, samples, At(2024, 5, 14, 10, 32, 5)));
    // The short wait lets the window paint the new test before it is grabbed.
    QTest::qWait(50);
    const QImage image = Window->grab().toImage();
    // grab() returns physical pixels, so the expected size is the 633×433 client size scaled by
    // the device pixel ratio.
    ASSERT_EQ(image.size(), QSize(633, 433) * image.devicePixelRatio());
    // The series colour, (0, 64, 128) at 25 % transparency over white, must be on the picture.
    int seriesPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The blend is 0.75 × colour + 0.25 × 255 = (64, 112, 160). Blue exceeds red by 96 and
            // green by 48, and red stays under 120, so line pixels pass while white, grey and
            // black do not.
            if (c.blue() > c.red() + 60 && c.blue() > c.green() + 20 && c.red() < 120)
                ++seriesPixels;
        }
    EXPECT_GT(seriesPixels, 200) << "no line drawn";

    // Only the value 1 writes into the source tree; anything else, including unset, writes into
    // the build folder.
    const bool update = qEnvironmentVariableIntValue("TARVIX_UPDATE_SCREENSHOTS") == 1;
    const QString folder = QString::fromUtf8(update ? TARVIX_SOURCE_DIR : TARVIX_BINARY_DIR) + "/docs/images";
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(image.save(folder + "/main-window.png"));
}

struct TKeyRow {
    const char* Name;
    QKeySequence Key;
    const char* Button; // nullptr: the key closes the window
    bool WithTest;      // the button is enabled only with a test
    const char* Shown;  // in the button's tooltip
};

// Reuses the fixture's window, Find and Show for each key row.
class MainWindowKeys : public MainWindow, public testing::WithParamInterface<TKeyRow> {};

TEST_P(MainWindowKeys, KeyClicksItsButton) {
    const TKeyRow& row = GetParam();
    if (row.WithTest)
        Show(MakeTest(1, 10, {1}));
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    // Rows without a button are keys that close the window, checked by visibility alone.
    if (!row.Button) {
        QTest::keySequence(Window.get(), row.Key);
        EXPECT_FALSE(Window->isVisible());
        return;
    }
    auto* button = Find<QPushButton>(row.Button);
    EXPECT_TRUE(button->toolTip().contains(QLatin1String(row.Shown))) << button->toolTip().toStdString();
    // Cutting every slot off clicked keeps a modal dialog from blocking the test. The spy connects
    // afterwards, so it still counts clicks.
    QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr); // no dialog opens
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::keySequence(Window.get(), row.Key);
    EXPECT_EQ(clicked.count(), 1);
    // The empty test disables the button, so the same key must leave the count at 1.
    if (row.WithTest) { // without a test the button is disabled and the key does nothing
        Show(TTarvixData());
        QTest::keySequence(Window.get(), row.Key);
        EXPECT_EQ(clicked.count(), 1);
    }
}

// Ctrl+S and Ctrl+Shift+S both map to bbSaveAs; each row names the text its button's tooltip must
// contain.
INSTANTIATE_TEST_SUITE_P(
    Shortcuts, MainWindowKeys,
    testing::Values(
        TKeyRow{"Download", QKeySequence(QStringLiteral("Ctrl+D")), "bbDownload", false, "Ctrl+D"},
        TKeyRow{"Open", QKeySequence(QStringLiteral("Ctrl+O")), "bbOpen", false, "Ctrl+O"},
        TKeyRow{"SaveAs", QKeySequence(QStringLiteral("Ctrl+Shift+S")), "bbSaveAs", true, "Ctrl+Shift+S"},
        TKeyRow{"Save", QKeySequence(QStringLiteral("Ctrl+S")), "bbSaveAs", true, "Ctrl+S"},
        TKeyRow{"Export", QKeySequence(QStringLiteral("Ctrl+E")), "bbExport", true, "Ctrl+E"},
        TKeyRow{"Print", QKeySequence(QStringLiteral("Ctrl+P")), "bbPrint", true, "Ctrl+P"},
        TKeyRow{"About", QKeySequence(QStringLiteral("F1")), "bbAbout", false, "F1"},
        TKeyRow{"Quit", QKeySequence(QStringLiteral("Ctrl+Q")), nullptr, false, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// A test whose forces leave the fixed axis offers "Fit force axis" on the graph itself; one click
// fits the axis (remembered, as the popup menu's item) and the button goes.
TEST_F(MainWindow, FitForceAxisIsOneClickOnTheGraphWhenTheTestLeavesTheScale) {
    // The fit must start off; otherwise the button would never be offered.
    ASSERT_FALSE(Window->pmGraph_FitForceAxis->isChecked());
    // A peak of 200.0 N fits under the fixed axis, while the next test's 450.0 N rises above it.
    Show(MakeTest(1, 10, {0, 1000, 2000}));
    auto* button = Find<QToolButton>("bbFitForceAxis");
    EXPECT_FALSE(button->isVisible()) << "a test inside the scale needs no fitting";
    Show(MakeTest(1, 10, {0, 3000, 4500, 4200}));
    ASSERT_TRUE(button->isVisible());
    // The button's top-left lies inside the graph, in its lower half, and clear of the Analysis
    // button.
    EXPECT_TRUE(Window->Graph().geometry().contains(button->mapTo(Window.get(), QPoint(0, 0))));
    EXPECT_GT(button->y(), Window->Graph().height() / 2) << "clear of the title lines at the top";
    EXPECT_FALSE(button->geometry().intersects(Find<QToolButton>("bbAnalysis")->geometry()));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(Window->pmGraph_FitForceAxis->isChecked());
    EXPECT_TRUE(LoadFitForceAxis());
    EXPECT_TRUE(Window->Graph().OffScaleTexts().isEmpty());
    EXPECT_FALSE(button->isVisible());
    Window->pmGraph_FitForceAxis->setChecked(false); // the fixed axis again: offered again
    EXPECT_TRUE(button->isVisible());
}

TEST_F(MainWindow, TheTableShowsItsFocusAndTabLeavesItForTheGraph) {
    Show(MakeTest(1, 10, {1, 2, 3}));
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    QWidget* table = W("sgDataTable");
    table->setFocus();
    // The table's focus is marked by a frame over its border, gone with the focus.
    const auto frameShown = [&] {
        for (QWidget* sibling : table->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (sibling != table && sibling->isVisible() && sibling->geometry() == table->geometry())
                return true;
        return false;
    };
    EXPECT_TRUE(frameShown());
    // Tab goes straight to the graph, the next stop of the order checked above, and the frame must
    // go with the focus.
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), W("cGraph"));
    EXPECT_FALSE(frameShown());
}

} // namespace
