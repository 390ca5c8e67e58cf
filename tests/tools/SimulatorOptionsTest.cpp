/*
 * Checks the simulator's command-line parser and the text helpers it is built on. A table of
 * argument lists gives the expected outcome and, on success, a check of the resulting options.
 * Separate tests cover reading sample and raw files, refusing files that cannot be bounded,
 * `--help` cutting the parse short, sample-file splitting, the answer's layout and the shape of
 * the generated brake-test curve.
 */
#include "tools/simulator/SimulatorOptions.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace sensorsim;

namespace {

// Check runs only when the parse succeeds; refused cases leave it nullptr.
struct TParseCase {
    const char* Name;
    std::vector<std::string> Args;
    bool Ok;
    std::function<void(const TOptions&)> Check;
};

const TParseCase ParseCases[] = {
    {"no_options_give_a_50_sample_test_at_9600_baud",
     {},
     true,
     [](const TOptions& o) {
         EXPECT_EQ(o.SerialText, "12345");
         EXPECT_EQ(o.SamplesText, JoinSamples(BrakeTestCurve(50)));
         // 9600 baud at ten bits a byte gives 960 bytes a second.
         EXPECT_EQ(o.BytesPerSecond, 960u);
         EXPECT_TRUE(o.SendPrompt);
         EXPECT_FALSE(o.RawAnswer);
         // Both limits test false when not given; a later case passes --vanish-after 0 and expects
         // 0u, so zero is a value that can be set.
         EXPECT_FALSE(o.StopAfter);
         EXPECT_FALSE(o.VanishAfter);
     }},
    {"samples_and_serial_are_sent_as_given",
     {"--serial", "00042", "--samples", "10,,1.5"},
     true,
     [](const TOptions& o) {
         EXPECT_EQ(o.SerialText, "00042");
         // Samples given on the command line are taken verbatim: the empty field and the decimal
         // survive, unlike sample files, which are re-joined.
         EXPECT_EQ(o.SamplesText, "10,,1.5");
     }},
    {"count_generates_that_many_samples",
     {"--count", "7"},
     true,
     [](const TOptions& o) { EXPECT_EQ(o.SamplesText, JoinSamples(BrakeTestCurve(7))); }},
    {"pace_full_sends_without_pause",
     {"--pace", "full"},
     true,
     [](const TOptions& o) { EXPECT_EQ(o.BytesPerSecond, 0u); }},
    {"pace_115200_is_ten_bits_a_byte",
     {"--pace", "115200"},
     true,
     [](const TOptions& o) { EXPECT_EQ(o.BytesPerSecond, 11520u); }},
    {"limits_and_flags_are_taken",
     {"--stop-after", "12", "--vanish-after", "0", "--no-prompt", "--exit-after-answer", "--repeat-prompt",
      "0.5", "--prompt-delay", "0", "--link", "/tmp/x"},
     true,
     [](const TOptions& o) {
         EXPECT_EQ(o.StopAfter, 12u);
         EXPECT_EQ(o.VanishAfter, 0u);
         EXPECT_FALSE(o.SendPrompt);
         EXPECT_TRUE(o.ExitAfterAnswer);
         EXPECT_DOUBLE_EQ(o.RepeatPromptSeconds, 0.5);
         // A zero prompt delay is accepted, while a zero repeat interval is refused further down.
         EXPECT_EQ(o.PromptDelayMs, 0);
         EXPECT_EQ(o.LinkPath, "/tmp/x");
     }},
    {"an_unknown_pace_is_refused", {"--pace", "fast"}, false, nullptr},
    {"a_pace_below_ten_baud_is_refused", {"--pace", "5"}, false, nullptr},
    {"two_sample_sources_are_refused", {"--samples", "1", "--count", "3"}, false, nullptr},
    {"a_negative_byte_count_is_refused", {"--stop-after", "-1"}, false, nullptr},
    {"a_missing_value_is_refused", {"--serial"}, false, nullptr},
    {"an_unknown_option_is_refused", {"--bogus"}, false, nullptr},
    {"a_zero_repeat_interval_is_refused", {"--repeat-prompt", "0"}, false, nullptr},
    {"an_unreadable_samples_file_is_refused", {"--samples-file", "/nonexistent/samples.txt"}, false, nullptr},
    {"an_unreadable_raw_file_is_refused", {"--raw", "/nonexistent/raw.bin"}, false, nullptr},
};

// Lets gtest print a case by its name, since the std::function member has no printer of its own.
void PrintTo(const TParseCase& c, std::ostream* os) {
    *os << c.Name;
}

class SimulatorCommandLine : public testing::TestWithParam<TParseCase> {};

TEST_P(SimulatorCommandLine, IsReadAsDocumented) {
    const TParseCase& c = GetParam();
    TParseResult result = ParseCommandLine(c.Args);
    // The parser's error text is printed when the outcome differs, to show why it refused.
    EXPECT_EQ(result.Ok, c.Ok) << result.Error;
    // An error message is present exactly when the parse fails.
    EXPECT_EQ(result.Error.empty(), c.Ok);
    if (result.Ok && c.Check)
        c.Check(result.Options);
}

// Case names become test names, so they use only letters and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SimulatorCommandLine, testing::ValuesIn(ParseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SimulatorCommandLine, ReadsSampleAndRawFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string samples = dir.filePath("samples.txt").toStdString();
    std::string raw = dir.filePath("raw.bin").toStdString();
    // Newlines, a CRLF, leading spaces and a comma all separate samples; the result is joined with
    // single commas.
    std::ofstream(samples) << "10\n20\r\n  30,40\n";
    // The explicit length keeps the leading NUL byte, which the pointer-only constructor would
    // stop at; the content need not look like an answer at all.
    std::ofstream(raw, std::ios::binary) << std::string("\x00\xFFno colon\r", 12);
    TParseResult result = ParseCommandLine({"--samples-file", samples, "--raw", raw});
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Options.SamplesText, "10,20,30,40");
    // The raw file comes back byte for byte, NUL and CR included.
    EXPECT_EQ(result.Options.RawAnswer, std::string("\x00\xFFno colon\r", 12));
}

