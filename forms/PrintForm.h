#pragma once
// The print dialog: the printer list (the system's printers, read again on every showing),
// the system's printer set-up, the four content boxes (they keep the user's choice between
// showings) and Print, which prints the report of the source it was given on the chosen
// printer and closes the dialog. The dialog knows no other form: what it prints comes from
// its report source.

#include "forms/Dialogs.h"
#include "report/PrintTarget.h"
#include "report/ReportSource.h"

#include <QDialog>
#include <QImage>
#include <memory>

namespace Ui {
class TPrint;
}
class QPrinter;
class QCheckBox;
class QComboBox;
class TMain;
class TBackgroundJob;

// The report's texts and chart, read from a main window's controls as they are shown.
class TMainReportSource : public TReportSource {
public:
    explicit TMainReportSource(TMain& window) : Window(window) {}

    QString Caption() const override;
    QString FileName() const override;
    TForceUnit ForceUnit() const override;
    QString SerialNoText() const override;
    QString AverageText() const override;
    QString PeakText() const override;
    toolkit::TDateTime DownloadTime() const override;
    int RowCount() const override;
    QString CellText(int col, int row) const override;
    TGraph Graph() const override;
    std::optional<analysis::TAnalysis> Analysis() const override;
    std::vector<TTestRecordLine> DetailLines() const override;
    std::unique_ptr<TReportSource> Snapshot() const override;

private:
    TMain& Window;
};

class TPrint : public QDialog {
    Q_OBJECT
public:
    explicit TPrint(QWidget* parent = nullptr);
    ~TPrint() override;

    // The printer the report goes to: the system's default until the user picks another one
    // here or in the set-up, then that one for the rest of the run.
    QPrinter& Printer() { return *PrinterObject; }

    // The source Print reports on while no showing of Execute supplies one; not owned, it
    // must outlive the dialog's use of it (nullptr: Print prints nothing).
    void SetReportSource(TReportSource* source) { Source = source; }
    TReportSource* ReportSource() const { return Source; }
    // Shows the dialog modally; its Print reports on `source` during this showing.
    int Execute(TReportSource& source);

    // Fills the printer list from the system, ending with the "PDF file" entry; false when
    // the system has no printer (the list then holds that entry alone).
    bool FillPrinterList();
    // True while the list's choice is the PDF file: Print then asks for the file's name.
    bool PdfFileChosen = false;
    QString SetupFileName; // the PDF file chosen in the printer set-up, if any
    // The dialog that asks for it (through the dialog seam). It proposes the file chosen in the
    // set-up, or else the test's name in the folder last used.
    TFileDialog PdfDialog;

    // Event handlers, named after the control and the event.
    void FormShow();
    void bbPrinterSetupClick();
    void cbPrinterListSelect(int index);
    void bbPrintClick();

    // A long report is made on a worker thread behind a progress dialog with Cancel; true
    // while one is. PrintFinished is emitted when a report has ended, however it ended.
    bool PrintRunning() const { return Job != nullptr; }
    // Cancel, Esc and the title bar's close: a running report stops first, printing nothing.
    void reject() override;

    // The controls, for the main window's tests and this dialog's own.
    QComboBox& PrinterList();
    QCheckBox& ResultSummaryBox();
    QCheckBox& DataTableBox();
    QCheckBox& GraphBox();
    QCheckBox& AnalysisBox();

signals:
    void PrintFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConnectEvents(); // every signal-to-handler connection, in one place
    void PrintEnded(const TWriteResult& result, const TPrintTarget& target);
    void SetUpPdfDialog();
    std::unique_ptr<TBackgroundJob> Job;
    std::unique_ptr<Ui::TPrint> ui;
    std::unique_ptr<QPrinter> PrinterObject;
    TReportSource* Source = nullptr;
};
