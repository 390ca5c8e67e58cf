#pragma once
// A document of the program's own layout printed the way the Compare window prints: the
// printer set-up chooses the printer (or a PDF file) and the paper; with neither a printer nor
// a file chosen, the PDF file dialog asks, proposing the folder the last document of its kind
// went to. The document is made as one PDF and handed over whole; a failure is told in a
// message box.

#include "forms/Dialogs.h"
#include "report/PdfReport.h"

#include <QString>

class QWidget;

struct TPrintDocument {
    QString Title;     // the document's and the print job's name
    QString FolderKey; // the setting that keeps the folder the last PDF file of its kind went to
    QString FileName;  // proposed in that folder: "comparison.pdf"
    QString Failure;   // told when the print queue refused it: "The comparison could not be printed."
    TPdfLayout Layout; // lays the document out on the chosen paper
};

// pdfDialog asks for the PDF file (its title and filter as the window set them).
void PrintDocument(QWidget* parent, TFileDialog& pdfDialog, const TPrintDocument& document);
