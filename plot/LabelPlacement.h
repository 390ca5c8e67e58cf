#pragma once
// Where a label (a limit's text, the legend) goes on the plot: of the places it may take, the
// one that hides the least of what the graph shows. Lines count by the length of them inside
// the label, so a steep spike with no point inside counts as much as a plateau; a mark (a
// peak's circle) counts as a long stretch of line; a label placed before is never covered.

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <cstddef>
#include <vector>

struct TPlotContent {
    std::vector<QPolygonF> Lines; // in the painter's units
    std::vector<QPointF> Marks;
    std::vector<QRectF> Labels; // placed already
};

// How much of the content the box would hide.
double HiddenBy(const QRectF& box, const TPlotContent& content);
// The index of the candidate that hides the least; the first of equals (so the usual place
// wins where nothing tells the places apart). Candidates must not be empty.
std::size_t LeastHiding(const std::vector<QRectF>& candidates, const TPlotContent& content);
