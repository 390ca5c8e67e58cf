// Every writer of tarvix-cli (PED, CSV, XLS, PDF) against every kind of target a user can name:
// the exit status, the message, what the target is afterwards, and that the folder holds no
// file the run left behind. The tool is run with raw argument bytes, so names that are not
// valid UTF-8 reach it as they are.

#include "support/RawTool.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A short test: 3 samples at 10 per second.
const QByteArray TestBytes =
    QByteArray::fromHex("5045441A01002A0000000503DB070E0709FA00030000000A007B00FCFF1000");

// ExitCode stays -1 when the child didn't start, wasn't reaped, or ended by a signal.
struct TRawRun {
    int ExitCode = -1;
    QByteArray Err;
};

// Standard error goes to a file one level above the folder, so it never appears among the entries
// the test compares.
TRawRun RunRaw(const QByteArray& folder, const std::vector<QByteArray>& args) {
    const QByteArray errPath = folder + "/../stderr.txt";
    const pid_t child = StartTool(args, errPath, {folder});
    TRawRun run;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.ExitCode = WEXITSTATUS(status);
    QFile err(QFile::decodeName(errPath));
    if (err.open(QIODevice::ReadOnly))
        run.Err = err.readAll();
    return run;
}

// Ext selects the writer through the output name; Name becomes the suffix of the test name.
struct TWriter {
    const char* Name;
    const char* Command; // convert or report
    const char* Ext;
};
const TWriter Writers[] = {{"ped", "convert", ".PED"},
                           {"csv", "convert", ".csv"},
                           {"xls", "convert", ".xls"},
                           {"pdf", "report", ".pdf"}};

enum class TAfter {
    Written,
    LinkToWritten,
    StillDevice,
    StillFifo,
    StillFolder,
    StillSocket,
    Absent,
    Unchanged
};

// Make runs before the first listing of the folder, so what it creates counts as already present.
struct TKind {
    const char* Name;
    // Makes the target in `folder` for a writer's extension; returns the name to hand over.
    QByteArray (*Make)(const QByteArray& folder, const QByteArray& ext);
    int ExitCode;
    const char* Message; // a part of standard error; empty: nothing expected
    TAfter After;
};

// Plain writes the 5 bytes "older", so a target larger than 5 bytes afterwards shows it was
// replaced.
QByteArray Plain(const QByteArray& folder, const QByteArray& ext) {
    QFile f(QFile::decodeName(folder + "/out" + ext));
    f.open(QIODevice::WriteOnly);
    f.write("older");
    return "out" + ext;
}

const TKind Kinds[] = {
    {"regular_file_is_replaced", Plain, 0, "", TAfter::Written},
    {"link_to_a_file_replaces_the_file_and_stays_a_link",
     [](const QByteArray& folder, const QByteArray& ext) {
         // The link holds the relative name "out<ext>", so it resolves inside the same folder.
         Plain(folder, ext);
         ::symlink(("out" + ext).constData(), (folder + "/link" + ext).constData());
         return "link" + ext;
     },
     0, "", TAfter::LinkToWritten},
    {"character_device_is_written_in_place",
     [](const QByteArray& folder, const QByteArray& ext) {
         ::symlink("/dev/null", (folder + "/dev" + ext).constData());
         // The symlink points at /dev/null. Writing through it must leave both the link and the
         // device in place, with no replacement file.
         return "dev" + ext;
     },
     0, "", TAfter::StillDevice},
    {"full_device_fails_with_its_reason",
     [](const QByteArray& folder, const QByteArray& ext) {
         ::symlink("/dev/full", (folder + "/full" + ext).constData());
         return "full" + ext;
     },
     5, "No space left on device", TAfter::StillDevice},
    {"fifo_without_reader_fails_at_once",
     [](const QByteArray& folder, const QByteArray& ext) {
         ::mkfifo((folder + "/fifo" + ext).constData(), 0644);
         // The expected text is that of ENXIO, which a non-blocking write-open of a FIFO with no
         // reader returns instead of waiting.
         return "fifo" + ext;
     },
     5, "No such device or address", TAfter::StillFifo},
    {"folder_is_refused",
     [](const QByteArray& folder, const QByteArray& ext) {
         QDir().mkpath(QFile::decodeName(folder + "/dir" + ext));
         return "dir" + ext;
     },
     5, "Is a directory", TAfter::StillFolder},
    {"socket_is_refused",
     [](const QByteArray& folder, const QByteArray& ext) {
         // The socket file stays after the descriptor is closed; that file is the target.
         const QByteArray path = folder + "/sock" + ext;
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
         ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
         ::close(fd);
         // Opening a socket file for writing fails with ENXIO, the same text as the FIFO case.
         return "sock" + ext;
     },
     5, "No such device or address", TAfter::StillSocket},
    {"missing_folder_fails_with_its_reason",
     [](const QByteArray&, const QByteArray& ext) { return "missing/out" + ext; }, 5,
     "No such file or directory", TAfter::Absent},
    {"name_of_255_bytes_saves",
     [](const QByteArray&, const QByteArray& ext) { return QByteArray(255 - ext.size(), 'n') + ext; }, 0, "",
     TAfter::Written},
    {"name_not_valid_utf8_is_refused",
     [](const QByteArray&, const QByteArray& ext) { return "bad\xff" + ext; }, 64, "not valid UTF-8",
     TAfter::Absent},
    {"same_file_as_the_input_is_refused",
     [](const QByteArray&, const QByteArray&) { return QByteArray("in.PED"); }, 64, "is the input file",
     TAfter::Unchanged},
    // The test details beside the input are read with it (report --details, compare): never
    // replaced by an output. (convert refuses the .json name as no type, also with 64.)
    {"test_details_of_the_input_are_refused",
     [](const QByteArray& folder, const QByteArray&) {
         // The .json holds TestBytes, so the Unchanged check compares against the same bytes as
         // for in.PED.
         QFile record(QFile::decodeName(folder + "/in.PED.json"));
         record.open(QIODevice::WriteOnly);
         record.write(TestBytes);
         return QByteArray("in.PED.json");
     },
     64, "", TAfter::Unchanged},
};

