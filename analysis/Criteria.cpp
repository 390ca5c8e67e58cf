/*
 * Reads a criteria profile from JSON and judges tests against it. ParseProfile hands each rule
 * object to ReadRule, which checks the metric, the applications it looks at, the comparison, and
 * the limits with their units, converting them to the base unit N, s or N/s. Evaluate then takes
 * each rule, lets PickedApplications choose the applications, and has MeasureAgainst, Measure and
 * Decide give each one a value and a verdict. A rule relative to the baseline first measures the
 * baseline test and is turned into a fixed-limit rule by RuleAgainst. A rule's verdict, and the
 * overall one, is the highest verdict in the enum's order.
 */
#include "analysis/Criteria.h"

#include "data/ForceUnit.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// The context of the profile's and the verdicts' texts for the translators.
struct Criteria {
    // Gives the struct a static tr() with the context "Criteria", the same context the
    // QT_TRANSLATE_NOOP marks below use, so the marked texts and tr calls share one translation
    // context.
    Q_DECLARE_TR_FUNCTIONS(Criteria)
};

namespace analysis {

using toolkit::TTextFor;

namespace {

// A unit a profile may write, its factor to the base unit, and that base. A unit is accepted only
// for a figure measured in the same base.
struct TUnit {
    QString Name;
    double ToBase;
    const char* Base; // "N", "s" or "N/s"
};
// The force units are the display units' own (one definition of their factors).
const std::vector<TUnit>& Units() {
    // Built once, on first use. The force units come with their display factors (20 of a unit with
    // NewtonsPer f becomes 20·f N). Seconds and N/s are added with factor 1, so time and rise rate
    // limits can only be written in their base units.
    static const std::vector<TUnit> units = [] {
        std::vector<TUnit> all;
        for (TForceUnit unit : forceunit::All)
            all.push_back({forceunit::Symbol(unit), forceunit::NewtonsPer(unit), "N"});
        all.push_back({QStringLiteral("s"), 1.0, "s"});
        all.push_back({QStringLiteral("N/s"), 1.0, "N/s"});
        return all;
    }();
    return units;
}

// A metric's JSON key, its enumerator and the base unit its values and limits are in; an empty
// unit marks a count.
struct TMetricName {
    const char* Key;
    TMetric Metric;
    const char* Unit;
};
// MetricKey and MetricUnit look up the reverse direction here. ReadRule's loop does not stop at a
// match, so the keys must stay unique.
const TMetricName Metrics[] = {
    {"peak", TMetric::Peak, "N"},
    {"application_mean", TMetric::ApplicationMean, "N"},
    {"plateau_mean", TMetric::PlateauMean, "N"},
    {"plateau_length", TMetric::PlateauLength, "s"},
    {"duration", TMetric::Duration, "s"},
    {"rise_rate", TMetric::RiseRate, "N/s"},
    {"time_to_force", TMetric::TimeToForce, "s"},
    {"force_at_time", TMetric::ForceAtTime, "N"},
    {"application_count", TMetric::ApplicationCount, ""},
};

// The accepted values of a rule's "application" member; PickKey reads the table backwards.
const std::pair<const char*, TPick> Picks[] = {{"each", TPick::Each},
                                               {"first", TPick::First},
                                               {"longest", TPick::Longest},
                                               {"highest_peak", TPick::HighestPeak}};

// Exact, case-sensitive match on the unit's name; an unknown name gives nullptr, which
// ReadQuantity reports as "unknown unit".
const TUnit* FindUnit(const QString& name) {
    for (const TUnit& u : Units()) {
        if (name == u.Name)
            return &u;
    }
    return nullptr;
}

// A number with its unit, converted to `base`; an empty problem on success.
// No force, time or count the sensor gives comes near this; beyond it a limit is no limit (and
// 1e308 lbf is not even a finite number of newtons).
constexpr double LargestLimit = 1e9;

// Empty when the converted value is finite and at most 1e9 in size. The message shows the number
// and unit as written, not the converted value.
QString OutOfRange(const char* key, double given, const QString& unit, double inBase) {
    if (std::isfinite(inBase) && std::fabs(inBase) <= LargestLimit)
        return {};
    //: %1 is the profile's key, %2 the number given, %3 its unit (with a blank before it), %4 the
    //: largest size allowed.
    return Criteria::tr("\"%1\" %2%3 is out of range (at most %4 in size)")
        .arg(QLatin1String(key), QString::number(given), unit.isEmpty() ? QString() : QLatin1Char(' ') + unit,
             QString::number(LargestLimit));
}

// Reads o[key] as a number in the base `base` and writes it to `value`. For example {"limit": 2,
// "unit": "s"} with base "s" gives 2. A unit of another base, such as "N" for a rise rate, is
// refused. `value` is written even when the range check then fails; callers drop the rule on any
// problem.
QString ReadQuantity(const QJsonObject& o, const char* key, const char* unitKey, const char* base,
                     double& value) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return Criteria::tr("\"%1\" is missing or not a number").arg(QLatin1String(key));
    // The count's base is the empty string from Metrics, so no unit is read or needed.
    if (!*base) { // a count has no unit
        value = v.toDouble();
        return OutOfRange(key, value, QString(), value);
    }
    const QString unitName = o.value(QLatin1String(unitKey)).toString();
    if (unitName.isEmpty())
        return Criteria::tr("\"%1\" has no unit (\"%2\")").arg(QLatin1String(key), QLatin1String(unitKey));
    const TUnit* unit = FindUnit(unitName);
    if (!unit)
        return Criteria::tr("unknown unit \"%1\"").arg(unitName);
    if (qstrcmp(unit->Base, base) != 0)
        //: %2 is the unit the rule's figure is measured in: N, s or N/s.
        return Criteria::tr("the unit \"%1\" is no unit of %2").arg(unitName, QLatin1String(base));
    // Converted before the range check, so the 1e9 bound applies to the base unit, not to the
    // number as written.
    value = v.toDouble() * unit->ToBase;
    return OutOfRange(key, v.toDouble(), unitName, value);
}

// Fills `rule` from one JSON rule and returns the first problem found, or an empty string. On
// failure the rule may be partly filled; ParseProfile then discards it. The checks run in this
// order: metric, applications, baseline terms, comparison and limits, the target force or time,
// and the guard band.
QString ReadRule(const QJsonObject& o, TRule& rule) {
    const QString metricKey = o.value(QLatin1String("metric")).toString();
    const TMetricName* metric = nullptr;
    for (const TMetricName& m : Metrics) {
        if (metricKey == QLatin1String(m.Key))
            metric = &m;
    }
    if (!metric)
        return metricKey.isEmpty() ? Criteria::tr("no metric")
                                   : Criteria::tr("unknown metric \"%1\"").arg(metricKey);
    rule.Metric = metric->Metric;

    // An absent "application" means "each"; any non-text value, including null, is refused.
    const QJsonValue pickValue = o.value(QLatin1String("application"));
    if (!pickValue.isUndefined() && !pickValue.isString())
        return Criteria::tr("\"application\" is not a text (each, first, longest, highest_peak)");
    const QString pick = pickValue.toString(QStringLiteral("each"));
    const auto p = std::find_if(std::begin(Picks), std::end(Picks),
                                [&](const auto& entry) { return pick == QLatin1String(entry.first); });
    if (p == std::end(Picks))
        return Criteria::tr("unknown application \"%1\" (each, first, longest, highest_peak)").arg(pick);
    rule.Pick = p->second;

    const QString comparison = o.value(QLatin1String("comparison")).toString();
    QString problem;
    const char* base = metric->Unit;
    const QString unitName = o.value(QLatin1String("unit")).toString();
    // With "relative_to", the limits read below are offsets from the baseline's value, times
    // "factor".
    if (o.contains(QLatin1String("relative_to"))) {
        const QString relative = o.value(QLatin1String("relative_to")).toString();
        if (relative != QLatin1String("baseline"))
            return Criteria::tr("unknown \"relative_to\" \"%1\" (baseline)").arg(relative);
        rule.RelativeToBaseline = true;
        if (o.contains(QLatin1String("factor"))) {
            // A missing or non-numeric factor reads as -1, so the test below refuses it together
            // with zero, negative and NaN factors.
            rule.Factor = o.value(QLatin1String("factor")).toDouble(-1);
            if (!(rule.Factor > 0) || !std::isfinite(rule.Factor))
                return Criteria::tr("\"factor\" is not a number above 0");
        }
    } else if (o.contains(QLatin1String("offset")) || o.contains(QLatin1String("factor"))) {
        return Criteria::tr("\"offset\" and \"factor\" need \"relative_to\": \"baseline\"");
    }
    // A baseline rule's limit: "baseline × 1.1 + 20 lbf"; its offsets are read as limits are.
    const auto baselineText = [&](double offset, TTextFor reader) {
        //: The baseline test's value in a rule's limit: "≤ baseline × 1.1 + 20 lbf".
        QString text = toolkit::TextFor(reader, "Criteria", QT_TRANSLATE_NOOP("Criteria", "baseline"));
        // A factor of 1 is left out of the text. Factor 1.1 with offset -20 and unit "lbf" gives
        // "baseline × 1.1 − 20 lbf".
        if (rule.Factor != 1)
            text += QStringLiteral(" × %1").arg(rule.Factor);
        // The offset is written as given in the JSON, in the rule's own unit, not converted to the
        // base.
        if (offset != 0)
            text += QStringLiteral(" %1 %2 %3")
                        .arg(offset > 0 ? QStringLiteral("+") : QStringLiteral("−"))
                        .arg(std::fabs(offset))
                        .arg(unitName);
        // Removes the trailing blank left when the unit is empty.
        return text.trimmed();
    };
    // An offset is optional for a baseline rule; when it is absent, the bound is left as it is and
    // no problem is returned.
    const auto readOffset = [&](double& value) {
        return o.contains(QLatin1String("offset")) ? ReadQuantity(o, "offset", "unit", base, value)
                                                   : QString();
    };
    // The limit as written: "≤ 150 lbf", "between 100 and 200 N".
    const auto limitText = [&](TTextFor reader) {
        // Built from the raw JSON numbers, so the text keeps the user's unit. An absent offset or
        // limit reads as 0.
        const double offset = o.value(QLatin1String("offset")).toDouble();
        const QString limit =
            rule.RelativeToBaseline
                ? baselineText(offset, reader)
                : QStringLiteral("%1 %2").arg(o.value(QLatin1String("limit")).toDouble()).arg(unitName);
        // For ≤ and ≥ one bound is shown; "between" shows both, either as baseline expressions or
        // as two numbers with one unit.
        if (rule.Comparison != TComparison::Between)
            return ((rule.Comparison == TComparison::AtMost ? QStringLiteral("≤ ") : QStringLiteral("≥ ")) +
                    limit)
                .trimmed();
        // Only reached after the limits passed the checks below, so both entries exist and are
        // numbers.
        const QJsonArray limits = o.value(QLatin1String("limits")).toArray();
        if (rule.RelativeToBaseline)
            //: %1 and %2 are the low and the high limit, each relative to the baseline.
            return toolkit::TextFor(reader, "Criteria", QT_TRANSLATE_NOOP("Criteria", "between %1 and %2"))
                .arg(baselineText(limits[0].toDouble(), reader), baselineText(limits[1].toDouble(), reader))
                .trimmed();
        //: %1 and %2 are the low and the high limit, %3 their unit.
        return toolkit::TextFor(reader, "Criteria", QT_TRANSLATE_NOOP("Criteria", "between %1 and %2 %3"))
            .arg(limits[0].toDouble())
            .arg(limits[1].toDouble())
            .arg(unitName)
            .trimmed();
    };
    // ASCII and Unicode signs are both accepted. For a baseline rule the offset goes into the
    // bound the comparison uses. For example, ≤ with factor 1.1 and offset 20 N sets High to 20; a
    // baseline peak of 500 N later gives 500·1.1+20 = 570 N.
    if (comparison == QLatin1String("<=") || comparison == QStringLiteral("≤")) {
        rule.Comparison = TComparison::AtMost;
        problem = rule.RelativeToBaseline ? readOffset(rule.High)
                                          : ReadQuantity(o, "limit", "unit", base, rule.High);
    } else if (comparison == QLatin1String(">=") || comparison == QStringLiteral("≥")) {
        rule.Comparison = TComparison::AtLeast;
        problem =
            rule.RelativeToBaseline ? readOffset(rule.Low) : ReadQuantity(o, "limit", "unit", base, rule.Low);
    } else if (comparison == QLatin1String("between")) {
        rule.Comparison = TComparison::Between;
        const QJsonArray limits = o.value(QLatin1String("limits")).toArray();
        if (limits.size() != 2 || !limits[0].isDouble() || !limits[1].isDouble())
            return rule.RelativeToBaseline
                       ? Criteria::tr("\"between\" needs \"limits\": [low, high] (offsets from the baseline)")
                       : Criteria::tr("\"between\" needs \"limits\": [low, high]");
        // Each limit is wrapped with the rule's unit, so it passes the same unit and range checks
        // as a single limit.
        QJsonObject low{{QStringLiteral("limit"), limits[0]}, {QStringLiteral("unit"), unitName}};
        QJsonObject high{{QStringLiteral("limit"), limits[1]}, {QStringLiteral("unit"), unitName}};
        problem = ReadQuantity(low, "limit", "unit", base, rule.Low);
        if (problem.isEmpty())
            problem = ReadQuantity(high, "limit", "unit", base, rule.High);
        // Compared after conversion. For a baseline rule both offsets shift by the same
        // baseline×factor, so the order check still holds.
        if (problem.isEmpty() && rule.Low > rule.High)
            problem = Criteria::tr("the low limit is above the high limit");
    } else {
        return Criteria::tr("unknown comparison \"%1\" (<=, >=, between)").arg(comparison);
    }
    if (!problem.isEmpty())
        return problem;
    // Built only after all limits were read. One text is for display and one is for files.
    rule.LimitText = limitText(TTextFor::People);
    rule.FileLimitText = limitText(TTextFor::Files);

    // The force or time the metric is measured at, in N or s. For example "force": 50,
    // "force_unit": "N" sets At to 50.
    if (rule.Metric == TMetric::TimeToForce) {
        if (problem = ReadQuantity(o, "force", "force_unit", "N", rule.At); !problem.isEmpty())
            return problem;
    } else if (rule.Metric == TMetric::ForceAtTime) {
        if (problem = ReadQuantity(o, "time", "time_unit", "s", rule.At); !problem.isEmpty())
            return problem;
    }
    // The guard band w is the uncertainty U unless given apart; both in the limit's unit.
    for (const char* key : {"uncertainty", "guard_band"}) {
        if (!o.contains(QLatin1String(key)))
            continue;
        QJsonObject band{{QStringLiteral("limit"), o.value(QLatin1String(key))},
                         {QStringLiteral("unit"), unitName}};
        double w = 0;
        if (problem = ReadQuantity(band, "limit", "unit", base, w); !problem.isEmpty())
            return QStringLiteral("%1: %2").arg(QLatin1String(key), problem);
        if (w < 0)
            return Criteria::tr("\"%1\" is negative").arg(QLatin1String(key));
        rule.GuardBand = w;
    }
    return {};
}

// Zero when there is no usable rate; Measure has already refused time metrics in that case.
double SamplePeriod(const TTarvixData& record) {
    return record.SampleRate > 0 ? 1.0 / record.SampleRate : 0.0;
}

// Metrics valued in seconds; only these get the one-sample-period check in Measure.
bool IsTimeValued(TMetric m) {
    return m == TMetric::PlateauLength || m == TMetric::Duration || m == TMetric::TimeToForce;
}
// The time metrics plus those that need a rate to be computed at all (rise rate, force at a time).
bool NeedsTimeAxis(TMetric m) {
    return IsTimeValued(m) || m == TMetric::RiseRate || m == TMetric::ForceAtTime;
}

// Relative tolerance of 1e-9 of the scale, but never below 1e-9 absolute. With scale 500 the
// tolerance is 5e-7.
bool Near(double a, double b, double scale) {
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(scale));
}

