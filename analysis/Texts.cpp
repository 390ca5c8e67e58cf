/*
 * Turns analysis results into texts for people, in the user's locale: the applications table and
 * its aligned plain-text form, one rule's measure, the decision-rule and conformity sentences, and
 * the cursor read-out with its clipboard form. Forces stay in newtons until TForceFigures converts
 * them to the display unit and adds that unit's extra decimals; an absent or non-finite figure
 * becomes the dash. Sentences picked at run time are only marked with QT_TRANSLATE_NOOP and
 * translated once chosen. CursorReadout writes values as "figure unit", and CursorReadoutText
 * relies on that single blank to split them again.
 */
#include "analysis/Texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

// The context of the analysis' texts for the translators.
struct Analysis {
    // Gives tr() the context "Analysis", the same context the QT_TRANSLATE_NOOP strings below are
    // marked with, so Analysis::tr on a chosen sentence finds its translation.
    Q_DECLARE_TR_FUNCTIONS(Analysis)
};

namespace analysis {

namespace {

// The one mark for an absent figure; CursorReadout compares against it to leave the unit off, and
// CursorReadoutText turns it into an empty cell.
const QString Dash = QStringLiteral("—");

QString Shown(const std::optional<double>& value, int decimals) {
    // NaN and infinities show as the dash as well, so a figure that could not be computed never
    // prints as "nan"; 512.3 with 2 decimals reads "512.30" in an English locale.
    return value && std::isfinite(*value) ? QLocale().toString(*value, 'f', decimals) : Dash;
}
QString Shown(const std::optional<TTimed>& value, int decimals) {
    return value ? Shown(value->Value, decimals) : Dash;
}

// Decimals for a figure of the unit: forces to 0.01 N, times to the millisecond.
int DecimalsOf(const QString& unit) {
    // The empty unit is the application count, a whole number; every other unit that is not
    // seconds ("N", "N/s") gets 2 decimals.
    if (unit.isEmpty())
        return 0;
    return unit == QLatin1String("s") ? 3 : 2;
}

// Figures made of forces in the display unit: the force, a rate (per second) or an impulse
// (times a second) all scale alike.
struct TForceFigures {
    TForceUnit Unit = TForceUnit::Newton;
    QString Symbol = forceunit::Symbol(Unit);
    // The symbol is taken from the given unit, so headings and converted figures always name the
    // same unit.
    explicit TForceFigures(TForceUnit unit) : Unit(unit), Symbol(forceunit::Symbol(unit)) {}
    std::optional<double> Value(const std::optional<double>& newtons) const {
        // Absence passes through the conversion, so Shown still prints the dash.
        return newtons ? std::optional<double>(forceunit::FromNewtons(*newtons, Unit)) : std::nullopt;
    }
    QString Text(const std::optional<double>& newtons, int newtonDecimals) const {
        // The decimals are chosen for newtons and widened by the unit's extra decimals, so a
        // coarser unit is not shown with less resolution.
        return Shown(Value(newtons), newtonDecimals + forceunit::ExtraDecimals(Unit));
    }
    // "N/s" becomes "lbf/s", "N·s" "lbf·s".
    QString Of(const QString& newtonUnit) const {
        // Only units beginning with 'N' are rewritten; "s" and the count's empty unit come back
        // unchanged.
        return newtonUnit.startsWith(QLatin1Char('N')) ? Symbol + newtonUnit.mid(1) : newtonUnit;
    }
};

} // namespace

TTextTable ApplicationTable(const std::vector<TApplication>& applications, TForceUnit unit) {
    // Every heading and every force cell uses this one converter, so they cannot disagree on the
    // unit.
    const TForceFigures force(unit);
    TTextTable table;
    //: The applications table's headings; %1 is a unit (N, lbf, N/s, N·s...).
    table.Heading =
        QStringList{QStringLiteral("#"), Analysis::tr("Start (s)"), Analysis::tr("End (s)"),
                    Analysis::tr("Duration (s)"), Analysis::tr("Peak (%1)").arg(force.Symbol),
                    //: The time of the application's peak.
                    Analysis::tr("At (s)"), Analysis::tr("Mean (%1)").arg(force.Symbol),
                    Analysis::tr("Plateau mean (%1)").arg(force.Symbol), Analysis::tr("Plateau (s)"),
                    Analysis::tr("Rise rate (%1)").arg(force.Of(QStringLiteral("N/s"))),
                    Analysis::tr("Impulse (%1)").arg(force.Of(QStringLiteral("N·s")))};
    //: The end of an application still pressed at the last sample.
    const QString open = Analysis::tr("open");
    // Rows are numbered from 1; an open-ended application shows "open" in place of its end, and
    // the plateau mean shows the dash whenever no plateau samples were found, whatever
    // PlateauMeanN holds.
    for (size_t i = 0; i < applications.size(); ++i) {
        const TApplication& a = applications[i];
        table.Rows.push_back(
            {QString::number(i + 1), Shown(a.StartS, 3), a.OpenEnded ? open : Shown(a.EndS, 3),
             Shown(a.DurationS, 3), force.Text(a.PeakN, 1), Shown(a.PeakTimeS, 3), force.Text(a.MeanN, 2),
             a.PlateauSamples > 0 ? force.Text(a.PlateauMeanN, 2) : Dash, Shown(a.PlateauLengthS, 3),
             force.Text(a.RiseRateNPerS, 1), force.Text(a.ImpulseNS, 2)});
    }
    return table;
}

QString AlignedText(const TTextTable& table, const QString& indent) {
    // An empty table gives an empty string even though a heading exists.
    if (table.Rows.empty())
        return {};
    // The columns are counted from the heading, and cells past that count are skipped both when
    // measuring and when writing.
    std::vector<qsizetype> widths(table.Heading.size(), 0);
    // First pass: the widest cell of each column over the heading and all rows; a heading "Peak
    // (N)" of 8 characters over cells of 5 gives width 8.
    const auto measure = [&](const QStringList& row) {
        for (qsizetype c = 0; c < row.size() && c < qsizetype(widths.size()); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    };
    measure(table.Heading);
    for (const QStringList& row : table.Rows)
        measure(row);
    QString text;
    // Second pass: each cell is padded on the left to its column's width, so "512.3" under "Peak
    // (N)" becomes "   512.3" and the numbers line up on their last digit.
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

// An application index of -1 (the count rule) gets no prefix; any other index is shown from 1.
QString MeasureText(const TRule& rule, const TRuleMeasure& measure, TForceUnit displayUnit) {
    //: Leads a rule's measure of one application: "application 2: 512.30 N Fail".
    QString text =
        measure.Application >= 0 ? Analysis::tr("application %1: ").arg(measure.Application + 1) : QString();
    if (measure.Value) {
        const QString unit = MetricUnit(rule.Metric);
        const TForceFigures force(displayUnit);
        // Force-based metrics go through the display unit; seconds and the count are printed as
        // they are, with 3 and 0 decimals.
        const bool ofForce = unit.startsWith(QLatin1Char('N'));
        const QString figure = ofForce ? force.Text(measure.Value, DecimalsOf(unit))
                                       : QLocale().toString(*measure.Value, 'f', DecimalsOf(unit));
        // For the count the unit is empty, so "3 " is trimmed to "3" before the single blank that
        // leads to the verdict, giving "3 Pass".
        text += (figure + QLatin1Char(' ') + (ofForce ? force.Of(unit) : unit)).trimmed() + QLatin1Char(' ');
    }
    text += VerdictText(measure.Verdict);
    if (!measure.Note.isEmpty())
        text += QStringLiteral(" (%1)").arg(measure.Note);
    return text;
}

QString DecisionRuleText(const TProfile& profile) {
    // A single rule with a guard band is enough to choose the guard-band wording for the whole
    // profile; that sentence itself covers the rules without one.
    const bool guarded = std::any_of(profile.Rules.begin(), profile.Rules.end(),
                                     [](const TRule& r) { return r.GuardBand.has_value(); });
    QString text =
        guarded ? Analysis::tr("Decision rule: guard band w. A value inside the limit by more than w "
                               "passes, inside by w or less is a conditional pass, beyond the limit by "
                               "w or less a conditional fail, beyond by more than w a fail; rules "
                               "without a guard band use simple acceptance.")
                : Analysis::tr("Decision rule: simple acceptance. A value on or inside the limit passes, "
                               "a value beyond it fails; the measurement uncertainty is not taken into "
                               "account.");
    //: Follows the decision rule's sentence, after a blank.
    text += Analysis::tr(
        " A time figure that needs a finer resolution than one sample period is not verifiable.");
    return text;
}

bool ConformityStatable(TCalibrationState calibration) {
    // Only these two states allow a statement of conformity; every state in which the register
    // says the sensor was not calibrated returns false.
    return calibration == TCalibrationState::NotRecorded || calibration == TCalibrationState::Calibrated;
}

QString VerdictText(TVerdict verdict, TCalibrationState calibration) {
    // The chosen sentence is only marked for translation here and translated at the end; the two
    // states that allow a statement return the plain verdict at once.
    const char* limit = nullptr;
    switch (calibration) {
    case TCalibrationState::NotRecorded:
    case TCalibrationState::Calibrated:
        return VerdictText(verdict);
    case TCalibrationState::Overdue:
        //: Follows a verdict: "Pass, sensor calibration overdue"; %1 is the verdict.
        limit = QT_TRANSLATE_NOOP("Analysis", "%1, sensor calibration overdue");
        break;
    case TCalibrationState::NotInRegister:
        //: Follows a verdict: "Pass, sensor not in the register"; %1 is the verdict.
        limit = QT_TRANSLATE_NOOP("Analysis", "%1, sensor not in the register");
        break;
    case TCalibrationState::NotYetCalibrated:
        //: Follows a verdict; %1 is the verdict. The test is older than the sensor's first calibration.
        limit = QT_TRANSLATE_NOOP("Analysis", "%1, no calibration on record for the test's day");
        break;
    }
    return Analysis::tr(limit).arg(VerdictText(verdict));
}

QString ConformityStatement(const TProfile& profile, TVerdict overall, TCalibrationState calibration) {
    // Calibrated gives the plain statement, NotRecorded the statement followed by a sentence
    // saying so, and the other three states a reason instead of any statement.
    switch (calibration) {
    case TCalibrationState::Calibrated:
        return ConformityStatement(profile, overall);
    case TCalibrationState::NotRecorded:
        return ConformityStatement(profile, overall) + QLatin1Char(' ') +
               Analysis::tr("The sensor's calibration is not recorded.");
    case TCalibrationState::Overdue:
        return Analysis::tr(
            "No statement of conformity: the sensor's calibration was overdue on the test's day.");
    case TCalibrationState::NotInRegister:
        return Analysis::tr(
            "No statement of conformity: the sensor is not in the register of calibrated sensors.");
    case TCalibrationState::NotYetCalibrated:
        return Analysis::tr(
            "No statement of conformity: the sensor has no calibration on record for the test's day.");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

QString ConformityStatement(const TProfile& profile, TVerdict overall) {
    const bool guarded = std::any_of(profile.Rules.begin(), profile.Rules.end(),
                                     [](const TRule& r) { return r.GuardBand.has_value(); });
    // One sentence for each decision rule and outcome, so that each language words it whole.
    //: %1 is the profile's name, %2 the verdict (Pass, Conditional pass...).
    const char* const sentences[2][3] = {
        {QT_TRANSLATE_NOOP("Analysis", "Statement of conformity: against “%1”, with simple acceptance, the "
                                       "test conforms (%2)."),
         QT_TRANSLATE_NOOP("Analysis", "Statement of conformity: against “%1”, with simple acceptance, the "
                                       "test does not conform (%2)."),
         QT_TRANSLATE_NOOP("Analysis", "Statement of conformity: against “%1”, with simple acceptance, the "
                                       "test cannot be decided (%2).")},
        {QT_TRANSLATE_NOOP("Analysis", "Statement of conformity: against “%1”, with a guard band w, the "
                                       "test conforms (%2)."),
         QT_TRANSLATE_NOOP("Analysis", "Statement of conformity: against “%1”, with a guard band w, the "
                                       "test does not conform (%2)."),
         QT_TRANSLATE_NOOP("Analysis", "Statement of conformity: against “%1”, with a guard band w, the "
                                       "test cannot be decided (%2).")}};
    // Selects the sentence's column: 0 for Pass and ConditionalPass, 2 for NotVerifiable, 1 for
    // ConditionalFail and Fail.
    const int outcome = overall == TVerdict::Pass || overall == TVerdict::ConditionalPass ? 0
                        : overall == TVerdict::NotVerifiable                              ? 2
                                                                                          : 1;
    // For example, a profile with a guard band and an overall ConditionalFail gives
    // sentences[1][1]: "... with a guard band w, the test does not conform (Conditional fail)."
    return Analysis::tr(sentences[guarded ? 1 : 0][outcome]).arg(profile.Name, VerdictText(overall));
}

TAnalysis Analyse(const TTarvixData& record, const TApplicationSettings& settings,
                  const std::optional<TProfile>& profile) {
    // Calibration keeps its NotRecorded default; the caller sets it after looking the sensor up.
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
    readout.Heading = QStringList{Analysis::tr("Cursors"), QString()};
    const qint64 count = record.SampleCount();
    // An empty record gives the heading with no rows.
    if (count == 0)
        return readout;
    // Cursors outside the record are moved to its ends; with 1000 samples, a = -5 becomes 0 and b
    // = 2000 becomes 999.
    a = std::clamp<qint64>(a, 0, count - 1);
    b = std::clamp<qint64>(b, 0, count - 1);
    // Without a positive sample rate there is no time axis, so t and Δt show the dash.
    const bool timed = record.SampleRate > 0;
    const auto time = [&](qint64 i) -> std::optional<double> {
        if (!timed)
            return std::nullopt;
        return static_cast<double>(i) / record.SampleRate;
    };
    const double fa = record.Sample(static_cast<uint32_t>(a));
    const double fb = record.Sample(static_cast<uint32_t>(b));
    // Taken as B minus A, so it is negative when B lies before A; time() has a value for both
    // because timed is true here.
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
    // The cursor labels are symbols and stay untranslated; the statistics' labels are translated.
    add(QStringLiteral("A: t"), withUnit(Shown(time(a), 3), s));
    add(QStringLiteral("A: F"), withUnit(force.Text(fa, 1), n));
    add(QStringLiteral("B: t"), withUnit(Shown(time(b), 3), s));
    add(QStringLiteral("B: F"), withUnit(force.Text(fb, 1), n));
    add(QStringLiteral("Δt"), withUnit(Shown(dt, 3), s));
    add(QStringLiteral("ΔF"), withUnit(force.Text(fb - fa, 1), n));
    add(Analysis::tr("Samples"), QLocale().toString(span.Count));
    add(Analysis::tr("Mean"), withUnit(force.Text(span.MeanN, 2), n));
    add(Analysis::tr("Min."), withUnit(force.Text(span.MinN, 1), n));
    add(Analysis::tr("Max."), withUnit(force.Text(span.MaxN, 1), n));
    add(Analysis::tr("Std. dev."), withUnit(force.Text(span.StdDevN, 2), n));
    add(Analysis::tr("RMS"), withUnit(force.Text(span.RmsN, 2), n));
    add(Analysis::tr("Slope"), withUnit(force.Text(span.SlopeNPerS, 1), force.Of(QStringLiteral("N/s"))));
    add(Analysis::tr("Impulse"), withUnit(force.Text(span.ImpulseNS, 2), force.Of(QStringLiteral("N·s"))));
    return readout;
}

QString CursorReadoutText(const TTextTable& readout) {
    // The shown "1,234.5 N" becomes a heading "B: F (N)" and a number a spreadsheet takes:
    // the locale's decimal mark, no grouping; "—" an empty cell.
    const QLocale locale;
    // A copy of the locale without grouping, so "1,234.5" is written back as "1234.5" while
    // keeping the locale's decimal mark.
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text;
    for (const QStringList& row : readout.Rows) {
        QString label = row.value(0);
        QString value = row.value(1);
        // Only a blank after at least one character splits the value: "1,234.5 N" under "B: F"
        // becomes the label "B: F (N)" and the value "1,234.5"; the dash has no blank and stays
        // whole.
        if (const qsizetype blank = value.indexOf(QLatin1Char(' ')); blank > 0) {
            label += QStringLiteral(" (%1)").arg(value.mid(blank + 1));
            value.truncate(blank);
        }
        bool ok = false;
        // A value that does not parse as a number in the locale, such as the dash, leaves an empty
        // cell.
        const double number = locale.toDouble(value, &ok);
        // The decimals written are the ones shown, counted after the locale's decimal mark:
        // "12.345" has its mark at 2 in 6 characters, giving 3; no mark gives 0.
        const qsizetype mark = value.lastIndexOf(locale.decimalPoint());
        value = ok ? plain.toString(number, 'f', mark < 0 ? 0 : int(value.size() - mark - 1)) : QString();
        text += label + QLatin1Char('\t') + value + QLatin1Char('\n');
    }
    return text;
}

} // namespace analysis
