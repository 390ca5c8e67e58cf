/*
 * Turns analysed tests into the JSON document and CSV rows of the analyse command, and a
 * comparison table into CSV. Callers build one entry per test with AnalysisTestJson or
 * AnalysisFailedJson, gather the entries in an array and wrap it with AnalysisJson. For CSV they
 * write AnalysisCsvHeader once and then AnalysisCsvRows for each test, so the 16 header columns
 * and the 16 cells of every row must stay in step. Absent figures become JSON null or an empty CSV
 * cell, and applications are numbered from 1.
 */
#include "files/AnalysisFiles.h"

#include "files/CsvTable.h"

#include <QJsonDocument>
#include <cmath>

namespace files {

namespace {

// A non-finite double becomes null, since JSON has no NaN or infinity.
QJsonValue Number(const std::optional<double>& value) {
    return value && std::isfinite(*value) ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}
// A timed value writes only its Value; its time is dropped.
QJsonValue Number(const std::optional<analysis::TTimed>& value) {
    return value ? QJsonValue(value->Value) : QJsonValue(QJsonValue::Null);
}

// Locale-free figures for CSV; empty when absent.
QString Plain(const std::optional<double>& value) {
    // Uses 'g' with 12 significant digits and no locale. Example: 0.1 + 0.2 prints as 0.3, and
    // 1234.5 prints as 1234.5.
    return value && std::isfinite(*value) ? QString::number(*value, 'g', 12) : QString();
}
QString Plain(const std::optional<analysis::TTimed>& value) {
    return value ? QString::number(value->Value, 'g', 12) : QString();
}

// index arrives counting from 0 and is written counting from 1.
QJsonObject ApplicationJson(const analysis::TApplication& a, int index,
                            const analysis::TApplicationSettings& s) {
    QJsonArray fractions;
    // One entry per configured fraction. When the application's list of times is shorter, the
    // missing time is written as null.
    for (size_t i = 0; i < s.TimeToPeakFractions.size(); ++i)
        fractions.append(QJsonObject{{QStringLiteral("fraction"), s.TimeToPeakFractions[i]},
                                     {QStringLiteral("time_s"), i < a.TimeToPeakFractionS.size()
                                                                    ? Number(a.TimeToPeakFractionS[i])
                                                                    : QJsonValue(QJsonValue::Null)}});
    // plateau_mean_n is null unless the plateau has at least one sample; plateau_samples is always
    // written.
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
    // A negative Application writes null, and the others count from 1; an empty FileNote also
    // writes null.
    for (const analysis::TRuleMeasure& m : outcome.Measures)
        measures.append(QJsonObject{
            {QStringLiteral("application"),
             m.Application >= 0 ? QJsonValue(m.Application + 1) : QJsonValue()},
            {QStringLiteral("value"), Number(m.Value)},
            {QStringLiteral("verdict"), analysis::VerdictKey(m.Verdict)},
            {QStringLiteral("note"), m.FileNote.isEmpty() ? QJsonValue() : QJsonValue(m.FileNote)},
        });
    // A rule relative to a baseline has no limits of its own here: analyse compares no tests.
    const bool low = rule.Comparison != analysis::TComparison::AtMost && !rule.RelativeToBaseline;
    // So AtLeast writes only the low limit, AtMost only the high limit, and any other comparison
    // both; with RelativeToBaseline, neither is written.
    const bool high = rule.Comparison != analysis::TComparison::AtLeast && !rule.RelativeToBaseline;
    // Only these two metrics write at; all other metrics write null there.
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
        {QStringLiteral("limit_text"), rule.FileLimitText},
        {QStringLiteral("relative_to"),
         rule.RelativeToBaseline ? QJsonValue(QStringLiteral("baseline")) : QJsonValue()},
        {QStringLiteral("verdict"), analysis::VerdictKey(outcome.Verdict)},
        {QStringLiteral("measures"), measures},
    };
}

} // namespace

QJsonObject AnalysisTestJson(const TAnalysedTest& test, const analysis::TApplicationSettings& settings) {
    const TTarvixData& record = test.Record;
    // Example: 1000 Hz gives 0.001 s. A rate of 0 or less gives 0 here and null in the file.
    const double resolution = record.SampleRate > 0 ? 1.0 / record.SampleRate : 0.0; // 0: no time axis
    QJsonArray list;
    for (size_t i = 0; i < test.Applications.size(); ++i)
        list.append(ApplicationJson(test.Applications[i], static_cast<int>(i), settings));
    QJsonArray rules;
    // Rules are paired by index with Profile->Rules, so an evaluation needs its profile, with the
    // same rule count and order.
    for (size_t i = 0; test.Evaluation && i < test.Evaluation->Rules.size(); ++i)
        rules.append(RuleJson(test.Profile->Rules[i], test.Evaluation->Rules[i]));
    // error is null for an analysed file, which tells its entry apart from those of
    // AnalysisFailedJson.
    return QJsonObject{
        {QStringLiteral("file"), test.Path},
        {QStringLiteral("error"), QJsonValue()},
        {QStringLiteral("sample_rate_hz"), record.SampleRate},
        {QStringLiteral("samples"), static_cast<qint64>(record.SampleCount())},
        {QStringLiteral("time_resolution_s"), resolution > 0 ? QJsonValue(resolution) : QJsonValue()},
        {QStringLiteral("average_n"), record.Average()},
        {QStringLiteral("peak_n"), record.Peak()},
        {QStringLiteral("applications"), list},
        {QStringLiteral("rules"), rules},
        {QStringLiteral("verdict"),
         test.Evaluation ? QJsonValue(analysis::VerdictKey(test.Evaluation->Overall)) : QJsonValue()},
    };
}

