#pragma once
// Command line and answer texts of the sensor simulator, kept apart from its event loop so
// that they can be tested without a pseudo-terminal.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sensorsim {

struct TOptions {
    std::string LinkPath; // --link: symlink to the slave device
    std::string SerialText = "12345";
    std::string SamplesText;              // comma-separated, as sent
    std::optional<std::string> RawAnswer; // --raw FILE: its bytes replace the answer
    uint32_t BytesPerSecond = 960;        // 0: as fast as the line takes them
    int PromptDelayMs = 50;
    bool SendPrompt = true;
    double RepeatPromptSeconds = 0; // 0: only once per opening
    std::optional<uint64_t> StopAfter;
    std::optional<uint64_t> VanishAfter;
    bool ExitAfterAnswer = false;
    bool Verbose = false;
};

struct TParseResult {
    bool Ok = false;
    bool Help = false;
    std::string Error; // for the user, when !Ok
    TOptions Options;
};

// Reads the files of --samples-file and --raw as part of parsing, so that a bad file is a usage error.
TParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

// "9600" or another baud rate (10 bits a byte on the line), or "full".
std::optional<uint32_t> ParsePace(const std::string& text);

// A plausible brake test at 10 samples a second in tenths of a newton: a rise to a peak of
// about 450 N, a held press with a slow wobble, and a release to rest.
std::vector<int32_t> BrakeTestCurve(uint32_t count);
std::string JoinSamples(const std::vector<int32_t>& samples);
// Samples separated by commas, blanks or line breaks; empty result when none. Words are
// passed on as they are, so a file can also carry texts the receiver must refuse.
std::string SamplesFromFileText(const std::string& text);
// The sensor's answer to the command: serial text, ':', samples, CR.
std::string BuildAnswer(const std::string& serialText, const std::string& samplesText);

} // namespace sensorsim
