// tarvix-cli convert to CSV and XLS: the extension (any case) picks the exporter, the files
// hold the test's series, and a file that cannot be written gives exit 5 with the message.
#include "ExportTestSupport.h"
#include "data/Tarvixdata.h"
#include "files/PedFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace exporttest;

namespace {

struct TConvertCase {
    const char* Name;
    const char* Output; // inside the test folder
    int Exit;
    const char* Starts; // the output's first bytes (hex for the workbook)
    bool Hex;
};

class CliConvert : public testing::TestWithParam<TConvertCase> {};

TEST_P(CliConvert, WritesTheFormatTheExtensionNames) {
    const TConvertCase& c = GetParam();
    QTemporaryDir dir;
    TTarvixData record;
    ASSERT_TRUE(record.DecodeSerialNo("42"));
    for (const char* s : {"10", "20", "30"})
        ASSERT_TRUE(record.DecodeSample(s));
    record.SetDownloadTime();
    const QString ped = dir.filePath(QStringLiteral("in.PED"));
    ASSERT_TRUE(SavePedFile(record, ped));

    const QString out = dir.filePath(QString::fromUtf8(c.Output));
    QProcess cli;
    cli.start(QStringLiteral(TARVIX_BINARY_DIR "/cli/tarvix-cli"), {QStringLiteral("convert"), ped, out});
    ASSERT_TRUE(cli.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(cli.readAllStandardError());
    EXPECT_EQ(cli.exitCode(), c.Exit) << errors.toStdString();
    if (c.Exit != 0) {
        EXPECT_TRUE(errors.contains(QStringLiteral("Failed to export data to file \"") + out +
                                    QStringLiteral("\", check that it is not already in use")))
            << errors.toStdString();
        return;
    }
    const QByteArray written = ReadAll(out);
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
                    TConvertCase{"XlsIntoAMissingFolderExitsFive", "missing/out.xls", 5, "", false}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
