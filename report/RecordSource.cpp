#include "RecordSource.h"

#include "PaintCanvas.h"
#include "PlotPainter.h"
#include "RecordingCanvas.h"

#include <QLocale>

TRecordReportSource::TRecordReportSource(const TTarvixData& record, QString caption)
    : Record(record), JobTitle(std::move(caption)) {
    // As the main window fills its chart: times from the rate, or the sample index for a rate of 0.
    const uint32_t count = record.SampleCount();
    const uint32_t rate = record.SampleRate;
    Title = {QStringLiteral("Varento Pedal Effort Sensor S/N: ") + record.SerialNoText(),
             QStringLiteral("Data Downloaded on ") + toolkit::DateTimeToStr(record.DownloadTime)};
    Points.XValuesName = rate == 0 ? QStringLiteral("Sample") : QStringLiteral("Time (s)");
    Points.YValuesName = QStringLiteral("Force (N)");
    Points.Reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        Points.AddXY(rate == 0 ? static_cast<double>(i) : static_cast<double>(i) / static_cast<double>(rate),
                     record.Sample(i));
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
