#include "analysis/Compare.h"
#include "toolkit/Toolkit.h"

#include "data/Messages.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <new>

// The context of the comparison's texts for the translators.
struct Compare {
    Q_DECLARE_TR_FUNCTIONS(Compare)
};

namespace analysis {

using toolkit::TTextFor;

QString VehicleText(const TCompareTest& test) {
    if (!test.Details)
        return {};
    QStringList parts;
    for (const QString& part : {test.Details->Make, test.Details->Model, test.Details->Registration}) {
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    }
    return parts.join(QLatin1Char(' '));
}

QString LegendText(const TCompareTest& test) {
    const QString vehicle = VehicleText(test);
    return vehicle.isEmpty() ? test.FileName : QStringLiteral("%1 — %2").arg(test.FileName, vehicle);
}

TCompareLoad CompareTestsOf(TLoadedTests loaded, const TApplicationSettings& settings,
                            const TProfile* profile) {
    TCompareLoad load;
    load.Skipped = std::move(loaded.Skipped);
    load.Tests.reserve(loaded.Tests.size());
    for (TLoadedTest& read : loaded.Tests) {
        TCompareTest test = MakeCompareTest(std::move(read.Record), read.Path, settings, profile);
        test.Details = std::move(read.Details);
        test.DetailsNote = std::move(read.DetailsNote);
        load.Tests.push_back(std::move(test));
    }
    return load;
}

TCompareTest MakeCompareTest(TTarvixData record, const QString& path, const TApplicationSettings& settings,
                             const TProfile* profile) {
    TCompareTest test;
    test.Path = path;
    test.FileName = toolkit::ExtractFileName(path);
    test.Record = std::move(record);
    test.Analysis =
        Analyse(test.Record, settings, profile ? std::optional<TProfile>(*profile) : std::nullopt);
    return test;
}

QString AlignmentKey(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::Start:
        return QStringLiteral("start");
    case TAlignment::Onset:
        return QStringLiteral("onset");
    case TAlignment::Peak:
        return QStringLiteral("peak");
    }
    return {};
}

QString AlignmentText(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::Start:
        //: Where the compared tests are aligned: at their start.
        return Compare::tr("Start");
    case TAlignment::Onset:
        //: Where the compared tests are aligned: at the first application's onset.
        return Compare::tr("Onset");
    case TAlignment::Peak:
        //: Where the compared tests are aligned: at the first application's peak.
        return Compare::tr("Peak");
    }
    return {};
}

std::optional<TAlignment> AlignmentFromKey(const QString& key) {
    for (TAlignment a : {TAlignment::Start, TAlignment::Onset, TAlignment::Peak}) {
        if (key.compare(AlignmentKey(a), Qt::CaseInsensitive) == 0)
            return a;
    }
    return std::nullopt;
}

double SampleX(const TTarvixData& record, qint64 index) {
    return record.SampleRate > 0 ? static_cast<double>(index) / record.SampleRate
                                 : static_cast<double>(index);
}

bool Aligned(const TCompareTest& test, TAlignment alignment) {
    return alignment == TAlignment::Start || !test.Analysis.Applications.empty();
}

double AlignmentOffset(const TCompareTest& test, TAlignment alignment) {
    if (!Aligned(test, alignment) || alignment == TAlignment::Start)
        return 0;
    const TApplication& first = test.Analysis.Applications.front();
    // The interpolated crossing where there is a time axis, else the sample itself.
    if (alignment == TAlignment::Onset)
        return first.StartS ? first.StartS->Value : SampleX(test.Record, first.FirstSample);
    return first.PeakTimeS ? first.PeakTimeS->Value : SampleX(test.Record, first.PeakSample);
}

TComparePoints ComparePoints(const TCompareTest& test, TForceUnit unit) {
    TComparePoints points;
    const uint32_t count = test.Record.SampleCount();
    points.X.reserve(count);
    points.Y.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        points.X.push_back(SampleX(test.Record, i));
        points.Y.push_back(forceunit::SeriesValue(test.Record.Sample(i), unit));
    }
    return points;
}

TComparePoints AlignedPoints(const TCompareTest& test, TAlignment alignment) {
    TComparePoints points = ComparePoints(test);
    const double offset = AlignmentOffset(test, alignment);
    for (double& x : points.X)
        x -= offset;
    return points;
}

