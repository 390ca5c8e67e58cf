// The print dialog offscreen, with no printer installed (the CUPS server is pointed at a socket
// that does not exist): its controls, the content boxes, the no-printer warning, and reports
// printed through the dialog's own path to PDF files.

#include "PrintSupport.h"
#include "support/PdfCheck.h"
#include "support/QtTestMain.h"
#include "support/ScriptedDialogs.h"

#include "files/PedFile.h"
#include "files/Registrysettings.h"
#include "report/Report.h"
#include "widgets/Chart.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// What to print and the set-up's orientation come back in the next session's Print dialog.
TEST(PrintOptions, AreKeptForTheNextSession) {
    std::vector<bool> chosen;
    {
        TPrint first;
        for (QCheckBox* box :
             {&first.ResultSummaryBox(), &first.DataTableBox(), &first.GraphBox(), &first.AnalysisBox()}) {
            box->setChecked(!box->isChecked()); // each away from its default
            chosen.push_back(box->isChecked());
        }
    }
    ASSERT_TRUE(SaveSettingText(QStringLiteral("Print/Orientation"), QStringLiteral("landscape")));
    TPrint next;
    EXPECT_EQ((std::vector<bool>{next.ResultSummaryBox().isChecked(), next.DataTableBox().isChecked(),
                                 next.GraphBox().isChecked(), next.AnalysisBox().isChecked()}),
              chosen);
    EXPECT_EQ(next.Printer().pageLayout().orientation(), QPageLayout::Landscape);
    for (const char* key :
         {"Print/ResultSummary", "Print/DataTable", "Print/Graph", "Print/Analysis", "Print/Orientation"})
        (void)RemoveSetting(QLatin1String(key)); // the other tests start from the defaults
}

const QString NoContent = QStringLiteral("Please select at least one content type.");

struct TControlCase {
    const char* Name;
    const char* Object;
    QString Text;
    QRect Bounds;
};

class PrintControls : public testing::TestWithParam<TControlCase> {};

QString TextOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    return {};
}

