#include "sensor/DownloadMessages.h"

#include <cstring>

QString OpenPortFailureMessage(const QString& portName) {
    return QStringLiteral("Failed to open serial port \"") + portName +
           QStringLiteral(
               "\".  The specified serial port is either invalid, or it is already in use by another "
               "application.");
}

QString InvalidDataMessage() {
    return QStringLiteral(
        "Invalid data received from Pedal Effort Sensor.  This is possibly the result of serial "
        "communication transfer error, please retry download again.");
}

QString ConnectionLostMessage(const QString& portName, uint32_t errorCode) {
    return QStringLiteral("The connection to the Pedal Effort Sensor on serial port \"") + portName +
           QStringLiteral("\" was lost (") +
           QString::fromLocal8Bit(std::strerror(static_cast<int>(errorCode))) +
           QStringLiteral(
               ").  Please check the Serial Cable and the serial port, then retry download again.");
}
