#pragma once
// The texts a download shows, shared by the wizard (captioned "Download Wizard") and the
// command line.

#include <QString>
#include <cstdint>

// "Failed to open serial port "COM3".  The specified serial port is either invalid, ..."
QString OpenPortFailureMessage(const QString& portName);
// The same message with the device and the system's reason on a line of their own
// ("(/dev/ttyUSB0: Permission denied)"); for a refused permission, a further line names the
// group that owns the device, which the user must join.
QString OpenPortFailureMessage(const QString& portName, const QString& devicePath, int error);
// The hint for a device the account may not open: the owning group when it has read and write
// access ("... member of the group "dialout" ..."), else a request for access to the device.
QString PortPermissionHint(const QString& devicePath);
// The sensor's answer was refused (too long, not a number, or damaged on the way).
QString InvalidDataMessage();
// Bytes of the answer were overwritten in the receive buffer before they were read.
QString InputLostMessage();
// The sensor sent its prompt (perhaps again and again) but no answer to the command.
QString NoAnswerMessage(const QString& portName, const QString& seconds);
// The samples received so far fill the memory.
QString DownloadNoMemoryMessage(uint32_t samples);
// A sensor that stops sending in the middle of its answer has stopped: after this many seconds
// without a byte the wizard gives up, and so does tarvix-cli download without --timeout.
inline constexpr int AnswerSilenceSeconds = 10;
// "The Pedal Effort Sensor on serial port "COM5" sent nothing for 10 seconds in the middle of
// its answer." and that what came is not kept.
QString SilentSensorMessage(const QString& portName, const QString& seconds);
// The port's reader or writer ended with errorCode (an errno value) during the download.
QString ConnectionLostMessage(const QString& portName, uint32_t errorCode);
