// tarvix-sensor-sim: plays the pedal effort sensor on a pseudo-terminal, for development,
// tests and users without a sensor. See UsageText() for the options.

#include "tools/simulator/SimulatorOptions.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

using namespace sensorsim;
using Clock = std::chrono::steady_clock;

namespace {

// The explicit lengths keep the exact bytes, each ending in a carriage return.
constexpr std::string_view Prompt{"Ready>\r", 7};
constexpr std::string_view Command{"DATALOG\r", 8};

// Plays one sensor on the pseudo-terminal master. Run polls the signals, inotify opens of the
// slave and the master. TakeInput looks for the command and queues the answer. Pump writes the
// queued segments, paced by FByteTime and cut off by the stop or vanish limits.
class TSimulator {
public:
    // FByteTime is the pause per byte: 960 bytes per second gives 1000000000 / 960 = 1041666 ns. A
    // rate of zero or less leaves it zero, which means no pacing.
    TSimulator(const TOptions& options, int master, std::string slavePath, int inotifyFd, int signalFd)
        : FOptions(options), FMaster(master), FSlavePath(std::move(slavePath)), FInotify(inotifyFd),
          FSignals(signalFd) {
        if (options.BytesPerSecond > 0)
            FByteTime = std::chrono::nanoseconds(1000000000LL / options.BytesPerSecond);
    }

    int Run();

private:
    struct TSegment {
        std::string Bytes;
        size_t Sent = 0;
        // Answer marks the reply to the command. Only its bytes are counted in FAnswerSent and
        // held to the stop and vanish limits; prompts are not.
        bool Answer = false;
    };

    void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Connect(Clock::time_point now);
    void Disconnect();
    void Queue(std::string_view bytes, bool answer, Clock::time_point now);
    void TakeInput(Clock::time_point now);
    // False when the simulator is to end (vanished).
    bool Pump(Clock::time_point now);
    void BeginVanishing(Clock::time_point now);
    int PollTimeout(Clock::time_point now) const;

    // Held by reference, so the options must outlive the simulator, as parsed.Options in main
    // does.
    const TOptions& FOptions;
    int FMaster;
    std::string FSlavePath;
    int FInotify;
    int FSignals;
    std::chrono::nanoseconds FByteTime{0};

    bool FConnected = false;
    bool FCommandSeen = false;
    // FStalled halts Pump until a new command comes; FWaitWritable halts it until poll reports
    // POLLOUT.
    bool FStalled = false;
    bool FWaitWritable = false;
    bool FExitWhenClosed = false;
    uint64_t FAnswerSent = 0;
    // The last bytes received, at most Command's length, so a command split over several reads is
    // still found.
    std::string FWindow;
    std::deque<TSegment> FQueue;
    // When the next paced byte may be written.
    Clock::time_point FNextByte;
    std::optional<Clock::time_point> FPromptDue;
    std::optional<Clock::time_point> FRepeatDue;
    std::optional<Clock::time_point> FVanishAt;
};

// Bytes written to the master reach the client a little later; closing at once would throw
// them away with the hang-up, so they get a moment to arrive.
constexpr std::chrono::milliseconds VanishLinger{100};

void TSimulator::Log(const char* format, ...) {
    if (!FOptions.Verbose)
        return;
    va_list args;
    va_start(args, format);
    std::fputs("tarvix-sensor-sim: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
}

// A new client starts from scratch: nothing queued or half-matched from an earlier client is kept,
// and the prompt waits PromptDelayMs.
void TSimulator::Connect(Clock::time_point now) {
    FConnected = true;
    FCommandSeen = false;
    FStalled = false;
    FWaitWritable = false;
    FWindow.clear();
    FQueue.clear();
    FRepeatDue.reset();
    FPromptDue.reset();
    if (FOptions.SendPrompt)
        FPromptDue = now + std::chrono::milliseconds(FOptions.PromptDelayMs);
    Log("port opened");
}

void TSimulator::Disconnect() {
    FConnected = false;
    FQueue.clear();
    FPromptDue.reset();
    FRepeatDue.reset();
    Log("port closed");
}

// When the queue was idle, pacing restarts at now; otherwise a long silence would let Pump send a
// burst for all the time that passed.
void TSimulator::Queue(std::string_view bytes, bool answer, Clock::time_point now) {
    if (FQueue.empty() && FNextByte < now)
        FNextByte = now;
    FQueue.push_back(TSegment{std::string(bytes), 0, answer});
}

// Reads until the master has nothing more (EAGAIN) or fails; EIO means the client has closed the
// slave.
void TSimulator::TakeInput(Clock::time_point now) {
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(FMaster, buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno == EIO)
                Disconnect();
            return;
        }
        for (ssize_t i = 0; i < n; ++i) {
            FWindow.push_back(buffer[i]);
            // The window slides and holds the last 8 bytes, so a match means those bytes are
            // exactly the command with its carriage return.
            if (FWindow.size() > Command.size())
                FWindow.erase(0, 1);
            if (FWindow != Command)
                continue;
            FWindow.clear();
            Log("command received");
            FCommandSeen = true;
            FRepeatDue.reset();
            // A repeated command starts a fresh answer.
            std::erase_if(FQueue, [](const TSegment& s) { return s.Answer; });
            FAnswerSent = 0;
            FStalled = false;
            // RawAnswer, when given, replaces the answer built from the serial and samples texts.
            Queue(FOptions.RawAnswer ? *FOptions.RawAnswer
                                     : BuildAnswer(FOptions.SerialText, FOptions.SamplesText),
                  true, now);
        }
    }
}

