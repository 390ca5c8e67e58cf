// The main window's commands that hand the test on: Export to an Excel or CSV file, the
// table's Copy and Select All, Copy Graph and Save Graph As, and the Print and About buttons.
#include "forms/ArchiveLink.h"
#include "forms/BackgroundJob.h"
#include "forms/DownloadWizardForm.h"
#include "forms/MainForm.h"
#include "ui_MainForm.h"

#include "data/ForceSeries.h"
#include "data/Messages.h"
#include "files/Formats.h"
#include "files/Registrysettings.h"
#include "plot/AnalysisOverlay.h"
#include "report/GraphFile.h"
#include "report/RecordSource.h"
#include "toolkit/Toolkit.h"
#include "widgets/Chart.h"

#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

#include "forms/AboutForm.h"
#include "forms/DownloadWizardForm.h"
#include "forms/PrintForm.h"
#include "toolkit/Result.h"

namespace {

// The graph dialog's type by its 1-based filter index; nullptr for none.
const TGraphFileType* GraphTypeAt(int filterIndex) {
    return filterIndex >= 1 && filterIndex <= int(std::size(GraphFileTypes))
               ? &GraphFileTypes[filterIndex - 1]
               : nullptr;
}
// Copies of more rows than this show the wait cursor.
constexpr int BusyCursorRows = 20000;
// Copies of more rows than this (about 0.2 s of formatting) run on a worker thread.
constexpr int BackgroundCopyRows = 500'000;
// Exports of more points than this (about 0.1 s for a workbook) run on a worker thread; their
// progress dialog shows once they have taken 0.3 s.
constexpr size_t BackgroundExportPoints = 200'000;

// The table's shape while no test is shown.
bool IsEmptyShape(const TStringGrid& grid) {
    return grid.ColCount() == 1 && grid.RowCount() == 1;
}

} // namespace

void TMain::bbExportClick() {
    // The button is disabled without a test; a stray call must not write an empty file.
    if (!Shown.HasTest() || ExportRunning())
        return;
    ExportDialog.FileName = toolkit::FileNameWithoutExt(Shown.Record().FileName);
    const bool localized = ExportDialog.OptionChecked;
    if (!ExportDialog.Execute(this))
        return;
    if (ExportDialog.OptionChecked != localized)
        ReportSettingNotSaved(SaveLocalizedHeadings(ExportDialog.OptionChecked));
    const QString path = QFileInfo(ExportDialog.FileName).absoluteFilePath();

    const files::TExportType* type = files::ExportTypeAt(ExportDialog.FilterIndex);
    if (!type)
        return; // the dialog offers no other type
    const TExportFormat format = type->Format;

    // Export never touches the record: Saved, the caption and the display stay as they are.
    bool inBackground = false;
    const TWriteResult written = GuardMemory([&] {
        TForceSeries series = ForceSeriesOf(Shown.Record(), Shown.Unit(),
                                            ExportDialog.OptionChecked ? TTextFor::People : TTextFor::Files);
        if (series.Count() > BackgroundExportPoints) {
            StartBackgroundExport(std::move(series), path, format);
            inBackground = true;
            return TWriteResult{};
        }
        const TBusyCursor busy;
        return ExportForceSeries(series, path, format);
    });
    if (inBackground)
        return;
    ReportExportFailure(written, path);
    emit ExportFinished();
}

void TMain::StartBackgroundExport(TForceSeries series, const QString& path, TExportFormat format) {
    auto job = std::make_unique<TBackgroundJob>(this, windowTitle(),
                                                tr("Exporting data to file \"%1\"...").arg(path));
    auto result = std::make_shared<TWriteResult>();
    connect(job.get(), &TBackgroundJob::Finished, this, [this, result, path] {
        ExportJob.release()->deleteLater();
        ui->bbExport->setEnabled(Shown.HasTest());
        ReportExportFailure(*result, path);
        emit ExportFinished();
    });
    auto work = [result, path, format,
                 series = std::move(series)](const TBackgroundJob::TProgress& progress) {
        *result = GuardMemory([&] {
            return ExportForceSeries(series, path, format, [&progress](size_t done, size_t total) {
                return progress(total ? double(done) / double(total) : 0.0);
            });
        });
    };
    int error = 0;
    if (!job->Start(std::move(work), &error)) {
        // No thread for it: the export ends at once as a failure with the system's reason.
        ReportExportFailure(TWriteResult::Failure(TWriteCode::WriteFailed, error), path);
        emit ExportFinished();
        return;
    }
    ui->bbExport->setEnabled(false);
    ExportJob = std::move(job);
}