// The tests cover every kind with every writer: 12 kinds times 4 writers give 48 tests.
class TargetKinds : public testing::TestWithParam<std::tuple<TKind, TWriter>> {};

// Hidden and system entries are included, so a leftover dot-file, FIFO or socket shows up in the
// comparison.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST_P(TargetKinds, EachWriterHandlesTheTarget) {
    const auto& [kind, writer] = GetParam();
    QTemporaryDir root;
    // The work subfolder keeps stderr.txt, written to its parent, out of the compared listing.
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("work")));
    const QByteArray folder = QFile::encodeName(root.filePath(QStringLiteral("work")));
    {
        QFile in(QFile::decodeName(folder + "/in.PED"));
        ASSERT_TRUE(in.open(QIODevice::WriteOnly));
        in.write(TestBytes);
    }
    const QByteArray target = kind.Make(folder, writer.Ext);
    const QStringList before = Entries(QString::fromUtf8(folder));

    const TRawRun run = RunRaw(folder, {writer.Command, "in.PED", target});
    EXPECT_EQ(run.ExitCode, kind.ExitCode) << run.Err.toStdString();
    if (*kind.Message) {
        EXPECT_TRUE(run.Err.contains(kind.Message)) << run.Err.toStdString();
    }

    const QByteArray path = folder + "/" + target;
    struct stat info {};
    struct stat link {};
    // stat follows links and lstat does not. Existence comes from stat, so a dangling link counts
    // as absent.
    const bool exists = ::stat(path.constData(), &info) == 0;
    ::lstat(path.constData(), &link);
    switch (kind.After) {
    case TAfter::Written:
    case TAfter::LinkToWritten: {
        ASSERT_TRUE(exists && S_ISREG(info.st_mode));
        EXPECT_GT(info.st_size, 5) << "the older content was replaced";
        EXPECT_EQ(S_ISLNK(link.st_mode), kind.After == TAfter::LinkToWritten);
        break;
    }
    case TAfter::StillDevice:
        // stat must report a character device and lstat a link, so the link wasn't replaced by a
        // file.
        EXPECT_TRUE(exists && S_ISCHR(info.st_mode));
        EXPECT_TRUE(S_ISLNK(link.st_mode));
        break;
    case TAfter::StillFifo:
        EXPECT_TRUE(exists && S_ISFIFO(info.st_mode));
        break;
    case TAfter::StillFolder:
        EXPECT_TRUE(exists && S_ISDIR(info.st_mode));
        break;
    case TAfter::StillSocket:
        EXPECT_TRUE(exists && S_ISSOCK(info.st_mode));
        break;
    case TAfter::Absent:
        EXPECT_FALSE(exists);
        break;
    case TAfter::Unchanged: {
        QFile in(QFile::decodeName(path));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), TestBytes);
        break;
    }
    }
    QStringList after = Entries(QFile::decodeName(folder));
    // Only a newly created target may be extra. In name_of_255_bytes_saves the 251 'n's plus
    // ".PED" are new; out.PED already existed in the regular-file case.
    if (kind.After == TAfter::Written && !before.contains(QFile::decodeName(target)))
        after.removeOne(QFile::decodeName(target));
    // Any other difference fails, such as a leftover temporary file or a removed link.
    EXPECT_EQ(after, before) << "no file left behind";
}

INSTANTIATE_TEST_SUITE_P(Targets, TargetKinds,
                         testing::Combine(testing::ValuesIn(Kinds), testing::ValuesIn(Writers)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) + "_" +
                                    std::get<1>(info.param).Name;
                         });

} // namespace
