// The download wizard on the real widgets (offscreen), opened from the real main window's
// Download, talking to the sensor simulator on a pseudo-terminal mapped to COM5.
#include "WizardTestSupport.h"

#include "SimulatorProcess.h"
#include "comm/ComPort.h"
#include "files/Registrysettings.h"
#include "sensor/ComPortTable.h"
#include "sensor/DownloadMessages.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <optional>

namespace {

using namespace wizardtest;

// The main window's title ends in this text: once a fresh download has been handed over, the
// Download test expects "Untitled - " followed by it.
const QString Title = QStringLiteral("Varento Pedal Effort Sensor Data Logger");

// The refusal message in full: WizardInvalidData compares the shown text with it exactly, so any
// change in wording has to be made here as well.
QString InvalidDataText() {
    return QStringLiteral(
        "Invalid data received from Pedal Effort Sensor.  This is possibly the result of serial "
        "communication transfer error, please retry download again.");
}

// Only the fixed part of the open-failure message, built around the port's list name.
// WizardOpenFailure appends a new line with the device path and the system's reason before it
// compares.
QString OpenFailureText(const QString& item) {
    return QStringLiteral("Failed to open serial port \"") + item +
           QStringLiteral(
               "\".  The specified serial port is either invalid, or it is already in use by another "
               "application.");
}

// A simulator answering with exactly `bytes` after the command.
struct TRawAnswer {
    // The answer file is written and closed before the simulator starts, which is why Sim is an
    // optional emplaced in the body. The simulator gets the file's name after "--raw", is paced
    // with "--pace full", and any `more` arguments follow those four.
    explicit TRawAnswer(const QByteArray& bytes, const QStringList& more = {}) {
        QFile file(Dir.path() + QStringLiteral("/answer.bin"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        Sim.emplace(QStringList{QStringLiteral("--raw"), file.fileName(), QStringLiteral("--pace"),
                                QStringLiteral("full")} +
                    more);
    }
    // Declared before Sim, so it is destroyed after it: the simulator process ends before the
    // folder holding answer.bin is removed.
    QTemporaryDir Dir;
    std::optional<TSimulatorProcess> Sim;
};

// The base of every test in this file. The wizard, main window and page helpers come from
// WizardFixture; this class adds only the COM5 mapping.
class WizardFlow : public WizardFixture {
protected:
    // COM5 leads to the simulator.
    void Connect(TSimulatorProcess& sim) {
        // A simulator that did not start has no link to map, so the failure names the program that
        // was tried.
        ASSERT_TRUE(sim.Started()) << "the simulator did not start: "
                                   << TSimulatorProcess::Program().toStdString();
        // Maps the list name COM5 to the link the simulator created, so choosing COM5 in the
        // wizard opens the pseudo-terminal.
        WriteSetting(QStringLiteral("Ports/COM5"), sim.Link());
    }
};

// ---- Download and Finish ---------------------------------------------------------------------

struct TAnswerRow {
    std::string name;
    QStringList simArgs; // or:
    QByteArray raw;      // an exact answer
    // Serials are shown with at least five digits: 7 becomes "00007", while 4294967295 keeps all
    // ten.
    QString serialText;
    // In these rows the duration is one less than the sample count, divided by the rate of 10: 3
    // samples give "0.2", 124 give "12.3", and none give "0.0".
    QString duration;
    QString count;
    // Whether the no-data label is expected to be visible; only the row with nothing after the
    // colon sets it.
    bool noData;
    std::vector<int16_t> samples; // checked when not empty
};

// gtest prints a parameter through this overload when a test fails, so only the row's name appears
// instead of the struct's bytes.
void PrintTo(const TAnswerRow& row, std::ostream* os) {
    *os << row.name;
}

class WizardAnswers : public WizardFlow, public testing::WithParamInterface<TAnswerRow> {};

TEST_P(WizardAnswers, DownloadShowsTheResultsAndFinishHandsTheTestToTheMainWindow) {
    const TAnswerRow& row = GetParam();
    // Exactly one of the two optionals is filled, chosen by whether the row has an exact answer.
    // Both live to the end of the test, so the simulator runs through the whole download.
    std::optional<TRawAnswer> raw;
    std::optional<TSimulatorProcess> sim;
    if (!row.raw.isEmpty()) {
        raw.emplace(row.raw);
        Connect(*raw->Sim);
    } else {
        sim.emplace(row.simArgs);
        Connect(*sim);
    }
    // Unlike the refusal tests, nothing here calls ExpectMessage first, because a good answer
    // shows no message.
    TScriptedDialogsScope dialogs;

    // Button states are recorded per page, keyed by a short label, inside the handlers. They are
    // compared only after the wizard has closed.
    std::map<QString, std::string> buttons;
    QString serial, duration, count, samplesLine;
    bool noData = false;
    OnPage(QStringLiteral("tsWaitingForConnection"), [&] {
        buttons["waiting"] = ButtonsShown();
        EXPECT_TRUE(DownloadWizard->ComPort.IsPortOpen());
    });
    OnPage(QStringLiteral("tsDownloading"), [&] { buttons["downloading"] = ButtonsShown(); });
    // The finished page's fields are read before Finish is clicked: Finish hands the test to the
    // main window, and the wizard's own record is empty afterwards (checked at the end).
    OnPage(QStringLiteral("tsFinished"), [&] {
        buttons["finished"] = ButtonsShown();
        EXPECT_FALSE(DownloadWizard->ComPort.IsPortOpen()) << "the port closes at the end of the list";
        serial = Control<QLineEdit>("lePESSerialNo")->text();
        duration = Control<QLineEdit>("leTestDuration")->text();
        count = Control<QLineEdit>("leNoOfSamples")->text();
        noData = Control<QLabel>("lNoData")->isVisibleTo(DownloadWizard);
        samplesLine = Control<QLabel>("lSamplesReceived")->text();
        Click("bbFinish");
    });
    // The callback acts on the first page, and RunDownload returns the dialog's result code.
    const int result = RunDownload([&] {
        buttons["select"] = ButtonsShown();
        ChooseCom5AndNext();
    });

    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(buttons["select"], "cancel back- next finish(hidden)");
    EXPECT_EQ(buttons["waiting"], "cancel back next- finish(hidden)");
    EXPECT_EQ(buttons["downloading"], "cancel back- next- finish(hidden)");
    EXPECT_EQ(buttons["finished"], "cancel back- next(hidden) finish");
    EXPECT_EQ(serial, row.serialText);
    EXPECT_EQ(duration, row.duration);
    EXPECT_EQ(count, row.count);
    EXPECT_EQ(noData, row.noData);
    // The progress line ends with the same count as the count field, e.g. "Samples received: 3".
    EXPECT_EQ(samplesLine, QStringLiteral("Samples received: ") + row.count);

    // The main window now shows the downloaded test, unsaved and untitled.
    EXPECT_EQ(Main->ShownTest().Record().SerialNoText(), row.serialText);
    EXPECT_EQ(QString::number(Main->ShownTest().Record().SampleCount()), row.count);
    // Rows driven by simulator arguments leave samples empty, so only the exact-answer rows check
    // sample values.
    if (!row.samples.empty()) {
        EXPECT_EQ(Main->ShownTest().Record().Samples, row.samples);
    }
    EXPECT_TRUE(Main->ShownTest().Record().HasTest);
    EXPECT_TRUE(Main->ShownTest().Record().DataReceived);
    EXPECT_FALSE(Main->ShownTest().Record().Saved);
    EXPECT_EQ(Main->ShownTest().Record().SampleRate, 10);
    EXPECT_TRUE(Main->ShownTest().Record().FileName.isEmpty());
    // Only a positive download time is required; the test fixes no particular value.
    EXPECT_GT(Main->ShownTest().Record().DownloadTime, 0.0);
    EXPECT_EQ(Main->windowTitle(), QStringLiteral("Untitled - ") + Title);
    // The wizard's own record is cleared and the chosen port remembered.
    EXPECT_EQ(DownloadWizard->DownloadedData().SampleCount(), 0u);
    EXPECT_FALSE(DownloadWizard->DownloadedData().HasTest);
    // Finishing through COM5 stores its index, which LoadSerialPort reads back. WizardOpenFailure
    // checks that a port that failed to open is not stored.
    EXPECT_EQ(LoadSerialPort(), Com5Index);
}

// The last argument turns each row's name into its test's name, so the names must be unique and
// made only of letters, digits and underscores. In the wrapped row the samples land in int16_t:
// 65535 becomes 65535 − 65536 = −1, and 40000 becomes 40000 − 65536 = −25536. The serial
// 4294967295, the largest 32-bit value, is kept whole.
INSTANTIATE_TEST_SUITE_P(
    Wizard, WizardAnswers,
    testing::Values(
        TAnswerRow{"SerialAndThreeSamples", {}, "7:1,2,3\r", "00007", "0.2", "3", false, {1, 2, 3}},
        TAnswerRow{
            "CarriageReturnAfterTheColonIsATestWithoutData", {}, "12345:\r", "12345", "0.0", "0", true, {}},
        TAnswerRow{"EmptyFieldsAreSkipped", {}, "12345:,,10,,20,\r", "12345", "0.1", "2", false, {10, 20}},
        TAnswerRow{"NegativeAndWrappedSamplesAreKept",
                   {},
                   "4294967295:-5,65535,40000\r",
                   "4294967295",
                   "0.2",
                   "3",
                   false,
                   {-5, -1, -25536}},
        TAnswerRow{"SimulatedTestAt9600Baud",
                   {"--serial", "42", "--count", "124"},
                   {},
                   "00042",
                   "12.3",
                   "124",
                   false,
                   {}},
        TAnswerRow{"LongTestGetsAThousandsSeparator",
                   {"--count", "12346", "--pace", "460800"},
                   {},
                   "12345",
                   "1,234.5",
                   "12346",
                   false,
                   {}}),
    [](const testing::TestParamInfo<TAnswerRow>& info) { return info.param.name; });

TEST_F(WizardFlow, CancelOnTheFinishedPageDiscardsTheDownload) {
    TRawAnswer raw("31337:5,6\r");
    Connect(*raw.Sim);
    TScriptedDialogsScope dialogs;
    // Even after a complete answer, Cancel on the last page rejects the wizard, so nothing reaches
    // the main window.
    OnPage(QStringLiteral("tsFinished"), [] { Click("bbCancel"); });
    EXPECT_EQ(RunDownload(ChooseCom5AndNext), QDialog::Rejected);
    ExpectKeptTest();
    // The wizard's own record is emptied on Cancel too, so the two samples received do not outlive
    // it.
    EXPECT_EQ(DownloadWizard->DownloadedData().SampleCount(), 0u);
}

// ---- Refused answers ----------------------------------------------------------------------

struct TInvalidRow {
    std::string name;
    QByteArray answer;
};
void PrintTo(const TInvalidRow& row, std::ostream* os) {
    *os << row.name;
}

class WizardInvalidData : public WizardFlow, public testing::WithParamInterface<TInvalidRow> {};

TEST_P(WizardInvalidData, RefusedAnswerShowsTheMessageAndKeepsTheMainWindowsTest) {
    TRawAnswer raw(GetParam().answer);
    Connect(*raw.Sim);
    TScriptedDialogsScope dialogs;
    // The scripted dialog answers OK to a message with exactly this text, after which the wizard
    // is expected to close rejected.
    dialogs->ExpectMessage(mb::IdOk, InvalidDataText());
    EXPECT_EQ(RunDownload(ChooseCom5AndNext), QDialog::Rejected);
    // The answer must be refused with one message only, not one per faulty field.
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, WizardCaption);
    EXPECT_EQ(dialogs->Messages()[0].Flags, mb::OK | mb::IconError);
    ExpectKeptTest();
    EXPECT_EQ(DownloadWizard->DownloadedData().SampleCount(), 0u);
}

// The rows sit on the bounds accepted elsewhere in this file. A serial of 4294967295 is kept, but
// 4294967296 (2 to the 32nd) is refused. A sample of 65535 is kept, but 65536 is refused. A line
// feed does not end the answer, so "\n20" is read as a faulty sample.
INSTANTIATE_TEST_SUITE_P(Wizard, WizardInvalidData,
                         testing::Values(TInvalidRow{"SerialWithALetter", "12a45:1,2\r"},
                                         TInvalidRow{"EmptySerialText", ":1,2\r"},
                                         TInvalidRow{"SerialAboveThirtyTwoBits", "4294967296:1\r"},
                                         TInvalidRow{"SampleWithAFraction", "1:1.5\r"},
                                         TInvalidRow{"SampleAboveTheBound", "1:65536\r"},
                                         TInvalidRow{"LineFeedStartsTheNextSampleText", "1:10,\n20\r"},
                                         // No colon ever comes: the 2048th byte alone ends it.
                                         TInvalidRow{"SerialTextOf2048Bytes", QByteArray(2048, '1')},
                                         TInvalidRow{"SampleTextOf2048Bytes", "1:" + QByteArray(2048, '2')}),
                         [](const testing::TestParamInfo<TInvalidRow>& info) { return info.param.name; });

// A sensor that floods the line while the user interface is held up: the bytes the full input
// buffer dropped make the test untrustworthy, so it is refused instead of kept with holes.
TEST_F(WizardFlow, BytesLostToAFullInputBufferAreReportedAsLostData) {
    TSimulatorProcess sim({"--count", "40000", "--pace", "full"});
    Connect(sim);
    // A 256-byte input buffer lets the full-speed answer of 40000 samples overflow it. Meanwhile
    // the 300 ms pause on the downloading page keeps the event loop from reading.
    DownloadWizard->ComPort.InputBufferSize = 256;
    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(mb::IdOk, InputLostMessage());
    OnPage(QStringLiteral("tsDownloading"), [] { QThread::msleep(300); });
    EXPECT_EQ(RunDownload(ChooseCom5AndNext), QDialog::Rejected);
    // DownloadWizard outlives each test, so the buffer size is put back to 16384 here.
    // AnswerSilenceMs is restored the same way in the silence tests below.
    DownloadWizard->ComPort.InputBufferSize = 16384;
    ExpectKeptTest();
}

// ---- Back and Cancel ----------------------------------------------------------------------

TEST_F(WizardFlow, BackWhileWaitingClosesThePortAndNextWaitsAnew) {
    // The long prompt delay keeps the wizard on the waiting page, so Back is taken there and not
    // after an answer.
    TSimulatorProcess sim({"--prompt-delay", "600000"});
    Connect(sim);
    TScriptedDialogsScope dialogs;
    int selectVisits = 0;
    bool reopenedByOthers = false;
    bool openAgain = false;
    std::string buttonsAfterBack;
    QString itemAfterBack;
    std::function<void()> backToSelect = [&] {
        ++selectVisits;
        buttonsAfterBack = ButtonsShown();
        itemAfterBack = Control<QComboBox>("cbSerialPort")->currentText();
        // The port is free again: anyone may open it now.
        TComPort other;
        other.DevicePath = sim.Link().toStdString();
        // A second TComPort on the same link opens only if the wizard let go of the device when
        // going Back. It is closed at once so that the wizard's Next can open the device again.
        reopenedByOthers = other.OpenPort().Ok();
        other.ClosePort();
        // Next opens it again and waits; Cancel then ends the wizard.
        OnPage(QStringLiteral("tsWaitingForConnection"), [&] {
            openAgain = DownloadWizard->ComPort.IsPortOpen();
            Click("bbCancel");
        });
        Click("bbNext");
    };
    // The select-page handler is registered only here, once the first waiting page is reached, so
    // it fires on the way back rather than on the wizard's first page. backToSelect then registers
    // the second waiting handler that cancels.
    OnPage(QStringLiteral("tsWaitingForConnection"), [&] {
        OnPage(QStringLiteral("tsSelectSerialPort"), backToSelect);
        Click("bbBack");
    });
    EXPECT_EQ(RunDownload(ChooseCom5AndNext), QDialog::Rejected);
    // A single visit shows Back was taken once and the second waiting page ended the wizard.
    EXPECT_EQ(selectVisits, 1);
    EXPECT_EQ(buttonsAfterBack, "cancel back- next finish(hidden)");
    // The simulator's device is there: the item says so.
    EXPECT_EQ(itemAfterBack, QStringLiteral("COM5  %1  present").arg(sim.Link()));
    EXPECT_TRUE(reopenedByOthers);
    EXPECT_TRUE(openAgain);
    ExpectKeptTest();
}

struct TCancelRow {
    std::string name;
    std::function<void()> cancel;
};
void PrintTo(const TCancelRow& row, std::ostream* os) {
    *os << row.name;
}

class WizardCancelWaiting : public WizardFlow, public testing::WithParamInterface<TCancelRow> {};

TEST_P(WizardCancelWaiting, CancelWhileWaitingClosesTheWizardAtOnce) {
    // With "--no-prompt" the simulator stays silent, so only the row's action ends the wait.
    TSimulatorProcess sim({"--no-prompt"});
    Connect(sim);
    TScriptedDialogsScope dialogs;
    QElapsedTimer sinceCancel;
    OnPage(QStringLiteral("tsWaitingForConnection"), [&] {
        // Let the wizard settle into its wait first.
        Later(200, [&] {
            // The timer starts just before the action, so the 500 ms bound covers only how fast
            // the wizard reacts to it.
            sinceCancel.start();
            GetParam().cancel();
        });
    });
    EXPECT_EQ(RunDownload(ChooseCom5AndNext), QDialog::Rejected);
    ASSERT_TRUE(sinceCancel.isValid());
    EXPECT_LT(sinceCancel.elapsed(), 500) << "Cancel must be handled while the wizard waits";
    ExpectKeptTest();
}

INSTANTIATE_TEST_SUITE_P(Wizard, WizardCancelWaiting,
                         testing::Values(TCancelRow{"CancelButton", [] { Click("bbCancel"); }},
                                         TCancelRow{"EscapeKey",
                                                    [] {
                                                        // Escape is sent straight to the dialog as a key
                                                        // press, the way QDialog turns it into a reject.
                                                        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape,
                                                                      Qt::NoModifier);
                                                        QApplication::sendEvent(DownloadWizard, &esc);
                                                    }},
                                         TCancelRow{"WindowClosedByTheSystem",
                                                    [] { DownloadWizard->close(); }}),
                         [](const testing::TestParamInfo<TCancelRow>& info) { return info.param.name; });

TEST_F(WizardFlow, EnterOnTheFirstPageIsNext) {
    TSimulatorProcess sim({"--no-prompt"});
    Connect(sim);
    TScriptedDialogsScope dialogs;
    bool waited = false;
    OnPage(QStringLiteral("tsWaitingForConnection"), [&] {
        waited = true;
        Click("bbCancel");
    });
    EXPECT_EQ(RunDownload([] {
                  // COM5 is chosen and Return goes to the focused combo box rather than to a
                  // button. Reaching the waiting page then shows that Return acted as Next.
                  Control<QComboBox>("cbSerialPort")->setCurrentIndex(Com5Index);
                  Control<QComboBox>("cbSerialPort")->setFocus();
                  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                  QApplication::sendEvent(Control<QComboBox>("cbSerialPort"), &enter);
              }),
              QDialog::Rejected);
    EXPECT_TRUE(waited);
}

TEST_F(WizardFlow, CancelWhileASensorHasStoppedMidAnswerClosesAtTheNextPoll) {
    TSimulatorProcess sim({"--count", "50", "--stop-after", "30"});
    Connect(sim);
    TScriptedDialogsScope dialogs;
    QString progress;
    QElapsedTimer sinceCancel;
    OnPage(QStringLiteral("tsDownloading"), [&] {
        // Long after the 30 bytes at 9600 baud: the sensor is silent now.
        Later(600, [&] {
            // At 9600 baud, with ten bits per byte, about 960 bytes arrive a second, so 30 bytes
            // take about 31 ms, far inside the 600 ms wait.
            progress = Control<QLabel>("lSamplesReceived")->text();
            sinceCancel.start();
            Click("bbCancel");
        });
    });
    EXPECT_EQ(RunDownload(ChooseCom5AndNext), QDialog::Rejected);
    ASSERT_TRUE(sinceCancel.isValid());
    EXPECT_LT(sinceCancel.elapsed(), 500);
    // 30 bytes of "12345:" and three- or four-digit samples hold several whole samples.
    EXPECT_TRUE(progress.startsWith(QStringLiteral("Samples received: ")));
    // mid(18) skips "Samples received: ", which is 18 characters long, leaving only the count.
    EXPECT_GE(progress.mid(18).toInt(), 4) << progress.toStdString();
    ExpectKeptTest();
}

// A sensor that falls silent in the middle of its answer: after the silence allowed the wizard
// says so, keeps nothing and closes, instead of showing "Downloading…" for ever.
TEST_F(WizardFlow, ASensorSilentMidAnswerIsGivenUpAfterTheSilenceAllowed) {
    TSimulatorProcess sim({"--count", "50", "--stop-after", "30"});
    Connect(sim);
    // 300 ms replaces the usual AnswerSilenceSeconds so the wizard gives up quickly. The message
    // then reports 300 / 1000 = 0.3 seconds.
    DownloadWizard->AnswerSilenceMs = 300;
    TScriptedDialogsScope dialogs;
    // Only the OK answer is scripted here; the text is checked afterwards with contains.
    dialogs->ExpectMessage(mb::IdOk);
    EXPECT_EQ(RunDownload(ChooseCom5AndNext), QDialog::Rejected);
    DownloadWizard->AnswerSilenceMs = AnswerSilenceSeconds * 1000;
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_TRUE(
        dialogs->Messages()[0].Text.contains(QStringLiteral("sent nothing for 0.3 seconds in the middle")))
        << dialogs->Messages()[0].Text.toStdString();
    EXPECT_FALSE(DownloadWizard->DownloadedData().HasTest);
    ExpectKeptTest();
}

// Prompts sent again instead of an answer hold nothing off: the silence allowed runs from the
// command, and the message says the command was not answered.
TEST_F(WizardFlow, PromptsInsteadOfAnAnswerAreGivenUpAsNoAnswer) {
    QTemporaryDir folder;
    // An empty name means the prompts file could not be made, hence the assert before the
    // simulator is given it.
    const QString prompts = PromptsOnlyFile(folder);
    ASSERT_FALSE(prompts.isEmpty());
    TSimulatorProcess sim({"--raw", prompts});
    Connect(sim);
    DownloadWizard->AnswerSilenceMs = 300;
    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(mb::IdOk);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(RunDownload(ChooseCom5AndNext), QDialog::Rejected);
    DownloadWizard->AnswerSilenceMs = AnswerSilenceSeconds * 1000;
    // The 1500 ms bound leaves room for opening the port and changing pages on top of the 300 ms
    // allowed.
    EXPECT_LT(timer.elapsed(), 1500);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_TRUE(dialogs->Messages()[0].Text.contains(QStringLiteral("did not answer the download command")))
        << dialogs->Messages()[0].Text.toStdString();
}

// A backlog that piled up while the window was busy is worked off in slices: the window gets
// turns between them (a zero-interval timer keeps ticking), and Cancel taken in such a turn
// ends the download there, with the rest of the backlog unread.
struct TBacklogRow {
    std::string name;
    // Whether Cancel is clicked on the third tick.
    bool cancel;
};
void PrintTo(const TBacklogRow& row, std::ostream* os) {
    *os << row.name;
}

class WizardBacklog : public WizardFlow, public testing::WithParamInterface<TBacklogRow> {};

TEST_P(WizardBacklog, WindowGetsTurnsWhileABacklogIsRead) {
    constexpr int Samples = 20000; // about 100 kB, some 200 slices
    TSimulatorProcess sim({"--count", QString::number(Samples), "--pace", "full"});
    Connect(sim);
    DownloadWizard->ComPort.InputBufferSize = 1 << 20; // room for the whole answer
    TScriptedDialogsScope dialogs;
    int ticks = 0;
    int samplesAtCancel = -1;
    // A zero-interval QTimer fires whenever the event loop is free, so ticks counts the turns the
    // window got while the backlog was read.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        // Cancel comes only on the third tick, and only while the downloading page is still
        // active. The count shown at that moment is kept so it can be checked against Samples.
        if (GetParam().cancel && ticks == 3 && ActivePage() == QStringLiteral("tsDownloading")) {
            samplesAtCancel = Control<QLabel>("lSamplesReceived")->text().mid(18).toInt();
            Click("bbCancel");
        }
    });
    OnPage(QStringLiteral("tsDownloading"), [&] {
        QThread::msleep(300); // the answer piles up meanwhile
        // The ticker starts only after the pause, so its ticks count turns taken during the
        // reading.
        ticker.start(0);
    });
    if (!GetParam().cancel) {
        // Without Cancel, the ticker is stopped before Finish so no ticks land after the download.
        OnPage(QStringLiteral("tsFinished"), [&] {
            ticker.stop();
            Click("bbFinish");
        });
    }
    const int result = RunDownload(ChooseCom5AndNext);
    ticker.stop();
    DownloadWizard->ComPort.InputBufferSize = 16384;
    if (GetParam().cancel) {
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_GT(samplesAtCancel, 0);
        EXPECT_LT(samplesAtCancel, Samples) << "Cancel waited for the whole backlog";
        ExpectKeptTest();
    } else {
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(Main->ShownTest().Record().SampleCount(), static_cast<uint32_t>(Samples));
        // At least 20 ticks shows the slices gave the window turns, since a single uninterrupted
        // read would leave the timer no turn during it.
        EXPECT_GE(ticks, 20) << "the backlog was read in one go";
        Main->ShownTest().ShowTest(KeptTest()); // what the fixture checks at the end
    }
}

