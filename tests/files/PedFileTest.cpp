#include "files/PedFile.h"
#include "data/Tarvixdata.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// 42, 5 March 2011 14:07:09.250, rate 10, samples 123 and -4.
const QByteArray Golden = QByteArray::fromHex("5045441A01002A000000"
                                              "0503DB07"
                                              "0E0709FA00"
                                              "02000000"
                                              "0A00"
                                              "7B00FCFF");

TTarvixData goldenRecord() {
    TTarvixData r;
    r.SerialNo = 42;
    r.SampleRate = 10;
    r.Samples = {123, -4};
    toolkit::TDateTime date, time;
    toolkit::TryEncodeDate(2011, 3, 5, date);
    toolkit::TryEncodeTime(14, 7, 9, 250, time);
    r.DownloadTime = date + time;
    return r;
}

// A distinct test already held by the target, to show that failures leave it alone.
TTarvixData heldRecord() {
    TTarvixData r;
    r.DecodeSerialNo("9001");
    r.DecodeSample("55");
    r.DownloadTime = 40000.25;
    r.HasTest = true;
    r.FileName = QStringLiteral("/held.PED");
    return r;
}

void expectSameRecord(const TTarvixData& a, const TTarvixData& b) {
    EXPECT_EQ(a.DataReceived, b.DataReceived);
    EXPECT_EQ(a.HasTest, b.HasTest);
    EXPECT_EQ(a.Saved, b.Saved);
    EXPECT_EQ(a.SerialNo, b.SerialNo);
    EXPECT_EQ(a.SampleRate, b.SampleRate);
    EXPECT_EQ(a.Samples, b.Samples);
    EXPECT_EQ(a.DownloadTime, b.DownloadTime);
    EXPECT_EQ(a.FileName, b.FileName);
}

class PedFile : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    static QByteArray read(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    // Loads into a record holding another test; on failure that test must be untouched.
    TPedResult loadExpectingHeldOnFailure(const QString& p) {
        TTarvixData target = heldRecord();
        const TPedResult result = ReadPedFile(p, target);
        if (result != TPedCode::PedOk)
            expectSameRecord(target, heldRecord());
        return result;
    }
    // The codec on the bytes in memory gives what reading the file gave.
    static void expectDecodedAlike(const QByteArray& bytes, const TPedResult& read) {
        TTarvixData target = heldRecord();
        const TPedResult decoded = ped::Decode(bytes, target);
        EXPECT_EQ(decoded.Code, read.Code);
        EXPECT_EQ(decoded.Reason(), read.Reason());
        if (!decoded.Ok())
            expectSameRecord(target, heldRecord());
    }
};

TEST_F(PedFile, SaveWritesTheGoldenBytes) {
    TTarvixData r = goldenRecord();
    const QString p = path("golden.PED");
    ASSERT_TRUE(SavePedFile(r, p));
    EXPECT_EQ(read(p).toHex().toStdString(), Golden.toHex().toStdString());
}

TEST_F(PedFile, LoadOfTheGoldenBytesGivesTheRecordToTheMillisecond) {
    const QString p = write("golden.PED", Golden);
    TTarvixData r = heldRecord();
    ASSERT_EQ(ReadPedFile(p, r), TPedCode::PedOk);
    TTarvixData expected = goldenRecord();
    expected.DataReceived = expected.HasTest = expected.Saved = true;
    expected.FileName = p;
    expectSameRecord(r, expected);
}

TEST_F(PedFile, RoundTripKeepsEverySampleAndTheRate) {
    TTarvixData r;
    r.SerialNo = 4294967295u;
    r.SampleRate = 0; // loads as it is; the display decides what to make of it
    for (int v = -32768; v <= 32767; v += 7)
        r.Samples.push_back(static_cast<int16_t>(v));
    r.DownloadTime = toolkit::Now();
    const QString p = path("round.PED");
    ASSERT_TRUE(SavePedFile(r, p));
    TTarvixData back;
    ASSERT_EQ(ReadPedFile(p, back), TPedCode::PedOk);
    EXPECT_EQ(back.Samples, r.Samples);
    EXPECT_EQ(back.SampleRate, 0);
    EXPECT_EQ(back.SerialNo, r.SerialNo);
    EXPECT_NEAR(back.DownloadTime, r.DownloadTime, 0.5 / 86'400'000);
}

TEST_F(PedFile, DateBefore1900SurvivesTheRoundTrip) {
    TTarvixData r;
    r.DownloadTime = -1.25; // 29 December 1899, 06:00
    const QString p = path("old.PED");
    ASSERT_TRUE(SavePedFile(r, p));
    TTarvixData back;
    ASSERT_EQ(ReadPedFile(p, back), TPedCode::PedOk);
    EXPECT_EQ(back.DownloadTime, -1.25);
}

