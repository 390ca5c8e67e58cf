#include "sensor/SensorConversation.h"

#include "toolkit/Result.h"

#include <algorithm>
#include <new>

void TSensorConversation::Reset() {
    FPhase = TPhase::WaitingForPrompt;
    FLength = 0;
    FSamples = 0;
    FAnswerBytes = 0;
    FOutOfMemory = false;
    FHeldBack = 0;
}

TSensorConversation::TStep TSensorConversation::Feed(char byte) {
    switch (FPhase) {
    case TPhase::WaitingForPrompt:
        return FeedPrompt(byte);
    case TPhase::ReadingSerialNo:
        return FeedSerialNo(byte);
    case TPhase::ReadingSamples:
        ++FAnswerBytes;
        return FeedSample(byte);
    case TPhase::Finished:
        return TStep::Finished;
    case TPhase::Failed:
        break;
    }
    return FOutOfMemory ? TStep::OutOfMemory : TStep::InvalidData;
}

// A window of the last seven bytes; the prompt has no zero byte, so a zero byte in the
// window keeps it from matching until the byte has been shifted out.
TSensorConversation::TStep TSensorConversation::FeedPrompt(char byte) {
    FBuffer[FLength++] = byte;
    if (FLength < Prompt.size())
        return TStep::NeedMore;
    if (std::string_view(FBuffer.data(), FLength) == Prompt) {
        FPhase = TPhase::ReadingSerialNo;
        FLength = 0;
        FHeldBack = 0;
        return TStep::SendCommand;
    }
    std::copy(FBuffer.begin() + 1, FBuffer.begin() + FLength, FBuffer.begin());
    --FLength;
    return TStep::NeedMore;
}

TSensorConversation::TStep TSensorConversation::FeedSerialNo(char byte) {
    // A sensor that did not take the command sends its prompt again before any answer: that
    // is no part of the answer, so the wait for one runs on (and times out if none comes).
    // While the text could still be such a prompt, its bytes are not counted as answer.
    if (FHeldBack == FLength && FLength < Prompt.size() && byte == Prompt[FLength]) {
        FBuffer[FLength++] = byte;
        FHeldBack = FLength;
        if (FLength == Prompt.size())
            FLength = FHeldBack = 0;
        return TStep::NeedMore;
    }
    FAnswerBytes += FHeldBack + 1;
    FHeldBack = 0;
    if (byte == ':') {
        // The whole text goes to the decoder, a zero byte included, so a damaged text is
        // refused rather than cut short at the zero and taken as a different number.
        if (!FRecord.DecodeSerialNo(std::string_view(FBuffer.data(), FLength)))
            return Fail();
        FPhase = TPhase::ReadingSamples;
        FLength = 0;
        return TStep::NeedMore;
    }
    FBuffer[FLength++] = byte;
    if (FLength >= BufferSize)
        return Fail();
    return TStep::NeedMore;
}

TSensorConversation::TStep TSensorConversation::FeedSample(char byte) {
    if (byte == ',' || byte == '\r') {
        if (EndField() == TStep::InvalidData)
            return TStep::InvalidData;
        if (byte == '\r') {
            FPhase = TPhase::Finished;
            return TStep::Finished;
        }
        return TStep::NeedMore;
    }
    // A line feed or a blank is not a separator: it stays part of the text.
    FBuffer[FLength++] = byte;
    if (FLength >= BufferSize)
        return Fail();
    return TStep::NeedMore;
}

TSensorConversation::TStep TSensorConversation::EndField() {
    if (FLength == 0)
        return TStep::NeedMore; // empty fields are skipped
    bool decoded = false;
    if (toolkit::WithinMemory(
            [&] { decoded = FRecord.DecodeSample(std::string_view(FBuffer.data(), FLength)); })) {
        if (!decoded)
            return Fail();
    } else {
        // The samples no longer fit in memory: that is no fault of the data.
        FPhase = TPhase::Failed;
        FLength = 0;
        FOutOfMemory = true;
        return TStep::OutOfMemory;
    }
    ++FSamples;
    FLength = 0;
    return TStep::NeedMore;
}

TSensorConversation::TStep TSensorConversation::Fail() {
    FPhase = TPhase::Failed;
    FLength = 0;
    return TStep::InvalidData;
}
