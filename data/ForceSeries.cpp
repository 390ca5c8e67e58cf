/*
 * Builds a test record's force data for display: a plot series, the column headings, the graph's
 * title lines and tab-separated table text. Time is the sample index divided by the sample rate,
 * or the bare index when the rate is 0, and force goes through forceunit in the chosen unit. In
 * the table, row 0 holds the headings and row r holds sample r-1, so TableCellText and
 * TableRowsText share that offset. TableRowsText formats most cells itself and falls back to
 * TableCellText for headings, rate 0 and units other than Newton.
 */
#include "data/ForceSeries.h"

#include "toolkit/Toolkit.h"

#include <QLocale>
#include <algorithm>

// The context of the texts below for the translators.
struct ForceSeries {
    // Gives tr() the ForceSeries translation context that GraphTitleLines uses.
    Q_DECLARE_TR_FUNCTIONS(ForceSeries)
};

namespace forceseries {

QString TimeHeading(TTextFor reader) {
    return toolkit::TextFor(reader, "ForceSeries", QT_TRANSLATE_NOOP("ForceSeries", "Time (s)"));
}

QString SampleHeading(TTextFor reader) {
    //: The first column's heading when a test has no sample rate: the sample's number.
    return toolkit::TextFor(reader, "ForceSeries", QT_TRANSLATE_NOOP("ForceSeries", "Sample"));
}

} // namespace forceseries

TForceSeries ForceSeriesOf(const TTarvixData& record, TForceUnit unit, TTextFor headings) {
    const uint32_t count = record.SampleCount();
    const uint32_t rate = record.SampleRate;
    TForceSeries series;
    series.TimeName = TimeHeadingOf(record, headings);
    series.Unit = unit;
    series.ForceName = forceunit::ForceHeading(unit, headings);
    series.Time.reserve(count);
    series.Force.reserve(count);
    // A rate of 0 makes each sample's time its own number; at rate 50, sample 3 gets 3/50 = 0.06
    // s.
    for (uint32_t i = 0; i < count; ++i) {
        series.Time.push_back(rate == 0 ? static_cast<double>(i)
                                        : static_cast<double>(i) / static_cast<double>(rate));
        series.Force.push_back(forceunit::SeriesValue(record.Sample(i), unit));
    }
    return series;
}

QString TimeHeadingOf(const TTarvixData& record, TTextFor reader) {
    return record.SampleRate == 0 ? forceseries::SampleHeading(reader) : forceseries::TimeHeading(reader);
}

QStringList GraphTitleLines(const TTarvixData& record) {
    //: %1 is the sensor's serial number; the sensor's name stays as it is.
    return {ForceSeries::tr("Varento Pedal Effort Sensor S/N: %1").arg(record.SerialNoText()),
            //: %1 is the date and time of the download.
            ForceSeries::tr("Data Downloaded on %1").arg(toolkit::DateTimeToStr(record.DownloadTime))};
}

int TimeDecimals(uint16_t sampleRate) {
    // One decimal up to rate 10, then one more each time the rate passes a power of ten: rate 100
    // gives 2, 101 gives 3, and the uint16 maximum gives 5.
    int decimals = 1;
    for (uint32_t resolved = 10; resolved < sampleRate; resolved *= 10)
        ++decimals;
    return decimals;
}

namespace {

// Sample i's time at the rate (not 0) in units of 10^-decimals, rounded half away from zero:
// exact in integers (i < 2^32, rate < 2^16, decimals <= 5).
long long ScaledTime(uint32_t i, uint32_t rate, int decimals) {
    long long unit = 1;
    for (int d = 0; d < decimals; ++d)
        unit *= 10;
    // Adding rate before dividing by 2·rate rounds half up: i 2, rate 3 and decimals 1 give 43/6 =
    // 7, that is 0.7.
    return (2 * static_cast<long long>(i) * unit + rate) / (2 * static_cast<long long>(rate));
}

} // namespace

QString TableCellText(const TTarvixData& record, int col, qint64 row, TForceUnit unit) {
    // Row 0 is the heading row, so data rows run up to SampleCount inclusive; any other cell gives
    // an empty string.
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
    const int decimals = TimeDecimals(record.SampleRate);
    if (decimals == 1) // the tenths the table has always shown
        return toolkit::FigureText(static_cast<double>(i) / static_cast<double>(record.SampleRate));
    // At rate 200 (3 decimals), sample 1 becomes the exact integer (2000+200)/400 = 5, formatted
    // with 3 decimals rather than divided as a double.
    QString text;
    toolkit::TFigureFormatter().AppendScaled(text, ScaledTime(i, record.SampleRate, decimals), decimals);
    return text;
}

std::optional<QString> TableRowsText(const TTarvixData& record, qint64 first, qint64 last,
                                     const std::function<bool(double done)>& progress, TForceUnit unit) {
    // Progress is reported as a fraction done every 65536 rows; if the callback returns false, the
    // function stops and returns nullopt.
    constexpr qint64 RowsPerStep = 1 << 16;
    first = std::max<qint64>(first, 0);
    // The last row is SampleCount itself, because of the heading offset; an empty range gives an
    // empty text, not nullopt.
    last = std::min<qint64>(last, record.SampleCount());
    QString text;
    if (last < first)
        return text;
    text.reserve((last - first + 1) * 16);
    const toolkit::TFigureFormatter figures;
    const double rate = record.SampleRate;
    const int decimals = TimeDecimals(record.SampleRate);
    for (qint64 row = first; row <= last; ++row) {
        if (progress && (row - first) % RowsPerStep == 0 &&
            !progress(double(row - first) / double(last - first + 1)))
            return std::nullopt;
        // The heading row and rate-0 rows go through TableCellText, which gives the heading or the
        // sample number.
        if (row == 0 || rate == 0) {
            text += TableCellText(record, 0, row);
        } else if (decimals == 1) {
            figures.Append(text, static_cast<double>(row - 1) / rate);
        } else {
            figures.AppendScaled(text, ScaledTime(uint32_t(row - 1), record.SampleRate, decimals), decimals);
        }
        text += QLatin1Char('\t');
        // In Newton, the raw sample is appended directly; the heading and other units go through
        // TableCellText.
        if (row == 0 || unit != TForceUnit::Newton)
            text += TableCellText(record, 1, row, unit);
        else
            figures.Append(text, record.Sample(static_cast<uint32_t>(row - 1)));
        // Every row, the last included, ends in CR LF.
        text += QLatin1String("\r\n");
    }
    return text;
}

QString TableRowsText(const TTarvixData& record, qint64 first, qint64 last, TForceUnit unit) {
    // With no progress callback, the other overload never returns nullopt, so the dereference
    // always finds a text.
    return *TableRowsText(record, first, last, {}, unit);
}
