#include "comm/ComPort.h"

#include "comm/SerialPlatform.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>
#include <poll.h>
#include <pthread.h>
#include <system_error>
#include <unistd.h>

using namespace serialplatform;

namespace {

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr short HangUpEvents = POLLHUP | POLLERR | POLLNVAL;

// The error a hang-up stands for when no call has reported one.
int HangUpError(short revents) {
    return (revents & POLLNVAL) ? EBADF : EIO;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TFIFOBuffer

TComPort::TFIFOBuffer::TFIFOBuffer(uint32_t size) : FBuffer(new uint8_t[size == 0 ? 1 : size]), FSize(size) {}

TComPort::TFIFOBuffer::~TFIFOBuffer() {
    std::lock_guard lock(FLock);
    FBuffer.reset();
}

void TComPort::TFIFOBuffer::Put(const void* source, uint32_t count) {
    std::lock_guard lock(FLock);
    // A ring without room holds nothing: every byte is lost at once.
    if (FSize == 0) {
        FOverwritten += count;
        return;
    }
    auto src = static_cast<const uint8_t*>(source);
    while (count > 0) {
        uint32_t chunk = std::min(count, FSize - FWritePos);
        std::memcpy(FBuffer.get() + FWritePos, src, chunk);
        if (FWritePos < FReadPos) {
            FWritePos += chunk;
            if (FWritePos > FReadPos) {
                FOverwritten += FWritePos - FReadPos;
                FReadPos = FWritePos == FSize ? 0 : FWritePos;
            }
            if (FWritePos == FSize)
                FWritePos = 0;
        } else if (FWritePos == FReadPos && !FEmpty) {
            FOverwritten += chunk;
            FWritePos += chunk;
            if (FWritePos == FSize)
                FWritePos = 0;
            FReadPos = FWritePos;
        } else {
            FWritePos += chunk;
            if (FWritePos == FSize)
                FWritePos = 0;
        }
        FEmpty = false;
        src += chunk;
        count -= chunk;
    }
}

void TComPort::TFIFOBuffer::PutChar(char b) {
    std::lock_guard lock(FLock);
    if (FSize == 0) {
        ++FOverwritten;
        return;
    }
    FBuffer[FWritePos] = static_cast<uint8_t>(b);
    if (!FEmpty && FWritePos == FReadPos) {
        ++FOverwritten;
        FReadPos = FReadPos + 1 == FSize ? 0 : FReadPos + 1;
    }
    FWritePos = FWritePos + 1 == FSize ? 0 : FWritePos + 1;
    FEmpty = false;
}

uint32_t TComPort::TFIFOBuffer::Get(void* destination, uint32_t count) {
    std::lock_guard lock(FLock);
    uint32_t copied = 0;
    auto dst = static_cast<uint8_t*>(destination);
    while (!FEmpty && count > 0) {
        uint32_t chunk = count;
        if (FWritePos > FReadPos)
            chunk = std::min(chunk, FWritePos - FReadPos);
        else
            chunk = std::min(chunk, FSize - FReadPos);
        std::memcpy(dst, FBuffer.get() + FReadPos, chunk);
        FReadPos += chunk;
        if (FReadPos == FSize)
            FReadPos = 0;
        if (FReadPos == FWritePos)
            FEmpty = true;
        copied += chunk;
        dst += chunk;
        count -= chunk;
    }
    return copied;
}

bool TComPort::TFIFOBuffer::GetChar(char* b) {
    std::lock_guard lock(FLock);
    if (FEmpty)
        return false;
    *b = static_cast<char>(FBuffer[FReadPos]);
    FReadPos = FReadPos + 1 == FSize ? 0 : FReadPos + 1;
    if (FReadPos == FWritePos)
        FEmpty = true;
    return true;
}

uint32_t TComPort::TFIFOBuffer::GetCount() const {
    std::lock_guard lock(FLock);
    if (FEmpty)
        return 0;
    return FWritePos > FReadPos ? FWritePos - FReadPos : FSize - FReadPos + FWritePos;
}

uint64_t TComPort::TFIFOBuffer::GetOverwritten() const {
    std::lock_guard lock(FLock);
    return FOverwritten;
}

// ---------------------------------------------------------------------------------------------
// TComPortReadThread

TComPort::TComPortReadThread::TComPortReadThread(TComPort* comPort, TEvent* incomingDataEvent)
    : FHandle(comPort->FHandle), FBlockSize(std::max<uint32_t>(1, comPort->DeviceDriverInputBufferSize / 2)),
      FIncomingDataEvent(incomingDataEvent), FFifo(std::make_unique<TFIFOBuffer>(comPort->InputBufferSize)) {
    FThread = std::thread(&TComPortReadThread::Execute, this);
}

TComPort::TComPortReadThread::~TComPortReadThread() {
    Shutdown();
    WaitFor();
}

void TComPort::TComPortReadThread::SetError(uint32_t code) {
    std::lock_guard lock(FErrorLock);
    FLastError = code;
}

uint32_t TComPort::TComPortReadThread::GetError() const {
    std::lock_guard lock(FErrorLock);
    return FLastError;
}

void TComPort::TComPortReadThread::SetDataEvent(TEvent* event) {
    std::lock_guard lock(FEventLock);
    FIncomingDataEvent = event;
}

void TComPort::TComPortReadThread::NotifyIncomingData() {
    std::lock_guard lock(FEventLock);
    if (FIncomingDataEvent)
        FIncomingDataEvent->Set();
}

void TComPort::TComPortReadThread::Shutdown() {
    FTerminated = true;
    FStopEvent.Set();
}

void TComPort::TComPortReadThread::WaitFor() {
    if (FThread.joinable() && FThread.get_id() != std::this_thread::get_id())
        FThread.join();
}

void TComPort::TComPortReadThread::Execute() {
    pthread_setname_np(pthread_self(), "tarvix-comread");
    if (!FStopEvent.IsValid()) {
        SetError(FStopEvent.GetError());
        return;
    }
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[FBlockSize]);
    if (!block) {
        SetError(ENOMEM);
        return;
    }
    while (!Terminated()) {
        pollfd fds[2] = {{FHandle, POLLIN, 0}, {FStopEvent.Fd(), POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            // Nothing is recorded for a failed wait; the pause keeps a persistent failure
            // from eating a processor, and the stop event cuts it short.
            if (errno != EINTR)
                FStopEvent.Wait(FailedWaitPauseMs);
            continue;
        }
        short revents = fds[0].revents;
        if (revents & (POLLIN | HangUpEvents)) {
            if (!Drain(block.get(), (revents & HangUpEvents) != 0)) {
                // A watcher of the event learns of the ended reader as well.
                NotifyIncomingData();
                return;
            }
        }
    }
}

// Empties the driver's input queue in blocks. False when the thread must end (error recorded).
bool TComPort::TComPortReadThread::Drain(uint8_t* block, bool hungUp) {
    for (;;) {
        ssize_t n = ::read(FHandle, block, FBlockSize);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                SetError(errno);
                return false;
            }
            n = 0;
        }
        if (n > 0)
            FFifo->Put(block, static_cast<uint32_t>(n));
        NotifyIncomingData();
        if (n == 0)
            break;
    }
    // A device that hangs up without failing the read (end of file) is gone all the same;
    // waiting again would return at once, for ever.
    if (hungUp) {
        pollfd p{FHandle, POLLIN, 0};
        ::poll(&p, 1, 0);
        if (p.revents & HangUpEvents) {
            SetError(HangUpError(p.revents));
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// TComPortWriteThread

TComPort::TComPortWriteThread::TComPortWriteThread(TComPort* comPort)
    : FHandle(comPort->FHandle), FBlockSize(std::max<uint32_t>(1, comPort->OutputBufferSize / 2)),
      FFifo(std::make_unique<TFIFOBuffer>(comPort->OutputBufferSize)) {
    FThread = std::thread(&TComPortWriteThread::Execute, this);
}

TComPort::TComPortWriteThread::~TComPortWriteThread() {
    Shutdown();
    WaitFor();
}

void TComPort::TComPortWriteThread::SetError(uint32_t code) {
    std::lock_guard lock(FErrorLock);
    FLastError = code;
}

uint32_t TComPort::TComPortWriteThread::GetError() const {
    std::lock_guard lock(FErrorLock);
    return FLastError;
}

void TComPort::TComPortWriteThread::WakeUp() {
    FWakeEvent.Set();
}

void TComPort::TComPortWriteThread::Shutdown() {
    if (!FTerminated) {
        FShutdownDeadlineMs = NowMs() + ShutdownWriteLimitMs;
        FTerminated = true;
    }
    FStopEvent.Set();
    WakeUp();
}

void TComPort::TComPortWriteThread::WaitFor() {
    if (FThread.joinable() && FThread.get_id() != std::this_thread::get_id())
        FThread.join();
}

void TComPort::TComPortWriteThread::Execute() {
    pthread_setname_np(pthread_self(), "tarvix-comwrite");
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[FBlockSize]);
    if (!block) {
        SetError(ENOMEM);
        return;
    }
    for (TEvent* event : {&FWakeEvent, &FStopEvent}) {
        if (!event->IsValid()) {
            SetError(event->GetError());
            return;
        }
    }
    auto sendQueued = [&] {
        for (;;) {
            uint32_t count = FFifo->Get(block.get(), FBlockSize);
            if (count == 0)
                return true;
            if (!SendBlock(block.get(), count))
                return false;
        }
    };
    while (!Terminated()) {
        if (!FWakeEvent.Wait(-1)) {
            FStopEvent.Wait(TComPortReadThread::FailedWaitPauseMs);
            continue;
        }
        // Everything queued so far goes out before the terminated flag is looked at again.
        if (!sendQueued())
            return;
    }
    // A shutdown that comes before this thread first looks at the flag must not lose what
    // was queued ahead of it: the caller queues before it shuts down, so one more pass sends all.
    sendQueued();
}

bool TComPort::TComPortWriteThread::SendBlock(uint8_t* block, uint32_t count) {
    uint32_t sent = 0;
    while (sent < count) {
        ssize_t n = ::write(FHandle, block + sent, count - sent);
        if (n > 0) {
            sent += static_cast<uint32_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            SetError(errno);
            return false;
        }
        if (int error = WaitWritable()) {
            SetError(error);
            return false;
        }
    }
    return true;
}

// Waits until the driver takes more output. Without a time-out while the port is in use; once
// shutdown has begun, only until its deadline, so that closing a held line always returns.
int TComPort::TComPortWriteThread::WaitWritable() {
    for (;;) {
        int timeout = -1;
        nfds_t count = 2;
        if (Terminated()) {
            int64_t left = FShutdownDeadlineMs - NowMs();
            if (left <= 0)
                return ETIMEDOUT;
            timeout = static_cast<int>(left);
            count = 1;
        }
        pollfd fds[2] = {{FHandle, POLLOUT, 0}, {FStopEvent.Fd(), POLLIN, 0}};
        int r = ::poll(fds, count, timeout);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (fds[0].revents & POLLOUT)
            return 0;
        if (fds[0].revents & HangUpEvents)
            return HangUpError(fds[0].revents);
    }
}

// ---------------------------------------------------------------------------------------------
// TComPort

TComPort::TComPort() = default;

TComPort::~TComPort() {
    ClosePort();
}

TPortResult TComPort::OpenPort() {
    ClosePort();
    int fd = -1;
    if (int error = SerialOpen(DevicePath, fd))
        return TPortResult::Failure(TPortCode::OpenFailed, error);
    FHandle = fd;
    if (TPortResult configured = ConfigureComPort(); !configured) {
        SerialClose(FHandle);
        FHandle = -1;
        return configured;
    }
    const TPortResult started = toolkit::GuardMemory(TPortCode::StartFailed, [this]() -> TPortResult {
        try {
            FReadThread = std::make_unique<TComPortReadThread>(this, FIncomingDataEvent);
            FWriteThread = std::make_unique<TComPortWriteThread>(this);
            return TPortResult::Success();
        } catch (const std::system_error& e) {
            return TPortResult::Failure(TPortCode::StartFailed,
                                        e.code().value() != 0 ? e.code().value() : EAGAIN);
        }
    });
    if (!started)
        ClosePort();
    return started;
}

void TComPort::ClosePort() {
    FReadThread.reset();
    if (FWriteThread) {
        FWriteThread->Shutdown();
        FWriteThread->WaitFor();
        // Output the writer gave up on would otherwise hold up the close in the driver.
        if (FWriteThread->GetError() == ETIMEDOUT && FHandle >= 0)
            SerialDiscardOutput(FHandle);
        FWriteThread.reset();
    }
    if (FHandle >= 0) {
        SerialClose(FHandle);
        FHandle = -1;
    }
}

TPortResult TComPort::ConfigureComPort() {
    if (FHandle < 0)
        return TPortResult::Failure(TPortCode::ConfigureFailed, EBADF);
    if (int error = SerialSetQueueSizes(FHandle, DeviceDriverInputBufferSize, DeviceDriverOutputBufferSize))
        return TPortResult::Failure(TPortCode::ConfigureFailed, error);
    TSerialState dcb;
    if (int error = SerialGetState(FHandle, dcb))
        return TPortResult::Failure(TPortCode::ConfigureFailed, error);

    dcb.BaudRate = BaudRate;
    switch (Parity) {
    case ptEven:
        dcb.Parity = EVENPARITY;
        break;
    case ptMark:
        dcb.Parity = MARKPARITY;
        break;
    case ptNone:
        dcb.Parity = NOPARITY;
        break;
    case ptOdd:
        dcb.Parity = ODDPARITY;
        break;
    case ptSpace:
        dcb.Parity = SPACEPARITY;
        break;
    }
    switch (DataBits) {
    case dbtFive:
        dcb.ByteSize = 5;
        break;
    case dbtSix:
        dcb.ByteSize = 6;
        break;
    case dbtSeven:
        dcb.ByteSize = 7;
        break;
    case dbtEight:
        dcb.ByteSize = 8;
        break;
    }
    switch (StopBits) {
    case sbtOne:
        dcb.StopBits = ONESTOPBIT;
        break;
    case sbtOnePointFive:
        dcb.StopBits = ONE5STOPBITS;
        break;
    case sbtTwo:
        dcb.StopBits = TWOSTOPBITS;
        break;
    }
    auto setFlow = [&dcb](bool hardware, bool software) {
        dcb.OutxCtsFlow = hardware;
        dcb.OutxDsrFlow = hardware;
        dcb.DtrControl = hardware ? LINE_CONTROL_HANDSHAKE : LINE_CONTROL_DISABLE;
        dcb.RtsControl = hardware ? LINE_CONTROL_HANDSHAKE : LINE_CONTROL_DISABLE;
        dcb.OutX = software;
        dcb.InX = software;
    };
    switch (FlowControl) {
    case fctNone:
        setFlow(false, false);
        break;
    case fctSoftware:
        setFlow(false, true);
        break;
    case fctHardware:
        setFlow(true, false);
        break;
    }

    if (int error = SerialSetState(FHandle, dcb))
        return TPortResult::Failure(TPortCode::ConfigureFailed, error);
    if (int error = SerialSetNonBlockingTimeouts(FHandle))
        return TPortResult::Failure(TPortCode::ConfigureFailed, error);
    return TPortResult::Success();
}

uint32_t TComPort::Read(void* buffer, uint32_t count) {
    return FReadThread ? FReadThread->Fifo().Get(buffer, count) : 0;
}

bool TComPort::ReadChar(char* c) {
    return FReadThread ? FReadThread->Fifo().GetChar(c) : false;
}

void TComPort::Write(const void* buffer, uint32_t count) {
    if (!FWriteThread)
        return;
    FWriteThread->Fifo().Put(buffer, count);
    FWriteThread->WakeUp();
}

void TComPort::WriteChar(char c) {
    if (!FWriteThread)
        return;
    FWriteThread->Fifo().PutChar(c);
    FWriteThread->WakeUp();
}

void TComPort::WriteString(std::string_view s) {
    if (!FWriteThread)
        return;
    FWriteThread->Fifo().Put(s.data(), static_cast<uint32_t>(std::min<size_t>(s.size(), UINT32_MAX)));
    FWriteThread->WakeUp();
}

void TComPort::SetIncomingDataEvent(TEvent* event) {
    FIncomingDataEvent = event;
    if (FReadThread)
        FReadThread->SetDataEvent(event);
}

uint32_t TComPort::GetReaderLastError() const {
    return FReadThread ? FReadThread->GetError() : 0;
}

uint32_t TComPort::GetWriterLastError() const {
    return FWriteThread ? FWriteThread->GetError() : 0;
}

uint32_t TComPort::GetInputCount() const {
    return FReadThread ? FReadThread->Fifo().GetCount() : 0;
}

uint32_t TComPort::GetOutputCount() const {
    return FWriteThread ? FWriteThread->Fifo().GetCount() : 0;
}

uint64_t TComPort::GetInputOverwritten() const {
    return FReadThread ? FReadThread->Fifo().GetOverwritten() : 0;
}
