// The report's Analysis section in real PDF files read back with pdftotext: a test of known
// presses against a profile that one of them fails, and nothing of it with the box off.

#include "analysis/Texts.h"
#include "plot/AnalysisOverlay.h"
#include "report/PdfReport.h"
#include "report/RecordSource.h"
#include "support/PdfCheck.h"
#include "support/QtTestMain.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// `count` presses of 2 s, 1 s apart, at 10 samples a second: odd ones hold 30 N, even ones 40 N.
TTarvixData Presses(int count) {
    TTarvixData record;
    record.SerialNo = 42;
    record.SampleRate = 10;
    record.HasTest = true;
    for (int k = 1; k <= count; ++k) {
        record.Samples.insert(record.Samples.end(), 10, 0);
        record.Samples.insert(record.Samples.end(), 20, static_cast<int16_t>(k % 2 ? 300 : 400));
    }
    record.Samples.insert(record.Samples.end(), 10, 0);
    return record;
}

// Peak at most 35 N (the even presses fail), at least one press (passes).
analysis::TProfile BenchProfile() {
    analysis::TProfile profile;
    profile.Name = QStringLiteral("Bench check");
    profile.Citation = QStringLiteral("Bench procedure 4");
    analysis::TRule peak;
    peak.High = 35;
    peak.LimitText = QStringLiteral("≤ 35 N");
    analysis::TRule count;
    count.Metric = analysis::TMetric::ApplicationCount;
    count.Comparison = analysis::TComparison::AtLeast;
    count.Low = 1;
    count.LimitText = QStringLiteral("≥ 1");
    profile.Rules = {peak, count};
    return profile;
}

// The report made as a PDF file and read back, page by page.
QStringList ReportPages(TReportSource& source, TReportContent content, int& pages) {
    const TReportPage page{
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)), 300};
    QByteArray bytes;
    if (!MakeReportPdf(source, page, content, bytes, &pages))
        return {};
    QTemporaryDir dir;
    QFile file(dir.filePath("bench.pdf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    file.close();
    return ReadPdfPages(file.fileName());
}

struct TAnalysisCase {
    const char* Name;
    int Presses;
    TReportContent Content;
    bool MultiPage;
};

class AnalysisSection : public testing::TestWithParam<TAnalysisCase> {};

TEST_P(AnalysisSection, ReadsBackFromThePdfOnlyWhenChecked) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdfinfo or pdftotext missing (poppler-utils)";
    const TAnalysisCase& c = GetParam();
    const TTarvixData record = Presses(c.Presses);
    const analysis::TProfile profile = BenchProfile();
    const analysis::TAnalysis analysed = analysis::Analyse(record, {}, profile);
    ASSERT_EQ(static_cast<int>(analysed.Applications.size()), c.Presses);

    // The graph as the window shows it: with the analysis marks.
    TRecordReportSource source(record, QStringLiteral("bench"));
    source.SetOverlay(chart::AnalysisOverlay(*source.Graph().X, analysed));
    source.SetAnalysis(analysed);
    int pages = 0;
    const QStringList pageTexts = ReportPages(source, c.Content, pages);
    ASSERT_EQ(pageTexts.size(), pages);
    EXPECT_EQ(pages > 1, c.MultiPage);
    const QString text = pageTexts.join('\n');
    const bool on = c.Content.Analysis;
    const QStringList lines = text.split('\n');
    EXPECT_EQ(lines.contains("Analysis"), on);
    EXPECT_EQ(text.contains("Profile: Bench check (Bench procedure 4)"), on);
    EXPECT_EQ(lines.contains("Rule 1: " + analysis::RuleText(profile.Rules[0]) + ": Fail"), on);
    EXPECT_EQ(lines.contains("Rule 2: " + analysis::RuleText(profile.Rules[1]) + ": Pass"), on);
    EXPECT_EQ(lines.contains("application 2: 40.00 N Fail"), on);
    EXPECT_EQ(lines.contains("Verdict: Fail"), on);
    EXPECT_EQ(text.contains("Decision rule: simple acceptance."), on);
    // The limit line's label belongs to the graph's marks.
    EXPECT_EQ(text.contains(chart::LimitLines(profile).at(0).Text), on && c.Content.Graph);

    // Every press's row in order, with its peak.
    int rows = 0;
    for (const QString& line : lines)
        if (line.startsWith(QString::number(rows + 1) + ' ') && line.contains(rows % 2 ? " 40.0 " : " 30.0 "))
            ++rows;
    EXPECT_EQ(rows, on ? c.Presses : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Report, AnalysisSection,
    testing::Values(TAnalysisCase{"CheckedWithEverything", 2, {true, true, true, true}, true},
                    TAnalysisCase{"UncheckedShowsNoneOfIt", 2, {true, true, true, false}, false},
                    TAnalysisCase{"AnalysisAndGraphOnOnePage", 2, {true, false, true, true}, false},
                    TAnalysisCase{"ManyPressesOverPages", 150, {false, false, false, true}, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(AnalysisSection, TestWithoutPressesSaysSoAndFailsTheCount) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdfinfo or pdftotext missing (poppler-utils)";
    TTarvixData quiet = Presses(0);
    quiet.Samples.assign(50, 40); // 4 N: below the onset throughout
    TRecordReportSource source(quiet, QStringLiteral("bench"));
    source.SetAnalysis(analysis::Analyse(quiet, {}, BenchProfile()));
    int pages = 0;
    const QStringList lines = ReportPages(source, {true, false, false, true}, pages).join('\n').split('\n');
    EXPECT_TRUE(lines.contains("No brake application found."));
    EXPECT_TRUE(lines.contains("Verdict: Fail"));
}

// A test made with an overdue sensor: the verdict says so and the report states no conformity.
TEST(AnalysisSection, OverdueSensorGetsNoStatementOfConformity) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdfinfo or pdftotext missing (poppler-utils)";
    const TTarvixData record = Presses(2);
    analysis::TAnalysis analysed = analysis::Analyse(record, {}, BenchProfile());
    analysed.Calibration = analysis::TCalibrationState::Overdue;
    TRecordReportSource source(record, QStringLiteral("bench"));
    source.SetAnalysis(analysed);
    int pages = 0;
    const QString text = ReportPages(source, {true, false, false, true}, pages).join(' ').simplified();
    EXPECT_TRUE(text.contains("Verdict: Fail, sensor calibration overdue")) << text.toStdString();
    EXPECT_FALSE(text.contains("Statement of conformity:"));
    EXPECT_TRUE(text.contains("No statement of conformity: the sensor's calibration was overdue"));
}

// A report made on a worker thread prints from the snapshot: the analysis goes with it.
TEST(AnalysisSource, SnapshotCarriesTheAnalysis) {
    TRecordReportSource source(Presses(3), QStringLiteral("bench"));
    EXPECT_FALSE(source.Snapshot()->Analysis());
    source.SetAnalysis(analysis::Analyse(Presses(3), {}, BenchProfile()));
    const std::optional<analysis::TAnalysis> copied = source.Snapshot()->Analysis();
    ASSERT_TRUE(copied && copied->Evaluation);
    EXPECT_EQ(copied->Applications.size(), 3u);
    EXPECT_EQ(copied->Evaluation->Overall, analysis::TVerdict::Fail);
}

} // namespace

int main(int argc, char** argv) {
    return RunQtTests<QGuiApplication>(argc, argv);
}