void TSimulator::BeginVanishing(Clock::time_point now) {
    Log("vanishing after %llu answer bytes", static_cast<unsigned long long>(FAnswerSent));
    FStalled = true;
    FVanishAt = now + VanishLinger;
}

// Once vanishing, nothing more is written, and the simulator ends when the linger is over.
bool TSimulator::Pump(Clock::time_point now) {
    if (FVanishAt)
        return now < *FVanishAt;
    while (!FQueue.empty() && !FStalled && !FWaitWritable) {
        TSegment& segment = FQueue.front();
        size_t n = segment.Bytes.size() - segment.Sent;
        if (FByteTime.count() > 0) {
            if (now < FNextByte)
                return true;
            // The bytes due by now: at 1 ms per byte, with now 3.5 ms past FNextByte, 1 + 3 = 4
            // bytes may go in this write.
            size_t due = 1 + static_cast<size_t>((now - FNextByte) / FByteTime);
            n = std::min(n, due);
        }
        if (segment.Answer) {
            // VanishAfter takes the place of StopAfter when both are set.
            std::optional<uint64_t> limit = FOptions.VanishAfter ? FOptions.VanishAfter : FOptions.StopAfter;
            if (limit) {
                if (FAnswerSent >= *limit) {
                    if (FOptions.VanishAfter) {
                        BeginVanishing(now);
                        return true;
                    }
                    Log("stopped after %llu answer bytes", static_cast<unsigned long long>(FAnswerSent));
                    FStalled = true;
                    return true;
                }
                // Capped so that exactly the limit goes out: a limit of 100 with 95 already sent
                // lets at most 5 more through.
                n = std::min<uint64_t>(n, *limit - FAnswerSent);
            }
        }
        ssize_t written = ::write(FMaster, segment.Bytes.data() + segment.Sent, n);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                FWaitWritable = true;
            else if (errno == EIO)
                Disconnect();
            return true;
        }
        segment.Sent += static_cast<size_t>(written);
        // Advances by what was written rather than jumping to now, so a partial write keeps the
        // pace.
        if (FByteTime.count() > 0)
            FNextByte += FByteTime * written;
        if (segment.Answer)
            FAnswerSent += static_cast<uint64_t>(written);
        if (segment.Sent == segment.Bytes.size()) {
            // Copied out before pop_front destroys the segment.
            bool answer = segment.Answer;
            FQueue.pop_front();
            if (answer) {
                Log("answer sent, %llu bytes", static_cast<unsigned long long>(FAnswerSent));
                // The limits apply to the answer; one that equals its length still acts.
                if (FOptions.VanishAfter && FAnswerSent >= *FOptions.VanishAfter) {
                    BeginVanishing(now);
                    return true;
                }
                if (FOptions.ExitAfterAnswer)
                    FExitWhenClosed = true;
            }
        }
    }
    return true;
}

