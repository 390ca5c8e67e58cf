// The register's rules for a sensor typed in: serial numbers, days, the order of the days, texts
// on one line, and how near the next calibration is.
#include "archive/SensorCheck.h"

#include <gtest/gtest.h>

namespace {

using archive::TSensorFault;

TEST(SensorCheck, SerialNumbers) {
    const struct {
        const char* Text;
        TSensorFault Fault;
        uint32_t Serial;
    } cases[] = {{"5", TSensorFault::Ok, 5},
                 {"00042", TSensorFault::Ok, 42},
                 {"0", TSensorFault::Ok, 0},
                 {"4294967295", TSensorFault::Ok, 4294967295U},
                 {"4294967296", TSensorFault::BadSerial, 0},
                 {"99999999999999999999", TSensorFault::BadSerial, 0},
                 {"+5", TSensorFault::BadSerial, 0},
                 {"-5", TSensorFault::BadSerial, 0},
                 {" 5", TSensorFault::BadSerial, 0},
                 {"5\n", TSensorFault::BadSerial, 0},
                 {"5a", TSensorFault::BadSerial, 0},
                 {"0x10", TSensorFault::BadSerial, 0},
                 {"\u0665", TSensorFault::BadSerial, 0}, // an Arabic-Indic five
                 {"", TSensorFault::BadSerial, 0}};
    // Only plain ASCII decimal digits are taken, leading zeros included; 4294967295 is the largest
    // value a uint32_t holds, so one more is refused, as are signs, spaces, a trailing newline, a
    // hex prefix, other scripts' digits and the empty text.
    for (const auto& c : cases) {
        uint32_t serial = 0;
        const archive::TSensorCheck read = archive::ReadSensorSerial(QString::fromUtf8(c.Text), serial);
        EXPECT_EQ(read.Code, c.Fault) << c.Text;
        // The serial is checked only when the text was taken; on a refusal the test does not look
        // at it.
        if (read) {
            EXPECT_EQ(serial, c.Serial) << c.Text;
        }
    }
}

TEST(SensorCheck, Days) {
    const struct {
        const char* Text;
        QDate Day; // invalid: refused
    } cases[] = {{"2026-03-01", QDate(2026, 3, 1)},
                 {"2028-02-29", QDate(2028, 2, 29)},
                 {"2027-02-29", {}},
                 {"2026-01-01T00:00", {}},
                 {"2026-1-1", {}},
                 {"01.03.2026", {}},
                 {" 2026-03-01", {}},
                 {"2026-03-01\n", {}},
                 {"", {}}};
    // Only yyyy-MM-dd with two-digit month and day is taken; 2028 is a leap year and 2027 is not,
    // so only the first February 29 exists.
    for (const auto& c : cases) {
        QDate day;
        const archive::TSensorCheck read = archive::ReadSensorDay(QString::fromUtf8(c.Text), day);
        EXPECT_EQ(read.Code, c.Day.isValid() ? TSensorFault::Ok : TSensorFault::BadDay) << c.Text;
        // On a refusal the day must come back invalid, not left holding a partial reading.
        EXPECT_EQ(day, c.Day) << c.Text;
    }
}

TEST(SensorCheck, WholeSensor) {
    const QDate made(2026, 3, 1);
    const struct {
        const char* Name;
        QDate Calibrated, Due;
        const char* Remarks;
        TSensorFault Fault;
    } cases[] = {{"a year", made, made.addYears(1), "kept at site 2", TSensorFault::Ok},
                 {"the next day", made, made.addDays(1), "", TSensorFault::Ok},
                 {"due the same day", made, made, "", TSensorFault::DueNotAfterMade},
                 {"due before", made, made.addDays(-1), "", TSensorFault::DueNotAfterMade},
                 {"no calibration day", {}, made, "", TSensorFault::BadDay},
                 {"no due day", made, {}, "", TSensorFault::BadDay},
                 {"line break", made, made.addYears(1), "ok\nVerdict: Pass", TSensorFault::ControlCharacter},
                 {"escape", made, made.addYears(1), "\x1b[2J", TSensorFault::ControlCharacter},
                 {"line separator", made, made.addYears(1), "a\u2028b", TSensorFault::ControlCharacter}};
    for (const auto& c : cases) {
        // The fields go in as serial, calibration day, due day, certificate, laboratory and
        // remarks.
        archive::TSensor sensor{7, c.Calibrated, c.Due, {}, {}, QString::fromUtf8(c.Remarks)};
        // The due day must fall strictly after the calibration day, a missing day is BadDay, and
        // any control character in the remarks is refused, the Unicode line separator as well as
        // newline and escape.
        const archive::TSensorCheck checked = archive::CheckSensor(sensor);
        EXPECT_EQ(checked.Code, c.Fault) << c.Name;
        // A message is given for every fault and for no passing sensor.
        EXPECT_EQ(archive::SensorFaultMessage(checked).isEmpty(), c.Fault == TSensorFault::Ok) << c.Name;
    }
    // The certificate and the laboratory are held to one line as well.
    EXPECT_EQ(archive::CheckSensor({7, made, made.addYears(1), QStringLiteral("K-1\r"), {}, {}}).Code,
              TSensorFault::ControlCharacter);
    EXPECT_EQ(archive::CheckSensor({7, made, made.addYears(1), {}, QStringLiteral("Lab\t2"), {}}).Code,
              TSensorFault::ControlCharacter);
}

TEST(SensorCheck, DueState) {
    const archive::TSensor sensor{7, QDate(2026, 3, 1), QDate(2027, 3, 1), {}, {}, {}};
    const struct {
        QDate Today;
        archive::TDueState State;
    } cases[] = {{QDate(2026, 3, 1), archive::TDueState::Current},
                 {QDate(2027, 1, 29), archive::TDueState::Current}, // 31 days left
                 {QDate(2027, 1, 30), archive::TDueState::DueSoon}, // 30 days left
                 {QDate(2027, 3, 1), archive::TDueState::DueSoon},  // the due day itself
                 {QDate(2027, 3, 2), archive::TDueState::Overdue}};
    // With the default window, 2027-01-29 is 31 days before the due day of 2027-03-01 and still
    // current, 2027-01-30 is 30 days before and due soon, the due day itself is due soon, and the
    // day after is overdue.
    for (const auto& c : cases)
        EXPECT_EQ(archive::DueState(sensor, c.Today), c.State) << c.Today.toString(Qt::ISODate).toStdString();
    // A window of seven days passed as the third argument: 2027-02-20 is nine days before the due
    // day and current, 2027-02-22 is seven days before and due soon.
    EXPECT_EQ(archive::DueState(sensor, QDate(2027, 2, 20), 7), archive::TDueState::Current);
    EXPECT_EQ(archive::DueState(sensor, QDate(2027, 2, 22), 7), archive::TDueState::DueSoon);
}

} // namespace
