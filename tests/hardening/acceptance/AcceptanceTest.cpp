// One brake test from the sensor to paper, on the real widgets (offscreen), as an engineer
// works with it: download a 600-sample test from the sensor at 9600 baud through the wizard,
// read its figures, save it, open it again, export it to Excel and CSV, print the report to a
// PDF file and close the program. Every file is read back by a reader of its own (Python's csv
// module, xlrd, poppler's pdfinfo and pdftotext, and the PED layout read byte by byte here).
#include "SimulatorProcess.h"
#include "data/Messages.h"
#include "forms/DownloadWizardForm.h"
#include "forms/MainForm.h"
#include "forms/PrintForm.h"
#include "support/PdfCheck.h"
#include "support/QtTestMain.h"
#include "support/ScriptedDialogs.h"
#include "support/TestForms.h"
#include "toolkit/Toolkit.h"
#include "tools/simulator/SimulatorOptions.h"
#include "widgets/Chart.h"
#include "widgets/LineSeries.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>

namespace {

const QString Title = QString::fromLatin1(ApplicationTitleText);
constexpr int Samples = 600;

// ---- What the engineer does ----------------------------------------------------------------

template <typename T> T* Find(QWidget* form, const char* name) {
    T* control = form ? form->findChild<T*>(QLatin1String(name)) : nullptr;
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
}

void Click(QWidget* form, const char* button) {
    if (QPushButton* b = Find<QPushButton>(form, button))
        b->click();
}

// Runs `action` when the wizard turns to `page`, after it has set the page up.
QMetaObject::Connection WhenWizardShows(const QString& page, std::function<void()> action) {
    QStackedWidget* pages = Find<QStackedWidget>(DownloadWizard, "pcWizard");
    return QObject::connect(pages, &QStackedWidget::currentChanged, DownloadWizard,
                            [pages, page, action](int) {
                                if (pages->currentWidget() && pages->currentWidget()->objectName() == page)
                                    QTimer::singleShot(0, DownloadWizard, action);
                            });
}

void MapCom5To(const QString& device) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelmor"),
                       QStringLiteral("Varento Pedal Effort Sensor"));
    settings.setValue(QStringLiteral("Ports/COM5"), device);
    settings.sync();
}

// ---- What the checks compare with ----------------------------------------------------------

std::vector<int16_t> SensorSamples() {
    std::vector<int16_t> samples;
    for (const int32_t s : sensorsim::BrakeTestCurve(Samples))
        samples.push_back(static_cast<int16_t>(s));
    return samples;
}

// Tenths of a newton as the program must show them: one decimal, thousands separated.
QString TenthsText(int tenths) {
    const int whole = std::abs(tenths) / 10;
    QString digits = QString::number(whole);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return (tenths < 0 ? QStringLiteral("-") : QString()) + digits + QLatin1Char('.') +
           QString::number(std::abs(tenths) % 10);
}

struct TPedFile {
    uint32_t SerialNo = 0;
    uint32_t Count = 0;
    uint16_t Rate = 0;
    std::vector<int16_t> Samples;
    bool Whole = false; // signature, version and length as the layout says
};

// The PED layout read byte by byte: signature, version, serial number, date, count, rate, samples.
TPedFile ReadPed(const QString& path) {
    QFile f(path);
    TPedFile ped;
    if (!f.open(QIODevice::ReadOnly))
        return ped;
    const QByteArray b = f.readAll();
    if (b.size() < 25 || !b.startsWith(QByteArray("PED\x1a\x01\x00", 6)))
        return ped;
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    ped.SerialNo = qFromLittleEndian<quint32>(p + 6);
    ped.Count = qFromLittleEndian<quint32>(p + 19);
    ped.Rate = qFromLittleEndian<quint16>(p + 23);
    ped.Whole = b.size() == 25 + 2 * qsizetype(ped.Count);
    for (uint32_t i = 0; ped.Whole && i < ped.Count; ++i)
        ped.Samples.push_back(qFromLittleEndian<qint16>(p + 25 + 2 * i));
    return ped;
}

// Rows of an exported file as another program reads them: the header cells, then time and
// force of every row. Empty when the reader is missing or failed.
struct TRows {
    QStringList Header;
    std::vector<std::pair<double, double>> Values;
};

TRows ReadWithPython(const QString& script, const QString& path) {
    const TProgramRun run =
        RunProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    TRows rows;
    if (run.Exit != 0) {
        ADD_FAILURE() << "python3 could not read " << path.toStdString() << ": " << run.Err.toStdString();
        return rows;
    }
    QStringList lines = run.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return rows;
    rows.Header = lines.takeFirst().split(QLatin1Char('\t'));
    for (const QString& line : lines) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        rows.Values.emplace_back(cells.value(0).toDouble(), cells.value(1).toDouble());
    }
    return rows;
}

const QString CsvReader =
    QStringLiteral("import csv, sys\n"
                   "rows = list(csv.reader(open(sys.argv[1], newline='')))\n"
                   "print('\\t'.join(rows[0]))\n"
                   "for r in rows[1:]: print('%r\\t%r' % (float(r[0]), float(r[1])))\n");
