#pragma once
// The force-over-time graph drawn straight on a painter, for reports made without a widget
// toolkit (the command line): the chart's fixed force axis of 0 to 262.5 N, a time axis over
// the series, labels at steps that fit, and the line reduced to what each dot column shows.

class QPainter;
class QRect;
class TLineSeries;

// printResolution as the chart's setting: negative values scale lines and fonts by percent.
void PaintForceGraph(QPainter& painter, const QRect& rect, const TLineSeries& series, int printResolution);
