// tarvix-cli analyse FILE.PED...: the brake applications of each test, their figures and,
// with a criteria profile, the verdicts. Files are analysed in parallel, one thread per core,
// and reported in the order given.

#include "cli/Cli.h"
#include "toolkit/Toolkit.h"

#include "analysis/Applications.h"
#include "analysis/Criteria.h"
#include "analysis/Texts.h"
#include "data/Messages.h"
#include "data/Tarvixdata.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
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

enum class TFormat { Text, Json, Csv };

struct TOptions {
    analysis::TApplicationSettings Settings;
    std::optional<analysis::TProfile> Profile;
    TFormat Format = TFormat::Text;
    TForceUnit Unit = TForceUnit::Newton; // the text's forces; JSON and CSV keep newtons
};

// What one file gave: its exit code, the message for standard error and the report.
struct TFileReport {
    int Exit = ExitOk;
    QString Error;
    QString Text; // text or CSV rows
    QJsonObject Json;
    std::optional<analysis::TVerdict> Verdict;
};

QJsonValue Number(const std::optional<double>& value) {
    return value && std::isfinite(*value) ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}
QJsonValue Number(const std::optional<analysis::TTimed>& value) {
    return value ? QJsonValue(value->Value) : QJsonValue(QJsonValue::Null);
}

// Locale-free figures for CSV; empty when absent.
QString Plain(const std::optional<double>& value) {
    return value && std::isfinite(*value) ? QString::number(*value, 'g', 12) : QString();
}
QString Plain(const std::optional<analysis::TTimed>& value) {
    return value ? QString::number(value->Value, 'g', 12) : QString();
}

QJsonObject ApplicationJson(const analysis::TApplication& a, int index,
                            const analysis::TApplicationSettings& s) {
    QJsonArray fractions;
    for (size_t i = 0; i < s.TimeToPeakFractions.size(); ++i)
        fractions.append(QJsonObject{{QStringLiteral("fraction"), s.TimeToPeakFractions[i]},
                                     {QStringLiteral("time_s"), i < a.TimeToPeakFractionS.size()
                                                                    ? Number(a.TimeToPeakFractionS[i])
                                                                    : QJsonValue(QJsonValue::Null)}});
    return QJsonObject{
        {QStringLiteral("index"), index + 1},
        {QStringLiteral("first_sample"), a.FirstSample},
        {QStringLiteral("last_sample"), a.LastSample},
        {QStringLiteral("open_ended"), a.OpenEnded},
        {QStringLiteral("start_s"), Number(a.StartS)},
        {QStringLiteral("end_s"), Number(a.EndS)},
        {QStringLiteral("duration_s"), Number(a.DurationS)},
        {QStringLiteral("peak_n"), a.PeakN},
        {QStringLiteral("peak_time_s"), Number(a.PeakTimeS)},
        {QStringLiteral("application_mean_n"), a.MeanN},
        {QStringLiteral("plateau_mean_n"), a.PlateauSamples > 0 ? QJsonValue(a.PlateauMeanN) : QJsonValue()},
        {QStringLiteral("plateau_samples"), a.PlateauSamples},
        {QStringLiteral("plateau_length_s"), Number(a.PlateauLengthS)},
        {QStringLiteral("time_to_peak_fraction_s"), fractions},
        {QStringLiteral("force_at_time_n"), Number(a.ForceAtTimeN)},
        {QStringLiteral("rise_rate_n_per_s"), Number(a.RiseRateNPerS)},
        {QStringLiteral("rise_slope_n_per_s"), Number(a.RiseSlopeNPerS)},
        {QStringLiteral("rise_slope_r2"), Number(a.RiseSlopeR2)},
        {QStringLiteral("impulse_n_s"), Number(a.ImpulseNS)},
    };
}

