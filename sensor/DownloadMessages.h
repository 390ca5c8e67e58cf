#pragma once
// The texts a download shows, shared by the wizard (captioned "Download Wizard") and the
// command line.

#include <QString>
#include <cstdint>

// "Failed to open serial port "COM3".  The specified serial port is either invalid, ..."
QString OpenPortFailureMessage(const QString& portName);
// The sensor's answer was refused (too long, not a number, or damaged on the way).
QString InvalidDataMessage();
// The port's reader or writer ended with errorCode (an errno value) during the download.
QString ConnectionLostMessage(const QString& portName, uint32_t errorCode);
