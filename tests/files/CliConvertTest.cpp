// tarvix-cli convert to CSV and XLS: the extension (any case) picks the exporter, the files
// hold the test's series, and a file that cannot be written gives exit 5 with the message.
#include "ExportTestSupport.h"
#include "data/Tarvixdata.h"
#include "files/PedFile.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace exporttest;

namespace {

// One convert run: the output name picks the format, Exit is the expected exit code, and Option,
// when set, follows the two paths.
struct TConvertCase {
    const char* Name;
    const char* Output; // inside the test folder
    int Exit;
    const char* Starts; // the output's first bytes (hex for the workbook)
    bool Hex;
    const char* Option = nullptr;
};

class CliConvert : public testing::TestWithParam<TConvertCase> {};

TEST_P(CliConvert, WritesTheFormatTheExtensionNames) {
    const TConvertCase& c = GetParam();
    QTemporaryDir dir;
    TTarvixData record;
    ASSERT_TRUE(record.DecodeSerialNo("42"));
    // Three samples give 1, 2 and 3 N at the 0.1 s steps that the CSV cases expect.
    for (const char* s : {"10", "20", "30"})
        ASSERT_TRUE(record.DecodeSample(s));
    record.SetDownloadTime();
    const QString ped = dir.filePath(QStringLiteral("in.PED"));
    ASSERT_TRUE(SavePedFile(record, ped));

    const QString out = dir.filePath(QString::fromUtf8(c.Output));
    QProcess cli;
    QStringList args{QStringLiteral("convert"), ped, out};
    if (c.Option)
        args << QString::fromUtf8(c.Option);
    // Runs tarvix-cli from the build folder as a separate process, so exit codes and standard
    // error are checked as a user meets them.
    cli.start(QStringLiteral(TARVIX_BINARY_DIR "/cli/tarvix-cli"), args);
    // A minute's limit makes a hung program fail the case instead of blocking the suite.
    ASSERT_TRUE(cli.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(cli.readAllStandardError());
    EXPECT_EQ(cli.exitCode(), c.Exit) << errors.toStdString();
    // Exit 64 is wrong usage, and then no output file may exist.
    if (c.Exit == 64) {
        EXPECT_FALSE(QFileInfo::exists(out));
        return;
    }
    // Any other failure (5 in the table) must print the export failure message with the output
    // path.
    if (c.Exit != 0) {
        EXPECT_TRUE(errors.contains(QStringLiteral("Failed to export data to file \"") + out +
                                    QStringLiteral("\", check that it is not already in use")))
            << errors.toStdString();
        return;
    }
    const QByteArray written = ReadAll(out);
    // Workbook starts are given in hex because they are bytes, not text. Only the first bytes are
    // compared.
    const QByteArray expected = c.Hex ? QByteArray::fromHex(c.Starts) : QByteArray(c.Starts);
    EXPECT_EQ(written.left(expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, CliConvert,
    testing::Values(TConvertCase{"LowerCaseCsv", "out.csv", 0,
                                 "Time (s),Force (N)\r\n0,1\r\n0.1,2\r\n0.2,3\r\n", false},
                    TConvertCase{"UpperCaseCsv", "OUT.CSV", 0, "Time (s),Force (N)\r\n0,1\r\n", false},
                    TConvertCase{"LowerCaseXls", "out.xls", 0, "d0cf11e0a1b11ae1", true},
                    TConvertCase{"MixedCaseXls", "Out.Xls", 0, "d0cf11e0a1b11ae1", true},
                    TConvertCase{"CsvIntoAMissingFolderExitsFive", "missing/out.csv", 5, "", false},
                    TConvertCase{"XlsIntoAMissingFolderExitsFive", "missing/out.xls", 5, "", false},
                    TConvertCase{"SemicolonCsv", "out.CSV", 0,
                                 "Time (s);Force (N)\r\n0;1\r\n0,1;2\r\n0,2;3\r\n", false, "--semicolon"},
                    TConvertCase{"SemicolonForXlsIsWrongUsage", "out.xls", 64, "", false, "--semicolon"}),
    [](const auto& info) { return std::string(info.param.Name); });

// convert --unit: the export's force column is headed with the unit and holds the forces in
// it (four decimals), the PED file read stays byte for byte as it was, a PED output keeps
// newtons, and an unknown unit is wrong usage.
struct TUnitCase {
    const char* Name;
    const char* Output;
    QStringList Options;
    int Exit;
    const char* Written; // the whole output (empty: compare with the input PED file)
};

class CliConvertUnit : public testing::TestWithParam<TUnitCase> {};

TEST_P(CliConvertUnit, WritesTheForcesInTheUnitAndLeavesThePedFileInNewtons) {
    const TUnitCase& c = GetParam();
    QTemporaryDir dir;
    TTarvixData record;
    ASSERT_TRUE(record.DecodeSerialNo("42"));
    for (const char* s : {"6672", "10", "-98"}) // 667.2 N, 1 N, -9.8 N
        ASSERT_TRUE(record.DecodeSample(s));
    record.SetDownloadTime();
    const QString ped = dir.filePath(QStringLiteral("in.PED"));
    ASSERT_TRUE(SavePedFile(record, ped));
    const QByteArray pedBytes = ReadAll(ped);

    const QString out = dir.filePath(QString::fromUtf8(c.Output));
    QProcess cli;
    cli.start(QStringLiteral(TARVIX_BINARY_DIR "/cli/tarvix-cli"),
              QStringList{QStringLiteral("convert"), ped, out} + c.Options);
    ASSERT_TRUE(cli.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(cli.readAllStandardError());
    EXPECT_EQ(cli.exitCode(), c.Exit) << errors.toStdString();
    EXPECT_EQ(ReadAll(ped), pedBytes) << "the input is never touched";
    if (c.Exit != 0) {
        EXPECT_FALSE(QFileInfo::exists(out));
        EXPECT_TRUE(errors.contains(QStringLiteral("unknown force unit"))) << errors.toStdString();
        return;
    }
    // An empty Written means the output must equal the input PED bytes, so a PED copy keeps
    // newtons whatever unit is asked for.
    EXPECT_EQ(ReadAll(out), *c.Written ? QByteArray(c.Written) : pedBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Units, CliConvertUnit,
    testing::Values(TUnitCase{"PoundForce",
                              "out.csv",
                              {"--unit", "lbf"},
                              0,
                              "Time (s),Force (lbf)\r\n0,149.9925\r\n0.1,0.2248\r\n0.2,-2.2031\r\n"},
                    TUnitCase{"KilogramForceInCapitals",
                              "out.csv",
                              {"--unit=KGF"},
                              0,
                              "Time (s),Force (kgf)\r\n0,68.0355\r\n0.1,0.102\r\n0.2,-0.9993\r\n"},
                    TUnitCase{"DecanewtonSemicolon",
                              "out.csv",
                              {"--semicolon", "--unit", "daN"},
                              0,
                              "Time (s);Force (daN)\r\n0;66,72\r\n0,1;0,1\r\n0,2;-0,98\r\n"},
                    TUnitCase{"NewtonAsWithout",
                              "out.csv",
                              {"--unit", "N"},
                              0,
                              "Time (s),Force (N)\r\n0,667.2\r\n0.1,1\r\n0.2,-9.8\r\n"},
                    TUnitCase{"PedOutputKeepsNewtons", "copy.PED", {"--unit", "lbf"}, 0, ""},
                    TUnitCase{"UnknownUnitIsWrongUsage", "out.csv", {"--unit", "lb"}, 64, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// A pedal push of 600 samples (0 to 294.0 N and back) converted to CSV: Python's csv module
// reads every time and force back as the decimal value the sensor meant, at most one decimal,
// no binary noise such as 29.400000000000002.
TEST(CliConvert, ATypicalTestExportsEveryValueWithoutNoise) {
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFileInfo::exists(python))
        GTEST_SKIP() << "/usr/bin/python3 is missing";
    QTemporaryDir dir;
    TTarvixData record;
    ASSERT_TRUE(record.DecodeSerialNo("42"));
    QByteArray tenths;
    for (int i = 0; i < 600; ++i) {
        // A half sine from 0 up to 2940 tenths (294.0 N) and back, rounded to whole tenths, over
        // 600 samples.
        const int sample = static_cast<int>(std::lround(2940 * std::sin(M_PI * i / 599.0)));
        ASSERT_TRUE(record.DecodeSample(std::to_string(sample)));
        // The expected tenths go to the script as one space-separated argument.
        tenths += QByteArray::number(sample) + ' ';
    }
    record.SetDownloadTime();
    const QString ped = dir.filePath(QStringLiteral("in.PED"));
    const QString csv = dir.filePath(QStringLiteral("out.csv"));
    ASSERT_TRUE(SavePedFile(record, ped));
    QProcess cli;
    cli.start(QStringLiteral(TARVIX_BINARY_DIR "/cli/tarvix-cli"), {QStringLiteral("convert"), ped, csv});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

    // The script skips the header row and collects every time or force whose float differs from i
    // / 10 or tenths / 10, or that has more than one digit after the point.
    const char* script = R"(
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='')))[1:]
tenths = [int(t) for t in sys.argv[2].split()]
noisy = [f for i, row in enumerate(rows)
         for f, exact in ((row[0], i / 10), (row[1], tenths[i] / 10))
         if float(f) != exact or len(f.partition('.')[2]) > 1]
print(len(rows), 'rows', len(noisy), 'noisy', noisy[:3])
)";
    QProcess reader;
    reader.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), csv, QString::fromLatin1(tenths)});
    ASSERT_TRUE(reader.waitForFinished(60000));
    // The script prints the row count, the number of noisy values and the first three of them, so
    // a failure shows examples.
    EXPECT_EQ(reader.readAll().trimmed().toStdString(), "600 rows 0 noisy []")
        << reader.readAllStandardError().toStdString();
}

} // namespace
