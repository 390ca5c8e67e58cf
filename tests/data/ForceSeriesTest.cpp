// The record as the graph shows it: one point per sample, times from the rate (or the index
// for a rate of 0), the value lists' names that head the exports, and the two title lines.
#include "data/ForceSeries.h"

#include <gtest/gtest.h>

namespace {

struct TSeriesCase {
    const char* Name;
    uint32_t Rate;
    std::vector<int16_t> Samples;
    std::vector<double> Times;
    const char* TimeName;
};

class ForceSeries : public testing::TestWithParam<TSeriesCase> {};

TEST_P(ForceSeries, HoldsOnePointPerSampleAtItsTime) {
    const TSeriesCase& c = GetParam();
    TTarvixData record;
    record.SampleRate = c.Rate;
    record.Samples = c.Samples;
    const TForceSeries series = ForceSeriesOf(record);
    ASSERT_EQ(series.Count(), c.Samples.size());
    for (size_t i = 0; i < c.Samples.size(); ++i) {
        EXPECT_DOUBLE_EQ(series.Time[i], c.Times[i]) << "point " << i;
        EXPECT_DOUBLE_EQ(series.Force[i], c.Samples[i] / 10.0) << "point " << i;
        // The table shows the same point: column 0 the time (or index), column 1 the force.
        EXPECT_EQ(TableCellText(record, 1, qint64(i) + 1), toolkit::FigureText(series.Force[i]));
    }
    EXPECT_EQ(series.TimeName, QString::fromLatin1(c.TimeName));
    EXPECT_EQ(series.ForceName, QStringLiteral("Force (N)"));
    EXPECT_EQ(TableCellText(record, 0, 0), series.TimeName);
    EXPECT_EQ(TableCellText(record, 1, 0), series.ForceName);
    EXPECT_EQ(TableCellText(record, 2, 1), QString()) << "no third column";
    EXPECT_EQ(TableCellText(record, 0, qint64(c.Samples.size()) + 1), QString()) << "no row past the last";

    // Copy's fast rows read exactly as the cells, heading row included.
    QString cells;
    for (qint64 row = 0; row <= qint64(c.Samples.size()); ++row)
        cells += TableCellText(record, 0, row) + QLatin1Char('\t') + TableCellText(record, 1, row) +
                 QLatin1String("\r\n");
    EXPECT_EQ(TableRowsText(record, 0, qint64(c.Samples.size())), cells);
    EXPECT_EQ(TableRowsText(record, 2, 1), QString()) << "an empty range copies nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Rates, ForceSeries,
    testing::Values(
        TSeriesCase{"TenPerSecondGivesTenthsOfSeconds", 10, {10, 20, -30}, {0.0, 0.1, 0.2}, "Time (s)"},
        TSeriesCase{"ThreePerSecondDividesInFloatingPoint", 3, {1, 2}, {0.0, 1.0 / 3.0}, "Time (s)"},
        TSeriesCase{"RateZeroGivesTheSampleIndex", 0, {5, 6, 7}, {0.0, 1.0, 2.0}, "Sample"},
        TSeriesCase{"NoSamplesGivesAnEmptySeries", 10, {}, {}, "Time (s)"},
        TSeriesCase{"ThousandsAndExtremesOfTheSensor",
                    10,
                    {32767, -32768, 12345, -1},
                    {0.0, 0.1, 0.2, 0.3},
                    "Time (s)"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The table's times show as many decimals as the rate needs to tell rows apart (tenths up to
// 10 samples per second, as ever), alike in the cells and on the clipboard; in the C locale.
TEST(TableTimes, HaveTheDecimalsTheRateNeeds) {
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    struct TCase {
        uint16_t Rate;
        int Decimals;
        std::vector<std::pair<uint32_t, const char*>> Rows; // sample, time text
    };
    const TCase cases[] = {
        {1, 1, {{0, "0.0"}, {3, "3.0"}}},
        {3, 1, {{1, "0.3"}, {2, "0.7"}}},
        {10, 1, {{0, "0.0"}, {7, "0.7"}, {12345, "1,234.5"}}},
        {11, 2, {{1, "0.09"}, {10, "0.91"}}},
        {100, 2, {{0, "0.00"}, {1, "0.01"}, {9, "0.09"}, {10, "0.10"}, {123456, "1,234.56"}}},
        {400, 3, {{1, "0.003"}, {3, "0.008"}, {4, "0.010"}}}, // halves away from zero
        {1000, 3, {{999, "0.999"}, {1001, "1.001"}}},
        {65535, 5, {{1, "0.00002"}, {65535, "1.00000"}}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TimeDecimals(c.Rate), c.Decimals) << c.Rate;
        TTarvixData record;
        record.SampleRate = c.Rate;
        uint32_t count = 0;
        for (const auto& row : c.Rows)
            count = std::max(count, row.first + 1);
        record.Samples.assign(count, 100);
        for (const auto& [sample, text] : c.Rows)
            EXPECT_EQ(TableCellText(record, 0, qint64(sample) + 1), QLatin1String(text))
                << c.Rate << " " << sample;
        // The clipboard's fast road gives the cells' texts, and no two rows share a time.
        const qint64 shown = std::min<qint64>(count, 2000);
        QString cells, previous;
        for (qint64 row = 1; row <= shown; ++row) {
            const QString time = TableCellText(record, 0, row);
            if (c.Rate >= 10) {
                EXPECT_NE(time, previous) << c.Rate << " row " << row;
            }
            previous = time;
            cells += time + QLatin1Char('\t') + TableCellText(record, 1, row) + QLatin1String("\r\n");
        }
        EXPECT_EQ(TableRowsText(record, 1, shown), cells) << c.Rate;
    }
    QLocale::setDefault(before);
}

TEST(GraphTitleLines, NameTheZeroPaddedSerialNumberAndTheDownloadTime) {
    TTarvixData record;
    record.SerialNo = 42;
    toolkit::TDateTime date = 0;
    ASSERT_TRUE(toolkit::TryEncodeDate(2024, 6, 3, date));
    record.DownloadTime = date;
    const QStringList lines = GraphTitleLines(record);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Varento Pedal Effort Sensor S/N: 00042"));
    EXPECT_EQ(lines[1], QStringLiteral("Data Downloaded on ") + toolkit::DateTimeToStr(date));
}

} // namespace
