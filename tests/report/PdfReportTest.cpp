// End to end: tarvix-cli report writes PDF files that independent readers (pdfinfo, pdftotext)
// read back: page count and size, every data row once and in order, the page numbers.

#include "data/Tarvixdata.h"
#include "files/PedFile.h"
#include "support/PdfCheck.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Path of the command-line program, built from a directory macro set at build time; every test
// here runs it as a separate process and reads only its exit code, its error output and the files
// it leaves.
const QString Cli = QStringLiteral(TARVIX_BINARY_DIR "/cli/tarvix-cli");

// Gives a fixed pattern of samples that is the same in the writer and in the checks. (i * 37) %
// 27000 - 500 stays between -500 and 26499, which fits an int16_t. For example, i = 1 gives -463
// and i = 14 gives 18, so both signs occur.
int16_t SampleAt(int i) {
    return static_cast<int16_t>((i * 37) % 27000 - 500);
}

// Writes a PED record with serial 42 and 10 samples per second, so sample i lies at i / 10 s. It
// returns the path so that callers can write and use it in one expression. EXPECT_TRUE is used
// because a function that returns a value cannot use ASSERT.
QString WritePed(const QString& path, int samples) {
    TTarvixData record;
    record.SerialNo = 42;
    record.SampleRate = 10;
    for (int i = 0; i < samples; ++i)
        record.Samples.push_back(SampleAt(i));
    // The date and the time of day are encoded separately and then summed into one TDateTime. If
    // an encoding fails, its part stays 0.
    toolkit::TDateTime date = 0, time = 0;
    toolkit::TryEncodeDate(2023, 3, 15, date);
    toolkit::TryEncodeTime(12, 30, 5, 0, time);
    record.DownloadTime = date + time;
    record.HasTest = true;
    EXPECT_TRUE(SavePedFile(record, path));
    return path;
}

// A data row as pdftotext prints it: time, a blank, force.
QString RowLine(int i) {
    // Builds the line expected for sample i through the same FigureText formatting. For i = 1 this
    // is the text of 0.1, a blank, then the text of -46.3.
    return toolkit::FigureText(i / 10.0) + QLatin1Char(' ') + toolkit::FigureText(SampleAt(i) / 10.0);
}

struct TPdfCase {
    const char* Name;
    int Samples;
    bool Landscape;
    bool Graph;
    // The page count expected from pdfinfo. With 0 the test only requires more than one page,
    // because long reports have no fixed count.
    int Pages; // 0: more than one, not fixed
};

class PdfReport : public testing::TestWithParam<TPdfCase> {};

