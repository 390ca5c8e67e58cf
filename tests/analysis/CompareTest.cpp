// Comparing tests: time-shifted copies line up, the statistics across the shown tests, and a
// folder with a file that cannot be read.

#include "analysis/Compare.h"
#include "data/Messages.h"
#include "files/TestFiles.h"
#include "files/TestRecordFile.h"
#include "toolkit/Toolkit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using analysis::TAlignment;

// Ramp to peakN in 1 s, hold 2 s with a small hump, release in 0.5 s, at `rate` samples a second,
// after `lead` samples of no force.
TTarvixData Press(uint16_t rate, double peakN, int lead = 5) {
    TTarvixData record;
    record.SampleRate = rate;
    // Without a time axis the shape still uses 10 samples per nominal second, so rate 0 gives the
    // same samples as rate 10.
    const int perSecond = rate > 0 ? rate : 10;
    record.Samples.assign(static_cast<size_t>(lead), 0);
    // Samples are tenths of a newton: 667.2 N is stored as 6672.
    const auto tenths = [](double n) { return static_cast<int16_t>(std::lround(n * 10)); };
    // The ramp reaches 0.9 × peakN in perSecond + 1 samples, the first of them 0; at rate 10 and
    // 300 N: 0, 27, … 270.
    for (int i = 0; i <= perSecond; ++i)
        record.Samples.push_back(tenths(peakN * 0.9 * i / perSecond));
    for (int i = 1; i <= 2 * perSecond; ++i)
        record.Samples.push_back(tenths(i == perSecond / 2 ? peakN : peakN * 0.9));
    for (int i = 1; i <= perSecond / 2; ++i)
        record.Samples.push_back(tenths(peakN * 0.9 * (1.0 - 2.0 * i / perSecond)));
    record.Samples.insert(record.Samples.end(), 5, 0);
    return record;
}

// The CSV's rows as cells (no quoted fields in these tables).
// The file table's heading and rows as one list.
std::vector<QStringList> FileRows(const analysis::TTextTable& table) {
    // The heading becomes row 0, so the test rows start at index 1.
    std::vector<QStringList> rows{table.Heading};
    rows.insert(rows.end(), table.Rows.begin(), table.Rows.end());
    return rows;
}

struct TAlignCase {
    const char* Name;
    TAlignment Alignment;
    uint16_t Rate;
    int Prepended;           // samples of zero force before the copy's press
    double OnsetDifferenceS; // expected Δ of the onset column
};

// Peak uses 100 samples/s and a lead of 1.37 s, no whole number of samples' worth of seconds at
// 10/s; Start is the only alignment that keeps the copy's lead, 25 samples or 2.5 s at 10/s.
const TAlignCase AlignCases[] = {
    {"Onset", TAlignment::Onset, 10, 25, 0.0},
    {"Peak", TAlignment::Peak, 100, 137, 0.0},
    {"OnsetWithoutTimeAxis", TAlignment::Onset, 0, 25, 0.0},
    {"StartKeepsTheShift", TAlignment::Start, 10, 25, 2.5},
};

class Align : public testing::TestWithParam<TAlignCase> {};