// A measure's note in both forms: in the program's language and, for files, in English.
struct TNote {
    QString Shown;
    QString File;
};
// Callers pass texts marked with QT_TRANSLATE_NOOP so they get collected for translation; tr
// translates at run time and the file form keeps the source text.
TNote NoteOf(const char* source) {
    return {Criteria::tr(source), QString::fromUtf8(source)};
}
// The same argument fills %1 in both forms.
template <typename T> TNote NoteOf(const char* source, const T& argument) {
    return {Criteria::tr(source).arg(argument), QString::fromUtf8(source).arg(argument)};
}
void SetNote(TRuleMeasure& m, const TNote& note) {
    m.Note = note.Shown;
    m.FileNote = note.File;
}

// Measures one application for one fixed-limit rule. It returns the value, a verdict, and a note
// whenever the verdict is Not verifiable or the force was never reached.
TRuleMeasure Measure(const TRule& rule, const TTarvixData& record, const TApplication& a, int index) {
    TRuleMeasure m;
    m.Application = index;
    // Checked before any value is read, since without a rate these figures have no time scale.
    if (NeedsTimeAxis(rule.Metric) && record.SampleRate == 0) {
        m.Verdict = TVerdict::NotVerifiable;
        SetNote(m, NoteOf(QT_TRANSLATE_NOOP("Criteria", "no time axis: sample rate 0")));
        return m;
    }
    const auto timed = [](const std::optional<TTimed>& t) {
        return t ? std::optional<double>(t->Value) : std::nullopt;
    };
    switch (rule.Metric) {
    case TMetric::Peak:
        m.Value = a.PeakN;
        break;
    case TMetric::ApplicationMean:
        m.Value = a.MeanN;
        break;
    case TMetric::PlateauMean:
        // With no plateau samples the value stays empty and the rule becomes Not verifiable below.
        if (a.PlateauSamples > 0)
            m.Value = a.PlateauMeanN;
        break;
    case TMetric::PlateauLength:
        m.Value = timed(a.PlateauLengthS);
        break;
    case TMetric::Duration:
        m.Value = timed(a.DurationS);
        break;
    case TMetric::RiseRate:
        m.Value = a.RiseRateNPerS;
        break;
    // Measured from the application's start and never negative: start 1.20 s and force reached at
    // 1.45 s give 0.25 s. Infinity marks "never reached" for the step below.
    case TMetric::TimeToForce:
        if (const auto reached = TimeToForce(record, a, rule.At))
            m.Value = std::max(0.0, reached->Value - (a.StartS ? a.StartS->Value : 0.0));
        else
            m.Value = std::numeric_limits<double>::infinity(); // the peak stays below the force
        break;
    case TMetric::ForceAtTime:
        m.Value = ForceAtTime(record, a, rule.At);
        break;
    // Counts are decided in MeasureAgainst; here the value stays empty.
    case TMetric::ApplicationCount:
        break;
    }
    if (!m.Value) {
        m.Verdict = TVerdict::NotVerifiable;
        SetNote(m, NoteOf(QT_TRANSLATE_NOOP("Criteria", "not measurable in this application")));
        return m;
    }
    // "Never reached" is later than any limit: a ≥ rule passes, while ≤ and "between" fail. No
    // value is kept.
    if (std::isinf(*m.Value)) { // the force was never reached: later than any limit
        m.Value.reset();
        m.Verdict = rule.Comparison == TComparison::AtLeast ? TVerdict::Pass : TVerdict::Fail;
        SetNote(m, NoteOf(QT_TRANSLATE_NOOP("Criteria", "force never reached")));
        return m;
    }
    // At 100 Hz the period is 0.01 s. A value of 0.255 s against a limit of 0.25 s differs by
    // 0.005 s, which is less than a period, so the result is Not verifiable. A difference of
    // exactly one period, within Near, is not counted as close. "between" checks both bounds.
    if (IsTimeValued(rule.Metric)) {
        // A time closer to a limit than one sample period cannot be decided at this rate.
        const double period = SamplePeriod(record);
        const bool low = rule.Comparison != TComparison::AtMost;
        const bool high = rule.Comparison != TComparison::AtLeast;
        const auto close = [&](double limit) {
            return std::fabs(*m.Value - limit) < period && !Near(std::fabs(*m.Value - limit), period, period);
        };
        if ((low && close(rule.Low)) || (high && close(rule.High))) {
            m.Verdict = TVerdict::NotVerifiable;
            SetNote(m, NoteOf(QT_TRANSLATE_NOOP("Criteria", "within one sample period (%1 s) of the limit"),
                              period));
            return m;
        }
    }
    m.Verdict = Decide(rule, *m.Value);
    // Still pressed at the last sample: the duration is only a lower bound, so only an
    // outcome that a longer press could not change stands.
    if (a.OpenEnded && rule.Metric == TMetric::Duration) {
        const bool stands = rule.Comparison == TComparison::AtLeast ? m.Verdict <= TVerdict::ConditionalPass
                                                                    : m.Verdict >= TVerdict::ConditionalFail;
        if (!stands) {
            m.Verdict = TVerdict::NotVerifiable;
            SetNote(m, NoteOf(QT_TRANSLATE_NOOP("Criteria", "still pressed at the last sample")));
        }
    }
    return m;
}

} // namespace