const std::vector<TCompareColumn>& CompareColumns() {
    static const std::vector<TCompareColumn> columns{
        //: The comparison's columns; %1 is the force unit's symbol (N, lbf, kgf, daN). "Peak" is the
        //: test's highest force; "1st" marks the figures of the first brake application.
        {TCompareFigure::Applications, QT_TRANSLATE_NOOP("Compare", "Applications"), 0},
        {TCompareFigure::PeakN, QT_TRANSLATE_NOOP("Compare", "Peak (%1)"), 1},
        {TCompareFigure::OnsetS, QT_TRANSLATE_NOOP("Compare", "1st onset (s)"), 3},
        {TCompareFigure::PeakTimeS, QT_TRANSLATE_NOOP("Compare", "1st peak at (s)"), 3},
        {TCompareFigure::MeanN, QT_TRANSLATE_NOOP("Compare", "1st mean (%1)"), 2},
        {TCompareFigure::PlateauMeanN, QT_TRANSLATE_NOOP("Compare", "1st plateau mean (%1)"), 2},
        {TCompareFigure::DurationS, QT_TRANSLATE_NOOP("Compare", "1st duration (s)"), 3},
        {TCompareFigure::RiseRateNPerS, QT_TRANSLATE_NOOP("Compare", "1st rise rate (%1/s)"), 1},
        //: The time from the first application's onset to 90 % of its peak.
        {TCompareFigure::TimeTo90S, QT_TRANSLATE_NOOP("Compare", "1st to 90 % (s)"), 3},
        {TCompareFigure::ImpulseNS, QT_TRANSLATE_NOOP("Compare", "1st impulse (%1·s)"), 2},
    };
    return columns;
}

std::optional<double> CompareFigure(const TCompareTest& test, TCompareFigure figure, TAlignment alignment) {
    const std::vector<TApplication>& applications = test.Analysis.Applications;
    if (figure == TCompareFigure::Applications)
        return static_cast<double>(applications.size());
    if (figure == TCompareFigure::PeakN)
        return test.Record.Peak();
    if (applications.empty())
        return std::nullopt;
    const TApplication& a = applications.front();
    const auto value = [](const std::optional<TTimed>& t) {
        return t ? std::optional<double>(t->Value) : std::nullopt;
    };
    switch (figure) {
    case TCompareFigure::Applications:
    case TCompareFigure::PeakN:
        break;
    case TCompareFigure::OnsetS:
        if (a.StartS)
            return a.StartS->Value - AlignmentOffset(test, alignment);
        break;
    case TCompareFigure::PeakTimeS:
        if (a.PeakTimeS)
            return a.PeakTimeS->Value - AlignmentOffset(test, alignment);
        break;
    case TCompareFigure::MeanN:
        return a.MeanN;
    case TCompareFigure::PlateauMeanN:
        return a.PlateauSamples > 0 ? std::optional<double>(a.PlateauMeanN) : std::nullopt;
    case TCompareFigure::DurationS:
        return value(a.DurationS);
    case TCompareFigure::RiseRateNPerS:
        return a.RiseRateNPerS;
    case TCompareFigure::TimeTo90S:
        if (const auto reached = TimeToForce(test.Record, a, 0.9 * a.PeakN); reached && a.StartS)
            return std::max(0.0, reached->Value - a.StartS->Value);
        break;
    case TCompareFigure::ImpulseNS:
        return a.ImpulseNS;
    }
    return std::nullopt;
}

TEvaluation CompareEvaluation(const TCompareTest& test, const TCompareTest* baseline,
                              const TProfile& profile) {
    if (!baseline)
        return Evaluate(profile, test.Record, test.Analysis.Applications, nullptr);
    const TBaseline against{&baseline->Record, &baseline->Analysis.Applications};
    return Evaluate(profile, test.Record, test.Analysis.Applications, &against);
}

namespace {

// The figures measured in newtons (forces, N/s, N·s), shown in the display unit.
bool InForceUnit(TCompareFigure figure) {
    return figure == TCompareFigure::PeakN || figure == TCompareFigure::MeanN ||
           figure == TCompareFigure::PlateauMeanN || figure == TCompareFigure::RiseRateNPerS ||
           figure == TCompareFigure::ImpulseNS;
}

// A column's heading in the display unit: "Peak (lbf)", "Rise rate (lbf/s)".
QString HeadingOf(const TCompareColumn& column, TForceUnit unit, TTextFor reader) {
    const QString heading = toolkit::TextFor(reader, "Compare", column.Heading);
    return InForceUnit(column.Figure) ? heading.arg(forceunit::Symbol(unit)) : heading;
}

// A column's decimals in the display unit: those the unit needs more.
TCompareColumn InUnit(TCompareColumn column, TForceUnit unit) {
    if (InForceUnit(column.Figure))
        column.Decimals += forceunit::ExtraDecimals(unit);
    return column;
}

// The table as numbers, formatted for people or for CSV afterwards.
enum class TRowKind { Test, Mean, Sd, Cv, Difference };
struct TSheetRow {
    TRowKind Kind = TRowKind::Test;
    QString File;
    QString Vehicle;
    std::vector<std::optional<double>> Values;
    QString Verdict;
    const TTarvixData* Test = nullptr; // a test's row: its serial number and download time
};

// A text of the sheet, for people or for a file.
QString Word(TTextFor reader, const char* source) {
    return toolkit::TextFor(reader, "Compare", source);
}

std::vector<TSheetRow> Sheet(const std::vector<TCompareTest>& tests, const TCompareView& view,
                             const TProfile* profile, TTextFor reader) {
    const std::vector<TCompareColumn>& columns = CompareColumns();
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(tests.size()); ++i) {
        if (static_cast<size_t>(i) >= view.Shown.size() || view.Shown[i])
            shown.push_back(i);
    }
    const bool hasBaseline =
        view.Baseline && std::find(shown.begin(), shown.end(), *view.Baseline) != shown.end();
    const TCompareTest* baseline = hasBaseline ? &tests[*view.Baseline] : nullptr;

