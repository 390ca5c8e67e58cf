// A file system without unnamed files (a FUSE mount, as network and user-space file systems
// often are): saves fall back to a short hidden name beside the target, and still leave
// nothing behind after a success, a failure or a signal in the middle of the write.
#include "FaultSupport.h"
#include "files/AtomicFile.h"
#include "support/PedBytes.h"
#include "support/RawTool.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace faults;

// A private folder mounted through bindfs onto another, unmounted when the object goes.
// Usable only where that mount really refuses unnamed files.
class TFuseMount {
public:
    TFuseMount() {
        const QString bindfs = QStandardPaths::findExecutable(QStringLiteral("bindfs"));
        if (!PrivateMounts || bindfs.isEmpty() || !QFile::exists(QStringLiteral("/dev/fuse")))
            return;
        Mounted = QProcess::execute(bindfs, {Backing.path(), Mount.path()}) == 0;
        const int fd = Mounted ? ::open(Path().constData(), O_TMPFILE | O_WRONLY, 0600) : -1;
        NoUnnamedFiles = Mounted && fd < 0 && errno == EOPNOTSUPP;
        if (fd >= 0)
            ::close(fd);
    }
    ~TFuseMount() {
        if (Mounted)
            QProcess::execute(QStringLiteral("fusermount"), {QStringLiteral("-u"), Mount.path()});
    }
    TFuseMount(const TFuseMount&) = delete;
    TFuseMount& operator=(const TFuseMount&) = delete;

    QByteArray Path() const { return QFile::encodeName(Mount.path()); }
    QString Folder() const { return Mount.path(); }
    bool Mounted = false;
    bool NoUnnamedFiles = false;

private:
    QTemporaryDir Backing;
    QTemporaryDir Mount;
};

enum class TEnding { Written, FileSizeLimit, Interrupted, Terminated };

struct TFallbackCase {
    const char* Name;
    TEnding Ending;
};
void PrintTo(const TFallbackCase& c, std::ostream* os) {
    *os << c.Name;
}

class NoUnnamedFiles : public testing::TestWithParam<TFallbackCase> {};

TEST_P(NoUnnamedFiles, SavesThroughAHiddenNameAndLeavesNothingElse) {
    const TFallbackCase& c = GetParam();
    TFuseMount mount;
    if (!mount.NoUnnamedFiles)
        GTEST_SKIP() << "needs a private mount table, /dev/fuse and bindfs";
    const QString target = mount.Folder() + QStringLiteral("/out.xls");
    const QByteArray older = "older file\r\n";
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(older);
    }
    QByteArray expected = older;
    switch (c.Ending) {
    case TEnding::Written: {
        const QByteArray bytes(300'000, 'n');
        ASSERT_TRUE(SaveAtomically(target, bytes));
        expected = bytes;
        break;
    }
    case TEnding::FileSizeLimit: {
        const TFileSizeLimit limit(100'000);
        ASSERT_TRUE(limit.Applied);
        const TWriteResult written = SaveAtomically(target, QByteArray(300'000, 'n'));
        EXPECT_EQ(written.Code, TWriteCode::WriteFailed);
        EXPECT_EQ(written.Error, EFBIG);
        break;
    }
    case TEnding::Interrupted:
    case TEnding::Terminated: {
        QTemporaryDir input;
        QFile in(input.filePath(QStringLiteral("in.PED")));
        ASSERT_TRUE(in.open(QIODevice::WriteOnly));
        in.write(PedOfEqualSamples(8'000'000)); // seconds of workbook export
        in.close();
        // The child shares this process's mount table, so it writes through the same mount.
        const pid_t child =
            StartTool({"convert", QFile::encodeName(in.fileName()), QFile::encodeName(target)},
                      QFile::encodeName(input.filePath(QStringLiteral("stderr.txt"))));
        ASSERT_GT(child, 0);
        ASSERT_TRUE(WaitUntilWritingInto(child, QFile::encodeName(mount.Folder())))
            << "the export never began";
        const int signal = c.Ending == TEnding::Interrupted ? SIGINT : SIGTERM;
        ASSERT_EQ(::kill(child, signal), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        break;
    }
    }
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == expected);
    EXPECT_EQ(Listing(mount.Folder()), QStringList{QStringLiteral("out.xls")}) << "no hidden file left";
}

INSTANTIATE_TEST_SUITE_P(Fallback, NoUnnamedFiles,
                         testing::Values(TFallbackCase{"Written", TEnding::Written},
                                         TFallbackCase{"FileSizeLimit", TEnding::FileSizeLimit},
                                         TFallbackCase{"Interrupted", TEnding::Interrupted},
                                         TFallbackCase{"Terminated", TEnding::Terminated}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
