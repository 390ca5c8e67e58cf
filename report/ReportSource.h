#pragma once
// Where the report takes its texts and its graph from: the main window as displayed, or a
// test record read from a file by the command line. Every text arrives ready to print.

#include "analysis/Texts.h"
#include "data/Tarvixdata.h"
#include "data/TestRecord.h"
#include "report/Canvas.h"
#include "toolkit/Toolkit.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TReportSource {
public:
    virtual ~TReportSource() = default;

    virtual QString Caption() const = 0; // the print job's title
    // The PED file's name for every page's foot ("run7.PED"); empty for a test not saved.
    virtual QString FileName() const { return {}; }
    virtual QString SerialNoText() const = 0;
    virtual QString AverageText() const = 0; // without the unit, in ForceUnit()
    virtual QString PeakText() const = 0;
    virtual toolkit::TDateTime DownloadTime() const = 0;

    // The data table: row 0 the two headings, then one row per sample.
    virtual int RowCount() const = 0;
    virtual QString CellText(int col, int row) const = 0;

    // The graph as it is shown (points, view, titles, colour).
    virtual TGraph Graph() const = 0;
    // The unit the forces are shown in: the graph's.
    virtual TForceUnit ForceUnit() const { return Graph().YUnit; } // sources override it cheaply

    // The analysis of the test (applications, profile and verdicts) for the report's Analysis
    // section; none where the source has none.
    virtual std::optional<analysis::TAnalysis> Analysis() const { return std::nullopt; }

    // The test's details for the first page (TestRecordReportLines); none where it has none.
    virtual std::vector<TTestRecordLine> DetailLines() const { return {}; }

    // A source with the same texts and graph that owns all it reads, so that a report can be
    // made from it on another thread while this one changes; nullptr where there is none.
    virtual std::unique_ptr<TReportSource> Snapshot() const { return nullptr; }
};

// The name a report gives a record's file: the PED file it was read from or saved to, or none
// for a test downloaded and not yet saved.
QString ReportFileName(const TTarvixData& record);
