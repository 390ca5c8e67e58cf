// The analysis' and the comparison's CSV as bytes: quoting, line ends and the row of a test
// without applications. Their cells are the analysis' (tests/analysis); the JSON document is held
// to docs/analyse-schema.json by the command line's tests.

#include "files/AnalysisFiles.h"

#include <gtest/gtest.h>

namespace {

// 1 s at 10 samples per second up to 300 N, held, then released.
TTarvixData Press() {
    TTarvixData record;
    record.SampleRate = 10;
    record.Samples.assign(5, 0);
    for (int i = 0; i <= 10; ++i)
        record.Samples.push_back(static_cast<int16_t>(300 * i));
    record.Samples.insert(record.Samples.end(), 30, 3000);
    record.Samples.insert(record.Samples.end(), 5, 0);
    return record;
}

TEST(AnalysisCsv, TheFileIsAlwaysQuotedAndATestWithoutApplicationsKeepsItsVerdict) {
    EXPECT_TRUE(files::AnalysisCsvHeader().startsWith("file,application,open_ended,start_s,"));
    EXPECT_TRUE(files::AnalysisCsvHeader().endsWith(",impulse_n_s,verdict\n"));

    const TTarvixData press = Press();
    const std::vector<analysis::TApplication> applications = analysis::FindApplications(press);
    ASSERT_EQ(applications.size(), 1u);
    const QByteArray row =
        files::AnalysisCsvRows({QStringLiteral("/x/a, \"b\".PED"), press, applications, nullptr, nullptr});
    EXPECT_TRUE(row.startsWith("\"/x/a, \"\"b\"\".PED\",1,0,")) << row.toStdString();
    EXPECT_EQ(row.count(','), 15 + 1) << row.toStdString(); // the one in the name
    EXPECT_TRUE(row.endsWith(",\n")) << "no profile, no verdict";

    analysis::TProfile profile;
    ASSERT_TRUE(analysis::ParseProfile(
        R"({"name": "p", "rules": [{"metric": "application_count", "comparison": ">=", "limit": 1}]})",
        QStringLiteral("p.json"), profile));
    const TTarvixData flat;
    const std::vector<analysis::TApplication> none;
    const analysis::TEvaluation evaluation = analysis::Evaluate(profile, flat, none);
    EXPECT_EQ(files::AnalysisCsvRows({QStringLiteral("12.5"), flat, none, &profile, &evaluation}),
              QByteArray("\"12.5\",,,,,,,,,,,,,,,fail\n"));
}

TEST(CompareCsv, QuotesNamesAndEndsEveryLineWithCrLf) {
    const std::vector<analysis::TCompareTest> tests{
        analysis::MakeCompareTest(Press(), QStringLiteral("/x/left, \"hard\".PED")),
        analysis::MakeCompareTest(Press(), QStringLiteral("/x/b.PED"))};
    const QByteArray csv = files::CompareCsv(tests, {}, nullptr);
    const analysis::TTextTable table = analysis::CompareFileTable(tests, {}, nullptr);
    EXPECT_TRUE(csv.startsWith(table.Heading.join(QLatin1Char(',')).toUtf8() + "\r\n")) << csv.toStdString();
    EXPECT_TRUE(csv.contains("\r\n\"left, \"\"hard\"\".PED\",,1,300.0,")) << csv.toStdString();
    EXPECT_EQ(csv.count("\r\n"), 1 + qsizetype(table.Rows.size()));
    EXPECT_EQ(csv.count('\n'), csv.count("\r\n"));
    EXPECT_TRUE(csv.endsWith("\r\n"));
}

} // namespace
