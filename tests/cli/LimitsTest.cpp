// tarvix-cli at the edges of the machine: a signal in the middle of a large export, and a file
// that announces more samples than memory can hold.

#include "support/PedBytes.h"
#include "support/RawTool.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray ReadAll(const QByteArray& path) {
    QFile f(QFile::decodeName(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Interrupted : public testing::TestWithParam<int> {};

TEST_P(Interrupted, ExportLeavesNoFileBehind) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    {
        // Eight million samples: the workbook export takes seconds, so the signal lands in it
        // however loaded the machine is.
        QFile in(dir.filePath(QStringLiteral("in.PED")));
        ASSERT_TRUE(in.open(QIODevice::WriteOnly));
        constexpr uint32_t count = 8'000'000;
        in.write(PedOfEqualSamples(count));
    }
    const QByteArray errPath = folder + "/../interrupt-stderr.txt";
    const pid_t child = StartTool({"convert", folder + "/in.PED", folder + "/out.xls"}, errPath);
    ASSERT_GT(child, 0);
    ASSERT_TRUE(WaitUntilWritingInto(child, folder)) << "the export never began";
    ASSERT_EQ(::kill(child, GetParam()), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam()) << "status " << status;
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("in.PED")});
}

INSTANTIATE_TEST_SUITE_P(Signals, Interrupted, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(strsignal(info.param)); });

TEST(OutOfMemory, AHugeAnnouncedTestGivesOurMessageAndItsExitCode) {
#if TARVIX_SANITIZED
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit under an address-space limit";
#endif
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("huge.PED")));
    {
        // The header announces 4,294,967,295 samples and the file really holds them (sparse).
        QFile f(QFile::decodeName(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PedHeader(0xFFFFFFFFu));
        ASSERT_TRUE(f.resize(f.size() + 2 * qint64(0xFFFFFFFFu)));
    }
    const QByteArray errPath = QFile::encodeName(dir.filePath(QStringLiteral("stderr.txt")));
    const pid_t child = StartTool({"info", path}, errPath, {QByteArray(), rlim_t(1) << 30});
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 13);
    EXPECT_EQ(ReadAll(errPath).toStdString(),
              "tarvix-cli: " + path.toStdString() +
                  ": Cannot allocate memory\nNot enough memory to open the file \"" + path.toStdString() +
                  "\".\n");
}

// Under an address-space limit a command that writes a PDF document either writes it whole or ends
// with our out-of-memory exit and message and leaves no file; never a signal from inside Qt.
// The limits span the range in which Qt's PDF engine once aborted (its page compression needs
// twenty million bytes at once) or crashed on an allocation it does not check.
struct TMemoryLimitCase {
    const char* Name;
    std::vector<QByteArray> Args; // "IN" and "OUT" stand for the test's files
    const char* Output;
    const char* Message; // the out-of-memory message, %1 the output's path
};

class UnderAMemoryLimit : public testing::TestWithParam<TMemoryLimitCase> {};

