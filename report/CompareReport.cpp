/*
 * Lays out the printed comparison over any TCanvas: a heading, a graph of the shown tests, the
 * table of figures, notes, and the skipped files, with a page footer. PrintCompareReport runs the
 * layout twice through one TPassCanvas. The first TCompareLayout runs while counting is on, and
 * the page number it ends on becomes the second layout's Pages, so every footer can read "Page n
 * of N". Every page break goes through RoomFor, which writes the footer, starts a page and redraws
 * the heading while keeping the caller's font. The PDF functions wrap PrintCompareReport in a
 * TPdfLayout closure for MakePdf or SavePdf.
 */
#include "report/CompareReport.h"

#include "data/Messages.h"
#include "plot/GraphPainter.h"
#include "report/PageText.h"
#include "report/PassCanvas.h"
#include "report/PdfReport.h"
#include "report/Report.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <new>

// The context of the texts below for the translators.
struct CompareReport {
    // Gives the struct a static tr, so the texts below are translated under the "CompareReport"
    // context.
    Q_DECLARE_TR_FUNCTIONS(CompareReport)
};

namespace {

// One pass of the layout. It holds references to the canvas, tests and options, so it must not
// outlive them. Each pass builds its own instance, so the Points cache starts empty in each.
class TCompareLayout {
public:
    TCompareLayout(TCanvas& canvas, const std::vector<analysis::TCompareTest>& tests,
                   const TCompareReportOptions& options, const TPicture* logo)
        : Canvas(canvas), Tests(tests), Options(options), Logo(logo) {}

    // While 0 the footer shows only "Page n"; PrintCompareReport sets it on the drawing layout
    // before Print.
    int Pages = 0; // known after the counting pass

    // SetPageMetrics must come first, because Header and every later step place text by Left, Top,
    // Right and Bottom.
    void Print() {
        SetPageMetrics();
        Canvas.SetFontName(ReportFontName);
        int y = Header();
        y = Graph(y);
        y = Table(y,
                  analysis::CompareTable(Tests, Options.View, Options.Profile ? &*Options.Profile : nullptr));
        y = Notes(y);
        Skipped(y);
        Footer();
    }

private:
    // Portrait pages get side margins of 5% of the width and top and bottom margins of 2.5% of the
    // height; landscape pages swap these. For example, a portrait width of 4000 gives Left 200 and
    // Right 3800.
    void SetPageMetrics() {
        const int w = Canvas.PageWidth();
        const int h = Canvas.PageHeight();
        const bool portrait = Canvas.Orientation() == TPrinterOrientation::poPortrait;
        Left = portrait ? w * 5 / 100 : w * 5 / 200;
        Top = portrait ? h * 5 / 200 : h * 5 / 100;
        Right = w - Left;
        Bottom = h - Top;
    }

    // An index beyond Options.View.Shown counts as shown, so an empty Shown list shows every test.
    bool Shown(size_t i) const { return i >= Options.View.Shown.size() || Options.View.Shown[i]; }

    // The heading on every page; page 1 adds what is compared, and how.
    int Header() {
        Canvas.SetFontStyle(TFontStyle::fsBold);
        Canvas.SetFontSize(16);
        const QString title = CompareReport::tr("Comparison of tests");
        Canvas.TextOut(Left, Top, title);
        int y = Top + Canvas.TextHeight(title);
        if (Logo) {
            Canvas.Draw(Right - Logo->Width(), Top, *Logo);
            y = std::max(y, Top + Logo->Height());
        }
        Canvas.SetFontStyle(TFontStyle::fsRegular);
        Canvas.SetFontSize(10);
        // Only the first page carries the summary of what is compared; later pages get just the
        // title and logo.
        if (Canvas.PageNumber() == 1) {
            size_t shown = 0;
            for (size_t i = 0; i < Tests.size(); ++i)
                shown += Shown(i) ? 1 : 0;
            QStringList lines;
            //: %1 and %2 are numbers of tests, %3 where they are aligned (their start...).
            lines << CompareReport::tr("%1 of %2 tests shown, aligned at %3")
                         .arg(shown)
                         .arg(Tests.size())
                         .arg(AlignmentPhrase(Options.View.Alignment));
            const std::optional<int>& b = Options.View.Baseline;
            // The baseline line appears only when the index names an existing test that is also
            // shown.
            if (b && *b >= 0 && static_cast<size_t>(*b) < Tests.size() && Shown(*b))
                lines << CompareReport::tr("Baseline: %1").arg(analysis::LegendText(Tests[*b]));
            if (Options.Profile)
                //: %1 is the criteria profile's name, %2 its citation in brackets (or nothing).
                lines << CompareReport::tr("Profile: %1%2")
                             .arg(Options.Profile->Name,
                                  Options.Profile->Citation.isEmpty()
                                      ? QString()
                                      : QStringLiteral(" (%1)").arg(Options.Profile->Citation));
            for (const QString& line : lines) {
                Canvas.TextOut(Left, y, line);
                y += Canvas.TextHeight(line);
            }
        }
        // At this point the font is already 10 pt regular, so the gap is half a line at that size,
        // not at the title's 16 pt.
        return y + Canvas.TextHeight(title) / 2;
    }

