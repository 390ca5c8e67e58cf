#pragma once
// The print dialog: the printer list (the system's printers, read again on every showing),
// the system's printer set-up, the three content boxes (they keep the user's choice between
// showings) and Print, which prints the report of the test shown in the main window on the
// chosen printer and closes the dialog.

#include <QDialog>
#include <QImage>
#include <memory>

namespace Ui {
class TPrint;
}
class QPrinter;
class QCheckBox;
class QComboBox;

class TPrint : public QDialog {
    Q_OBJECT
public:
    explicit TPrint(QWidget* parent = nullptr);
    ~TPrint() override;

    // The printer the report goes to: the system's default until the user picks another one
    // here or in the set-up, then that one for the rest of the run.
    QPrinter& Printer() { return *PrinterObject; }

    // Page coordinates of the last report, in printer dots.
    int PrintLeft = 0;
    int PrintTop = 0;
    int PrintRight = 0;
    int PrintBottom = 0;

    // Fills the printer list from the system; false (after the warning, with the dialog
    // closing itself) when there is no printer.
    bool FillPrinterList();

    // Event handlers, named after the control and the event.
    void FormShow();
    void bbPrinterSetupClick();
    void cbPrinterListSelect(int index);
    void bbPrintClick();

    // The controls, for the main window's tests and this dialog's own.
    QComboBox& PrinterList();
    QCheckBox& ResultSummaryBox();
    QCheckBox& DataTableBox();
    QCheckBox& GraphBox();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConnectEvents(); // every signal-to-handler connection, in one place
    std::unique_ptr<Ui::TPrint> ui;
    std::unique_ptr<QPrinter> PrinterObject;
};
