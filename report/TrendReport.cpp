/*
 * Lays out the one-page trend print-out as a function the PDF writer calls with a canvas and the
 * logo. It starts the document, writes the bold title beside the right-aligned logo and the listed
 * lines below them, then fills the rest down to the bottom margin with the graph before ending the
 * document.
 */
#include "report/TrendReport.h"

#include <QCoreApplication>
#include <algorithm>

TPdfLayout TrendReportLayout(const TGraph& graph, const QString& caption, const QStringList& lines) {
    // The caption and lines are copied into the layout, unlike the graph.
    return [&graph, caption, lines](TCanvas& canvas, const TPicture& logo) -> TWriteResult {
        canvas.SetTitle(caption);
        if (!canvas.BeginDoc())
            return TWriteResult::Failure(
                TWriteCode::WriteFailed, 0,
                QCoreApplication::translate("TrendReport", "The printer could not be started."));
        const int width = canvas.PageWidth(), height = canvas.PageHeight();
        // Margins are 2.5% of the width and 5% of the height: on a page 2000 dots wide, left is 50
        // and right 1950.
        const int left = width * 5 / 200, right = width - left;
        const int top = height * 5 / 100, bottom = height - top;
        canvas.SetFontName(ReportFontName);
        canvas.SetFontStyle(TFontStyle::fsBold);
        canvas.SetFontSize(16);
        const QString title = QCoreApplication::translate("TrendReport", "Trend of archived tests");
        canvas.TextOut(left, top, title);
        int y = top + canvas.TextHeight(title);
        canvas.Draw(right - logo.Width(), top, logo);
        // The lines start below whichever is taller, the title or the logo.
        y = std::max(y, top + logo.Height());
        canvas.SetFontStyle(TFontStyle::fsRegular);
        canvas.SetFontSize(10);
        for (const QString& line : lines) {
            canvas.TextOut(left, y, line);
            y += canvas.TextHeight(line);
        }
        // The gap is half the title's height in the 10-point font now set, not in the title's own
        // font.
        y += canvas.TextHeight(title) / 2;
        canvas.DrawGraph(TRect{left, y, right, bottom}, graph, -100);
        return canvas.EndDoc()
                   ? TWriteResult{}
                   : TWriteResult::Failure(
                         TWriteCode::WriteFailed, 0,
                         QCoreApplication::translate("TrendReport", "The print-out could not be written."));
    };
}
