// tarvix-cli download run as a user runs it, against the sensor simulator; the saved PED file
// is read back with the record's own reader.
#include "SimulatorProcess.h"
#include "comm/ComPort.h"
#include "data/Tarvixdata.h"
#include "files/PedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

namespace {

// The binary's path is fixed at build time from TARVIX_BINARY_DIR; RunCli and the setpriv case
// both start it from here.
QString Cli() {
    return QStringLiteral(TARVIX_BINARY_DIR "/cli/tarvix-cli");
}

// exitCode stays -1 when the process did not start, did not finish in time or did not exit
// normally; ms is wall time from just before the start to the finish.
struct TRun {
    int exitCode = -1;
    QString out;
    QString err;
    qint64 ms = 0;
};

// The child gets the test process's environment plus a pinned locale. When configHome is given it
// becomes XDG_CONFIG_HOME, so the CLI reads its settings there instead of from the folder main
// set.
TRun RunCli(const QStringList& args, const QString& configHome = QString()) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!configHome.isEmpty())
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    // Pinning LC_ALL and LANG keeps the child's messages the same whatever locale the tests run
    // under; the cases match those messages word for word.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(Cli(), args);
    TRun run;
    // On a hang the child is killed and reaped for up to 3 s. The returned TRun keeps exitCode -1
    // and a marker in err, so the case fails on its exit code.
    if (!process.waitForStarted(5000) || !process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(3000);
        run.err = QStringLiteral("did not finish");
        return run;
    }
    run.ms = timer.elapsed();
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Paths a row's argument builder may use. link is filled only when the row starts a simulator; out
// lies in a fresh temporary folder per case.
struct TContext {
    QString link; // the simulator's device, or empty
    QString out;  // FILE.PED in a fresh folder
    QString folder;
};

// One refused CLI run: which simulator to start, the arguments built from the context, the
// expected exit code and the text standard error must start with.
struct TCliRow {
    std::string name;
    QStringList simArgs; // empty: no simulator
    std::function<QStringList(const TContext&)> args;
    int exitCode;
    QString errorStart;    // standard error starts with this (empty: standard error is empty)
    bool holdPort = false; // another program holds the simulator's device
};
// gtest prints this name for the parameter instead of a byte dump, which the std::function member
// would otherwise get.
void PrintTo(const TCliRow& row, std::ostream* os) {
    *os << row.name;
}

// Appends extra options to "download --device <link> --out <out>". Only rows that start a
// simulator can use it, since link is empty otherwise.
QStringList Device(const TContext& c, QStringList more) {
    return QStringList{QStringLiteral("download"), QStringLiteral("--device"), c.link,
                       QStringLiteral("--out"), c.out} +
           more;
}

// Expected start of standard error when the simulator sends a malformed answer; both rows that use
// it expect exit code 7.
const QString InvalidData = QStringLiteral("Invalid data received from Pedal Effort Sensor.  This is "
                                           "possibly the result of serial communication transfer "
                                           "error, please retry download again.");

class CliDownload : public testing::TestWithParam<TCliRow> {};

