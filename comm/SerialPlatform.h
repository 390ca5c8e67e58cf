#pragma once
// The operating-system side of the serial port component, on Linux: an exclusive,
// non-blocking open of a terminal device, its line settings and its queues. Every call
// returns 0 or the errno of the failing system call.

#include <cstdint>
#include <string>

namespace serialplatform {

// Parity, stop-bit and modem-line codes of the line settings record.
enum : uint8_t { NOPARITY = 0, ODDPARITY = 1, EVENPARITY = 2, MARKPARITY = 3, SPACEPARITY = 4 };
enum : uint8_t { ONESTOPBIT = 0, ONE5STOPBITS = 1, TWOSTOPBITS = 2 };
enum : uint8_t { LINE_CONTROL_DISABLE = 0, LINE_CONTROL_ENABLE = 1, LINE_CONTROL_HANDSHAKE = 2 };

// The line settings as read from the device and written back. Raw mode (no echo, no line
// editing, no character translation, receiver on, modem status ignored) is always applied.
struct TSerialState {
    uint32_t BaudRate = 0;
    uint8_t ByteSize = 8;
    uint8_t Parity = NOPARITY;
    uint8_t StopBits = ONESTOPBIT;
    bool OutxCtsFlow = false;
    bool OutxDsrFlow = false;
    uint8_t DtrControl = LINE_CONTROL_DISABLE;
    uint8_t RtsControl = LINE_CONTROL_DISABLE;
    bool OutX = false; // XON/XOFF output flow
    bool InX = false;  // XON/XOFF input flow
};

// The flag words and speeds of the driver's terminal settings, as plain numbers.
struct TTermiosFlags {
    uint32_t Iflag = 0;
    uint32_t Oflag = 0;
    uint32_t Cflag = 0;
    uint32_t Lflag = 0;
    uint32_t Ispeed = 0;
    uint32_t Ospeed = 0;
};

// What SerialSetState does to the terminal settings (raw mode included), without a device:
// 0, or EINVAL for a setting the line cannot take. Standard rates use their own speed code,
// other rates the driver's free-rate code.
int ApplySerialState(TTermiosFlags& flags, const TSerialState& state);

// Opens read/write, non-blocking, without becoming the controlling terminal, then takes the
// terminal's exclusive mode and a non-blocking flock: a device held by anyone else fails with
// EBUSY or EWOULDBLOCK. A path that is no terminal fails with ENOTTY. fd is -1 on failure.
int SerialOpen(const std::string& path, int& fd);
// Leaves exclusive mode and closes. Harmless for -1.
void SerialClose(int fd);
// Linux keeps fixed driver queues; the sizes are only checked against the open descriptor.
int SerialSetQueueSizes(int fd, uint32_t inputSize, uint32_t outputSize);
int SerialGetState(int fd, TSerialState& state);
// Any baud rate above 0 is passed to the driver; 0 (which would hang up the line) is EINVAL,
// as are byte sizes outside 5..8. DSR output flow has no equivalent here and is ignored.
// A device without modem lines (a pseudo-terminal) ignores the DTR and RTS settings.
int SerialSetState(int fd, const TSerialState& state);
// Reads return at once with what has arrived, possibly nothing; writes have no time-out.
int SerialSetNonBlockingTimeouts(int fd);
// Throws away output the driver still holds (used when the line never frees).
void SerialDiscardOutput(int fd);

} // namespace serialplatform
