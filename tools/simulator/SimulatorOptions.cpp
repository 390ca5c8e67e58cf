/*
 * Turns the simulator's argument list into a TOptions value and builds the texts it sends.
 * ParseCommandLine walks the arguments once and checks each value with the small parsers here. It
 * reads any samples or raw file on the spot through ReadWholeFile, so every bad value or file
 * becomes a TParseResult error before the simulator starts. The samples text comes from at most
 * one of --samples, --count and --samples-file, and with none of them from a generated 50-point
 * brake curve. BuildAnswer later joins that text with the serial text into the sensor's reply.
 */
#include "tools/simulator/SimulatorOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace sensorsim {

namespace {

// The most a samples or raw file may hold: far more than any sensor sends.
constexpr off_t MaxFileBytes = off_t(256) << 20;

// Reads a whole regular file of at most MaxFileBytes; otherwise says what is wrong. Opened
// without waiting, so a FIFO named by mistake cannot hang the simulator.
std::string ReadWholeFile(const std::string& path, std::string& text) {
    // For a regular file O_NONBLOCK changes nothing about the reads, and a FIFO or device is
    // turned away by the type check below before any read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    struct stat info {};
    std::string problem;
    if (::fstat(fd, &info) != 0)
        problem = std::strerror(errno);
    else if (!S_ISREG(info.st_mode))
        problem = "not a regular file";
    else if (info.st_size > MaxFileBytes)
        problem = "larger than 256 MB";
    if (problem.empty()) {
        // The buffer is sized once from fstat, so a file that grows meanwhile is read only up to
        // its size at that moment.
        text.resize(size_t(info.st_size));
        size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
            // A read interrupted by a signal is retried rather than reported.
            if (n < 0 && errno == EINTR)
                continue;
            // A zero return before the expected size means the end of the file came early, and the
            // loop stops with an error rather than returning a short text.
            if (n <= 0) {
                problem = n < 0 ? std::strerror(errno) : "the file got shorter while it was read";
                break;
            }
            done += size_t(n);
        }
    }
    ::close(fd);
    // An empty string means success and text holds the whole file; any other string is the reason,
    // meant to follow the file name in a usage error.
    return problem;
}

// Only digits are taken, with no sign or blanks, and at most 18 of them, so the value stays below
// 10^18 and std::stoull cannot overflow or throw; "" and "-1" give nullopt.
std::optional<uint64_t> ParseCount(const std::string& text) {
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoull(text);
}

std::optional<double> ParseSeconds(const std::string& text) {
    char* end = nullptr;
    // strtod also accepts forms such as "1e-2" or " 5"; the checks below then demand that the
    // whole text was consumed and that the value is finite and from 0 to 86400.
    double value = std::strtod(text.c_str(), &end);
    // text.empty() is needed because on "" strtod leaves end at the terminator and returns 0,
    // which would otherwise pass.
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < 0 || value > 86400)
        return std::nullopt;
    return value;
}

// These are the options that consume the next argument; ParseCommandLine uses this list to tell an
// unknown option from one whose value is missing.
bool IsValueOption(const std::string& arg) {
    static const char* const names[] = {"--link",          "--serial",     "--samples",     "--count",
                                        "--samples-file",  "--raw",        "--pace",        "--prompt-delay",
                                        "--repeat-prompt", "--stop-after", "--vanish-after"};
    for (const char* name : names)
        if (arg == name)
            return true;
    return false;
}

} // namespace

// Turns a line rate into bytes a second at 10 bits a byte: "9600" gives 960, the TOptions default,
// and "full" gives 0, which TOptions reads as no pacing. Rates from 10 to 100000000 are taken, so
// the result runs from 1 to 10000000 and fits uint32_t.
std::optional<uint32_t> ParsePace(const std::string& text) {
    if (text == "full")
        return 0u;
    auto baud = ParseCount(text);
    if (!baud || *baud < 10 || *baud > 100000000)
        return std::nullopt;
    return static_cast<uint32_t>(*baud / 10);
}