TEST_F(PedFile, EmptyTestIsAHeaderOnlyFile) {
    TTarvixData r = goldenRecord();
    r.Samples.clear();
    const QString p = path("empty.PED");
    ASSERT_TRUE(SavePedFile(r, p));
    const QByteArray bytes = read(p);
    ASSERT_EQ(bytes.size(), 25);
    EXPECT_EQ(bytes.mid(19, 4), QByteArray(4, '\0'));
    TTarvixData back;
    ASSERT_EQ(ReadPedFile(p, back), TPedCode::PedOk);
    EXPECT_EQ(back.SampleCount(), 0u);
    EXPECT_TRUE(back.HasTest);
}

TEST_F(PedFile, EveryCutOfTheGoldenFileFailsToRead) {
    // 0-3 bytes: no signature yet, so no signature failure; any cut later is still a read failure.
    for (qsizetype n = 0; n < Golden.size(); ++n) {
        const QString p = write(QStringLiteral("cut%1.PED").arg(n), Golden.left(n));
        const TPedResult read = loadExpectingHeldOnFailure(p);
        EXPECT_EQ(read, TPedCode::PedReadFailed) << "cut after " << n << " bytes";
        EXPECT_EQ(read.Reason(),
                  QStringLiteral("the file ends after %1 of %2 bytes").arg(n).arg(n < 25 ? 25 : 29));
        expectDecodedAlike(Golden.left(n), read);
    }
}

TEST_F(PedFile, ExtraBytesAfterTheLastSampleAreIgnored) {
    const QString p = write("extra.PED", Golden + QByteArray("trailing junk"));
    TTarvixData r;
    ASSERT_EQ(ReadPedFile(p, r), TPedCode::PedOk);
    EXPECT_EQ(r.Samples, (std::vector<int16_t>{123, -4}));
}

struct DefectCase {
    const char* name;
    int offset;       // byte of the golden file to change
    QByteArray bytes; // its new value(s)
    int cutAt;        // keep only this many bytes afterwards; -1 keeps all
    TPedCode expected;
};

const DefectCase DefectCases[] = {
    {"FourWrongBytesAreABadSignature", 0, "PEDX", 4, TPedCode::PedBadSignature},
    {"LowerCaseSignature", 0, "ped\x1A", -1, TPedCode::PedBadSignature},
    {"VersionOneOne", 4, QByteArray::fromHex("0101"), -1, TPedCode::PedLaterVersion},
    {"VersionTwoZero", 4, QByteArray::fromHex("0200"), -1, TPedCode::PedLaterVersion},
    {"VersionZeroNine", 4, QByteArray::fromHex("0009"), -1, TPedCode::PedLaterVersion},
    {"DayZero", 10, QByteArray::fromHex("00"), -1, TPedCode::PedInvalidData},
    {"DayThirtyTwo", 10, QByteArray::fromHex("20"), -1, TPedCode::PedInvalidData},
    {"MonthThirteen", 11, QByteArray::fromHex("0D"), -1, TPedCode::PedInvalidData},
    {"HourTwentyFour", 14, QByteArray::fromHex("18"), -1, TPedCode::PedInvalidData},
    {"MinuteSixty", 15, QByteArray::fromHex("3C"), -1, TPedCode::PedInvalidData},
    {"SecondSixty", 16, QByteArray::fromHex("3C"), -1, TPedCode::PedInvalidData},
    {"MillisecondThousand", 17, QByteArray::fromHex("E803"), -1, TPedCode::PedInvalidData},
    {"ThirtyFirstOfApril", 10, QByteArray::fromHex("1F04"), -1, TPedCode::PedInvalidData},
    {"LeapDayOfCommonYear", 10, QByteArray::fromHex("1D02DB07"), -1, TPedCode::PedInvalidData},
    {"YearZero", 12, QByteArray::fromHex("0000"), -1, TPedCode::PedInvalidData},
    {"Year10000", 12, QByteArray::fromHex("1027"), -1, TPedCode::PedInvalidData},
    {"BadDayDecidesBeforeMissingFields", 10, QByteArray::fromHex("00"), 11, TPedCode::PedInvalidData},
    {"NoCalendarDateDecidesBeforeMissingTime", 10, QByteArray::fromHex("1F04"), 14, TPedCode::PedInvalidData},
    {"CountOfFiveWithTwoSamples", 19, QByteArray::fromHex("05000000"), -1, TPedCode::PedReadFailed},
    {"CutInsideASample", 27, QByteArray(), 28, TPedCode::PedReadFailed},
};

class PedDefect : public PedFile, public testing::WithParamInterface<DefectCase> {};

