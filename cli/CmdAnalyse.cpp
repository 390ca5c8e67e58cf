// tarvix-cli analyse FILE.PED...: the brake applications of each test, their figures and,
// with a criteria profile, the verdicts. Files are analysed in parallel, one thread per core,
// and reported in the order given.

#include "cli/ArchiveCli.h"
#include "cli/Cli.h"
#include "toolkit/Toolkit.h"

#include "analysis/Applications.h"
#include "analysis/Criteria.h"
#include "analysis/Texts.h"
#include "data/Messages.h"
#include "data/Tarvixdata.h"
#include "files/AnalysisFiles.h"
#include "files/PedFile.h"
#include "files/ProfileFiles.h"
#include "toolkit/Result.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>

namespace cli {

namespace {

// Set from --format in RunAnalyse; AnalyseFile fills TFileReport::Json for Json and
// TFileReport::Text for the other two.
enum class TFormat { Text, Json, Csv };

// Built once by RunAnalyse before any thread starts, then shared by all workers without a lock
// because no one changes it afterwards.
struct TOptions {
    analysis::TApplicationSettings Settings;
    std::optional<analysis::TProfile> Profile;
    TFormat Format = TFormat::Text;
    TForceUnit Unit = TForceUnit::Newton; // the text's forces; JSON and CSV keep newtons
};

// What one file gave: its exit code, the message for standard error and the report.
struct TFileReport {
    // Stays ExitOk unless the PED read fails or memory runs out; RunAnalyse returns the first
    // non-OK value in file order.
    int Exit = ExitOk;
    // Empty on success; when set, RunAnalyse prints it to standard error in file order.
    QString Error;
    // Each line ends in a newline; RunAnalyse chops the last one before printing.
    QString Text; // text or CSV rows
    QJsonObject Json;
    // Set only when a profile was given; RunAnalyse folds it into the failed and unverifiable
    // flags.
    std::optional<analysis::TVerdict> Verdict;
};

// Runs on a worker thread, so it writes only its own returned report and only reads options. It
// reads the PED file, finds the brake applications with the onset and release settings, judges
// them against the profile when there is one, and renders the result in the chosen format. On a
// read failure the JSON is filled whatever the format, so a JSON run still lists the failed file.
TFileReport AnalyseFile(const QString& path, const TOptions& options) {
    TFileReport report;
    TTarvixData record;
    // Nothing further is tried after a failed read: the report carries the PED code's exit code
    // and message.
    if (const TPedResult loaded = ReadPedFile(path, record); !loaded) {
        report.Exit = ExitCodeOf(loaded.Code);
        report.Error = FailureText(path, PedResultMessage(loaded.Code, path), loaded.Reason());
        report.Json = files::AnalysisFailedJson(path, report.Error);
        return report;
    }
    const std::vector<analysis::TApplication> applications =
        analysis::FindApplications(record, options.Settings);
    std::optional<analysis::TEvaluation> evaluation;
    if (options.Profile) {
        // The evaluation holds one outcome per profile rule plus the overall verdict.
        evaluation = analysis::Evaluate(*options.Profile, record, applications);
        report.Verdict = evaluation->Overall;
    }
    // For example, 100 samples per second gives ± 0.01 s; a rate of 0 or below gives 0, which
    // picks the second "Samples" wording.
    const double resolution = record.SampleRate > 0 ? 1.0 / record.SampleRate : 0.0; // 0: no time axis

    // The test holds pointers into options and the local evaluation, both of which live past the
    // switch; nullptr means no profile or no evaluation.
    const files::TAnalysedTest test{path, record, applications, options.Profile ? &*options.Profile : nullptr,
                                    evaluation ? &*evaluation : nullptr};
    switch (options.Format) {
    case TFormat::Json:
        report.Json = files::AnalysisTestJson(test, options.Settings);
        break;
    case TFormat::Csv:
        report.Text = QString::fromUtf8(files::AnalysisCsvRows(test));
        break;
    case TFormat::Text: {
        QString& t = report.Text;
        t += Cli::tr("File: %1").arg(path) + QLatin1Char('\n');
        //: %1 is the number of samples, %2 the sample rate, %3 the time resolution in seconds.
        t += (resolution > 0
                  ? Cli::tr("Samples: %1 at %2 per second (times ± %3 s)")
                        .arg(QString::number(record.SampleCount()), QString::number(record.SampleRate),
                             QLocale().toString(resolution))
                  : Cli::tr("Samples: %1 at %2 per second (no time axis: time figures are shown as —)")
                        .arg(record.SampleCount())
                        .arg(record.SampleRate)) +
             QLatin1Char('\n');
        //: The number of brake applications found in the test.
        t += Cli::tr("Applications: %1").arg(applications.size()) + QLatin1Char('\n');
        // Forces here follow the chosen unit, while JSON and CSV stay in newtons.
        t += analysis::AlignedText(analysis::ApplicationTable(applications, options.Unit));
        if (evaluation) {
            const analysis::TProfile& profile = *options.Profile;
            //: %1 is the criteria profile's name.
            t += Cli::tr("Profile: %1").arg(profile.Name);
            // The citation is optional; without one the profile line ends straight after the name.
            t += profile.Citation.isEmpty() ? QStringLiteral("\n")
                                            : QStringLiteral(" (%1)\n").arg(profile.Citation);
            // Outcomes and profile rules share an index, so outcome i is shown with rule i's text;
            // numbering starts at 1.
            for (size_t i = 0; i < evaluation->Rules.size(); ++i) {
                const analysis::TRuleOutcome& outcome = evaluation->Rules[i];
                //: %1 is the rule's number, %2 the rule in words, %3 its verdict.
                t += QStringLiteral("  ") +
                     Cli::tr("Rule %1: %2: %3")
                         .arg(i + 1)
                         .arg(analysis::RuleText(profile.Rules[i]), analysis::VerdictText(outcome.Verdict)) +
                     QLatin1Char('\n');
                // Each measure of a rule is indented one level deeper than the rule's line.
                for (const analysis::TRuleMeasure& m : outcome.Measures)
                    t += QStringLiteral("    ") + analysis::MeasureText(profile.Rules[i], m, options.Unit) +
                         QLatin1Char('\n');
            }
            // CalibrationStatus may update this through the pointer; the state is then passed to
            // VerdictText so the overall verdict's wording can take it into account, even when no
            // calibration line is printed.
            analysis::TCalibrationState calibration = analysis::TCalibrationState::NotRecorded;
            if (const std::optional<QString> status = CalibrationStatus(record, &calibration))
                //: %1 is the sensor's calibration status.
                t += Cli::tr("Calibration: %1").arg(*status) + QLatin1Char('\n');
            t += Cli::tr("Verdict: %1").arg(analysis::VerdictText(evaluation->Overall, calibration)) +
                 QLatin1Char('\n');
        }
        t += QLatin1Char('\n'); // a blank line between tests
        break;
    }
    }
    return report;
}

// Non-numbers are refused, and so are infinities and NaN, which can parse with ok set and are
// caught by the isfinite test.
bool ReadNumber(const QString& text, double& value) {
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace

// Parses options, loads the profile once, analyses every file in parallel and prints the reports
// in the order given. For the exit code, a read failure takes precedence over a failed write to
// standard output, which takes precedence over a failed rule, which takes precedence over "not
// verifiable".
int RunAnalyse(const QStringList& arguments) {
    const QString command = QStringLiteral("analyse");
    TOptions options;
    QStringList args = arguments;
    // The force unit option is taken out first, so the loop below never sees it.
    if (const int refused = TakeForceUnitOption(command, args, options.Unit); refused != ExitOk)
        return refused;
    QStringList files;
    QString profileName;
    // Each argument is one of the four valued options, an unknown "--" option or a file path.
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString arg, value;
        if (const int read = ReadOption(command, args, i,
                                        {QStringLiteral("--profile"), QStringLiteral("--onset"),
                                         QStringLiteral("--release"), QStringLiteral("--format")},
                                        arg, value);
            read != ExitOk)
            return read;
        double number = 0;
        if (arg == QLatin1String("--profile")) {
            profileName = value;
        } else if (arg == QLatin1String("--onset") || arg == QLatin1String("--release")) {
            // Zero is accepted, but negative values and non-numbers are refused.
            if (!ReadNumber(value, number) || number < 0)
                return UsageError(command,
                                  Cli::tr("\"%1\" needs a force in newtons, not \"%2\"").arg(arg, value));
            (arg == QLatin1String("--onset") ? options.Settings.OnsetN : options.Settings.ReleaseN) = number;
        } else if (arg == QLatin1String("--format")) {
            if (value == QLatin1String("text"))
                options.Format = TFormat::Text;
            else if (value == QLatin1String("json"))
                options.Format = TFormat::Json;
            else if (value == QLatin1String("csv"))
                options.Format = TFormat::Csv;
            else
                return UsageError(command, Cli::tr("unknown format \"%1\" (text, json, csv)").arg(value));
        } else if (arg.startsWith(QLatin1String("--"))) {
            return UsageError(command, Cli::tr("unknown option \"%1\"").arg(arg));
        } else {
            // Paths are made absolute and kept as given, so a file named twice is analysed and
            // reported twice.
            files << FullPath(arg);
        }
    }
    if (files.isEmpty())
        return UsageError(command, Cli::tr("expects at least one PED file"));
    // As the library does: a release above the onset is the onset (reported so in the JSON).
    options.Settings.ReleaseN = std::min(options.Settings.ReleaseN, options.Settings.OnsetN);
    if (!profileName.isEmpty()) {
        analysis::TProfile profile;
        const analysis::TProfileResult found = files::FindProfile(profileName, profile);
        if (!found) {
            PrintError(analysis::ProfileMessage(
                QFileInfo(profileName).isFile() ? FullPath(profileName) : profileName, found));
            return ExitUsage;
        }
        options.Profile = std::move(profile);
    }

    // One thread per core over a shared index; each report waits in its slot for the output.
    std::vector<TFileReport> reports(static_cast<size_t>(files.size()));
    // Each next++ is an atomic fetch-and-add, so every index goes to exactly one thread.
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // A thread stops at its first claimed index past the end; next may pass reports.size(),
        // which does no harm.
        for (size_t i = next++; i < reports.size(); i = next++) {
            const QString& path = files[static_cast<qsizetype>(i)];
            // WithinMemory returning false means the analysis did not complete; that file's report
            // is then overwritten below.
            if (!toolkit::WithinMemory([&] { reports[i] = AnalyseFile(path, options); })) {
                // This file is reported as too large for memory; the others still are analysed.
                TFileReport& report = reports[i];
                // Any partly filled report is dropped before the failure is written.
                report = TFileReport();
                report.Exit = ExitCodeOf(TPedCode::PedNoMemory);
                report.Error = WithReason(PedResultMessage(TPedCode::PedNoMemory, path),
                                          QString::fromLocal8Bit(std::strerror(ENOMEM)));
                report.Json = files::AnalysisFailedJson(path, report.Error);
            }
        }
    };
    // For example, 8 cores and 3 files give 3 threads; a hardware_concurrency of 0 counts as 1.
    const size_t threads =
        std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), reports.size());
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread works too.
    for (size_t t = 1; t < threads; ++t) {
        try {
            pool.emplace_back(work);
        } catch (const std::system_error&) {
            break; // fewer threads: this one takes whatever the others do not
        }
    }
    // The calling thread works as well, so with one file no thread is created.
    work();
    // Every thread must be joined before the reports are read.
    for (std::thread& t : pool)
        t.join();

    int readFailure = ExitOk;
    bool failed = false, unverifiable = false;
    QJsonArray tests;
    // The CSV header is printed once, before any row, without its final newline.
    if (options.Format == TFormat::Csv)
        PrintData(QString::fromUtf8(files::AnalysisCsvHeader()).chopped(1));
    // Output follows the order of the files, whichever thread finished first.
    for (TFileReport& report : reports) {
        if (!report.Error.isEmpty())
            PrintError(report.Error);
        // The first failing file in the order given decides the read failure's code.
        if (report.Exit != ExitOk && readFailure == ExitOk)
            readFailure = report.Exit;
        if (report.Verdict) {
            // This relies on the order of TVerdict: ConditionalFail and everything after it count
            // as failed.
            failed |= *report.Verdict >= analysis::TVerdict::ConditionalFail;
            unverifiable |= *report.Verdict == analysis::TVerdict::NotVerifiable;
        }
        if (options.Format == TFormat::Json)
            tests.append(report.Json);
        else if (!report.Text.isEmpty())
            (options.Format == TFormat::Csv ? PrintData : PrintOut)(report.Text.chopped(1));
    }
    // JSON output is a single document holding every test, failed reads included.
    if (options.Format == TFormat::Json)
        PrintData(QString::fromUtf8(files::AnalysisJson(options.Settings,
                                                        options.Profile ? &*options.Profile : nullptr, tests))
                      .trimmed());
    if (readFailure != ExitOk)
        return readFailure;
    if (StandardOutputFailed()) // a verdict nobody received is no verdict; main says why
        return ExitWriteFailed;
    // A failed rule in any file outweighs an unverifiable one.
    return failed ? ExitRuleFailed : unverifiable ? ExitNotVerifiable : ExitOk;
}

} // namespace cli
