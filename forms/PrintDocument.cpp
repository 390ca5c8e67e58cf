/*
 * Prints one laid-out document. A confirmed printer set-up yields the target. When that target
 * names neither a file nor a printer, the PDF dialog supplies the file. The document is then saved
 * as a PDF, or made in memory and queued, inside GuardMemory. A successful file write stores its
 * folder under the document's key, and a failure shows a message naming the file or giving the
 * document's failure text.
 */
#include "forms/PrintDocument.h"

#include "data/Messages.h"
#include "files/Registrysettings.h"
#include "report/PrintTarget.h"

#include <QFileInfo>
#include <QPrinter>

void PrintDocument(QWidget* parent, TFileDialog& pdfDialog, const TPrintDocument& document) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(document.Title);
    if (!DialogSeam().ExecutePrinterSetup(parent, printer))
        return;
    TPrintTarget target = PrintTargetOf(printer);
    if (target.FileName.isEmpty() && target.PrinterName.isEmpty()) {
        // A document goes where the last one of its kind went, from this window or an earlier one.
        const QString folder = LoadSettingText(document.FolderKey);
        // Only an empty name takes the stored folder, so a name already chosen in this window is
        // kept as it is.
        if (pdfDialog.FileName.isEmpty() && !folder.isEmpty())
            pdfDialog.FileName = folder + QLatin1Char('/') + document.FileName;
        if (!pdfDialog.Execute(parent))
            return;
        target.FileName = pdfDialog.FileName;
    }
    const TWriteResult result = GuardMemory([&] {
        if (!target.FileName.isEmpty())
            return SavePdf(target.FileName, target.Page, document.Layout);
        QByteArray pdf;
        TWriteResult made = MakePdf(target.Page, pdf, document.Layout);
        // A failed MakePdf result is returned unchanged, so its reason reaches the message and
        // nothing is queued.
        return made ? SendToPrintQueue(pdf, target) : made;
    });
    if (result && !target.FileName.isEmpty())
        (void)SaveSettingText(document.FolderKey, QFileInfo(target.FileName).absolutePath());
    if (!result) {
        const QString what =
            target.FileName.isEmpty() ? document.Failure : WriteFailureMessage(target.FileName);
        ApplicationMessageBox(parent, WithReason(what, result.Reason()), mb::OK | mb::IconError);
    }
}
