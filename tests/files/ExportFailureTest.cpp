// Exports that cannot be written fail with the system's reason and leave the folder as it
// was (an older file of that name unchanged, no temporary file left); exports that succeed
// replace an older file in one step.
#include "ExportTestSupport.h"
#include "files/AtomicFile.h"
#include "files/SeriesDataText.h"
#include "files/SeriesDataXLS.h"
#include "support/WriteFaults.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace exporttest;

namespace {

enum class TFormat { Csv, Xls };

// Both exporters are reached through TSeriesData, so the tests drive the same SaveToFile and
// Progress for each format. The header is always on.
std::unique_ptr<TSeriesData> MakeExporter(TFormat format, const TForceSeries& series) {
    std::unique_ptr<TSeriesData> exporter;
    if (format == TFormat::Csv) {
        exporter = std::make_unique<TSeriesDataText>(series);
    } else {
        exporter = std::make_unique<TSeriesDataXLS>(series);
    }
    exporter->IncludeHeader = true;
    return exporter;
}

struct TFailureCase {
    const char* Name;
    TFormat Format;
    TWriteFault Fault;
    int Errno; // the reason expected, 0 when the library words it itself
};

class ExportFailure : public testing::TestWithParam<TFailureCase> {};

// FailingWriteTarget prepares the folder for the fault and returns the path to save to, or an
// empty path if it could not. The folder is listed before the save so it can be compared
// afterwards.
TEST_P(ExportFailure, ReportsTheReasonAndLeavesTheFolderAlone) {
    const TFailureCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray older = "older export, must survive\r\n";
    const QString target = FailingWriteTarget(QDir(dir.path()), c.Fault, QStringLiteral("out"), older);
    ASSERT_FALSE(target.isEmpty());
    const QStringList before = Entries(dir.path());

    // 100000 points of tenths come to well over a megabyte in either format, far past the 64 KiB
    // limit.
    const TForceSeries series = MakeSeries(100000, 5);
    const std::unique_ptr<TSeriesData> exporter = MakeExporter(c.Format, series);
    TWriteResult result;
    {
        // The limit lives only inside these braces, so it ends before the files are read back
        // below.
        std::optional<TFileSizeLimit> limit;
        if (c.Fault == TWriteFault::FileSizeLimit)
            limit.emplace(64 * 1024);
        result = exporter->SaveToFile(target);
    }
    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(result.Reason().isEmpty());
    // When an errno is given, the reason must be exactly the system's text for it, with nothing
    // added.
    if (c.Errno) {
        EXPECT_EQ(result.Reason().toStdString(), std::strerror(c.Errno));
    }
    // Entries lists hidden files too, so a temporary file left behind fails here.
    EXPECT_EQ(Entries(dir.path()), before) << "the folder must hold what it held before";
    // Under the size limit, the older file of that name must still hold its whole old content.
    if (c.Fault == TWriteFault::FileSizeLimit) {
        EXPECT_EQ(ReadAll(target), older);
    }
    // The path goes through the regular file "plain", which must be left as it was.
    if (c.Fault == TWriteFault::PathThroughAFile) {
        EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("plain"))), older);
    }
    // A folder in the target's place keeps its single entry.
    if (c.Fault == TWriteFault::TargetIsAFolder) {
        EXPECT_EQ(Entries(target), QStringList{QStringLiteral("inside.txt")});
    }
}

