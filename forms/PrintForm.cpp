// The print dialog.
#include "forms/PrintForm.h"
#include "ui_PrintForm.h"

#include "data/Messages.h"
#include "files/Registrysettings.h"
#include "forms/BackgroundJob.h"
#include "forms/Dialogs.h"
#include "forms/Resources.h"
#include "plot/AnalysisOverlay.h"
#include "report/PaintCanvas.h"
#include "report/RecordSource.h"
#include "report/Report.h"
#include "toolkit/Result.h"
#include "toolkit/Toolkit.h"
#include "widgets/Chart.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QShowEvent>
#include <cerrno>
#include <exception>
#include <memory>
#include <new>
#include <utility>

namespace {

// Reports of more rows than this (about 0.2 s) are made on a worker thread.
constexpr int BackgroundPrintRows = 10'000;
const QString OrientationKey = QStringLiteral("Print/Orientation");

} // namespace

TPrint::TPrint(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TPrint>()),
      PrinterObject(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    InitTarvixResources();
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->bbPrinterSetup->setIcon(GlyphIcon(TGlyph::Setup));
    ui->bbPrint->setIcon(GlyphIcon(TGlyph::Print));
    ui->bbCancel->setIcon(GlyphIcon(TGlyph::Cancel));
    FitDialogSize(*this, QSize(417, 193));
    // The hidden image holds the logo the page heading draws, at its bitmap size.
    ui->iKelmorLogo->setPixmap(QPixmap::fromImage(KelmorLogoImage()));
    ui->iKelmorLogo->resize(KelmorLogoSize);
    ui->iKelmorLogo->hide();
    SetUpPdfDialog();
    RememberOptions();
    ConnectEvents();
}

// What to print and the orientation are kept between sessions ([Print] in the settings); a
// choice never made keeps the form's default.
void TPrint::RememberOptions() {
    const std::pair<QCheckBox*, QString> boxes[] = {
        {ui->cbResultSummary, QStringLiteral("Print/ResultSummary")},
        {ui->cbDataTable, QStringLiteral("Print/DataTable")},
        {ui->cbGraph, QStringLiteral("Print/Graph")},
        {ui->cbAnalysis, QStringLiteral("Print/Analysis")}};
    for (const auto& [box, key] : boxes) {
        if (!LoadSettingText(key).isEmpty())
            box->setChecked(LoadSettingFlag(key));
        connect(box, &QCheckBox::toggled, this, [key = key](bool on) { (void)SaveSettingFlag(key, on); });
    }
    const QString orientation = LoadSettingText(OrientationKey);
    if (orientation == QLatin1String("landscape"))
        Printer().setPageOrientation(QPageLayout::Landscape);
    else if (orientation == QLatin1String("portrait"))
        Printer().setPageOrientation(QPageLayout::Portrait);
}

TPrint::~TPrint() = default;

void TPrint::SetUpPdfDialog() {
    PdfDialog.Kind = TFileDialog::TKind::Save;
    PdfDialog.Title = tr("Print to PDF File");
    PdfDialog.Filter = tr("PDF Files (*.pdf)") + QStringLiteral("|*.pdf");
    PdfDialog.DefaultExt = QStringLiteral("pdf");
    PdfDialog.OverwritePrompt = true;
}

int TPrint::Execute(TReportMaker maker) {
    // The standing source comes back afterwards: `maker` may not outlive this call.
    TReportMaker standing = std::exchange(Maker, std::move(maker));
    const int result = exec();
    Maker = std::move(standing);
    return result;
}