const QString XlsReader = QStringLiteral(
    "import sys, xlrd\n"
    "sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
    "print('\\t'.join(str(c.value) for c in sheet.row(0)))\n"
    "for r in range(1, sheet.nrows): print('%r\\t%r' % (sheet.cell_value(r, 0), sheet.cell_value(r, 1)))\n");

void ExpectRowsOfTheTest(const TRows& rows, const std::vector<int16_t>& samples, const char* reader) {
    EXPECT_EQ(rows.Header, (QStringList{QStringLiteral("Time (s)"), QStringLiteral("Force (N)")})) << reader;
    ASSERT_EQ(rows.Values.size(), samples.size()) << reader;
    for (size_t i = 0; i < samples.size(); ++i) {
        EXPECT_NEAR(rows.Values[i].first, i / 10.0, 1e-9) << reader << " row " << i;
        EXPECT_NEAR(rows.Values[i].second, samples[i] / 10.0, 1e-9) << reader << " row " << i;
    }
}

// ---- The story -------------------------------------------------------------------------------

TEST(Acceptance, AnEngineerDownloadsSavesReopensExportsAndPrintsABrakeTest) {
    ASSERT_NE(Main, nullptr);
    ASSERT_NE(DownloadWizard, nullptr);
    ASSERT_NE(Print, nullptr);
    QTemporaryDir desk;
    const std::vector<int16_t> sent = SensorSamples();
    const int peak = *std::max_element(sent.begin(), sent.end());
    const double mean = std::accumulate(sent.begin(), sent.end(), 0.0) / sent.size() / 10.0;

    // The sensor holds a 600-sample test and talks at 9600 baud on COM5.
    TSimulatorProcess sensor({"--serial", "42", "--count", QString::number(Samples), "--pace", "9600"});
    ASSERT_TRUE(sensor.Started()) << TSimulatorProcess::Program().toStdString();
    MapCom5To(sensor.Link());
    Main->show();

    // I click Download, choose COM5 and Next, switch the sensor on, and Finish once it is in.
    QString serialShown, durationShown, countShown;
    {
        TScriptedDialogsScope dialogs; // no message may interrupt a good download
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, DownloadWizard, [] {
            ADD_FAILURE() << "the download did not end within a minute";
            DownloadWizard->done(QDialog::Rejected);
        });
        watchdog.start(60000);
        const QMetaObject::Connection atFinish = WhenWizardShows(QStringLiteral("tsFinished"), [&] {
            serialShown = Find<QLineEdit>(DownloadWizard, "lePESSerialNo")->text();
            durationShown = Find<QLineEdit>(DownloadWizard, "leTestDuration")->text();
            countShown = Find<QLineEdit>(DownloadWizard, "leNoOfSamples")->text();
            Click(DownloadWizard, "bbFinish");
        });
        QTimer::singleShot(0, DownloadWizard, [] {
            Find<QComboBox>(DownloadWizard, "cbSerialPort")->setCurrentIndex(4);
            Click(DownloadWizard, "bbNext");
        });
        Click(Main, "bbDownload");
        QObject::disconnect(atFinish);
    }
    // The wizard told me what came in, and the main window shows it, untitled and unsaved.
    EXPECT_EQ(serialShown, QStringLiteral("00042"));
    EXPECT_EQ(durationShown, QStringLiteral("59.9"));
    EXPECT_EQ(countShown, QStringLiteral("600"));
    EXPECT_EQ(Main->windowTitle(), QStringLiteral("Untitled - ") + Title);
    EXPECT_EQ(Main->ShownTest().Record().Samples, sent);
    EXPECT_FALSE(Main->ShownTest().Record().Saved);
    EXPECT_EQ(Main->SerialNoTextShown(), QStringLiteral("00042"));
    EXPECT_EQ(Main->PeakTextShown(), TenthsText(peak));
    EXPECT_NEAR(Main->AverageTextShown().remove(QLatin1Char(',')).toDouble(), mean, 0.05 + 1e-9);
    TStringGrid& table = Main->DataGrid();
    ASSERT_EQ(table.RowCount(), Samples + 1);
    for (int i = 0; i < Samples; ++i) {
        EXPECT_EQ(table.Cells(0, i + 1), TenthsText(i)) << "time of row " << i;
        EXPECT_EQ(table.Cells(1, i + 1), TenthsText(sent[i])) << "force of row " << i;
    }
    const TLineSeries& graph = Main->Graph().GetSeries(0);
    ASSERT_EQ(graph.Count(), static_cast<size_t>(Samples));
    double highest = graph.YValue(0);
    for (size_t i = 1; i < graph.Count(); ++i)
        highest = std::max(highest, graph.YValue(i));
    EXPECT_NEAR(highest, peak / 10.0, 1e-9);
    const toolkit::TDateTime downloaded = Main->ShownTest().Record().DownloadTime;

    // I save it as "brake test" on my desk: the file holds exactly that test.
    const QString ped = desk.filePath(QStringLiteral("brake test.PED"));
    {
        TScriptedDialogsScope dialogs;
        dialogs->ExpectFileDialog(TScriptedDialogs::Choose(desk.filePath(QStringLiteral("brake test"))));
        Click(Main, "bbSaveAs");
    }
    EXPECT_EQ(Main->windowTitle(), QStringLiteral("brake test - ") + Title);
    const TPedFile saved = ReadPed(ped);
    EXPECT_TRUE(saved.Whole);
    EXPECT_EQ(saved.SerialNo, 42u);
    EXPECT_EQ(saved.Rate, 10u);
    EXPECT_EQ(saved.Samples, sent);

    // I open it again (no save prompt: it is saved) and see the same test.
    {
        TScriptedDialogsScope dialogs;
        dialogs->ExpectFileDialog(TScriptedDialogs::Choose(ped));
        Click(Main, "bbOpen");
    }
    EXPECT_EQ(Main->ShownTest().Record().FileName, ped);
    EXPECT_EQ(Main->ShownTest().Record().Samples, sent);
    EXPECT_NEAR(Main->ShownTest().Record().DownloadTime, downloaded, 0.5 / 86400000.0)
        << "kept to the millisecond";
    EXPECT_EQ(Main->PeakTextShown(), TenthsText(peak));
    EXPECT_EQ(Main->windowTitle(), QStringLiteral("brake test - ") + Title);

    // I export it to Excel and to CSV; other programs read every row back.
    const QString xls = desk.filePath(QStringLiteral("brake test.XLS"));
    const QString csv = desk.filePath(QStringLiteral("brake test.CSV"));
    {
        TScriptedDialogsScope dialogs;
        dialogs->ExpectFileDialog(TScriptedDialogs::Choose(xls, 1));
        dialogs->ExpectFileDialog(TScriptedDialogs::Choose(csv, 2));
        Click(Main, "bbExport");
        Click(Main, "bbExport");
    }
    ExpectRowsOfTheTest(ReadWithPython(XlsReader, xls), sent, "xlrd");
    ExpectRowsOfTheTest(ReadWithPython(CsvReader, csv), sent, "csv");

    // I print the report to a PDF file: a summary, every row of the table, numbered pages.
    ASSERT_TRUE(HavePdfTools()) << "pdfinfo and pdftotext (poppler-utils) are needed";
    const QString pdf = desk.filePath(QStringLiteral("brake test.pdf"));
    Print->FillPrinterList();
    Print->PrinterList().setCurrentIndex(Print->PrinterList().count() - 1); // "PDF file"
    Print->cbPrinterListSelect(Print->PrinterList().count() - 1);
    Print->Printer().setPageSize(QPageSize(QPageSize::A4));
    Print->Printer().setPageOrientation(QPageLayout::Portrait);
    {
        TScriptedDialogsScope dialogs;
        dialogs->ExpectFileDialog(TScriptedDialogs::Choose(pdf));
        Click(Print, "bbPrint");
    }
    const TPdfInfo info = ReadPdfInfo(pdf);
    EXPECT_GE(info.Pages, 2);
    EXPECT_NEAR(info.Width, 595, 1);
    EXPECT_NEAR(info.Height, 842, 1);
    const QStringList pages = ReadPdfPages(pdf);
    ASSERT_EQ(pages.size(), info.Pages);
    const QList<QStringList> numbers = PageNumbersPerPage(pages);
    for (int k = 1; k <= info.Pages; ++k)
        EXPECT_EQ(numbers.value(k - 1), QStringList{QString("%1 of %2").arg(k).arg(info.Pages)})
            << "page " << k;
    // Compatibility form: the title's "ff" may be set as one ligature glyph.
    const QString text = pages.join(QLatin1Char('\n')).normalized(QString::NormalizationForm_KC);
    EXPECT_TRUE(text.contains(Title));
    EXPECT_TRUE(text.contains(QStringLiteral("Serial No.: 00042")));
    EXPECT_TRUE(text.contains(QStringLiteral("Peak Force: ") + TenthsText(peak) + QStringLiteral(" N")));
    QStringList rows;
    for (int i = 0; i < Samples; ++i)
        rows << TenthsText(i) + QLatin1Char(' ') + TenthsText(sent[i]);
    EXPECT_EQ(RowsInOrder(text.split(QLatin1Char('\n')), rows), Samples);

    // I close the program: the test is saved, so it asks nothing.
    {
        TScriptedDialogsScope dialogs;
        EXPECT_TRUE(Main->close());
    }
    EXPECT_FALSE(Main->isVisible());
    EXPECT_TRUE(QFile::exists(ped));
}

} // namespace

int main(int argc, char** argv) {
    TQtTestMain options;
    options.BeforeRun = [] { CreateForms(); };
    options.AfterRun = [] { DestroyForms(); };
    return RunQtTests<QApplication>(argc, argv, options);
}