QJsonObject RuleJson(const analysis::TRule& rule, const analysis::TRuleOutcome& outcome) {
    QJsonArray measures;
    for (const analysis::TRuleMeasure& m : outcome.Measures)
        measures.append(QJsonObject{
            {QStringLiteral("application"),
             m.Application >= 0 ? QJsonValue(m.Application + 1) : QJsonValue()},
            {QStringLiteral("value"), Number(m.Value)},
            {QStringLiteral("verdict"), analysis::VerdictKey(m.Verdict)},
            {QStringLiteral("note"), m.Note.isEmpty() ? QJsonValue() : QJsonValue(m.Note)},
        });
    // A rule relative to a baseline has no limits of its own here: analyse compares no tests.
    const bool low = rule.Comparison != analysis::TComparison::AtMost && !rule.RelativeToBaseline;
    const bool high = rule.Comparison != analysis::TComparison::AtLeast && !rule.RelativeToBaseline;
    const bool at =
        rule.Metric == analysis::TMetric::TimeToForce || rule.Metric == analysis::TMetric::ForceAtTime;
    return QJsonObject{
        {QStringLiteral("metric"), analysis::MetricKey(rule.Metric)},
        {QStringLiteral("application"), analysis::PickKey(rule.Pick)},
        {QStringLiteral("comparison"), analysis::ComparisonKey(rule.Comparison)},
        {QStringLiteral("unit"), analysis::MetricUnit(rule.Metric)},
        {QStringLiteral("low_limit"), low ? QJsonValue(rule.Low) : QJsonValue()},
        {QStringLiteral("high_limit"), high ? QJsonValue(rule.High) : QJsonValue()},
        {QStringLiteral("at"), at ? QJsonValue(rule.At) : QJsonValue()},
        {QStringLiteral("guard_band"), Number(rule.GuardBand)},
        {QStringLiteral("limit_text"), rule.LimitText},
        {QStringLiteral("relative_to"),
         rule.RelativeToBaseline ? QJsonValue(QStringLiteral("baseline")) : QJsonValue()},
        {QStringLiteral("verdict"), analysis::VerdictKey(outcome.Verdict)},
        {QStringLiteral("measures"), measures},
    };
}

