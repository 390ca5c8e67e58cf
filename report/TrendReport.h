#pragma once
// The printed trend of archived tests: one page with a heading, the lines that say which tests
// were listed, and the trend graph across the page, drawn by the one graph painter as on the
// screen and in the graph's files.

#include "plot/Graph.h"
#include "report/PdfReport.h"

#include <QString>
#include <QStringList>

// The page's layout for MakePdf and SavePdf; graph must outlive it.
TPdfLayout TrendReportLayout(const TGraph& graph, const QString& caption, const QStringList& lines);
