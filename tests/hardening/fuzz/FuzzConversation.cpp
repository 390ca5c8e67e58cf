// The sensor conversation on any byte stream, fed one byte at a time as the wizard and the
// command line feed it. The answer to every byte is compared with a reading of the whole stream
// at once (find the prompt, then the serial number up to the colon, then the fields up to the
// carriage return); the record must end up as that reading's record, and after Reset the same
// stream into a cleared record must give the same answers again.

#include "FuzzSupport.h"
#include "sensor/SensorConversation.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

using TStep = TSensorConversation::TStep;
constexpr size_t MaxText = TSensorConversation::BufferSize - 1;

struct TExpected {
    std::vector<TStep> Steps; // one per byte
    TTarvixData Record;
    uint32_t Samples = 0;
    uint64_t AnswerBytes = 0;
};

TExpected Read(std::string_view in) {
    TExpected e;
    e.Steps.assign(in.size(), TStep::NeedMore);
    const std::string_view prompt = TSensorConversation::Prompt;
    const size_t found = in.find(prompt);
    if (found == std::string_view::npos)
        return e;
    size_t i = found + prompt.size() - 1;
    e.Steps[i++] = TStep::SendCommand;
    // Prompts sent again before any answer are no part of it.
    size_t repeated = 0;
    while (in.substr(i, prompt.size()) == prompt) {
        i += prompt.size();
        repeated += prompt.size();
    }

    TStep end = TStep::NeedMore;
    size_t endAt = in.size();
    // The serial number: a text of at most MaxText bytes, ended by a colon.
    const size_t colon = in.find(':', i);
    const size_t serialEnd = colon == std::string_view::npos ? in.size() : colon;
    if (serialEnd - i > MaxText) {
        end = TStep::InvalidData, endAt = i + MaxText;
    } else if (colon != std::string_view::npos) {
        if (!e.Record.DecodeSerialNo(in.substr(i, colon - i))) {
            end = TStep::InvalidData, endAt = colon;
        } else {
            // The samples: fields between commas up to the carriage return; empty ones skipped.
            size_t start = colon + 1;
            for (size_t k = start; k < in.size(); ++k) {
                const char c = in[k];
                if (c != ',' && c != '\r') {
                    if (k - start + 1 > MaxText) {
                        end = TStep::InvalidData, endAt = k;
                        break;
                    }
                    continue;
                }
                if (k > start) {
                    if (!e.Record.DecodeSample(in.substr(start, k - start))) {
                        end = TStep::InvalidData, endAt = k;
                        break;
                    }
                    ++e.Samples;
                }
                if (c == '\r') {
                    end = TStep::Finished, endAt = k;
                    break;
                }
                start = k + 1;
            }
        }
    }
    e.AnswerBytes = std::min(endAt + 1, in.size()) - (found + prompt.size()) - repeated;
    // A serial text that may still become a prompt sent again is not counted yet.
    if (end == TStep::NeedMore && colon == std::string_view::npos && prompt.starts_with(in.substr(i)))
        e.AnswerBytes -= in.size() - i;
    for (size_t k = endAt; k < in.size(); ++k)
        e.Steps[k] = end;
    return e;
}

std::vector<TStep> Feed(TSensorConversation& conversation, std::string_view in) {
    std::vector<TStep> steps;
    steps.reserve(in.size());
    for (const char c : in)
        steps.push_back(conversation.Feed(c));
    return steps;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    const TExpected expected = Read(in);

    TTarvixData record;
    TSensorConversation conversation(record);
    FUZZ_CHECK(Feed(conversation, in) == expected.Steps);
    FUZZ_CHECK(record.SerialNo == expected.Record.SerialNo);
    FUZZ_CHECK(record.Samples == expected.Record.Samples);
    FUZZ_CHECK(record.DataReceived == expected.Record.DataReceived);
    FUZZ_CHECK(!record.HasTest); // only the caller stamps the download time
    FUZZ_CHECK(conversation.SamplesReceived() == expected.Samples);
    FUZZ_CHECK(conversation.AnswerBytes() == expected.AnswerBytes);
    const TStep last = expected.Steps.empty() ? TStep::NeedMore : expected.Steps.back();
    using TPhase = TSensorConversation::TPhase;
    if (last == TStep::Finished)
        FUZZ_CHECK(conversation.Phase() == TPhase::Finished);
    if (last == TStep::InvalidData)
        FUZZ_CHECK(conversation.Phase() == TPhase::Failed);

    record.Clear();
    conversation.Reset();
    FUZZ_CHECK(conversation.Phase() == TPhase::WaitingForPrompt);
    FUZZ_CHECK(Feed(conversation, in) == expected.Steps);
    FUZZ_CHECK(record.Samples == expected.Record.Samples);
    return 0;
}
