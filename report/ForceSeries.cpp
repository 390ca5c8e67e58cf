/*
 * Fills a line series from a record's samples and builds the graph's two title lines. The series
 * is cleared first, so a second call replaces the points instead of adding to them.
 */
#include "ForceSeries.h"

#include "Toolkit.h"

void FillForceSeries(TLineSeries& series, const TTarvixData& record) {
    const uint32_t count = record.SampleCount();
    const uint32_t rate = record.SampleRate;
    series.Clear();
    series.XValuesName = rate == 0 ? QStringLiteral("Sample") : QStringLiteral("Time (s)");
    series.YValuesName = QStringLiteral("Force (N)");
    series.Reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        // At a rate of 1000, sample 250 lands at x = 0.25 s; a rate of 0 keeps x = 250.
        const double x =
            rate == 0 ? static_cast<double>(i) : static_cast<double>(i) / static_cast<double>(rate);
        series.AddXY(x, record.Sample(i));
    }
}

QStringList GraphTitleLines(const TTarvixData& record) {
    return {QStringLiteral("Varento Pedal Effort Sensor S/N: ") + record.SerialNoText(),
            QStringLiteral("Data Downloaded on ") + toolkit::DateTimeToStr(record.DownloadTime)};
}
