#include "comm/SerialPlatform.h"

// termios2 (any baud rate through BOTHER) lives in the kernel headers, which clash with
// <termios.h>; this file therefore talks to the driver through ioctl only.
#include <asm/termbits.h>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace serialplatform {

namespace {

int GetTermios(int fd, termios2& tio) {
    return ioctl(fd, TCGETS2, &tio) == 0 ? 0 : errno;
}

// Modem-line requests that the device cannot carry out are not errors.
bool IsMissingModemControl(int error) {
    return error == ENOTTY || error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS ||
           error == 515 /* ENOIOCTLCMD leaking from a driver */;
}

int SetModemLine(int fd, int line, bool raise) {
    if (ioctl(fd, raise ? TIOCMBIS : TIOCMBIC, &line) == 0)
        return 0;
    return IsMissingModemControl(errno) ? 0 : errno;
}

// The speed code of a standard rate, so that programs reading the code see the rate;
// any other rate goes to the driver as a free rate.
uint32_t StandardSpeedCode(uint32_t baud) {
    static const struct {
        uint32_t Rate;
        uint32_t Code;
    } rates[] = {{50, B50},           {75, B75},           {110, B110},         {134, B134},
                 {150, B150},         {200, B200},         {300, B300},         {600, B600},
                 {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
                 {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
                 {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
                 {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
                 {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
                 {3500000, B3500000}, {4000000, B4000000}};
    for (const auto& r : rates)
        if (r.Rate == baud)
            return r.Code;
    return BOTHER;
}

} // namespace

int SerialOpen(const std::string& path, int& fd) {
    fd = -1;
    int handle = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return errno;
    termios2 tio{};
    if (int error = GetTermios(handle, tio)) {
        ::close(handle);
        return error == EINVAL ? ENOTTY : error;
    }
    // Exclusive mode keeps other programs out (root may still get in); the lock also
    // catches a second opener that runs as root or from this very process.
    if (ioctl(handle, TIOCEXCL) != 0 || flock(handle, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        ::close(handle);
        return error;
    }
    fd = handle;
    return 0;
}

void SerialClose(int fd) {
    if (fd < 0)
        return;
    ioctl(fd, TIOCNXCL);
    ::close(fd);
}

int SerialSetQueueSizes(int fd, uint32_t, uint32_t) {
    return fcntl(fd, F_GETFL) < 0 ? errno : 0;
}

int SerialGetState(int fd, TSerialState& state) {
    termios2 tio{};
    if (int error = GetTermios(fd, tio))
        return error;
    state.BaudRate = tio.c_ospeed;
    switch (tio.c_cflag & CSIZE) {
    case CS5:
        state.ByteSize = 5;
        break;
    case CS6:
        state.ByteSize = 6;
        break;
    case CS7:
        state.ByteSize = 7;
        break;
    default:
        state.ByteSize = 8;
        break;
    }
    if (!(tio.c_cflag & PARENB))
        state.Parity = NOPARITY;
    else if (tio.c_cflag & CMSPAR)
        state.Parity = (tio.c_cflag & PARODD) ? MARKPARITY : SPACEPARITY;
    else
        state.Parity = (tio.c_cflag & PARODD) ? ODDPARITY : EVENPARITY;
    state.StopBits = (tio.c_cflag & CSTOPB) ? TWOSTOPBITS : ONESTOPBIT;
    state.OutxCtsFlow = (tio.c_cflag & CRTSCTS) != 0;
    state.OutxDsrFlow = false;
    state.OutX = (tio.c_iflag & IXON) != 0;
    state.InX = (tio.c_iflag & IXOFF) != 0;
    int lines = 0;
    bool haveLines = ioctl(fd, TIOCMGET, &lines) == 0;
    bool handshake = state.OutxCtsFlow;
    auto control = [&](int bit) -> uint8_t {
        if (!haveLines || !(lines & bit))
            return LINE_CONTROL_DISABLE;
        return handshake ? LINE_CONTROL_HANDSHAKE : LINE_CONTROL_ENABLE;
    };
    state.DtrControl = control(TIOCM_DTR);
    state.RtsControl = control(TIOCM_RTS);
    return 0;
}

int ApplySerialState(TTermiosFlags& flags, const TSerialState& state) {
    if (state.BaudRate == 0 || state.ByteSize < 5 || state.ByteSize > 8 || state.Parity > SPACEPARITY ||
        state.StopBits > TWOSTOPBITS)
        return EINVAL;
    uint32_t iflag = flags.Iflag, oflag = flags.Oflag, cflag = flags.Cflag, lflag = flags.Lflag;

    // Raw mode: bytes pass untouched in both directions.
    iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXANY | IUCLC | IMAXBEL);
    oflag &= ~OPOST;
    lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN | ECHOE | ECHOK | ECHOCTL | ECHOKE);
    cflag |= CLOCAL | CREAD;

    // Input speed follows the output speed (no separate input code).
    cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    cflag |= StandardSpeedCode(state.BaudRate);
    flags.Ospeed = state.BaudRate;
    flags.Ispeed = state.BaudRate;

    static const uint32_t sizes[] = {CS5, CS6, CS7, CS8};
    cflag = (cflag & ~CSIZE) | sizes[state.ByteSize - 5];

    cflag &= ~(PARENB | PARODD | CMSPAR);
    iflag &= ~INPCK;
    switch (state.Parity) {
    case ODDPARITY:
        cflag |= PARENB | PARODD;
        break;
    case EVENPARITY:
        cflag |= PARENB;
        break;
    case MARKPARITY:
        cflag |= PARENB | PARODD | CMSPAR;
        break;
    case SPACEPARITY:
        cflag |= PARENB | CMSPAR;
        break;
    default:
        break;
    }

    // One and a half stop bits exist only for five data bits; the driver sends two.
    if (state.StopBits == ONESTOPBIT)
        cflag &= ~CSTOPB;
    else
        cflag |= CSTOPB;

    bool hardware = state.OutxCtsFlow || state.RtsControl == LINE_CONTROL_HANDSHAKE;
    cflag = hardware ? (cflag | CRTSCTS) : (cflag & ~CRTSCTS);
    iflag = state.OutX ? (iflag | IXON) : (iflag & ~IXON);
    iflag = state.InX ? (iflag | IXOFF) : (iflag & ~IXOFF);

    flags.Iflag = iflag;
    flags.Oflag = oflag;
    flags.Cflag = cflag;
    flags.Lflag = lflag;
    return 0;
}

int SerialSetState(int fd, const TSerialState& state) {
    termios2 tio{};
    if (int error = GetTermios(fd, tio))
        return error;
    TTermiosFlags flags{tio.c_iflag, tio.c_oflag, tio.c_cflag, tio.c_lflag, tio.c_ispeed, tio.c_ospeed};
    if (int error = ApplySerialState(flags, state))
        return error;
    tio.c_iflag = flags.Iflag;
    tio.c_oflag = flags.Oflag;
    tio.c_cflag = flags.Cflag;
    tio.c_lflag = flags.Lflag;
    tio.c_ispeed = flags.Ispeed;
    tio.c_ospeed = flags.Ospeed;
    if (ioctl(fd, TCSETS2, &tio) != 0)
        return errno;
    if (int error = SetModemLine(fd, TIOCM_DTR, state.DtrControl != LINE_CONTROL_DISABLE))
        return error;
    return SetModemLine(fd, TIOCM_RTS, state.RtsControl != LINE_CONTROL_DISABLE);
}

int SerialSetNonBlockingTimeouts(int fd) {
    termios2 tio{};
    if (int error = GetTermios(fd, tio))
        return error;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    return ioctl(fd, TCSETS2, &tio) == 0 ? 0 : errno;
}

void SerialDiscardOutput(int fd) {
    if (fd >= 0)
        ioctl(fd, TCFLSH, TCOFLUSH);
}

} // namespace serialplatform
