// tarvix-cli compare on real PED files in a folder with one that cannot be read: the text
// table, the PDF read back by poppler with every page numbered "n of N", and the exit codes.

#include "CliTool.h"
#include "support/PdfCheck.h"

#include "data/Tarvixdata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A press to peakN newtons after `lead` samples without force, at 10 samples a second.
QByteArray PressPed(int peakN, int lead) {
    // Builds `lead` zeros, a ramp of eleven samples 0, peakN, …, 10 × peakN, twenty at 10 × peakN
    // and five zeros: peakN 300 with lead 2 gives 38 samples topping at 3000 tenths, 300 N; peakN
    // must stay at most 3276 to fit int16.
    TTarvixData record;
    record.Samples.assign(static_cast<size_t>(lead), 0);
    for (int i = 0; i <= 10; ++i)
        record.Samples.push_back(static_cast<int16_t>(peakN * i));
    record.Samples.insert(record.Samples.end(), 20, static_cast<int16_t>(peakN * 10));
    record.Samples.insert(record.Samples.end(), 5, 0);
    return *record.PedBytes();
}

struct TCompareCase {
    const char* Name;
    int Tests; // t01.PED ... with peaks 300, 310, ... N; bad.PED beside them
    QStringList Options;
    int Exit;
    QStringList Out; // in standard output, or in the PDF's text with "--out"
    bool Pdf = false;
    int MinimumPages = 1;
};

// Read as peak ≤ baseline peak + 5 N: with t01 (300 N) as baseline, t01 passes while t02 and t03
// fail, hence both Pass and Fail and status 10; without a baseline the row expects Not verifiable
// and status 11.
const char* BaselineProfile =
    R"({"name": "No stronger than the baseline", "rules": [{"metric": "peak", "comparison": "<=",
        "relative_to": "baseline", "offset": 5, "unit": "N"}]})";

const TCompareCase Cases[] = {
    {"TextTable",
     3,
     {"--align", "onset", "--baseline", "1"},
     0,
     {"Peak (N)", "t01.PED (baseline)", "Mean", "SD", "CV %", "Δ t03.PED − baseline", "20.0"}},
    {"PdfOfTheComparison",
     3,
     {"--out", "out.pdf", "--baseline=t02.PED", "--align=peak"},
     0,
     {"t01.PED", "t02.PED (baseline)", "Mean", "Δ t03.PED − baseline", "Files not compared", "bad.PED",
      "Time from the", "peak (s)"},
     true},
    {"ManyTestsOverPages",
     60,
     {"--out", "out.pdf", "--baseline", "1"},
     0,
     {"t60.PED", "Δ t60.PED − baseline"},
     true,
     2},
    {"RuleAgainstTheBaselineFails", 3, {"--profile", "rule.json", "--baseline", "1"}, 10, {"Pass", "Fail"}},
    {"RuleWithoutABaselineIsNotVerifiable", 2, {"--profile", "rule.json"}, 11, {"Not verifiable"}},
    {"NoReadableTest", 0, {}, 2, {}},
    {"BaselineNotAmongTheTests", 2, {"--baseline", "3"}, 64, {}},
    {"UnknownAlignment", 2, {"--align", "middle"}, 64, {}},
    {"OutputOverATestOfTheFolder", 2, {"--out", "t02.PED"}, 64, {}},
};

class Compare : public testing::TestWithParam<TCompareCase> {};

TEST_P(Compare, TableOrPdfOfTheReadableTestsAndTheBadOneNamed) {
    const TCompareCase& c = GetParam();
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // An ASSERT inside this lambda only returns from the lambda, so a failed open is reported but
    // the test goes on.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Test i peaks at 300 + 10(i − 1) N after i % 7 zeros, so t01, t02 and t03 peak at 300, 310
    // and 320 N and start at different times; baseline t01 gives t03 its difference of 20.0.
    for (int i = 1; i <= c.Tests; ++i)
        write(QStringLiteral("t%1.PED").arg(i, 2, 10, QLatin1Char('0')), PressPed(300 + 10 * (i - 1), i % 7));
    write(QStringLiteral("bad.PED"), "not a test");
    write(QStringLiteral("rule.json"), BaselineProfile);
    QStringList options = c.Options;
    // Only arguments equal to these names as a whole become paths in the folder;
    // "--baseline=t02.PED" is one argument and keeps the bare file name.
    for (QString& option : options) {
        if (option == QLatin1String("out.pdf") || option == QLatin1String("rule.json") ||
            option == QLatin1String("t02.PED"))
            option = folder.filePath(option);
    }
    const TProgramRun run = RunProgram(Tool, QStringList{QStringLiteral("compare"), dir.path()} + options);
    ASSERT_EQ(run.Exit, c.Exit) << run.Err.toStdString();
    // Statuses 1 to 9 are failures such as no readable test at all, and the message must still
    // name bad.PED.
    if (c.Exit != 0 && c.Exit < 10) {
        EXPECT_TRUE(run.Err.contains(QStringLiteral("bad.PED"))) << run.Err.toStdString();
        return;
    }
    // A usage error must leave the folder's tests untouched: t02.PED keeps the size of
    // PressPed(310, 2) even when --out names it.
    if (c.Exit == 64) {
        EXPECT_EQ(QFile(folder.filePath(QStringLiteral("t02.PED"))).size(), PressPed(310, 2).size())
            << "kept";
        return;
    }
    EXPECT_TRUE(run.Err.contains(QStringLiteral("bad.PED"))) << "the skipped file is named";
    QString text = run.Out;
    if (c.Pdf) {
        if (!HavePdfTools())
            GTEST_SKIP() << "pdftotext or pdfinfo missing (apt install poppler-utils)";
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
        const QStringList pages = ReadPdfPages(folder.filePath(QStringLiteral("out.pdf")));
        ASSERT_GE(pages.size(), c.MinimumPages);
        const QList<QStringList> numbers = PageNumbersPerPage(pages);
        // Every page must carry exactly one number of the form "n of N", with N the page count
        // poppler found.
        for (qsizetype p = 0; p < pages.size(); ++p)
            EXPECT_EQ(numbers.value(p), QStringList{QStringLiteral("%1 of %2").arg(p + 1).arg(pages.size())})
                << "page " << p + 1;
        // The pages' text joined, so expected strings are looked up across the whole document.
        text = pages.join(QLatin1Char('\n'));
    }
    for (const QString& expected : c.Out)
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " not in:\n" << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, Compare, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
