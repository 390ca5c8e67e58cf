#pragma once
// The one painter of the force graph: title lines, axes with labels at steps that fit, the
// axis titles and the line reduced to what each dot column shows, on any QPainter (the chart
// widget, a printer, a PDF file, an image).

#include "plot/Graph.h"

#include <vector>

class QPainter;
class QRect;

// The whole test in view: x over the points whose x and y are finite (one unit wide around a
// single x; 0 to 1 without points), y the fixed force axis.
TGraphRange FullView(const std::vector<double>& x, const std::vector<double>& y);

// printResolution as the chart's setting: 0 draws lines and fonts at their on-screen size in
// the device's dots, a negative value scales that by its percent.
void PaintGraph(QPainter& painter, const QRect& rect, const TGraph& graph, int printResolution);
