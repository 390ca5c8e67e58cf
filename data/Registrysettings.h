#pragma once
// The program's one remembered setting (the serial port last chosen in the download wizard)
// and the table that maps COM port numbers to device paths. Stored with QSettings in INI
// format, organisation "Kelmor", application "Varento Pedal Effort Sensor": the user's file
// for writing, falling back to the system-wide file for reading. Failures are silent.

#include <QString>
#include <cstdint>

// Zero-based position in the wizard's port list (COM1 is 0); 0 when nothing can be read.
int32_t LoadSerialPort();
void SaveSerialPort(int32_t index);

// Device path for COM port n (1..20): the "Ports/COMn" entry when set, else the built-in
// default (COM1-4 /dev/ttyS0-3, COM5-12 /dev/ttyUSB0-7, COM13-20 /dev/ttyACM0-7).
// Empty for a number outside 1..20.
QString ComPortDevicePath(uint32_t portNo);