TEST_P(CliDownload, ExitsWithItsCodeAndMessage) {
    const TCliRow& row = GetParam();
    // The optional lets rows without simArgs run with no simulator at all; when one is started it
    // lives past the CLI run, until the test ends.
    std::optional<TSimulatorProcess> sim;
    TContext context;
    QTemporaryDir folder;
    context.folder = folder.path();
    context.out = folder.path() + QStringLiteral("/test.PED");
    if (!row.simArgs.isEmpty()) {
        sim.emplace(row.simArgs);
        ASSERT_TRUE(sim->Started());
        context.link = sim->Link();
    }
    // Opened after the simulator has started and before the CLI runs, the holder keeps the device
    // busy for the whole run, so the CLI's own open should fail with exit code 6.
    TComPort holder;
    if (row.holdPort) {
        holder.DevicePath = context.link.toStdString();
        ASSERT_TRUE(holder.OpenPort());
    }
    // A file that stood there before must survive every failure.
    {
        // The inner scope closes the QFile, so the three bytes are on disk before the CLI starts.
        QFile old(context.out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }

    const TRun run = RunCli(row.args(context));
    EXPECT_EQ(run.exitCode, row.exitCode) << run.err.toStdString();
    if (row.errorStart.isEmpty())
        EXPECT_EQ(run.err, QString()) << "nothing on standard error (no progress when it is no terminal)";
    else
        EXPECT_TRUE(run.err.startsWith(row.errorStart)) << run.err.toStdString();

    QFile saved(context.out);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // On any failure the old content must be intact and standard output empty.
    // FolderOfTheOutputMissing writes elsewhere, so for that row this only shows the old file was
    // left alone.
    if (row.exitCode != 0) {
        EXPECT_EQ(saved.readAll(), QByteArray("old"));
        EXPECT_EQ(run.out, QString());
    }
}

// Each row's args builder runs after its simulator has started, so it can use the simulator's
// device path. Rows expecting 64 pass conflicting, missing or out-of-range options and start no
// simulator; their messages begin with the subcommand's name.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliDownload,
    testing::Values(
        TCliRow{"PortThatDoesNotExist",
                {},
                [](const TContext& c) {
                    // No simulator here: the device path names a file that does not exist in the
                    // temporary folder.
                    return QStringList{"download", "--device", c.folder + "/no-such-device", "--out", c.out};
                },
                6,
                QStringLiteral("Failed to open serial port \"")},
        TCliRow{"PortHeldByAnotherProgram",
                {"--no-prompt"},
                [](const TContext& c) { return Device(c, {}); },
                6,
                QStringLiteral("Failed to open serial port \""),
                true},
        TCliRow{"SerialTextWithALetter",
                {"--serial", "12a", "--pace", "full"},
                [](const TContext& c) {
                    // The simulator sends a serial number containing a letter. The row expects the
                    // invalid-data refusal with code 7, not a time-out.
                    return Device(c, {"--timeout", "10"});
                },
                7,
                InvalidData},
        TCliRow{"SampleOutOfRange",
                {"--samples", "1,65536", "--pace", "full"},
                [](const TContext& c) { return Device(c, {}); },
                7,
                InvalidData},
        TCliRow{"NoPromptWithinTheTimeOut",
                {"--no-prompt"},
                [](const TContext& c) {
                    // No prompt comes, so the 0.5 s time-out ends the wait with exit code 8 and
                    // the "no sensor answered" message.
                    return Device(c, {"--timeout", "0.5"});
                },
                8,
                QStringLiteral("No Pedal Effort Sensor answered on serial port \"")},
        TCliRow{"SensorSilentInTheMiddleOfItsAnswer",
                {"--count", "50", "--stop-after", "20"},
                [](const TContext& c) {
                    // The simulator stops after 20 of 50 samples. The exit code is the same 8 as
                    // for a missing prompt, but the message names the sensor that began to answer.
                    return Device(c, {"--timeout", "0.5"});
                },
                8,
                QStringLiteral("The Pedal Effort Sensor on serial port \"")},
        TCliRow{"SensorGoneInTheMiddleOfItsAnswer",
                {"--count", "50", "--vanish-after", "20"},
                [](const TContext& c) {
                    // The device disappears after 20 samples. Even with a 10 s time-out the row
                    // expects its own code 9 and message, not the time-out's 8.
                    return Device(c, {"--timeout", "10"});
                },
                9,
                QStringLiteral("The connection to the Pedal Effort Sensor on serial port \"")},
        TCliRow{"FolderOfTheOutputMissing",
                {"--samples", "1,2", "--pace", "full"},
                [](const TContext& c) {
                    // Only the output's folder is missing here, so the run ends with code 5; the
                    // old test.PED is not the target.
                    return QStringList{"download", "--device", c.link, "--out", c.folder + "/missing/x.PED"};
                },
                5,
                QStringLiteral("tarvix-cli: ")}, // the file and why first, then "Failed to write…"
        TCliRow{"BothPortAndDevice",
                {},
                [](const TContext& c) {
                    return QStringList{"download", "--port", "5", "--device", "/dev/null", "--out", c.out};
                },
                64,
                QStringLiteral("tarvix-cli: download: ")},
        TCliRow{"NoOutputFile",
                {},
                [](const TContext&) {
                    return QStringList{"download", "--port", "5"};
                },
                64,
                QStringLiteral("tarvix-cli: download: ")},
        TCliRow{"TimeOutOfZero",
                {},
                [](const TContext& c) {
                    return QStringList{"download", "--port", "5", "--out", c.out, "--timeout", "0"};
                },
                64,
                QStringLiteral("tarvix-cli: download: ")},
        TCliRow{"PortOutsideTheList",
                {},
                [](const TContext& c) {
                    // COM21 lies outside the port table, which ends at COM20 according to
                    // ComPortTableTest.
                    return QStringList{"download", "--port", "21", "--out", c.out};
                },
                64,
                QStringLiteral("tarvix-cli: download: ")}),
    [](const testing::TestParamInfo<TCliRow>& info) { return info.param.name; });

