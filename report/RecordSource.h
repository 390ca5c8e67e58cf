#pragma once
// A report source over a test record alone, for reports made without the main window (the
// command line, tests, benchmarks): the texts the main window would show for the record,
// and the graph over the whole test.

#include "data/ForceSeries.h"
#include "data/Tarvixdata.h"
#include "report/ReportSource.h"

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
    TGraph Graph() const override;

private:
    const TTarvixData& Record;
    QString JobTitle;
    TForceSeries Points;
};