INSTANTIATE_TEST_SUITE_P(Wizard, WizardBacklog,
                         testing::Values(TBacklogRow{"EveryByteIsRead", false},
                                         TBacklogRow{"CancelBetweenSlices", true}),
                         [](const testing::TestParamInfo<TBacklogRow>& info) { return info.param.name; });

// Ended from outside (the program closing its windows) on a page where the port is open: the
// line stops with the wizard, nothing received is kept and no message is shown.
struct TEndedRow {
    std::string name;
    QStringList simArgs;
    // The page on which, 300 ms after it shows, the wizard is ended from outside.
    QString page;
};
void PrintTo(const TEndedRow& row, std::ostream* os) {
    *os << row.name;
}

class WizardEndedFromOutside : public WizardFlow, public testing::WithParamInterface<TEndedRow> {};

TEST_P(WizardEndedFromOutside, PortClosesAndNothingIsKept) {
    const TEndedRow& row = GetParam();
    TSimulatorProcess sim(row.simArgs);
    Connect(sim);
    TScriptedDialogsScope dialogs; // any message fails the test
    bool portOpenBefore = false;
    OnPage(row.page, [&] {
        Later(300, [&] {
            portOpenBefore = DownloadWizard->ComPort.IsPortOpen();
            // done(QDialog::Rejected) is called directly instead of through a button, and the port
            // state is read just before it.
            DownloadWizard->done(QDialog::Rejected);
        });
    });
    EXPECT_EQ(RunDownload(ChooseCom5AndNext), QDialog::Rejected);
    EXPECT_TRUE(portOpenBefore);
    EXPECT_FALSE(DownloadWizard->ComPort.IsPortOpen());
    EXPECT_EQ(DownloadWizard->DownloadedData().SampleCount(), 0u);
    EXPECT_FALSE(DownloadWizard->DownloadedData().HasTest);
    ExpectKeptTest();
}

