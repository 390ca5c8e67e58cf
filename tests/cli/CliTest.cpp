// Runs the built tarvix-cli as a user would and checks its output, files and exit status.

#include "data/Messages.h"
#include "data/Tarvixdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Adjacent string literals join at compile time, so TARVIX_BINARY_DIR must expand to a string
// literal; the tests start this build's program, not one found on the PATH.
const QString Binary = QStringLiteral(TARVIX_BINARY_DIR "/cli/tarvix-cli");

// Golden is 29 bytes long. The tests cut and splice it at fixed offsets and quote byte counts
// taken from it, so changing these bytes means changing those slices and messages too.
const QByteArray Golden = QByteArray::fromHex("5045441A01002A000000"
                                              "0503DB07"
                                              "0E0709FA00"
                                              "02000000"
                                              "0A00"
                                              "7B00FCFF");

// exitCode keeps -1 and both texts stay empty when the tool does not end normally, so any test
// expecting a real status fails.
struct CliRun {
    int exitCode = -1;
    QString out, err;
};

// LC_ALL overrides LANG and every other LC_ variable, so the tool's number and date formatting
// follows the given locale whatever the machine is set to; the rest of the test's environment is
// passed on unchanged.
CliRun runCli(const QStringList& args, const QString& locale = QStringLiteral("en_US.UTF-8")) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    p.setProcessEnvironment(env);
    p.start(Binary, args);
    CliRun r;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

class Cli : public testing::Test {
protected:
    QTemporaryDir dir;
    // Returns the absolute path even when opening fails; that failure is recorded but does not
    // stop the test, which then fails again on the tool's output.
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

struct InfoCase {
    const char* name;
    const char* locale;
    std::vector<int16_t> samples;
    const char* expected; // %1 stands for the file's full path
};

// Samples count in tenths of a newton: 123 and -4 give a peak of 12.3 and a mean of 5.95, printed
// 6.0, over (2 − 1) / 10 = 0.1 s; the German row uses the int16 extremes, whose mean 32766 / 3 =
// 10922 tenths prints as 1.092,2.
const InfoCase InfoCases[] = {
    {"EnglishFigures",
     "en_US.UTF-8",
     {123, -4},
     "File: %1\nSerial No.: 00042\nDownloaded: 3/5/2011 2:07:09 PM\nSample rate: 10\nSamples: 2\n"
     "Duration (s): 0.1\nAverage (N): 6.0\nPeak (N): 12.3\n"},
    {"GermanFiguresWithThousands",
     "de_DE.UTF-8",
     {32767, 32767, -32768},
     "File: %1\nSerial No.: 00042\nDownloaded: 05.03.2011 14:07:09\nSample rate: 10\nSamples: 3\n"
     "Duration (s): 0,2\nAverage (N): 1.092,2\nPeak (N): 3.276,7\n"},
    {"NoSamplesLeavesTheDurationEmpty",
     "en_US.UTF-8",
     {},
     "File: %1\nSerial No.: 00042\nDownloaded: 3/5/2011 2:07:09 PM\nSample rate: 10\nSamples: 0\n"
     "Duration (s): \nAverage (N): 0.0\nPeak (N): 0.0\n"},
};

class Info : public Cli, public testing::WithParamInterface<InfoCase> {};

TEST_P(Info, PrintsOneLabelledLinePerItem) {
    const InfoCase& c = GetParam();
    // Keeps Golden's first 19 bytes and rebuilds the rest from the row: a 4-byte sample count, the
    // bytes 0A 00 as in Golden, then two bytes per sample, both in the machine's byte order, so
    // the count always matches the data.
    QByteArray bytes = Golden.left(19);
    const auto count = static_cast<quint32>(c.samples.size());
    bytes.append(reinterpret_cast<const char*>(&count), 4).append("\x0A\x00", 2);
    bytes.append(reinterpret_cast<const char*>(c.samples.data()),
                 static_cast<qsizetype>(2 * c.samples.size()));
    // The space and the non-ASCII letter check that the tool takes such a path as given and prints
    // it back unchanged.
    const QString path = write(QStringLiteral("Prüfung 7.PED"), bytes);
    const CliRun r = runCli({QStringLiteral("info"), path}, QString::fromLatin1(c.locale));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), QString::fromUtf8(c.expected).arg(path).toStdString());
    EXPECT_TRUE(r.err.isEmpty());
}

// Each instance is named after its row, so row names may hold only letters, digits and
// underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Cases, Info, testing::ValuesIn(InfoCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadFailureCase {
    const char* name;
    QByteArray bytes; // empty: no file at all
    TPedCode code;
    int exitCode;       // as documented in the usage text
    const char* reason; // the cause, first: "tarvix-cli: FILE: reason", then the message
};