// Each fault is tried with both formats, and each names the errno whose text the reason must
// equal.
INSTANTIATE_TEST_SUITE_P(
    Faults, ExportFailure,
    testing::Values(
        TFailureCase{"CsvIntoAMissingFolder", TFormat::Csv, TWriteFault::MissingFolder, ENOENT},
        TFailureCase{"XlsIntoAMissingFolder", TFormat::Xls, TWriteFault::MissingFolder, ENOENT},
        TFailureCase{"CsvThroughARegularFile", TFormat::Csv, TWriteFault::PathThroughAFile, ENOTDIR},
        TFailureCase{"XlsThroughARegularFile", TFormat::Xls, TWriteFault::PathThroughAFile, ENOTDIR},
        TFailureCase{"CsvOverTheFileSizeLimit", TFormat::Csv, TWriteFault::FileSizeLimit, EFBIG},
        TFailureCase{"XlsOverTheFileSizeLimit", TFormat::Xls, TWriteFault::FileSizeLimit, EFBIG},
        TFailureCase{"CsvOntoAFolder", TFormat::Csv, TWriteFault::TargetIsAFolder, EISDIR},
        TFailureCase{"XlsOntoAFolder", TFormat::Xls, TWriteFault::TargetIsAFolder, EISDIR}),
    [](const testing::TestParamInfo<TFailureCase>& info) { return std::string(info.param.Name); });

// A system without the workbook library: the export stops before the file, and the message
// advises installing the package, not checking write permission.
class TWithoutLibrary : public TSeriesDataText {
public:
    using TSeriesDataText::TSeriesDataText;
    // A non-empty text here makes the export report MissingLibrary with this text as its reason.
    QString MissingLibrary() const override { return QStringLiteral("libgsf-1.so.114: cannot open"); }
};

// The older file and the folder listing stay unchanged, showing that the export stopped before
// creating any file.
TEST(MissingLibrary, StopsBeforeTheFileAndAdvisesTheInstall) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.xls"));
    ASSERT_TRUE(WriteAll(target, "older"));
    const TForceSeries series = MakeSeries(10, 1);
    const TWriteResult result = TWithoutLibrary(series).SaveToFile(target);
    EXPECT_EQ(result.Code, TWriteCode::MissingLibrary);
    EXPECT_EQ(result.Reason().toStdString(), "libgsf-1.so.114: cannot open");
    EXPECT_EQ(ReadAll(target), QByteArray("older"));
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("out.xls")});
}

struct TAdviceCase {
    const char* Name;
    TWriteCode Code;
    const char* Says;
    const char* DoesNotSay;
};

class FailureAdvice : public testing::TestWithParam<TAdviceCase> {};

