// The simulator program as a user of the serial port component meets it: prompt, command,
// answer, pace, and the ways it can misbehave on purpose.

#include "PtyPair.h"
#include "SimulatorProcess.h"
#include "comm/ComPort.h"
#include "tools/simulator/SimulatorOptions.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Sent by the simulator on every opening of its device, unless --no-prompt is given.
const std::string Prompt = "Ready>\r";

// Sim is declared first and Port last, so Port is destroyed first and the event it points at
// outlives it.
class Simulator : public testing::Test {
protected:
    // Starts the simulator and opens the component on its device.
    void Open(const QStringList& arguments) {
        ASSERT_TRUE(Sim.Start(arguments));
        Port.DevicePath = Sim.DevicePath().toStdString();
        Port.SetIncomingDataEvent(&Incoming);
        ASSERT_TRUE(Port.OpenPort());
    }
    // Returns fewer bytes than asked, or none, once the timeout passes; tests use an empty result
    // to show the line stayed silent.
    std::string Receive(size_t count, int timeoutMs = 3000) {
        return ReadFromPort(Port, Incoming, count, timeoutMs);
    }

    TSimulatorProcess Sim;
    TEvent Incoming{TEvent::ermAuto};
    TComPort Port;
};

// The bounds are multiples of the time the answer takes at 9600 baud.
struct TPaceCase {
    const char* Name;
    const char* Pace;
    double MinSeconds;
    double MaxSeconds;
};

const TPaceCase PaceCases[] = {
    {"at_9600_baud_a_byte_takes_about_a_millisecond", "9600", 0.85, 3.0},
    {"at_full_speed_the_answer_comes_at_once", "full", 0.0, 0.3},
};

void PrintTo(const TPaceCase& c, std::ostream* os) {
    *os << c.Name;
}

class SimulatorPace : public Simulator, public testing::WithParamInterface<TPaceCase> {};

TEST_P(SimulatorPace, PromptsThenAnswersTheCommand) {
    // 200 samples make the answer long enough for its sending time to be measured.
    Open({"--serial", "777", "--count", "200", "--pace", GetParam().Pace});
    EXPECT_EQ(Receive(Prompt.size()), Prompt);
    const std::string answer =
        sensorsim::BuildAnswer("777", sensorsim::JoinSamples(sensorsim::BrakeTestCurve(200)));
    auto start = Clock::now();
    Port.WriteString("DATALOG\r");
    EXPECT_EQ(Receive(answer.size(), 6000), answer);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Bytes divided by 960 per second; a 1000-byte answer gives about 1.04 s, so at 9600 it must
    // take 0.89 to 3.1 s and at full speed under 0.31 s.
    double lineSeconds = answer.size() / 960.0;
    EXPECT_GE(seconds, GetParam().MinSeconds * lineSeconds);
    EXPECT_LE(seconds, GetParam().MaxSeconds * lineSeconds);
    EXPECT_EQ(Receive(1, 200), "") << "nothing after the answer";
}

