// Dates along an axis: the finest of days, weeks, months and years whose labels fit, ticks on the
// first days of those periods (the locale's weeks), labels in the locale's short format.
#include "plot/DateAxis.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct TDateCase {
    const char* Name;
    QDate Zero;
    double XMax, Length;
    QLocale::Country Country;
    QStringList Expected; // the labels, from the left
    friend void PrintTo(const TDateCase& c, std::ostream* os) { *os << c.Name; }
};
class DateSteps : public testing::TestWithParam<TDateCase> {};

TEST_P(DateSteps, AreTheFinestPeriodWhoseLabelsFit) {
    const TDateCase& c = GetParam();
    const QLocale locale(QLocale::English, c.Country);
    const auto extent = [](const QString& label) { return 8.0 * label.size(); };
    const chart::TDateStep step = chart::ChooseDateStep(c.Zero, 0, c.XMax, c.Length, extent, locale);
    const std::vector<chart::TDateTick> ticks =
        chart::DateTicks(c.Zero, 0, c.XMax, step, locale.firstDayOfWeek());
    QStringList labels;
    for (size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_EQ(ticks[i].X, double(c.Zero.daysTo(ticks[i].Day)));
        labels << chart::DateLabel(ticks[i].Day, locale);
        if (i > 0) {
            const double apart = (ticks[i].X - ticks[i - 1].X) * c.Length / c.XMax;
            EXPECT_GE(apart, (extent(labels[i]) + extent(labels[i - 1])) / 2) << "labels overlap";
        }
    }
    EXPECT_EQ(labels, c.Expected);
}

// Labels of 10 characters (dd/MM/yyyy) take 80 px, of 8 (M/d/yyyy: the locale's M/d/yy with the
// year in full) 64 px. 1 March 2026 is a Sunday.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateSteps,
    testing::Values(
        TDateCase{"FourDaysShowEachDay",
                  QDate(2026, 3, 1),
                  4,
                  600,
                  QLocale::UnitedKingdom,
                  {"01/03/2026", "02/03/2026", "03/03/2026", "04/03/2026", "05/03/2026"}},
        TDateCase{"AMonthShowsMondays",
                  QDate(2026, 3, 1),
                  30,
                  400,
                  QLocale::UnitedKingdom,
                  {"02/03/2026", "09/03/2026", "16/03/2026", "23/03/2026", "30/03/2026"}},
        TDateCase{"WeeksStartOnTheLocalesDayAndYearsAreInFull",
                  QDate(2026, 3, 1),
                  30,
                  400,
                  QLocale::UnitedStates,
                  {"3/1/2026", "3/8/2026", "3/15/2026", "3/22/2026", "3/29/2026"}},
        TDateCase{"EveryOtherWeek",
                  QDate(2026, 3, 1),
                  60,
                  400,
                  QLocale::UnitedKingdom,
                  {"02/03/2026", "16/03/2026", "30/03/2026", "13/04/2026", "27/04/2026"}},
        TDateCase{"AYearShowsEveryOtherMonth",
                  QDate(2026, 3, 1),
                  365,
                  600,
                  QLocale::UnitedKingdom,
                  {"01/03/2026", "01/05/2026", "01/07/2026", "01/09/2026", "01/11/2026", "01/01/2027",
                   "01/03/2027"}},
        TDateCase{"TenYearsShowEveryOtherYear",
                  QDate(2016, 1, 1),
                  3653,
                  600,
                  QLocale::UnitedKingdom,
                  {"01/01/2016", "01/01/2018", "01/01/2020", "01/01/2022", "01/01/2024", "01/01/2026"}},
        TDateCase{
            "TooNarrowLeavesOneLabel", QDate(2026, 3, 1), 4, 50, QLocale::UnitedKingdom, {"02/03/2026"}}));

// An axis of hundreds of millions of years (a download time near the 64-bit limit beside one of
// today): a step is chosen, and no step makes more ticks than can be drawn, at once.
TEST(DateSteps, AnEndlessSpanEndsQuickly) {
    const QDate zero(2026, 3, 1);
    const double xMax = 1.0e11; // days, about 274 million years
    const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    const chart::TDateStep step = chart::ChooseDateStep(
        zero, 0, xMax, 1000, [](const QString& l) { return 8.0 * l.size(); }, locale);
    const std::vector<chart::TDateTick> ticks = chart::DateTicks(zero, 0, xMax, step, Qt::Monday);
    EXPECT_EQ(step.Unit, chart::TDateUnit::Year);
    EXPECT_GE(ticks.size(), 2u);
    EXPECT_LE(ticks.size(), 20u);
    for (const chart::TDateStep fine :
         {chart::TDateStep{chart::TDateUnit::Day, 1}, chart::TDateStep{chart::TDateUnit::Week, 1},
          chart::TDateStep{chart::TDateUnit::Month, 1}, chart::TDateStep{chart::TDateUnit::Year, 1}})
        EXPECT_TRUE(chart::DateTicks(zero, 0, xMax, fine, Qt::Monday).empty()) << "too many to draw";
    EXPECT_TRUE(chart::DateTicks(zero, 0, std::numeric_limits<double>::infinity(), step, Qt::Monday).empty());
}

} // namespace
