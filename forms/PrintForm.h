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
#include <functional>
#include <memory>

namespace Ui {
class TPrint;
}
class QPrinter;
class QCheckBox;
class QComboBox;
class TBackgroundJob;

// Makes the report source Print reports on, at the moment Print is pressed: a source of its
// own (a copy of the test), so a long report can be made on a worker thread.
using TReportMaker = std::function<std::unique_ptr<TReportSource>()>;

class TPrint : public QDialog {
    Q_OBJECT
public:
    explicit TPrint(QWidget* parent = nullptr);
    ~TPrint() override;

    // The printer the report goes to: the system's default until the user picks another one
    // here or in the set-up, then that one for the rest of the run.
    QPrinter& Printer() { return *PrinterObject; }

    // What Print reports on while no showing of Execute supplies it (none: Print prints nothing).
    void SetReportSource(TReportMaker maker) { Maker = std::move(maker); }
    bool HasReportSource() const { return static_cast<bool>(Maker); }
    // Shows the dialog modally; its Print reports on what `maker` makes during this showing.
    int Execute(TReportMaker maker);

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
    void RememberOptions();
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
    TReportMaker Maker;
};
