#pragma once
// The one painter of the force graph: title lines, axes with labels at steps that fit, the
// axis titles and the line reduced to what each dot column shows, on any QPainter (the chart
// widget, a printer, a PDF file, an image).
//
// Drawing comes in three steps so that a widget can lay out and reduce once and paint many
// times, and map mouse positions onto the plot: LayOutGraph, ReduceGraph, DrawGraph.
// PaintGraph does all three.

#include "plot/DateAxis.h"
#include "plot/Graph.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <vector>

class QPainter;
class QRect;

// The whole test in view: x over the points whose x and y are finite (one unit wide around a
// single x; 0 to 1 without points), y the fixed force axis, or with fitForce the test's forces
// rounded out to the label step (plot/ForceScale.h).
TGraphRange FullView(const std::vector<double>& x, const std::vector<double>& y, bool fitForce = false);
// The same over a test's samples read in place.
TGraphRange FullView(const TSampleLine& line, bool fitForce = false);
// The same over several traces, each moved by its offset: every test in view.
TGraphRange FullView(const std::vector<TGraphTrace>& traces, bool fitForce = false);

// Colours for count traces, each told apart from the others on white and on paper: ten of
// strong, distinct hues, then further hues spread around the circle at two shades.
std::vector<QColor> TracePalette(int count);

// How the graph's logical pixels map onto a painter. The layout is made in logical pixels
// with fonts of whole pixels (the application font's size on screen) and then scaled, so it
// measures and draws alike on the screen, on a printer and in an image.
struct TGraphScale {
    double Pixel = 1;       // painter units per logical pixel
    double DotsPerUnit = 1; // device dots per painter unit: how finely the line is reduced
};

// printResolution as the chart's setting: 0 draws lines and fonts at their on-screen size in
// the device's dots (device dpi / 96), a negative value scales that by its percent. A painter
// that already scales its units to the device's dots is taken into account.
TGraphScale GraphScaleFor(const QPainter& painter, int printResolution);

// Where the parts go, in the painter's units.
struct TGraphLayout {
    QRectF Area; // the rectangle the graph fills
    QRectF Plot; // inside the axes' frame; empty when the area is too small to draw
    double XStep = chart::TimeMinLabelStep;
    chart::TDateStep XDateStep; // instead of XStep on an axis of dates
    double YStep = chart::ForceMinLabelStep;
    int Columns = 1;  // device dot columns across the plot
    TGraphRange View; // the ranges drawn (a span that is not positive is widened to 1)
    TGraphScale Scale;
};

TGraphLayout LayOutGraph(const QRect& rect, const TGraph& graph, const TGraphScale& scale);

// The points to draw for the layout's view and columns, in the graph's values.
void ReduceGraph(const TGraph& graph, const TGraphLayout& layout, QList<QPointF>& points);

// The traces' points alike, one list per trace, moved by the trace's offset.
using TTracePoints = std::vector<QList<QPointF>>;
void ReduceTraces(const TGraph& graph, const TGraphLayout& layout, TTracePoints& traces);

// The x axis' labels as drawn for the layout, from the left: numbers at the step, or dates.
struct TAxisLabel {
    double X = 0;
    QString Text;
};
std::vector<TAxisLabel> XAxisLabels(const TGraph& graph, const TGraphLayout& layout);

// The legend's lines as drawn for the layout: a label shortened to fit ends in "…", and the
// entries beyond the plot's height are summed up in a last line ("and 12 more").
QStringList LegendLines(const TGraph& graph, const TGraphLayout& layout);

// Draws the laid-out graph with the reduced points (and those of the traces), and a marker at the top or
// bottom edge naming the most extreme force in view beyond the force range ("450.0 N above the scale"); the
// painter's state is restored after.
void DrawGraph(QPainter& painter, const TGraph& graph, const TGraphLayout& layout,
               const QList<QPointF>& points, const TTracePoints& traces = {});

// Only the overlay's cursors, as DrawGraph draws them last (over a picture of the rest of a
// graph without traces).
void DrawCursors(QPainter& painter, const TGraph& graph, const TGraphLayout& layout);

// All of the above on one painter; returns the layout used.
TGraphLayout PaintGraph(QPainter& painter, const QRect& rect, const TGraph& graph, int printResolution);
