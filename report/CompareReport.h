#pragma once
// The printed comparison of several tests: a heading, the graph of the shown tests, the table
// of their figures with mean, SD, CV % and the differences from the baseline, notes on tests
// that could not be lined up or whose details are doubtful, and the files that were skipped;
// "Page n of N" on every page. Pure layout over TCanvas, so the Compare window's Print and
// the command line draw the same pages.

#include "analysis/Compare.h"
#include "files/AtomicFile.h"
#include "report/Canvas.h"
#include "report/PdfReport.h"

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

struct TCompareReportOptions {
    analysis::TCompareView View;               // shown tests, baseline, alignment
    std::optional<analysis::TProfile> Profile; // adds the verdict column
    std::vector<analysis::TCompareSkip> Skipped;
    std::vector<QColor> Colors; // each test's line, as the window shows it; empty: a default palette
    QString Caption = QCoreApplication::translate("CompareReport", "Comparison"); // the document's title
};

// The whole job on canvas, from BeginDoc to EndDoc; logo may be null. The pages are laid out
// twice, first without drawing to count them. pages, when given, receives the count. False
// when the job could not be started or its output could not be written.
bool PrintCompareReport(TCanvas& canvas, const std::vector<analysis::TCompareTest>& tests,
                        const TCompareReportOptions& options, const TPicture* logo = nullptr,
                        int* pages = nullptr);

// The comparison's layout for MakePdf and SavePdf; tests must outlive it, options are copied.
TPdfLayout CompareReportLayout(const std::vector<analysis::TCompareTest>& tests,
                               const TCompareReportOptions& options, int* pages = nullptr);

// The comparison as a PDF document in memory, on the given sheet.
TWriteResult MakeCompareReportPdf(const std::vector<analysis::TCompareTest>& tests,
                                  const TCompareReportOptions& options, const TReportPage& page,
                                  QByteArray& pdf, int* pages = nullptr);
// The comparison written to a PDF file on A4 paper (landscape unless told), replacing a file
// there only when complete.
// The same written straight into a file that replaces path only when complete.
TWriteResult SaveCompareReportPdf(const std::vector<analysis::TCompareTest>& tests,
                                  const TCompareReportOptions& options, const TReportPage& page,
                                  const QString& path, int* pages = nullptr);
TWriteResult PrintCompareReportToPdf(const std::vector<analysis::TCompareTest>& tests, const QString& path,
                                     const TCompareReportOptions& options,
                                     TPrinterOrientation orientation = TPrinterOrientation::poLandscape,
                                     int* pages = nullptr);
