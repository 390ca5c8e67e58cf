/*
 * Parses and checks what a person types into the sensor register: serial numbers, calendar days,
 * whole sensors, and how near a sensor's next calibration is. The two parsers write their output
 * only on success, so a refused text leaves the caller's value as it was. Each fault has one
 * translated sentence, shared by every caller.
 */
#include "archive/SensorCheck.h"

#include <QCoreApplication>
#include <algorithm>

namespace archive {

namespace {

// An empty struct whose only use is giving tr() the translation context SensorCheck.
struct SensorCheck {
    Q_DECLARE_TR_FUNCTIONS(SensorCheck)
};

bool AllDigits(const QString& text) {
    // An empty text counts as not all digits, so it is refused.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

bool BreaksOneLine(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
}

TSensorCheck ReadSensorSerial(const QString& text, uint32_t& serial) {
    // Plain digits only: toUInt alone takes "+5" and " 5".
    bool ok = false;
    // AllDigits refuses signs and spaces; the 64-bit parse then lets the cap catch values past 32
    // bits, so "4294967296" fails while "00042" gives 42.
    const qulonglong value = text.toULongLong(&ok);
    if (!AllDigits(text) || !ok || value > 4294967295ULL)
        return TSensorCheck::Failure(TSensorFault::BadSerial, 0, text);
    serial = static_cast<uint32_t>(value);
    return TSensorFault::Ok;
}

TSensorCheck ReadSensorDay(const QString& text, QDate& day) {
    // Qt::ISODate takes a time after the day as well; the register keeps days.
    const QDate read = text.size() == 10 ? QDate::fromString(text, QStringLiteral("yyyy-MM-dd")) : QDate();
    if (!read.isValid())
        return TSensorCheck::Failure(TSensorFault::BadDay, 0, text);
    day = read;
    return TSensorFault::Ok;
}

TSensorCheck CheckSensor(const TSensor& sensor) {
    for (const QDate& day : {sensor.Calibrated, sensor.Due})
        if (!day.isValid())
            return TSensorCheck::Failure(TSensorFault::BadDay);
    // A due day equal to the calibration day is refused as well.
    if (sensor.Due <= sensor.Calibrated)
        return TSensorFault::DueNotAfterMade;
    for (const QString& text : {sensor.Certificate, sensor.Laboratory, sensor.Remarks})
        if (BreaksOneLine(text))
            return TSensorFault::ControlCharacter;
    return TSensorFault::Ok;
}

QString SensorFaultMessage(const TSensorCheck& check) {
    switch (check.Code) {
    case TSensorFault::Ok:
        return {};
    case TSensorFault::BadSerial:
        return SensorCheck::tr("The serial number must be a whole number from 0 to 4294967295.");
    case TSensorFault::BadDay:
        return SensorCheck::tr("A calibration day must be a date written YYYY-MM-DD.");
    case TSensorFault::DueNotAfterMade:
        return SensorCheck::tr("The next calibration must be due after the day of this one.");
    case TSensorFault::ControlCharacter:
        return SensorCheck::tr("The certificate, laboratory and remarks must each be one line of text.");
    }
    // Reached only for a code outside the enum's named values.
    return {};
}

TDueState DueState(const TSensor& sensor, const QDate& today, int soonDays) {
    // As CalibrationStatusText: a test on the due day itself is still within the calibration.
    if (today > sensor.Due)
        return TDueState::Overdue;
    // With the default 30, a sensor due in 30 days is DueSoon, one due in 31 is Current, and on
    // the due day daysTo gives 0, so it is DueSoon.
    return today.daysTo(sensor.Due) <= soonDays ? TDueState::DueSoon : TDueState::Current;
}

} // namespace archive
