// The display units of force: exact factors both ways, the symbols read back in any case, and
// the table's texts and the series in the unit (newtons stay as they always were).
#include "data/ForceUnit.h"
#include "data/ForceSeries.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct TUnitCase {
    const char* Name;
    TForceUnit Unit;
    const char* Symbol;
    const char* OtherCase; // the symbol as a user may type it
    double Value;          // in the unit
    double Newtons;        // the same force, to the last digit
    int16_t Sample;        // a sample (tenths of a newton) ...
    const char* Cell;      // ... as the table writes it in the unit
    double SeriesValue;    // ... and as the graph and the exports hold it
};

class ForceUnit : public testing::TestWithParam<TUnitCase> {};

TEST_P(ForceUnit, ConvertsExactlyAndNamesItself) {
    const TUnitCase& c = GetParam();
    const QLocale system;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_DOUBLE_EQ(forceunit::ToNewtons(c.Value, c.Unit), c.Newtons);
    EXPECT_DOUBLE_EQ(forceunit::FromNewtons(c.Newtons, c.Unit), c.Value);
    EXPECT_DOUBLE_EQ(forceunit::FromNewtons(forceunit::ToNewtons(c.Value, c.Unit), c.Unit), c.Value)
        << "round trip";
    // To four decimals, as a user checks it on paper.
    EXPECT_EQ(QString::number(forceunit::ToNewtons(c.Value, c.Unit), 'f', 4),
              QString::number(c.Newtons, 'f', 4));

    EXPECT_EQ(forceunit::Symbol(c.Unit), QLatin1String(c.Symbol));
    EXPECT_EQ(forceunit::Parse(QLatin1String(c.Symbol)), c.Unit);
    EXPECT_EQ(forceunit::Parse(QLatin1String(c.OtherCase)), c.Unit);
    EXPECT_EQ(forceunit::Parse(QLatin1String(c.Symbol) + QLatin1Char('s')), std::nullopt);

    TTarvixData record;
    record.SampleRate = 10;
    record.Samples = {c.Sample};
    const QString heading = QStringLiteral("Force (%1)").arg(QLatin1String(c.Symbol));
    EXPECT_EQ(TableCellText(record, 1, 0, c.Unit), heading);
    EXPECT_EQ(TableCellText(record, 1, 1, c.Unit), QLatin1String(c.Cell));
    EXPECT_EQ(TableRowsText(record, 0, 1, c.Unit),
              QStringLiteral("Time (s)\t%1\r\n0.0\t%2\r\n").arg(heading, QLatin1String(c.Cell)));
    const TForceSeries series = ForceSeriesOf(record, c.Unit);
    EXPECT_EQ(series.ForceName, heading);
    ASSERT_EQ(series.Count(), 1u);
    EXPECT_DOUBLE_EQ(series.Force[0], c.SeriesValue);
    QLocale::setDefault(system);
}

INSTANTIATE_TEST_SUITE_P(Units, ForceUnit,
                         testing::Values(TUnitCase{"NewtonIsTheDefault", TForceUnit::Newton, "N", "n", 12.5,
                                                   12.5, 6672, "667.2", 667.2},
                                         TUnitCase{"PoundForce150Is667_2332N", TForceUnit::PoundForce, "lbf",
                                                   "LBF", 150.0, 667.233242289075, 6672, "149.99", 149.9925},
                                         TUnitCase{"KilogramForceIs9_80665N", TForceUnit::KilogramForce,
                                                   "kgf", "KgF", 1.0, 9.80665, -98, "-1.00", -0.9993},
                                         TUnitCase{"DecanewtonIs10N", TForceUnit::Decanewton, "daN", "DAN",
                                                   1.0, 10.0, 12345, "123.45", 123.45}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
