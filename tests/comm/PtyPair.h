#pragma once
// A pseudo-terminal pair for serial tests: the component opens the slave by its path, the
// test plays the far end on the master.

#include "comm/ComPort.h"
#include "comm/Event.h"

#include <chrono>
#include <poll.h>
#include <pty.h>
#include <string>
#include <string_view>
#include <termios.h>
#include <unistd.h>

class TPtyPair {
public:
    TPtyPair() {
        if (openpty(&FMaster, &FSlave, nullptr, nullptr, nullptr) != 0)
            return;
        termios tio{};
        tcgetattr(FSlave, &tio);
        cfmakeraw(&tio);
        tcsetattr(FSlave, TCSANOW, &tio);
        if (const char* name = ttyname(FSlave))
            FSlavePath = name;
    }
    ~TPtyPair() {
        CloseMaster();
        if (FSlave >= 0)
            ::close(FSlave);
    }
    TPtyPair(const TPtyPair&) = delete;
    TPtyPair& operator=(const TPtyPair&) = delete;

    bool Ok() const { return FMaster >= 0 && !FSlavePath.empty(); }
    int Master() const { return FMaster; }
    // The test's own descriptor of the slave: its settings are the ones the component made.
    int Slave() const { return FSlave; }
    const std::string& SlavePath() const { return FSlavePath; }

    void CloseMaster() {
        if (FMaster >= 0)
            ::close(FMaster);
        FMaster = -1;
    }

    bool WriteMaster(std::string_view bytes) {
        while (!bytes.empty()) {
            ssize_t n = ::write(FMaster, bytes.data(), bytes.size());
            if (n <= 0)
                return false;
            bytes.remove_prefix(static_cast<size_t>(n));
        }
        return true;
    }

    // What arrives at the master within timeoutMs, up to count bytes.
    std::string ReadMaster(size_t count, int timeoutMs) {
        std::string data;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (data.size() < count) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now())
                            .count();
            pollfd p{FMaster, POLLIN, 0};
            if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0)
                break;
            char buffer[65536];
            ssize_t n = ::read(FMaster, buffer, std::min(sizeof buffer, count - data.size()));
            if (n <= 0)
                break;
            data.append(buffer, static_cast<size_t>(n));
        }
        return data;
    }

private:
    int FMaster = -1;
    int FSlave = -1;
    std::string FSlavePath;
};

// Takes bytes from the component as its reader delivers them, waking on the incoming-data
// event, until count bytes have come or timeoutMs has passed.
inline std::string ReadFromPort(TComPort& port, TEvent& incoming, size_t count, int timeoutMs) {
    std::string data;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Reset before reading, so that input arriving after the read sets it again.
        if (incoming.GetResetMode() == TEvent::ermManual)
            incoming.Reset();
        char buffer[4096];
        while (data.size() < count) {
            uint32_t n =
                port.Read(buffer, static_cast<uint32_t>(std::min(sizeof buffer, count - data.size())));
            if (n == 0)
                break;
            data.append(buffer, n);
        }
        if (data.size() >= count)
            return data;
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0 || !incoming.Wait(static_cast<int>(left)))
            return data;
    }
}

// Waits (on the incoming-data event, which the reader also sets when it ends) until the
// reader has recorded an error; returns it, or 0 at the time-out.
inline uint32_t WaitForReaderError(TComPort& port, TEvent& incoming, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (incoming.GetResetMode() == TEvent::ermManual)
            incoming.Reset();
        if (uint32_t error = port.GetReaderLastError())
            return error;
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0)
            return 0;
        incoming.Wait(static_cast<int>(left));
    }
}
