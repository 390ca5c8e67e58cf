#pragma once
// A report source over a test record alone, for reports made without the main window (the
// command line, tests, benchmarks): the texts the main window would show for the record,
// and the graph drawn by PaintForceGraph.

#include "LineSeries.h"
#include "ReportSource.h"
#include "Tarvixdata.h"

class TRecordReportSource : public TReportSource {
public:
    TRecordReportSource(const TTarvixData& record, QString caption);

    QString Caption() const override { return JobTitle; }
    QString SerialNoText() const override { return Record.SerialNoText(); }
    QString AverageText() const override;
    QString PeakText() const override;
    toolkit::TDateTime DownloadTime() const override { return Record.DownloadTime; }
    int RowCount() const override;
    QString CellText(int col, int row) const override;
    QStringList GraphTitle() const override { return Title; }
    void SetGraphTitle(const QStringList& lines) override { Title = lines; }
    void SetGraphPrintResolution(int resolution) override { PrintResolution = resolution; }
    // Draws on a painter canvas; a recording canvas records the rectangle.
    void PrintGraph(TCanvas& canvas, const TRect& rect) override;

    const TLineSeries& Series() const { return Points; }

private:
    const TTarvixData& Record;
    QString JobTitle;
    QStringList Title;
    int PrintResolution = 0;
    TLineSeries Points;
};
