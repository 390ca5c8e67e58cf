#pragma once
// What the force graph shows, as plain data: the points, the view onto them, the titles and the
// line's colour. The one painter (GraphPainter.h) draws it alike on the screen, on paper, in
// PDF files and in images.

#include "data/ForceSeries.h"
#include "data/ForceUnit.h"
#include "data/Tarvixdata.h"
#include "plot/AxisSteps.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct TGraphRange {
    double XMin = 0;
    double XMax = 1;
    double YMin = chart::ForceAxisMin;
    double YMax = chart::ForceAxisMax;
    bool operator==(const TGraphRange&) const = default;
};

// What the analysis adds to the graph, in the graph's values (x as the points' x, y in newtons).
struct TGraphApplication {
    double StartX = 0, EndX = 0; // shaded between onset and release
    double PeakX = 0, PeakY = 0;
    bool HasPlateau = false;
    double PlateauStartX = 0, PlateauEndX = 0, PlateauY = 0; // a bar at the plateau's mean
    bool OpenEnded = false;                                  // still pressed at the last sample
};
struct TGraphLimit {
    double Y = 0;
    QString Text; // beside the line: "≤ 500 N"
};
struct TGraphCursor {
    double X = 0;
    QString Label; // "A", "B"
};
struct TGraphOverlay {
    std::vector<TGraphApplication> Applications;
    std::vector<TGraphLimit> Limits;
    std::vector<TGraphCursor> Cursors;
    bool Empty() const { return Applications.empty() && Limits.empty() && Cursors.empty(); }
};

// One of several tests drawn in the one graph, each in its own colour with a legend entry.
struct TGraphTrace {
    // The points (not owned, as the graph's own); x ascending allows a binary search.
    const std::vector<double>* X = nullptr;
    const std::vector<double>* Y = nullptr;
    bool XAscending = true;
    double XOffset = 0; // added to every x, to line tests up at a common moment
    QColor Color{0, 64, 128};
    QString Label;     // the legend's text; a trace without one has no legend entry
    bool Bold = false; // a wider line, to stand out among the others
};

// A test's own samples as the graph's line, shared rather than copied: sample i lies at x = i /
// rate (i itself at a rate of 0), y its force in the unit as a series holds it
// (forceunit::SeriesValue), the same doubles ForceSeriesOf gives.
struct TSampleLine {
    std::shared_ptr<const TTarvixData> Record;
    TForceUnit Unit = TForceUnit::Newton;

    size_t Count() const { return Record ? Record->Samples.size() : 0; }
    double X(size_t i) const {
        return Record->SampleRate == 0 ? static_cast<double>(i)
                                       : static_cast<double>(i) / static_cast<double>(Record->SampleRate);
    }
    double Y(size_t i) const { return forceunit::SeriesValue(Record->Sample(uint32_t(i)), Unit); }
};

struct TGraph {
    QStringList Title; // lines centred above the plot; none when all are empty
    QString XTitle = forceseries::TimeHeading();
    // When valid, x counts days from the midnight that starts this day, and the x axis is
    // labelled with calendar dates (plot/DateAxis.h).
    QDate XDays;
    QString YTitle = forceunit::ForceHeading(TForceUnit::Newton);
    TForceUnit YUnit = TForceUnit::Newton;      // the unit of Y, named by the off-scale marker
    double YMinStep = chart::ForceMinLabelStep; // the finest step between the y axis' labels
    // The points (not owned: valid while the graph is drawn); x ascending allows a binary search.
    const std::vector<double>* X = nullptr;
    const std::vector<double>* Y = nullptr;
    bool XAscending = true;
    TSampleLine Line; // drawn instead of X and Y while it holds a record
    QColor Color{0, 64, 128};
    int Transparency = 25; // percent
    // Each point of the line also as a dot while they stand apart (a trend's tests: a line
    // alone hides a single one).
    bool Dots = false;
    TGraphRange View;
    TGraphOverlay Overlay;
    // Further lines drawn after the main one (or alone when X and Y are null), with a legend
    // in the corner of the plot where it hides the least of them (top right when all are alike).
    std::vector<TGraphTrace> Traces;
};
