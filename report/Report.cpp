#include "report/Report.h"

#include "report/PageText.h"
#include "report/PassCanvas.h"

#include "plot/AnalysisOverlay.h"

#include "data/Messages.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <utility>

namespace {

// Sets size and style for a scope and puts the caller's back on leaving it.
class TFontScope {
public:
    explicit TFontScope(TCanvas& canvas)
        : Canvas(canvas), Size(canvas.FontSize()), Style(canvas.FontStyle()) {}
    ~TFontScope() {
        Canvas.SetFontStyle(Style);
        Canvas.SetFontSize(Size);
    }
    TFontScope(const TFontScope&) = delete;
    TFontScope& operator=(const TFontScope&) = delete;

private:
    TCanvas& Canvas;
    int Size;
    TFontStyle Style;
};

constexpr int PortraitRowsPerGroup = 20;
constexpr int LandscapeRowsPerGroup = 10;
constexpr int RowsPerGroupStep = 10;
constexpr long long RowsPerProgress = 1024;
// Measuring a row costs about a fifth of drawing it.
constexpr double MeasuredShare = 0.2;

} // namespace

struct TReport::TCells {
    std::vector<int> W0, H0, W1, H1;
    int HeadingHeight() const { return std::max(H0[0], H1[0]); }
    int RowHeight(int row) const { return std::max(H0[row], H1[row]); }
};

TReport::TReport(TCanvas& canvas, TReportSource& source, const TPicture* logo, TReportContent content)
    : Pass(std::make_unique<TPassCanvas>(canvas)), Canvas(*Pass), Source(source), Logo(logo),
      Content(content) {}

TReport::~TReport() = default;

bool TReport::Portrait() const {
    return Canvas.Orientation() == TPrinterOrientation::poPortrait;
}

bool TReport::Print() {
    Printed = PrintedAt != 0 ? PrintedAt : toolkit::Now();
    Canvas.SetTitle(Source.Caption());
    if (!Canvas.BeginDoc())
        return false;
    SetPageMetrics();
    Canvas.SetFontName(ReportFontName);
    const int size = Canvas.FontSize();
    const TFontStyle style = Canvas.FontStyle();

    Pass->StartCounting();
    PrintBody();
    Pages = Canvas.PageNumber();
    Pass->StopCounting();
    if (StopRequested)
        return false;
    // A document too large for the memory left fails now rather than pages into the writing.
    Canvas.ReserveMemory(Pages * ReportMemoryPerPage);

    Passes = 0; // the layout passes of one drawing, as before counting
    Canvas.SetFontName(ReportFontName);
    Canvas.SetFontSize(size);
    Canvas.SetFontStyle(style);
    PrintBody();
    if (StopRequested)
        return false;
    if (Progress && !Progress(1.0))
        StopRequested = true;
    return !StopRequested && Canvas.EndDoc();
}

void TReport::PrintBody() {
    int y = PrintPageHeader();
    y = PrintSummary(y);
    if (Content.Analysis)
        y = PrintAnalysis(y);
    if (Content.DataTable)
        y = PrintTable(y);
    if (StopRequested)
        return;
    if (Content.Graph)
        PrintGraph(y);
    PrintPageFooter();
}

bool TReport::GoOn(long long measured, long long printed) {
    if (!Progress || StopRequested)
        return !StopRequested;
    const double rows = static_cast<double>(std::max(Rows, 1LL));
    const double done = (MeasuredShare * measured + (1 - MeasuredShare) * printed) / rows;
    StopRequested = !Progress(done);
    return !StopRequested;
}

void TReport::SetPageMetrics() {
    const int w = Canvas.PageWidth();
    const int h = Canvas.PageHeight();
    if (Portrait()) {
        PrintLeft = w * 5 / 100;
        PrintTop = h * 5 / 200;
    } else {
        PrintLeft = w * 5 / 200;
        PrintTop = h * 5 / 100;
    }
    PrintRight = w - PrintLeft;
    PrintBottom = h - PrintTop;
}

