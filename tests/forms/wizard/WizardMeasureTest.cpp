// Measurements of the wizard against a sensor played by this test on a pseudo-terminal:
// the processor time an idle wizard uses while it waits for the prompt, and the time from
// the last byte of a 600-sample answer at 9600 baud to the finished page.
#include "WizardTestSupport.h"

#include "support/ScriptedDialogs.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace wizardtest;
using Clock = std::chrono::steady_clock;

double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The computer's side of a pseudo-terminal is the wizard's port; this side plays the sensor.
class TPseudoSensor {
public:
    TPseudoSensor() {
        int slave = -1;
        char name[256] = {};
        if (openpty(&FMaster, &slave, name, nullptr, nullptr) != 0)
            return;
        ::close(slave); // the wizard opens it by name
        FSlavePath = QString::fromLocal8Bit(name);
    }
    ~TPseudoSensor() {
        if (FThread.joinable())
            FThread.join();
        if (FMaster >= 0)
            ::close(FMaster);
    }
    bool Ok() const { return FMaster >= 0; }
    QString SlavePath() const { return FSlavePath; }

    // Sends the prompt, waits for the command, then sends `answer` one byte at a time at the
    // pace of 9600 baud (10 bits a byte), noting when the last byte went out.
    void Play(std::string answer) {
        FThread = std::thread([this, answer = std::move(answer)] {
            const std::string prompt = "Ready>\r";
            if (::write(FMaster, prompt.data(), prompt.size()) != static_cast<ssize_t>(prompt.size()))
                return;
            std::string received;
            while (received.find("DATALOG\r") == std::string::npos) {
                pollfd p{FMaster, POLLIN, 0};
                if (::poll(&p, 1, 10000) <= 0)
                    return;
                char buffer[64];
                const ssize_t n = ::read(FMaster, buffer, sizeof buffer);
                if (n <= 0)
                    return;
                received.append(buffer, static_cast<size_t>(n));
            }
            timespec next{};
            clock_gettime(CLOCK_MONOTONIC, &next);
            const long byteNs = 1000000000L / 960;
            for (size_t i = 0; i < answer.size(); ++i) {
                next.tv_nsec += byteNs;
                if (next.tv_nsec >= 1000000000L) {
                    next.tv_nsec -= 1000000000L;
                    ++next.tv_sec;
                }
                clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
                // Noted before the write: the wizard may be done before this thread runs again.
                if (i + 1 == answer.size())
                    LastByteSent = Clock::now();
                if (::write(FMaster, &answer[i], 1) != 1)
                    return;
            }
            Sent = true;
        });
    }
    // Waits until the whole answer has been played.
    void Join() {
        if (FThread.joinable())
            FThread.join();
    }

    std::atomic<bool> Sent{false};
    Clock::time_point LastByteSent{};

private:
    int FMaster = -1;
    QString FSlavePath;
    std::thread FThread;
};

// 600 samples of a brake press, as the sensor writes them.
std::string Answer600(std::vector<int16_t>& samples) {
    std::string answer = "54321:";
    for (int i = 0; i < 600; ++i) {
        const int value = i < 100 ? i * 45 : (i < 500 ? 4500 + (i % 7) * 3 : (600 - i) * 45);
        samples.push_back(static_cast<int16_t>(value));
        answer += std::to_string(value);
        answer += i + 1 < 600 ? ',' : '\r';
    }
    return answer;
}

class WizardMeasure : public WizardFixture {};

TEST_F(WizardMeasure, IdleWizardWaitingForThePromptUsesUnder50MsOfProcessorIn5Seconds) {
    TPseudoSensor sensor; // never sends anything
    ASSERT_TRUE(sensor.Ok());
    WriteSetting(QStringLiteral("Ports/COM5"), sensor.SlavePath());
    TScriptedDialogsScope dialogs;
    double cpuMs = -1;
    double wallMs = 0;
    OnPage(QStringLiteral("tsWaitingForConnection"), [&] {
        // From here on the wizard has nothing to do but wait.
        const double startCpu = ProcessCpuMs();
        auto wall = std::make_shared<QElapsedTimer>();
        wall->start();
        QTimer::singleShot(5000, Qt::PreciseTimer, DownloadWizard, [&, startCpu, wall] {
            cpuMs = ProcessCpuMs() - startCpu;
            wallMs = static_cast<double>(wall->elapsed());
            Click("bbCancel");
        });
    });
    EXPECT_EQ(RunDownload(ChooseCom5AndNext, 30000), QDialog::Rejected);
    std::printf("[ MEASURED ] idle wizard waiting for the prompt: %.1f ms of processor in %.0f ms\n", cpuMs,
                wallMs);
    RecordProperty("idle_cpu_ms", std::to_string(cpuMs));
    ASSERT_GE(cpuMs, 0.0);
    EXPECT_GE(wallMs, 5000.0);
    EXPECT_LT(cpuMs, 50.0);
}

TEST_F(WizardMeasure, FinishedPageFollowsTheLastByteOfA600SampleAnswerWithin50Ms) {
    std::vector<double> latencies;
    for (int run = 0; run < 3; ++run) {
        Main->ShownTest().ShowTest(KeptTest()); // saved: Download asks nothing
        TPseudoSensor sensor;
        ASSERT_TRUE(sensor.Ok());
        WriteSetting(QStringLiteral("Ports/COM5"), sensor.SlavePath());
        std::vector<int16_t> samples;
        const std::string answer = Answer600(samples);
        TScriptedDialogsScope dialogs;
        Clock::time_point shown{};
        OnPage(QStringLiteral("tsWaitingForConnection"), [&] { sensor.Play(answer); });
        OnPage(QStringLiteral("tsFinished"), [&] {
            // Runs once the page is set up and the results are filled in.
            shown = Clock::now();
            Click("bbFinish");
        });
        ASSERT_EQ(RunDownload(ChooseCom5AndNext, 30000), QDialog::Accepted);
        sensor.Join();
        ASSERT_TRUE(sensor.Sent);
        EXPECT_EQ(Main->ShownTest().Record().Samples, samples);
        latencies.push_back(std::chrono::duration<double, std::milli>(shown - sensor.LastByteSent).count());
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("[ MEASURED ] last byte of a 600-sample answer at 9600 baud to the finished page: "
                "%.2f / %.2f / %.2f ms (best / median / worst of 3)\n",
                latencies[0], latencies[1], latencies[2]);
    RecordProperty("finish_latency_median_ms", std::to_string(latencies[1]));
    EXPECT_LT(latencies[1], 50.0);
}

} // namespace