TEST_P(PrintControls, ControlHasItsCaptionAndBounds) {
    const TControlCase& c = GetParam();
    TPrint dialog;
    dialog.show(); // lays out the group boxes' contents
    QCoreApplication::processEvents();
    auto* w = dialog.findChild<QWidget*>(c.Object);
    ASSERT_NE(w, nullptr) << c.Object;
    EXPECT_EQ(TextOf(w), c.Text);
    // Laid out for the desktop's font: a caption gets at least its design size, never less.
    if (!c.Text.isEmpty()) {
        EXPECT_GE(w->width(), c.Bounds.width()) << c.Object;
        EXPECT_GE(w->height(), c.Bounds.height()) << c.Object;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Print, PrintControls,
    testing::Values(TControlCase{"PrinterGroup", "gbPrinter", " Printer ", {8, 8, 401, 65}},
                    TControlCase{"NameLabel", "lPrinterName", "&Name:", {16, 16, 31, 13}},
                    TControlCase{"PrinterList", "cbPrinterList", "", {16, 32, 289, 21}},
                    TControlCase{"SetupButton", "bbPrinterSetup", "&Setup", {320, 16, 73, 41}},
                    TControlCase{
                        "ContentGroup", "gbContentSelection", " Content Selection ", {8, 80, 401, 57}},
                    TControlCase{"ResultSummaryBox", "cbResultSummary", "Result Summary", {20, 24, 97, 17}},
                    TControlCase{"DataTableBox", "cbDataTable", "Data &Table", {160, 24, 97, 17}},
                    TControlCase{"GraphBox", "cbGraph", "&Graph", {300, 24, 97, 17}},
                    TControlCase{"AnalysisBox", "cbAnalysis", "&Analysis", {20, 44, 97, 17}},
                    TControlCase{"PrintButton", "bbPrint", "&Print", {208, 144, 97, 41}},
                    TControlCase{"CancelButton", "bbCancel", "&Cancel", {312, 144, 97, 41}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PrintDialog, FormIsAFixedPrintDialogWithPrintAsDefaultAndAHiddenLogo) {
    TPrint dialog;
    EXPECT_EQ(dialog.windowTitle(), "Print");
    EXPECT_GE(dialog.width(), 417);
    EXPECT_GE(dialog.height(), 193);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_TRUE(dialog.findChild<QPushButton*>("bbPrint")->isDefault());
    EXPECT_FALSE(dialog.PrinterList().isEditable());
    EXPECT_EQ(dialog.findChild<QLabel*>("lPrinterName")->buddy(), &dialog.PrinterList());
    EXPECT_FALSE(dialog.AnalysisBox().isChecked());
    auto* logo = dialog.findChild<QLabel*>("iKelmorLogo");
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->isHidden());
    EXPECT_EQ(logo->pixmap().size(), QSize(827, 312));
}

TEST(PrintDialog, TabOrderRunsFromThePrinterListToCancel) {
    TPrint dialog;
    const QStringList expected{"cbPrinterList", "bbPrinterSetup", "cbResultSummary", "cbDataTable",
                               "cbGraph",       "cbAnalysis",     "bbPrint",         "bbCancel"};
    QStringList order;
    QWidget* w = &dialog.PrinterList();
    for (int guard = 0; guard < 100 && order.size() < expected.size(); ++guard, w = w->nextInFocusChain())
        if (expected.contains(w->objectName()) && (w->focusPolicy() & Qt::TabFocus) &&
            !order.contains(w->objectName()))
            order << w->objectName();
    EXPECT_EQ(order, expected);
}

TEST(PrintDialog, WithoutPrinterThePdfFileIsTheOneChoiceAndTheBoxesKeepTheirState) {
    TScriptedDialogsScope dialogs; // no warning any more: a report can still go to a file
    TPrint dialog;
    dialog.GraphBox().click();
    dialog.AnalysisBox().click();
    for (int showing = 1; showing <= 2; ++showing) {
        QTimer::singleShot(0, &dialog, &QDialog::reject);
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        ASSERT_EQ(dialog.PrinterList().count(), 1);
        EXPECT_EQ(dialog.PrinterList().currentText(), "PDF file");
        EXPECT_TRUE(dialog.PdfFileChosen);
        EXPECT_TRUE(dialog.ResultSummaryBox().isChecked());
        EXPECT_TRUE(dialog.DataTableBox().isChecked());
        EXPECT_FALSE(dialog.GraphBox().isChecked()) << "showing " << showing;
        EXPECT_TRUE(dialog.AnalysisBox().isChecked()) << "showing " << showing;
    }
    EXPECT_TRUE(dialogs->Messages().empty());
}

// The system's set-up as the dialog seam shows it reads as a set-up: its own title, an OK
// button rather than Print, and no print range.
TEST(PrinterSetup, IsTitledPrinterSetupWithAnOkButtonAndNoPrintRange) {
    QPrinter printer(QPrinter::HighResolution);
    QString title;
    QStringList buttons;
    bool rangeShown = true;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->isVisible())
                buttons << button->text();
        const auto* range = dialog->findChild<QWidget*>("gbPrintRange");
        rangeShown = range && range->isVisibleTo(dialog);
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_FALSE(DialogSeam().ExecutePrinterSetup(nullptr, printer));
    EXPECT_EQ(title, "Printer Setup");
    EXPECT_TRUE(buttons.contains("OK")) << buttons.join(", ").toStdString();
    EXPECT_FALSE(buttons.contains("&Print"));
    EXPECT_FALSE(rangeShown);
}

// The report through the dialog's own path, on the printer object pointed at a PDF file.
class PrintToPdf : public testing::Test {
protected:
    void SetUp() override { CreateForms(); }
    void TearDown() override { DestroyForms(); }
    // Chooses the list's PDF file entry; Print then asks for the file, which the test answers
    // with the path returned.
    QString UsePdf(QPageLayout::Orientation orientation = QPageLayout::Portrait) {
        Print->FillPrinterList();
        Print->PrinterList().setCurrentIndex(Print->PrinterList().count() - 1);
        Print->cbPrinterListSelect(Print->PrinterList().count() - 1);
        Print->Printer().setPageSize(QPageSize(QPageSize::A4));
        Print->Printer().setPageOrientation(orientation);
        return Dir.filePath("report.pdf");
    }
    QTemporaryDir Dir;
};

TEST_F(PrintToPdf, NothingCheckedAsksForContentKeepsTheDialogOpenAndPrintsNothing) {
    ShowTest(3);
    const QString pdf = UsePdf();
    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(mb::IdOk, NoContent);
    Print->ResultSummaryBox().setChecked(false);
    Print->DataTableBox().setChecked(false);
    Print->GraphBox().setChecked(false);
    Print->setResult(-1);
    Print->findChild<QPushButton*>("bbPrint")->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Flags, mb::OK | mb::IconInformation);
    EXPECT_EQ(Print->focusWidget(), &Print->DataTableBox());
    EXPECT_EQ(Print->result(), -1);
    EXPECT_FALSE(QFile::exists(pdf));
}

