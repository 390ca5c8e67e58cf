#pragma once
// The chart's line series as data: either points at full precision, in the order added, or a
// test's own samples shared with the window (no copy: x and y are computed when read), with
// the names of its x and y value lists. The chart widget (Chart.h) draws it and is told of
// changes; the exporters and the report take the test as plain data (TForceSeries) instead.

#include "data/ForceSeries.h"
#include "plot/Graph.h"

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

class TLineSeries {
public:
    QString Title; // "Force (N)"
    QColor Color{0, 64, 128};
    int Transparency = 25; // percent

    void BeginUpdate();
    void EndUpdate();               // one change notification at the outermost EndUpdate
    void Clear();                   // removes all points and the record
    void AddXY(double x, double y); // empty label, the series' own colour; leaves a record's samples
    void Reserve(size_t count);
    // Replaces every point with the series' points and takes its value lists' names.
    void Assign(const TForceSeries& series);
    // Shows the record's samples in the unit, as ForceSeriesOf would give them, read in place.
    void Assign(std::shared_ptr<const TTarvixData> record, TForceUnit unit);

    size_t Count() const { return Samples.Record ? Samples.Count() : X.size(); }
    double XValue(size_t i) const { return Samples.Record ? Samples.X(i) : X[i]; }
    double YValue(size_t i) const { return Samples.Record ? Samples.Y(i) : Y[i]; }
    // The points added (empty while the series shows a record).
    const std::vector<double>& XValues() const { return X; }
    const std::vector<double>& YValues() const { return Y; }
    // The record shown (none while the series holds points of its own).
    const TSampleLine& Line() const { return Samples; }
    // True while every x is finite and none is below the one before: the drawing can then
    // find the visible range by binary search instead of scanning every point.
    bool XAscending() const { return Ascending; }

    QString XValuesName;                   // "Time (s)": the exporters' first column header
    QString YValuesName;                   // "Force (N)": the exporters' second column header
    TForceUnit YUnit = TForceUnit::Newton; // the unit of the y values, as the series assigned

    // Set by the chart: called when the points changed (outside an update).
    std::function<void()> OnChanged;

private:
    void Changed();
    std::vector<double> X;
    std::vector<double> Y;
    TSampleLine Samples;
    int UpdateDepth = 0;
    bool Dirty = false;
    bool Ascending = true;
};
