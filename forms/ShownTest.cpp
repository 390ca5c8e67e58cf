/*
 * Holds the test on display and recomputes its analysis whenever the record, the settings or the
 * profile change. Shown sits behind a shared pointer, so replacing it leaves earlier readers their
 * copy. Each setter updates its part, reanalyses where the analysis depends on it, and emits
 * Changed once with flags naming what changed. The calibration state is kept apart from the
 * analysis and copied into each fresh analysis, so recomputing does not lose it.
 */
#include "forms/ShownTest.h"

#include "files/Registrysettings.h"

// Starts with an empty record rather than a null pointer, so Record() and HasTest() can
// dereference Shown right after construction.
TShownTest::TShownTest(QObject* parent) : QObject(parent), Shown(std::make_shared<TTarvixData>()) {}

void TShownTest::ShowTest(TTarvixData record, TTestRecord details) {
    // A new record rather than an assignment: readers still holding the old one keep it whole.
    Shown = std::make_shared<TTarvixData>(std::move(record));
    TestDetails = std::move(details);
    Calibration = analysis::TCalibrationState::NotRecorded; // until the register tells
    Analyse();
    emit Changed(TChange::Test | TChange::Details | TChange::Analysis);
}

void TShownTest::MarkSaved(const QString& path) {
    // Only the name and the flag change; the samples readers share stay as they are.
    Shown->MarkSaved(path);
    emit Changed(TChange::Saved);
}

void TShownTest::SetDetails(const TTestRecord& details) {
    TestDetails = details;
    emit Changed(TChange::Details);
}

void TShownTest::RestoreUnit() {
    // Emits only when the stored unit differs from the one shown, so reading back the same unit
    // repaints nothing.
    if (const TForceUnit stored = LoadForceUnit(); stored != ForceUnit) {
        ForceUnit = stored;
        emit Changed(TChange::Unit);
    }
}

TWriteResult TShownTest::SetUnit(TForceUnit unit) {
    // The unit is stored, and the result returned, even when it equals the one already shown.
    const TWriteResult saved = SaveForceUnit(unit);
    if (unit != ForceUnit) {
        ForceUnit = unit;
        emit Changed(TChange::Unit);
    }
    return saved;
}

void TShownTest::SetAnalysisSettings(const analysis::TApplicationSettings& settings,
                                     std::optional<analysis::TProfile> profile) {
    ApplicationSettings = settings;
    ChosenProfile = std::move(profile);
    Analyse();
    emit Changed(TChange::Analysis);
}

void TShownTest::SetProfile(std::optional<analysis::TProfile> profile) {
    // Keeps the current application settings and replaces only the profile, reanalysing through
    // the same path.
    SetAnalysisSettings(ApplicationSettings, std::move(profile));
}

void TShownTest::SetCalibration(analysis::TCalibrationState calibration) {
    if (calibration == Calibration)
        return;
    Calibration = calibration;
    // Patches the existing analysis instead of reanalysing, since the calibration state is the
    // only thing that changed.
    Analysed.Calibration = calibration;
    emit Changed(TChange::Analysis);
}

void TShownTest::Analyse() {
    Analysed = Shown->HasTest ? analysis::Analyse(*Shown, ApplicationSettings, ChosenProfile)
                              : analysis::TAnalysis{};
    // Analyse rebuilds Analysed from scratch, which would drop the calibration state, so it is
    // copied back after every run.
    Analysed.Calibration = Calibration;
}
