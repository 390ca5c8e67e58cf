#pragma once
// The test the main window shows, as one model: the record, its details, the unit forces are
// shown in, the analysis settings and profile, and the analysis made from them. The table, the
// graph, the figures, the Analysis panel, the Compare window and the report all read it here;
// whatever changes it says so once, with what changed.

#include "analysis/Texts.h"
#include "data/ForceUnit.h"
#include "data/Tarvixdata.h"
#include "data/TestRecord.h"
#include "files/AtomicFile.h"

#include <QFlags>
#include <QObject>
#include <memory>
#include <optional>

class TShownTest : public QObject {
    Q_OBJECT
public:
    enum class TChange {
        Test = 0x1,     // another record (or none): everything shown is new
        Saved = 0x2,    // the record was saved to or read from a file; the samples are the same
        Details = 0x4,  // the test record
        Unit = 0x8,     // the display unit
        Analysis = 0x10 // the analysis settings or profile, and with them the analysis
    };
    Q_DECLARE_FLAGS(TChanges, TChange)

    explicit TShownTest(QObject* parent = nullptr);

    // The one way in: the record to show (one without a test shows none) and its details.
    void ShowTest(TTarvixData record, TTestRecord details = {});
    void Clear() { ShowTest(TTarvixData{}); }

    bool HasTest() const { return Shown->HasTest; }
    const TTarvixData& Record() const { return *Shown; }
    // The record itself, for a reader that outlives this test (a worker, the table): no copy.
    std::shared_ptr<const TTarvixData> SharedRecord() const { return Shown; }
    // The record is now the file at path (Save As, or the file it was read from).
    void MarkSaved(const QString& path);

    const TTestRecord& Details() const { return TestDetails; }
    void SetDetails(const TTestRecord& details);

    // The unit is the settings store's: RestoreUnit reads it, SetUnit shows it and stores it,
    // telling how the store took it.
    TForceUnit Unit() const { return ForceUnit; }
    void RestoreUnit();
    TWriteResult SetUnit(TForceUnit unit);

    const analysis::TApplicationSettings& Settings() const { return ApplicationSettings; }
    const std::optional<analysis::TProfile>& Profile() const { return ChosenProfile; }
    void SetAnalysisSettings(const analysis::TApplicationSettings& settings,
                             std::optional<analysis::TProfile> profile);
    void SetProfile(std::optional<analysis::TProfile> profile);
    // The sensor's calibration on the test's day, once the register has told it (a new test
    // starts without); the verdict is shown with it.
    void SetCalibration(analysis::TCalibrationState calibration);
    // The analysis of the record with these settings; no applications while no test is held.
    const analysis::TAnalysis& Analysis() const { return Analysed; }

signals:
    void Changed(TShownTest::TChanges what);

private:
    void Analyse();
    std::shared_ptr<TTarvixData> Shown;
    TTestRecord TestDetails;
    TForceUnit ForceUnit = TForceUnit::Newton;
    analysis::TApplicationSettings ApplicationSettings;
    std::optional<analysis::TProfile> ChosenProfile;
    analysis::TAnalysis Analysed;
    analysis::TCalibrationState Calibration = analysis::TCalibrationState::NotRecorded;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TShownTest::TChanges)