INSTANTIATE_TEST_SUITE_P(Wizard, WizardEndedFromOutside,
                         testing::Values(TEndedRow{"WhileWaitingForThePrompt",
                                                   {"--no-prompt"},
                                                   QStringLiteral("tsWaitingForConnection")},
                                         TEndedRow{"InTheMiddleOfTheAnswer",
                                                   {"--count", "50", "--stop-after", "30"},
                                                   QStringLiteral("tsDownloading")}),
                         [](const testing::TestParamInfo<TEndedRow>& info) { return info.param.name; });

// ---- The port -----------------------------------------------------------------------------

struct TOpenFailRow {
    std::string name;
    bool heldByAnother; // else COM5 leads nowhere
    const char* reason; // the system's reason after the device, any of these
};
void PrintTo(const TOpenFailRow& row, std::ostream* os) {
    *os << row.name;
}

class WizardOpenFailure : public WizardFlow, public testing::WithParamInterface<TOpenFailRow> {};

TEST_P(WizardOpenFailure, PortThatCannotBeOpenedIsNamedAndNotRemembered) {
    TSimulatorProcess sim({"--no-prompt"});
    Connect(sim);
    // holder stays in scope for the whole test, so in the busy row the device remains held while
    // the wizard tries to open it.
    TComPort holder;
    QString device = sim.Link();
    if (GetParam().heldByAnother) {
        holder.DevicePath = sim.Link().toStdString();
        ASSERT_TRUE(holder.OpenPort());
    } else {
        // A path in the simulator's folder where nothing exists. Remapping COM5 to it overwrites
        // the mapping Connect wrote.
        device = sim.Folder() + QStringLiteral("/no-such-device");
        WriteSetting(QStringLiteral("Ports/COM5"), device);
    }
    // The stored index 2 preselects COM3, which is checked first thing. After the failure the
    // stored value must still be 2.
    WriteSetting(QStringLiteral("SerialPort"), 2);
    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(mb::IdOk);
    std::string buttons;
    QString page;
    bool focusOnList = false;
    const int result = RunDownload([&] {
        EXPECT_TRUE(Control<QComboBox>("cbSerialPort")->currentText().startsWith(QStringLiteral("COM3  ")));
        ChooseCom5AndNext();
        page = ActivePage();
        buttons = ButtonsShown();
        // Focus goes back to the list, where another port can be chosen.
        focusOnList = DownloadWizard->focusWidget() == Control<QComboBox>("cbSerialPort");
        Click("bbCancel");
    });
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    // The specified text, then the device and the system's reason on a line of their own.
    const QString shown = dialogs->Messages()[0].Text;
    // The busy case accepts either of two system texts, split on '|', since the system may report
    // either one.
    const QStringList reasons = QString::fromLatin1(GetParam().reason).split(QLatin1Char('|'));
    EXPECT_TRUE(std::any_of(reasons.cbegin(), reasons.cend(), [&](const QString& reason) {
        // For the missing device the expected text is the fixed message for "COM5", then a new
        // line, then "(<folder>/no-such-device: No such file or directory)".
        return shown ==
               OpenFailureText(QStringLiteral("COM5")) + QStringLiteral("\n(%1: %2)").arg(device, reason);
    })) << shown.toStdString();
    EXPECT_EQ(dialogs->Messages()[0].Caption, WizardCaption);
    EXPECT_EQ(dialogs->Messages()[0].Flags, mb::OK | mb::IconError);
    EXPECT_EQ(page, QStringLiteral("tsSelectSerialPort"));
    EXPECT_EQ(buttons, "cancel back- next finish(hidden)");
    EXPECT_TRUE(focusOnList);
    EXPECT_EQ(LoadSerialPort(), 2) << "a port that failed to open is not remembered";
    ExpectKeptTest();
}

