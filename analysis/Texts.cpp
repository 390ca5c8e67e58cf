#include "analysis/Texts.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace analysis {

namespace {

const QString Dash = QStringLiteral("—");

QString Shown(const std::optional<double>& value, int decimals) {
    return value && std::isfinite(*value) ? QLocale().toString(*value, 'f', decimals) : Dash;
}
QString Shown(const std::optional<TTimed>& value, int decimals) {
    return value ? Shown(value->Value, decimals) : Dash;
}

// Decimals for a figure of the unit: forces to 0.01 N, times to the millisecond.
int DecimalsOf(const QString& unit) {
    if (unit.isEmpty())
        return 0;
    return unit == QLatin1String("s") ? 3 : 2;
}

// Figures made of forces in the display unit: the force, a rate (per second) or an impulse
// (times a second) all scale alike.
struct TForceFigures {
    TForceUnit Unit = TForceUnit::Newton;
    QString Symbol = forceunit::Symbol(Unit);
    explicit TForceFigures(TForceUnit unit) : Unit(unit), Symbol(forceunit::Symbol(unit)) {}
    std::optional<double> Value(const std::optional<double>& newtons) const {
        return newtons ? std::optional<double>(forceunit::FromNewtons(*newtons, Unit)) : std::nullopt;
    }
    QString Text(const std::optional<double>& newtons, int newtonDecimals) const {
        return Shown(Value(newtons), newtonDecimals + forceunit::ExtraDecimals(Unit));
    }
    // "N/s" becomes "lbf/s", "N·s" "lbf·s".
    QString Of(const QString& newtonUnit) const {
        return newtonUnit.startsWith(QLatin1Char('N')) ? Symbol + newtonUnit.mid(1) : newtonUnit;
    }
};

} // namespace

TTextTable ApplicationTable(const std::vector<TApplication>& applications, TForceUnit unit) {
    const TForceFigures force(unit);
    TTextTable table;
    table.Heading = QStringList{QStringLiteral("#"),
                                QStringLiteral("Start (s)"),
                                QStringLiteral("End (s)"),
                                QStringLiteral("Duration (s)"),
                                QStringLiteral("Peak (%1)").arg(force.Symbol),
                                QStringLiteral("At (s)"),
                                QStringLiteral("Mean (%1)").arg(force.Symbol),
                                QStringLiteral("Plateau mean (%1)").arg(force.Symbol),
                                QStringLiteral("Plateau (s)"),
                                QStringLiteral("Rise rate (%1)").arg(force.Of(QStringLiteral("N/s"))),
                                QStringLiteral("Impulse (%1)").arg(force.Of(QStringLiteral("N·s")))};
    for (size_t i = 0; i < applications.size(); ++i) {
        const TApplication& a = applications[i];
        table.Rows.push_back({QString::number(i + 1), Shown(a.StartS, 3),
                              a.OpenEnded ? QStringLiteral("open") : Shown(a.EndS, 3), Shown(a.DurationS, 3),
                              force.Text(a.PeakN, 1), Shown(a.PeakTimeS, 3), force.Text(a.MeanN, 2),
                              a.PlateauSamples > 0 ? force.Text(a.PlateauMeanN, 2) : Dash,
                              Shown(a.PlateauLengthS, 3), force.Text(a.RiseRateNPerS, 1),
                              force.Text(a.ImpulseNS, 2)});
    }
    return table;
}