// Holds only file and error, with none of the figures a successful entry carries.
QJsonObject AnalysisFailedJson(const QString& path, const QString& error) {
    return QJsonObject{{QStringLiteral("file"), path}, {QStringLiteral("error"), error}};
}

QByteArray AnalysisJson(const analysis::TApplicationSettings& settings, const analysis::TProfile* profile,
                        const QJsonArray& tests) {
    // The settings are echoed so that a reader sees which thresholds gave the results; profile is
    // null when none was used.
    const QJsonObject root{
        {QStringLiteral("format"), QStringLiteral("tarvix-analyse/1")},
        {QStringLiteral("settings"), QJsonObject{{QStringLiteral("onset_n"), settings.OnsetN},
                                                 {QStringLiteral("release_n"), settings.ReleaseN},
                                                 {QStringLiteral("min_duration_s"), settings.MinDurationS},
                                                 {QStringLiteral("plateau_band"), settings.PlateauBand}}},
        {QStringLiteral("profile"),
         profile ? QJsonValue(QJsonObject{{QStringLiteral("name"), profile->Name},
                                          {QStringLiteral("citation"), profile->Citation},
                                          {QStringLiteral("path"), profile->Path}})
                 : QJsonValue()},
        {QStringLiteral("tests"), tests},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

namespace {

// Copies the table's bytes, converting the size to qsizetype.
QByteArray Bytes(const TCsvTable& table) {
    return QByteArray(table.Bytes().data(), qsizetype(table.Bytes().size()));
}

// Both the header and the rows use this one setup, so their separator, line ends and quoting
// match.
TCsvTable AnalysisCsv() {
    TCsvTable table(QLatin1Char(','), "\n");
    table.QuotedColumns = {0};
    return table;
}

} // namespace

QByteArray AnalysisCsvHeader() {
    TCsvTable table = AnalysisCsv();
    table.Header({QStringLiteral("file"), QStringLiteral("application"), QStringLiteral("open_ended"),
                  QStringLiteral("start_s"), QStringLiteral("end_s"), QStringLiteral("duration_s"),
                  QStringLiteral("peak_n"), QStringLiteral("peak_time_s"),
                  QStringLiteral("application_mean_n"), QStringLiteral("plateau_mean_n"),
                  QStringLiteral("plateau_length_s"), QStringLiteral("rise_rate_n_per_s"),
                  QStringLiteral("rise_slope_n_per_s"), QStringLiteral("rise_slope_r2"),
                  QStringLiteral("impulse_n_s"), QStringLiteral("verdict")});
    return Bytes(table);
}

QByteArray AnalysisCsvRows(const TAnalysedTest& test) {
    TCsvTable table = AnalysisCsv();
    const QString verdict = test.Evaluation ? analysis::VerdictKey(test.Evaluation->Overall) : QString();
    if (test.Applications.empty()) {
        // A test without applications still gets one row of 16 cells, all empty except the file
        // and the verdict, matching the header's width.
        QStringList cells(16);
        cells.front() = test.Path;
        cells.back() = verdict;
        table.Row(cells);
    }
    for (size_t i = 0; i < test.Applications.size(); ++i) {
        const analysis::TApplication& a = test.Applications[i];
        // The application is counted from 1, and open_ended is written as 1 or 0.
        table.Row({test.Path, QString::number(i + 1), a.OpenEnded ? QStringLiteral("1") : QStringLiteral("0"),
                   Plain(a.StartS), Plain(a.EndS), Plain(a.DurationS), Plain(a.PeakN), Plain(a.PeakTimeS),
                   Plain(a.MeanN), a.PlateauSamples > 0 ? Plain(a.PlateauMeanN) : QString(),
                   Plain(a.PlateauLengthS), Plain(a.RiseRateNPerS), Plain(a.RiseSlopeNPerS),
                   Plain(a.RiseSlopeR2), Plain(a.ImpulseNS), verdict});
    }
    return Bytes(table);
}

QByteArray CompareCsv(const std::vector<analysis::TCompareTest>& tests, const analysis::TCompareView& view,
                      const analysis::TProfile* profile) {
    // CompareFileTable builds the cells. The table uses TCsvTable's defaults, not AnalysisCsv().
    const analysis::TTextTable cells = analysis::CompareFileTable(tests, view, profile);
    TCsvTable table;
    table.Header(cells.Heading);
    for (const QStringList& row : cells.Rows)
        table.Row(row);
    return Bytes(table);
}

} // namespace files
