#include "RecordSource.h"

#include "ForceSeries.h"
#include "PaintCanvas.h"
#include "PlotPainter.h"
#include "RecordingCanvas.h"

#include <QLocale>

TRecordReportSource::TRecordReportSource(const TTarvixData& record, QString caption)
    : Record(record), JobTitle(std::move(caption)) {
    Title = GraphTitleLines(record);
    FillForceSeries(Points, record);
}

QString TRecordReportSource::AverageText() const {
    return toolkit::FigureText(Record.Average());
}
QString TRecordReportSource::PeakText() const {
    return toolkit::FigureText(Record.Peak());
}

int TRecordReportSource::RowCount() const {
    return static_cast<int>(Points.Count()) + 1;
}

QString TRecordReportSource::CellText(int col, int row) const {
    if (col < 0 || col > 1 || row < 0 || row >= RowCount())
        return QString();
    if (row == 0)
        return col == 0 ? Points.XValuesName : Points.YValuesName;
    const size_t i = static_cast<size_t>(row - 1);
    if (col == 1)
        return toolkit::FigureText(Points.YValue(i));
    if (Record.SampleRate == 0)
        return QLocale().toString(static_cast<qulonglong>(i));
    return toolkit::FigureText(Points.XValue(i));
}

void TRecordReportSource::PrintGraph(TCanvas& canvas, const TRect& rect) {
    if (auto* paint = dynamic_cast<TPaintCanvas*>(&canvas))
        PaintForceGraph(paint->Painter(), QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), Points,
                        PrintResolution);
    else if (auto* recording = dynamic_cast<TRecordingCanvas*>(&canvas))
        recording->RecordGraph(rect);
}