// Print to PDF proposes the test's name, in the folder of the PDF printed last; a download not
// saved yet its download time and serial number, never the report before's name.
TEST_F(PrintToPdf, ProposesTheTestsNameInTheLastFolder) {
    ShowTest(3);
    Main->ShownTest().MarkSaved(QStringLiteral("/bay2/front axle.PED"));
    const QString first = UsePdf();
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(first));
    Print->findChild<QPushButton*>("bbPrint")->click();
    Main->ShownTest().MarkSaved(QStringLiteral("/bay2/rear axle.PED"));
    dialogs->ExpectFileDialog(TScriptedDialogs::CancelDialog());
    Print->findChild<QPushButton*>("bbPrint")->click();
    ShowTest(3); // downloaded, not saved
    dialogs->ExpectFileDialog(TScriptedDialogs::CancelDialog());
    Print->findChild<QPushButton*>("bbPrint")->click();
    ASSERT_EQ(dialogs->FileDialogs().size(), 3u);
    EXPECT_EQ(dialogs->FileDialogs()[0].FileName, QStringLiteral("front axle.pdf"));
    EXPECT_EQ(dialogs->FileDialogs()[1].FileName, Dir.filePath(QStringLiteral("rear axle.pdf")));
    EXPECT_EQ(dialogs->FileDialogs()[2].FileName, Dir.filePath(QStringLiteral("20240603-091500-42.pdf")));
}

// A long report is made behind a progress dialog: Cancel leaves the older file and the
// dialog open; a finished one replaces the file and closes the dialog.
class LongPrint : public PrintToPdf, public testing::WithParamInterface<bool> {};

TEST_P(LongPrint, RunsBehindAProgressDialogAndCancelLeavesTheOlderFile) {
    const bool cancel = GetParam();
    ShowTest(60'000); // seconds of layout and drawing
    const QString pdf = UsePdf();
    {
        QFile older(pdf);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older report");
    }
    TScriptedDialogsScope dialogs; // no message may show
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(pdf));
    QSignalSpy finished(Print, &TPrint::PrintFinished);
    Print->setResult(-1);
    Print->findChild<QPushButton*>("bbPrint")->click();
    ASSERT_TRUE(Print->PrintRunning()) << "the click returns while the report is made";
    if (cancel) {
        auto* progress = Print->findChild<QProgressDialog*>();
        ASSERT_NE(progress, nullptr);
        QTimer::singleShot(100, progress, &QProgressDialog::cancel);
    }
    ASSERT_TRUE(finished.wait(120000));
    EXPECT_FALSE(Print->PrintRunning());
    EXPECT_EQ(Print->findChild<QProgressDialog*>(), nullptr) << "the progress goes with the report";
    EXPECT_EQ(Print->result(), cancel ? -1 : int(QDialog::Accepted));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_EQ(bytes == "older report", cancel);
    EXPECT_EQ(bytes.startsWith("%PDF"), !cancel);
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
}