    std::vector<TSheetRow> rows;
    for (int i : shown) {
        const TCompareTest& test = tests[i];
        TSheetRow row;
        //: The baseline test's row: %1 is its file name.
        row.File = baseline == &test
                       ? Word(reader, QT_TRANSLATE_NOOP("Compare", "%1 (baseline)")).arg(test.FileName)
                       : test.FileName;
        row.Vehicle = VehicleText(test);
        for (const TCompareColumn& c : columns) {
            std::optional<double> value = CompareFigure(test, c.Figure, view.Alignment);
            if (value && InForceUnit(c.Figure))
                value = forceunit::FromNewtons(*value, view.Unit);
            row.Values.push_back(value);
        }
        if (profile)
            row.Verdict = VerdictText(CompareEvaluation(test, baseline, *profile).Overall, reader);
        row.Test = &test.Record;
        rows.push_back(std::move(row));
    }
    const size_t testRows = rows.size();
    //: The statistics' rows: the mean, the sample standard deviation and the coefficient of
    //: variation of the tests' figures.
    TSheetRow mean{TRowKind::Mean, Word(reader, QT_TRANSLATE_NOOP("Compare", "Mean")), {}, {}, {}};
    TSheetRow sd{TRowKind::Sd, Word(reader, QT_TRANSLATE_NOOP("Compare", "SD")), {}, {}, {}};
    TSheetRow cv{TRowKind::Cv, Word(reader, QT_TRANSLATE_NOOP("Compare", "CV %")), {}, {}, {}};
    for (size_t c = 0; c < columns.size(); ++c) {
        std::vector<double> values;
        for (size_t r = 0; r < testRows; ++r) {
            if (rows[r].Values[c])
                values.push_back(*rows[r].Values[c]);
        }
        std::optional<double> m, s, v;
        if (!values.empty()) {
            double sum = 0;
            for (double x : values)
                sum += x;
            m = sum / values.size();
        }
        if (values.size() >= 2) {
            double squares = 0;
            for (double x : values)
                squares += (x - *m) * (x - *m);
            s = std::sqrt(squares / (values.size() - 1));
            if (*m != 0)
                v = 100.0 * *s / std::fabs(*m);
        }
        mean.Values.push_back(m);
        sd.Values.push_back(s);
        cv.Values.push_back(v);
    }
    if (testRows > 0) {
        rows.push_back(std::move(mean));
        rows.push_back(std::move(sd));
        rows.push_back(std::move(cv));
    }
    if (!baseline)
        return rows;
    const size_t baselineRow =
        static_cast<size_t>(std::find(shown.begin(), shown.end(), *view.Baseline) - shown.begin());
    for (size_t r = 0; r < testRows; ++r) {
        if (r == baselineRow)
            continue;
        TSheetRow difference;
        difference.Kind = TRowKind::Difference;
        //: A row of a test's differences from the baseline test; %1 is the test's file name.
        difference.File =
            Word(reader, QT_TRANSLATE_NOOP("Compare", "Δ %1 − baseline")).arg(tests[shown[r]].FileName);
        for (size_t c = 0; c < columns.size(); ++c) {
            const std::optional<double>& a = rows[r].Values[c];
            const std::optional<double>& b = rows[baselineRow].Values[c];
            difference.Values.push_back(a && b ? std::optional<double>(*a - *b) : std::nullopt);
        }
        rows.push_back(std::move(difference));
    }
    return rows;
}