// Golden is 29 bytes, so left(27) cuts its last two and left(12) stops where the tool expects 25;
// LaterVersion and ThirtyFirstOfApril replace two bytes at offsets 4 and 10 and keep all 29, so
// only the content checks can reject them.
const ReadFailureCase ReadFailureCases[] = {
    {"MissingFileIsAReadFailure", QByteArray(), TPedCode::PedReadFailed, 1, "No such file or directory"},
    {"TruncatedFileIsAReadFailure", Golden.left(27), TPedCode::PedReadFailed, 1,
     "the file ends after 27 of 29 bytes"},
    {"HeaderCutShortIsAReadFailure", Golden.left(12), TPedCode::PedReadFailed, 1,
     "the file ends after 12 of 25 bytes"},
    {"WrongSignature", "PEDX", TPedCode::PedBadSignature, 2, ""},
    {"LaterVersion", Golden.left(4) + QByteArray::fromHex("0200") + Golden.mid(6), TPedCode::PedLaterVersion,
     3, ""},
    {"ThirtyFirstOfApril", Golden.left(10) + QByteArray::fromHex("1F04") + Golden.mid(12),
     TPedCode::PedInvalidData, 4, ""},
};

class ReadFailure : public Cli, public testing::WithParamInterface<ReadFailureCase> {};

TEST_P(ReadFailure, ExitsWithTheReaderResultAndItsMessage) {
    const ReadFailureCase& c = GetParam();
    const QString path = c.bytes.isEmpty() ? dir.filePath(QStringLiteral("absent.PED"))
                                           : write(QStringLiteral("bad.PED"), c.bytes);
    const QString out = dir.filePath(QStringLiteral("out.PED"));
    for (const QStringList& args :
         {QStringList{QStringLiteral("info"), path}, QStringList{QStringLiteral("convert"), path, out}}) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << args.first().toStdString();
        // *c.reason is false for an empty string; the expected text is then the message line
        // alone, with no cause line before it.
        EXPECT_EQ(
            r.err.toStdString(),
            ((*c.reason ? QStringLiteral("tarvix-cli: %1: %2\n").arg(path, QString::fromLatin1(c.reason))
                        : QString()) +
             PedResultMessage(c.code, path) + QLatin1Char('\n'))
                .toStdString());
        EXPECT_TRUE(r.out.isEmpty());
    }
    // Checked after both runs: a failed read must not leave even an empty or partial output file.
    EXPECT_FALSE(QFile::exists(out));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadFailure, testing::ValuesIn(ReadFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Golden plus four junk bytes goes in and exactly Golden must come out, so convert writes back the
// test it read and nothing after it; the names vary the case of the extension and include
// non-ASCII characters.
TEST_F(Cli, ConvertWritesTheSameTestBackWithoutTrailingBytes) {
    const QString in = write(QStringLiteral("in.PED"), Golden + "junk");
    for (const QString& name :
         {QStringLiteral("out.PED"), QStringLiteral("lower.ped"), QStringLiteral("日本.Ped")}) {
        const CliRun r = runCli({QStringLiteral("convert"), in, dir.filePath(name)});
        EXPECT_EQ(r.exitCode, 0) << name.toStdString() << r.err.toStdString();
        EXPECT_EQ(read(dir.filePath(name)), Golden) << name.toStdString();
    }
}

// QProcess is used directly to run in the test's folder, where the relative input resolves;
// "missing" is never made, so writing fails with status 5 and the message names the full path
// built from that folder.
TEST_F(Cli, ConvertTakesRelativePathsAndNamesTheFullPathWhenWritingFails) {
    write(QStringLiteral("in.PED"), Golden);
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(Binary, {QStringLiteral("convert"), QStringLiteral("in.PED"), QStringLiteral("missing/out.PED")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 5);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()).toStdString(),
              (QStringLiteral("tarvix-cli: %1: No such file or directory\n")
                   .arg(dir.filePath(QStringLiteral("missing/out.PED"))) +
               WriteFailureMessage(dir.filePath(QStringLiteral("missing/out.PED"))) + QLatin1Char('\n'))
                  .toStdString());
}

TEST_F(Cli, ConvertOverAFolderKeepsTheFolderAndFails) {
    const QString in = write(QStringLiteral("in.PED"), Golden);
    const QString target = dir.filePath(QStringLiteral("folder.PED"));
    ASSERT_TRUE(QDir().mkdir(target));
    const CliRun r = runCli({QStringLiteral("convert"), in, target});
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_TRUE(QFileInfo(target).isDir());
}

