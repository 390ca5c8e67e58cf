// The Compare window offscreen with real PED files: tests added, hidden, removed and set as
// the baseline change the list, the table and the graph's traces; the alignment moves the
// traces; the table goes to the clipboard and a CSV file; files and folders dropped on the
// window are added; the main window opens it with the test on display.
#include "forms/CompareForm.h"
#include "data/Tarvixdata.h"
#include "files/PedFile.h"
#include "forms/MainForm.h"
#include "support/PdfCheck.h"
#include "support/ScriptedDialogs.h"
#include "widgets/Chart.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QPrinter>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A trapezoid at 10 samples/s: idle for `idle` seconds, up to `peak` newtons in 1 s, held 2 s,
// down in 0.5 s, idle 1 s.
TTarvixData Trapezoid(double peak, int idle) {
    TTarvixData test;
    test.SerialNo = 42;
    test.SampleRate = 10;
    test.DataReceived = test.HasTest = true;
    test.DownloadTime = 45000.5;
    const auto add = [&](double n) { test.Samples.push_back(int16_t(std::lround(n * 10))); };
    for (int i = 0; i < idle * 10; ++i)
        add(0);
    for (int i = 0; i < 10; ++i)
        add(peak * i / 10);
    for (int i = 0; i <= 20; ++i)
        add(peak);
    for (int i = 1; i <= 5; ++i)
        add(peak - peak * i / 5);
    for (int i = 0; i < 10; ++i)
        add(0);
    return test;
}

// Three tests of 200, 300 and 400 N starting after 1, 2 and 3 s, and a file that is no test.
struct TFolder {
    QTemporaryDir Dir;
    QStringList Good;
    QString Bad;
    TFolder() {
        for (int i = 0; i < 3; ++i) {
            TTarvixData test = Trapezoid(200 + 100 * i, 1 + i);
            Good << Dir.filePath(QStringLiteral("run%1.PED").arg(i + 1));
            EXPECT_TRUE(SavePedFile(test, Good.back()));
        }
        Bad = Dir.filePath(QStringLiteral("broken.PED"));
        QFile file(Bad);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a test");
    }
};

int Column(const analysis::TTextTable& table, const QString& heading) {
    return static_cast<int>(table.Heading.indexOf(heading));
}
// The cell of the row whose first cell is `first`, or "(none)".
QString Cell(const QTableWidget& table, const QString& first, int column) {
    for (int r = 0; r < table.rowCount(); ++r)
        if (table.item(r, 0)->text() == first)
            return table.item(r, column)->text();
    return QStringLiteral("(none)");
}

