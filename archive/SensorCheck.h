#pragma once
// The register's rules for a sensor as a person types it in (the Sensor Register window,
// tarvix-cli sensors set): its serial number, its calendar days, and how near its next
// calibration is. Below the window and the command line, so both refuse the same entries.

#include "archive/Archive.h"
#include "toolkit/Result.h"

#include <QDate>
#include <QString>

namespace archive {

enum class TSensorFault {
    Ok,
    BadSerial,        // not a whole number from 0 to 4294967295 in plain digits
    BadDay,           // not a calendar day written YYYY-MM-DD
    DueNotAfterMade,  // the next calibration is due on or before the day of this one
    ControlCharacter, // a line break, tab or other control character in a text
};
using TSensorCheck = toolkit::TResult<TSensorFault>;

// A serial number in plain digits ("5", "00042"); no sign, space, or line break.
// True when text holds a control character or a line or paragraph separator: a text the register
// and the archive keep on one line (a certificate, a removal's reason) must not.
bool BreaksOneLine(const QString& text);
TSensorCheck ReadSensorSerial(const QString& text, uint32_t& serial);
// A calendar day as YYYY-MM-DD, nothing before or after it.
TSensorCheck ReadSensorDay(const QString& text, QDate& day);
// A whole sensor: both days valid, the due day after the calibration, texts on one line.
TSensorCheck CheckSensor(const TSensor& sensor);
// The sentence for a refused entry, for the window's message and the command line's.
QString SensorFaultMessage(const TSensorCheck& check);

// How near a sensor's next calibration is on `today`: due within `soonDays` days (the due day
// itself included), or past its due day.
enum class TDueState { Current, DueSoon, Overdue };
inline constexpr int DueSoonDays = 30;
TDueState DueState(const TSensor& sensor, const QDate& today, int soonDays = DueSoonDays);

} // namespace archive