// A count of 0 gives an empty vector. The first fifth of the points rise along a quarter sine to
// the peak, the last 15 per cent fall linearly towards 0, and the rest hold near 93 per cent of
// the peak. For count 50, rise is 10 and release is 7.5: points 0 to 9 rise, 10 to 42 hold, and 43
// to 49 fall, point 43 being 4500*6/7.5 = 3600 and point 49 being 0.
std::vector<int32_t> BrakeTestCurve(uint32_t count) {
    std::vector<int32_t> samples;
    samples.reserve(count);
    // max(1.0, ...) keeps the divisors below nonzero for small counts; with count 1 the single
    // point lies in the rise and is sin(0) = 0.
    const double rise = std::max(1.0, count * 0.2);
    const double release = std::max(1.0, count * 0.15);
    const double peak = 4500.0;
    for (uint32_t i = 0; i < count; ++i) {
        double force;
        if (i < rise)
            force = peak * std::sin(M_PI / 2 * i / rise);
        else if (i + release >= count)
            force = peak * (count - 1 - i) / release;
        else
            force = peak * (0.93 + 0.04 * std::sin(i / 7.0)) + 25.0 * std::sin(i * 1.7);
        // Every value lies between 0 and 4500, so the rounded result always fits int32_t.
        samples.push_back(static_cast<int32_t>(std::lround(force)));
    }
    return samples;
}

// The samples are joined with commas and no spaces, so {0, 450} gives "0,450" and an empty vector
// gives "".
std::string JoinSamples(const std::vector<int32_t>& samples) {
    std::string text;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i > 0)
            text += ',';
        text += std::to_string(samples[i]);
    }
    return text;
}

