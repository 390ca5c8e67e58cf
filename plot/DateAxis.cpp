#include "plot/DateAxis.h"

#include "toolkit/Toolkit.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// More ticks than any axis can show are not made: the caller draws none.
constexpr double MaxDateTicks = 100'000;

// The steps from the finest; years go on by 1, 2, 5 times a power of ten, as far as QDate's
// range of about 290 million years asks.
std::vector<TDateStep> Steps() {
    std::vector<TDateStep> steps = {{TDateUnit::Day, 1},   {TDateUnit::Day, 2},   {TDateUnit::Week, 1},
                                    {TDateUnit::Week, 2},  {TDateUnit::Month, 1}, {TDateUnit::Month, 2},
                                    {TDateUnit::Month, 3}, {TDateUnit::Month, 6}};
    for (int power = 1; power <= 100'000'000; power *= 10)
        for (int factor : {1, 2, 5})
            steps.push_back({TDateUnit::Year, factor * power});
    return steps;
}

// About how many days lie between two ticks of the step.
double NominalDays(TDateStep step) {
    switch (step.Unit) {
    case TDateUnit::Day:
        return step.Count;
    case TDateUnit::Week:
        return 7.0 * step.Count;
    case TDateUnit::Month:
        return 30.44 * step.Count;
    case TDateUnit::Year:
        return 365.25 * step.Count;
    }
    return 1;
}

} // namespace

std::vector<TDateTick> DateTicks(const QDate& zero, double xMin, double xMax, TDateStep step,
                                 Qt::DayOfWeek firstDayOfWeek) {
    std::vector<TDateTick> ticks;
    if (!zero.isValid() || !std::isfinite(xMin) || !std::isfinite(xMax) || !(xMax >= xMin) || step.Count < 1)
        return ticks;
    if ((xMax - xMin) / NominalDays(step) > MaxDateTicks)
        return ticks;
    const QDate first = zero.addDays(qint64(std::ceil(xMin - 1e-9)));
    const QDate last = zero.addDays(qint64(std::floor(xMax + 1e-9)));
    if (!first.isValid() || !last.isValid())
        return ticks;
    const auto add = [&](const QDate& day) {
        if (day.isValid() && day >= first && day <= last)
            ticks.push_back({double(zero.daysTo(day)), day});
    };
    // Each loop starts on its first tick and moves a whole step, so its turns are the ticks.
    const qint64 count = step.Count;
    switch (step.Unit) {
    case TDateUnit::Day: {
        // Counted on Julian days, so a tick stays on its day whatever the view.
        const qint64 from = first.toJulianDay();
        for (qint64 julian = from + (count - from % count) % count; julian <= last.toJulianDay();
             julian += count)
            add(QDate::fromJulianDay(julian));
        break;
    }
    case TDateUnit::Week: {
        QDate day = first.addDays((int(firstDayOfWeek) - first.dayOfWeek() + 7) % 7);
        for (; day <= last; day = day.addDays(7))
            if (day.toJulianDay() / 7 % count == 0)
                add(day);
        break;
    }
    case TDateUnit::Month:
        for (QDate day(first.year(), first.month(), 1); day.isValid() && day <= last; day = day.addMonths(1))
            if ((day.month() - 1) % count == 0)
                add(day);
        break;
    case TDateUnit::Year: {
        const qint64 from = first.year();
        for (qint64 year = from + ((count - from % count) % count); year <= last.year(); year += count)
            if (year != 0) // no year 0 in the calendar
                add(QDate(int(year), 1, 1));
        break;
    }
    }
    return ticks;
}

QString DateLabel(const QDate& day, const QLocale& locale) {
    return toolkit::ShortDateText(day, locale);
}

TDateStep ChooseDateStep(const QDate& zero, double xMin, double xMax, double axisLength,
                         const std::function<double(const QString& label)>& extent, const QLocale& locale) {
    const std::vector<TDateStep> steps = Steps();
    if (!zero.isValid() || !std::isfinite(xMin) || !std::isfinite(xMax) || !(xMax > xMin) ||
        !(axisLength > 0))
        return steps.back();
    const double span = xMax - xMin;
    const double pixelsPerDay = axisLength / span;
    // Labels of one format differ little in width: a step whose ticks cannot fit at the first
    // day's width is passed over without making its ticks.
    const double typical = extent(DateLabel(zero.addDays(qint64(std::ceil(xMin))), locale));
    for (const TDateStep& step : steps) {
        if (NominalDays(step) * pixelsPerDay < typical * 0.75)
            continue;
        const std::vector<TDateTick> ticks = DateTicks(zero, xMin, xMax, step, locale.firstDayOfWeek());
        if (ticks.size() <= 1)
            return step;
        bool fits = true;
        double previousHalf = extent(DateLabel(ticks[0].Day, locale)) / 2;
        for (size_t i = 1; i < ticks.size() && fits; ++i) {
            const double half = extent(DateLabel(ticks[i].Day, locale)) / 2;
            fits = (ticks[i].X - ticks[i - 1].X) * pixelsPerDay >= previousHalf + half;
            previousHalf = half;
        }
        if (fits)
            return step;
    }
    return steps.back();
}

std::optional<TDateStep> MinorDateStep(TDateStep step) {
    switch (step.Unit) {
    case TDateUnit::Day:
        return step.Count > 1 ? std::optional<TDateStep>({TDateUnit::Day, 1}) : std::nullopt;
    case TDateUnit::Week:
        return TDateStep{TDateUnit::Day, 1};
    case TDateUnit::Month:
        return step.Count > 1 ? TDateStep{TDateUnit::Month, 1} : TDateStep{TDateUnit::Day, 1};
    case TDateUnit::Year:
        return step.Count > 1 ? TDateStep{TDateUnit::Year, 1} : TDateStep{TDateUnit::Month, 1};
    }
    return std::nullopt;
}

} // namespace chart
