#include "report/RecordSource.h"

#include "data/ForceSeries.h"
#include "plot/GraphPainter.h"
#include "toolkit/Toolkit.h"

#include <QLocale>

TRecordReportSource::TRecordReportSource(const TTarvixData& record, QString caption)
    : Record(record), JobTitle(std::move(caption)) {
    Points = ForceSeriesOf(record);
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
    TGraph graph;
    graph.Title = GraphTitleLines(Record);
    graph.XTitle = Points.TimeName;
    graph.YTitle = Points.ForceName;
    graph.X = &Points.Time;
    graph.Y = &Points.Force;
    graph.View = FullView(Points.Time, Points.Force);
    return graph;
}