std::string SamplesFromFileText(const std::string& text) {
    std::string joined;
    std::string word;
    // flush ends a word, and since it ignores an empty word, runs of separators and leading or
    // trailing ones add no empty entries: "1, 2\n\n3\n" gives "1,2,3".
    auto flush = [&] {
        if (word.empty())
            return;
        if (!joined.empty())
            joined += ',';
        joined += word;
        word.clear();
    };
    for (char c : text) {
        if (c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n')
            flush();
        else
            word += c;
    }
    flush();
    return joined;
}

std::string BuildAnswer(const std::string& serialText, const std::string& samplesText) {
    // With "12345" and "1,2" the answer is "12345:1,2\r"; neither text is checked here.
    return serialText + ':' + samplesText + '\r';
}

std::string UsageText() {
    return "Usage: tarvix-sensor-sim [options]\n"
           "Plays the pedal effort sensor on a pseudo-terminal; prints the device path first.\n"
           "  --link PATH            also make PATH a symlink to the device (removed at exit)\n"
           "  --serial TEXT          serial number text of the answer (default 12345)\n"
           "  --samples LIST         comma-separated samples, sent as given\n"
           "  --count N              N samples of a generated brake test (default 50)\n"
           "  --samples-file FILE    samples from FILE (commas, blanks or line breaks between)\n"
           "  --raw FILE             send FILE's bytes instead of the answer\n"
           "  --pace 9600|full|BAUD  sending speed (default 9600 baud, 10 bits a byte)\n"
           "  --prompt-delay MS      wait after the port is opened before the prompt (default 50)\n"
           "  --repeat-prompt SECS   send the prompt again every SECS until the command comes\n"
           "  --no-prompt            never send the prompt\n"
           "  --stop-after BYTES     stop sending after BYTES of the answer, keep the line open\n"
           "  --vanish-after BYTES   after BYTES of the answer, close the device and exit\n"
           "  --exit-after-answer    exit once the answer is sent and the port is closed\n"
           "  --verbose              report events on standard error\n"
           "  --help                 show this text\n";
}

// Options may come in any order, and a repeated value option overwrites the earlier one, except
// the three sample sources, of which a second is an error.
TParseResult ParseCommandLine(const std::vector<std::string>& args) {
    TParseResult result;
    TOptions& o = result.Options;
    std::optional<std::string> samples;
    // The lambda marks result as failed and returns a copy of it, so each error path is a single
    // return statement.
    auto fail = [&](const std::string& message) {
        result.Ok = false;
        result.Error = message;
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the value and advances i past it, so the loop never reads
        // that value as an option; it returns false at the end of the list.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // --help returns at once and ignores the arguments after it; an error in an earlier
        // argument has already returned.
        if (arg == "--help" || arg == "-h") {
            result.Help = true;
            result.Ok = true;
            return result;
        } else if (arg == "--exit-after-answer") {
            o.ExitAfterAnswer = true;
        } else if (arg == "--no-prompt") {
            o.SendPrompt = false;
        } else if (arg == "--verbose" || arg == "-v") {
            o.Verbose = true;
        } else if (!IsValueOption(arg)) {
            return fail("unknown option " + arg);
        } else if (!value(v)) {
            return fail("missing value for " + arg);
        } else if (arg == "--link") {
            o.LinkPath = v;
        } else if (arg == "--serial") {
            o.SerialText = v;
        } else if (arg == "--samples") {
            if (samples)
                return fail("give only one of --samples, --count and --samples-file");
            samples = v;
        } else if (arg == "--count") {
            auto n = ParseCount(v);
            if (!n || *n > 10000000)
                return fail("--count wants a number of samples up to 10000000");
            if (samples)
                return fail("give only one of --samples, --count and --samples-file");
            samples = JoinSamples(BrakeTestCurve(static_cast<uint32_t>(*n)));
        } else if (arg == "--samples-file") {
            std::string text;
            // The file is read before the duplicate check, so a file that cannot be read is
            // reported even when another sample source was given.
            if (const std::string problem = ReadWholeFile(v, text); !problem.empty())
                return fail("cannot read samples file " + v + ": " + problem);
            if (samples)
                return fail("give only one of --samples, --count and --samples-file");
            samples = SamplesFromFileText(text);
        } else if (arg == "--raw") {
            std::string bytes;
            if (const std::string problem = ReadWholeFile(v, bytes); !problem.empty())
                return fail("cannot read raw file " + v + ": " + problem);
            // --raw is not a sample source: the samples are still parsed or defaulted, and
            // RawAnswer only replaces the answer that is sent.
            o.RawAnswer = std::move(bytes);
        } else if (arg == "--pace") {
            auto pace = ParsePace(v);
            if (!pace)
                return fail("--pace wants 9600, full or a baud rate");
            o.BytesPerSecond = *pace;
        } else if (arg == "--prompt-delay") {
            auto ms = ParseCount(v);
            // The cap of 3600000 ms, one hour, keeps the cast to int in range.
            if (!ms || *ms > 3600000)
                return fail("--prompt-delay wants milliseconds");
            o.PromptDelayMs = static_cast<int>(*ms);
        } else if (arg == "--repeat-prompt") {
            auto s = ParseSeconds(v);
            // The floor of 0.01 keeps out 0, which TOptions reads as sending the prompt only once
            // per opening.
            if (!s || *s < 0.01)
                return fail("--repeat-prompt wants seconds (at least 0.01)");
            o.RepeatPromptSeconds = *s;
        } else if (arg == "--stop-after") {
            o.StopAfter = ParseCount(v);
            if (!o.StopAfter)
                return fail("--stop-after wants a byte count");
        } else if (arg == "--vanish-after") {
            o.VanishAfter = ParseCount(v);
            if (!o.VanishAfter)
                return fail("--vanish-after wants a byte count");
        }
    }
    // Without a sample source the answer carries the 50-point brake curve, the same as --count 50.
    o.SamplesText = samples ? *samples : JoinSamples(BrakeTestCurve(50));
    result.Ok = true;
    return result;
}

} // namespace sensorsim