INSTANTIATE_TEST_SUITE_P(
    Wizard, WizardOpenFailure,
    testing::Values(TOpenFailRow{"HeldByAnotherProgram", true,
                                 "Device or resource busy|Resource temporarily unavailable"},
                    TOpenFailRow{"NoSuchDevice", false, "No such file or directory"}),
    [](const testing::TestParamInfo<TOpenFailRow>& info) { return info.param.name; });

struct TVanishRow {
    std::string name;
    QStringList simArgs;
};
void PrintTo(const TVanishRow& row, std::ostream* os) {
    *os << row.name;
}

class WizardConnectionLost : public WizardFlow, public testing::WithParamInterface<TVanishRow> {};

TEST_P(WizardConnectionLost, DeviceThatVanishesEndsTheWizardWithOurMessage) {
    TSimulatorProcess sim(GetParam().simArgs);
    Connect(sim);
    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(mb::IdOk);
    EXPECT_EQ(RunDownload(ChooseCom5AndNext), QDialog::Rejected);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    const TShownMessage& shown = dialogs->Messages()[0];
    // Only the start and end of the text are fixed; the system's reason sits inside the
    // parentheses.
    EXPECT_TRUE(shown.Text.startsWith(
        QStringLiteral("The connection to the Pedal Effort Sensor on serial port \"COM5\" was lost (")))
        << shown.Text.toStdString();
    EXPECT_TRUE(shown.Text.endsWith(QStringLiteral("retry download again.")));
    EXPECT_EQ(shown.Caption, WizardCaption);
    EXPECT_EQ(shown.Flags, mb::OK | mb::IconError);
    ExpectKeptTest();
}