INSTANTIATE_TEST_SUITE_P(Cases, SimulatorPace, testing::ValuesIn(PaceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Simulator, FindsTheCommandAfterOtherBytesAndIgnoresEverythingElse) {
    Open({"--samples", "10,20,30", "--pace", "full"});
    EXPECT_EQ(Receive(Prompt.size()), Prompt);
    // The port sees "DATAxDATALOG\n": the word is there but ends in a newline rather than a CR, so
    // it must not count.
    Port.WriteString("DATA");
    Port.WriteString("xDATALOG\n");
    EXPECT_EQ(Receive(1, 300), "") << "no answer without the exact command";
    Port.WriteString("DATALOG\r");
    // The command is still found after the earlier stray bytes; 12345 is the default serial.
    EXPECT_EQ(Receive(15), "12345:10,20,30\r");
}

TEST_F(Simulator, SendsRawBytesInsteadOfTheAnswer) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The length of 10 keeps the leading NUL; the bytes replace the whole answer.
    const QByteArray raw("\x00\xFF"
                         "12:1,x\r\n",
                         10);
    QFile file(dir.filePath("raw.bin"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(raw);
    file.close();
    Open({"--raw", file.fileName(), "--pace", "full"});
    EXPECT_EQ(Receive(Prompt.size()), Prompt);
    Port.WriteString("DATALOG\r");
    EXPECT_EQ(Receive(raw.size()), raw.toStdString());
    EXPECT_EQ(Receive(1, 200), "");
}

TEST_F(Simulator, StopsInTheMiddleAndKeepsTheLineOpen) {
    Open({"--samples", "1000,2000,3000", "--stop-after", "8", "--pace", "full"});
    EXPECT_EQ(Receive(Prompt.size()), Prompt);
    Port.WriteString("DATALOG\r");
    // Asking for 100 bytes within 500 ms yields only the first 8 bytes of "12345:1000,...",
    // showing sending stopped while the process stays up.
    EXPECT_EQ(Receive(100, 500), "12345:10");
    EXPECT_EQ(Port.GetReaderLastError(), 0u) << "the line is still there";
    EXPECT_TRUE(Sim.Running());
}

TEST_F(Simulator, VanishesInTheMiddleLikeAPulledCable) {
    // No pace is given, so this runs at the default 9600 baud.
    Open({"--samples", "1000,2000,3000", "--vanish-after", "8"});
    EXPECT_EQ(Receive(Prompt.size()), Prompt);
    Port.WriteString("DATALOG\r");
    EXPECT_EQ(Receive(8), "12345:10");
    // The reader sees EIO once the other side of the device is gone, yet the component keeps the
    // port open.
    EXPECT_EQ(WaitForReaderError(Port, Incoming, 3000), static_cast<uint32_t>(EIO));
    EXPECT_TRUE(Port.IsPortOpen());
    EXPECT_TRUE(Sim.WaitForExit(3000));
    EXPECT_EQ(Sim.ExitCode(), 0);
}

TEST_F(Simulator, ExitsAfterTheAnswerOnceThePortIsClosed) {
    Open({"--samples", "5", "--exit-after-answer", "--pace", "full"});
    EXPECT_EQ(Receive(Prompt.size()), Prompt);
    Port.WriteString("DATALOG\r");
    EXPECT_EQ(Receive(8), "12345:5\r");
    // The simulator waits for the port to close before it exits.
    EXPECT_FALSE(Sim.WaitForExit(200)) << "still there while the port is open";
    Port.ClosePort();
    EXPECT_TRUE(Sim.WaitForExit(3000));
    EXPECT_EQ(Sim.ExitCode(), 0);
}

TEST_F(Simulator, PromptsAgainOnEveryOpeningAndWhenAskedToRepeat) {
    Open({"--repeat-prompt", "0.2", "--pace", "full"});
    // With a 0.2 s interval, three prompts arrive within two seconds.
    EXPECT_EQ(Receive(3 * Prompt.size(), 2000), Prompt + Prompt + Prompt);
    Port.ClosePort();
    ASSERT_TRUE(Port.OpenPort());
    EXPECT_EQ(Receive(Prompt.size()), Prompt);
    Port.WriteString("DATALOG\r");
    const std::string answer =
        sensorsim::BuildAnswer("12345", sensorsim::JoinSamples(sensorsim::BrakeTestCurve(50)));
    EXPECT_EQ(Receive(answer.size()), answer);
    // 500 ms is more than twice the repeat interval, so a prompt still being repeated would show
    // up here.
    EXPECT_EQ(Receive(1, 500), "") << "no prompt once the command came";
}

TEST_F(Simulator, CanStaySilentUntilTheCommand) {
    Open({"--no-prompt", "--samples", "1", "--pace", "full"});
    EXPECT_EQ(Receive(1, 300), "");
    Port.WriteString("DATALOG\r");
    EXPECT_EQ(Receive(8), "12345:1\r");
}

TEST_F(Simulator, LinksItsDeviceAndRemovesTheLinkWhenEnded) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString link = dir.filePath("ttySENSOR");
    ASSERT_TRUE(Sim.Start({"--link", link, "--samples", "1", "--pace", "full"}));
    // The link points at the device path the simulator printed.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), Sim.DevicePath());
    Port.DevicePath = link.toStdString();
    Port.SetIncomingDataEvent(&Incoming);
    ASSERT_TRUE(Port.OpenPort());
    EXPECT_EQ(Receive(Prompt.size()), Prompt);
    Port.ClosePort();
    EXPECT_TRUE(Sim.Stop());
    EXPECT_EQ(Sim.ExitCode(), 0);
    // On SIGTERM the simulator removes its link and still exits with 0.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
}

TEST(SimulatorProgram, RefusesABadCommandLineWithExitCode2) {
    TSimulatorProcess sim;
    // The refused process exits without printing a path, so Start reads end of file and fails.
    EXPECT_FALSE(sim.Start({"--pace", "fast"})) << "no device path for a refused start";
    EXPECT_TRUE(sim.WaitForExit(5000));
    EXPECT_EQ(sim.ExitCode(), 2);
}

} // namespace