// The text must name the path, give the advice for its own code, and leave out the advice for the
// other cause.
TEST_P(FailureAdvice, FitsTheCause) {
    const TAdviceCase& c = GetParam();
    const QString text = ExportFailureText(TWriteResult::Failure(c.Code, 0, QStringLiteral("why")),
                                           QStringLiteral("/x/out.xls"));
    EXPECT_TRUE(text.contains(QLatin1String(c.Says))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String(c.DoesNotSay))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("/x/out.xls"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailureAdvice,
    testing::Values(TAdviceCase{"MissingLibrary", TWriteCode::MissingLibrary,
                                "Install the package libgsf-1-114", "permission"},
                    TAdviceCase{"WriteFailed", TWriteCode::WriteFailed, "write permission", "Install"},
                    TAdviceCase{"OutOfMemory", TWriteCode::OutOfMemory, "Not enough memory", "permission"}),
    [](const testing::TestParamInfo<TAdviceCase>& info) { return std::string(info.param.Name); });

class ExportSuccess : public testing::TestWithParam<TFormat> {};

// The target starts with mode 0640. After the replacement the mode must still be 0640, with no
// second entry. The mask 07777 keeps the permission and special bits and drops the file type.
TEST_P(ExportSuccess, ReplacesAnOlderFileKeepingItsPermissions) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Car 7.out"));
    ASSERT_TRUE(WriteAll(target, "older"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    const TForceSeries series = MakeSeries(1000, 9);
    const TWriteResult result = MakeExporter(GetParam(), series)->SaveToFile(target);
    ASSERT_TRUE(result.Ok()) << result.Reason().toStdString();
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("Car 7.out")});
    const QByteArray written = ReadAll(target);
    // 1000 points make more than 1000 bytes in either format, so this is the new content.
    EXPECT_GT(written.size(), 1000);
    EXPECT_NE(written, QByteArray("older"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Under umask 027, the default create mode 0666 becomes 0640. The umask is restored at once so
// later tests see the old one.
TEST_P(ExportSuccess, ANewFileGetsTheUsualPermissions) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("new.out"));
    // Not the usual 022: the unnamed file must take the process's own umask.
    const mode_t mask = ::umask(027);
    const TWriteResult result = MakeExporter(GetParam(), MakeSeries(10, 1))->SaveToFile(target);
    ::umask(mask);
    ASSERT_TRUE(result.Ok()) << result.Reason().toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Saving through the link must change the file it points to and keep the link itself a link, with
// no extra entry.
TEST_P(ExportSuccess, ALinkedTargetIsReplacedAndTheLinkStays) {
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.out"));
    const QString link = dir.filePath(QStringLiteral("link.out"));
    ASSERT_TRUE(WriteAll(real, "older"));
    ASSERT_TRUE(QFile::link(real, link));
    const TWriteResult result = MakeExporter(GetParam(), MakeSeries(10, 1))->SaveToFile(link);
    ASSERT_TRUE(result.Ok()) << result.Reason().toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_NE(ReadAll(real), QByteArray("older"));
    EXPECT_EQ(Entries(dir.path()), (QStringList{QStringLiteral("link.out"), QStringLiteral("real.out")}));
}

// The callback keeps going while the count of calls is at most stopAfter. With 0 it stops at the
// first call, and with 2 at the third, so told.size() is stopAfter + 1. SIZE_MAX never stops. The
// finishing run comes last, because the cancelled runs expect the older file still in place.
TEST_P(ExportSuccess, ProgressCountsUpToTheTotalAndStoppingLeavesTheOlderFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(WriteAll(target, "older"));
    const TForceSeries series = MakeSeries(300000, 4);
    for (size_t stopAfter : {size_t(0), size_t(2), SIZE_MAX}) {
        std::unique_ptr<TSeriesData> exporter = MakeExporter(GetParam(), series);
        std::vector<size_t> told;
        exporter->Progress = [&](size_t done, size_t total) {
            EXPECT_EQ(total, series.Count());
            told.push_back(done);
            return told.size() <= stopAfter;
        };
        const TWriteResult result = exporter->SaveToFile(target);
        ASSERT_FALSE(told.empty()) << "a long export reports its progress";
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
        EXPECT_LE(told.back(), series.Count());
        if (stopAfter == SIZE_MAX) {
            EXPECT_TRUE(result.Ok()) << result.Reason().toStdString();
            EXPECT_NE(ReadAll(target), QByteArray("older"));
        } else {
            EXPECT_EQ(result.Code, TWriteCode::Cancelled);
            EXPECT_EQ(told.size(), stopAfter + 1) << "nothing more is written once it is told to stop";
            EXPECT_EQ(ReadAll(target), QByteArray("older"));
        }
        EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("out")});
    }
}

// Gives readable test names, Csv and Xls, in place of parameter indices.
INSTANTIATE_TEST_SUITE_P(Formats, ExportSuccess, testing::Values(TFormat::Csv, TFormat::Xls),
                         [](const testing::TestParamInfo<TFormat>& info) {
                             return std::string(info.param == TFormat::Csv ? "Csv" : "Xls");
                         });

// Open, write and flush put bytes on disk, yet the folder shows only the target. Leaving the scope
// without committing must leave the older content.
TEST(AtomicFile, DiscardedWithoutCommitLeavesNothing) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.txt"));
    ASSERT_TRUE(WriteAll(target, "older"));
    {
        TAtomicFile file(target);
        ASSERT_TRUE(file.Open());
        std::fputs("newer", file.Stream());
        ASSERT_EQ(std::fflush(file.Stream()), 0);
        // Unnamed while unfinished: nothing in the folder but the target.
        EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("out.txt")});
    }
    EXPECT_EQ(ReadAll(target), QByteArray("older"));
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("out.txt")});
}

} // namespace
