// tarvix-cli verify and info with the test details beside real PED files.
#include "CliTool.h"
#include "data/TestRecord.h"
#include "support/PdfCheck.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// 42, 5 March 2011 14:07:09.250, rate 10, samples 123 and -4.
const QByteArray GoodPed = QByteArray::fromHex("5045441A01002A0000000503DB070E0709FA00020000000A007B00FCFF");

// Result of one run of the tool; Exit stays -1 and both texts stay empty when the run times out or
// does not end normally, so any exit-code expectation then fails.
struct TTextRun {
    int Exit = -1;
    QString Out, Err;
};
// Waits up to 30000 ms for the tool to finish, then reads standard output and standard error in
// one go and decodes both as UTF-8.
TTextRun RunText(const QStringList& args) {
    QProcess p;
    p.start(Tool, args);
    TTextRun r;
    if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit)
        r = {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
             QString::fromUtf8(p.readAllStandardError())};
    return r;
}

// The ASSERT returns only from this helper, so a failed open lets the calling test go on and fail
// later on the missing file.
void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The record as the window writes it: the hash is of the file's bytes, not computed by the codec.
QByteArray RecordFor(const QByteArray& ped) {
    return QByteArray(R"({"make":"Volvo","odometer_km":81000,"operator":"Ann","ped_sha256":")") +
           QCryptographicHash::hash(ped, QCryptographicHash::Sha256).toHex() + "\"}";
}

// Which damage the second file or its record gets before verify runs; each value is one row of the
// table below.
enum class TState { Matching, FlippedByte, NoRecord, BadJson, HugeRecord, NoPedFile, NotAPedFile };
struct VerifyCase {
    const char* name;
    TState state;
    int exit;
    const char* line; // %1 is the path; in standard output for 0, standard error otherwise
};

class Verify : public testing::TestWithParam<VerifyCase> {};

TEST_P(Verify, ChecksEachFileAgainstItsRecord) {
    const VerifyCase& c = GetParam();
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.PED"));
    const QString path = dir.filePath(QStringLiteral("run.PED"));
    // A good file with a matching record is always written first, so every run also shows that one
    // bad file does not stop the tool from reporting the others.
    Write(good, GoodPed);
    Write(good + QStringLiteral(".json"), RecordFor(GoodPed));
    QByteArray bytes = GoodPed;
    // Flipping the lowest bit of the last byte keeps the length but changes the SHA-256, so the
    // record written for GoodPed no longer matches.
    if (c.state == TState::FlippedByte)
        bytes[bytes.size() - 1] = char(bytes.back() ^ 0x01);
    if (c.state == TState::NotAPedFile)
        bytes = "a letter, not a test";
    // For NoPedFile only the record is written, so the tool meets a record whose data file is
    // absent.
    if (c.state != TState::NoPedFile)
        Write(path, bytes);
    // BadJson leaves the object unfinished; HugeRecord appends 2 << 20 = 2097152 spaces, past the
    // 1048576-byte limit in its expected message; NotAPedFile hashes its own text, so the hash
    // agrees and only the signature check can reject it.
    if (c.state != TState::NoRecord)
        Write(path + QStringLiteral(".json"), c.state == TState::BadJson ? QByteArray("{\"make\":")
                                              : c.state == TState::HugeRecord
                                                  ? RecordFor(GoodPed) + QByteArray(2 << 20, ' ')
                                              : c.state == TState::NotAPedFile ? RecordFor(bytes)
                                                                               : RecordFor(GoodPed));

    const TTextRun run = RunText({QStringLiteral("verify"), good, path});
    EXPECT_EQ(run.Exit, c.exit) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.startsWith(good + QStringLiteral(": OK\n"))) << "a good file is reported as good";
    // arg fills every %1, so the BadJson line names both the data file and its .json record; exit
    // 0 is looked for on standard output, any other exit on standard error.
    EXPECT_TRUE((c.exit == 0 ? run.Out : run.Err).contains(QString::fromUtf8(c.line).arg(path)))
        << run.Out.toStdString() << run.Err.toStdString();
}

