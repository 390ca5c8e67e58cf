#pragma once
// A test record's report written to a PDF file on A4 paper, through the same layout the
// print dialog uses. The file is written whole or not at all: an existing file at the path
// is replaced only when the new one is complete.

#include "files/AtomicFile.h"
#include "report/Canvas.h"
#include "report/Report.h"

#include <QString>

class TTarvixData;

struct TPdfReportOptions {
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    TReportContent Content;
    int Resolution = 600; // dots per inch
    QString Caption;      // the document's title
};

// pages, when given, receives the number of pages written.
TWriteResult PrintReportToPdf(const TTarvixData& record, const QString& path,
                              const TPdfReportOptions& options, int* pages = nullptr);
