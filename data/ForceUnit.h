#pragma once
// The unit forces are shown in: newtons (the default, and what files always store), pounds-force,
// kilograms-force or decanewtons. Values are converted only for people to read; every record,
// PED file and JSON result stays in newtons.

#include "toolkit/Texts.h"

#include <QString>
#include <array>
#include <optional>

enum class TForceUnit { Newton, PoundForce, KilogramForce, Decanewton };

namespace forceunit {

inline constexpr std::array<TForceUnit, 4> All{TForceUnit::Newton, TForceUnit::PoundForce,
                                               TForceUnit::KilogramForce, TForceUnit::Decanewton};

// Newtons in one unit: 1, 4.4482216152605, 9.80665, 10.
double NewtonsPer(TForceUnit unit);
inline double ToNewtons(double value, TForceUnit unit) {
    return value * NewtonsPer(unit);
}
inline double FromNewtons(double newtons, TForceUnit unit) {
    return unit == TForceUnit::Newton ? newtons : newtons / NewtonsPer(unit);
}

// "N", "lbf", "kgf", "daN".
QString Symbol(TForceUnit unit);
// A symbol in any case ("LBF", "dan"); nothing for anything else.
std::optional<TForceUnit> Parse(const QString& symbol);

// Decimals a force figure needs on top of its newton decimals, so that one step of the last
// digit is never coarser than in newtons: 0 for N, one more for the larger units (a tenth of a
// newton is 0.022 lbf, 0.010 kgf, 0.01 daN).
int ExtraDecimals(TForceUnit unit);

// A force in newtons as the table writes it in the unit: N gives the figure text (one
// decimal), the other units two decimals, the locale's separators alike.
QString FigureText(double newtons, TForceUnit unit);

// The same for a value already in the unit.
QString UnitFigureText(double value, TForceUnit unit);

// A force in newtons as a series in the unit holds it, for the graph and the exports: newtons
// as they are, another unit rounded to SeriesDecimals (0.0001 lbf is 0.0004 N, far below the
// sensor's 0.1 N), so that a spreadsheet reads 149.9925 rather than 149.99252683612687.
inline constexpr int SeriesDecimals = 4;
double SeriesValue(double newtons, TForceUnit unit);

// "Force (N)", "Force (lbf)": the force column's heading and the graph's force axis title.
QString ForceHeading(TForceUnit unit, toolkit::TTextFor reader = toolkit::TTextFor::People);

} // namespace forceunit