TEST_P(PedDefect, FirstDefectDecidesTheResultAndTheRecordStays) {
    const DefectCase& c = GetParam();
    QByteArray bytes = Golden;
    bytes.replace(c.offset, c.bytes.size(), c.bytes);
    if (c.cutAt >= 0)
        bytes.truncate(c.cutAt);
    const TPedResult read = loadExpectingHeldOnFailure(write("defect.PED", bytes));
    EXPECT_EQ(read, c.expected);
    expectDecodedAlike(bytes, read);
}

INSTANTIATE_TEST_SUITE_P(Cases, PedDefect, testing::ValuesIn(DefectCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PedFile, MissingFileFolderOrEmptyPathFailsToRead) {
    EXPECT_EQ(loadExpectingHeldOnFailure(path("absent.PED")), TPedCode::PedReadFailed);
    EXPECT_EQ(loadExpectingHeldOnFailure(dir.path()), TPedCode::PedReadFailed);
    EXPECT_EQ(loadExpectingHeldOnFailure(QString()), TPedCode::PedReadFailed);
}

TEST_F(PedFile, HugeAnnouncedCountFailsFastWithoutAllocatingIt) {
    QByteArray bytes = Golden;
    bytes.replace(19, 4, QByteArray::fromHex("00286BEE")); // 4,000,000,000 samples, 2 present
    bytes.append(QByteArray::fromHex("0100"));
    const QString p = write("huge.PED", bytes);
    QElapsedTimer timer;
    timer.start();
    // In a child with a bounded address space: reserving from the count would abort it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
#ifndef __SANITIZE_ADDRESS__
        rlimit limit{512L << 20, 512L << 20};
        long pages = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(f);
        }
        limit.rlim_cur = limit.rlim_max =
            static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (256L << 20);
        setrlimit(RLIMIT_AS, &limit);
#endif
        TTarvixData r;
        _exit(static_cast<int>(ReadPedFile(p, r).Code));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the loader died, status " << status;
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(TPedCode::PedReadFailed));
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(loadExpectingHeldOnFailure(p), TPedCode::PedReadFailed);
}

TEST_F(PedFile, NonAsciiPathsSaveAndOpen) {
    for (const QString& name : {QStringLiteral("Prüfung é.PED"), QStringLiteral("日本/試験.PED")}) {
        const QString p = path(name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(p).path()));
        TTarvixData r = goldenRecord();
        ASSERT_TRUE(SavePedFile(r, p)) << p.toStdString();
        EXPECT_EQ(read(p), Golden);
        TTarvixData back;
        EXPECT_EQ(ReadPedFile(p, back), TPedCode::PedOk) << p.toStdString();
        EXPECT_EQ(back.FileName, p);
    }
}

TEST_F(PedFile, SaveReplacesAnEarlierFileCompletely) {
    const QString p = write("replace.PED", QByteArray(1000, 'x'));
    TTarvixData r = goldenRecord();
    ASSERT_TRUE(SavePedFile(r, p));
    EXPECT_EQ(read(p), Golden);
}

// Every way a save can fail here must leave the earlier file as it was and no temporary file in
// the folder.
class FailedSave : public PedFile {
protected:
    void expectFailedSaveLeavesAllAlone(const QString& target,
                                        const std::function<TWriteResult(TTarvixData&)>& save) {
        TTarvixData r = goldenRecord();
        r.Samples.assign(5000, 1234);
        const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        const QByteArray oldBytes = read(target);
        EXPECT_FALSE(save(r));
        EXPECT_EQ(read(target), oldBytes);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    }
};

TEST_F(FailedSave, FileSizeLimitKeepsTheEarlierFile) {
    const QString p = write("keep.PED", Golden);
    expectFailedSaveLeavesAllAlone(p, [&](TTarvixData& r) {
        const TFileSizeLimit limit(4096);
        return SavePedFile(r, p);
    });
}

TEST_F(FailedSave, MissingFolder) {
    const QString p = path("no such folder/x.PED");
    expectFailedSaveLeavesAllAlone(p, [&](TTarvixData& r) { return SavePedFile(r, p); });
    EXPECT_FALSE(QFileInfo::exists(path("no such folder")));
}

TEST_F(FailedSave, PathThroughARegularFile) {
    write("plain", "not a folder");
    const QString p = path("plain/x.PED");
    expectFailedSaveLeavesAllAlone(p, [&](TTarvixData& r) { return SavePedFile(r, p); });
}

TEST_F(FailedSave, EmptyPath) {
    expectFailedSaveLeavesAllAlone(QString(), [&](TTarvixData& r) { return SavePedFile(r, QString()); });
}

} // namespace
