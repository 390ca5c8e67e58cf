#include "archive/Calibration.h"

#include <vector>

namespace archive {

analysis::TCalibrationState CalibrationStateOf(const std::optional<TSensor>& sensor, bool registerKept,
                                               const QDate& recordedOn) {
    using analysis::TCalibrationState;
    if (!sensor)
        return registerKept ? TCalibrationState::NotInRegister : TCalibrationState::NotRecorded;
    if (recordedOn.isValid() && sensor->Calibrated.isValid() && recordedOn < sensor->Calibrated)
        return TCalibrationState::NotYetCalibrated;
    if (recordedOn > sensor->Due)
        return TCalibrationState::Overdue;
    return TCalibrationState::Calibrated;
}

TArchiveResult LookUpCalibration(TArchive& store, uint32_t serialNo, const QDate& recordedOn,
                                 TCalibrationLookup& found) {
    found = {};
    if (TArchiveResult read = store.FindSensor(serialNo, found.Sensor); !read)
        return read;
    found.RegisterKept = found.Sensor.has_value();
    if (!found.Sensor) {
        std::vector<TSensor> sensors;
        if (TArchiveResult read = store.Sensors(sensors); !read)
            return read;
        found.RegisterKept = !sensors.empty();
    }
    found.State = CalibrationStateOf(found.Sensor, found.RegisterKept, recordedOn);
    return TArchiveCode::Ok;
}

} // namespace archive
