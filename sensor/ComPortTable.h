#pragma once
// The wizard's port list names ports COM1 to COM20; this table says which device each one is
// on this computer. The settings store's "Ports/COMn" entries override the built-in defaults.

#include <QString>
#include <cstdint>

// Device path for COM port n (1..20): the "Ports/COMn" entry when set, else the built-in
// default (COM1-4 /dev/ttyS0-3, COM5-12 /dev/ttyUSB0-7, COM13-20 /dev/ttyACM0-7).
// Empty for a number outside 1..20.
QString ComPortDevicePath(uint32_t portNo);