INSTANTIATE_TEST_SUITE_P(Print, LongPrint, testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Cancelled" : "Finished"); });

struct TPdfCase {
    const char* Name;
    int Samples;
    QPageLayout::Orientation Orientation;
    TReportContent Content;
    bool MultiPage;
};

class PrintReport : public PrintToPdf, public testing::WithParamInterface<TPdfCase> {};

TEST_P(PrintReport, ReportOfTheShownTestReachesThePdfFile) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdfinfo or pdftotext missing (poppler-utils)";
    const TPdfCase& c = GetParam();
    ShowTest(c.Samples);
    const QStringList title = Main->Graph().TitleText();
    const QString pdf = UsePdf(c.Orientation);
    Print->ResultSummaryBox().setChecked(c.Content.ResultSummary);
    Print->DataTableBox().setChecked(c.Content.DataTable);
    Print->GraphBox().setChecked(c.Content.Graph);
    Print->AnalysisBox().setChecked(c.Content.Analysis);
    TScriptedDialogsScope dialogs; // any message would fail the test
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(pdf));
    Print->setResult(-1);
    Print->findChild<QPushButton*>("bbPrint")->click();
    EXPECT_EQ(Print->result(), QDialog::Accepted);
    EXPECT_EQ(Main->Graph().TitleText(), title) << "printing leaves the chart as it was";

    const TPdfInfo info = ReadPdfInfo(pdf);
    EXPECT_EQ(info.Width > info.Height, c.Orientation == QPageLayout::Landscape);
    EXPECT_EQ(info.Pages > 1, c.MultiPage);
    const QStringList pages = ReadPdfPages(pdf);
    ASSERT_EQ(pages.size(), info.Pages);
    const QList<QStringList> numbers = PageNumbersPerPage(pages);
    for (int k = 1; k <= info.Pages; ++k)
        EXPECT_EQ(numbers[k - 1], QStringList{QString("%1 of %2").arg(k).arg(info.Pages)});

    const QString text = pages.join('\n');
    EXPECT_TRUE(text.contains("Serial No.: 00042"));
    EXPECT_TRUE(
        text.contains("Data Downloaded: " + toolkit::DateTimeToStr(Main->ShownTest().Record().DownloadTime)));
    EXPECT_EQ(text.contains("Average Force: " + Main->AverageTextShown() + " N"), c.Content.ResultSummary);
    const QStringList rows = ExpectedRows(c.Samples);
    const int inOrder = RowsInOrder(text.split('\n'), rows);
    EXPECT_EQ(inOrder, c.Content.DataTable ? static_cast<int>(rows.size()) : 0);
    EXPECT_EQ(text.split('\n').contains("Analysis"), c.Content.Analysis);
}

// The window and the command line make a report of one test the same way: a file opened in
// the window and printed to PDF reads as the command line's report of the same file.
TEST_F(PrintToPdf, TheWindowPrintsTheCommandLinesPagesForTheSameFileAndOptions) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdfinfo or pdftotext missing (poppler-utils)";
    TScriptedDialogsScope dialogs; // any message would fail the test
    ShowTest(45);
    const QString ped = Dir.filePath("bay 3.PED");
    ASSERT_TRUE(SavePedFile(Main->ShownTest().Record(), ped));
    Main->ShownTest().Clear();
    Main->OpenFileAtStart(ped);
    const QString pdf = UsePdf(QPageLayout::Landscape);
    for (QCheckBox* box :
         {&Print->ResultSummaryBox(), &Print->DataTableBox(), &Print->GraphBox(), &Print->AnalysisBox()})
        box->setChecked(true);
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(pdf));
    Print->findChild<QPushButton*>("bbPrint")->click();

    const QString cliPdf = Dir.filePath("cli.pdf");
    QProcess cli;
    QProcessEnvironment english = QProcessEnvironment::systemEnvironment(); // the window's locale
    english.insert("LC_ALL", "en_US.UTF-8");
    cli.setProcessEnvironment(english);
    cli.start(QStringLiteral(TARVIX_BINARY_DIR "/cli/tarvix-cli"),
              {"report", ped, cliPdf, "--analysis", "--landscape"});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QStringList window = ReadPdfPages(pdf), command = ReadPdfPages(cliPdf);
    ASSERT_GT(window.size(), 1);
    // Printed a moment apart, the pages' feet may differ in their seconds.
    const QRegularExpression when(QStringLiteral(R"(printed \d+/\d+/\d+ \d+:\d+:\d+( [AP]M)?)"));
    const auto pages = [&](const QStringList& texts) {
        QString all = texts.join('\f');
        EXPECT_EQ(all.count(when), texts.size()) << "every page says when it was printed";
        return all.replace(when, QStringLiteral("printed")).toStdString();
    };
    EXPECT_EQ(pages(window), pages(command));
}

