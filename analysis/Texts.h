#pragma once
// The analysis in words and figures for people: the applications table, a rule's measures, the
// decision rule and the cursors' read-out, shared by the window, the report and the command
// line so that they all say the same. Figures are in the user's locale; an absent figure is "—".
// Forces (and rates and impulses made of them) are shown in the given display unit, with the
// unit's extra decimals (forceunit::ExtraDecimals); the analysis itself stays in newtons.

#include "analysis/Applications.h"
#include "analysis/Criteria.h"
#include "data/ForceUnit.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace analysis {

// A table of texts: a heading row and rows of the same length.
struct TTextTable {
    QStringList Heading;
    std::vector<QStringList> Rows;
    std::vector<size_t> GroupStarts; // the rows that begin a group a page sets apart (statistics)
};

// One row per application: #, start, end ("open" when still pressed), duration, peak, its
// time, mean, plateau mean, plateau length, rise rate, impulse.
TTextTable ApplicationTable(const std::vector<TApplication>& applications,
                            TForceUnit unit = TForceUnit::Newton);

// The table as lines of right-aligned columns, each line ending in a newline; nothing for a
// table without rows.
QString AlignedText(const TTextTable& table, const QString& indent = QStringLiteral("  "));

// "application 2: 512.30 N Fail (…note…)", or for the count "3 Pass".
QString MeasureText(const TRule& rule, const TRuleMeasure& measure, TForceUnit unit = TForceUnit::Newton);

// How the verdicts were decided, in one sentence: simple acceptance, or a guard band.
QString DecisionRuleText(const TProfile& profile);

// The sensor's calibration on the test's day, as the register tells it (archive/Calibration.h):
// no register in use (nothing recorded), calibrated, past its due day, missing from a register
// in use, or the test older than the sensor's first calibration on record.
enum class TCalibrationState { NotRecorded, Calibrated, Overdue, NotInRegister, NotYetCalibrated };
// A statement of conformity needs a calibrated instrument: false where the register says the
// sensor was not (overdue, missing, not yet calibrated).
bool ConformityStatable(TCalibrationState calibration);
// The verdict with what limits it: "Pass", "Pass, sensor calibration overdue", "Fail, sensor not
// in the register", "Pass, no calibration on record for the test's day".
QString VerdictText(TVerdict verdict, TCalibrationState calibration);

// One sentence for a filed report: the profile, the decision rule and the overall verdict.
// "Statement of conformity: against "NAME", with simple acceptance (guard band w), the test
// conforms (Pass)." / "... does not conform (Fail)." / "... cannot be decided (Not verifiable)."
QString ConformityStatement(const TProfile& profile, TVerdict overall);
// The same with the sensor's calibration: no statement where it is not statable, but the reason;
// where no calibration is recorded at all, the statement and a sentence saying so.
QString ConformityStatement(const TProfile& profile, TVerdict overall, TCalibrationState calibration);

// All of the analysis that a window or a report shows for one test.
struct TAnalysis {
    TApplicationSettings Settings;
    std::vector<TApplication> Applications;
    std::optional<TProfile> Profile;
    std::optional<TEvaluation> Evaluation;                          // present with a profile
    TCalibrationState Calibration = TCalibrationState::NotRecorded; // of the test's sensor, when looked up
};
TAnalysis Analyse(const TTarvixData& record, const TApplicationSettings& settings,
                  const std::optional<TProfile>& profile);

// The cursors' read-out over samples a and b of the record (either order): t and F at A and
// B, Δt, ΔF and the span's statistics, as label/value rows; times "—" without a time axis.
TTextTable CursorReadout(const TTarvixData& record, qint64 a, qint64 b, TForceUnit unit = TForceUnit::Newton);
// The read-out as text for the clipboard: "label<TAB>value" lines.
// For the clipboard: one "label (unit)<tab>number" line per figure, the number with the locale's
// decimal mark and no grouping, so it pastes into a spreadsheet as a number; "—" is left empty.
QString CursorReadoutText(const TTextTable& readout);

} // namespace analysis
