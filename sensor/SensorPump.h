#pragma once
// Moves the bytes waiting in a serial port's input buffer into a sensor conversation, and
// tells the caller what happened: the conversation's answer, or that the line failed or that
// received bytes were lost before they were read. It never waits; the caller sleeps on the
// port's incoming-data event between calls (the wizard in its event loop, the command line
// in TEvent::Wait).

#include "comm/ComPort.h"
#include "sensor/SensorConversation.h"

#include <cstdint>

class TSensorPump {
public:
    enum class TResult {
        NeedMore,       // nothing decisive yet; wait for input (or call again when !Drained)
        SendCommand,    // the prompt was recognised: queue TSensorConversation::Command
        Finished,       // the answer is complete and every byte of it arrived
        InvalidData,    // the conversation refused the answer
        InputLost,      // bytes of the answer were overwritten in the input buffer unread
        OutOfMemory,    // the samples no longer fit in memory
        ConnectionLost, // the port's reader or writer ended with an error (LineError())
    };
    struct TOutcome {
        TResult Result = TResult::NeedMore;
        uint32_t BytesTaken = 0;
        bool Drained = false; // the input buffer was empty when the pump stopped
    };

    TSensorPump(TComPort& port, TSensorConversation& conversation)
        : FPort(port), FConversation(conversation) {}

    // Starts a new conversation on a freshly opened port.
    void Start();
    // Takes up to maxBytes waiting bytes (at least one call's worth of progress, never a wait).
    TOutcome Pump(uint32_t maxBytes = UINT32_MAX);
    // The error code that ended the line (reader's first, else writer's); 0 while it is well.
    uint32_t LineError() const;

private:
    bool AnswerDamaged() const;

    TComPort& FPort;
    TSensorConversation& FConversation;
    bool FAnswering = false;
    uint64_t FOverwrittenAtPrompt = 0;
};
