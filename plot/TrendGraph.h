#pragma once
// A figure of many tests over time as a graph for the one painter: x the days since the first
// test's day, labelled with calendar dates, y the figure, a criteria profile's limits as lines
// across it. The graph points into this object, which therefore stays where it was made.

#include "plot/Graph.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

struct TTrendSeries {
    QString Figure; // "Peak"
    QString Unit;   // "N", "s", "N/s"
    // In time order, one value per test.
    std::vector<QDateTime> Times;
    std::vector<double> Values;
    std::vector<TGraphLimit> Limits; // in the figure's unit
};

// The series from any points with a Downloaded time and a Value, and limits with a Value and a
// Text (the archive's trend points and a profile's limits on the figure).
template <typename TPoint, typename TLimit>
TTrendSeries MakeTrendSeries(const QString& figure, const QString& unit, const std::vector<TPoint>& points,
                             const std::vector<TLimit>& limits) {
    TTrendSeries series{figure, unit, {}, {}, {}};
    series.Times.reserve(points.size());
    series.Values.reserve(points.size());
    for (const TPoint& point : points) {
        series.Times.push_back(point.Downloaded);
        series.Values.push_back(point.Value);
    }
    for (const TLimit& limit : limits)
        series.Limits.push_back({limit.Value, limit.Text});
    return series;
}

class TTrendGraph {
public:
    explicit TTrendGraph(const TTrendSeries& series);
    TTrendGraph(const TTrendGraph&) = delete;
    TTrendGraph& operator=(const TTrendGraph&) = delete;

    const TGraph& Graph() const { return Drawn; }
    // The day x counts from; invalid without tests.
    QDate FirstDay() const { return First; }
    size_t Count() const { return X.size(); }
    // Tests left out: a figure that is no finite number, or a time that cannot be placed.
    size_t LeftOut() const { return Skipped; }

private:
    std::vector<double> X, Y;
    QDate First;
    size_t Skipped = 0;
    TGraph Drawn;
};
