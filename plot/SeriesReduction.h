#pragma once
// Reduction of a long series to what one pixel column can show: per column the first, the
// lowest, the highest and the last point, in the order they occur. The line drawn through
// them looks the same as the line through every point, and no peak is lost.

#include "plot/Graph.h"

#include <QList>
#include <QPointF>
#include <vector>

namespace chart {

struct TXRange {
    double Min = 0;
    double Max = 0;
    bool Valid = false; // false when no point has a finite x and y
};

// Smallest and largest x of the points whose x and y are both finite.
TXRange FiniteXRange(const std::vector<double>& x, const std::vector<double>& y);

// Points of (x, y) to draw for the x range [lo, hi] spread over `columns` pixel columns.
// Points outside the range are kept as one neighbour on each side (the line reaches the
// edges); non-finite points are skipped. `ascending` allows a binary search for the range.
// The result holds at most 4 points per column plus the two neighbours' runs.
void ReduceForDrawing(const std::vector<double>& x, const std::vector<double>& y, bool ascending, double lo,
                      double hi, int columns, QList<QPointF>& out);

// The same for a test's samples read in place: the points ReduceForDrawing gives for the
// line's x and y, found a column at a time over the 16-bit samples.
void ReduceForDrawing(const TSampleLine& line, double lo, double hi, int columns, QList<QPointF>& out);

} // namespace chart