// Margin is the distance inside the limit, negative outside it. With ≤ 500, guard band 5: 490
// gives Pass, 497 Conditional pass, 503 Conditional fail and 510 Fail. A value on the limit,
// within Near, passes.
TVerdict Decide(const TRule& rule, double value) {
    double margin = 0; // how far inside the limits; negative beyond them
    double scale = 0;
    switch (rule.Comparison) {
    case TComparison::AtMost:
        margin = rule.High - value;
        scale = rule.High;
        break;
    case TComparison::AtLeast:
        margin = value - rule.Low;
        scale = rule.Low;
        break;
    case TComparison::Between:
        margin = std::min(value - rule.Low, rule.High - value);
        // For "between" the nearer bound sets the margin, and the larger bound in size sets the
        // tolerance.
        scale = std::max(std::fabs(rule.Low), std::fabs(rule.High));
        break;
    }
    // Without a guard band, or with 0, only Pass and Fail are possible.
    const double w = rule.GuardBand.value_or(0.0);
    const bool guarded = w > 0;
    if (margin >= 0 || Near(margin, 0, scale)) {
        return guarded && (margin < w || Near(margin, w, scale)) ? TVerdict::ConditionalPass : TVerdict::Pass;
    }
    return guarded && (-margin < w || Near(-margin, w, scale)) ? TVerdict::ConditionalFail : TVerdict::Fail;
}

