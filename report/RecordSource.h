#pragma once
// A report source over its own copy of a test record: the texts the main window shows for the
// record, and the graph over the whole test or as it was shown. For reports made without the
// main window (the command line, tests, benchmarks) and for the window's reports made on a
// worker thread.

#include "data/ForceSeries.h"
#include "data/Tarvixdata.h"
#include "report/ReportSource.h"

class TRecordReportSource : public TReportSource {
public:
    TRecordReportSource(TTarvixData record, QString caption);
    // With the graph's view, titles and colour as `shown` has them (its points are not read),
    // forces in its unit.
    TRecordReportSource(TTarvixData record, QString caption, const TGraph& shown);

    QString Caption() const override { return JobTitle; }
    QString FileName() const override;
    QString SerialNoText() const override { return Record.SerialNoText(); }
    QString AverageText() const override;
    QString PeakText() const override;
    toolkit::TDateTime DownloadTime() const override { return Record.DownloadTime; }
    int RowCount() const override;
    QString CellText(int col, int row) const override;
    // Shows the forces (texts, table and graph over the whole test) in the unit.
    void SetForceUnit(TForceUnit unit);
    TForceUnit ForceUnit() const override { return Unit; }
    TGraph Graph() const override;
    std::optional<analysis::TAnalysis> Analysis() const override { return AnalysisOfTest; }
    std::unique_ptr<TReportSource> Snapshot() const override;
    std::vector<TTestRecordLine> DetailLines() const override { return Details; }
    void SetDetailLines(std::vector<TTestRecordLine> lines) { Details = std::move(lines); }

    // The analysis the report's Analysis section prints (none by default).
    void SetAnalysis(std::optional<analysis::TAnalysis> analysis) { AnalysisOfTest = std::move(analysis); }
    // The analysis' marks on the graph (made over Graph()'s points, which this source holds).
    void SetOverlay(const TGraphOverlay& overlay) { Shown.Overlay = overlay; }

private:
    TTarvixData Record;
    QString JobTitle;
    TForceSeries Points;
    TForceUnit Unit = TForceUnit::Newton;
    TGraph Shown; // X and Y point at Points
    std::optional<analysis::TAnalysis> AnalysisOfTest;
    std::vector<TTestRecordLine> Details;
};