TEST_P(UnderAMemoryLimit, WritesWholeOrSaysOutOfMemory) {
#if TARVIX_SANITIZED
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit under an address-space limit";
#endif
    const TMemoryLimitCase& c = GetParam();
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    {
        QFile in(dir.filePath(QStringLiteral("in.PED")));
        ASSERT_TRUE(in.open(QIODevice::WriteOnly));
        in.write(PedOfBrakeTest(42, 2011, 7, 14, 450.0, 2000));
    }
    const QByteArray out = folder + "/" + c.Output;
    std::vector<QByteArray> args;
    for (const QByteArray& arg : c.Args)
        args.push_back(arg == "IN" ? folder + "/in.PED" : arg == "OUT" ? out : arg);
    const QByteArray errPath = folder + "/../" + c.Output + "-stderr.txt";
    bool ranOut = false, wrote = false;
    for (const rlim_t megabytes : {100, 105, 110, 115, 120, 125, 130, 150, 0}) {
        SCOPED_TRACE(testing::Message() << "limit " << megabytes << " MB");
        const pid_t child = StartTool(args, errPath, {QByteArray(), megabytes * 1'000'000});
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        const QByteArray err = ReadAll(errPath);
        const QByteArray written = ReadAll(out);
        if (WEXITSTATUS(status) == 13) {
            ranOut = true;
            EXPECT_TRUE(err.contains(QString::fromLatin1(c.Message).arg(QString::fromUtf8(out)).toUtf8()))
                << err.toStdString();
            EXPECT_EQ(QDir(dir.path())
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      QStringList{QStringLiteral("in.PED")});
        } else {
            ASSERT_EQ(WEXITSTATUS(status), 0) << err.toStdString();
            wrote = true;
            // Whole: the document ends with its end-of-file mark.
            EXPECT_TRUE(written.startsWith("%PDF-") && written.trimmed().endsWith("%%EOF"))
                << written.right(40).toStdString();
        }
        QFile::remove(QFile::decodeName(out));
    }
    EXPECT_TRUE(ranOut) << "no limit was tight enough to matter";
    EXPECT_TRUE(wrote);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UnderAMemoryLimit,
    testing::Values(
        TMemoryLimitCase{
            "Report", {"report", "IN", "OUT"}, "r.pdf", "Not enough memory to print the report to \"%1\"."},
        TMemoryLimitCase{"Compare",
                         {"compare", "IN", "IN", "--out", "OUT"},
                         "c.pdf",
                         "Not enough memory to print the comparison to \"%1\"."},
        TMemoryLimitCase{
            "GraphPdf", {"graph", "IN", "OUT"}, "g.pdf", "Not enough memory to draw the graph to \"%1\"."}),
    [](const auto& info) { return std::string(info.param.Name); });

// Long commands tell their progress on standard error when it is a terminal, and clear it
// before they end; a file or a pipe gets no progress at all.
struct TProgressCase {
    const char* Name;
    const char* Command;
    const char* Output;
    bool Terminal;
};

class TerminalProgress : public testing::TestWithParam<TProgressCase> {};

TEST_P(TerminalProgress, ShowsOnATerminalOnlyAndIsClearedAtTheEnd) {
    const TProgressCase& c = GetParam();
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    {
        QFile in(dir.filePath(QStringLiteral("in.PED")));
        ASSERT_TRUE(in.open(QIODevice::WriteOnly));
        const uint32_t count = std::string_view(c.Command) == "report" ? 30'000 : 2'000'000;
        in.write(PedOfEqualSamples(count));
    }
    int master = -1;
    QByteArray errPath = folder + "/stderr.txt";
    if (c.Terminal) {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(::grantpt(master), 0);
        ASSERT_EQ(::unlockpt(master), 0);
        errPath = ::ptsname(master);
    }
    const pid_t child = StartTool({c.Command, folder + "/in.PED", folder + "/" + c.Output}, errPath);
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    QByteArray err;
    if (c.Terminal) {
        char buffer[4096];
        ::fcntl(master, F_SETFL, O_NONBLOCK);
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
            err.append(buffer, n);
        ::close(master);
        EXPECT_TRUE(err.startsWith("\rWriting") && err.count(" %") >= 2) << err.toStdString();
        EXPECT_TRUE(err.endsWith("\r\033[K")) << "the line is cleared at the end";
    } else {
        err = ReadAll(errPath);
        EXPECT_EQ(err, QByteArray()) << err.toStdString();
    }
    EXPECT_GT(QFileInfo(dir.filePath(QString::fromLatin1(c.Output))).size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, TerminalProgress,
                         testing::Values(TProgressCase{"ConvertOnATerminal", "convert", "out.csv", true},
                                         TProgressCase{"ConvertIntoAFile", "convert", "out.csv", false},
                                         TProgressCase{"ReportOnATerminal", "report", "out.pdf", true},
                                         TProgressCase{"ReportIntoAFile", "report", "out.pdf", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
