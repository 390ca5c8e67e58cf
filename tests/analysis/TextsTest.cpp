// The cursors' read-out as the window and the clipboard show it: with and without a time axis,
// and with B before A.
#include "analysis/Texts.h"

#include <QLocale>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct TReadoutCase {
    const char* Name;
    uint16_t Rate;
    qint64 A, B;
    std::vector<std::pair<const char*, const char*>> Expected;
};

class Readout : public testing::TestWithParam<TReadoutCase> {};

TEST_P(Readout, NamesEveryFigureWithItsUnit) {
    // The C locale makes the figures use '.', so they match the expected strings on any machine.
    QLocale::setDefault(QLocale::c());
    TTarvixData record;
    record.SampleRate = GetParam().Rate;
    record.Samples = {0, 100, 200, 300, 400}; // 0 to 40 N
    const analysis::TTextTable readout = analysis::CursorReadout(record, GetParam().A, GetParam().B);
    // Each expected label and value must appear together as one whole row; other rows may appear
    // as well.
    for (const auto& [label, value] : GetParam().Expected)
        EXPECT_NE(std::find(readout.Rows.begin(), readout.Rows.end(),
                            QStringList{QString::fromUtf8(label), QString::fromUtf8(value)}),
                  readout.Rows.end())
            << label << " " << value;
}

// The clipboard gets numbers a spreadsheet takes: units in the heading, the locale's decimal
// mark, no grouping, an absent figure empty.
TEST(Readout, ClipboardHasPlainNumbersWithTheUnitInTheLabel) {
    // The German locale uses ',' as its decimal mark and '.' for grouping, and the clipboard must
    // not use the grouping mark.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TTarvixData record;
    record.SampleRate = 0;
    record.Samples = {0, 12345, 20000}; // up to 2000 N
    // The samples are 0, 1234.5 and 2000 N. The mean is 3234.5 / 3 = 1078.1666…, hence "1078,17",
    // and "2000,0" carries no grouping dot.
    const QString text = analysis::CursorReadoutText(analysis::CursorReadout(record, 0, 2));
    // Restored straight away, so later tests in this process see the C locale again.
    QLocale::setDefault(QLocale::c());
    // The rate is 0, so A's time is empty after the tab.
    for (const char* line : {"B: F (N)\t2000,0\n", "Mean (N)\t1078,17\n", "Samples\t3\n", "A: t\t\n"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << " in\n" << text.toStdString();
}

// TenPerSecond covers 10 to 30 N over samples 1..3: Δt is 0.2 s, ΔF 20 N, the mean 20 N, the slope
// 10 N per sample × 10 = 100 N/s, and the impulse (10/2 + 20 + 30/2) / 10 = 4 N·s. BBeforeA flips
// the signs of the differences but still counts 3 samples. ClampedToTheTest clamps −5..99 to 0..4.
INSTANTIATE_TEST_SUITE_P(
    Cursors, Readout,
    testing::Values(
        TReadoutCase{"TenPerSecond",
                     10,
                     1,
                     3,
                     {{"A: t", "0.100 s"},
                      {"B: F", "30.0 N"},
                      {"Δt", "0.200 s"},
                      {"ΔF", "20.0 N"},
                      {"Samples", "3"},
                      {"Mean", "20.00 N"},
                      {"Slope", "100.0 N/s"},
                      {"Impulse", "4.00 N·s"}}},
        TReadoutCase{"BBeforeA", 10, 3, 1, {{"Δt", "-0.200 s"}, {"ΔF", "-20.0 N"}, {"Samples", "3"}}},
        TReadoutCase{"NoTimeAxis",
                     0,
                     0,
                     4,
                     {{"A: t", "—"}, {"Δt", "—"}, {"Slope", "—"}, {"Impulse", "—"}, {"Max.", "40.0 N"}}},
        TReadoutCase{"ClampedToTheTest", 10, -5, 99, {{"Samples", "5"}, {"B: t", "0.400 s"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Readout, NothingWithoutSamples) {
    // A default-built record has no samples, so the readout has no rows at all.
    EXPECT_TRUE(analysis::CursorReadout(TTarvixData(), 0, 3).Rows.empty());
}

TEST(Conformity, NamesTheProfileTheDecisionRuleAndTheVerdict) {
    analysis::TProfile profile;
    profile.Name = QStringLiteral("Pedal");
    // One default rule; until GuardBand is set below, the statement speaks of simple acceptance.
    profile.Rules.resize(1);
    const std::pair<analysis::TVerdict, const char*> cases[] = {
        {analysis::TVerdict::Pass, "with simple acceptance, the test conforms (Pass)."},
        {analysis::TVerdict::ConditionalFail,
         "with simple acceptance, the test does not conform (Conditional fail)."},
        {analysis::TVerdict::NotVerifiable,
         "with simple acceptance, the test cannot be decided (Not verifiable)."},
    };
    for (const auto& [verdict, expected] : cases)
        EXPECT_TRUE(analysis::ConformityStatement(profile, verdict).endsWith(QString::fromUtf8(expected)))
            << analysis::ConformityStatement(profile, verdict).toStdString();
    // Only a calibrated sensor, or one whose calibration nobody records, gets a statement.
    using analysis::TCalibrationState;
    const struct {
        TCalibrationState State;
        const char* Verdict;
        const char* Statement; // how the statement begins
    } calibrations[] = {
        {TCalibrationState::Calibrated, "Pass", "Statement of conformity: "},
        {TCalibrationState::NotRecorded, "Pass", "Statement of conformity: "},
        {TCalibrationState::Overdue, "Pass, sensor calibration overdue", "No statement of conformity: "},
        {TCalibrationState::NotInRegister, "Pass, sensor not in the register",
         "No statement of conformity: "},
        {TCalibrationState::NotYetCalibrated, "Pass, no calibration on record for the test's day",
         "No statement of conformity: "},
    };
    for (const auto& c : calibrations) {
        // Calibrated and NotRecorded leave the verdict's text plain; every other state appends
        // what is wrong with the calibration.
        EXPECT_EQ(analysis::VerdictText(analysis::TVerdict::Pass, c.State), QString::fromUtf8(c.Verdict));
        const QString statement = analysis::ConformityStatement(profile, analysis::TVerdict::Pass, c.State);
        EXPECT_TRUE(statement.startsWith(QLatin1String(c.Statement))) << statement.toStdString();
        // "conforms" appears exactly when ConformityStatable holds for the state, which is the
        // case for Calibrated and NotRecorded only.
        EXPECT_EQ(statement.contains(QLatin1String("conforms")), analysis::ConformityStatable(c.State));
        EXPECT_EQ(statement.contains(QLatin1String("calibration is not recorded")),
                  c.State == TCalibrationState::NotRecorded);
    }
    // A non-zero guard band changes the decision rule named in the statement from simple
    // acceptance to a guard band w.
    profile.Rules[0].GuardBand = 5;
    EXPECT_EQ(analysis::ConformityStatement(profile, analysis::TVerdict::ConditionalPass).toStdString(),
              "Statement of conformity: against \u201cPedal\u201d, with a guard band w, the test conforms "
              "(Conditional pass).");
}

} // namespace
