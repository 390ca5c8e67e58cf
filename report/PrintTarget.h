#pragma once
// Where a report chosen in the print dialog goes, read from the dialog's printer as plain
// values (so a worker thread may use them while the dialog's printer stays untouched), and
// the one step that hands the finished report there: a PDF file written atomically, or one
// job for a print queue. A report is never sent page by page, so a stopped report prints
// nothing.

#include "files/AtomicFile.h"
#include "report/PdfReport.h"

#include <QPrinter>
#include <QString>
#include <QStringList>

struct TPrintTarget {
    QString FileName;    // the PDF file the printer is set to print to; empty: the queue
    QString PrinterName; // the queue, "name" or "name/instance"
    QString Title;       // the job's title
    TReportPage Page;
    int Copies = 1;
    bool Collate = false;
    QPrinter::DuplexMode Duplex = QPrinter::DuplexNone;
    QStringList QueueOptions; // the set-up's further options, name and value in turn
};

TPrintTarget PrintTargetOf(QPrinter& printer);

// The report of `source` made as a PDF document and handed to `target` whole. Cancelled when
// `progress` stopped it; nothing has been written or queued then.
TWriteResult PrintReport(TReportSource& source, const TPrintTarget& target, TReportContent content,
                         int* pages = nullptr, const TReportProgress& progress = {});

// Hands a PDF document to the target's print queue as one job.
TWriteResult SendToPrintQueue(const QByteArray& pdf, const TPrintTarget& target);