    static QString AlignmentPhrase(analysis::TAlignment alignment) {
        switch (alignment) {
        case analysis::TAlignment::Start:
            //: As %3 in "%1 of %2 tests shown, aligned at %3".
            return CompareReport::tr("their start");
        case analysis::TAlignment::Onset:
            return CompareReport::tr("the first application's onset");
        case analysis::TAlignment::Peak:
            return CompareReport::tr("the first application's peak");
        }
        // Reached only for an alignment value outside the three cases; %3 is then left empty.
        return {};
    }

    // Saves and restores the font, so the text that follows a page break keeps its size and style.
    // The text sits right-aligned at Right, one device unit above the page's bottom edge, which
    // places it inside the bottom margin rather than above Bottom.
    void Footer() {
        const int size = Canvas.FontSize();
        const TFontStyle style = Canvas.FontStyle();
        Canvas.SetFontSize(8);
        Canvas.SetFontStyle(TFontStyle::fsRegular);
        const QString text = Pages > 0
                                 ? CompareReport::tr("Page %1 of %2").arg(Canvas.PageNumber()).arg(Pages)
                                 : CompareReport::tr("Page %1").arg(Canvas.PageNumber());
        Canvas.TextOut(Right - Canvas.TextWidth(text), Canvas.PageHeight() - Canvas.TextHeight(text) - 1,
                       text);
        Canvas.SetFontSize(size);
        Canvas.SetFontStyle(style);
    }

    // y, or the top of a new page when height does not fit below it.
    int RoomFor(int y, int height) {
        // The comparison is strict: a block that would end exactly at Bottom moves to the next
        // page.
        if (y + height < Bottom)
            return y;
        Footer();
        Canvas.NewPage();
        const int size = Canvas.FontSize();
        const TFontStyle style = Canvas.FontStyle();
        // Header switches to bold 16 pt and then 10 pt regular, so the caller's font is put back
        // afterwards.
        const int top = Header();
        Canvas.SetFontSize(size);
        Canvas.SetFontStyle(style);
        return top;
    }

