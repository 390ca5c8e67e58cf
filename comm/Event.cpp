#include "comm/Event.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

TEvent::TEvent(TEventResetMode mode, bool initialState) : FMode(mode) {
    FFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (FFd < 0) {
        FError = errno;
        return;
    }
    if (initialState)
        Set();
}

TEvent::~TEvent() {
    if (FFd >= 0)
        ::close(FFd);
}

// The descriptor's counter is non-zero exactly while FSignalled is true; both change together
// under FLock, so a poller never sees a stale state for long.
void TEvent::Set() {
    std::lock_guard lock(FLock);
    if (FFd < 0 || FSignalled)
        return;
    uint64_t one = 1;
    if (::write(FFd, &one, sizeof one) == sizeof one)
        FSignalled = true;
}

void TEvent::Reset() {
    std::lock_guard lock(FLock);
    if (FFd < 0 || !FSignalled)
        return;
    uint64_t value = 0;
    if (::read(FFd, &value, sizeof value) == sizeof value)
        FSignalled = false;
}

bool TEvent::IsSet() const {
    std::lock_guard lock(FLock);
    return FSignalled;
}

bool TEvent::TryConsumeLocked() {
    if (!FSignalled)
        return false;
    if (FMode == ermAuto) {
        uint64_t value = 0;
        if (::read(FFd, &value, sizeof value) == sizeof value)
            FSignalled = false;
    }
    return true;
}

bool TEvent::Wait(int timeoutMs) {
    if (FFd < 0)
        return false;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        {
            std::lock_guard lock(FLock);
            if (TryConsumeLocked())
                return true;
        }
        int wait = -1;
        if (timeoutMs >= 0) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return false;
            wait = static_cast<int>(left);
        }
        // A Set between the check above and this poll leaves the descriptor readable, so it is
        // never missed; another waiter may still take an automatic-reset event first.
        pollfd p{FFd, POLLIN, 0};
        int r = ::poll(&p, 1, wait);
        if (r < 0 && errno != EINTR)
            return false;
    }
}