// Without --timeout, a silence in the answer ends after the settings' answer time-out, and a
// value that is none is named and the default used.
TEST(CliDownloadRefused, SilenceEndsAfterTheSettingsAnswerTimeOut) {
    // This is where QSettings in INI format keeps the user-scope file of the CLI's organization
    // and application under XDG_CONFIG_HOME, which RunCli points at this folder.
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Kelmor")));
    QFile ini(folder.filePath(QStringLiteral("Kelmor/Varento Pedal Effort Sensor.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Download]\nAnswerTimeOut=1\n");
    ini.close();
    // The simulator stops sending after 20 of 50 samples, so with no --timeout the download can
    // only end on the time-out from the settings.
    TSimulatorProcess sim({"--count", "50", "--stop-after", "20"});
    ASSERT_TRUE(sim.Started());
    const TRun run =
        RunCli({"download", "--device", sim.Link(), "--out", folder.filePath(QStringLiteral("x.PED"))},
               folder.path());
    EXPECT_EQ(run.exitCode, 8) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("sent nothing for 1 seconds"))) << run.err.toStdString();
    // 6000 ms leaves room for process start and device setup around the 1 s setting, while staying
    // well under the 10 s default.
    EXPECT_LT(run.ms, 6000) << "the default of 10 seconds was used";

    // Truncate replaces the earlier content. 0 is below the accepted range, and the device "none"
    // does not exist, so the run ends quickly; the warning must still come first on standard
    // error.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[Download]\nAnswerTimeOut=0\n");
    ini.close();
    const TRun warned = RunCli({"download", "--device", folder.filePath(QStringLiteral("none")), "--out",
                                folder.filePath(QStringLiteral("x.PED"))},
                               folder.path());
    EXPECT_TRUE(
        warned.err.startsWith(QStringLiteral("tarvix-cli: warning: the setting [Download] AnswerTimeOut=0")))
        << warned.err.toStdString();
}

// A sensor that answers the command only with its prompt, again and again, has not answered:
// the time-out runs from the command, and says so, while the prompts still come.
TEST(CliDownloadRefused, PromptsInsteadOfAnAnswerTimeOut) {
    QTemporaryDir folder;
    // An empty path fails the case before any simulator starts.
    const QString prompts = PromptsOnlyFile(folder);
    ASSERT_FALSE(prompts.isEmpty());
    TSimulatorProcess sim({"--raw", prompts});
    ASSERT_TRUE(sim.Started());
    const TRun run = RunCli({"download", "--device", sim.Link(), "--out",
                             folder.filePath(QStringLiteral("x.PED")), "--timeout", "0.5"});
    EXPECT_EQ(run.exitCode, 8) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("did not answer the download command within 0.5 seconds")))
        << run.err.toStdString();
    EXPECT_LT(run.ms, 1800) << "the prompts must not hold the time-out off";
    // No old file was placed here, so this shows that a time-out leaves no output file behind.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("x.PED"))));
}