INSTANTIATE_TEST_SUITE_P(
    Print, PrintReport,
    testing::Values(
        TPdfCase{"ThreeSamplesOnOnePage", 3, QPageLayout::Portrait, {true, true, true}, false},
        TPdfCase{
            "FortyFiveSamplesLandscapeGraphOnPageTwo", 45, QPageLayout::Landscape, {true, true, true}, true},
        TPdfCase{"OnlyTheGraph", 45, QPageLayout::Portrait, {false, false, true}, false},
        TPdfCase{"OnlyTheSummary", 45, QPageLayout::Portrait, {true, false, false}, false},
        TPdfCase{"OnlyTheAnalysis", 45, QPageLayout::Portrait, {false, false, false, true}, false},
        TPdfCase{"TwoThousandSamplesOverPages", 2000, QPageLayout::Portrait, {true, true, true}, true},
        TPdfCase{"TableOnlyLandscapeOverPages", 2000, QPageLayout::Landscape, {false, true, false}, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// A source that is not the main window: the report must come from it alone.
class TFixedSource final : public TReportSource {
public:
    QString Caption() const override { return QStringLiteral("fixed"); }
    QString SerialNoText() const override { return QStringLiteral("77777"); }
    QString AverageText() const override { return QStringLiteral("12.5"); }
    QString PeakText() const override { return QStringLiteral("99.9"); }
    toolkit::TDateTime DownloadTime() const override { return 0; }
    int RowCount() const override { return 2; }
    QString CellText(int col, int row) const override {
        return row == 0 ? QString(col == 0 ? "Time (s)" : "Force (N)") : QString(col == 0 ? "0.0" : "4.2");
    }
    TGraph Graph() const override { return {}; }
};

// Answers the no-printer warning with OK and has the user click Print right after it.
struct TSourceCase {
    const char* Name;
    bool ThroughExecute; // else the standing source is replaced
    QString Serial;      // expected in the report; empty: nothing is printed
};

class PrintSource : public PrintToPdf, public testing::WithParamInterface<TSourceCase> {};

TEST_P(PrintSource, ReportComesFromTheSourceTheDialogWasGiven) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdfinfo or pdftotext missing (poppler-utils)";
    const TSourceCase& c = GetParam();
    ShowTest(3); // the main window shows serial number 00042
    const QString pdf = UsePdf();
    const TReportMaker fixed = [] { return std::make_unique<TFixedSource>(); };
    int accepted = 0;
    const QMetaObject::Connection counter = QObject::connect(Print, &QDialog::accepted, [&] { ++accepted; });
    TScriptedDialogsScope dialogs; // any message would fail the test
    if (!c.Serial.isEmpty())
        dialogs->ExpectFileDialog(TScriptedDialogs::Choose(pdf));
    if (c.ThroughExecute) {
        // The user presses Print in the shown dialog.
        QTimer::singleShot(0, Print, [] { Print->findChild<QPushButton*>("bbPrint")->click(); });
        Print->Execute(fixed);
        EXPECT_TRUE(Print->HasReportSource()) << "the standing source is back";
    } else {
        Print->SetReportSource(c.Serial.isEmpty() ? TReportMaker() : fixed);
        Print->findChild<QPushButton*>("bbPrint")->click();
        Print->SetReportSource([] { return Main->MakeReportSource(); });
    }
    QObject::disconnect(counter);
    if (c.Serial.isEmpty()) {
        EXPECT_EQ(accepted, 0);
        EXPECT_FALSE(QFile::exists(pdf));
        return;
    }
    EXPECT_EQ(accepted, 1);
    const QString text = ReadPdfPages(pdf).join('\n');
    EXPECT_TRUE(text.contains("Serial No.: " + c.Serial)) << text.toStdString();
    EXPECT_TRUE(text.contains("Peak Force: 99.9 N"));
    EXPECT_FALSE(text.contains("00042")) << "the main window's test was printed";
}

INSTANTIATE_TEST_SUITE_P(Print, PrintSource,
                         testing::Values(TSourceCase{"GivenForOneShowing", true, "77777"},
                                         TSourceCase{"SetAsTheStandingSource", false, "77777"},
                                         TSourceCase{"NoSourcePrintsNothing", false, ""}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

int main(int argc, char** argv) {
    // No printer: the print system's server is a socket that does not exist.
    qputenv("CUPS_SERVER", "/nonexistent/tarvix-test/cups.sock");
    return RunQtTests<QApplication>(argc, argv);
}
