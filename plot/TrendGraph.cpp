#include "plot/TrendGraph.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

TTrendGraph::TTrendGraph(const TTrendSeries& series) {
    const size_t count = std::min(series.Times.size(), series.Values.size());
    X.reserve(count);
    Y.reserve(count);
    if (count > 0)
        First = series.Times.front().date();
    // The archive keeps the sensor's local time marked as UTC: days are counted alike.
    const qint64 origin = First.isValid() ? First.startOfDay(Qt::UTC).toMSecsSinceEpoch() : 0;
    double low = 0, high = 0; // forces and times start at 0 on the axis
    for (size_t i = 0; i < count; ++i) {
        X.push_back(double(series.Times[i].toMSecsSinceEpoch() - origin) / 86'400'000.0);
        Y.push_back(series.Values[i]);
        low = std::min(low, series.Values[i]);
        high = std::max(high, series.Values[i]);
    }
    for (const TGraphLimit& limit : series.Limits) {
        low = std::min(low, limit.Y);
        high = std::max(high, limit.Y);
    }
    const QString unit = series.Unit.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(series.Unit);
    //: A trend's title: %1 is the figure (Peak, Rise rate...), %2 the number of tests.
    Drawn.Title << (count == 1 ? QCoreApplication::translate("Graph", "%1 of %2 test")
                               : QCoreApplication::translate("Graph", "%1 of %2 tests"))
                       .arg(series.Figure)
                       .arg(count);
    if (count > 0)
        //: The dates of a trend's first and last test.
        Drawn.Title << QCoreApplication::translate("Graph", "%1 to %2")
                           .arg(First.toString(Qt::ISODate),
                                series.Times.back().date().toString(Qt::ISODate));
    Drawn.XTitle = QCoreApplication::translate("Graph", "Download date");
    // The days are counted from the first day's midnight; without tests, from today's.
    Drawn.XDays = First.isValid() ? First : QDate::currentDate();
    Drawn.YTitle = series.Figure + unit;
    Drawn.YMinStep = 0.01;
    Drawn.Dots = true;
    Drawn.X = &X;
    Drawn.Y = &Y;
    Drawn.Overlay.Limits = series.Limits;
    const double xMax = X.empty() ? 1 : X.back();
    const double xMin = X.empty() ? 0 : X.front();
    // Whole days across: the first test's day to the end of the last one's.
    Drawn.View.XMin = std::floor(xMin);
    Drawn.View.XMax = std::max(std::ceil(xMax), Drawn.View.XMin + 1);
    Drawn.View.YMin = low;
    // A tenth above the highest value or limit, so neither sits on the frame.
    Drawn.View.YMax = high > low ? high + (high - low) / 10 : low + 1;
}
