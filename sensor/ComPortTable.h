#pragma once
// The wizard's port list names ports COM1 to COM20; this table says which device each one is
// on this computer. The settings store's "Ports/COMn" entries override the built-in defaults.
// The listing also tells which devices exist right now and, where the system knows it, the
// adapter behind each, read from sysfs and /dev/serial/by-id.

#include <QString>
#include <cstdint>
#include <vector>

inline constexpr uint32_t ComPortCount = 20;

// Device path for COM port n (1..20): the "Ports/COMn" entry when set, else the built-in
// default (COM1-4 /dev/ttyS0-3, COM5-12 /dev/ttyUSB0-7, COM13-20 /dev/ttyACM0-7).
// Empty for a number outside 1..20.
QString ComPortDevicePath(uint32_t portNo);
// The built-in device of port n, whatever the settings store says.
QString DefaultComPortDevicePath(uint32_t portNo);

// Where the system tells about its devices; tests point both at a tree of their own.
struct TSystemRoots {
    QString Sys = QStringLiteral("/sys");
    QString Dev = QStringLiteral("/dev");
};

// One row of the port list as the system sees it now.
struct TComPortEntry {
    uint32_t PortNo = 0;
    QString Device;          // as configured ("/dev/ttyUSB0")
    bool Configured = false; // from the settings store rather than the defaults
    bool Present = false;    // the device exists now
    QString Adapter;         // "FTDI FT232R USB UART" where the system names it; empty otherwise
};

TComPortEntry DescribeComPort(uint32_t portNo, const TSystemRoots& roots = {});
std::vector<TComPortEntry> ListComPorts(const TSystemRoots& roots = {});

// "COM5  /dev/ttyUSB0  present: FTDI FT232R USB UART", "COM6  /dev/ttyUSB1  not present";
// with a deviceWidth the name and the device are padded so a list lines up in columns.
QString ComPortEntryText(const TComPortEntry& entry, int deviceWidth = 0);
// "COM5"
QString ComPortName(uint32_t portNo);
// Reads "5", "COM5" or "com5" as 5; 0 for anything else or a number outside 1..20.
uint32_t ParseComPortNumber(const QString& text);
