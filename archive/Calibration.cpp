#include "archive/Calibration.h"

#include <unordered_map>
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

void MarkCalibration(std::vector<TListRow>& rows, const std::vector<TSensor>& sensors) {
    std::unordered_map<uint32_t, const TSensor*> bySerial;
    for (const TSensor& sensor : sensors)
        bySerial[sensor.SerialNo] = &sensor;
    for (TListRow& row : rows) {
        const auto found = bySerial.find(row.SerialNo);
        const std::optional<TSensor> sensor =
            found == bySerial.end() ? std::nullopt : std::optional<TSensor>(*found->second);
        row.Calibration = CalibrationStateOf(sensor, !sensors.empty(), row.Downloaded.date());
    }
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