// Decimals of a row's figure: the column's, one more for mean and SD, one for a percentage.
int DecimalsFor(TRowKind kind, const TCompareColumn& column) {
    switch (kind) {
    case TRowKind::Mean:
    case TRowKind::Sd:
        return column.Decimals + 1;
    case TRowKind::Cv:
        return 1;
    case TRowKind::Test:
    case TRowKind::Difference:
        break;
    }
    return column.Decimals;
}

// Rounded to the decimals shown; a difference that rounds to nothing reads 0, never -0.
double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    return rounded == 0 ? 0.0 : rounded;
}

// How the cells' numbers are written: for the eye (the locale's, grouped, absent "—"), for a
// spreadsheet to paste (the locale's decimal mark, no grouping, absent empty) or for CSV (a
// point, no grouping, absent empty).
enum class TCells { Display, Clipboard, Csv };

// Who reads the cells: a CSV file's headings and words stay English.
TTextFor ReaderOf(TCells form) {
    return form == TCells::Csv ? TTextFor::Files : TTextFor::People;
}

TTextTable Format(const std::vector<TSheetRow>& sheet, TForceUnit unit, const TProfile* profile,
                  TCells form) {
    const TTextFor reader = ReaderOf(form);
    std::vector<TCompareColumn> columns;
    for (const TCompareColumn& c : CompareColumns())
        columns.push_back(InUnit(c, unit));
    TTextTable table;
    table.Heading << Word(reader, QT_TRANSLATE_NOOP("Compare", "File"))
                  << Word(reader, QT_TRANSLATE_NOOP("Compare", "Vehicle"));
    for (const TCompareColumn& c : columns)
        table.Heading << HeadingOf(c, unit, reader);
    // Which sensor and when: a test is known by them, whatever its file is called.
    table.Heading << Word(reader, QT_TRANSLATE_NOOP("Compare", "Serial No."))
                  //: The date and time a test was downloaded from the sensor.
                  << Word(reader, QT_TRANSLATE_NOOP("Compare", "Downloaded"));
    // The verdict is the named profile's: a verdict without its profile says nothing.
    if (profile)
        //: %1 is the criteria profile's name.
        table.Heading << Word(reader, QT_TRANSLATE_NOOP("Compare", "Verdict (%1)")).arg(profile->Name);
    const QString absent = form == TCells::Display ? QStringLiteral("—") : QString();
    QLocale plain;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    bool previousDifference = false;
    for (const TSheetRow& row : sheet) {
        // The statistics and the differences each begin a group.
        const bool difference = row.Kind == TRowKind::Difference;
        if (row.Kind == TRowKind::Mean || (difference && !previousDifference))
            table.GroupStarts.push_back(table.Rows.size());
        previousDifference = difference;
        QStringList cells{row.File, row.Vehicle};
        for (size_t c = 0; c < columns.size(); ++c) {
            const int decimals = DecimalsFor(row.Kind, columns[c]);
            const std::optional<double>& v = row.Values[c];
            if (!v || !std::isfinite(*v))
                cells << absent;
            else if (form == TCells::Csv)
                cells << QString::number(Rounded(*v, decimals), 'f', decimals);
            else
                cells << (form == TCells::Clipboard ? plain : QLocale())
                             .toString(Rounded(*v, decimals), 'f', decimals);
        }
        if (row.Test) {
            cells << row.Test->SerialNoText()
                  << (form == TCells::Csv ? toolkit::DateTimeToIso(row.Test->DownloadTime)
                                          : toolkit::DateTimeToStr(row.Test->DownloadTime));
        } else {
            cells << QString() << QString();
        }
        if (profile)
            cells << row.Verdict;
        table.Rows.push_back(cells);
    }
    return table;
}

} // namespace

TTextTable CompareTable(const std::vector<TCompareTest>& tests, const std::vector<bool>& shown,
                        std::optional<int> baseline, const TProfile* profile, TAlignment alignment) {
    return CompareTable(tests, TCompareView{shown, baseline, alignment}, profile);
}

TTextTable CompareTable(const std::vector<TCompareTest>& tests, const TCompareView& view,
                        const TProfile* profile) {
    return Format(Sheet(tests, view, profile, TTextFor::People), view.Unit, profile, TCells::Display);
}

QString CompareTableText(const std::vector<TCompareTest>& tests, const TCompareView& view,
                         const TProfile* profile) {
    const TTextTable table =
        Format(Sheet(tests, view, profile, TTextFor::People), view.Unit, profile, TCells::Clipboard);
    QString text = table.Heading.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QStringList& row : table.Rows)
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

TTextTable CompareFileTable(const std::vector<TCompareTest>& tests, const TCompareView& view,
                            const TProfile* profile) {
    return Format(Sheet(tests, view, profile, TTextFor::Files), view.Unit, profile, TCells::Csv);
}

} // namespace analysis