// The context of the texts below for the translators.
struct Report {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

int TReport::PrintPageHeader() {
    TFontScope keep(Canvas);
    Canvas.SetFontStyle(TFontStyle::fsBold);
    Canvas.SetFontSize(16);
    const QString title = QString::fromLatin1(ApplicationTitleText);
    Canvas.TextOut(PrintLeft, PrintTop, title);
    if (Logo)
        Canvas.Draw(PrintRight - Logo->Width(), PrintTop, *Logo);
    // Page 1 goes on below the title line, later pages below the logo.
    int y = PrintTop;
    if (Canvas.PageNumber() == 1)
        y += Canvas.TextHeight(title);
    else
        y += Logo ? Logo->Height() : 0;
    Canvas.SetFontSize(12);
    y += Canvas.TextHeight(title);
    return y;
}

void TReport::PrintPageFooter() {
    TFontScope keep(Canvas);
    Canvas.SetFontSize(8);
    Canvas.SetFontStyle(TFontStyle::fsRegular);
    const int page = Canvas.PageNumber();
    const QString text =
        Pages > 0 ? Report::tr("Page %1 of %2").arg(page).arg(Pages) : Report::tr("Page %1").arg(page);
    const int y = Canvas.PageHeight() - Canvas.TextHeight(text) - 1;
    Canvas.TextOut(PrintRight - Canvas.TextWidth(text), y, text);
    // A filed page names its test and when it was printed even when it is parted from the others.
    const QString file = Source.FileName();
    const QString printed = toolkit::DateTimeToStr(Printed);
    Canvas.TextOut(
        PrintLeft, y,
        file.isEmpty()
            //: A page's foot for a test not saved: %1 the sensor's serial number, %2 the
            //: download time, %3 the date and time the report is printed.
            ? Report::tr("Serial No. %1, downloaded %2; printed %3")
                  .arg(Source.SerialNoText(), toolkit::DateTimeToStr(Source.DownloadTime()), printed)
            //: A page's foot: %1 the test's file name, %2 the date and time it is printed.
            : Report::tr("%1; printed %2").arg(file, printed));
}

int TReport::PrintSummary(int y) {
    Canvas.SetFontStyle(TFontStyle::fsRegular);
    Canvas.SetFontSize(12);
    const QString gap(4, QLatin1Char(' '));
    std::vector<std::pair<QString, QString>> first{
        {Report::tr("Serial No.:"), Source.SerialNoText()},
        {Report::tr("Data Downloaded:"), toolkit::DateTimeToStr(Source.DownloadTime())}};
    std::vector<std::pair<QString, QString>> second;
    const QString unit = QLatin1Char(' ') + forceunit::Symbol(Source.ForceUnit());
    if (Content.ResultSummary)
        second = {{Report::tr("Average Force:"), Source.AverageText() + unit},
                  //: The test's highest force.
                  {Report::tr("Peak Force:"), Source.PeakText() + unit}};

    int labelWidth = 0;
    for (const auto* set : {&first, &second})
        for (const auto& [label, value] : *set)
            labelWidth = std::max(labelWidth, Canvas.TextWidth(label + gap));
    const int valueX = PrintLeft + labelWidth;

    for (const auto* set : {&first, &second}) {
        if (set->empty())
            continue;
        int lineHeight = 0;
        for (const auto& [label, value] : *set) {
            Canvas.TextOut(PrintLeft, y, label);
            Canvas.TextOut(valueX, y, value);
            lineHeight = Canvas.TextHeight(label + value);
            y += lineHeight;
        }
        y += lineHeight; // a blank line after each set
    }
    // The test's details, where it has them, as a third set; notes wrap at the margin.
    const std::vector<TTestRecordLine> details = Source.DetailLines();
    if (details.empty())
        return y;
    int detailsWidth = 0;
    for (const TTestRecordLine& line : details)
        detailsWidth = std::max(detailsWidth, Canvas.TextWidth(line.Label + gap));
    int lineHeight = 0;
    for (const TTestRecordLine& line : details) {
        lineHeight = Canvas.TextHeight(line.Label);
        y = RoomFor(y, lineHeight);
        Canvas.TextOut(PrintLeft, y, line.Label);
        y = PrintWrapped(y, PrintLeft + std::max(labelWidth, detailsWidth), line.Value);
    }
    return y + lineHeight;
}

int TReport::RoomFor(int y, int height) {
    if (y + height < PrintBottom)
        return y;
    PrintPageFooter();
    Canvas.NewPage();
    return PrintPageHeader();
}

TPageText TReport::PageText() {
    return {Canvas, PrintLeft, PrintRight, PrintBottom,
            [this](int y, int height) { return RoomFor(y, height); }};
}

int TReport::PrintWrapped(int y, int x, const QString& text) {
    return PageText().Wrapped(y, x, text);
}

// Right-aligned columns at up to 10 points, as the window's applications table.
int TReport::PrintTextTable(int y, const analysis::TTextTable& table) {
    TFontScope keep(Canvas);
    return PageText().Table(y, table, {});
}

int TReport::PrintAnalysis(int y) {
    const std::optional<analysis::TAnalysis> found = Source.Analysis();
    if (!found)
        return y;
    const analysis::TAnalysis& a = *found;
    TFontScope keep(Canvas);
    const QString heading = Report::tr("Analysis");
    Canvas.SetFontSize(12);
    Canvas.SetFontStyle(TFontStyle::fsBold);
    y = RoomFor(y, 3 * Canvas.TextHeight(heading)); // with a line or two below it
    Canvas.TextOut(PrintLeft, y, heading);
    y += Canvas.TextHeight(heading);

    Canvas.SetFontSize(10);
    Canvas.SetFontStyle(TFontStyle::fsRegular);
    const int blank = Canvas.TextHeight(heading);
    const QLocale locale;
    const TForceUnit unit = Source.ForceUnit();
    const int decimals = 1 + forceunit::ExtraDecimals(unit);
    y = PrintWrapped(
        y, PrintLeft,
        //: The analysis' thresholds: %1 and %2 are forces in the unit %4, %3 a time in seconds.
        Report::tr("Onset %1 %4, release %2 %4, minimum duration %3 s")
            .arg(locale.toString(forceunit::FromNewtons(a.Settings.OnsetN, unit), 'f', decimals),
                 locale.toString(forceunit::FromNewtons(a.Settings.ReleaseN, unit), 'f', decimals),
                 locale.toString(a.Settings.MinDurationS, 'f', 3), forceunit::Symbol(unit)));
    y += blank;
    if (a.Applications.empty())
        y = PrintWrapped(y, PrintLeft, Report::tr("No brake application found."));
    else
        y = PrintTextTable(y, analysis::ApplicationTable(a.Applications, unit));

    if (a.Profile && a.Evaluation) {
        const analysis::TProfile& profile = *a.Profile;
        const analysis::TEvaluation& evaluation = *a.Evaluation;
        y += blank;
        //: %1 is the criteria profile's name.
        QString name = Report::tr("Profile: %1").arg(profile.Name);
        if (!profile.Citation.isEmpty())
            name += QStringLiteral(" (%1)").arg(profile.Citation);
        y = PrintWrapped(y, PrintLeft, name);
        const int indent = PrintLeft + Canvas.TextWidth(QString(4, QLatin1Char(' ')));
        for (size_t i = 0; i < evaluation.Rules.size() && i < profile.Rules.size(); ++i) {
            const analysis::TRuleOutcome& outcome = evaluation.Rules[i];
            y = PrintWrapped(
                y, PrintLeft,
                //: %1 is the rule's number, %2 the rule in words, %3 its verdict.
                Report::tr("Rule %1: %2: %3")
                    .arg(i + 1)
                    .arg(analysis::RuleText(profile.Rules[i]), analysis::VerdictText(outcome.Verdict)));
            for (const analysis::TRuleMeasure& m : outcome.Measures)
                y = PrintWrapped(y, indent, analysis::MeasureText(profile.Rules[i], m, unit));
        }
        Canvas.SetFontStyle(TFontStyle::fsBold);
        y = PrintWrapped(
            y, PrintLeft,
            Report::tr("Verdict: %1").arg(analysis::VerdictText(evaluation.Overall, a.Calibration)));
        Canvas.SetFontStyle(TFontStyle::fsRegular);
        y = PrintWrapped(y, PrintLeft, analysis::DecisionRuleText(profile));
        y += blank;
        y = PrintWrapped(y, PrintLeft,
                         analysis::ConformityStatement(profile, evaluation.Overall, a.Calibration));
    }
    return y + blank;
}

void TReport::CloseGroup(TTableBlock& b, int maxW0, int maxW1, int g8, int g4) const {
    const int g = b.GroupCount++;
    const int col0 = g == 0 ? PrintLeft : b.Col1X[g - 1] + b.Col1Width[g - 1] + g8 + g4;
    b.Col0X.push_back(col0);
    b.Col1X.push_back(col0 + maxW0 + g8);
    b.Col1Width.push_back(maxW1);
}

// Data rows of one group that fit below the block's top with the heading row; at least one.
int TReport::RowsThatFit(const TTableBlock& b) const {
    long long bottom = static_cast<long long>(b.Top) + b.RowHeights[0];
    int rows = 0;
    for (size_t k = 1; k < b.RowHeights.size(); ++k) {
        bottom += b.RowHeights[k];
        if (bottom >= PrintBottom)
            break;
        ++rows;
    }
    return std::max(rows, 1);
}

int TReport::PrintHeadingOnly(int y, const TCells& cells, int g8) {
    Canvas.SetFontStyle(TFontStyle::fsBold);
    Canvas.TextOut(PrintLeft, y, Source.CellText(0, 0));
    Canvas.TextOut(PrintLeft + cells.W0[0] + g8, y, Source.CellText(1, 0));
    Canvas.SetFontStyle(TFontStyle::fsRegular);
    return y + 2 * cells.HeadingHeight();
}

int TReport::PrintTable(int y0) {
    Canvas.SetFontSize(10);
    const int g8 = Canvas.TextWidth(QString(8, QLatin1Char(' ')));
    const int g4 = Canvas.TextWidth(QString(4, QLatin1Char(' ')));
    const int n = Source.RowCount();
    if (n <= 0)
        return y0;
    Rows = n;

    // Every cell is measured once per report; the layout passes below work on these numbers only.
    if (!Measured || static_cast<int>(Measured->W0.size()) != n) {
        auto measured = std::make_unique<TCells>();
        TCells& cells = *measured;
        for (auto* v : {&cells.W0, &cells.H0, &cells.W1, &cells.H1})
            v->resize(n);
        for (int r = 0; r < n; ++r) {
            if (r % RowsPerProgress == 0 && !GoOn(r, 0))
                return y0;
            if (r <= 1)
                Canvas.SetFontStyle(r == 0 ? TFontStyle::fsBold : TFontStyle::fsRegular);
            const QString t0 = Source.CellText(0, r);
            const QString t1 = Source.CellText(1, r);
            cells.W0[r] = Canvas.TextWidth(t0);
            cells.H0[r] = Canvas.TextHeight(t0);
            cells.W1[r] = Canvas.TextWidth(t1);
            cells.H1[r] = Canvas.TextHeight(t1);
        }
        Measured = std::move(measured);
    }
    const TCells& cells = *Measured;
    Canvas.SetFontStyle(TFontStyle::fsRegular);
    if (n == 1) // no data rows: the heading row alone
        return PrintHeadingOnly(y0, cells, g8);

    const int defaultRows = Portrait() ? PortraitRowsPerGroup : LandscapeRowsPerGroup;
    int pos = y0;
    bool resetRows = true;
    int start = 1;
    int i = 1;
    TTableBlock b;
    TTableBlock saved;
    bool haveSaved = false; // `saved` is an arrangement of the current block
    bool atPageTop = false; // the current block begins right below a page heading
    int maxW0 = 0;
    int maxW1 = 0;
    long long height = 0; // sum of b.RowHeights

    while (i < n && !StopRequested) {
        if (i == start) {
            ++Passes;
            if (resetRows) {
                b.RowsPerGroup = defaultRows;
                resetRows = false;
            }
            b.FirstRow = start;
            b.RowsInBlock = 0;
            b.Top = pos;
            b.RowHeights.assign(b.RowsPerGroup + 1, 0);
            b.RowHeights[0] = cells.HeadingHeight();
            height = b.RowHeights[0];
            b.GroupCount = 0;
            b.Col0X.clear();
            b.Col1X.clear();
            b.Col1Width.clear();
            maxW0 = cells.W0[0];
            maxW1 = cells.W1[0];
        }
        const int r = (i - start) % b.RowsPerGroup;
        maxW0 = std::max(maxW0, cells.W0[i]);
        maxW1 = std::max(maxW1, cells.W1[i]);
        int& rowHeight = b.RowHeights[r + 1];
        const int grown = std::max(rowHeight, cells.RowHeight(i));
        height += grown - rowHeight;
        rowHeight = grown;
        ++b.RowsInBlock;

        if (b.Top + height >= PrintBottom) {
            // The block no longer fits on the page.
            if (haveSaved) {
                // The arrangement that last crossed the right margin, less its overflowing group.
                b = saved;
                --b.GroupCount;
                b.Col0X.pop_back();
                b.Col1X.pop_back();
                b.Col1Width.pop_back();
                b.RowsInBlock = b.RowsPerGroup * b.GroupCount;
            } else if (!atPageTop) {
                // No arrangement of this block to fall back on (an earlier block's would print
                // the wrong rows): the same rows go to the next page.
                b.RowsInBlock = 0;
            } else if (b.RowsPerGroup > 1) {
                // A page too short for a full group: as many rows per group as fit.
                b.RowsPerGroup = RowsThatFit(b);
                i = start;
                continue;
            } else {
                // Not even the heading row and one row fit on an empty page: print the row
                // anyway (clipped) so that the table moves on.
                if (b.GroupCount == 0)
                    CloseGroup(b, maxW0, maxW1, g8, g4);
                b.RowsInBlock = 1;
            }
            if (b.RowsInBlock > 0)
                PrintTableBlock(b);
            PrintPageFooter();
            Canvas.NewPage();
            pos = PrintPageHeader();
            start += b.RowsInBlock;
            i = start;
            b.RowsInBlock = 0; // printed: nothing of it is left for the end of the table
            b.Top = pos;
            resetRows = true;
            haveSaved = false;
            atPageTop = true;
            continue;
        }

        if (r == b.RowsPerGroup - 1 || i == n - 1) {
            CloseGroup(b, maxW0, maxW1, g8, g4);
            const int g = b.GroupCount - 1;
            // A first group wider than the page is printed as it is (clipped): more rows per
            // group would never make it narrower.
            if (g > 0 && b.Col1X[g] + b.Col1Width[g] >= PrintRight) {
                saved = b;
                haveSaved = true;
                b.RowsPerGroup += RowsPerGroupStep;
                i = start;
                continue;
            }
        }
        ++i;
    }
    return StopRequested ? y0 : PrintTableBlock(b);
}

int TReport::PrintTableBlock(const TTableBlock& b) {
    if (b.RowsInBlock <= 0 || b.RowsPerGroup <= 0)
        return b.Top;
    if (Pass->Counting()) {
        // Where the block ends, without reading its texts: the first group is the longest.
        int yy = b.Top + b.RowHeights[0];
        for (int k = 0; k < std::min(b.RowsInBlock, b.RowsPerGroup); ++k)
            yy += b.RowHeights[k + 1];
        return yy + b.RowHeights[(b.RowsInBlock - 1) % b.RowsPerGroup + 1];
    }
    const QString heading0 = Source.CellText(0, 0);
    const QString heading1 = Source.CellText(1, 0);
    int bottom = 0;
    int yy = b.Top;
    for (int k = 0; k < b.RowsInBlock; ++k) {
        if ((b.FirstRow + k) % RowsPerProgress == 0 && !GoOn(Rows, b.FirstRow + k))
            return b.Top;
        const int g = k / b.RowsPerGroup;
        const int r = k % b.RowsPerGroup;
        if (r == 0) {
            yy = b.Top;
            Canvas.SetFontStyle(TFontStyle::fsBold);
            Canvas.TextOut(b.Col0X[g], yy, heading0);
            Canvas.TextOut(b.Col1X[g], yy, heading1);
            Canvas.SetFontStyle(TFontStyle::fsRegular);
            yy += b.RowHeights[0];
        }
        Canvas.TextOut(b.Col0X[g], yy, Source.CellText(0, b.FirstRow + k));
        Canvas.TextOut(b.Col1X[g], yy, Source.CellText(1, b.FirstRow + k));
        yy += b.RowHeights[r + 1];
        bottom = std::max(bottom, yy);
    }
    return bottom + b.RowHeights[(b.RowsInBlock - 1) % b.RowsPerGroup + 1];
}

void TReport::PrintGraph(int y) {
    TRect rect{PrintLeft, y, PrintRight, PrintBottom};
    const int h = PrintBottom - PrintTop;
    if (PrintBottom - y < (Portrait() ? h / 3 : h / 2)) {
        PrintPageFooter();
        Canvas.NewPage();
        y = PrintPageHeader();
        rect = {PrintLeft, y, PrintRight, PrintBottom};
    }
    if (Portrait() && rect.Height() > h / 2)
        rect.Bottom = rect.Top + h / 2;
    TGraph graph = Source.Graph();
    graph.Title.clear(); // the page heading names the test; the graph's own title is not printed
    if (!Content.Analysis)
        graph.Overlay = {}; // the analysis marks go with the Analysis section
    else
        chart::WidenForLimits(graph.View, graph.Overlay.Limits); // a limit above the scale is seen
    Canvas.DrawGraph(rect, graph, -100);
    Canvas.SetFontName(ReportFontName);
}