void TPrint::ConnectEvents() {
    // activated: a choice of the user's, not the list being filled.
    connect(ui->cbPrinterList, &QComboBox::activated, this, &TPrint::cbPrinterListSelect);
    connect(ui->bbPrinterSetup, &QPushButton::clicked, this, &TPrint::bbPrinterSetupClick);
    connect(ui->bbPrint, &QPushButton::clicked, this, &TPrint::bbPrintClick);
    connect(ui->bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QComboBox& TPrint::PrinterList() {
    return *ui->cbPrinterList;
}
QCheckBox& TPrint::ResultSummaryBox() {
    return *ui->cbResultSummary;
}
QCheckBox& TPrint::DataTableBox() {
    return *ui->cbDataTable;
}
QCheckBox& TPrint::GraphBox() {
    return *ui->cbGraph;
}
QCheckBox& TPrint::AnalysisBox() {
    return *ui->cbAnalysis;
}

void TPrint::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TPrint::FormShow() {
    FillPrinterList();
}

bool TPrint::FillPrinterList() {
    ui->cbPrinterList->clear();
    // Asked again every time, so printers added or removed since the last showing show up.
    // The last entry makes a PDF file, so a report can be made without any printer.
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    ui->cbPrinterList->addItems(printers);
    //: The printer list's entry that prints the report to a PDF file.
    ui->cbPrinterList->addItem(tr("PDF file"));
    int index = printers.indexOf(Printer().printerName());
    if (!PdfFileChosen && index < 0 && !printers.isEmpty()) {
        // The printer in use is gone (or none was chosen yet): the system's default, else the first.
        index = std::max(0, static_cast<int>(printers.indexOf(QPrinterInfo::defaultPrinterName())));
        Printer().setPrinterName(printers[index]);
    }
    if (PdfFileChosen || index < 0) {
        PdfFileChosen = true;
        index = static_cast<int>(printers.size());
    }
    ui->cbPrinterList->setCurrentIndex(index);
    return !printers.isEmpty();
}

void TPrint::bbPrinterSetupClick() {
    // The set-up opens on what the list shows: the printer, or printing to the PDF file.
    const QString printer = Printer().printerName();
    if (PdfFileChosen)
        Printer().setOutputFileName(PdfDialog.FileName.isEmpty() ? QStringLiteral("report.pdf")
                                                                 : PdfDialog.FileName);
    const bool confirmed = DialogSeam().ExecutePrinterSetup(this, Printer());
    const bool toFile = Printer().outputFormat() == QPrinter::PdfFormat;
    if (confirmed) {
        (void)SaveSettingText(OrientationKey, Printer().pageLayout().orientation() == QPageLayout::Landscape
                                                  ? QStringLiteral("landscape")
                                                  : QStringLiteral("portrait"));
        PdfFileChosen = toFile;
        SetupFileName = toFile ? Printer().outputFileName() : QString();
        if (toFile)
            PdfDialog.FileName = SetupFileName;
    }
    // The printer itself never keeps writing to a file: a file is the list's PDF file entry,
    // whose name Print asks for.
    if (toFile) {
        Printer().setOutputFileName(QString());
        Printer().setPrinterName(printer);
    }
    if (confirmed)
        FillPrinterList();
}

void TPrint::cbPrinterListSelect(int index) {
    if (index < 0 || index >= ui->cbPrinterList->count())
        return;
    PdfFileChosen = index == ui->cbPrinterList->count() - 1;
    if (!PdfFileChosen)
        Printer().setPrinterName(ui->cbPrinterList->itemText(index));
}

void TPrint::bbPrintClick() {
    const TReportContent content{ui->cbResultSummary->isChecked(), ui->cbDataTable->isChecked(),
                                 ui->cbGraph->isChecked(), ui->cbAnalysis->isChecked()};
    if (!content.ResultSummary && !content.DataTable && !content.Graph && !content.Analysis) {
        ApplicationMessageBox(this, tr("Please select at least one content type."),
                              mb::OK | mb::IconInformation);
        ui->cbDataTable->setFocus();
        return;
    }
    if (!Maker || Job)
        return;
    // The report is made from a source of its own, whatever the size; the size only decides
    // whether it is made here or on a worker thread.
    std::shared_ptr<TReportSource> source;
    if (!toolkit::WithinMemory([&] { source = Maker(); })) {
        PrintEnded(TWriteResult::Failure(TWriteCode::OutOfMemory, ENOMEM), PrintTargetOf(Printer()));
        return;
    }
    if (!source)
        return;
    Printer().setDocName(source->Caption());
    TPrintTarget target = PrintTargetOf(Printer());
    target.FileName.clear(); // the report goes where the list shows, nowhere else
    if (PdfFileChosen) {
        // A test not saved yet is named as Save As would name it, never as the report before.
        QString test = toolkit::FileNameWithoutExt(source->FileName());
        if (test.isEmpty())
            test = DownloadFileBase(source->DownloadTime(), source->SerialNoText());
        if (SetupFileName.isEmpty() && !test.isEmpty()) {
            const QString last = PdfDialog.FileName;
            const QString name = test + QStringLiteral(".pdf");
            PdfDialog.FileName = last.contains(QLatin1Char('/'))
                                     ? QFileInfo(last).absolutePath() + QLatin1Char('/') + name
                                     : name;
        }
        if (!PdfDialog.Execute(this))
            return;
        target.FileName = PdfDialog.FileName;
    }
    if (source->RowCount() <= BackgroundPrintRows) {
        const TBusyCursor busy;
        PrintEnded(PrintReport(*source, target, content), target);
        return;
    }
    auto result = std::make_shared<TWriteResult>();
    auto job = std::make_unique<TBackgroundJob>(this, windowTitle(), tr("Printing the report..."));
    connect(job.get(), &TBackgroundJob::Finished, this, [this, result, target] {
        Job.release()->deleteLater();
        PrintEnded(*result, target);
    });
    auto work = [result, target, content, source](const TBackgroundJob::TProgress& progress) {
        *result = PrintReport(*source, target, content, nullptr, progress);
    };
    int error = 0;
    if (!job->Start(std::move(work), &error)) {
        PrintEnded(TWriteResult::Failure(TWriteCode::WriteFailed, error), target);
        return;
    }
    Job = std::move(job);
}

void TPrint::PrintEnded(const TWriteResult& result, const TPrintTarget& target) {
    if (result) {
        accept();
    } else if (result.Code != TWriteCode::Cancelled) {
        // Not reported as printed when the job never reached the printer.
        const QString where = target.FileName.isEmpty() ? target.PrinterName : target.FileName;
        const QString message = result.Code == TWriteCode::OutOfMemory
                                    ? NoMemoryMessage(TNoMemoryFor::PrintReportOn, where)
                                    //: %1 is the printer or the PDF file.
                                    : tr("Failed to print the report on \"%1\".").arg(where);
        ApplicationMessageBox(this, WithReason(message, result.Reason()), mb::OK | mb::IconError);
    }
    emit PrintFinished(); // a cancelled report leaves the dialog open, as it was
}

void TPrint::reject() {
    Job.reset(); // stops a running report and waits for it: nothing is printed
    QDialog::reject();
}
