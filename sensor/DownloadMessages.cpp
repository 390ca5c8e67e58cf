/*
 * Builds the translated texts the download shows when opening the port, reading the sensor or
 * keeping its samples fails, all under one translation context. The port-opening message that
 * takes a device path adds the system's reason. For a refused access it also adds a hint worked
 * out from the device's owning group and mode.
 */
#include "sensor/DownloadMessages.h"

#include "data/Messages.h"
#include "toolkit/Result.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// The context of the download's messages for the translators.
struct DownloadMessages {
    // Gives the struct a static tr whose context is DownloadMessages, which every message here
    // uses.
    Q_DECLARE_TR_FUNCTIONS(DownloadMessages)
};

QString OpenPortFailureMessage(const QString& portName) {
    return DownloadMessages::tr("Failed to open serial port \"%1\".  The specified serial port is either "
                                "invalid, or it is already in use by another application.")
        .arg(portName);
}

// With error 0 only the device path is given as the reason. Otherwise the path goes before the
// system's reason, as "/dev/ttyUSB0: " followed by that reason.
QString OpenPortFailureMessage(const QString& portName, const QString& devicePath, int error) {
    QString reason = toolkit::SystemReason(error);
    if (!devicePath.isEmpty())
        reason = devicePath + QStringLiteral(": ") + reason;
    QString text = WithReason(OpenPortFailureMessage(portName), error != 0 ? reason : devicePath);
    // Only a refused access (EACCES or EPERM) gets the hint, on a line of its own.
    if (error == EACCES || error == EPERM)
        text += QLatin1Char('\n') + PortPermissionHint(devicePath);
    return text;
}

QString PortPermissionHint(const QString& devicePath) {
    struct stat info {};
    // Joining the group is suggested only where the group may both read and write the device. A
    // device that stat cannot reach, or whose group lacks either right, gets the request to the
    // administrator instead.
    if (::stat(QFile::encodeName(devicePath).constData(), &info) == 0 &&
        (info.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP)) {
        // getgrgid's and getpwuid's buffers are static: each name is copied at once.
        const struct group* owner = ::getgrgid(info.st_gid);
        // A group or account without a name falls back to the numeric group id or the literal
        // $USER, so the command still reads whole.
        const QString group = owner ? QString::fromLocal8Bit(owner->gr_name) : QString::number(info.st_gid);
        const struct passwd* account = ::getpwuid(::geteuid());
        const QString user = account ? QString::fromLocal8Bit(account->pw_name) : QStringLiteral("$USER");
        //: %1 is the group owning the serial port's device %2, %3 the user's account.
        return DownloadMessages::tr("Your account must be a member of the group \"%1\" that owns %2 "
                                    "(sudo adduser %3 %1, then log in again).")
            .arg(group, devicePath, user);
    }
    return DownloadMessages::tr(
               "Your account needs read and write access to %1; ask the administrator for it.")
        .arg(devicePath);
}

QString InvalidDataMessage() {
    return DownloadMessages::tr(
        "Invalid data received from Pedal Effort Sensor.  This is possibly the result of "
        "serial communication transfer error, please retry download again.");
}

QString InputLostMessage() {
    return DownloadMessages::tr(
        "Data from the Pedal Effort Sensor was lost: it arrived faster than it could be "
        "read and the receive buffer overflowed.  Nothing of it is kept; please retry "
        "download again.");
}

// Both values go in through one arg call, so a port name that holds "%2" is not replaced in turn.
QString NoAnswerMessage(const QString& portName, const QString& seconds) {
    return DownloadMessages::tr(
               "The Pedal Effort Sensor on serial port \"%1\" sent its prompt but did not answer "
               "the download command within %2 seconds.  Switch the sensor off and on, and "
               "retry download again.")
        .arg(portName, seconds);
}

QString DownloadNoMemoryMessage(uint32_t samples) {
    return DownloadMessages::tr("Not enough memory for the test: the download stopped after %1 samples, and "
                                "nothing of it is kept.  Close other programs and retry download again.")
        .arg(samples);
}

QString SilentSensorMessage(const QString& portName, const QString& seconds) {
    return DownloadMessages::tr(
               "The Pedal Effort Sensor on serial port \"%1\" sent nothing for %2 seconds in the "
               "middle of its answer.  The samples received so far are not kept; switch the "
               "sensor off and on, and retry download again.")
        .arg(portName, seconds);
}

// The error code is taken as an errno value and put into words by strerror, decoded from the local
// encoding.
QString ConnectionLostMessage(const QString& portName, uint32_t errorCode) {
    //: %2 is the system's reason.
    return DownloadMessages::tr(
               "The connection to the Pedal Effort Sensor on serial port \"%1\" was lost (%2).  "
               "Please check the Serial Cable and the serial port, then retry download again.")
        .arg(portName, QString::fromLocal8Bit(std::strerror(static_cast<int>(errorCode))));
}
