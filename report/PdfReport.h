#pragma once
// A report made whole before it leaves the program: laid out into a PDF document in memory
// (the slow part, in steps that tell their progress and can stop), then written in one step.
// An existing file at the path is replaced only when the new one is complete.

#include "analysis/Texts.h"
#include "files/AtomicFile.h"
#include "report/Canvas.h"
#include "report/Report.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>

class TTarvixData;

// Told how far the report is (0 to 1); false stops it (the result is then Cancelled).
using TReportProgress = std::function<bool(double done)>;

// The sheet a report is laid out on: paper, orientation and margins, and dots per inch.
struct TReportPage {
    QPageLayout Layout;
    int Resolution = 600;
};

// A document laid out by `layout` on a PDF in memory, with the program's logo to draw; on
// failure pdf is left empty and the layout's result is given.
using TPdfLayout = std::function<TWriteResult(TCanvas& canvas, const TPicture& logo)>;
TWriteResult MakePdf(const TReportPage& page, QByteArray& pdf, const TPdfLayout& layout);
// The same written straight into a file that replaces path only when complete, so its size is
// not bounded by memory.
TWriteResult SavePdf(const QString& path, const TReportPage& page, const TPdfLayout& layout);
// The layout of the report of `source` (see MakeReportPdf).
TPdfLayout ReportLayout(TReportSource& source, TReportContent content, int* pages = nullptr,
                        const TReportProgress& progress = {});

// The report of `source` as a PDF document; pages, when given, receives the page count.
TWriteResult MakeReportPdf(TReportSource& source, const TReportPage& page, TReportContent content,
                           QByteArray& pdf, int* pages = nullptr, const TReportProgress& progress = {});

struct TPdfReportOptions {
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    TReportContent Content;
    int Resolution = 600; // dots per inch
    QString Caption;      // the document's title
    // The Analysis section's content (Content.Analysis); the graph then shows its marks.
    std::optional<analysis::TAnalysis> Analysis;
    // The test's details on the first page (TestRecordReportLines); none by default.
    std::vector<TTestRecordLine> Details;
    TForceUnit Unit = TForceUnit::Newton; // the forces' display unit
};

// A test record's report written to a PDF file on A4 paper, through the same layout the
// print dialog uses. pages, when given, receives the number of pages written.
TWriteResult PrintReportToPdf(const TTarvixData& record, const QString& path,
                              const TPdfReportOptions& options, int* pages = nullptr,
                              const TReportProgress& progress = {});