    // The graph of the shown tests, lined up as the table's times are, with their legend.
    int Graph(int y) {
        std::vector<TGraphTrace> traces;
        const std::vector<QColor> palette = TracePalette(static_cast<int>(Tests.size()));
        bool timed = false;
        // Points is sized once for all tests before any trace takes pointers into it. A later
        // resize could move the vectors the traces point at.
        Points.resize(Tests.size());
        for (size_t i = 0; i < Tests.size(); ++i) {
            if (!Shown(i))
                continue;
            const analysis::TCompareTest& test = Tests[i];
            // Points are computed only when X is empty. A test whose points come back empty is
            // therefore computed again on each call.
            if (Points[i].X.empty())
                Points[i] = analysis::ComparePoints(test, Options.View.Unit);
            TGraphTrace trace;
            trace.X = &Points[i].X;
            trace.Y = &Points[i].Y;
            // The negated alignment offset shifts each test so that its alignment point falls at x
            // = 0.
            trace.XOffset = -analysis::AlignmentOffset(test, Options.View.Alignment);
            // The palette is sized to all tests and indexed by the test's position. A test
            // therefore keeps its default colour whichever others are hidden.
            trace.Color = i < Options.Colors.size() ? Options.Colors[i] : palette[i];
            trace.Bold = Options.View.Baseline == static_cast<int>(i);
            //: The baseline test's line in the graph's legend: %1 names the test.
            trace.Label = trace.Bold ? CompareReport::tr("%1 (baseline)").arg(analysis::LegendText(test))
                                     : analysis::LegendText(test);
            traces.push_back(trace);
            // If any shown test has a sample rate above 0, the x axis gets a time title; otherwise
            // it is titled by sample.
            timed |= test.Record.SampleRate > 0;
        }
        if (traces.empty())
            return y;
        TGraph graph;
        graph.X = nullptr;
        graph.Y = nullptr;
        graph.Traces = std::move(traces);
        graph.View = FullView(graph.Traces, true);
        graph.YTitle = forceunit::ForceHeading(Options.View.Unit);
        if (!timed)
            graph.XTitle = forceseries::SampleHeading();
        else if (Options.View.Alignment == analysis::TAlignment::Onset)
            graph.XTitle = CompareReport::tr("Time from the first onset (s)");
        else if (Options.View.Alignment == analysis::TAlignment::Peak)
            graph.XTitle = CompareReport::tr("Time from the first peak (s)");
        const bool portrait = Canvas.Orientation() == TPrinterOrientation::poPortrait;
        // The graph takes 35% of the printable height in portrait and 45% in landscape.
        const int height = (Bottom - Top) * (portrait ? 35 : 45) / 100;
        y = RoomFor(y, height);
        // The value -100 follows the rule in TCanvas::DrawGraph: lines and fonts are scaled to
        // 100% of their on-screen size relative to the page.
        Canvas.DrawGraph(TRect{Left, y, Right, y + height}, graph, -100);
        // The report font is set again, so the table below uses it whatever the graph drawing left
        // set.
        Canvas.SetFontName(ReportFontName);
        return y + height + Canvas.TextHeight(QStringLiteral("X"));
    }

    TPageText Text() {
        // Passes RoomFor as the break callback, so table rows and wrapped lines break pages with
        // the same footer and heading.
        return {Canvas, Left, Right, Bottom, [this](int y, int height) { return RoomFor(y, height); }};
    }

    // The file and vehicle columns left-aligned, the figures right-aligned; the statistics and
    // the differences set apart by half a line.
    int Table(int y, const analysis::TTextTable& table) {
        y = Text().Table(y, table, {.GapSpaces = 2, .MinPoints = 5, .LeftAligned = 2, .GroupGaps = true});
        // The gap below the table is one line of its heading, measured at the font size the table
        // left on the canvas.
        return y + Canvas.TextHeight(table.Heading.join(QString())); // at the size the table took
    }

    int Wrapped(int y, int x, const QString& text) { return Text().Wrapped(y, x, text); }

    int Section(int y, const QString& title, const QStringList& lines) {
        // An empty list prints nothing, not even the section title.
        if (lines.isEmpty())
            return y;
        Canvas.SetFontSize(10);
        Canvas.SetFontStyle(TFontStyle::fsBold);
        // Asks for room for three title lines, so a title is not left alone at the bottom of a
        // page without its first lines.
        y = RoomFor(y, 3 * Canvas.TextHeight(title));
        Canvas.TextOut(Left, y, title);
        y += Canvas.TextHeight(title);
        Canvas.SetFontStyle(TFontStyle::fsRegular);
        const int indent = Canvas.TextWidth(QStringLiteral("    "));
        for (const QString& line : lines)
            y = Wrapped(y, Left + indent, line);
        return y + Canvas.TextHeight(title) / 2;
    }

