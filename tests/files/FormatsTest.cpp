// The export format table: each type as the dialog lists it, as the command line names it, and
// what its writer puts at the start of the file.

#include "files/Formats.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TFormatCase {
    const char* Name;
    TExportFormat Format;
    int FilterIndex;
    const char* CliPath;   // an output the command line gives this type
    const char* CliOption; // with this option
    QByteArray Start;      // the written file's first bytes
};

const TFormatCase FormatCases[] = {
    // The Compound File signature of a workbook.
    {"Xls", TExportFormat::Xls, 1, "out.Xls", "", QByteArray::fromHex("D0CF11E0A1B11AE1")},
    {"Csv", TExportFormat::Csv, 2, "OUT.CSV", "", "Time (s),Force (N)\r\n0,-1.5\r\n0.1,2\r\n"},
    {"CsvSemicolon", TExportFormat::CsvSemicolon, 3, "out.csv", "--semicolon",
     "Time (s);Force (N)\r\n0;-1,5\r\n0,1;2\r\n"},
};

class ExportTypes : public testing::TestWithParam<TFormatCase> {};

TEST_P(ExportTypes, DialogAndCommandLineFindTheTypeWhoseWriterWritesIt) {
    const TFormatCase& c = GetParam();
    const files::TExportType* type = files::ExportTypeAt(c.FilterIndex);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->Format, c.Format);
    EXPECT_EQ(&files::ExportTypeOf(c.Format), type);
    EXPECT_EQ(files::ExportTypeForPath(QStringLiteral("/a.b/") + QLatin1String(c.CliPath),
                                       QLatin1String(c.CliOption)),
              type);

    TForceSeries series;
    series.TimeName = QStringLiteral("Time (s)");
    series.ForceName = QStringLiteral("Force (N)");
    series.Time = {0, 0.1};
    series.Force = {-1.5, 2};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export"));
    ASSERT_TRUE(ExportForceSeries(series, path, c.Format).Ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith(c.Start));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportTypes, testing::ValuesIn(FormatCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ExportTypes, TheDialogsFilterAndWhatNoTypeTakes) {
    EXPECT_EQ(files::ExportFilter(),
              QStringLiteral("Excel file (*.XLS)|*.XLS|Comma-Separated Values file (*.CSV)|*.CSV|"
                             "CSV, semicolon separated (*.CSV)|*.CSV"));
    EXPECT_EQ(files::ExportTypeAt(0), nullptr);
    EXPECT_EQ(files::ExportTypeAt(4), nullptr);
    EXPECT_EQ(files::ExportTypeForPath(QStringLiteral("out.xls"), QStringLiteral("--semicolon")), nullptr);
    EXPECT_EQ(files::ExportTypeForPath(QStringLiteral("csv"), QString()), nullptr);
    EXPECT_EQ(files::ExportTypeForPath(QStringLiteral("out.csv.txt"), QString()), nullptr);
    EXPECT_EQ(files::StreamExportType(QString()), &files::ExportTypeOf(TExportFormat::Csv));
    EXPECT_EQ(files::StreamExportType(QStringLiteral("--semicolon")),
              &files::ExportTypeOf(TExportFormat::CsvSemicolon));
}

} // namespace
