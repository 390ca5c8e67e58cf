// tarvix-cli download (--port N | --device PATH) --out FILE.PED [--timeout SECONDS]: the
// wizard's conversation without a screen. Waits for the sensor's prompt, downloads, stamps
// the time, saves, and prints the saved file's info lines.

#include "cli/Cli.h"
#include "files/PedFile.h"

#include "comm/ComPort.h"
#include "comm/Event.h"
#include "data/Messages.h"
#include "data/Tarvixdata.h"
#include "sensor/AnswerTimeOut.h"
#include "sensor/ComPortTable.h"
#include "sensor/DownloadMessages.h"
#include "sensor/SensorConversation.h"
#include "sensor/SensorPump.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace cli {
namespace {

using Clock = std::chrono::steady_clock;
using TResult = TSensorPump::TResult;

struct TDownloadOptions {
    uint32_t PortNo = 0;
    QString Device;
    QString Out;
    std::optional<std::chrono::milliseconds> TimeOut;
};

// "5" or "COM5" (any case), 1..20.
std::optional<uint32_t> ParsePortNo(const QString& text) {
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        digits = digits.mid(3);
    bool ok = false;
    const uint value = digits.toUInt(&ok);
    if (!ok || value < 1 || value > 20)
        return std::nullopt;
    return value;
}

// Returns an empty string when the options are complete, else what is wrong.
QString ParseOptions(const QStringList& args, TDownloadOptions& o) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (i + 1 >= args.size())
            return Cli::tr("%1 needs a value").arg(arg);
        const QString value = args[++i];
        if (arg == QLatin1String("--port")) {
            const std::optional<uint32_t> no = ParsePortNo(value);
            if (!no)
                return Cli::tr("--port takes a port number from 1 to 20");
            o.PortNo = *no;
        } else if (arg == QLatin1String("--device")) {
            if (value.isEmpty())
                return Cli::tr("--device takes a device path");
            o.Device = value;
        } else if (arg == QLatin1String("--out")) {
            o.Out = value;
        } else if (arg == QLatin1String("--timeout")) {
            bool ok = false;
            const double seconds = value.toDouble(&ok);
            if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > 86400.0 * 365)
                return Cli::tr("--timeout takes a number of seconds above 0");
            o.TimeOut = std::chrono::milliseconds(static_cast<int64_t>(std::ceil(seconds * 1000)));
        } else {
            return Cli::tr("unknown option \"%1\"").arg(arg);
        }
    }
    if ((o.PortNo != 0) == !o.Device.isEmpty())
        return Cli::tr("give one of --port and --device");
    if (o.Out.isEmpty())
        return Cli::tr("--out FILE.PED is missing");
    return QString();
}

QString SecondsText(std::chrono::milliseconds ms) {
    return QString::number(ms.count() / 1000.0, 'g', 6);
}

// Samples received so far, on one line of a terminal that is rewritten in place.
class TProgress {
public:
    TProgress() : FEnabled(::isatty(STDERR_FILENO) == 1) {}
    ~TProgress() { End(); }
    void Show(uint32_t samples, bool final = false) {
        const Clock::time_point now = Clock::now();
        if (!FEnabled || samples == FShown || (now < FNext && !final))
            return;
        FShown = samples;
        FNext = now + std::chrono::milliseconds(100);
        const QByteArray line = Cli::tr("Samples received: %1").arg(samples).toLocal8Bit();
        std::fprintf(stderr, "\r%s", line.constData());
        std::fflush(stderr);
        FOpen = true;
    }
    void End() {
        if (FOpen)
            std::fputc('\n', stderr);
        FOpen = false;
    }

private:
    bool FEnabled;
    bool FOpen = false;
    uint32_t FShown = UINT32_MAX;
    Clock::time_point FNext{};
};

} // namespace