// With the default five-digit serial seen in the long-test row, "12345:1,2,3" is 6 + 5 = 11 bytes.
// Vanishing after 11 bytes therefore cuts off only the closing carriage return.
INSTANTIATE_TEST_SUITE_P(Wizard, WizardConnectionLost,
                         testing::Values(TVanishRow{"InTheMiddleOfTheAnswer",
                                                    {"--count", "200", "--vanish-after", "40"}},
                                         TVanishRow{"AfterTheWholeAnswerButTheCarriageReturn",
                                                    {"--samples", "1,2,3", "--vanish-after", "11"}}),
                         [](const testing::TestParamInfo<TVanishRow>& info) { return info.param.name; });

// ---- Showing the wizard -------------------------------------------------------------------

struct TRememberedRow {
    std::string name;
    // The value written to SerialPort, where an invalid QVariant means nothing is stored.
    QVariant stored;
    // The list index expected to be selected when the wizard shows.
    int shown;
};
void PrintTo(const TRememberedRow& row, std::ostream* os) {
    *os << row.name;
}

class WizardRemembered : public WizardFlow, public testing::WithParamInterface<TRememberedRow> {};

TEST_P(WizardRemembered, RememberedPortIsPreselectedWithinTheList) {
    WriteSetting(QStringLiteral("SerialPort"), GetParam().stored);
    // Nothing exists at this path, so COM5's item has to say "not present".
    WriteSetting(QStringLiteral("Ports/COM5"), QStringLiteral("/dev/pts/sensor-test"));
    TScriptedDialogsScope dialogs;
    int index = -1;
    QString page;
    QString com5Tip, com1Tip, com20Tip;
    QStringList texts;
    EXPECT_EQ(RunDownload([&] {
                  QComboBox* list = Control<QComboBox>("cbSerialPort");
                  index = list->currentIndex();
                  page = ActivePage();
                  // Each item's tooltip holds its device: COM1 and COM20 give the paths from
                  // ComPortDevicePath, while COM5 gives its mapped path.
                  com1Tip = list->itemData(0, Qt::ToolTipRole).toString();
                  com5Tip = list->itemData(Com5Index, Qt::ToolTipRole).toString();
                  com20Tip = list->itemData(19, Qt::ToolTipRole).toString();
                  for (int i = 0; i < list->count(); ++i)
                      texts << list->itemText(i);
                  Click("bbCancel");
              }),
              QDialog::Rejected);
    EXPECT_EQ(index, GetParam().shown);
    EXPECT_EQ(page, QStringLiteral("tsSelectSerialPort"));
    EXPECT_EQ(com5Tip, QStringLiteral("/dev/pts/sensor-test"));
    EXPECT_EQ(com1Tip, ComPortDevicePath(1));
    EXPECT_EQ(com20Tip, ComPortDevicePath(20));
    // Shown, each item names its device and whether the device is there now.
    ASSERT_EQ(texts.size(), 20);
    EXPECT_EQ(texts[Com5Index], QStringLiteral("COM5  /dev/pts/sensor-test  not present"));
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(
            texts[i].startsWith(QStringLiteral("COM%1  %2  ").arg(i + 1).arg(ComPortDevicePath(i + 1))))
            << texts[i].toStdString();
        // Each item ends with "present" or "not present", optionally followed by ": " and a
        // reason.
        EXPECT_TRUE(texts[i].contains(QRegularExpression(QStringLiteral("  (not )?present(: .+)?$"))))
            << texts[i].toStdString();
    }
    ExpectKeptTest();
}