TFileReport AnalyseFile(const QString& path, const TOptions& options) {
    TFileReport report;
    TTarvixData record;
    if (const TPedResult loaded = record.LoadFromFile(path); !loaded) {
        report.Exit = ExitCodeOf(loaded.Code);
        report.Error = FailureText(path, PedResultMessage(loaded.Code, path), loaded.Reason());
        report.Json = QJsonObject{{QStringLiteral("file"), path}, {QStringLiteral("error"), report.Error}};
        return report;
    }
    const std::vector<analysis::TApplication> applications =
        analysis::FindApplications(record, options.Settings);
    std::optional<analysis::TEvaluation> evaluation;
    if (options.Profile) {
        evaluation = analysis::Evaluate(*options.Profile, record, applications);
        report.Verdict = evaluation->Overall;
    }
    const double resolution = record.SampleRate > 0 ? 1.0 / record.SampleRate : 0.0; // 0: no time axis

    switch (options.Format) {
    case TFormat::Json: {
        QJsonArray list;
        for (size_t i = 0; i < applications.size(); ++i)
            list.append(ApplicationJson(applications[i], static_cast<int>(i), options.Settings));
        QJsonArray rules;
        for (size_t i = 0; evaluation && i < evaluation->Rules.size(); ++i)
            rules.append(RuleJson(options.Profile->Rules[i], evaluation->Rules[i]));
        report.Json = QJsonObject{
            {QStringLiteral("file"), path},
            {QStringLiteral("error"), QJsonValue()},
            {QStringLiteral("sample_rate_hz"), record.SampleRate},
            {QStringLiteral("samples"), static_cast<qint64>(record.SampleCount())},
            {QStringLiteral("time_resolution_s"), resolution > 0 ? QJsonValue(resolution) : QJsonValue()},
            {QStringLiteral("average_n"), record.Average()},
            {QStringLiteral("peak_n"), record.Peak()},
            {QStringLiteral("applications"), list},
            {QStringLiteral("rules"), rules},
            {QStringLiteral("verdict"),
             evaluation ? QJsonValue(analysis::VerdictKey(evaluation->Overall)) : QJsonValue()},
        };
        break;
    }
    case TFormat::Csv: {
        const QString verdict = evaluation ? analysis::VerdictKey(evaluation->Overall) : QString();
        const QString quoted = toolkit::CsvField(path, QLatin1Char(','), true);
        if (applications.empty())
            report.Text = quoted + QStringLiteral(",,,,,,,,,,,,,,,%1\n").arg(verdict);
        for (size_t i = 0; i < applications.size(); ++i) {
            const analysis::TApplication& a = applications[i];
            const QStringList cells{quoted,
                                    QString::number(i + 1),
                                    a.OpenEnded ? QStringLiteral("1") : QStringLiteral("0"),
                                    Plain(a.StartS),
                                    Plain(a.EndS),
                                    Plain(a.DurationS),
                                    Plain(a.PeakN),
                                    Plain(a.PeakTimeS),
                                    Plain(a.MeanN),
                                    a.PlateauSamples > 0 ? Plain(a.PlateauMeanN) : QString(),
                                    Plain(a.PlateauLengthS),
                                    Plain(a.RiseRateNPerS),
                                    Plain(a.RiseSlopeNPerS),
                                    Plain(a.RiseSlopeR2),
                                    Plain(a.ImpulseNS),
                                    verdict};
            report.Text += cells.join(QLatin1Char(',')) + QLatin1Char('\n');
        }
        break;
    }
    case TFormat::Text: {
        QString& t = report.Text;
        t += QStringLiteral("File: %1\n").arg(path);
        t += QStringLiteral("Samples: %1 at %2 per second").arg(record.SampleCount()).arg(record.SampleRate);
        t += resolution > 0 ? QStringLiteral(" (times ± %1 s)\n").arg(QLocale().toString(resolution))
                            : QStringLiteral(" (no time axis: time figures are shown as —)\n");
        t += QStringLiteral("Applications: %1\n").arg(applications.size());
        t += analysis::AlignedText(analysis::ApplicationTable(applications, options.Unit));
        if (evaluation) {
            const analysis::TProfile& profile = *options.Profile;
            t += QStringLiteral("Profile: %1").arg(profile.Name);
            t += profile.Citation.isEmpty() ? QStringLiteral("\n")
                                            : QStringLiteral(" (%1)\n").arg(profile.Citation);
            for (size_t i = 0; i < evaluation->Rules.size(); ++i) {
                const analysis::TRuleOutcome& outcome = evaluation->Rules[i];
                t += QStringLiteral("  Rule %1: %2: %3\n")
                         .arg(i + 1)
                         .arg(analysis::RuleText(profile.Rules[i]), analysis::VerdictText(outcome.Verdict));
                for (const analysis::TRuleMeasure& m : outcome.Measures)
                    t += QStringLiteral("    ") + analysis::MeasureText(profile.Rules[i], m, options.Unit) +
                         QLatin1Char('\n');
            }
            t += QStringLiteral("Verdict: %1\n").arg(analysis::VerdictText(evaluation->Overall));
        }
        t += QLatin1Char('\n'); // a blank line between tests
        break;
    }
    }
    return report;
}