TEST_P(PdfReport, EveryRowOnceInOrderAndEveryPageNumbered) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdfinfo or pdftotext missing (poppler-utils)";
    const TPdfCase& c = GetParam();
    QTemporaryDir dir;
    const QString ped = WritePed(dir.filePath("run.PED"), c.Samples);
    const QString pdf = dir.filePath("run.pdf");
    QStringList args{"report", ped, pdf};
    if (c.Landscape)
        args << "--landscape";
    if (!c.Graph)
        args << "--no-graph";
    // The flags are added only when they differ from the defaults, so the plain case runs with the
    // bare "report <in> <out>" arguments.
    const TProgramRun report = RunProgram(Cli, args);
    ASSERT_EQ(report.Exit, 0) << report.Err.toStdString();

    const TPdfInfo info = ReadPdfInfo(pdf);
    const int pages = info.Pages;
    if (c.Pages > 0)
        EXPECT_EQ(pages, c.Pages);
    else
        EXPECT_GT(pages, 1);
    // A4 in PDF points is 595.3 x 841.9. Taking the min and max checks the size whatever the
    // orientation, and the next line checks the orientation by itself.
    EXPECT_NEAR(std::min(info.Width, info.Height), 595.3, 0.5); // A4
    EXPECT_NEAR(std::max(info.Width, info.Height), 841.9, 0.5);
    EXPECT_EQ(info.Width > info.Height, c.Landscape);

    const QStringList pageTexts = ReadPdfPages(pdf);
    // The per-page text split must match the page count from pdfinfo; otherwise indexing numbers[k
    // - 1] below could run past the end.
    ASSERT_EQ(pageTexts.size(), pages);
    // Each page must carry exactly one page-number text, "k of N", with N the total page count.
    const QList<QStringList> numbers = PageNumbersPerPage(pageTexts);
    for (int k = 1; k <= pages; ++k)
        EXPECT_EQ(numbers[k - 1], QStringList{QString("%1 of %2").arg(k).arg(pages)}) << "page " << k;

    // The data rows: without the graph, every line that is no heading is a data row, in order;
    // with it the axis labels come too, so the rows must appear once each, in order.
    const QStringList lines =
        pageTexts.join(QLatin1Char('\n')).split(QRegularExpression("[\n\f]"), Qt::SkipEmptyParts);
    // Lines that may stand between data rows. The title is accepted both with the single
    // ff-ligature character and with plain letters. The file-name footer is accepted on its own
    // line or run together with the page number.
    const QRegularExpression heading(
        R"(^(Varento Pedal Eﬀort Sensor Data Logger|Varento Pedal Effort Sensor )"
        R"(Data Logger|Time \(s\) Force \(N\)|Serial No\.: .*|Data Downloaded: .*|)"
        R"(Average Force: .*|Peak Force: .*|(run\.PED; printed .*\s+)?Page \d+ of \d+|run\.PED; printed .*)$)");
    // next is the index of the sample whose line is expected next. A row found out of order is not
    // matched, so next stalls and the final check fails.
    int next = 0;
    int misplaced = 0;
    for (const QString& line : lines) {
        // The bound on next keeps RowLine from being asked for a sample past the end once every
        // row has been seen.
        if (next < c.Samples && line == RowLine(next)) {
            ++next;
        } else if (!c.Graph && !heading.match(line).hasMatch()) {
            ++misplaced;
            ADD_FAILURE() << "unexpected line \"" << line.toStdString() << "\" after row " << next;
        } else if (c.Graph && next > 0 && line == RowLine(next - 1)) {
            ++misplaced;
            ADD_FAILURE() << "row " << next - 1 << " printed twice";
        }
        // This stops after a few misplaced lines, so that a broken 100000-row report does not
        // flood the output with failures.
        if (misplaced > 5)
            break;
    }
    EXPECT_EQ(next, c.Samples) << "row " << next << " missing or out of order";
}

