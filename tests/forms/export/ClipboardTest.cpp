// The table's popup menu (Copy, Select All), Copy Graph, Fit Force Axis to Test and the Print and About
// buttons on the real main window.
#include "FormsTestSupport.h"
#include "data/ForceSeries.h"
#include "files/Registrysettings.h"
#include "forms/PrintForm.h"
#include "support/ScriptedDialogs.h"
#include "widgets/Chart.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTimer>

using namespace exportforms;

namespace {

class Clipboard : public FormsFixture {
protected:
    static QString ClipboardText() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(Clipboard, SelectAllThenCopyGivesOneLinePerSampleWithoutTheHeader) {
    ShowExampleTest();
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    Main->pmDataTable_SelectAllClick();
    const TGridRect selection = Main->DataGrid().Selection();
    EXPECT_EQ(selection.Top, 1);
    EXPECT_EQ(selection.Bottom, 3);
    Main->pmDataTable_CopyClick();
    EXPECT_EQ(ClipboardText(), QStringLiteral("0.0\t1.0\r\n0.1\t2.0\r\n0.2\t3.0\r\n"));
}

struct TRowsCase {
    const char* Name;
    TGridRect Selection;
    const char* Copied;
};

class CopyRows : public Clipboard, public testing::WithParamInterface<TRowsCase> {};

TEST_P(CopyRows, CopiesBothColumnsOfTheSelectedRows) {
    ShowExampleTest();
    Main->DataGrid().SetSelection(GetParam().Selection);
    Main->pmDataTable_CopyClick();
    EXPECT_EQ(ClipboardText(), QString::fromUtf8(GetParam().Copied));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CopyRows,
    testing::Values(
        TRowsCase{"OneRowGivesOneLine", {0, 2, 1, 2}, "0.1\t2.0\r\n"},
        TRowsCase{"TheLastRowEndsWithALineBreakToo", {0, 3, 1, 3}, "0.2\t3.0\r\n"},
        TRowsCase{"OnlyTheForceColumnSelectedStillCopiesTime", {1, 1, 1, 2}, "0.0\t1.0\r\n0.1\t2.0\r\n"},
        TRowsCase{"OnlyTheTimeColumnSelectedStillCopiesForce", {0, 2, 0, 3}, "0.1\t2.0\r\n0.2\t3.0\r\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A Copy of millions of rows runs behind a progress dialog: the window's event loop keeps
// running, Cancel leaves the clipboard as it was, and a finished one copies every row.
class LongCopy : public Clipboard, public testing::WithParamInterface<bool> {};

TEST_P(LongCopy, RunsBehindAProgressDialogAndCancelLeavesTheClipboard) {
    const bool cancel = GetParam();
    TTarvixData test;
    test.SampleRate = 10;
    test.Samples.assign(3'000'000, 1234);
    test.HasTest = test.DataReceived = true;
    Main->ShownTest().ShowTest(test);
    Main->pmDataTable_SelectAllClick();
    QCoreApplication::processEvents(); // the graph's layout of 3,000,000 points, before the copy starts
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    TScriptedDialogsScope dialogs; // no message may show
    QSignalSpy finished(Main, &TMain::CopyFinished);
    Main->pmDataTable_CopyClick();
    ASSERT_TRUE(Main->CopyRunning()) << "the click returns while the copy goes on";
    if (cancel) {
        auto* progress = Main->findChild<QProgressDialog*>();
        ASSERT_NE(progress, nullptr);
        QTimer::singleShot(0, progress, &QProgressDialog::cancel); // the first thing the loop does
    }
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(Main->CopyRunning());
    EXPECT_EQ(Main->findChild<QProgressDialog*>(), nullptr) << "the dialog goes with the copy";
    const QString copied = ClipboardText();
    if (cancel) {
        EXPECT_EQ(copied, QStringLiteral("held before"));
    } else {
        EXPECT_TRUE(copied == TableRowsText(test, 1, 3'000'000)) << "every row, in order";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LongCopy, testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Cancelled" : "Finished"); });

TEST_F(Clipboard, PopupItemsAreDisabledOnlyWithoutATest) {
    const auto items = [] {
        std::vector<bool> enabled;
        for (QAction* action : Main->pmDataTable->actions())
            if (!action->isSeparator() && !action->menu()) // the Force Unit choice is always there
                enabled.push_back(action->isEnabled());
        return enabled;
    };
    Main->ShownTest().Clear(); // no test: the table's empty shape
    Main->pmDataTablePopup();
    // Copy, Select All, Test Details, Add to Archive; the Archive window, Add Folder to Archive
    // and the Sensor Register work without a test.
    EXPECT_EQ(items(), (std::vector<bool>{false, false, false, false, true, true, true}));
    ShowExampleTest();
    Main->pmDataTablePopup();
    EXPECT_EQ(items(), (std::vector<bool>{true, true, true, true, true, true, true}));
}

TEST_F(Clipboard, CopyAndSelectAllDoNothingWithoutATest) {
    Main->ShownTest().Clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    Main->pmDataTable_SelectAllClick();
    Main->pmDataTable_CopyClick();
    EXPECT_EQ(ClipboardText(), QStringLiteral("kept"));
}

TEST_F(Clipboard, CopyGraphPutsTheChartAsDisplayedOnTheClipboard) {
    ShowExampleTest();
    Main->resize(900, 600);
    QGuiApplication::clipboard()->clear();
    Main->pmGraph_CopyGraphClick();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    const QSize chart = Main->Graph().size() * Main->Graph().devicePixelRatioF();
    EXPECT_EQ(copied.size(), chart);
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              Main->Graph().ToImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(Clipboard, FitForceAxisIsRememberedAndReachesCopyGraphAndTheReport) {
    Main->ShownTest().ShowTest(DownloadedTest({"-35", "4500", "1200"}));
    EXPECT_EQ(Main->Graph().OffScaleTexts().size(), 2) << "450 N and -3.5 N lie off the fixed scale";
    EXPECT_EQ(Main->MakeReportSource()->Graph().View.YMax, 262.5);

    Main->pmGraph_FitForceAxis->trigger();
    EXPECT_TRUE(LoadFitForceAxis());
    EXPECT_EQ(Main->MakeReportSource()->Graph().View.YMin, -10);
    EXPECT_EQ(Main->MakeReportSource()->Graph().View.YMax, 470); // room for the peak mark above 450 N
    EXPECT_TRUE(Main->Graph().OffScaleTexts().isEmpty());
    Main->pmGraph_CopyGraphClick();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              Main->Graph().ToImage().convertToFormat(QImage::Format_RGB32));

    Main->ShownTest().Clear();
    DestroyForms(); // the next window starts with the remembered choice
    CreateForms();
    EXPECT_TRUE(Main->pmGraph_FitForceAxis->isChecked());
    Main->pmGraph_FitForceAxis->trigger();
    EXPECT_FALSE(LoadFitForceAxis());
}

// Answers every message with OK: the print dialog warns when the system has no printer.
class TAnyMessage final : public TDialogSeam {
public:
    int MessageBox(QWidget*, const QString&, const QString&, unsigned) override { return mb::IdOk; }
    bool ExecuteFileDialog(QWidget*, TFileDialog&) override { return false; }
    bool ExecutePrinterSetup(QWidget*, QPrinter&) override { return false; }
};

struct TButtonCase {
    const char* Name;
    void (TMain::*Click)();
    const char* Dialog;
};

class DialogButton : public FormsFixture, public testing::WithParamInterface<TButtonCase> {};

TEST_P(DialogButton, ShowsItsDialogModally) {
    ShowExampleTest();
    SetDialogSeam(std::make_unique<TAnyMessage>());
    TShownDialogs shown;
    (Main->*GetParam().Click)();
    SetDialogSeam(nullptr);
    ASSERT_EQ(shown.Shown().size(), 1u);
    EXPECT_EQ(shown.Shown()[0].ClassName, GetParam().Dialog);
    EXPECT_TRUE(shown.Shown()[0].Modal);
}

INSTANTIATE_TEST_SUITE_P(Buttons, DialogButton,
                         testing::Values(TButtonCase{"About", &TMain::bbAboutClick, "TAbout"},
                                         TButtonCase{"Print", &TMain::bbPrintClick, "TPrint"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
