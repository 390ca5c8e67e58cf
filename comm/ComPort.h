#pragma once
// Serial port component: opens one port, configures it from its properties and moves bytes
// through a reader and a writer thread with a ring buffer each, so that no call ever waits
// for the line. The worker threads record errno values (0 while well).
//
// Calls are meant for one thread (the GUI thread); the worker threads meet it only in the two
// ring buffers, the recorded errors and the incoming-data event, each under its own lock.

#include "comm/Event.h"
#include "toolkit/Result.h" // header only: comm links nothing of ours

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

// How opening or configuring a port went; Error holds the errno of the failing call.
enum class TPortCode { Ok, OpenFailed, ConfigureFailed, StartFailed };
using TPortResult = toolkit::TResult<TPortCode>;

enum TComPort_ParityType : uint32_t { ptEven, ptMark, ptNone, ptOdd, ptSpace };
enum TComPort_DataBitsType : uint32_t { dbtFive, dbtSix, dbtSeven, dbtEight };
enum TComPort_StopBitsType : uint32_t { sbtOne, sbtOnePointFive, sbtTwo };
enum TComPort_FlowControlType : uint32_t { fctNone, fctSoftware, fctHardware };

class TComPort {
public:
    // Fixed-size byte ring with its own lock. When more bytes arrive than it has room for, the
    // oldest unread ones are overwritten: it always keeps the most recent bytes.
    class TFIFOBuffer {
    public:
        explicit TFIFOBuffer(uint32_t size);
        ~TFIFOBuffer();
        TFIFOBuffer(const TFIFOBuffer&) = delete;
        TFIFOBuffer& operator=(const TFIFOBuffer&) = delete;

        void Put(const void* source, uint32_t count);
        void PutChar(char b);
        // Copies up to count unread bytes to destination; returns how many.
        uint32_t Get(void* destination, uint32_t count);
        // False, leaving *b alone, when empty.
        bool GetChar(char* b);

        uint32_t GetSize() const { return FSize; }
        uint32_t GetCount() const;
        // Unread bytes overwritten since construction.
        uint64_t GetOverwritten() const;

    private:
        std::unique_ptr<uint8_t[]> FBuffer;
        uint32_t FSize;
        bool FEmpty = true;
        uint32_t FReadPos = 0;
        uint32_t FWritePos = 0;
        uint64_t FOverwritten = 0;
        mutable std::mutex FLock;
    };

    // Moves received bytes from the port into its FIFO; sets the incoming-data event after
    // every drain of the device. Started by its constructor, stopped and joined by its destructor.
    class TComPortReadThread {
    public:
        TComPortReadThread(TComPort* comPort, TEvent* incomingDataEvent);
        ~TComPortReadThread();
        TComPortReadThread(const TComPortReadThread&) = delete;
        TComPortReadThread& operator=(const TComPortReadThread&) = delete;

        void SetError(uint32_t code);
        uint32_t GetError() const;
        void SetDataEvent(TEvent* event);
        void NotifyIncomingData();
        void Shutdown();
        // Joins the thread (after Shutdown, or once it has ended by itself).
        void WaitFor();
        bool Terminated() const { return FTerminated.load(); }
        TFIFOBuffer& Fifo() { return *FFifo; }
        uint32_t GetBlockSize() const { return FBlockSize; }

        // Pause between attempts when waiting for input keeps failing.
        static constexpr int FailedWaitPauseMs = 50;

    private:
        void Execute();
        bool Drain(uint8_t* block, bool hungUp);

        int FHandle;
        uint32_t FBlockSize;
        TEvent FStopEvent{TEvent::ermManual};
        mutable std::mutex FErrorLock;
        uint32_t FLastError = 0;
        std::mutex FEventLock;
        TEvent* FIncomingDataEvent;
        std::unique_ptr<TFIFOBuffer> FFifo;
        std::atomic<bool> FTerminated{false};
        std::thread FThread;
    };

    // Sends what callers queue in its FIFO. Sleeps on an automatic-reset wake event that every
    // queuing call sets; on shutdown it first sends everything still queued (giving up after
    // two seconds when the line never frees).
    class TComPortWriteThread {
    public:
        explicit TComPortWriteThread(TComPort* comPort);
        ~TComPortWriteThread();
        TComPortWriteThread(const TComPortWriteThread&) = delete;
        TComPortWriteThread& operator=(const TComPortWriteThread&) = delete;

        void SetError(uint32_t code);
        uint32_t GetError() const;
        void WakeUp();
        void Shutdown();
        // Joins the thread (after Shutdown, or once it has ended by itself).
        void WaitFor();
        bool Terminated() const { return FTerminated.load(); }
        TFIFOBuffer& Fifo() { return *FFifo; }
        uint32_t GetBlockSize() const { return FBlockSize; }

        static constexpr int ShutdownWriteLimitMs = 2000;

    private:
        void Execute();
        bool SendBlock(uint8_t* block, uint32_t count);
        int WaitWritable();

        int FHandle;
        uint32_t FBlockSize;
        TEvent FWakeEvent{TEvent::ermAuto};
        TEvent FStopEvent{TEvent::ermManual};
        mutable std::mutex FErrorLock;
        uint32_t FLastError = 0;
        std::unique_ptr<TFIFOBuffer> FFifo;
        std::atomic<bool> FTerminated{false};
        std::atomic<int64_t> FShutdownDeadlineMs{0};
        std::thread FThread;
    };

    TComPort();
    ~TComPort();
    TComPort(const TComPort&) = delete;
    TComPort& operator=(const TComPort&) = delete;

    // Properties: a change takes effect at the next OpenPort.
    uint32_t BaudRate = 9600;
    TComPort_ParityType Parity = ptNone;
    TComPort_DataBitsType DataBits = dbtEight;
    TComPort_StopBitsType StopBits = sbtOne;
    TComPort_FlowControlType FlowControl = fctNone;
    uint32_t DeviceDriverInputBufferSize = 2048;
    uint32_t DeviceDriverOutputBufferSize = 2048;
    uint32_t InputBufferSize = 16384;
    uint32_t OutputBufferSize = 16384;
    // The device OpenPort opens ("/dev/ttyUSB0"); empty names none.
    std::string DevicePath;

    uint32_t GetReaderLastError() const;
    uint32_t GetWriterLastError() const;
    std::string GetVersion() const { return "1.00"; }

    TPortResult OpenPort();
    void ClosePort();
    bool IsPortOpen() const { return FHandle >= 0; }
    TPortResult ConfigureComPort();

    uint32_t Read(void* buffer, uint32_t count);
    bool ReadChar(char* c);
    void Write(const void* buffer, uint32_t count);
    void WriteChar(char c);
    void WriteString(std::string_view s);
    // Not owned; null switches signalling off. Applies to the running reader at once. The
    // event must outlive the open port: close the port (or pass null) before destroying it,
    // e.g. declare the event before the component.
    void SetIncomingDataEvent(TEvent* event);

    // Bytes waiting in the input FIFO, bytes not yet taken from the output FIFO, and input
    // bytes lost to a full input FIFO since OpenPort; 0 while closed.
    uint32_t GetInputCount() const;
    uint32_t GetOutputCount() const;
    uint64_t GetInputOverwritten() const;

private:
    std::unique_ptr<TComPortReadThread> FReadThread;
    std::unique_ptr<TComPortWriteThread> FWriteThread;
    int FHandle = -1;
    TEvent* FIncomingDataEvent = nullptr;
};
