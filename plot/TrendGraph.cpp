#include "plot/TrendGraph.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// ISO dates stop at the year 9999; a later one (a damaged download time) still shows its year.
QString DayText(const QDate& day) {
    const QString iso = day.toString(Qt::ISODate);
    return iso.isEmpty() ? day.toString(QStringLiteral("yyyy-MM-dd")) : iso;
}

} // namespace

TTrendGraph::TTrendGraph(const TTrendSeries& series) {
    const size_t given = std::min(series.Times.size(), series.Values.size());
    // An infinite or undefined figure has no place on the axis (and would make it endless).
    std::vector<size_t> kept;
    kept.reserve(given);
    for (size_t i = 0; i < given; ++i)
        if (std::isfinite(series.Values[i]) && series.Times[i].isValid() && series.Times[i].date().isValid())
            kept.push_back(i);
    Skipped = given - kept.size();
    const size_t count = kept.size();
    X.reserve(count);
    Y.reserve(count);
    if (count > 0)
        First = series.Times[kept.front()].date();
    // The archive keeps the sensor's local time marked as UTC: days are counted alike. In double,
    // so times at the ends of the 64-bit range do not overflow.
    const double origin = First.isValid() ? double(First.startOfDay(Qt::UTC).toMSecsSinceEpoch()) : 0;
    double low = 0, high = 0; // forces and times start at 0 on the axis
    for (const size_t i : kept) {
        X.push_back((double(series.Times[i].toMSecsSinceEpoch()) - origin) / 86'400'000.0);
        Y.push_back(series.Values[i]);
        low = std::min(low, series.Values[i]);
        high = std::max(high, series.Values[i]);
    }
    for (const TGraphLimit& limit : series.Limits) {
        if (!std::isfinite(limit.Y))
            continue;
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
                           .arg(DayText(First), DayText(series.Times[kept.back()].date()));
    if (Skipped > 0)
        //: Under a trend's title: %1 is the number of tests whose figure is infinite or undefined.
        Drawn.Title << (Skipped == 1 ? QCoreApplication::translate(
                                           "Graph", "%1 test left out: its figure is no finite number")
                                     : QCoreApplication::translate(
                                           "Graph", "%1 tests left out: their figure is no finite number"))
                           .arg(Skipped);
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