// The rows expect exit 0 for a match, 12 when the data and its details disagree or the details
// cannot be read, 1 when the data file cannot be read and 2 when it is not a PED file.
INSTANTIATE_TEST_SUITE_P(
    Cases, Verify,
    testing::Values(VerifyCase{"Matching", TState::Matching, 0, "%1: OK"},
                    VerifyCase{"OneFlippedByte", TState::FlippedByte, 12,
                               "%1: the test data was changed after its details were recorded"},
                    VerifyCase{"NoRecord", TState::NoRecord, 12, "%1: no test details recorded"},
                    VerifyCase{"BadJson", TState::BadJson, 12,
                               "%1: The test details in file \"%1.json\" could not be read"},
                    VerifyCase{"HugeRecordIsNotRead", TState::HugeRecord, 12,
                               "could not be read: the file is larger than 1048576 bytes"},
                    VerifyCase{"NoPedFile", TState::NoPedFile, 1, "Failed to read from file \"%1\""},
                    // Its record's hash matches, but a file that is no test is no match.
                    VerifyCase{"NotAPedFileWithAMatchingRecord", TState::NotAPedFile, 2,
                               "does not contain a valid PED file signature"}),
    [](const testing::TestParamInfo<VerifyCase>& info) { return std::string(info.param.name); });

// Runs info on the same file without and then with a record, so the difference between the two
// outputs is exactly what the record adds.
TEST(InfoWithDetails, PrintsTheFieldsAfterTheTestAndWhetherTheyMatch) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.PED"));
    Write(path, GoodPed);
    const TTextRun without = RunText({QStringLiteral("info"), path});
    Write(path + QStringLiteral(".json"), RecordFor(GoodPed));
    const TTextRun with = RunText({QStringLiteral("info"), path});
    ASSERT_EQ(with.Exit, 0);
    EXPECT_TRUE(with.Out.startsWith(without.Out)) << "the test's own lines stay as they are";
    // toHex gives lowercase hex, the same form RecordFor writes, so the recorded SHA-256 line must
    // echo the digest unchanged.
    EXPECT_EQ(with.Out.mid(without.Out.size()).toStdString(),
              QStringLiteral("Test details: %1.json\nMake: Volvo\nOdometer (km): 81000\nOperator: Ann\n"
                             "Recorded SHA-256: %2\nTest data: matches its details\n")
                  .arg(path, QString::fromLatin1(
                                 QCryptographicHash::hash(GoodPed, QCryptographicHash::Sha256).toHex()))
                  .toStdString());
}

struct ReportCase {
    const char* name;
    bool changed;
    bool asked; // --details
};
class ReportDetails : public testing::TestWithParam<ReportCase> {};

// The record always hashes GoodPed, so a changed file differs from it by one flipped bit; the
// details and the warning are looked for on the first page only.
TEST_P(ReportDetails, PutsTheDetailsAndAnyWarningOnTheFirstPage) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.PED"));
    QByteArray ped = GoodPed;
    if (GetParam().changed)
        ped[ped.size() - 1] = char(ped.back() ^ 0x01);
    Write(path, ped);
    Write(path + QStringLiteral(".json"), RecordFor(GoodPed));
    const QString pdf = dir.filePath(QStringLiteral("run.pdf"));
    QStringList args{QStringLiteral("report"), path, pdf};
    if (GetParam().asked)
        args << QStringLiteral("--details");
    // A report is still produced with exit 0 when the data no longer matches its details.
    ASSERT_EQ(RunText(args).Exit, 0);
    const QStringList pages = ReadPdfPages(pdf);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ(pages.front().contains(QStringLiteral("Operator: Ann")), GetParam().asked)
        << pages.front().toStdString();
    EXPECT_EQ(pages.front().contains(QStringLiteral("Warning: ") + TestDataChangedText()),
              GetParam().asked && GetParam().changed);
}

// NotAsked uses a changed file, so it shows that even a mismatch puts no warning on the page
// without --details.
INSTANTIATE_TEST_SUITE_P(Cases, ReportDetails,
                         testing::Values(ReportCase{"Matching", false, true},
                                         ReportCase{"Changed", true, true},
                                         ReportCase{"NotAsked", true, false}),
                         [](const testing::TestParamInfo<ReportCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