// Here, where the export job is complete: the window waits for a running export's thread.
TMain::~TMain() {
    CancelLongWork();
}

void TMain::CancelLongWork() {
    // A job's destructor stops its work and waits for it: an export's target keeps the older
    // file, the clipboard keeps what it held.
    ExportJob.reset();
    CopyJob.reset();
}

void TMain::ReportExportFailure(const TWriteResult& result, const QString& path) {
    if (result || result.Code == TWriteCode::Cancelled)
        return; // a cancelled export leaves the older file and asks nothing
    ApplicationMessageBox(this, WithReason(ExportFailureText(result, path), result.Reason()),
                          mb::OK | mb::IconError);
}

void TMain::ExportDialogTypeChange() {
    if (const files::TExportType* type = files::ExportTypeAt(ExportDialog.FilterIndex))
        ExportDialog.DefaultExt = type->Extension;
}

void TMain::SetUpGraphAndExportTypes() {
    GraphDialog.Kind = TFileDialog::TKind::Save;
    GraphDialog.Title = tr("Save Graph As");
    GraphDialog.Filter = GraphFileFilter();
    GraphDialog.DefaultExt = QLatin1String(GraphFileTypes[0].Extension);
    GraphDialog.FilterIndex = 1;
    GraphDialog.FileMustExist = false;
    GraphDialog.OverwritePrompt = true;
    GraphDialog.OnTypeChange = [this] { GraphDialogTypeChange(); };
}

void TMain::GraphDialogTypeChange() {
    if (const TGraphFileType* type = GraphTypeAt(GraphDialog.FilterIndex))
        GraphDialog.DefaultExt = QLatin1String(type->Extension);
}

void TMain::pmDataTablePopup() {
    const bool enabled = !IsEmptyShape(DataGrid());
    ui->pmDataTable_Copy->setEnabled(enabled);
    ui->pmDataTable_SelectAll->setEnabled(enabled);
}

void TMain::pmDataTable_SelectAllClick() {
    TStringGrid& grid = DataGrid();
    if (IsEmptyShape(grid) || grid.RowCount() < 2)
        return; // no data rows to select
    grid.SetSelection(TGridRect{0, 1, grid.ColCount() - 1, grid.RowCount() - 1});
}

void TMain::pmDataTable_CopyClick() {
    const TStringGrid& grid = DataGrid();
    if (IsEmptyShape(grid) || grid.ColCount() < 2 || CopyJob)
        return;
    const TGridRect selection = grid.Selection();
    const int top = std::max(selection.Top, 0);
    const int bottom = std::min(selection.Bottom, grid.RowCount() - 1);
    // Both columns of every selected row, whatever columns the selection covers.
    if (bottom - top < BackgroundCopyRows) {
        std::optional<TBusyCursor> busy;
        if (bottom - top >= BusyCursorRows)
            busy.emplace();
        if (!toolkit::WithinMemory([&] {
                QGuiApplication::clipboard()->setText(
                    TableRowsText(Shown.Record(), top, bottom, Shown.Unit()));
            }))
            ReportCopyFailure(ENOMEM);
        return;
    }
    // Seconds of formatting: on a worker thread over a copy of the test; the clipboard changes
    // only when the whole text is made.
    struct TCopied {
        std::optional<QString> Text;
        bool NoMemory = false;
    };
    auto copied = std::make_shared<TCopied>();
    auto job = std::make_unique<TBackgroundJob>(
        this, windowTitle(), tr("Copying %1 rows to the clipboard...").arg(bottom - top + 1));
    connect(job.get(), &TBackgroundJob::Finished, this, [this, copied] {
        CopyJob.release()->deleteLater();
        if (copied->NoMemory)
            ReportCopyFailure(ENOMEM);
        else if (copied->Text)
            QGuiApplication::clipboard()->setText(std::move(*copied->Text));
        emit CopyFinished();
    });
    int error = 0;
    auto work = [copied, top, bottom, test = Shown.SharedRecord(),
                 unit = Shown.Unit()](const TBackgroundJob::TProgress& progress) {
        if (!toolkit::WithinMemory(
                [&] { copied->Text = TableRowsText(*test, top, bottom, progress, unit); })) {
            copied->Text.reset();
            copied->NoMemory = true;
        }
    };
    bool started = false;
    if (!toolkit::WithinMemory([&] { started = job->Start(std::move(work), &error); }))
        error = ENOMEM; // no room for the worker
    if (started) {
        CopyJob = std::move(job);
        return;
    }
    ReportCopyFailure(error);
    emit CopyFinished();
}

