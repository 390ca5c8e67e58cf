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
    {TTrendFigure::Duration, "duration", QT_TRANSLATE_NOOP("Trend", "Duration"), "s"},
    {TTrendFigure::RiseRate, "rise_rate", QT_TRANSLATE_NOOP("Trend", "Rise rate"), "N/s"},
};
const TTrendFigureName& TrendFigureName(TTrendFigure figure);
// The figure's title in the program's language.
QString TrendTitle(const TTrendFigureName& name);

// The application a trend of the figure follows: the one the profile's first rule on that
// figure judges (each of them for "each"), else the first application; the peak of the test is
// that of the application with the highest peak, and stands for "each" too (the highest decides
// a limit on every application's peak). None for the whole test's average.
std::optional<analysis::TPick> TrendPick(TTrendFigure figure, const analysis::TProfile* profile);
// The title with that application: "Plateau mean of the application with the highest peak";
// "Peak" and "Average" are the test's.
QString TrendTitle(const TTrendFigureName& name, const analysis::TProfile* profile);

// The figure of the filtered tests in download order, of the application TrendPick names: the
// archive's own figures where they are of that application (the test's peak, the first
// application's), else found again in each test's bytes with the settings (one point per
// application for "each"). Tests without the figure are left out.
TArchiveResult TrendPoints(TArchive& store, const TListFilter& filter, TTrendFigure figure,
                           const analysis::TProfile* profile, const analysis::TApplicationSettings& settings,
                           std::vector<TTrendPoint>& points);
std::optional<TTrendFigure> TrendFigureOf(const QString& key);

// A limit of the profile on the figure: its value in N, s or N/s and the text beside its line.
struct TTrendLimit {
    double Value = 0;
    QString Text;
    friend bool operator==(const TTrendLimit&, const TTrendLimit&) = default;
};
// The fixed limits of the profile's rules on the figure of the application the trend follows
// (a rule relative to a baseline has none); the average over the whole test is no metric of a
// profile.
std::vector<TTrendLimit> TrendLimits(const analysis::TProfile& profile, TTrendFigure figure);

} // namespace archive
