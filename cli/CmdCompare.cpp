// tarvix-cli compare FILE|FOLDER...: several tests side by side. Without --out the comparison
// table as aligned text on standard output; with --out the printed comparison as a PDF file.
// Files that cannot be read are named on standard error and left out.

#include "cli/Cli.h"
#include "files/TestFiles.h"

#include "analysis/Compare.h"
#include "analysis/Criteria.h"
#include "analysis/Texts.h"
#include "data/Messages.h"
#include "report/CompareReport.h"

#include <QFileInfo>

namespace cli {

namespace {

// The test --baseline names: its number in the order loaded (1 = first), its path or its file
// name; nothing when no test fits.
std::optional<int> FindBaseline(const std::vector<analysis::TCompareTest>& tests, const QString& given) {
    // A given that reads as a whole number is taken only as a position, never as a path or name:
    // with three tests "2" gives index 1, while "0" or "4" give nothing without trying the two
    // searches below.
    bool number = false;
    const int n = given.toInt(&number);
    if (number)
        return n >= 1 && n <= static_cast<int>(tests.size()) ? std::optional<int>(n - 1) : std::nullopt;
    // Full paths are tried before bare file names, and each search returns its first hit, so two
    // folders holding the same file name resolve to the earlier-loaded test.
    const QString path = FullPath(given);
    for (size_t i = 0; i < tests.size(); ++i) {
        if (tests[i].Path == path)
            return static_cast<int>(i);
    }
    for (size_t i = 0; i < tests.size(); ++i) {
        if (tests[i].FileName == given)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

} // namespace

// Parses the options, resolves the profile, checks the files it touches, loads the tests, then
// prints text or writes a PDF; the exit status comes from the profile's verdicts, or from read and
// write failures.
int RunCompare(const QStringList& arguments) {
    const QString command = QStringLiteral("compare");
    QStringList args = arguments;
    TForceUnit unit = TForceUnit::Newton;
    // The force unit is taken out of the arguments first, since the loop below knows only four
    // options and rejects any other "--" argument.
    if (const int refused = TakeForceUnitOption(command, args, unit); refused != ExitOk)
        return refused;
    QStringList inputs;
    QString out, baselineName, profileName;
    analysis::TAlignment alignment = analysis::TAlignment::Start;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString arg, value;
        if (const int read = ReadOption(command, args, i,
                                        {QStringLiteral("--out"), QStringLiteral("--align"),
                                         QStringLiteral("--baseline"), QStringLiteral("--profile")},
                                        arg, value);
            read != ExitOk)
            return read;
        if (arg == QLatin1String("--out")) {
            out = FullPath(value);
        } else if (arg == QLatin1String("--align")) {
            const std::optional<analysis::TAlignment> a = analysis::AlignmentFromKey(value);
            if (!a)
                return UsageError(command,
                                  Cli::tr("unknown alignment \"%1\" (start, onset, peak)").arg(value));
            alignment = *a;
        } else if (arg == QLatin1String("--baseline")) {
            baselineName = value;
        } else if (arg == QLatin1String("--profile")) {
            profileName = value;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return UsageError(command, Cli::tr("unknown option \"%1\"").arg(arg));
        } else {
            // Every argument that is not an option becomes an input, made absolute so the file
            // checks and the baseline path match compare like with like.
            inputs << FullPath(arg);
        }
    }
    if (inputs.isEmpty())
        return UsageError(command, Cli::tr("expects at least one PED file or folder"));
    std::optional<analysis::TProfile> profile;
    if (const int refused = FindProfileOption(command, profileName, profile); refused != ExitOk)
        return refused;
    // The inputs, profile and output are checked before anything is read, so an output that names
    // a given input is refused before any work is done.
    TCommandFiles touched(command);
    for (const QString& input : inputs)
        touched.Input(input);
    touched.Profile(profile);
    touched.Output(out);
    if (const int refused = touched.Refuse(); refused != ExitOk)
        return refused;

    const analysis::TCompareLoad load =
        analysis::CompareTestsOf(ReadTestFiles(inputs), {}, profile ? &*profile : nullptr);
    // A folder's files are known only now: the output must not replace one of them either.
    for (const analysis::TCompareTest& test : load.Tests)
        touched.Input(test.Path);
    if (const int refused = touched.Refuse(); refused != ExitOk)
        return refused;
    // Unreadable files are only reported here; the comparison goes on with the tests that did
    // load.
    for (const analysis::TCompareSkip& skip : load.Skipped)
        PrintError(skip.Reason);
    if (load.Tests.empty()) {
        PrintError(Cli::tr("tarvix-cli: compare: no test to compare"));
        // With nothing loaded, the exit status is the first skipped file's code, so three
        // unreadable inputs end with the first one's failure; ExitReadFailed covers a load that
        // skipped nothing.
        return load.Skipped.empty() ? ExitReadFailed : ExitCodeOf(load.Skipped.front().Code);
    }

    TCompareReportOptions options;
    options.View.Alignment = alignment;
    options.View.Unit = unit;
    options.Profile = profile;
    options.Skipped = load.Skipped;
    // The baseline is resolved only after loading, because a number means a position among the
    // loaded tests: "4" with three tests loaded is a usage error naming 3.
    if (!baselineName.isEmpty()) {
        options.View.Baseline = FindBaseline(load.Tests, baselineName);
        if (!options.View.Baseline)
            return UsageError(command, Cli::tr("the baseline \"%1\" is none of the %2 tests compared")
                                           .arg(baselineName, QString::number(load.Tests.size())));
    }

    if (!out.isEmpty()) {
        // completeBaseName keeps everything up to the last dot, so "/tmp/brakes.v2.pdf" gives the
        // caption "brakes.v2 - " followed by the application title.
        options.Caption = QStringLiteral("%1 - %2").arg(QFileInfo(out).completeBaseName(),
                                                        QString::fromLatin1(ApplicationTitleText));
        if (const TWriteResult written = PrintCompareReportToPdf(load.Tests, out, options); !written)
            return ReportWriteFailure(written, TNoMemoryFor::PrintComparison, out);
    } else {
        //: %1 is the number of tests, %2 where they are aligned: start, onset or peak (as the option says).
        PrintOut(Cli::tr("Tests: %1, aligned at: %2")
                     .arg(load.Tests.size())
                     .arg(analysis::AlignmentKey(alignment)));
        if (options.View.Baseline)
            PrintOut(Cli::tr("Baseline: %1")
                         .arg(toolkit::ShownText(analysis::LegendText(load.Tests[*options.View.Baseline]))));
        if (profile)
            PrintOut(Cli::tr("Profile: %1").arg(toolkit::ShownText(profile->Name)));
        const analysis::TTextTable table =
            analysis::CompareTable(load.Tests, options.View, profile ? &*profile : nullptr);
        PrintOut(analysis::AlignedText(table).chopped(1));
        // Tests that cannot be aligned are named after the table, and each test's details note
        // goes to standard error rather than into the table.
        for (const analysis::TCompareTest& test : load.Tests) {
            if (!analysis::Aligned(test, alignment))
                PrintOut(Cli::tr("%1: no application; not aligned").arg(toolkit::ShownText(test.FileName)));
            if (!test.DetailsNote.isEmpty())
                PrintError(QStringLiteral("%1: %2").arg(toolkit::ShownText(test.FileName), test.DetailsNote));
        }
    }
    // Checked once after all printing, so a failed standard output is reported even when every
    // line before it seemed to succeed.
    if (StandardOutputFailed())
        return ExitWriteFailed;
    // As analyse: a failed rule, else one that could not be verified, decides the exit status.
    bool failed = false, unverifiable = false;
    // Without a profile no verdict is formed and the command ends with ExitOk.
    if (profile) {
        const analysis::TCompareTest* baseline =
            options.View.Baseline ? &load.Tests[*options.View.Baseline] : nullptr;
        for (const analysis::TCompareTest& test : load.Tests) {
            const analysis::TVerdict v = analysis::CompareEvaluation(test, baseline, *profile).Overall;
            // Every verdict from ConditionalFail upward counts as failed.
            failed |= v >= analysis::TVerdict::ConditionalFail;
            unverifiable |= v == analysis::TVerdict::NotVerifiable;
        }
    }
    // A failure outranks an unverifiable rule: one ConditionalFail and one NotVerifiable test end
    // with ExitRuleFailed.
    return failed ? ExitRuleFailed : unverifiable ? ExitNotVerifiable : ExitOk;
}

} // namespace cli