// Milliseconds until the earliest pending deadline: -1 (wait for ever) when there is none, 0 when
// unpaced bytes are waiting. Rounding up keeps poll from waking just before a deadline and
// spinning, and the wait is capped at one hour.
int TSimulator::PollTimeout(Clock::time_point now) const {
    std::optional<Clock::time_point> next;
    auto consider = [&next](std::optional<Clock::time_point> t) {
        if (t && (!next || *t < *next))
            next = t;
    };
    consider(FVanishAt);
    if (FConnected) {
        consider(FPromptDue);
        consider(FRepeatDue);
        if (!FQueue.empty() && !FStalled && !FWaitWritable && FByteTime.count() > 0)
            consider(FNextByte);
        if (!FQueue.empty() && !FStalled && !FWaitWritable && FByteTime.count() == 0)
            consider(now);
    }
    if (!next)
        return -1;
    auto ms = std::chrono::ceil<std::chrono::milliseconds>(*next - now).count();
    return ms < 0 ? 0 : static_cast<int>(std::min<long long>(ms, 3600000));
}

int TSimulator::Run() {
    for (;;) {
        auto now = Clock::now();
        // While no client has the device open the master reports a hang-up for ever, so it
        // is only watched while connected; opens are learnt from inotify.
        pollfd fds[3] = {{FSignals, POLLIN, 0}, {FInotify, POLLIN, 0}, {FMaster, POLLIN, 0}};
        // POLLOUT is asked for only after a write met EAGAIN; a writable master would otherwise
        // wake poll at once.
        if (FWaitWritable)
            fds[2].events |= POLLOUT;
        // The master is passed only while connected. PollTimeout still bounds the wait by the
        // vanish linger.
        int r = ::poll(fds, FConnected ? 3 : 2, PollTimeout(now));
        if (r < 0 && errno != EINTR) {
            std::perror("tarvix-sensor-sim: poll");
            return 1;
        }
        now = Clock::now();
        if (r > 0 && (fds[0].revents & POLLIN)) {
            Log("signal received");
            return 0;
        }
        if (r > 0 && (fds[1].revents & POLLIN)) {
            alignas(inotify_event) char events[4096];
            // Every event is drained; their content does not matter, only that something opened
            // the slave.
            while (::read(FInotify, events, sizeof events) > 0) {
            }
            if (!FConnected) {
                // If the master still reports a hang-up, the opener has already closed the slave
                // again, and there is no client.
                pollfd p{FMaster, POLLIN, 0};
                ::poll(&p, 1, 0);
                if (!(p.revents & POLLHUP))
                    Connect(now);
            }
        }
        if (FConnected && r > 0) {
            short revents = fds[2].revents;
            if (revents & POLLOUT)
                FWaitWritable = false;
            if (revents & POLLIN)
                TakeInput(now);
            // A hang-up is acted on only when no input is left. Otherwise TakeInput reads the
            // input first and meets EIO itself.
            if (FConnected && (revents & (POLLHUP | POLLERR)) && !(revents & POLLIN))
                Disconnect();
        }
        if (!FConnected) {
            // Without a client, the run ends after an answer when ExitAfterAnswer is set, or once
            // the vanish linger is over.
            if (FExitWhenClosed || (FVanishAt && now >= *FVanishAt))
                return 0;
            continue;
        }
        if (FPromptDue && now >= *FPromptDue) {
            FPromptDue.reset();
            Queue(Prompt, false, now);
            Log("prompt queued");
            // Repeats are scheduled only when RepeatPromptSeconds is positive. Fractions count:
            // 0.5 becomes 500000 µs.
            if (FOptions.RepeatPromptSeconds > 0)
                FRepeatDue =
                    now + std::chrono::microseconds(static_cast<int64_t>(FOptions.RepeatPromptSeconds * 1e6));
        }
        if (FRepeatDue && now >= *FRepeatDue) {
            if (FCommandSeen) {
                FRepeatDue.reset();
            } else {
                Queue(Prompt, false, now);
                // The next repeat counts from the previous due time to keep a steady cadence. If
                // poll woke more than a period late, it moves to now rather than queuing a run of
                // prompts.
                FRepeatDue = *FRepeatDue + std::chrono::microseconds(
                                               static_cast<int64_t>(FOptions.RepeatPromptSeconds * 1e6));
                if (*FRepeatDue < now)
                    FRepeatDue = now;
                Log("prompt repeated");
            }
        }
        if (!Pump(now))
            return 0; // vanished
        // Pump can disconnect on EIO, which ends a run that is only waiting for the port to close.
        if (!FConnected && FExitWhenClosed)
            return 0;
    }
}

