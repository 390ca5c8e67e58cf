// The serial line fails under a download started from the main window: the device vanishes
// (the simulator closes its side and exits) or the sensor floods the line far faster than
// 9600 baud. The user is told in the wizard's own words, the port is closed, the main window
// keeps its test, no test is ever kept with bytes missing, and the next download works.
#include "FaultSupport.h"
#include "WizardTestSupport.h"

#include "SimulatorProcess.h"
#include "sensor/DownloadMessages.h"
#include "support/ScriptedDialogs.h"
#include "tools/simulator/SimulatorOptions.h"

#include <QThread>
#include <cstring>
#include <optional>

namespace {

using namespace wizardtest;

// What a brake test of `count` samples from the simulator holds.
std::vector<int16_t> SimulatedSamples(uint32_t count) {
    std::vector<int16_t> samples;
    for (const int32_t s : sensorsim::BrakeTestCurve(count))
        samples.push_back(static_cast<int16_t>(s));
    return samples;
}

class SerialFault : public WizardFixture {
protected:
    void Connect(const TSimulatorProcess& sim) {
        ASSERT_TRUE(sim.Started()) << "the simulator did not start: "
                                   << TSimulatorProcess::Program().toStdString();
        WriteSetting(QStringLiteral("Ports/COM5"), sim.Link());
    }

