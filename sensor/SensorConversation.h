#pragma once
// The sensor's side of a download, byte by byte, outside any form: the wizard and the
// command line feed it every received byte and act on its answer. The sensor sends
// "Ready>" CR when switched on; we answer "DATALOG" CR; it then sends its serial number,
// a colon, and comma-separated samples ended by CR. Texts are decoded into a TTarvixData.

#include "data/Tarvixdata.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

class TSensorConversation {
public:
    // What the caller does next.
    enum class TStep {
        NeedMore,    // keep feeding bytes
        SendCommand, // the prompt was recognised: send Command, then keep feeding
        Finished,    // the list's CR arrived: the record holds the whole answer
        InvalidData, // a text was too long or refused by its decoder
        OutOfMemory, // the samples received so far fill the memory; nothing more is taken
    };
    enum class TPhase { WaitingForPrompt, ReadingSerialNo, ReadingSamples, Finished, Failed };

    static constexpr std::string_view Prompt{"Ready>\r", 7};
    static constexpr std::string_view Command{"DATALOG\r", 8};
    // One receive buffer holds each text; a text is at most BufferSize - 1 bytes long.
    static constexpr std::size_t BufferSize = 2048;

    // The record is filled by the decoders; it must outlive the conversation.
    explicit TSensorConversation(TTarvixData& record) : FRecord(record) {}

    // Starts over, waiting for the prompt. The record is left alone (the caller clears it).
    void Reset();

    // Takes one received byte. Once Finished, InvalidData or OutOfMemory has been answered, every
    // further byte is ignored and the same answer is given again.
    TStep Feed(char byte);

    TPhase Phase() const { return FPhase; }
    // Samples decoded so far in this conversation (for progress display).
    uint32_t SamplesReceived() const { return FSamples; }
    // Bytes of the answer taken since the prompt was recognised (prompts sent again not counted):
    // while it grows, the sensor is answering.
    uint64_t AnswerBytes() const { return FAnswerBytes; }

private:
    TStep FeedPrompt(char byte);
    TStep FeedSerialNo(char byte);
    TStep FeedSample(char byte);
    TStep Fail();
    TStep EndField();

    TTarvixData& FRecord;
    TPhase FPhase = TPhase::WaitingForPrompt;
    std::array<char, BufferSize> FBuffer{};
    std::size_t FLength = 0;
    uint32_t FSamples = 0;
    uint64_t FAnswerBytes = 0;
    bool FOutOfMemory = false;
    std::size_t FHeldBack = 0; // bytes of the serial text that may yet be a prompt sent again
};