namespace {

// The baseline's value for a rule relative to it; for "each", the application of the same
// number. A note says why there is none.
std::optional<double> BaselineValue(const TRule& rule, const TBaseline& baseline, int application,
                                    TNote& note) {
    // The caller has checked that Applications is set. For "each" the baseline's application with
    // the same index is used. For other picks the baseline gets its own pick, such as its longest
    // application, which need not have the test's index.
    const std::vector<TApplication>& applications = *baseline.Applications;
    if (rule.Metric == TMetric::ApplicationCount)
        return static_cast<double>(applications.size());
    if (applications.empty()) {
        note = NoteOf(QT_TRANSLATE_NOOP("Criteria", "the baseline has no application"));
        return std::nullopt;
    }
    int index = 0;
    if (rule.Pick == TPick::Each) {
        if (application >= static_cast<int>(applications.size())) {
            note =
                NoteOf(QT_TRANSLATE_NOOP("Criteria", "the baseline has no application %1"), application + 1);
            return std::nullopt;
        }
        index = application;
    } else {
        // Not empty here, since `applications` is not empty, so front() is valid.
        index = PickedApplications(rule.Pick, applications).front();
    }
    const TRuleMeasure m = Measure(rule, *baseline.Record, applications[index], index);
    // Also empty when the baseline never reached the force, since Measure resets the value in that
    // case.
    if (!m.Value)
        note = NoteOf(QT_TRANSLATE_NOOP("Criteria", "not measurable in the baseline"));
    return m.Value;
}

// Measures one application, or the count (application -1), against the rule's limits or the baseline's.
TRuleMeasure MeasureAgainst(const TRule& rule, const TTarvixData& record,
                            const std::vector<TApplication>& applications, int application,
                            const TBaseline* baseline) {
    // Index -1 stands for the count rule: the value is the number of applications and it is
    // decided directly, with no time checks.
    const auto measure = [&](const TRule& r) {
        if (application >= 0)
            return Measure(r, record, applications[application], application);
        TRuleMeasure m;
        m.Value = static_cast<double>(applications.size());
        m.Verdict = Decide(r, *m.Value);
        return m;
    };
    if (!rule.RelativeToBaseline)
        return measure(rule);
    // Stays the note unless BaselineValue replaces it with a more specific reason.
    TNote note = NoteOf(QT_TRANSLATE_NOOP("Criteria", "no baseline to compare with"));
    std::optional<double> reference;
    if (baseline && baseline->Record && baseline->Applications)
        reference = BaselineValue(rule, *baseline, application, note);
    // The baseline rule becomes a fixed-limit rule, then is measured as any other.
    if (reference)
        return measure(RuleAgainst(rule, *reference));
    // Measured against the unconverted rule only so the test's value still shows; the verdict is
    // overridden.
    TRuleMeasure m = measure(rule); // the value still shows; the verdict cannot be given
    m.Verdict = TVerdict::NotVerifiable;
    SetNote(m, note);
    return m;
}

} // namespace