int RunDownload(const QStringList& args) {
    TDownloadOptions options;
    if (const QString problem = ParseOptions(args, options); !problem.isEmpty())
        return UsageError(QStringLiteral("download"), problem);
    const QString out = FullPath(options.Out);
    const QString portName =
        options.Device.isEmpty() ? QStringLiteral("COM%1").arg(options.PortNo) : options.Device;

    // Without --timeout, a silence in the answer is bounded by the settings' time-out.
    const TAnswerTimeOut answerTimeOut = LoadAnswerTimeOut();
    if (!options.TimeOut && !answerTimeOut.Problem.isEmpty())
        //: %1 says which setting is wrong and what is used instead.
        PrintError(Cli::tr("tarvix-cli: warning: %1").arg(answerTimeOut.Problem));

    // The saved file's info reads the archive for the calibration.
    TCommandFiles touched(QStringLiteral("download"));
    touched.InputAlone(options.Device);
    touched.Archive(QString());
    touched.Output(out);
    if (const int refused = touched.Refuse(); refused != ExitOk)
        return refused;

    TTarvixData record;
    TSensorConversation conversation(record);
    // Declared before the port: an open port's reader signals it until the port is closed.
    TEvent incomingData(TEvent::ermManual);
    TComPort port; // the wizard's line settings are the component's defaults
    port.DevicePath = (options.Device.isEmpty() ? ComPortDevicePath(options.PortNo) : options.Device)
                          .toLocal8Bit()
                          .toStdString();
    port.SetIncomingDataEvent(&incomingData);
    if (const TPortResult opened = port.OpenPort(); !opened) {
        PrintError(OpenPortFailureMessage(portName, QString::fromStdString(port.DevicePath), opened.Error));
        return ExitPortOpenFailed;
    }

    TSensorPump pump(port, conversation);
    pump.Start();
    TProgress progress;
    bool answering = false;
    uint64_t answerBytes = 0;
    // The time-out bounds the whole wait for the prompt, then each silence of the answer.
    Clock::time_point deadline = Clock::now() + options.TimeOut.value_or(std::chrono::milliseconds(0));
    for (;;) {
        incomingData.Reset(); // before reading: input after the reads sets it again
        const TSensorPump::TOutcome outcome = pump.Pump();
        // In the answer a silence is bounded even without --timeout: a sensor that stopped
        // sending in the middle has stopped, as the wizard decides too.
        const std::chrono::milliseconds silence = options.TimeOut.value_or(answerTimeOut.Value);
        // Only an answer that grows beyond what came before counts: a prompt sent again is no
        // answer (its bytes are taken back once it is whole).
        if (answering && conversation.AnswerBytes() > answerBytes) {
            deadline = Clock::now() + silence;
            answerBytes = conversation.AnswerBytes();
        }
        if (outcome.Result == TResult::SendCommand) {
            port.WriteString(TSensorConversation::Command);
            answering = true;
            deadline = Clock::now() + silence;
            continue;
        }
        if (outcome.Result == TResult::Finished)
            break;
        if (outcome.Result == TResult::InvalidData) {
            progress.End();
            port.ClosePort();
            PrintError(InvalidDataMessage());
            return ExitSensorInvalidData;
        }
        if (outcome.Result == TResult::InputLost) {
            progress.End();
            port.ClosePort();
            PrintError(InputLostMessage());
            return ExitSensorDataLost;
        }
        if (outcome.Result == TResult::OutOfMemory) {
            progress.End();
            port.ClosePort();
            const uint32_t samples = conversation.SamplesReceived();
            record.Clear(); // the memory goes back before anything else is said
            PrintError(DownloadNoMemoryMessage(samples));
            return ExitNoMemory;
        }
        if (outcome.Result == TResult::ConnectionLost) {
            progress.End();
            const uint32_t error = pump.LineError();
            port.ClosePort();
            PrintError(ConnectionLostMessage(portName, error));
            return ExitConnectionLost;
        }
        if (answering)
            progress.Show(conversation.SamplesReceived());
        if (!outcome.Drained)
            continue;
        int waitMs = -1;
        if (options.TimeOut || answering) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                progress.End();
                port.ClosePort();
                const QString seconds = SecondsText(options.TimeOut.value_or(answerTimeOut.Value));
                PrintError(answering
                               ? (conversation.AnswerBytes() == 0 ? NoAnswerMessage(portName, seconds)
                                                                  : SilentSensorMessage(portName, seconds))
                               : Cli::tr("No Pedal Effort Sensor answered on serial port \"%1\" within "
                                         "%2 seconds.  Switch the sensor on, and check the serial port.")
                                     .arg(portName, SecondsText(*options.TimeOut)));
                return ExitTimeOut;
            }
            waitMs = static_cast<int>(std::min<int64_t>(left.count(), INT32_MAX));
        }
        incomingData.Wait(waitMs);
    }
    progress.Show(conversation.SamplesReceived(), true);
    progress.End();
    // Bytes the sensor sends after the closing CR are not read.
    port.ClosePort();
    record.SetDownloadTime();
    if (const TWriteResult saved = SavePedFile(record, out); !saved) {
        PrintError(FailureText(out, WriteFailureMessage(out), saved.Reason()));
        return ExitCodeOf(saved.Code);
    }
    return RunInfo(QStringList{out});
}

} // namespace cli
