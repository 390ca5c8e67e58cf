#pragma once
// A test as the program shows and exports it, as plain data: one point per sample, the names
// of the two value lists, the graph's title lines and every table cell's text. This is the one
// place that knows the column headings and how a cell reads; the table, the report, the
// exports and the graph all take them from here.

#include "data/ForceUnit.h"
#include "data/Tarvixdata.h"
#include "toolkit/Texts.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

using toolkit::TTextFor;

namespace forceseries {
QString TimeHeading(TTextFor reader = TTextFor::People);   // "Time (s)"
QString SampleHeading(TTextFor reader = TTextFor::People); // "Sample": stands for time at a rate of 0
} // namespace forceseries

struct TForceSeries {
    QString TimeName = forceseries::TimeHeading(); // first column's heading, the time axis' title
    QString ForceName =
        forceunit::ForceHeading(TForceUnit::Newton); // second column's heading, the force axis' title
    std::vector<double> Time;  // seconds (index / rate), or the index itself for a rate of 0
    std::vector<double> Force; // newtons at full precision, or in Unit (forceunit::SeriesValue)
    TForceUnit Unit = TForceUnit::Newton;

    size_t Count() const { return std::min(Time.size(), Force.size()); }
};

// One point per sample of the record, named as above; forces in the unit (SeriesValue) and the
// force heading naming it ("Force (lbf)"). An export names its columns for files unless the user
// asked for the program's language.
TForceSeries ForceSeriesOf(const TTarvixData& record, TForceUnit unit = TForceUnit::Newton,
                           TTextFor headings = TTextFor::People);

// The time column's heading for a record: "Time (s)", or "Sample" for a rate of 0.
QString TimeHeadingOf(const TTarvixData& record, TTextFor reader = TTextFor::People);

// The graph's two title lines: the sensor's serial number and the download time.
QStringList GraphTitleLines(const TTarvixData& record);

// Decimals of the table's times: enough to tell each sample's time from the next one's, and
// at least one (one up to 10 samples per second, two up to 100, three up to 1,000, ...).
int TimeDecimals(uint16_t sampleRate);

// The data table as text: row 0 holds the headings, row i + 1 sample i; column 0 the time (or
// the sample's index for a rate of 0) with TimeDecimals, column 1 the force in the unit
// (forceunit::FigureText), both as figure texts. Empty outside.
QString TableCellText(const TTarvixData& record, int col, qint64 row, TForceUnit unit = TForceUnit::Newton);

// Rows first..last of that table as Copy puts them on the clipboard: both cells of each row
// separated by a tab, each row ended by CR LF. The same texts as TableCellText, made fast.
QString TableRowsText(const TTarvixData& record, qint64 first, qint64 last,
                      TForceUnit unit = TForceUnit::Newton);
// The same, telling `progress` how far it is (0 to 1) every few ten thousand rows; when that
// returns false it stops and gives nothing.
std::optional<QString> TableRowsText(const TTarvixData& record, qint64 first, qint64 last,
                                     const std::function<bool(double done)>& progress,
                                     TForceUnit unit = TForceUnit::Newton);