// Turns offsets into limits: bound = baseline × factor + offset, for both bounds. Factor is reset
// to 1 and the flag cleared, so applying it to an already fixed rule returns that rule unchanged.
TRule RuleAgainst(const TRule& rule, double baselineValue) {
    TRule against = rule;
    if (rule.RelativeToBaseline) {
        against.RelativeToBaseline = false;
        against.Low = baselineValue * rule.Factor + rule.Low;
        against.High = baselineValue * rule.Factor + rule.High;
        against.Factor = 1;
    }
    return against;
}

// Without a baseline, every rule relative to it ends as Not verifiable with "no baseline to
// compare with".
TEvaluation Evaluate(const TProfile& profile, const TTarvixData& record,
                     const std::vector<TApplication>& applications) {
    return Evaluate(profile, record, applications, nullptr);
}

// Gives one outcome per rule, in profile order. A count rule always gets one measure. Other rules
// get one Not verifiable measure when there are no applications, or else one measure per picked
// application.
TEvaluation Evaluate(const TProfile& profile, const TTarvixData& record,
                     const std::vector<TApplication>& applications, const TBaseline* baseline) {
    TEvaluation evaluation;
    for (const TRule& rule : profile.Rules) {
        TRuleOutcome outcome;
        if (rule.Metric == TMetric::ApplicationCount) {
            outcome.Measures.push_back(MeasureAgainst(rule, record, applications, -1, baseline));
        } else if (applications.empty()) {
            TRuleMeasure m;
            m.Verdict = TVerdict::NotVerifiable;
            SetNote(m, NoteOf(QT_TRANSLATE_NOOP("Criteria", "no application")));
            outcome.Measures.push_back(m);
        } else {
            for (int i : PickedApplications(rule.Pick, applications))
                outcome.Measures.push_back(MeasureAgainst(rule, record, applications, i, baseline));
        }
        // The rule takes its highest measure verdict, and the overall verdict the highest rule
        // verdict, so one Fail makes the test fail.
        for (const TRuleMeasure& m : outcome.Measures)
            outcome.Verdict = std::max(outcome.Verdict, m.Verdict);
        evaluation.Overall = std::max(evaluation.Overall, outcome.Verdict);
        evaluation.Rules.push_back(std::move(outcome));
    }
    return evaluation;
}

