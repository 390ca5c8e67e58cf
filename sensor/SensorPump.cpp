#include "sensor/SensorPump.h"

void TSensorPump::Start() {
    FConversation.Reset();
    FAnswering = false;
    FOverwrittenAtPrompt = 0;
}

uint32_t TSensorPump::LineError() const {
    const uint32_t reader = FPort.GetReaderLastError();
    return reader != 0 ? reader : FPort.GetWriterLastError();
}

// Bytes overwritten after the prompt's read began may have belonged to the answer.
bool TSensorPump::AnswerDamaged() const {
    return FAnswering && FPort.GetInputOverwritten() > FOverwrittenAtPrompt;
}

TSensorPump::TOutcome TSensorPump::Pump(uint32_t maxBytes) {
    TOutcome outcome;
    // Both taken before the reads. A thread records its error only after its last bytes are
    // in the buffer, so with an error seen here the reads below take everything there is.
    const uint32_t lineError = LineError();
    const uint64_t overwrittenBefore = FPort.GetInputOverwritten();
    char byte = 0;
    while (outcome.BytesTaken < maxBytes) {
        if (!FPort.ReadChar(&byte)) {
            outcome.Drained = true;
            break;
        }
        ++outcome.BytesTaken;
        switch (FConversation.Feed(byte)) {
        case TSensorConversation::TStep::NeedMore:
            continue;
        case TSensorConversation::TStep::SendCommand:
            // Whatever was lost before these reads began was older than the prompt.
            FAnswering = true;
            FOverwrittenAtPrompt = overwrittenBefore;
            outcome.Result = TResult::SendCommand;
            return outcome;
        case TSensorConversation::TStep::Finished:
            outcome.Result = AnswerDamaged() ? TResult::InputLost : TResult::Finished;
            return outcome;
        case TSensorConversation::TStep::InvalidData:
            outcome.Result = AnswerDamaged() ? TResult::InputLost : TResult::InvalidData;
            return outcome;
        case TSensorConversation::TStep::OutOfMemory:
            outcome.Result = TResult::OutOfMemory;
            return outcome;
        }
    }
    if (AnswerDamaged())
        outcome.Result = TResult::InputLost;
    else if (outcome.Drained && lineError != 0)
        outcome.Result = TResult::ConnectionLost;
    return outcome;
}