    // A download that must work: from a fresh simulator, Next, then Finish.
    void DownloadSucceeds(uint32_t count) {
        TSimulatorProcess sim({"--count", QString::number(count), "--pace", "full", "--serial", "777"});
        Connect(sim);
        TScriptedDialogsScope dialogs;
        OnPage(QStringLiteral("tsFinished"), [] { Click("bbFinish"); });
        EXPECT_EQ(RunDownload(ChooseCom5AndNext), QDialog::Accepted);
        EXPECT_TRUE(dialogs->Messages().empty());
        EXPECT_EQ(Main->ShownTest().Record().SerialNo, 777u);
        EXPECT_EQ(Main->ShownTest().Record().Samples, SimulatedSamples(count));
        EXPECT_FALSE(Main->ShownTest().Record().Saved);
    }
};

// ---- The device vanishes ---------------------------------------------------------------------

struct TVanishRow {
    const char* Name;
    QStringList SimArgs;
    bool KillWhileWaiting; // the simulator is stopped while the wizard waits for the prompt
};
void PrintTo(const TVanishRow& row, std::ostream* os) {
    *os << row.Name;
}

class DeviceVanishes : public SerialFault, public testing::WithParamInterface<TVanishRow> {};

TEST_P(DeviceVanishes, WizardSaysTheConnectionWasLostClosesThePortAndTheNextDownloadWorks) {
    const TVanishRow& row = GetParam();
    std::optional<TSimulatorProcess> sim(std::in_place, row.SimArgs);
    Connect(*sim);
    std::vector<TShownMessage> messages;
    {
        TScriptedDialogsScope dialogs;
        dialogs->ExpectMessage(mb::IdOk);
        if (row.KillWhileWaiting)
            OnPage(QStringLiteral("tsWaitingForConnection"), [&] { Later(200, [&] { sim.reset(); }); });
        EXPECT_EQ(RunDownload(ChooseCom5AndNext), QDialog::Rejected);
        messages = dialogs->Messages();
    }
    ASSERT_EQ(messages.size(), 1u);
    const TShownMessage& shown = messages[0];
    const QString lead =
        QStringLiteral("The connection to the Pedal Effort Sensor on serial port \"COM5\" was lost (");
    EXPECT_TRUE(shown.Text.startsWith(lead)) << shown.Text.toStdString();
    // The reader's error is in the text, and it is an error, not "Success".
    const QString reason = shown.Text.mid(lead.size()).section(QLatin1Char(')'), 0, 0);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_NE(reason, QString::fromLocal8Bit(std::strerror(0)));
    EXPECT_EQ(shown.Caption, WizardCaption);
    EXPECT_EQ(shown.Flags, mb::OK | mb::IconError);
    EXPECT_FALSE(DownloadWizard->ComPort.IsPortOpen());
    EXPECT_EQ(DownloadWizard->DownloadedData().SampleCount(), 0u) << "the broken download was kept";
    ExpectKeptTest();

    sim.reset();
    DownloadSucceeds(30);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DeviceVanishes,
    testing::Values(TVanishRow{"WhileTheWizardWaitsForThePrompt", {"--prompt-delay", "600000"}, true},
                    TVanishRow{"RightAfterTheCommand", {"--count", "600", "--vanish-after", "0"}, false},
                    TVanishRow{"InTheMiddleOfASixHundredSampleAnswer",
                               {"--count", "600", "--pace", "9600", "--vanish-after", "1000"},
                               false}),
    [](const testing::TestParamInfo<TVanishRow>& info) { return std::string(info.param.Name); });

// ---- The sensor floods the line ----------------------------------------------------------------

struct TFloodRow {
    const char* Name;
    uint32_t InputBufferSize;
    uint32_t Samples;
    const char* Pace; // the simulator's line speed: a baud rate or "full"
    int HoldUpMs;     // the user interface is busy this long when the download starts
};
void PrintTo(const TFloodRow& row, std::ostream* os) {
    *os << row.Name;
}

class SensorFloods : public SerialFault, public testing::WithParamInterface<TFloodRow> {};

// Answers every message box with OK and keeps what it showed, for a test in which a message
// may or may not come; any other dialog fails the test.
class TMessageRecorder final : public TDialogSeam {
public:
    std::vector<TShownMessage> Shown;
    int MessageBox(QWidget*, const QString& text, const QString& caption, unsigned flags) override {
        Shown.push_back({text, caption, flags});
        return mb::IdOk;
    }
    bool ExecuteFileDialog(QWidget*, TFileDialog& dialog) override {
        ADD_FAILURE() << "unexpected file dialog " << dialog.Title.toStdString();
        return false;
    }
    bool ExecutePrinterSetup(QWidget*, QPrinter&) override {
        ADD_FAILURE() << "unexpected printer set-up";
        return false;
    }
};

// Either every byte arrived and the test is exactly the sensor's, or the loss was seen and
// the user told that the data was invalid; never a test with bytes missing.
TEST_P(SensorFloods, EveryByteArrivesOrTheLossIsReported) {
    const TFloodRow& row = GetParam();
    TSimulatorProcess sim({"--count", QString::number(row.Samples), "--pace", row.Pace, "--serial", "31337"});
    Connect(sim);
    DownloadWizard->ComPort.InputBufferSize = row.InputBufferSize;
    auto recorder = std::make_unique<TMessageRecorder>();
    const TMessageRecorder& messages = *recorder;
    SetDialogSeam(std::move(recorder));
    OnPage(QStringLiteral("tsDownloading"), [&] {
        if (row.HoldUpMs > 0)
            QThread::msleep(static_cast<unsigned long>(row.HoldUpMs));
    });
    // Finish only if the download gets that far.
    const QMetaObject::Connection finish = QObject::connect(
        Control<QStackedWidget>("pcWizard"), &QStackedWidget::currentChanged, DownloadWizard, [](int) {
            if (ActivePage() == QStringLiteral("tsFinished"))
                Later(0, [] { Click("bbFinish"); });
        });
    const int result = RunDownload(ChooseCom5AndNext, 60000);
    QObject::disconnect(finish);
    const std::vector<TShownMessage> shown = messages.Shown;
    SetDialogSeam(nullptr);
    DownloadWizard->ComPort.InputBufferSize = 16384;

    RecordProperty("outcome", result == QDialog::Rejected ? "loss reported" : "every byte arrived");
    if (result == QDialog::Rejected) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Text, InputLostMessage()) << "a loss, not invalid data";
        EXPECT_EQ(shown[0].Caption, WizardCaption);
        EXPECT_EQ(shown[0].Flags, mb::OK | mb::IconError);
        ExpectKeptTest();
    } else {
        ASSERT_EQ(result, QDialog::Accepted);
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(Main->ShownTest().Record().SerialNo, 31337u);
        EXPECT_EQ(Main->ShownTest().Record().Samples, SimulatedSamples(row.Samples))
            << "a test with bytes missing was kept";
        EXPECT_TRUE(row.HoldUpMs == 0 && (row.InputBufferSize > 64 || QByteArray(row.Pace) != "full"))
            << "far more arrived than the buffer holds, yet no loss was reported";
        Main->ShownTest().ShowTest(KeptTest()); // what the fixture checks at the end
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SensorFloods,
    testing::Values(
        TFloodRow{"AtFullSpeedIntoASixteenByteBuffer", 16, 20000, "full", 0},
        TFloodRow{"AtFullSpeedIntoAOneKilobyteBufferWhileTheWindowIsBusy", 1024, 20000, "full", 300},
        TFloodRow{"AtFullSpeedIntoTheUsualBuffer", 16384, 100000, "full", 0},
        TFloodRow{"AtFullSpeedIntoTheUsualBufferWhileTheWindowIsBusy", 16384, 100000, "full", 300},
        TFloodRow{"AtFortyEightTimesTheLineSpeedIntoTheUsualBuffer", 16384, 5000, "460800", 0},
        TFloodRow{"AtTwelveTimesTheLineSpeedIntoASixtyFourByteBuffer", 64, 2000, "115200", 0}),
    [](const testing::TestParamInfo<TFloodRow>& info) { return std::string(info.param.Name); });

} // namespace
