#pragma once
// Several tests side by side: loading PED files and folders, lining the curves up at a common
// moment, and the table of their figures with mean, spread and each test's difference from a
// baseline test. No widgets: the Compare window, its print-out and the command line share it.

#include "analysis/Criteria.h"
#include "analysis/Texts.h"
#include "data/ForceUnit.h"
#include "data/LoadedTests.h"
#include "data/TestRecord.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace analysis {

// One loaded test.
struct TCompareTest {
    QString Path;     // absolute
    QString FileName; // "run.PED"
    TTarvixData Record;
    std::optional<TTestRecord> Details; // the details beside the file, when they could be read
    QString DetailsNote;                // why the details are missing or doubtful; empty when fine
    TAnalysis Analysis;                 // without a baseline: baseline rules are "Not verifiable"
};

// "make model registration" from the details, empty when there are none.
QString VehicleText(const TCompareTest& test);
// "run.PED — make model REG", or the file name alone without details.
QString LegendText(const TCompareTest& test);

using TCompareSkip = TLoadSkip;
struct TCompareLoad {
    std::vector<TCompareTest> Tests;
    std::vector<TCompareSkip> Skipped;
};

// The tests read for a comparison (files/TestFiles.h reads them), each analysed, in the order
// read; the files skipped stay listed with their reasons.
TCompareLoad CompareTestsOf(TLoadedTests loaded, const TApplicationSettings& settings = {},
                            const TProfile* profile = nullptr);
// A test already in memory (the main window's, or one made by a test).
TCompareTest MakeCompareTest(TTarvixData record, const QString& path,
                             const TApplicationSettings& settings = {}, const TProfile* profile = nullptr);

enum class TAlignment { Start, Onset, Peak };
QString AlignmentKey(TAlignment alignment);  // "start", "onset", "peak"
QString AlignmentText(TAlignment alignment); // "Start", "Onset", "Peak" in the program's language
std::optional<TAlignment> AlignmentFromKey(const QString& key); // any case

// The x of sample i: seconds from the first sample, or the sample number for a rate of 0.
double SampleX(const TTarvixData& record, qint64 index);
// The x (as SampleX) that alignment moves to 0: 0 for Start, the first application's onset
// or peak otherwise. A test without applications keeps 0 (see Aligned).
double AlignmentOffset(const TCompareTest& test, TAlignment alignment);
// False when the test could not be lined up as asked (no application): it is drawn from its start.
bool Aligned(const TCompareTest& test, TAlignment alignment);

// The points to draw: x as SampleX (subtract AlignmentOffset, or give it as the trace's offset
// negated, to line the test up) and the forces in newtons.
struct TComparePoints {
    std::vector<double> X;
    std::vector<double> Y;
};
// y in the display unit (newtons by default).
TComparePoints ComparePoints(const TCompareTest& test, TForceUnit unit = TForceUnit::Newton);
// The same with the alignment already applied to x.
TComparePoints AlignedPoints(const TCompareTest& test, TAlignment alignment);

// The figures of the comparison table, in its column order; all but the count and the test's
// peak are of the first application, and their headings say so ("1st mean (N)").
enum class TCompareFigure {
    Applications,
    PeakN,     // the test's highest force
    OnsetS,    // aligned
    PeakTimeS, // aligned
    MeanN,
    PlateauMeanN,
    DurationS,
    RiseRateNPerS,
    TimeTo90S, // from the onset to 90 % of the application's peak
    ImpulseNS,
};
struct TCompareColumn {
    TCompareFigure Figure;
    const char* Heading; // the source text, with %1 for the force unit's symbol: "Peak (%1)"
    int Decimals;
};
const std::vector<TCompareColumn>& CompareColumns();
// One figure of a test, with times measured from the aligned zero; absent when it cannot be
// measured (no application, no time axis).
std::optional<double> CompareFigure(const TCompareTest& test, TCompareFigure figure, TAlignment alignment);

// The profile's verdicts for a test, with rules relative to the baseline judged against it
// (none: such rules are "Not verifiable").
TEvaluation CompareEvaluation(const TCompareTest& test, const TCompareTest* baseline,
                              const TProfile& profile);

// What the comparison shows: the tests, which of them are shown (missing entries count as
// shown), the baseline's index into tests and the alignment of the time figures.
struct TCompareView {
    std::vector<bool> Shown;
    std::optional<int> Baseline; // ignored unless it is a shown test
    TAlignment Alignment = TAlignment::Start;
    TForceUnit Unit = TForceUnit::Newton; // of the forces, rise rates and impulses, and their headings
};

// The comparison table: columns File, Vehicle, the figures, Serial No. and Downloaded, and with a
// profile "Verdict (<profile's name>)". One row
// per shown test (the baseline's file marked "(baseline)"), then Mean, SD (sample standard
// deviation) and CV % across the shown tests, then with a baseline one row per other shown test,
// "Δ run2.PED − baseline", of its differences. Figures in the user's locale, absent ones "—".
TTextTable CompareTable(const std::vector<TCompareTest>& tests, const std::vector<bool>& shown,
                        std::optional<int> baseline, const TProfile* profile,
                        TAlignment alignment = TAlignment::Start);
TTextTable CompareTable(const std::vector<TCompareTest>& tests, const TCompareView& view,
                        const TProfile* profile);
// The table for the clipboard: heading and rows as tab-separated lines, numbers with the
// locale's decimal mark and no grouping, absent figures empty, so a spreadsheet pastes them as
// numbers (units are in the heading).
QString CompareTableText(const std::vector<TCompareTest>& tests, const TCompareView& view,
                         const TProfile* profile);
// The same table for a file (files/AnalysisFiles.h writes it as CSV): numbers with a decimal
// point and no grouping whatever the locale, absent figures empty.
TTextTable CompareFileTable(const std::vector<TCompareTest>& tests, const TCompareView& view,
                            const TProfile* profile);

} // namespace analysis
