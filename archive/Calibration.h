#pragma once
// A test's sensor calibration from the register, for every place that shows a verdict: the
// main window, its report, and tarvix-cli info, analyse and report.

#include "analysis/Texts.h"
#include "archive/Archive.h"

#include <QDate>
#include <optional>
#include <vector>

namespace archive {

// The state on the day the test was recorded. registerKept: the register holds any sensor (a
// register nobody keeps says nothing of a sensor missing from it). A test on the due day itself
// is still within the calibration; one before the calibration day has none on record.
analysis::TCalibrationState CalibrationStateOf(const std::optional<TSensor>& sensor, bool registerKept,
                                               const QDate& recordedOn);

// Each row's calibration on its download day, from the whole register.
void MarkCalibration(std::vector<TListRow>& rows, const std::vector<TSensor>& sensors);

struct TCalibrationLookup {
    std::optional<TSensor> Sensor;
    bool RegisterKept = false;
    analysis::TCalibrationState State = analysis::TCalibrationState::NotRecorded;
};
// Looks the sensor up in the archive's register.
TArchiveResult LookUpCalibration(TArchive& store, uint32_t serialNo, const QDate& recordedOn,
                                 TCalibrationLookup& found);

} // namespace archive