// A drag entering the window and dropped, as the window system delivers it; true when taken.
bool Drop(QWidget& window, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

struct TStepCase {
    const char* Name;
    std::function<void(TCompareForm&)> Do;
    int ListRows;
    int TraceCount;
    int TableRows; // tests + mean, SD, CV + differences
    const char* MeanPeak;
    std::vector<std::pair<const char*, const char*>> PeakCells; // first cell, peak column
};
class CompareSteps : public testing::TestWithParam<TStepCase> {};

TEST_P(CompareSteps, ListTableAndGraphFollow) {
    const TStepCase& c = GetParam();
    const TFolder folder;
    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(mb::IdOk);
    TCompareForm form;
    EXPECT_EQ(form.AddPaths(folder.Good + QStringList{folder.Bad}), 3);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_TRUE(dialogs->Messages()[0].Text.contains(QStringLiteral("broken.PED")));
    ASSERT_EQ(form.Skipped().size(), 1u);
    EXPECT_FALSE(form.Skipped()[0].Reason.isEmpty());
    EXPECT_EQ(form.SkippedList().count(), 1);
    EXPECT_TRUE(form.SkippedList().item(0)->text().startsWith(QStringLiteral("broken.PED: ")));

    if (c.Do)
        c.Do(form);
    EXPECT_EQ(form.TestList().count(), c.ListRows);
    EXPECT_EQ(form.Chart().Traces().size(), size_t(c.TraceCount));
    const QTableWidget& table = form.FigureTable();
    EXPECT_EQ(table.rowCount(), c.TableRows);
    const int peak = Column(form.TableShown(), QStringLiteral("Peak (N)"));
    ASSERT_GE(peak, 0);
    EXPECT_EQ(Cell(table, QStringLiteral("Mean"), peak), QString::fromUtf8(c.MeanPeak));
    for (const auto& [first, value] : c.PeakCells)
        EXPECT_EQ(Cell(table, QString::fromUtf8(first), peak), QString::fromUtf8(value)) << first;
}

void Uncheck(TCompareForm& form, int row) {
    form.TestList().item(row)->setCheckState(Qt::Unchecked); // as a click on the box does
}

INSTANTIATE_TEST_SUITE_P(
    Compare, CompareSteps,
    testing::Values(
        TStepCase{
            "ThreeAddedOneSkipped", nullptr, 3, 3, 6, "300.00", {{"run1.PED", "200.0"}, {"SD", "100.00"}}},
        TStepCase{"HiddenTestLeavesTheStatistics",
                  [](TCompareForm& f) { Uncheck(f, 2); },
                  3,
                  2,
                  5,
                  "250.00",
                  {{"run3.PED", "(none)"}}},
        TStepCase{"RemovedTestLeavesTheList",
                  [](TCompareForm& f) {
                      f.TestList().setCurrentRow(0);
                      f.bbRemoveClick();
                  },
                  2,
                  2,
                  5,
                  "350.00",
                  {{"run1.PED", "(none)"}}},
        TStepCase{"BaselineAddsDifferences",
                  [](TCompareForm& f) {
                      f.TestList().setCurrentRow(1);
                      f.bbBaselineClick();
                  },
                  3,
                  3,
                  8,
                  "300.00",
                  {{"run2.PED (baseline)", "300.0"},
                   {"Δ run1.PED − baseline", "-100.0"},
                   {"Δ run3.PED − baseline", "100.0"}}},
        TStepCase{"OtherBaselineOtherDifferences",
                  [](TCompareForm& f) {
                      f.SetBaseline(1);
                      f.SetBaseline(2);
                  },
                  3,
                  3,
                  8,
                  "300.00",
                  {{"Δ run1.PED − baseline", "-200.0"}, {"Δ run2.PED − baseline", "-100.0"}}},
        TStepCase{"BaselineSetTwiceIsCleared",
                  [](TCompareForm& f) {
                      f.SetBaseline(0);
                      f.SetBaseline(0);
                  },
                  3,
                  3,
                  6,
                  "300.00",
                  {{"run1.PED", "200.0"}}},
        TStepCase{"RemovingTheBaselineDropsTheDifferences",
                  [](TCompareForm& f) {
                      f.SetBaseline(0);
                      f.RemoveTest(0);
                  },
                  2,
                  2,
                  5,
                  "350.00",
                  {{"Δ run2.PED − baseline", "(none)"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TAlignCase {
    const char* Name;
    int ComboIndex;
    double Shift; // between the traces' offsets of tests starting 1 s apart
};
class CompareAlignment : public testing::TestWithParam<TAlignCase> {};

TEST_P(CompareAlignment, TheComboMovesTheTraces) {
    const TFolder folder;
    TScriptedDialogsScope dialogs;
    TCompareForm form;
    form.AddPaths(folder.Good);
    form.AlignBox().setCurrentIndex(GetParam().ComboIndex);
    const std::vector<TGraphTrace>& traces = form.Chart().Traces();
    ASSERT_EQ(traces.size(), 3u);
    for (size_t i = 1; i < traces.size(); ++i)
        EXPECT_NEAR(traces[i].XOffset - traces[i - 1].XOffset, GetParam().Shift, 0.05)
            << i; // the onset is interpolated
    // Lined up at a moment of the test, the first trace starts before 0.
    EXPECT_EQ(traces[0].XOffset < 0, GetParam().Shift != 0);
    EXPECT_NEAR(form.Chart().ViewRange().XMin, traces[2].XOffset, 1e-9)
        << "the view starts with the test moved furthest";
}

INSTANTIATE_TEST_SUITE_P(Compare, CompareAlignment,
                         testing::Values(TAlignCase{"Start", 0, 0}, TAlignCase{"FirstOnset", 1, -1},
                                         TAlignCase{"FirstPeak", 2, -1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CompareOutputs, TableGoesToTheClipboardAndToACsvFile) {
    const TFolder folder;
    TScriptedDialogsScope dialogs;
    TCompareForm form;
    form.AddPaths(folder.Good);
    form.SetBaseline(0);

    QApplication::clipboard()->clear();
    form.bbCopyTableClick();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 3 + 3 + 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("File\tVehicle\tApplications\tPeak (N)")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("run1.PED (baseline)\t")));

    const QString path = folder.Dir.filePath(QStringLiteral("table"));
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(path));
    form.bbExportCsvClick();
    QFile csv(path + QStringLiteral(".csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = csv.readAll().split('\n');
    ASSERT_EQ(rows.size(), 1 + 3 + 3 + 2 + 1); // the last line ends too
    EXPECT_TRUE(rows[0].startsWith("File,Vehicle,Applications,Peak (N)"));
    EXPECT_TRUE(rows[6].startsWith("CV %,")) << rows[6].toStdString();
    EXPECT_TRUE(rows[8].startsWith("\xCE\x94 run3.PED \xE2\x88\x92 baseline,,0,200.0,"))
        << rows[8].toStdString();

    // A folder that is not there: the failure is told, nothing is written.
    const QString nowhere = folder.Dir.filePath(QStringLiteral("missing/table.csv"));
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(nowhere));
    dialogs->ExpectMessage(mb::IdOk);
    form.bbExportCsvClick();
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_TRUE(dialogs->Messages().back().Text.contains(nowhere));
}

// Files that cannot be read are named in one message, each apart from the next.
TEST(CompareSkipped, EachUnreadableFileIsItsOwnParagraph) {
    QTemporaryDir dir;
    QStringList bad;
    for (const char* name : {"one.PED", "two.PED"}) {
        bad << dir.filePath(QLatin1String(name));
        QFile file(bad.back());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("PEDX");
    }
    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(mb::IdOk);
    TCompareForm form;
    form.AddPaths(bad);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    const QStringList paragraphs = dialogs->Messages()[0].Text.split(QStringLiteral("\n\n"));
    ASSERT_EQ(paragraphs.size(), 3) << dialogs->Messages()[0].Text.toStdString();
    EXPECT_TRUE(paragraphs[1].contains(bad[0]) && !paragraphs[1].contains(bad[1]));
    EXPECT_TRUE(paragraphs[2].contains(bad[1]));
}

TEST(CompareOutputs, PrintGoesToThePdfFileOfThePrinterSetUp) {
    if (!HavePdfTools())
        GTEST_SKIP() << "no pdftotext";
    const TFolder folder;
    TScriptedDialogsScope dialogs;
    TCompareForm form;
    form.AddPaths(folder.Good);
    form.SetBaseline(1);
    const QString path = folder.Dir.filePath(QStringLiteral("comparison.pdf"));
    dialogs->ExpectPrinterSetup([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    form.bbPrintClick();
    const QString text = ReadPdfPages(path).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("run2.PED (baseline)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("run3.PED"))) << text.toStdString();

    // Cancelled: nothing is printed.
    QFile::remove(path);
    dialogs->ExpectPrinterSetup([](QPrinter&) { return false; });
    form.bbPrintClick();
    EXPECT_FALSE(QFile::exists(path));
}

// With no printer, the print-out asks for a PDF file, proposed in the folder the last
// comparison went to, also from a window opened later.
TEST(CompareOutputs, PrintWithoutPrinterProposesTheLastPdfFolder) {
    const TFolder folder;
    TScriptedDialogsScope dialogs;
    const QString first = folder.Dir.filePath(QStringLiteral("first.pdf"));
    QString proposed;
    const auto noPrinter = [](QPrinter& printer) {
        printer.setPrinterName(QString());
        printer.setOutputFileName(QString());
        return true;
    };
    {
        TCompareForm form;
        form.AddPaths(folder.Good);
        dialogs->ExpectPrinterSetup(noPrinter);
        dialogs->ExpectFileDialog(TScriptedDialogs::Choose(first));
        form.bbPrintClick();
        ASSERT_TRUE(QFile::exists(first));
    }
    TCompareForm next;
    next.AddPaths(folder.Good);
    dialogs->ExpectPrinterSetup(noPrinter);
    dialogs->ExpectFileDialog([&](TFileDialog& d) {
        proposed = d.FileName;
        return false;
    });
    next.bbPrintClick();
    EXPECT_EQ(proposed, folder.Dir.filePath(QStringLiteral("comparison.pdf")));
    EXPECT_TRUE(dialogs->AllUsed());
}

TEST(CompareOutputs, DroppedFolderAndFilesAreAdded) {
    const TFolder folder;
    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(mb::IdOk); // broken.PED in the folder
    TCompareForm form;
    EXPECT_TRUE(Drop(form, {QUrl::fromLocalFile(folder.Dir.path())}));
    ASSERT_EQ(form.TestCount(), 3);
    EXPECT_EQ(form.Test(2).FileName, QStringLiteral("run3.PED"));
    EXPECT_EQ(form.Skipped().size(), 1u);
    // A file dropped again is listed once; what is not a file is refused.
    EXPECT_TRUE(Drop(form, {QUrl::fromLocalFile(folder.Good[0])}));
    EXPECT_FALSE(Drop(form, {QUrl(QStringLiteral("https://example.com/run.PED"))}));
    EXPECT_EQ(form.TestCount(), 3);
}

TEST(CompareOutputs, TheNextWindowOpensWhereTheLastWasClosedAlignedAsItWas) {
    TScriptedDialogsScope dialogs;
    {
        TCompareForm form;
        form.show();
        form.resize(830, 610);
        form.AlignBox().setCurrentIndex(2);
        form.close();
    }
    TCompareForm next;
    EXPECT_EQ(next.Alignment(), analysis::TAlignment::Peak);
    EXPECT_EQ(next.size(), QSize(830, 610));
    next.AlignBox().setCurrentIndex(0);
    EXPECT_EQ(TCompareForm().Alignment(), analysis::TAlignment::Start);
}

// The first Compare window opens centred on the main window, whole on the screen; a later one
// where the last closed.
TEST(CompareOutputs, TheFirstWindowOpensCentredOnTheMainWindow) {
    TScriptedDialogsScope dialogs;
    TMain window;
    window.resize(500, 400);
    window.move(40, 30);
    window.show();
    QWidget other;
    other.resize(300, 200);
    window.CentreOnWindow(other);
    other.show(); // with its frame
    EXPECT_EQ(other.frameGeometry().center(), window.frameGeometry().center());
    EXPECT_TRUE(window.ShownTest().SetUnit(TForceUnit::Decanewton)); // chosen before: the window opens in it
    TCompareForm& form = window.OpenCompareWindow();
    EXPECT_EQ(form.ForceUnit(), TForceUnit::Decanewton);
    EXPECT_TRUE(window.ShownTest().SetUnit(TForceUnit::Newton));
    EXPECT_FALSE(form.OpensWhereLastClosed());
    EXPECT_TRUE(form.screen()->availableGeometry().contains(form.frameGeometry()));
}

TEST(CompareOutputs, TheMainWindowOpensItWithTheTestOnDisplay) {
    TScriptedDialogsScope dialogs;
    TMain window;
    window.ShownTest().ShowTest(Trapezoid(250, 1));
    ASSERT_NE(window.pmGraph_CompareTests, nullptr);
    window.pmGraph_CompareTests->trigger();
    TCompareForm* form = window.CompareWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(form->TestCount(), 1);
    EXPECT_EQ(form->Test(0).FileName, QStringLiteral("Untitled"));
    window.pmGraph_CompareTests->trigger(); // the same window, the test not twice
    EXPECT_EQ(window.CompareWindow(), form);
    EXPECT_EQ(form->TestCount(), 1);

    // The main window's force unit reaches the comparison's table and graph.
    EXPECT_TRUE(window.ShownTest().SetUnit(TForceUnit::PoundForce));
    const int peak = Column(form->TableShown(), QStringLiteral("Peak (lbf)"));
    ASSERT_GE(peak, 0);
    EXPECT_EQ(Cell(form->FigureTable(), QStringLiteral("Untitled"), peak), QStringLiteral("56.20")); // 250 N
    EXPECT_EQ(form->Chart().CurrentGraph().YTitle, QStringLiteral("Force (lbf)"));
    EXPECT_TRUE(window.ShownTest().SetUnit(TForceUnit::Newton));
    window.ShownTest().Clear();
}

} // namespace