TEST_P(Align, ShiftedCopyDiffersFromItsOriginalOnlyByTheShift) {
    const TAlignCase& c = GetParam();
    TTarvixData shifted = Press(c.Rate, 300);
    shifted.Samples.insert(shifted.Samples.begin(), static_cast<size_t>(c.Prepended), 0);
    const std::vector<analysis::TCompareTest> tests{
        analysis::MakeCompareTest(Press(c.Rate, 300), QStringLiteral("/x/original.PED")),
        analysis::MakeCompareTest(shifted, QStringLiteral("/x/shifted.PED"))};

    // The curves: after its zero lead the copy lies on the original, unless drawn from the start.
    const analysis::TComparePoints a = analysis::AlignedPoints(tests[0], c.Alignment);
    const analysis::TComparePoints b = analysis::AlignedPoints(tests[1], c.Alignment);
    // The copy's lead in seconds; with no time axis it stays a sample count.
    const double lead = c.Rate ? double(c.Prepended) / c.Rate : c.Prepended;
    const double gap = c.Alignment == TAlignment::Start ? lead : 0.0;
    // The copy has one point per sample, Prepended more than the original, and its point i +
    // Prepended pairs with the original's point i.
    ASSERT_EQ(b.X.size(), a.X.size() + c.Prepended);
    for (size_t i = 0; i < a.X.size(); ++i) {
        ASSERT_NEAR(b.X[i + c.Prepended] - a.X[i], gap, 1e-9) << i;
        ASSERT_EQ(b.Y[i + c.Prepended], a.Y[i]) << i;
    }

    // The table: one Δ row, zero everywhere but the onset and peak times when not aligned.
    const std::vector<QStringList> rows =
        FileRows(analysis::CompareFileTable(tests, {{}, 1, c.Alignment}, nullptr));
    // Heading, the two tests, Mean, SD and CV %, and the Δ row last.
    ASSERT_EQ(rows.size(), 1u + 2u + 3u + 1u);
    const QStringList& heading = rows.front();
    const QStringList& delta = rows.back();
    // The Δ row is the original minus the baseline, so under Start the original's onset and peak,
    // 2.5 s earlier, give −2.5.
    EXPECT_EQ(delta[0], QStringLiteral("Δ original.PED − baseline"));
    EXPECT_EQ(rows[2][0], QStringLiteral("shifted.PED (baseline)"));
    for (qsizetype col = 2; col < heading.size(); ++col) {
        if (heading[col] == QStringLiteral("Serial No.") || heading[col] == QStringLiteral("Downloaded"))
            continue; // a difference row has none
        const bool time = heading[col] == QStringLiteral("1st onset (s)") ||
                          heading[col] == QStringLiteral("1st peak at (s)");
        // With no time axis every column measured in seconds, per second or newton-seconds is
        // empty in the Δ row, since its tests have no such figure.
        if (c.Rate == 0 &&
            (heading[col].contains(QStringLiteral("(s)")) || heading[col].contains(QStringLiteral("/s")) ||
             heading[col].contains(QStringLiteral("·s")))) {
            EXPECT_EQ(delta[col], QString()) << heading[col].toStdString(); // no time axis: no figure
            continue;
        }
        bool ok = false;
        const double value = delta[col].toDouble(&ok);
        ASSERT_TRUE(ok) << heading[col].toStdString() << ": " << delta[col].toStdString();
        EXPECT_NEAR(value, time ? -c.OnsetDifferenceS : 0.0, 1e-9) << heading[col].toStdString();
        if (!time || c.OnsetDifferenceS == 0) { // a difference that rounds to nothing is no "-0.000"
            EXPECT_FALSE(delta[col].startsWith(QLatin1Char('-'))) << heading[col].toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Align, testing::ValuesIn(AlignCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CompareTable, MeanSdAndCvAcrossTheShownTestsOnly) {
    // The second test, at 1000 N, is hidden by the mask below, so the statistics cover 200, 300
    // and 400 N only.
    std::vector<analysis::TCompareTest> tests;
    for (double peak : {200.0, 1000.0, 300.0, 400.0})
        tests.push_back(analysis::MakeCompareTest(Press(10, peak), QStringLiteral("/x/p%1.PED").arg(peak)));
    const std::vector<QStringList> rows = FileRows(analysis::CompareFileTable(
        tests, {{true, false, true, true}, std::nullopt, TAlignment::Onset}, nullptr));
    ASSERT_EQ(rows.size(), 1u + 3u + 3u); // heading, three tests, three statistics; no Δ without a baseline
    const qsizetype peak = rows[0].indexOf(QStringLiteral("Peak (N)"));
    const qsizetype count = rows[0].indexOf(QStringLiteral("Applications"));
    ASSERT_GE(peak, 0);
    // Looks a row up by its label; a missing row gives an empty list, whose value(peak) is an
    // empty string, so the check fails instead of reading out of range.
    const auto row = [&](const char* label) {
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [&](const QStringList& r) { return r[0] == QLatin1String(label); });
        return found == rows.end() ? QStringList() : *found;
    };
    // Mean 300, sample SD √((100² + 0 + 100²) / 2) = 100, and CV 100 / 300 = 33.3 %; each press is
    // one application, so that count has mean 1 and SD 0.
    EXPECT_EQ(row("Mean").value(peak), QStringLiteral("300.00"));
    EXPECT_EQ(row("SD").value(peak), QStringLiteral("100.00"));
    EXPECT_EQ(row("CV %").value(peak), QStringLiteral("33.3"));
    EXPECT_EQ(row("Mean").value(count), QStringLiteral("1.0"));
    EXPECT_EQ(row("SD").value(count), QStringLiteral("0.0"));

    // A single shown test has a mean but no spread.
    const std::vector<QStringList> one = FileRows(analysis::CompareFileTable(
        tests, {{false, true, false, false}, std::nullopt, TAlignment::Start}, nullptr));
    // Heading, the one test, then Mean, SD and CV %; with a single shown test the SD cell is empty
    // rather than 0.
    ASSERT_EQ(one.size(), 5u);
    EXPECT_EQ(one[2].value(peak), QStringLiteral("1000.00"));
    EXPECT_EQ(one[3].value(peak), QString());
}

struct TUnitCase {
    const char* Name;
    TForceUnit Unit;
    const char* PeakHeading;
    const char* Peak; // of 667.2 N, with the decimals the unit needs
    const char* RiseRateHeading;
};

class CompareUnit : public testing::TestWithParam<TUnitCase> {};

// Forces, rates and impulses follow the display unit; times do not.
TEST_P(CompareUnit, ForcesAreShownInTheDisplayUnit) {
    const TUnitCase& c = GetParam();
    const std::vector<analysis::TCompareTest> tests{
        analysis::MakeCompareTest(Press(10, 667.2), QStringLiteral("/x/a.PED"))};
    const std::vector<QStringList> rows =
        FileRows(analysis::CompareFileTable(tests, {{}, std::nullopt, TAlignment::Onset, c.Unit}, nullptr));
    ASSERT_GE(rows.size(), 2u);
    const qsizetype peak = rows[0].indexOf(QString::fromUtf8(c.PeakHeading));
    ASSERT_GE(peak, 0) << rows[0].join(',').toStdString();
    EXPECT_EQ(rows[1].value(peak), QString::fromUtf8(c.Peak));
    EXPECT_TRUE(rows[0].contains(QString::fromUtf8(c.RiseRateHeading)));
    // Under onset alignment the onset column reads 0.000 whatever the force unit, since times are
    // not converted.
    EXPECT_EQ(rows[1].value(rows[0].indexOf(QStringLiteral("1st onset (s)"))), QStringLiteral("0.000"));
    const analysis::TComparePoints points = analysis::ComparePoints(tests[0], c.Unit);
    // The curve's highest point is the hump, converted to the unit by forceunit::FromNewtons.
    EXPECT_NEAR(*std::max_element(points.Y.begin(), points.Y.end()), forceunit::FromNewtons(667.2, c.Unit),
                1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Units, CompareUnit,
    testing::Values(
        TUnitCase{"Newton", TForceUnit::Newton, "Peak (N)", "667.2", "1st rise rate (N/s)"},
        TUnitCase{"PoundForce", TForceUnit::PoundForce, "Peak (lbf)", "149.99", "1st rise rate (lbf/s)"},
        TUnitCase{"KilogramForce", TForceUnit::KilogramForce, "Peak (kgf)", "68.04", "1st rise rate (kgf/s)"},
        TUnitCase{"Decanewton", TForceUnit::Decanewton, "Peak (daN)", "66.72", "1st rise rate (daN/s)"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CompareTable, FileKeepsThePointUnderAnyLocale) {
    // The default locale is restored before any assertion, so a failing check cannot leave German
    // number formats to the tests after it.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::vector<analysis::TCompareTest> tests{
        analysis::MakeCompareTest(Press(10, 1234.5), QStringLiteral("/x/left, \"hard\".PED")),
        analysis::MakeCompareTest(Press(10, 300), QStringLiteral("/x/b.PED"))};
    const analysis::TTextTable file = analysis::CompareFileTable(tests, {}, nullptr);
    const QString text = analysis::CompareTableText(tests, {}, nullptr);
    QLocale::setDefault(before);
    ASSERT_FALSE(file.Rows.empty());
    // The file row starts with the bare name, an empty cell, 1, and the peak written 1234.5 with a
    // point, although the German locale's decimal mark is a comma.
    EXPECT_EQ(file.Rows[0].mid(0, 4), (QStringList{QStringLiteral("left, \"hard\".PED"), QString(),
                                                   QStringLiteral("1"), QStringLiteral("1234.5")}))
        << file.Rows[0].join(QLatin1Char('|')).toStdString();
    // The clipboard's text has the locale's decimal mark without grouping, tab-separated, so a
    // spreadsheet takes the cells as numbers.
    EXPECT_TRUE(text.contains(QStringLiteral("left, \"hard\".PED\t\t1\t1234,5\t"))) << text.toStdString();
}

// Every table names the sensor and the download time of each test, and the profile that judged.
TEST(CompareTable, NamesEachTestsSensorAndDownloadAndTheJudgingProfile) {
    TTarvixData record = Press(10, 300);
    // A serial number of 42 must appear padded to five digits, 00042.
    record.SerialNo = 42;
    toolkit::TDateTime date = 0, time = 0;
    ASSERT_TRUE(toolkit::TryEncodeDate(2024, 6, 3, date));
    ASSERT_TRUE(toolkit::TryEncodeTime(9, 15, 0, 0, time));
    // The date and time parts add up to one TDateTime.
    record.DownloadTime = date + time;
    const std::vector<analysis::TCompareTest> tests{
        analysis::MakeCompareTest(record, QStringLiteral("/x/a.PED"))};
    analysis::TProfile profile;
    // One rule, a peak of at most 500 N, which the 300 N press passes, so the last cell reads
    // Pass.
    ASSERT_TRUE(analysis::ParseProfile(
        R"({"name": "Bay 2 limits", "rules": [{"metric": "peak", "comparison": "<=", "limit": 500, "unit": "N"}]})",
        QStringLiteral("p.json"), profile));
    const analysis::TTextTable table = analysis::CompareTable(tests, {}, &profile);
    const analysis::TTextTable file = analysis::CompareFileTable(tests, {}, &profile);
    for (const QStringList& heading : {table.Heading, file.Heading}) {
        EXPECT_TRUE(heading.contains(QStringLiteral("Serial No.")));
        EXPECT_TRUE(heading.contains(QStringLiteral("Downloaded")));
        EXPECT_EQ(heading.last(), QStringLiteral("Verdict (Bay 2 limits)"));
    }
    const QStringList& row = file.Rows.at(0);
    // The row comes from the file table but the column index from the window's heading, so both
    // must hold their columns at the same places; the file writes the download time in ISO 8601
    // form.
    EXPECT_EQ(row.value(table.Heading.indexOf(QStringLiteral("Serial No."))), QStringLiteral("00042"));
    EXPECT_EQ(row.value(table.Heading.indexOf(QStringLiteral("Downloaded"))),
              QStringLiteral("2024-06-03T09:15:00"));
    EXPECT_EQ(row.last(), QStringLiteral("Pass"));
    EXPECT_EQ(table.Rows[0][table.Heading.indexOf(QStringLiteral("Downloaded"))],
              toolkit::DateTimeToStr(record.DownloadTime))
        << "the window's is the locale's";
}

TEST(CompareLoad, FolderGivesItsPedFilesInNameOrderAndListsTheBadOneWithItsReason) {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // One valid test's bytes, written below under several names.
    const QByteArray ped = *Press(10, 250).PedBytes();
    write(QStringLiteral("b.ped"), ped);
    write(QStringLiteral("a.PED"), ped);
    // A .PED file that is not a test, a .txt file holding a valid test, and a valid test in a
    // subfolder: only the first is listed as skipped, and none of the three is loaded.
    write(QStringLiteral("c.PED"), QByteArray("not a test"));
    write(QStringLiteral("notes.txt"), ped);
    ASSERT_TRUE(folder.mkdir(QStringLiteral("sub")));
    write(QStringLiteral("sub/d.PED"), ped);
    // Details for other data, and details that are no JSON: the tests stay, with a note.
    write(QStringLiteral("a.PED.json"), R"({"make": "Varda", "model": "Tern", "registration": "AB12 CDE",
                                            "ped_sha256": "00"})");
    write(QStringLiteral("b.ped.json"), "{");

    const analysis::TCompareLoad load = analysis::CompareTestsOf(ReadTestFiles({dir.path()}));
    // Only a.PED and b.ped load, ordered by name whatever the extension's case.
    ASSERT_EQ(load.Tests.size(), 2u);
    EXPECT_EQ(load.Tests[0].FileName, QStringLiteral("a.PED"));
    EXPECT_EQ(load.Tests[1].FileName, QStringLiteral("b.ped"));
    // The details of a.PED hold a ped_sha256 that does not match its data: they still name the
    // vehicle in the legend, and the note says the data changed.
    EXPECT_EQ(analysis::LegendText(load.Tests[0]), QStringLiteral("a.PED — Varda Tern AB12 CDE"));
    EXPECT_EQ(load.Tests[0].DetailsNote, TestDataChangedText());
    // The expected note is built from the same failed read of b.ped's details, so it matches
    // whatever reason LoadTestRecord gives.
    TTestRecord unread;
    EXPECT_EQ(load.Tests[1].DetailsNote,
              RecordReadFailureMessage(load.Tests[1].Path, LoadTestRecord(load.Tests[1].Path, unread)));
    EXPECT_EQ(analysis::LegendText(load.Tests[1]), QStringLiteral("b.ped"));
    ASSERT_EQ(load.Tests[0].Analysis.Applications.size(), 1u);

    ASSERT_EQ(load.Skipped.size(), 1u);
    const QString bad = folder.filePath(QStringLiteral("c.PED"));
    EXPECT_EQ(load.Skipped[0].Path, bad);
    // c.PED is refused for its signature, and the reason carries its full path.
    EXPECT_EQ(load.Skipped[0].Reason.toStdString(),
              PedResultMessage(TPedCode::PedBadSignature, bad).toStdString());
}

} // namespace
