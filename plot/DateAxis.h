#pragma once
// Calendar dates along a graph's x axis whose values count days from the midnight that starts a
// given day. Ticks stand on whole days, on the first days of weeks (the locale's first day of
// the week), months or years, and are labelled in the locale's short date format; the step is
// the finest whose labels fit side by side.

#include <QDate>
#include <QLocale>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace chart {

enum class TDateUnit { Day, Week, Month, Year };
struct TDateStep {
    TDateUnit Unit = TDateUnit::Day;
    int Count = 1;
    friend bool operator==(const TDateStep&, const TDateStep&) = default;
};

struct TDateTick {
    double X = 0; // days since the axis' day
    QDate Day;
};

// The ticks of the step in [xMin, xMax] (days since zero): every Count-th day, the first day
// of every Count-th week, the first of January and of every Count-th month after it, the first
// of January of the years divisible by Count.
std::vector<TDateTick> DateTicks(const QDate& zero, double xMin, double xMax, TDateStep step,
                                 Qt::DayOfWeek firstDayOfWeek);

// The label of a tick: the day in the locale's short date format with a four-digit year
// (a two-digit year cannot tell 1926 from 2026 on a long trend).
QString DateLabel(const QDate& day, const QLocale& locale = QLocale());

// The finest of 1 or 2 days, 1 or 2 weeks, 1, 2, 3 or 6 months, 1, 2 or 5 years times a power
// of ten whose labels fit along axisLength without overlapping; `extent(text)` gives the room
// one label takes, spacing included. When none fits, the first that leaves one label at most.
TDateStep ChooseDateStep(const QDate& zero, double xMin, double xMax, double axisLength,
                         const std::function<double(const QString& label)>& extent,
                         const QLocale& locale = QLocale());

// The finer ticks between those of a step: days within weeks, months within years, single
// years within several; none within days.
std::optional<TDateStep> MinorDateStep(TDateStep step);

} // namespace chart