void TMain::ReportCopyFailure(int error) {
    const QString message = error == ENOMEM ? NoMemoryMessage(TNoMemoryFor::CopyRows)
                                            : WithReason(tr("Failed to copy the rows to the clipboard."),
                                                         QString::fromLocal8Bit(std::strerror(error)));
    ApplicationMessageBox(this, message, mb::OK | mb::IconError);
}

void TMain::pmGraph_CopyGraphClick() {
    Graph().CopyToClipboardBitmap();
}

void TMain::pmGraph_SaveGraphAsClick() {
    GraphDialog.FileName = toolkit::FileNameWithoutExt(Shown.Record().FileName);
    if (!GraphDialog.Execute(this))
        return;
    const QString path = QFileInfo(GraphDialog.FileName).absoluteFilePath();
    // A known extension names the type; any other name takes the type chosen in the dialog.
    std::optional<TGraphFileFormat> format = GraphFileFormatOf(path);
    if (!format) {
        const TGraphFileType* type = GraphTypeAt(GraphDialog.FilterIndex);
        format = type ? type->Format : TGraphFileFormat::Png;
    }
    const TWriteResult written = GuardMemory([&] {
        const TBusyCursor busy;
        // As on screen: the chart's view and size, its cursors and the analysis' marks.
        return WriteGraphFile(Graph().CurrentGraph(), Graph().size(), path, *format);
    });
    if (written)
        return;
    const QString message = written.Code == TWriteCode::OutOfMemory
                                ? NoMemoryMessage(TNoMemoryFor::SaveGraph, path)
                                : WriteFailureMessage(path);
    ApplicationMessageBox(this, WithReason(message, written.Reason()), mb::OK | mb::IconError);
}

std::unique_ptr<TReportSource> TMain::MakeReportSource() const {
    // The test as the window holds it: its record, unit, analysis, details and the graph's
    // view. The marks go with it even while the Analysis panel is closed: the report's Analysis
    // section draws them (and leaves them out when the section is not printed).
    const TGraph shown = ui->cGraph->CurrentGraph();
    auto source = std::make_unique<TRecordReportSource>(Shown.Record(), windowTitle(), shown);
    if (shown.Overlay.Applications.empty() && shown.Overlay.Limits.empty()) {
        // The cursors stay as shown; the marks are made over the source's own points.
        TGraphOverlay overlay = shown.Overlay;
        const TGraphOverlay marks =
            chart::AnalysisOverlay(*source->Graph().X, Shown.Analysis(), Shown.Unit());
        overlay.Applications = marks.Applications;
        overlay.Limits = marks.Limits;
        source->SetOverlay(overlay);
    }
    source->SetAnalysis(Shown.Analysis());
    std::vector<TTestRecordLine> lines =
        TestRecordReportLines(Shown.Details(), !RecordWarningShown().isEmpty());
    // The sensor's calibration, when the archive's register knows it, closes the details (as the
    // command line's report has it).
    if (Calibration)
        //: The label of the sensor's calibration status among the test's details.
        lines.push_back({tr("Calibration:"), *Calibration});
    source->SetDetailLines(std::move(lines));
    return source;
}

void TMain::bbPrintClick() {
    // The report shows this window's test as it is now.
    PrintDialog().Execute([this] { return MakeReportSource(); });
}

void TMain::bbAboutClick() {
    AboutBox().exec();
}

TDownloadWizard& TMain::DownloadWizard() {
    if (!WizardDialog)
        WizardDialog = std::make_unique<TDownloadWizard>(this);
    return *WizardDialog;
}

TAbout& TMain::AboutBox() {
    if (!AboutDialog)
        AboutDialog = std::make_unique<TAbout>(this);
    return *AboutDialog;
}

TPrint& TMain::PrintDialog() {
    if (!PrintForm) {
        PrintForm = std::make_unique<TPrint>(this);
        // Its standing source: what the window shows, also when the dialog is driven on its
        // own rather than through the window's Print.
        PrintForm->SetReportSource([this] { return MakeReportSource(); });
    }
    return *PrintForm;
}
