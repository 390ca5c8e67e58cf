// The sensor conversation fed one byte at a time, as the wizard and the command line feed it.
#include "sensor/SensorConversation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
// Clang reports its sanitizers through __has_feature; GCC's own macros are tested separately where
// the value is used.
#define TARVIX_CLANG_SANITIZER 1
#endif
#endif
#ifndef TARVIX_CLANG_SANITIZER
// Defined as 0 otherwise, so it can be tested in an #if next to the GCC macros.
#define TARVIX_CLANG_SANITIZER 0
#endif

namespace {

using TStep = TSensorConversation::TStep;
using TPhase = TSensorConversation::TPhase;

// Seven bytes, with the carriage return last at index 6.
const std::string Prompt = "Ready>\r";

// Taking a string_view lets a row give an explicit length, such as {"Rea\0dy>\r", 8}, so embedded
// zero bytes survive. A std::string built from the bare literal would stop at the zero.
std::string Bytes(std::string_view text) {
    return std::string(text);
}
std::string Repeat(char c, std::size_t n) {
    return std::string(n, c);
}

// One table row: a complete byte stream and what the conversation must answer while it is fed.
struct TRow {
    std::string name;
    std::string stream;           // everything the sensor sends, prompt included
    int commandAt;                // index of the byte answered with SendCommand; -1: never
    TStep last;                   // the answer to the last byte
    int endAt;                    // index of the first Finished / InvalidData answer; -1: never
    uint32_t serialNo;            // checked when last is Finished
    std::vector<int16_t> samples; // checked when last is Finished
};

// Lets Google Test print a failing row by its name instead of dumping its bytes.
void PrintTo(const TRow& row, std::ostream* os) {
    *os << row.name;
}

// Where SendCommand and the first ending answer came, and the last answer.
struct TRun {
    int commandAt = -1;
    int endAt = -1;
    // Counts every SendCommand answer, not only the first, so the test can check that the command
    // is asked for at most once.
    int commands = 0;
    TStep last = TStep::NeedMore;
};

// Feeds the stream one byte at a time and records indices relative to this stream. A second call
// on the same conversation starts counting at 0 again, which the reset test relies on.
TRun FeedAll(TSensorConversation& conversation, const std::string& stream) {
    TRun run;
    for (std::size_t i = 0; i < stream.size(); ++i) {
        run.last = conversation.Feed(stream[i]);
        if (run.last == TStep::SendCommand) {
            ++run.commands;
            if (run.commandAt < 0)
                run.commandAt = static_cast<int>(i);
        }
        // Only the first ending answer is kept, because bytes fed after Finished still get
        // answers.
        if ((run.last == TStep::Finished || run.last == TStep::InvalidData) && run.endAt < 0)
            run.endAt = static_cast<int>(i);
    }
    return run;
}

int End(const std::string& s) {
    return static_cast<int>(s.size()) - 1;
}

std::vector<TRow> Rows() {
    std::vector<TRow> rows;
    // With the 7-byte prompt p is 6, so any row whose command comes from the first prompt expects
    // commandAt 6.
    const int p = static_cast<int>(Prompt.size()) - 1; // index of the prompt's CR

    rows.push_back(
        {"PromptAloneAsksForTheCommandAtItsCarriageReturn", Prompt, p, TStep::SendCommand, -1, 0, {}});
    {
        // The noise already contains "Ready" before the real prompt. The command is asked for only
        // at the final carriage return, End(s).
        std::string s = "noise\r\n>>Ready" + Prompt;
        rows.push_back({"PromptAfterNoiseIsRecognisedWhenItsCarriageReturnArrives",
                        s,
                        End(s),
                        TStep::SendCommand,
                        -1,
                        0,
                        {}});
    }
    // After "Ready>\n", the second "Ready>x" never gets a carriage return, so nothing is
    // recognised at all.
    rows.push_back({"PromptFollowedByALineFeedInsteadOfCarriageReturnIsNotRecognised",
                    "Ready>\nReady>x",
                    -1,
                    TStep::NeedMore,
                    -1,
                    0,
                    {}});
    rows.push_back({"PromptInLowerCaseIsNotRecognised", "ready>\r", -1, TStep::NeedMore, -1, 0, {}});
    rows.push_back({"PromptCutShortIsNotRecognised", "Ready\r", -1, TStep::NeedMore, -1, 0, {}});
    rows.push_back({"ZeroByteInsideThePromptPreventsRecognition",
                    Bytes({"Rea\0dy>\r", 8}),
                    -1,
                    TStep::NeedMore,
                    -1,
                    0,
                    {}});
    {
        // The zero is the eighth byte from the end: it has just left the window.
        std::string s = Bytes({"\0Ready>\r", 8});
        rows.push_back({"ZeroByteJustOutsideTheWindowDoesNotPreventRecognition",
                        s,
                        End(s),
                        TStep::SendCommand,
                        -1,
                        0,
                        {}});
    }
    {
        // The first carriage return follows a zero byte, so it is not taken as a prompt. The
        // carriage return of the appended prompt, at End(s) = 15, is.
        std::string s = Bytes({"Ready>\0\r", 8}) + Prompt;
        rows.push_back(
            {"PromptIsRecognisedOnceTheZeroByteHasLeftTheWindow", s, End(s), TStep::SendCommand, -1, 0, {}});
    }
    {
        // The command comes at p, and the conversation finishes at the final carriage return with
        // serial 12345 and no samples.
        std::string s = Prompt + "12345:\r";
        rows.push_back({"CarriageReturnRightAfterTheColonIsATestWithoutSamples",
                        s,
                        p,
                        TStep::Finished,
                        End(s),
                        12345,
                        {}});
    }
    {
        std::string s = Prompt + "7:1,2,3\r";
        rows.push_back({"ThreeSamplesAreDecodedInOrder", s, p, TStep::Finished, End(s), 7, {1, 2, 3}});
    }
    {
        // ",,10,,20," yields only {10, 20}: empty fields add no sample.
        std::string s = Prompt + "12345:,,10,,20,\r";
        rows.push_back({"EmptyFieldsAreSkipped", s, p, TStep::Finished, End(s), 12345, {10, 20}});
    }
    {
        // Each value keeps only its low 16 bits. 65535 becomes -1, 40000 becomes -25536, -40000
        // becomes 25536, and -5 stays -5. Yet 65536 is refused in a later row.
        std::string s = Prompt + "1:65535,-5,40000,-40000\r";
        rows.push_back({"SampleValuesAreStoredAsTheirLowSixteenBits",
                        s,
                        p,
                        TStep::Finished,
                        End(s),
                        1,
                        {-1, -5, -25536, 25536}});
    }
    {
        // The sample text becomes "\n20", which is refused when the final carriage return ends it.
        std::string s = Prompt + "1:10,\n20\r";
        rows.push_back(
            {"LineFeedAfterACommaIsPartOfTheNextSampleText", s, p, TStep::InvalidData, End(s), 0, {}});
    }
    {
        // "10 " is refused at the comma that ends it. The prompt holds no comma, so s.find(',')
        // gives that comma.
        std::string s = Prompt + "1:10 ,20\r";
        rows.push_back(
            {"BlankIsNotASeparator", s, p, TStep::InvalidData, static_cast<int>(s.find(',')), 0, {}});
    }
    {
        // The colon itself, at p + 1, is where an empty serial text is refused.
        std::string s = Prompt + ":\r";
        rows.push_back({"EmptySerialTextIsRefusedAtTheColon", s, p, TStep::InvalidData, p + 1, 0, {}});
    }
    {
        // 4294967296 is 2^32, one above the largest uint32_t, and it is refused at the colon. The
        // next row shows that 4294967295 is accepted.
        std::string s = Prompt + "4294967296:1\r";
        rows.push_back({"SerialNumberAboveThirtyTwoBitsIsRefused",
                        s,
                        p,
                        TStep::InvalidData,
                        static_cast<int>(s.find(':')),
                        0,
                        {}});
    }
    {
        std::string s = Prompt + "4294967295:\r";
        rows.push_back({"LargestSerialNumberIsTaken", s, p, TStep::Finished, End(s), 4294967295u, {}});
    }
    {
        // The carriage return and line feed are not skipped, so the serial text is "\r\n12" and is
        // refused at the colon.
        std::string s = Prompt + "\r\n12:5\r";
        rows.push_back({"BytesBetweenPromptAndAnswerBelongToTheSerialText",
                        s,
                        p,
                        TStep::InvalidData,
                        static_cast<int>(s.find(':')),
                        0,
                        {}});
    }
    {
        // The literal is split so that "3" is not read into an octal escape. The 7 bytes are 1, 2,
        // zero, 3, colon, 5, carriage return.
        std::string s = Prompt + Bytes({"12\0"
                                        "3:5\r",
                                        7});
        rows.push_back({"ZeroByteInTheSerialTextIsRefusedNotCutShort",
                        s,
                        p,
                        TStep::InvalidData,
                        static_cast<int>(s.find(':')),
                        0,
                        {}});
    }
    {
        // Eight bytes, making the sample text "5\0" followed by "9". It is refused at the comma
        // that ends it rather than being read as 5.
        std::string s = Prompt + Bytes({"1:5\0"
                                        "9,6\r",
                                        8});
        rows.push_back({"ZeroByteInASampleTextIsRefusedNotCutShort",
                        s,
                        p,
                        TStep::InvalidData,
                        static_cast<int>(s.find(',')),
                        0,
                        {}});
    }
    {
        std::string s = Prompt + "1:65536\r";
        rows.push_back({"SampleAboveTheUpperBoundIsRefused", s, p, TStep::InvalidData, End(s), 0, {}});
    }
    {
        // "2:3" is one sample text, and it is refused at the final carriage return.
        std::string s = Prompt + "1:2:3\r";
        rows.push_back({"SecondColonIsPartOfASampleText", s, p, TStep::InvalidData, End(s), 0, {}});
    }
    {
        // The search starts after the prompt, which skips the prompt's own carriage return at 6.
        // It finds the carriage return that finishes the test, and the garbage after it leaves the
        // last answer at Finished.
        std::string s = Prompt + "1:5\rgarbage,,\r";
        rows.push_back({"BytesAfterTheEndingCarriageReturnAreIgnored",
                        s,
                        p,
                        TStep::Finished,
                        static_cast<int>(s.find('\r', Prompt.size())),
                        1,
                        {5}});
    }
    {
        // Only the first prompt's carriage return asks for the command, and the repeated prompts
        // are not taken into the serial text.
        std::string s = Prompt + Prompt + Prompt + "7:1\r";
        rows.push_back(
            {"PromptsSentAgainBeforeTheAnswerAreNoPartOfIt", s, p, TStep::Finished, End(s), 7, {1}});
    }
    {
        std::string s = Prompt;
        for (int i = 0; i < 400; ++i) // far beyond one text's length
            s += Prompt;
        // 401 prompts, 2807 bytes, never pile up into a text that reaches the 2048-byte limit seen
        // in later rows. So there is no ending at all.
        rows.push_back({"OnlyPromptsAfterTheCommandAreNoAnswerAtAll", s, p, TStep::NeedMore, -1, 0, {}});
    }
    {
        // "Ready>" is appended to the sample text "5" and nothing is answered with SendCommand.
        // The text is refused at the second prompt's carriage return, index 7 + 3 + 6 = 16.
        std::string s = Prompt + "1:5" + Prompt;
        rows.push_back({"PromptDuringTheAnswerIsNotAnsweredAgain",
                        s,
                        p,
                        TStep::InvalidData,
                        static_cast<int>(Prompt.size() + 3 + 6),
                        0,
                        {}});
    }
    {
        // 2042 zeros plus "12345" make 2047 bytes, which decode as 12345 despite the leading
        // zeros.
        std::string s = Prompt + Repeat('0', 2042) + "12345:\r";
        rows.push_back(
            {"SerialTextOf2047BytesIsHandedToTheDecoder", s, p, TStep::Finished, End(s), 12345, {}});
    }
    {
        // At 2047 bytes the length is still accepted; it is the decoder that refuses the value
        // because it exceeds 32 bits.
        std::string s = Prompt + Repeat('1', 2047) + ":\r";
        rows.push_back({"SerialTextOf2047BytesIsRefusedOnlyByTheDecoderAtTheColon",
                        s,
                        p,
                        TStep::InvalidData,
                        static_cast<int>(s.find(':')),
                        0,
                        {}});
    }
    {
        // The 2048th byte of the serial text, index 7 + 2047, ends the test as invalid before "1:"
        // even arrives.
        std::string s = Prompt + Repeat('0', 2048) + "1:\r";
        rows.push_back({"SerialTextReaching2048BytesIsInvalidAtOnce",
                        s,
                        p,
                        TStep::InvalidData,
                        static_cast<int>(Prompt.size()) + 2047,
                        0,
                        {}});
    }
    {
        // The first sample text is 2047 bytes and decodes to 12345, followed by the sample 7.
        std::string s = Prompt + "1:" + Repeat('0', 2042) + "12345,7\r";
        rows.push_back(
            {"SampleTextOf2047BytesIsHandedToTheDecoder", s, p, TStep::Finished, End(s), 1, {12345, 7}});
    }
    {
        // The second sample text fails at its 2048th byte, index 7 + 4 + 2047.
        std::string s = Prompt + "1:3," + Repeat('0', 2048) + "\r";
        rows.push_back({"SampleTextReaching2048BytesIsInvalidAtOnce",
                        s,
                        p,
                        TStep::InvalidData,
                        static_cast<int>(Prompt.size()) + 4 + 2047,
                        0,
                        {}});
    }
    return rows;
}

class ConversationTable : public testing::TestWithParam<TRow> {};

TEST_P(ConversationTable, AnswersAndDecodes) {
    const TRow& row = GetParam();
    TTarvixData record;
    TSensorConversation conversation(record);
    const TRun run = FeedAll(conversation, row.stream);

    EXPECT_EQ(run.commandAt, row.commandAt);
    EXPECT_LE(run.commands, 1) << "the command is asked for once";
    EXPECT_EQ(run.last, row.last);
    EXPECT_EQ(run.endAt, row.endAt);
    // The record is checked only for rows that finish, and the sample count must match what was
    // stored.
    if (row.last == TStep::Finished) {
        EXPECT_EQ(conversation.Phase(), TPhase::Finished);
        EXPECT_EQ(record.SerialNo, row.serialNo);
        EXPECT_EQ(record.Samples, row.samples);
        EXPECT_EQ(conversation.SamplesReceived(), row.samples.size());
        EXPECT_TRUE(record.DataReceived);
        EXPECT_FALSE(record.HasTest) << "the caller stamps the download time";
    }
    if (row.last == TStep::InvalidData) {
        EXPECT_EQ(conversation.Phase(), TPhase::Failed);
    }
}

// Rows are named after their name field, so those names must stay unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Conversation, ConversationTable, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<TRow>& info) { return info.param.name; });

// After Reset the conversation waits for a prompt again with a sample count of 0, while the record
// keeps the two samples it already has.
TEST(Conversation, ResetStartsOverWithoutTouchingTheRecord) {
    TTarvixData record;
    TSensorConversation conversation(record);
    FeedAll(conversation, Prompt + "9:1,2\r");
    conversation.Reset();
    EXPECT_EQ(conversation.Phase(), TPhase::WaitingForPrompt);
    EXPECT_EQ(conversation.SamplesReceived(), 0u);
    EXPECT_EQ(record.SampleCount(), 2u);

    // A half-read window from before the reset must not complete a prompt afterwards.
    conversation.Reset();
    // "Ready" before the reset and ">\r" after it must not join into a prompt. A whole prompt
    // afterwards asks for the command at index 6 of that feed.
    FeedAll(conversation, "Ready");
    conversation.Reset();
    EXPECT_EQ(FeedAll(conversation, ">\r").commandAt, -1);
    EXPECT_EQ(FeedAll(conversation, Prompt).commandAt, 6);
}

TEST(Conversation, CountsSamplesAsTheyAreDecoded) {
    TTarvixData record;
    TSensorConversation conversation(record);
    FeedAll(conversation, Prompt + "1:");
    std::vector<uint32_t> counts;
    for (char c : std::string("5,,6,7")) {
        conversation.Feed(c);
        counts.push_back(conversation.SamplesReceived());
    }
    // A sample is counted only when its comma arrives, and the empty field adds nothing. So "7" is
    // still uncounted after the last byte.
    EXPECT_EQ(counts, (std::vector<uint32_t>{0, 1, 1, 1, 2, 2}));
    // AnswerBytes counts the bytes after the prompt: the two of "1:" plus the six fed in the loop.
    EXPECT_EQ(conversation.AnswerBytes(), 2u + 6u);
}

// Samples that no longer fit in memory end the conversation as what it is, not as invalid data.
// Run in a child whose address space is capped a little above what it uses now.
TEST(Conversation, SamplesBeyondTheMemoryAreOutOfMemoryNotInvalidData) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || TARVIX_CLANG_SANITIZER
    GTEST_SKIP() << "a sanitizer's shadow memory ignores an address-space limit";
#else
    // The address-space limit is set in a child process so that the test runner itself is not
    // capped.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The first field of /proc/self/statm is the process's total size in pages. The cap adds
        // 64 MiB to that size.
        long pages = 0;
        std::FILE* statm = std::fopen("/proc/self/statm", "r");
        if (!statm || std::fscanf(statm, "%ld", &pages) != 1)
            ::_exit(2);
        std::fclose(statm);
        const rlim_t cap = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (64u << 20);
        const struct rlimit limit { cap, cap };
        // Each exit code from 2 to 5 names the step that went wrong, so the parent's check shows
        // which one failed.
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(3);
        TTarvixData record;
        TSensorConversation conversation(record);
        FeedAll(conversation, Prompt + "1:");
        // Alternating '7' and ',' adds one sample every two bytes until storage fails. Any answer
        // other than NeedMore before that is wrong.
        for (bool comma = false;; comma = !comma) {
            const TStep step = conversation.Feed(comma ? ',' : '7');
            if (step == TStep::OutOfMemory) {
                const bool failed = conversation.Phase() == TPhase::Failed;
                // After OutOfMemory the phase must be Failed, and a further byte must get
                // OutOfMemory again.
                const bool stays = conversation.Feed(',') == TStep::OutOfMemory;
                ::_exit(failed && stays ? 0 : 4);
            }
            if (step != TStep::NeedMore)
                ::_exit(5);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal, for example from an unhandled allocation failure, is reported
    // with that signal's number.
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

TEST(Conversation, LongAnswerKeepsEverySampleInOrder) {
    TTarvixData record;
    TSensorConversation conversation(record);
    std::string answer = Prompt + "31337:";
    std::vector<int16_t> expected;
    for (int i = 0; i < 20000; ++i) {
        // The values stay within -32768 to 32767, so the cast keeps each one exactly; i = 1, for
        // example, gives 7919 - 32768 = -24849. The largest product, 19999 * 7919, still fits in
        // an int.
        const int value = (i * 7919) % 65536 - 32768;
        expected.push_back(static_cast<int16_t>(value));
        answer += std::to_string(value) + (i + 1 < 20000 ? "," : "\r");
    }
    EXPECT_EQ(FeedAll(conversation, answer).last, TStep::Finished);
    EXPECT_EQ(record.Samples, expected);
}

} // namespace
