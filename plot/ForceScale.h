#pragma once
// The force axis against the test: the range that fits a whole test, and which samples in view
// lie above or below the force range shown, so the graph can say so instead of letting them
// vanish off the plot.

#include "data/ForceUnit.h"
#include "plot/Graph.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <vector>

namespace chart {

// The force range of the points whose x and y are finite, with 3 % of it above the highest
// force for the peak mark, rounded out to multiples of the force axis' label step (10 N):
// -3.2 to 287.4 N gives -10 to 300 N, 0 to 450 N gives 0 to 470 N, a flat 50 N 40 to 60 N.
// Without such points the fixed 0 to 262.5 N.
struct TForceSpan {
    double Min = ForceAxisMin;
    double Max = ForceAxisMax;
};
TForceSpan FittedForceSpan(const std::vector<double>& x, const std::vector<double>& y);
TForceSpan FittedForceSpan(const TSampleLine& line);

// The fixed force axis in a display unit: 0 to 262.5 N, in another unit the same range
// converted and rounded out to the label step (0 to 60 lbf, 0 to 30 kgf, 0 to 30 daN).
TForceSpan FixedForceSpan(TForceUnit unit);

// The most extreme values above and below the view's force range among the points inside its
// time range, and where they are.
struct TOffScale {
    bool Above = false;
    double AboveValue = 0, AboveX = 0;
    bool Below = false;
    double BelowValue = 0, BelowX = 0;
    bool operator==(const TOffScale&) const = default;
};
TOffScale FindOffScale(const QList<QPointF>& points, const TGraphRange& view);

// "450.0 N above the scale", "-12.5 N below the scale": the value (in the unit) as the table
// writes forces.
QString OffScaleText(double value, bool above, TForceUnit unit = TForceUnit::Newton);

} // namespace chart