// Reads the whole profile into a local and assigns it only on success, so a failing file leaves
// the caller's profile as it was. The first bad rule stops parsing and is reported by its 1-based
// number. A name of blanks only counts as missing.
TProfileResult ParseProfile(const QByteArray& json, const QString& path, TProfile& profile) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return TProfileResult::Failure(
            TProfileCode::BadJson, 0,
            //: %1 is what is wrong with the JSON text, %2 where.
            Criteria::tr("not valid JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        return TProfileResult::Failure(TProfileCode::BadJson, 0, Criteria::tr("not a JSON object"));
    const QJsonObject o = document.object();
    TProfile read;
    read.Path = path;
    read.Name = o.value(QLatin1String("name")).toString().trimmed();
    read.Citation = o.value(QLatin1String("citation")).toString();
    if (read.Name.isEmpty())
        return TProfileResult::Failure(TProfileCode::BadRule, 0, Criteria::tr("no \"name\""));
    const QJsonValue rules = o.value(QLatin1String("rules"));
    if (!rules.isArray() || rules.toArray().isEmpty())
        return TProfileResult::Failure(TProfileCode::BadRule, 0, Criteria::tr("no \"rules\""));
    int number = 0;
    for (const QJsonValue& value : rules.toArray()) {
        ++number;
        TRule rule;
        const QString problem =
            value.isObject() ? ReadRule(value.toObject(), rule) : Criteria::tr("not an object");
        if (!problem.isEmpty())
            return TProfileResult::Failure(
                TProfileCode::BadRule, 0,
                //: %1 is the rule's number in the profile, %2 what is wrong with it.
                Criteria::tr("rule %1: %2").arg(number).arg(problem));
        read.Rules.push_back(rule);
    }
    profile = std::move(read);
    return TProfileResult::Success();
}

// Combines the path with the result's reason into one sentence for display.
QString ProfileMessage(const QString& path, const TProfileResult& result) {
    return Criteria::tr("The criteria profile \"%1\" cannot be used: %2.").arg(path, result.Reason());
}

// Returns an empty text only for a value outside the five enumerators.
QString VerdictText(TVerdict verdict, TTextFor reader) {
    const char* text = nullptr;
    switch (verdict) {
    case TVerdict::Pass:
        text = QT_TRANSLATE_NOOP("Criteria", "Pass");
        break;
    case TVerdict::ConditionalPass:
        text = QT_TRANSLATE_NOOP("Criteria", "Conditional pass");
        break;
    case TVerdict::NotVerifiable:
        text = QT_TRANSLATE_NOOP("Criteria", "Not verifiable");
        break;
    case TVerdict::ConditionalFail:
        text = QT_TRANSLATE_NOOP("Criteria", "Conditional fail");
        break;
    case TVerdict::Fail:
        text = QT_TRANSLATE_NOOP("Criteria", "Fail");
        break;
    }
    return text ? toolkit::TextFor(reader, "Criteria", text) : QString();
}

// Indexes `which` by the pick's integer value, so its order must follow the enum's. At is shown in
// base units, so a target force written in another unit shows in newtons. The count has no pick
// and returns early.
QString RuleSubject(const TRule& rule) {
    //: Which applications a rule looks at, as %2 in "%1 of %2" ("peak of each application").
    const char* which[] = {QT_TRANSLATE_NOOP("Criteria", "each application"),
                           QT_TRANSLATE_NOOP("Criteria", "the first application"),
                           QT_TRANSLATE_NOOP("Criteria", "the longest application"),
                           QT_TRANSLATE_NOOP("Criteria", "the application with the highest peak")};
    QString metric = MetricText(rule.Metric);
    if (rule.Metric == TMetric::TimeToForce)
        //: %1 is a force in newtons.
        metric = Criteria::tr("time to %1 N").arg(rule.At);
    else if (rule.Metric == TMetric::ForceAtTime)
        //: %1 is a time in seconds.
        metric = Criteria::tr("force at %1 s").arg(rule.At);
    else if (rule.Metric == TMetric::ApplicationCount)
        return Criteria::tr("number of applications");
    //: %1 is what a rule measures (peak, duration...), %2 which application (each application...).
    return Criteria::tr("%1 of %2").arg(metric, Criteria::tr(which[static_cast<int>(rule.Pick)]));
}

// The guard band is stored in the base unit, so it shows with the metric's base unit even when the
// limit text uses the user's unit: "≤ 500 N, guard band 5 N". Count rules never show it.
QString RuleLimit(const TRule& rule) {
    QString text = rule.LimitText;
    if (rule.GuardBand && rule.Metric != TMetric::ApplicationCount)
        //: Follows a rule's limit ("≤ 500 N, guard band 5 N"); %1 is the guard band, %2 its unit.
        text += Criteria::tr(", guard band %1 %2").arg(*rule.GuardBand).arg(MetricUnit(rule.Metric));
    return text;
}

QString RuleText(const TRule& rule) {
    return RuleSubject(rule) + QLatin1Char(' ') + RuleLimit(rule);
}

// Lowercases the file-form verdict and turns blanks into underscores, giving a one-word key.
QString VerdictKey(TVerdict verdict) {
    return VerdictText(verdict, TTextFor::Files).toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
}

// Empty for a metric missing from Metrics.
QString MetricKey(TMetric metric) {
    for (const TMetricName& m : Metrics) {
        if (m.Metric == metric)
            return QLatin1String(m.Key);
    }
    return {};
}

// Display names, translated; MetricKey gives the stable JSON key.
QString MetricText(TMetric metric) {
    //: What a rule measures, also as %1 in "%1 of %2" ("peak of each application").
    const std::pair<TMetric, const char*> texts[] = {
        {TMetric::Peak, QT_TRANSLATE_NOOP("Criteria", "peak")},
        {TMetric::ApplicationMean, QT_TRANSLATE_NOOP("Criteria", "application mean")},
        {TMetric::PlateauMean, QT_TRANSLATE_NOOP("Criteria", "plateau mean")},
        {TMetric::PlateauLength, QT_TRANSLATE_NOOP("Criteria", "plateau length")},
        {TMetric::Duration, QT_TRANSLATE_NOOP("Criteria", "duration")},
        {TMetric::RiseRate, QT_TRANSLATE_NOOP("Criteria", "rise rate")},
        {TMetric::TimeToForce, QT_TRANSLATE_NOOP("Criteria", "time to force")},
        {TMetric::ForceAtTime, QT_TRANSLATE_NOOP("Criteria", "force at time")},
        {TMetric::ApplicationCount, QT_TRANSLATE_NOOP("Criteria", "application count")}};
    for (const auto& [m, text] : texts)
        if (m == metric)
            return Criteria::tr(text);
    return {};
}

// The base unit ("N", "s", "N/s"), or empty for the count.
QString MetricUnit(TMetric metric) {
    for (const TMetricName& m : Metrics) {
        if (m.Metric == metric)
            return QLatin1String(m.Unit);
    }
    return {};
}

// The JSON key of a pick, the one ReadRule accepts.
QString PickKey(TPick pick) {
    for (const auto& [key, p] : Picks) {
        if (p == pick)
            return QLatin1String(key);
    }
    return {};
}

// The ASCII forms, which ReadRule accepts back.
QString ComparisonKey(TComparison comparison) {
    switch (comparison) {
    case TComparison::AtMost:
        return QStringLiteral("<=");
    case TComparison::AtLeast:
        return QStringLiteral(">=");
    case TComparison::Between:
        return QStringLiteral("between");
    }
    return {};
}

// Returns application indices: none for no applications, otherwise at least one. "each" gives all
// in order. Ties keep the earliest, since only a strictly larger length or peak replaces `best`.
// Without a duration, length falls back to the sample span.
std::vector<int> PickedApplications(TPick pick, const std::vector<TApplication>& applications) {
    std::vector<int> picked;
    if (applications.empty())
        return picked;
    const auto length = [](const TApplication& a) {
        return a.DurationS ? a.DurationS->Value : static_cast<double>(a.LastSample - a.FirstSample);
    };
    const int n = static_cast<int>(applications.size());
    int best = 0;
    switch (pick) {
    case TPick::Each:
        for (int i = 0; i < n; ++i)
            picked.push_back(i);
        break;
    case TPick::First:
        picked.push_back(0);
        break;
    case TPick::Longest:
        for (int i = 1; i < n; ++i)
            best = length(applications[i]) > length(applications[best]) ? i : best;
        picked.push_back(best);
        break;
    case TPick::HighestPeak:
        for (int i = 1; i < n; ++i)
            best = applications[i].PeakN > applications[best].PeakN ? i : best;
        picked.push_back(best);
        break;
    }
    return picked;
}

} // namespace analysis
