#pragma once
// The figures a trend can follow, as the window's list and the command line name them, and the
// limits a criteria profile sets on each (drawn as lines across the trend).

#include "analysis/Criteria.h"
#include "archive/Archive.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

namespace archive {

struct TTrendFigureName {
    TTrendFigure Figure;
    const char* Key;   // the command line's word: "peak", "plateau_mean", ...
    const char* Title; // "Peak", "Plateau mean", ... (source texts: TrendTitle gives them translated)
    const char* Unit;  // "N", "s", "N/s"
};
//: The figures a trend of archived tests follows.
inline constexpr TTrendFigureName TrendFigures[] = {
    {TTrendFigure::Peak, "peak", QT_TRANSLATE_NOOP("Trend", "Peak"), "N"},
    {TTrendFigure::Average, "average", QT_TRANSLATE_NOOP("Trend", "Average"), "N"},
    {TTrendFigure::PlateauMean, "plateau_mean", QT_TRANSLATE_NOOP("Trend", "Plateau mean"), "N"},
    {TTrendFigure::Duration, "duration", QT_TRANSLATE_NOOP("Trend", "First application's duration"), "s"},
    {TTrendFigure::RiseRate, "rise_rate", QT_TRANSLATE_NOOP("Trend", "Rise rate"), "N/s"},
};
const TTrendFigureName& TrendFigureName(TTrendFigure figure);
// The figure's title in the program's language.
QString TrendTitle(const TTrendFigureName& name);
std::optional<TTrendFigure> TrendFigureOf(const QString& key);

// A limit of the profile on the figure: its value in N, s or N/s and the text beside its line.
struct TTrendLimit {
    double Value = 0;
    QString Text;
    friend bool operator==(const TTrendLimit&, const TTrendLimit&) = default;
};
// The fixed limits of the profile's rules on the figure (a rule relative to a baseline has
// none); the average over the whole test is no metric of a profile.
std::vector<TTrendLimit> TrendLimits(const analysis::TProfile& profile, TTrendFigure figure);

} // namespace archive
