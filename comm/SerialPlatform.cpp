#include "SerialPlatform.h"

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

int SerialSetState(int fd, const TSerialState& state) {
    if (state.BaudRate == 0 || state.ByteSize < 5 || state.ByteSize > 8 || state.Parity > SPACEPARITY ||
        state.StopBits > TWOSTOPBITS)
        return EINVAL;
    termios2 tio{};
    if (int error = GetTermios(fd, tio))
        return error;

    // Raw mode: bytes pass untouched in both directions.
    tio.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXANY | IUCLC | IMAXBEL);
    tio.c_oflag &= ~OPOST;
    tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN | ECHOE | ECHOK | ECHOCTL | ECHOKE);
    tio.c_cflag |= CLOCAL | CREAD;

    tio.c_cflag &= ~CBAUD;
    tio.c_cflag |= BOTHER;
    tio.c_cflag &= ~(CBAUD << IBSHIFT); // input speed follows the output speed
    tio.c_ospeed = state.BaudRate;
    tio.c_ispeed = state.BaudRate;

    static const tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    tio.c_cflag = (tio.c_cflag & ~CSIZE) | sizes[state.ByteSize - 5];

    tio.c_cflag &= ~(PARENB | PARODD | CMSPAR);
    tio.c_iflag &= ~INPCK;
    switch (state.Parity) {
    case ODDPARITY:
        tio.c_cflag |= PARENB | PARODD;
        break;
    case EVENPARITY:
        tio.c_cflag |= PARENB;
        break;
    case MARKPARITY:
        tio.c_cflag |= PARENB | PARODD | CMSPAR;
        break;
    case SPACEPARITY:
        tio.c_cflag |= PARENB | CMSPAR;
        break;
    default:
        break;
    }

    // One and a half stop bits exist only for five data bits; the driver sends two.
    if (state.StopBits == ONESTOPBIT)
        tio.c_cflag &= ~CSTOPB;
    else
        tio.c_cflag |= CSTOPB;

    bool hardware = state.OutxCtsFlow || state.RtsControl == LINE_CONTROL_HANDSHAKE;
    if (hardware)
        tio.c_cflag |= CRTSCTS;
    else
        tio.c_cflag &= ~CRTSCTS;
    tio.c_iflag = state.OutX ? (tio.c_iflag | IXON) : (tio.c_iflag & ~IXON);
    tio.c_iflag = state.InX ? (tio.c_iflag | IXOFF) : (tio.c_iflag & ~IXOFF);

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
