#pragma once
// A small waitable event: set, reset, wait with a time-out, manual or automatic reset.
// Its file descriptor (an eventfd) is readable exactly while the event is set, so it can
// sit in a poll() set next to a device or be watched by a QSocketNotifier on the GUI thread.

#include <cstdint>
#include <mutex>

class TEvent {
public:
    enum TEventResetMode { ermManual, ermAuto };

    // Initially not signalled unless initialState is true. When the descriptor cannot be
    // created, GetError() gives the errno, Set does nothing and Wait returns false at once.
    explicit TEvent(TEventResetMode mode = ermManual, bool initialState = false);
    ~TEvent();
    TEvent(const TEvent&) = delete;
    TEvent& operator=(const TEvent&) = delete;

    bool IsValid() const { return FFd >= 0; }
    int GetError() const { return FError; }
    TEventResetMode GetResetMode() const { return FMode; }

    void Set();
    void Reset();
    // Not consuming: true while the event is set (also for an automatic-reset event).
    bool IsSet() const;
    // Waits until the event is set or timeoutMs has passed (negative: no time-out, 0: a test).
    // True when it was set; an automatic-reset event is then reset by this waiter.
    bool Wait(int timeoutMs = -1);
    // Readable while the event is set; owned by the event, never close it.
    int Fd() const { return FFd; }

private:
    bool TryConsumeLocked();

    int FFd = -1;
    int FError = 0;
    TEventResetMode FMode;
    bool FSignalled = false;
    mutable std::mutex FLock;
};