// usageOnStdout selects the stream that must hold the usage; the other must stay empty.
struct UsageCase {
    const char* name;
    QStringList args;
    int code;
    bool usageOnStdout;
};

// Asking for help exits 0 with the usage on standard output, any misuse exits 64 with it on
// standard error; the test creates none of the files named, so 64 rather than 1 shows the
// arguments are checked first.
const UsageCase UsageCases[] = {
    {"HelpPrintsUsage", {"--help"}, 0, true},
    {"ShortHelpPrintsUsage", {"-h"}, 0, true},
    {"CommandHelpPrintsUsage", {"info", "--help"}, 0, true},
    {"NoCommand", {}, 64, false},
    {"UnknownCommand", {"frobnicate"}, 64, false},
    {"InfoWithoutFile", {"info"}, 64, false},
    {"InfoWithTwoFiles", {"info", "a.PED", "b.PED"}, 64, false},
    {"ConvertWithOneFile", {"convert", "a.PED"}, 64, false},
    {"ConvertToUnknownType", {"convert", "a.PED", "b.txt"}, 64, false},
    {"ConvertToNameWithoutType", {"convert", "a.PED", "b"}, 64, false},
    {"PortsUnknownAction", {"ports", "list"}, 64, false},
    {"PortsSetWithoutDevice", {"ports", "set", "5"}, 64, false},
    {"PortsResetWithExtra", {"ports", "reset", "5", "/dev/ttyUSB0"}, 64, false},
    {"PortsNumberOutOfRange", {"ports", "reset", "21"}, 64, false},
    {"PortsRelativeDevice", {"ports", "set", "COM5", "ttyUSB0"}, 64, false},
    {"PortsDeviceThatIsAFolder", {"ports", "set", "5", "/tmp"}, 64, false},
    // An empty value is no value: not the option left out.
    {"AnalyseEmptyProfile", {"analyse", "a.PED", "--profile", ""}, 64, false},
    {"CompareEmptyProfile", {"compare", "a.PED", "--profile="}, 64, false},
    {"CompareEmptyBaseline", {"compare", "a.PED", "--baseline", ""}, 64, false},
};

class Usage : public testing::TestWithParam<UsageCase> {};

TEST_P(Usage, ExitStatusAndWhereTheUsageGoes) {
    const UsageCase& c = GetParam();
    const CliRun r = runCli(c.args);
    EXPECT_EQ(r.exitCode, c.code);
    const QString& usageStream = c.usageOnStdout ? r.out : r.err;
    const QString& otherStream = c.usageOnStdout ? r.err : r.out;
    // A misuse begins with a "tarvix-cli: " line saying what was wrong, and either way the full
    // usage follows, which the convert line stands for.
    EXPECT_TRUE(usageStream.startsWith(c.usageOnStdout ? QStringLiteral("Usage: tarvix-cli")
                                                       : QStringLiteral("tarvix-cli: ")))
        << usageStream.toStdString();
    EXPECT_TRUE(usageStream.contains(QStringLiteral("convert IN.PED OUT")));
    EXPECT_TRUE(otherStream.isEmpty()) << otherStream.toStdString();
}

// Each option is listed under the command that takes it: report takes --details, graph refuses it.
TEST_F(Cli, HelpListsDetailsUnderReportOnly) {
    const QStringList lines = runCli({QStringLiteral("--help")}).out.split(QLatin1Char('\n'));
    // Gives the first help line whose text, leading spaces removed, begins with the command and "
    // IN.PED", or an empty string.
    const auto usageOf = [&](const QString& command) {
        for (const QString& line : lines)
            if (line.trimmed().startsWith(command + QStringLiteral(" IN.PED")))
                return line;
        return QString();
    };
    ASSERT_FALSE(usageOf(QStringLiteral("report")).isEmpty());
    EXPECT_TRUE(usageOf(QStringLiteral("report")).contains(QStringLiteral("--details")));
    EXPECT_FALSE(usageOf(QStringLiteral("graph")).contains(QStringLiteral("--details")));
    // A valid input, so the expected 64 is graph refusing --details, not a read failure.
    const QString in = write(QStringLiteral("in.PED"), Golden);
    EXPECT_EQ(runCli({QStringLiteral("graph"), in, dir.filePath(QStringLiteral("g.png")),
                      QStringLiteral("--details")})
                  .exitCode,
              64);
}

INSTANTIATE_TEST_SUITE_P(Cases, Usage, testing::ValuesIn(UsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