TEST(SimulatorCommandLine, RefusesFilesItCannotBoundWithTheReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string fifo = dir.filePath("fifo").toStdString();
    // A FIFO is not a regular file, and a read from it would wait for a writer, so the parser has
    // to refuse it before reading.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string big = dir.filePath("big").toStdString();
    {
        QFile f(QString::fromStdString(big));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 256 << 20 is 268435456 bytes, so the file is 268435457 bytes while taking almost no disk
        // space.
        ASSERT_TRUE(f.resize((qint64(256) << 20) + 1)); // sparse: one byte over the limit
    }
    const struct {
        const char* Option;
        std::string File;
        const char* Problem;
    } rows[] = {
        {"--raw", "/dev/zero", "not a regular file"},
        {"--samples-file", "/dev/zero", "not a regular file"},
        {"--samples-file", fifo, "not a regular file"}, // must not hang
        {"--raw", big, "larger than 256 MB"},
        {"--samples-file", dir.filePath("absent").toStdString(), "No such file or directory"},
    };
    for (const auto& row : rows) {
        const TParseResult result = ParseCommandLine({row.Option, row.File});
        EXPECT_FALSE(result.Ok) << row.Option << " " << row.File;
        // Each refusal must name its reason, not just fail.
        EXPECT_NE(result.Error.find(row.Problem), std::string::npos) << result.Error;
    }
}

TEST(SimulatorCommandLine, HelpStopsReadingTheRest) {
    // The invalid pace after --help is never looked at, so the result is Ok with Help set.
    TParseResult result = ParseCommandLine({"--help", "--pace", "fast"});
    EXPECT_TRUE(result.Ok);
    EXPECT_TRUE(result.Help);
    EXPECT_NE(UsageText().find("--vanish-after"), std::string::npos);
}

// Commas, newlines, CRs, spaces and tabs all separate; empty fields are dropped and tokens are not
// checked as numbers, so "abc" passes through.
TEST(SimulatorSamples, SampleFilesMayUseAnySeparator) {
    struct {
        const char* Text;
        const char* Joined;
    } rows[] = {{"10,20,30", "10,20,30"},
                {"10\n20\r\n30\n", "10,20,30"},
                {"  10 , 20,,30 ", "10,20,30"},
                {"", ""},
                {"1.5 abc\t-7", "1.5,abc,-7"}};
    for (const auto& row : rows)
        EXPECT_EQ(SamplesFromFileText(row.Text), row.Joined) << "from \"" << row.Text << '"';
}

TEST(SimulatorSamples, TheAnswerIsSerialColonSamplesCarriageReturn) {
    EXPECT_EQ(BuildAnswer("42", "1,2"), "42:1,2\r");
    // The colon and CR are still written when there are no samples.
    EXPECT_EQ(BuildAnswer("42", ""), "42:\r") << "a test without samples";
    // Samples are plain decimal integers, with negatives and values above the 16-bit signed range
    // kept as they are.
    EXPECT_EQ(JoinSamples({-5, 0, 65535}), "-5,0,65535");
}

TEST(SimulatorSamples, TheGeneratedBrakeTestRisesHoldsAndReleases) {
    // Counts 0, 1 and 2 check the edges: with one or two samples the first and last are 0, so
    // every sample is 0.
    for (uint32_t count : {0u, 1u, 2u, 10u, 50u, 1234u}) {
        std::vector<int32_t> curve = BrakeTestCurve(count);
        ASSERT_EQ(curve.size(), count);
        if (count == 0)
            continue;
        EXPECT_EQ(curve.front(), 0) << count;
        EXPECT_EQ(curve.back(), 0) << count;
        EXPECT_GE(*std::min_element(curve.begin(), curve.end()), 0) << count;
        EXPECT_LE(*std::max_element(curve.begin(), curve.end()), 4800) << count;
        // Only curves of ten or more samples are long enough to rise to at least 4000 and hold
        // above 3500 at the midpoint.
        if (count >= 10) {
            EXPECT_GE(*std::max_element(curve.begin(), curve.end()), 4000) << count;
            EXPECT_GT(curve[count / 2], 3500) << "held in the middle, " << count;
        }
    }
}

} // namespace
