#pragma once
// What the force graph shows, as plain data: the points, the view onto them, the titles and the
// line's colour. The one painter (GraphPainter.h) draws it alike on the screen, on paper, in
// PDF files and in images.

#include "plot/AxisSteps.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

struct TGraphRange {
    double XMin = 0;
    double XMax = 1;
    double YMin = chart::ForceAxisMin;
    double YMax = chart::ForceAxisMax;
    bool operator==(const TGraphRange&) const = default;
};

struct TGraph {
    QStringList Title; // lines centred above the plot; none when all are empty
    QString XTitle = QStringLiteral("Time (s)");
    QString YTitle = QStringLiteral("Force (N)");
    // The points (not owned: valid while the graph is drawn); x ascending allows a binary search.
    const std::vector<double>* X = nullptr;
    const std::vector<double>* Y = nullptr;
    bool XAscending = true;
    QColor Color{0, 64, 128};
    int Transparency = 25; // percent
    TGraphRange View;
};