// Out-of-range stored values are brought into the list: 25 gives the last index, 19 (COM20), and
// −1 gives 0 (COM1).
INSTANTIATE_TEST_SUITE_P(Wizard, WizardRemembered,
                         testing::Values(TRememberedRow{"NothingStoredGivesCOM1", QVariant(), 0},
                                         TRememberedRow{"StoredTwoGivesCOM3", 2, 2},
                                         TRememberedRow{"StoredNineteenGivesCOM20", 19, 19},
                                         TRememberedRow{"StoredTwentyFiveGivesCOM20", 25, 19},
                                         TRememberedRow{"StoredMinusOneGivesCOM1", -1, 0}),
                         [](const testing::TestParamInfo<TRememberedRow>& info) { return info.param.name; });

TEST_F(WizardFlow, FormHasItsCaptionSizeAndPortListButNoCloseBox) {
    EXPECT_EQ(DownloadWizard->windowTitle(), WizardCaption);
    EXPECT_GE(DownloadWizard->width(), 353);
    EXPECT_GE(DownloadWizard->height(), 257);
    // Equal minimum and maximum sizes make the dialog's size fixed.
    EXPECT_EQ(DownloadWizard->minimumSize(), DownloadWizard->maximumSize());
    const Qt::WindowFlags flags = DownloadWizard->windowFlags();
    // A customized frame with a title but without a close button or system menu leaves a title bar
    // with no close box.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    QComboBox* list = Control<QComboBox>("cbSerialPort");
    // The wizard is not shown in this test, and here the items are the bare "COM1" to "COM20".
    // WizardRemembered sees device and presence added once the wizard is shown.
    ASSERT_EQ(list->count(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(list->itemText(i), QStringLiteral("COM%1").arg(i + 1));
    EXPECT_FALSE(list->isEditable());
    // Finish takes Next's place: the last two of the row, one shown at a time, alike in size.
    EXPECT_EQ(Control<QPushButton>("bbNext")->minimumSize(), Control<QPushButton>("bbFinish")->minimumSize());
    // The page control sits 8 pixels in from the dialog's top-left corner.
    EXPECT_EQ(Control<QWidget>("pcWizard")->pos(), QPoint(8, 8));
    EXPECT_GE(Control<QWidget>("pcWizard")->width(), 337);
    EXPECT_EQ(Control<QLabel>("lStep4")->text(),
              QStringLiteral("Step (4): Switch on the Pedal Effort Sensor.  This software will automatically "
                             "commence download when a connection is detected. "));
}

} // namespace