    // Tests drawn from their start because they have no application, and doubtful details.
    int Notes(int y) {
        QStringList lines;
        for (size_t i = 0; i < Tests.size(); ++i) {
            if (!Shown(i))
                continue;
            const analysis::TCompareTest& test = Tests[i];
            // A test that cannot be aligned as chosen gets a note; the note's wording says it was
            // drawn from its start.
            if (!analysis::Aligned(test, Options.View.Alignment))
                //: %1 is a test's file name.
                lines << CompareReport::tr("%1: no application; drawn from its start.").arg(test.FileName);
            if (!test.DetailsNote.isEmpty())
                lines << QStringLiteral("%1: %2").arg(test.FileName, test.DetailsNote);
        }
        return Section(y, CompareReport::tr("Notes"), lines);
    }

    int Skipped(int y) {
        QStringList lines;
        for (const analysis::TCompareSkip& skip : Options.Skipped)
            lines << skip.Reason.simplified();
        return Section(y, CompareReport::tr("Files not compared"), lines);
    }

    TCanvas& Canvas;
    const std::vector<analysis::TCompareTest>& Tests;
    const TCompareReportOptions& Options;
    const TPicture* Logo;
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    std::vector<analysis::TComparePoints> Points; // the graph's points, per test (not owned by the graph)
};

} // namespace

bool PrintCompareReport(TCanvas& canvas, const std::vector<analysis::TCompareTest>& tests,
                        const TCompareReportOptions& options, const TPicture* logo, int* pages) {
    canvas.SetTitle(options.Caption);
    if (!canvas.BeginDoc())
        return false;
    // Both layouts draw through the same pass canvas. The counting layout runs while counting is
    // on, and its final page number becomes the page total.
    TPassCanvas pass(canvas);
    pass.StartCounting();
    TCompareLayout counting(pass, tests, options, logo);
    counting.Print();
    TCompareLayout drawing(pass, tests, options, logo);
    drawing.Pages = pass.PageNumber();
    pass.StopCounting();
    // The memory for all pages is reserved before the drawing pass starts. If it cannot be had,
    // ReserveMemory throws std::bad_alloc before anything is drawn.
    canvas.ReserveMemory(drawing.Pages * ReportMemoryPerPage); // before the first page is drawn
    drawing.Print();
    if (pages)
        *pages = canvas.PageNumber();
    return canvas.EndDoc();
}

TPdfLayout CompareReportLayout(const std::vector<analysis::TCompareTest>& tests,
                               const TCompareReportOptions& options, int* pages) {
    // tests is captured by reference and must outlive the closure; options is copied; the pages
    // pointer is copied and must still be valid when the layout runs. A false result becomes a
    // WriteFailed failure with no further detail.
    return [&tests, options, pages](TCanvas& canvas, const TPicture& logo) {
        if (!PrintCompareReport(canvas, tests, options, &logo, pages))
            return TWriteResult::Failure(TWriteCode::WriteFailed, 0,
                                         CompareReport::tr("The report could not be laid out."));
        return TWriteResult{};
    };
}

TWriteResult MakeCompareReportPdf(const std::vector<analysis::TCompareTest>& tests,
                                  const TCompareReportOptions& options, const TReportPage& page,
                                  QByteArray& pdf, int* pages) {
    return MakePdf(page, pdf, CompareReportLayout(tests, options, pages));
}

TWriteResult SaveCompareReportPdf(const std::vector<analysis::TCompareTest>& tests,
                                  const TCompareReportOptions& options, const TReportPage& page,
                                  const QString& path, int* pages) {
    return SavePdf(path, page, CompareReportLayout(tests, options, pages));
}

TWriteResult PrintCompareReportToPdf(const std::vector<analysis::TCompareTest>& tests, const QString& path,
                                     const TCompareReportOptions& options, TPrinterOrientation orientation,
                                     int* pages) {
    return GuardMemory([&]() -> TWriteResult {
        // An A4 sheet in the requested orientation with zero margins, so the report's own margins
        // from SetPageMetrics are the only ones.
        const TReportPage page{QPageLayout(QPageSize(QPageSize::A4),
                                           orientation == TPrinterOrientation::poLandscape
                                               ? QPageLayout::Landscape
                                               : QPageLayout::Portrait,
                                           QMarginsF(0, 0, 0, 0)),
                               600};
        return SavePdf(path, page, CompareReportLayout(tests, options, pages));
    });
}