// The cases cover both orientations, table-only reports, one exact page count (1000 rows make 5
// pages), and sizes up to 100000 rows where only "more than one page" is checked.
INSTANTIATE_TEST_SUITE_P(
    Report, PdfReport,
    testing::Values(TPdfCase{"ThreeSamplesOnOnePortraitPage", 3, false, true, 1},
                    TPdfCase{"ThreeSamplesOnOneLandscapePage", 3, true, true, 1},
                    TPdfCase{"FortyFiveSamplesPortrait", 45, false, true, 1},
                    TPdfCase{"FortyFiveSamplesLandscapeTableOnly", 45, true, false, 1},
                    TPdfCase{"FivePagesEndWithPageFiveOfFive", 1000, false, false, 5},
                    TPdfCase{"TwoThousandSamplesPortrait", 2000, false, true, 0},
                    TPdfCase{"TwoThousandSamplesLandscapeTableOnly", 2000, true, false, 0},
                    TPdfCase{"HundredThousandSamplesPortraitTableOnly", 100000, false, false, 0},
                    TPdfCase{"HundredThousandSamplesLandscape", 100000, true, true, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// Bad input files give the reader's result; outputs that cannot be written give 5 and leave
// whatever stood at the path untouched.
struct TExitCase {
    const char* Name;
    // The value "missing" makes the test point the input at a file that is never created. Any
    // other non-empty value is written verbatim as the input file.
    QByteArray Input; // empty: a good PED file of 200 samples
    QString Output;   // relative to the temporary folder
    // Handed to RunProgram with the run. Only the full-disk case sets it, to 20000.
    qint64 FileSizeLimit;
    int Exit;
};

class ReportExit : public testing::TestWithParam<TExitCase> {};

TEST_P(ReportExit, ExitCodeSaysWhatWentWrong) {
    const TExitCase& c = GetParam();
    QTemporaryDir dir;
    QString in = dir.filePath("in.PED");
    if (c.Input == "missing")
        in = dir.filePath("absent.PED");
    else if (!c.Input.isEmpty()) {
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.Input);
    } else
        WritePed(in, 2000);
    // A regular file named "file", so that the output path "file/out.pdf" has to pass through
    // something that is not a folder.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("a regular file");
    blocker.close();
    const QString out = dir.filePath(c.Output);
    // Known bytes at old.pdf. The full-disk case targets this very path, and the bytes must still
    // be there after the failed write.
    QFile previous(dir.filePath("old.pdf"));
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    previous.write("the report printed yesterday");
    previous.close();

    const TProgramRun r = RunProgram(Cli, {"report", in, out}, c.FileSizeLimit);
    EXPECT_EQ(r.Exit, c.Exit) << r.Err.toStdString();
    // On a write failure, the error output must name the output path exactly as it was given.
    if (c.Exit == 5) {
        EXPECT_TRUE(r.Err.contains(QStringLiteral("Failed to write to file \"%1\"").arg(out)))
            << r.Err.toStdString();
    }
    QFile old(dir.filePath("old.pdf"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the report printed yesterday"));
    // No half-written file or left-over temporary beside the target.
    const int files = c.Input == "missing" ? 2 : 3; // the input, the blocker and the old report
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), files)
        << QDir(dir.path()).entryList().join(' ').toStdString();
}

// Builds a 25-byte header: a 4-byte signature, two bytes whose first holds the version, four zero
// bytes for the serial, the day byte, then the fixed bytes the inline comments describe. Each case
// varies only the signature, the version or the day.
QByteArray Header(const char* signature, char v1, char day) {
    QByteArray b(signature, 4);
    b += QByteArray::fromRawData("\x00\x00", 2);
    b[4] = v1;
    b += QByteArray(4, '\0'); // serial number
    b += QByteArray(1, day);
    b += QByteArray("\x03\xe7\x07\x0c\x1e\x05\x00\x00", 8); // month, year, time
    b += QByteArray("\x00\x00\x00\x00\x0a\x00", 6);         // no samples, rate 10
    return b;
}

// Each case gives a different exit code: 1 unreadable input, 2 wrong signature, 3 version refused,
// 4 invalid data, 5 output not writable.
INSTANTIATE_TEST_SUITE_P(
    Report, ReportExit,
    testing::Values(TExitCase{"MissingInputIsReadFailure", "missing", "out.pdf", 0, 1},
                    TExitCase{"ForeignFileIsBadSignature", Header("PK\x03\x04", 1, 15), "out.pdf", 0, 2},
                    TExitCase{"LaterVersionIsRefused", Header("PED\x1a", 2, 15), "out.pdf", 0, 3},
                    TExitCase{"DayZeroIsInvalidData", Header("PED\x1a", 1, 0), "out.pdf", 0, 4},
                    TExitCase{"MissingFolderCannotBeWritten", "", "no/such/folder/out.pdf", 0, 5},
                    TExitCase{"PathThroughARegularFileCannotBeWritten", "", "file/out.pdf", 0, 5},
                    TExitCase{"FullDiskLeavesTheOldReportAlone", "", "old.pdf", 20000, 5}),
    [](const auto& info) { return std::string(info.param.Name); });

// Exit code 64 marks wrong arguments. The cases are a missing output path, an unknown option, all
// three parts turned off, a profile without --analysis, and an unknown profile. Turning off only
// two parts, or all three with --analysis, is accepted.
TEST(ReportUsage, WrongArgumentsAreUsageErrors) {
    QTemporaryDir dir;
    const QString ped = WritePed(dir.filePath("in.PED"), 3);
    const QString pdf = dir.filePath("out.pdf");
    const std::pair<QStringList, int> cases[] = {
        {{"report", ped}, 64},
        {{"report", ped, pdf, "--portrait"}, 64},
        {{"report", ped, pdf, "--no-summary", "--no-table", "--no-graph"}, 64},
        {{"report", ped, pdf, "--no-summary", "--no-table"}, 0},
        {{"report", ped, pdf, "--profile", "example-service-brake"}, 64}, // a profile needs --analysis
        {{"report", ped, pdf, "--analysis", "--profile", "no-such-profile"}, 64},
        {{"report", ped, pdf, "--no-summary", "--no-table", "--no-graph", "--analysis"}, 0},
    };
    for (const auto& [args, exit] : cases)
        EXPECT_EQ(RunProgram(Cli, args).Exit, exit) << args.join(' ').toStdString();
    // At least one case above succeeds, so the output file must exist afterwards.
    EXPECT_TRUE(QFile::exists(pdf));
}

// --analysis adds the section; with a profile its rules and the verdict.
TEST(ReportAnalysis, TheSectionAndTheProfilesVerdictReadBack) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdfinfo or pdftotext missing (poppler-utils)";
    QTemporaryDir dir;
    TTarvixData record;
    record.SerialNo = 7;
    record.SampleRate = 10;
    record.HasTest = true;
    // Samples 10 to 49 are 5200 and the rest 0. That is forty samples at 10 per second, from 1.0 s
    // to 4.9 s, with the value read as 520.0 N. The peak of 520 N is above the profile's 500 N
    // limit, so the rule and the verdict both read Fail.
    for (int i = 0; i < 60; ++i) // one press of 520 N from 1.0 s to 4.9 s
        record.Samples.push_back(int16_t(i >= 10 && i < 50 ? 5200 : 0));
    const QString ped = dir.filePath("press.PED");
    ASSERT_TRUE(SavePedFile(record, ped));
    const QString pdf = dir.filePath("out.pdf");
    ASSERT_EQ(RunProgram(Cli, {"report", ped, pdf, "--analysis", "--profile", "example-service-brake"}).Exit,
              0);
    // simplified() folds line breaks and repeated blanks into single spaces, so phrases that
    // pdftotext splits across lines still match.
    const QString text = ReadPdfPages(pdf).join(QLatin1Char(' ')).simplified();
    for (const char* expected :
         {"Analysis", "520.0", "Rule 1: peak of each application ≤ 500 N, guard band 5 N: Fail",
          "Verdict: Fail", "Decision rule: guard band w."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // The same output path is rewritten without --analysis, and that report must carry no verdict.
    ASSERT_EQ(RunProgram(Cli, {"report", ped, pdf}).Exit, 0);
    EXPECT_FALSE(ReadPdfPages(pdf).join(QLatin1Char(' ')).contains("Verdict"));

    // In another display unit the summary, the table and the measures follow; the profile's
    // limits stay as written. 520 N is 116.90 lbf.
    ASSERT_EQ(RunProgram(Cli, {"report", ped, pdf, "--analysis", "--profile", "example-service-brake",
                               "--unit", "lbf"})
                  .Exit,
              0);
    // In lbf the measured peak reads 116.90 and the table heading changes. The profile's limit
    // stays "≤ 500 N", and the newton figure 520.0 must be gone.
    const QString lbf = ReadPdfPages(pdf).join(QLatin1Char(' ')).simplified();
    for (const char* expected : {"Peak Force: 116.90 lbf", "Force (lbf)", "≤ 500 N", "Verdict: Fail"})
        EXPECT_TRUE(lbf.contains(QString::fromUtf8(expected))) << expected << "\n" << lbf.toStdString();
    EXPECT_FALSE(lbf.contains(QStringLiteral("520.0")));
}

} // namespace

// LC_ALL is set before QGuiApplication is created, so this process and every program it starts use
// the same English number format that RowLine expects.
int main(int argc, char** argv) {
    // English number format in this process and the commands it starts: 1,000.0
    qputenv("LC_ALL", "en_US.UTF-8");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