bool ReadNumber(const QString& text, double& value) {
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace

int RunAnalyse(const QStringList& arguments) {
    const QString command = QStringLiteral("analyse");
    TOptions options;
    QStringList args = arguments;
    if (const int refused = TakeForceUnitOption(command, args, options.Unit); refused != ExitOk)
        return refused;
    QStringList files;
    QString profileName;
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
            if (!ReadNumber(value, number) || number < 0)
                return UsageError(
                    command, QStringLiteral("\"%1\" needs a force in newtons, not \"%2\"").arg(arg, value));
            (arg == QLatin1String("--onset") ? options.Settings.OnsetN : options.Settings.ReleaseN) = number;
        } else if (arg == QLatin1String("--format")) {
            if (value == QLatin1String("text"))
                options.Format = TFormat::Text;
            else if (value == QLatin1String("json"))
                options.Format = TFormat::Json;
            else if (value == QLatin1String("csv"))
                options.Format = TFormat::Csv;
            else
                return UsageError(command,
                                  QStringLiteral("unknown format \"%1\" (text, json, csv)").arg(value));
        } else if (arg.startsWith(QLatin1String("--"))) {
            return UsageError(command, QStringLiteral("unknown option \"%1\"").arg(arg));
        } else {
            files << FullPath(arg);
        }
    }
    if (files.isEmpty())
        return UsageError(command, QStringLiteral("expects at least one PED file"));
    // As the library does: a release above the onset is the onset (reported so in the JSON).
    options.Settings.ReleaseN = std::min(options.Settings.ReleaseN, options.Settings.OnsetN);
    if (!profileName.isEmpty()) {
        analysis::TProfile profile;
        const analysis::TProfileResult found = analysis::FindProfile(profileName, profile);
        if (!found) {
            PrintError(analysis::ProfileMessage(
                QFileInfo(profileName).isFile() ? FullPath(profileName) : profileName, found));
            return ExitUsage;
        }
        options.Profile = std::move(profile);
    }

    // One thread per core over a shared index; each report waits in its slot for the output.
    std::vector<TFileReport> reports(static_cast<size_t>(files.size()));
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < reports.size(); i = next++) {
            const QString& path = files[static_cast<qsizetype>(i)];
            try {
                reports[i] = AnalyseFile(path, options);
            } catch (const std::bad_alloc&) {
                // This file is reported as too large for memory; the others still are analysed.
                TFileReport& report = reports[i];
                report = TFileReport();
                report.Exit = ExitCodeOf(TPedCode::PedNoMemory);
                report.Error = WithReason(PedResultMessage(TPedCode::PedNoMemory, path),
                                          QString::fromLocal8Bit(std::strerror(ENOMEM)));
                report.Json =
                    QJsonObject{{QStringLiteral("file"), path}, {QStringLiteral("error"), report.Error}};
            }
        }
    };
    const size_t threads =
        std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), reports.size());
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) {
        try {
            pool.emplace_back(work);
        } catch (const std::system_error&) {
            break; // fewer threads: this one takes whatever the others do not
        }
    }
    work();
    for (std::thread& t : pool)
        t.join();

    int readFailure = ExitOk;
    bool failed = false, unverifiable = false;
    QJsonArray tests;
    if (options.Format == TFormat::Csv)
        PrintOut(QStringLiteral("file,application,open_ended,start_s,end_s,duration_s,peak_n,peak_time_s,"
                                "application_mean_n,plateau_mean_n,plateau_length_s,rise_rate_n_per_s,"
                                "rise_slope_n_per_s,rise_slope_r2,impulse_n_s,verdict"));
    for (TFileReport& report : reports) {
        if (!report.Error.isEmpty())
            PrintError(report.Error);
        if (report.Exit != ExitOk && readFailure == ExitOk)
            readFailure = report.Exit;
        if (report.Verdict) {
            failed |= *report.Verdict >= analysis::TVerdict::ConditionalFail;
            unverifiable |= *report.Verdict == analysis::TVerdict::NotVerifiable;
        }
        if (options.Format == TFormat::Json)
            tests.append(report.Json);
        else if (!report.Text.isEmpty())
            PrintOut(report.Text.chopped(1));
    }
    if (options.Format == TFormat::Json) {
        const analysis::TApplicationSettings& s = options.Settings;
        QJsonObject profile;
        if (options.Profile)
            profile = QJsonObject{{QStringLiteral("name"), options.Profile->Name},
                                  {QStringLiteral("citation"), options.Profile->Citation},
                                  {QStringLiteral("path"), options.Profile->Path}};
        const QJsonObject root{
            {QStringLiteral("format"), QStringLiteral("tarvix-analyse/1")},
            {QStringLiteral("settings"), QJsonObject{{QStringLiteral("onset_n"), s.OnsetN},
                                                     {QStringLiteral("release_n"), s.ReleaseN},
                                                     {QStringLiteral("min_duration_s"), s.MinDurationS},
                                                     {QStringLiteral("plateau_band"), s.PlateauBand}}},
            {QStringLiteral("profile"), options.Profile ? QJsonValue(profile) : QJsonValue()},
            {QStringLiteral("tests"), tests},
        };
        PrintOut(QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented)).trimmed());
    }
    if (readFailure != ExitOk)
        return readFailure;
    if (StandardOutputFailed()) // a verdict nobody received is no verdict; main says why
        return ExitWriteFailed;
    return failed ? ExitRuleFailed : unverifiable ? ExitNotVerifiable : ExitOk;
}

} // namespace cli