QString AlignedText(const TTextTable& table, const QString& indent) {
    if (table.Rows.empty())
        return {};
    std::vector<qsizetype> widths(table.Heading.size(), 0);
    const auto measure = [&](const QStringList& row) {
        for (qsizetype c = 0; c < row.size() && c < qsizetype(widths.size()); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    };
    measure(table.Heading);
    for (const QStringList& row : table.Rows)
        measure(row);
    QString text;
    const auto line = [&](const QStringList& row) {
        QStringList cells;
        for (qsizetype c = 0; c < row.size() && c < qsizetype(widths.size()); ++c)
            cells << row[c].rightJustified(widths[c]);
        text += indent + cells.join(QStringLiteral("  ")) + QLatin1Char('\n');
    };
    line(table.Heading);
    for (const QStringList& row : table.Rows)
        line(row);
    return text;
}

QString MeasureText(const TRule& rule, const TRuleMeasure& measure, TForceUnit displayUnit) {
    QString text = measure.Application >= 0 ? QStringLiteral("application %1: ").arg(measure.Application + 1)
                                            : QString();
    if (measure.Value) {
        const QString unit = MetricUnit(rule.Metric);
        const TForceFigures force(displayUnit);
        const bool ofForce = unit.startsWith(QLatin1Char('N'));
        const QString figure = ofForce ? force.Text(measure.Value, DecimalsOf(unit))
                                       : QLocale().toString(*measure.Value, 'f', DecimalsOf(unit));
        text += (figure + QLatin1Char(' ') + (ofForce ? force.Of(unit) : unit)).trimmed() + QLatin1Char(' ');
    }
    text += VerdictText(measure.Verdict);
    if (!measure.Note.isEmpty())
        text += QStringLiteral(" (%1)").arg(measure.Note);
    return text;
}

QString DecisionRuleText(const TProfile& profile) {
    const bool guarded = std::any_of(profile.Rules.begin(), profile.Rules.end(),
                                     [](const TRule& r) { return r.GuardBand.has_value(); });
    QString text =
        guarded ? QStringLiteral("Decision rule: guard band w. A value inside the limit by more than w "
                                 "passes, inside by w or less is a conditional pass, beyond the limit by "
                                 "w or less a conditional fail, beyond by more than w a fail; rules "
                                 "without a guard band use simple acceptance.")
                : QStringLiteral("Decision rule: simple acceptance. A value on or inside the limit passes, "
                                 "a value beyond it fails; the measurement uncertainty is not taken into "
                                 "account.");
    text += QStringLiteral(
        " A time figure that needs a finer resolution than one sample period is not verifiable.");
    return text;
}

QString ConformityStatement(const TProfile& profile, TVerdict overall) {
    const bool guarded = std::any_of(profile.Rules.begin(), profile.Rules.end(),
                                     [](const TRule& r) { return r.GuardBand.has_value(); });
    const char* outcome = "does not conform";
    if (overall == TVerdict::Pass || overall == TVerdict::ConditionalPass)
        outcome = "conforms";
    else if (overall == TVerdict::NotVerifiable)
        outcome = "cannot be decided";
    return QStringLiteral("Statement of conformity: against \u201c%1\u201d, with %2, the test %3 (%4).")
        .arg(profile.Name, guarded ? QStringLiteral("a guard band w") : QStringLiteral("simple acceptance"),
             QLatin1String(outcome), VerdictText(overall));
}

TAnalysis Analyse(const TTarvixData& record, const TApplicationSettings& settings,
                  const std::optional<TProfile>& profile) {
    TAnalysis result;
    result.Settings = settings;
    result.Applications = FindApplications(record, settings);
    result.Profile = profile;
    if (profile)
        result.Evaluation = Evaluate(*profile, record, result.Applications);
    return result;
}

TTextTable CursorReadout(const TTarvixData& record, qint64 a, qint64 b, TForceUnit unit) {
    TTextTable readout;
    readout.Heading = QStringList{QStringLiteral("Cursors"), QString()};
    const qint64 count = record.SampleCount();
    if (count == 0)
        return readout;
    a = std::clamp<qint64>(a, 0, count - 1);
    b = std::clamp<qint64>(b, 0, count - 1);
    const bool timed = record.SampleRate > 0;
    const auto time = [&](qint64 i) -> std::optional<double> {
        if (!timed)
            return std::nullopt;
        return static_cast<double>(i) / record.SampleRate;
    };
    const double fa = record.Sample(static_cast<uint32_t>(a));
    const double fb = record.Sample(static_cast<uint32_t>(b));
    const std::optional<double> dt = timed ? std::optional<double>(*time(b) - *time(a)) : std::nullopt;
    const TSpanStatistics span = SpanStatistics(record, a, b);
    const auto add = [&](const QString& label, const QString& value) {
        readout.Rows.push_back({label, value});
    };
    const auto withUnit = [](const QString& figure, const QString& unit) {
        return figure == Dash ? figure : figure + QLatin1Char(' ') + unit;
    };
    const QString s = QStringLiteral("s");
    const TForceFigures force(unit);
    const QString n = force.Symbol;
    add(QStringLiteral("A: t"), withUnit(Shown(time(a), 3), s));
    add(QStringLiteral("A: F"), withUnit(force.Text(fa, 1), n));
    add(QStringLiteral("B: t"), withUnit(Shown(time(b), 3), s));
    add(QStringLiteral("B: F"), withUnit(force.Text(fb, 1), n));
    add(QStringLiteral("Δt"), withUnit(Shown(dt, 3), s));
    add(QStringLiteral("ΔF"), withUnit(force.Text(fb - fa, 1), n));
    add(QStringLiteral("Samples"), QLocale().toString(span.Count));
    add(QStringLiteral("Mean"), withUnit(force.Text(span.MeanN, 2), n));
    add(QStringLiteral("Min."), withUnit(force.Text(span.MinN, 1), n));
    add(QStringLiteral("Max."), withUnit(force.Text(span.MaxN, 1), n));
    add(QStringLiteral("Std. dev."), withUnit(force.Text(span.StdDevN, 2), n));
    add(QStringLiteral("RMS"), withUnit(force.Text(span.RmsN, 2), n));
    add(QStringLiteral("Slope"), withUnit(force.Text(span.SlopeNPerS, 1), force.Of(QStringLiteral("N/s"))));
    add(QStringLiteral("Impulse"), withUnit(force.Text(span.ImpulseNS, 2), force.Of(QStringLiteral("N·s"))));
    return readout;
}

QString CursorReadoutText(const TTextTable& readout) {
    // The shown "1,234.5 N" becomes a heading "B: F (N)" and a number a spreadsheet takes:
    // the locale's decimal mark, no grouping; "—" an empty cell.
    const QLocale locale;
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text;
    for (const QStringList& row : readout.Rows) {
        QString label = row.value(0);
        QString value = row.value(1);
        if (const qsizetype blank = value.indexOf(QLatin1Char(' ')); blank > 0) {
            label += QStringLiteral(" (%1)").arg(value.mid(blank + 1));
            value.truncate(blank);
        }
        bool ok = false;
        const double number = locale.toDouble(value, &ok);
        const qsizetype mark = value.lastIndexOf(locale.decimalPoint());
        value = ok ? plain.toString(number, 'f', mark < 0 ? 0 : int(value.size() - mark - 1)) : QString();
        text += label + QLatin1Char('\t') + value + QLatin1Char('\n');
    }
    return text;
}

} // namespace analysis