// readlink does not end the text with a NUL, so the returned length builds the string. A failure
// gives an empty string, which matches no slave path.
std::string LinkTarget(const std::string& link) {
    std::vector<char> buffer(4096);
    ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size() - 1);
    return n < 0 ? std::string() : std::string(buffer.data(), static_cast<size_t>(n));
}

} // namespace

// Exit codes: 0 after help, a signal, a vanish or a closed port after the answer; 2 for a bad
// command line; 1 when the terminal, the watch or the link cannot be set up, or when poll fails.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    TParseResult parsed = ParseCommandLine(args);
    if (parsed.Help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (!parsed.Ok) {
        std::fprintf(stderr, "tarvix-sensor-sim: %s\n%s", parsed.Error.c_str(), UsageText().c_str());
        return 2;
    }
    const TOptions& options = parsed.Options;

    // Ignored so that a write to a closed peer returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    // Blocked so that SIGINT, SIGTERM and SIGHUP arrive only through signalFd. Run polls that
    // descriptor and returns, so main still removes the link.
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    int signalFd = signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);

    int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || signalFd < 0) {
        std::perror("tarvix-sensor-sim: cannot create a pseudo-terminal");
        return 1;
    }
    const char* name = ptsname(master);
    if (!name) {
        std::perror("tarvix-sensor-sim: ptsname");
        return 1;
    }
    std::string slavePath = name;

    // The line is raw before any client opens it: no echo of the command, no CR translation.
    termios tio{};
    // 9600 baud is set on the line, but the pacing itself comes from BytesPerSecond.
    if (tcgetattr(master, &tio) == 0) {
        cfmakeraw(&tio);
        cfsetspeed(&tio, B9600);
        tcsetattr(master, TCSANOW, &tio);
    }

    int inotifyFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // IN_OPEN on the slave's path tells when a client opens the device.
    if (inotifyFd < 0 || inotify_add_watch(inotifyFd, slavePath.c_str(), IN_OPEN) < 0) {
        std::perror("tarvix-sensor-sim: cannot watch the device");
        return 1;
    }

    if (!options.LinkPath.empty()) {
        struct stat st {};
        // Only an existing symbolic link is replaced; any other file at that path makes symlink
        // fail and the program stop.
        if (::lstat(options.LinkPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            ::unlink(options.LinkPath.c_str());
        if (::symlink(slavePath.c_str(), options.LinkPath.c_str()) != 0) {
            std::fprintf(stderr, "tarvix-sensor-sim: cannot create link %s: %s\n", options.LinkPath.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }

    // The device path is printed on stdout and flushed, so a waiting caller learns where to
    // connect.
    std::printf("%s\n", slavePath.c_str());
    std::fflush(stdout);

    int result;
    {
        // Its own scope, so the simulator is gone before the master is closed.
        TSimulator simulator(options, master, slavePath, inotifyFd, signalFd);
        result = simulator.Run();
    }
    ::close(master);
    // The link is removed only while it still points to this device, so a link another instance
    // has made since is kept.
    if (!options.LinkPath.empty() && LinkTarget(options.LinkPath) == slavePath)
        ::unlink(options.LinkPath.c_str());
    return result;
}