TEST(CliDownloadSaves, DownloadedTestIsSavedStampedAndDescribed) {
    // The empty field in "10,,20,30" yields no sample: the saved file must hold three.
    TSimulatorProcess sim({"--serial", "4711", "--samples", "10,,20,30", "--pace", "full"});
    ASSERT_TRUE(sim.Started());
    QTemporaryDir folder;
    const QString out = folder.path() + QStringLiteral("/run.2.PED");
    // Taken before the run. The saved download time must fall between this and a reading after the
    // file is read back, with 1/86400 of Now()'s unit as slack at each end.
    const double before = toolkit::Now();
    const TRun run = RunCli({"download", "--device", sim.Link(), "--out", out, "--timeout", "10"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());

    TTarvixData saved;
    ASSERT_EQ(ReadPedFile(out, saved), TPedCode::PedOk);
    EXPECT_EQ(saved.SerialNo, 4711u);
    EXPECT_EQ(saved.SampleRate, 10);
    EXPECT_EQ(saved.Samples, (std::vector<int16_t>{10, 20, 30}));
    EXPECT_GE(saved.DownloadTime, before - 1.0 / 86400);
    EXPECT_LE(saved.DownloadTime, toolkit::Now() + 1.0 / 86400);

    // The expected figures fit three samples at SampleRate 10: a duration of 0.2 s spans the two
    // gaps between them, and 2.0 and 3.0 are the mean 20 and the peak 30 divided by ten. The
    // serial is shown with five digits.
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.value(0), QStringLiteral("File: ") + out);
    EXPECT_TRUE(lines.contains(QStringLiteral("Serial No.: 04711")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Samples: 3")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Duration (s): 0.2")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Average (N): 2.0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Peak (N): 3.0")));
}

TEST(CliDownloadSaves, PortNumberIsLookedUpInThePortTable) {
    TSimulatorProcess sim({"--samples", "7", "--pace", "full"});
    ASSERT_TRUE(sim.Started());
    {
        // The inner scope destroys the QSettings after sync, so COM7 is on disk before the CLI
        // reads it. The file lands under the XDG_CONFIG_HOME that main set, which the child
        // inherits because RunCli gets no configHome.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelmor"),
                           QStringLiteral("Varento Pedal Effort Sensor"));
        settings.setValue(QStringLiteral("Ports/COM7"), sim.Link());
        settings.sync();
    }
    QTemporaryDir folder;
    const QString out = folder.path() + QStringLiteral("/seven.PED");
    // --port 7 must resolve through the stored Ports/COM7 entry to the simulator, not to COM7's
    // default device.
    const TRun run = RunCli({"download", "--port", "7", "--out", out, "--timeout", "10"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    TTarvixData saved;
    ASSERT_EQ(ReadPedFile(out, saved), TPedCode::PedOk);
    EXPECT_EQ(saved.Samples, (std::vector<int16_t>{7}));
}

TEST(CliDownloadRefused, PermissionRefusalNamesTheGroupThatOwnsTheDevice) {
    // A device of group dialout that only its group may use, opened by an account outside it.
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    const struct group* dialout = ::getgrnam("dialout");
    if (setpriv.isEmpty() || !dialout || ::geteuid() != 0)
        GTEST_SKIP() << "needs root, setpriv and the group dialout";
    const gid_t dialoutGid = dialout->gr_gid;
    // A folder the other account may enter (QTemporaryDir makes private ones).
    const QByteArray folder =
        QDir::tempPath().toLocal8Bit() + "/tarvix-perm-" + QByteArray::number(::getpid());
    // Named by the process id so the other account can enter it with mode 0755; the assertion
    // fails if a folder of that name already exists.
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const QByteArray device = folder + "/ttyUSB0";
    // A umask of 0 keeps the 0660 mode exact, so only the owner and the group may open the node;
    // the previous mask is restored right after.
    const mode_t oldMask = ::umask(0);
    const int fd = ::open(device.constData(), O_CREAT | O_WRONLY, 0660);
    ::umask(oldMask);
    ASSERT_GE(fd, 0);
    // Root stays the owner while the group becomes dialout.
    EXPECT_EQ(::fchown(fd, 0, dialoutGid), 0);
    ::close(fd);
    QProcess process;
    // setpriv runs the CLI as uid and gid 65534 with no supplementary groups, so the process is
    // outside dialout and opening the device is refused.
    process.start(setpriv,
                  {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                   QStringLiteral("--clear-groups"), Cli(), QStringLiteral("download"),
                   QStringLiteral("--device"), QString::fromLocal8Bit(device), QStringLiteral("--out"),
                   QString::fromLocal8Bit(folder) + QStringLiteral("/out.PED"), QStringLiteral("--timeout"),
                   QStringLiteral("1")});
    const bool finished = process.waitForFinished(30000);
    // The device and folder are removed before any assertion, so a failed check leaves neither
    // behind.
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    ::unlink(device.constData());
    ::rmdir(folder.constData());
    ASSERT_TRUE(finished);
    EXPECT_EQ(process.exitCode(), 6) << err.toStdString();
    const struct passwd* nobody = ::getpwuid(65534);
    // The expected hint names the account looked up for uid 65534, or "$USER" when that uid has no
    // entry.
    const QString account = nobody ? QString::fromLocal8Bit(nobody->pw_name) : QStringLiteral("$USER");
    // %1 is the device path and appears three times; %2 is the account.
    EXPECT_TRUE(
        err.contains(QStringLiteral("\"%1\".  The specified serial port is either invalid, or it is already "
                                    "in use by another application.\n(%1: Permission denied)\nYour account "
                                    "must be a member of the group \"dialout\" that owns %1 (sudo adduser "
                                    "%2 dialout, then log in again).\n")
                         .arg(QString::fromLocal8Bit(device), account)))
        << err.toStdString();
}

} // namespace

// XDG_CONFIG_HOME is set before QCoreApplication and before any QSettings use. Settings written by
// the tests, and read by every CLI child that inherits the variable, therefore land in this
// folder, which is removed when main returns.
int main(int argc, char** argv) {
    // Each case runs in its own process with its own settings folder.
    QTemporaryDir settingsFolder;
    if (settingsFolder.isValid())
        qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
