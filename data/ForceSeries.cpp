#include "data/ForceSeries.h"

#include "toolkit/Toolkit.h"

#include <QLocale>
#include <algorithm>

TForceSeries ForceSeriesOf(const TTarvixData& record, TForceUnit unit) {
    const uint32_t count = record.SampleCount();
    const uint32_t rate = record.SampleRate;
    TForceSeries series;
    series.TimeName = TimeHeadingOf(record);
    series.Unit = unit;
    if (unit != TForceUnit::Newton)
        series.ForceName = forceunit::ForceHeading(unit);
    series.Time.reserve(count);
    series.Force.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        series.Time.push_back(rate == 0 ? static_cast<double>(i)
                                        : static_cast<double>(i) / static_cast<double>(rate));
        series.Force.push_back(forceunit::SeriesValue(record.Sample(i), unit));
    }
    return series;
}

QString TimeHeadingOf(const TTarvixData& record) {
    return record.SampleRate == 0 ? forceseries::SampleHeading : forceseries::TimeHeading;
}

QStringList GraphTitleLines(const TTarvixData& record) {
    return {QStringLiteral("Varento Pedal Effort Sensor S/N: ") + record.SerialNoText(),
            QStringLiteral("Data Downloaded on ") + toolkit::DateTimeToStr(record.DownloadTime)};
}

QString TableCellText(const TTarvixData& record, int col, qint64 row, TForceUnit unit) {
    if (col < 0 || col > 1 || row < 0 || row > static_cast<qint64>(record.SampleCount()))
        return QString();
    if (row == 0)
        return col == 0 ? TimeHeadingOf(record) : forceunit::ForceHeading(unit);
    const uint32_t i = static_cast<uint32_t>(row - 1);
    if (col == 1)
        return forceunit::FigureText(record.Sample(i), unit);
    // Both taken as unsigned integers, divided as doubles: rate 10 gives 0.0, 0.1, 0.2, ...
    if (record.SampleRate == 0)
        return QLocale().toString(static_cast<qulonglong>(i));
    return toolkit::FigureText(static_cast<double>(i) / static_cast<double>(record.SampleRate));
}

std::optional<QString> TableRowsText(const TTarvixData& record, qint64 first, qint64 last,
                                     const std::function<bool(double done)>& progress, TForceUnit unit) {
    constexpr qint64 RowsPerStep = 1 << 16;
    first = std::max<qint64>(first, 0);
    last = std::min<qint64>(last, record.SampleCount());
    QString text;
    if (last < first)
        return text;
    text.reserve((last - first + 1) * 16);
    const toolkit::TFigureFormatter figures;
    const double rate = record.SampleRate;
    for (qint64 row = first; row <= last; ++row) {
        if (progress && (row - first) % RowsPerStep == 0 &&
            !progress(double(row - first) / double(last - first + 1)))
            return std::nullopt;
        if (row == 0 || rate == 0) {
            text += TableCellText(record, 0, row);
        } else {
            figures.Append(text, static_cast<double>(row - 1) / rate);
        }
        text += QLatin1Char('\t');
        if (row == 0 || unit != TForceUnit::Newton)
            text += TableCellText(record, 1, row, unit);
        else
            figures.Append(text, record.Sample(static_cast<uint32_t>(row - 1)));
        text += QLatin1String("\r\n");
    }
    return text;
}

QString TableRowsText(const TTarvixData& record, qint64 first, qint64 last, TForceUnit unit) {
    return *TableRowsText(record, first, last, {}, unit);
}
