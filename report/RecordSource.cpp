/*
 * A report source that owns a copy of a test record and derives from it the force series in the
 * chosen unit and the graph to draw. Texts and table cells are formatted in the current unit.
 * SetForceUnit rebuilds the series and the graph's view together, and Graph() points the returned
 * graph's axes into this object's Points.
 */
#include "report/RecordSource.h"

#include "data/ForceSeries.h"
#include "plot/ForceScale.h"
#include "plot/GraphPainter.h"
#include "toolkit/Toolkit.h"

#include <QFileInfo>
#include <QLocale>

QString ReportFileName(const TTarvixData& record) {
    // An empty name marks an unsaved record; the report's page footer then names the serial number
    // and download time instead.
    return record.Saved ? QFileInfo(record.FileName).fileName() : QString();
}

TRecordReportSource::TRecordReportSource(TTarvixData record, QString caption)
    : Record(std::move(record)), JobTitle(std::move(caption)), Points(ForceSeriesOf(Record)) {
    Shown.Title = GraphTitleLines(Record);
    Shown.XTitle = Points.TimeName;
    Shown.YTitle = Points.ForceName;
    Shown.View = FullView(Points.Time, Points.Force);
}

TRecordReportSource::TRecordReportSource(TTarvixData record, QString caption, const TGraph& shown)
    : TRecordReportSource(std::move(record), std::move(caption)) {
    // Done before Shown is replaced, so Points holds shown's unit while the view and titles come
    // from shown itself.
    SetForceUnit(shown.YUnit);
    Shown = shown;
}

void TRecordReportSource::SetForceUnit(TForceUnit unit) {
    // The same unit keeps the current view; a change resets the graph to the whole test.
    if (unit == Unit)
        return;
    Unit = unit;
    Points = ForceSeriesOf(Record, unit);
    Shown.YTitle = Points.ForceName;
    Shown.YUnit = unit;
    Shown.View = FullView(Points.Time, Points.Force);
    // The force axis is set to the unit's fixed range rather than fitted to the data.
    const chart::TForceSpan fixed = chart::FixedForceSpan(unit);
    Shown.View.YMin = fixed.Min;
    Shown.View.YMax = fixed.Max;
}

QString TRecordReportSource::FileName() const {
    return ReportFileName(Record);
}

std::unique_ptr<TReportSource> TRecordReportSource::Snapshot() const {
    auto copy = std::make_unique<TRecordReportSource>(Record, JobTitle, Shown);
    copy->SetAnalysis(AnalysisOfTest);
    copy->SetDetailLines(Details);
    return copy;
}

QString TRecordReportSource::AverageText() const {
    return forceunit::FigureText(Record.Average(), Unit);
}
QString TRecordReportSource::PeakText() const {
    return forceunit::FigureText(Record.Peak(), Unit);
}

int TRecordReportSource::RowCount() const {
    // One extra row for the heading: 500 samples give 501 rows.
    return static_cast<int>(Record.SampleCount()) + 1;
}

QString TRecordReportSource::CellText(int col, int row) const {
    return TableCellText(Record, col, row, Unit);
}

// The pointers into Points stay valid only while this source lives and until SetForceUnit rebuilds
// the series.
TGraph TRecordReportSource::Graph() const {
    TGraph graph = Shown;
    graph.Line = {}; // its own points, not the shown graph's record
    graph.X = &Points.Time;
    graph.Y = &Points.Force;
    return graph;
}
