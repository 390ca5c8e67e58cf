/*
 * Converts forces between newtons and the display units and writes them as text. One factor per
 * unit feeds ToNewtons and FromNewtons, and one symbol per unit feeds Parse, the headings and the
 * stored setting. ExtraDecimals sets how many more decimals the figure texts give for the larger
 * units.
 */
#include "data/ForceUnit.h"

#include "toolkit/Toolkit.h"

#include <cmath>

namespace forceunit {

double NewtonsPer(TForceUnit unit) {
    switch (unit) {
    case TForceUnit::Newton:
        return 1.0;
    case TForceUnit::PoundForce:
        return 4.4482216152605;
    case TForceUnit::KilogramForce:
        return 9.80665;
    case TForceUnit::Decanewton:
        return 10.0;
    }
    // Reached only for a value outside the four enumerators; it falls back to the newton factor,
    // as Symbol falls back to "N".
    return 1.0;
}

QString Symbol(TForceUnit unit) {
    switch (unit) {
    case TForceUnit::Newton:
        return QStringLiteral("N");
    case TForceUnit::PoundForce:
        return QStringLiteral("lbf");
    case TForceUnit::KilogramForce:
        return QStringLiteral("kgf");
    case TForceUnit::Decanewton:
        return QStringLiteral("daN");
    }
    return QStringLiteral("N");
}

std::optional<TForceUnit> Parse(const QString& symbol) {
    for (TForceUnit unit : All) {
        // Compared against each symbol in All, ignoring case, so "LBF" gives PoundForce while "lb"
        // gives nothing.
        if (symbol.compare(Symbol(unit), Qt::CaseInsensitive) == 0)
            return unit;
    }
    return std::nullopt;
}

int ExtraDecimals(TForceUnit unit) {
    return unit == TForceUnit::Newton ? 0 : 1;
}

QString FigureText(double newtons, TForceUnit unit) {
    return UnitFigureText(FromNewtons(newtons, unit), unit);
}

QString UnitFigureText(double value, TForceUnit unit) {
    if (unit == TForceUnit::Newton)
        return toolkit::FigureText(value);
    // 15 significant digits and 1 + ExtraDecimals decimals, which is 2 for every unit but newtons.
    return toolkit::FloatToStrF(value, toolkit::TFloatFormat::ffNumber, 15, 1 + ExtraDecimals(unit));
}

double SeriesValue(double newtons, TForceUnit unit) {
    if (unit == TForceUnit::Newton || !std::isfinite(newtons))
        return newtons;
    // 100 N in lbf is 22.48089...; times 1e4 that rounds to 224809, and divided back it gives
    // 22.4809.
    constexpr double scale = 1e4; // 10^SeriesDecimals
    static_assert(SeriesDecimals == 4);
    return std::round(FromNewtons(newtons, unit) * scale) / scale;
}

QString ForceHeading(TForceUnit unit, toolkit::TTextFor reader) {
    //: A heading and an axis title; %1 is the unit's symbol (N, lbf, kgf, daN).
    return toolkit::TextFor(reader, "ForceUnit", QT_TRANSLATE_NOOP("ForceUnit", "Force (%1)"))
        .arg(Symbol(unit));
}

} // namespace forceunit
