#include "report/RecordSource.h"

#include "data/ForceSeries.h"
#include "plot/GraphPainter.h"
#include "toolkit/Toolkit.h"

#include <QLocale>

TRecordReportSource::TRecordReportSource(TTarvixData record, QString caption)
    : Record(std::move(record)), JobTitle(std::move(caption)), Points(ForceSeriesOf(Record)) {
    Shown.Title = GraphTitleLines(Record);
    Shown.XTitle = Points.TimeName;
    Shown.YTitle = Points.ForceName;
    Shown.View = FullView(Points.Time, Points.Force);
}

TRecordReportSource::TRecordReportSource(TTarvixData record, QString caption, const TGraph& shown)
    : TRecordReportSource(std::move(record), std::move(caption)) {
    Shown = shown;
}

std::unique_ptr<TReportSource> TRecordReportSource::Snapshot() const {
    auto copy = std::make_unique<TRecordReportSource>(Record, JobTitle, Shown);
    copy->SetAnalysis(AnalysisOfTest);
    copy->SetDetailLines(Details);
    return copy;
}

QString TRecordReportSource::AverageText() const {
    return toolkit::FigureText(Record.Average());
}
QString TRecordReportSource::PeakText() const {
    return toolkit::FigureText(Record.Peak());
}

int TRecordReportSource::RowCount() const {
    return static_cast<int>(Record.SampleCount()) + 1;
}

QString TRecordReportSource::CellText(int col, int row) const {
    return TableCellText(Record, col, row);
}

TGraph TRecordReportSource::Graph() const {
    TGraph graph = Shown;
    graph.X = &Points.Time;
    graph.Y = &Points.Force;
    return graph;
}
