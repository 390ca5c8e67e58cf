// The report layout on the recording canvas with random row counts, cell text widths, row
// heights, page sizes, resolutions, logos and contents. Properties: the layout ends (the page
// count stays within twice the rows), never asks for a cell outside the grid, prints every data
// row exactly once and in order, numbers every page of a multi-page report once, draws the
// graph once when asked and gives the chart its title back. The work per input is bounded:
// at most 1500 rows of at most 80 characters.

#include "FuzzSupport.h"
#include "report/Report.h"
#include "support/RecordingCanvas.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace {

// Row heights vary with the text: every '|' adds a line.
class TFuzzCanvas : public TRecordingCanvas {
public:
    TFuzzCanvas(int w, int h, TPrinterOrientation o, int dpi, int maxPages)
        : TRecordingCanvas(w, h, o, dpi), MaxPages(maxPages) {}
    int TextHeight(const QString& text) override {
        return TRecordingCanvas::TextHeight(text) * static_cast<int>(1 + text.count(QLatin1Char('|')));
    }
    void NewPage() override {
        FUZZ_CHECK(PageNumber() < MaxPages); // a layout that never ends
        TRecordingCanvas::NewPage();
    }

private:
    int MaxPages;
};

class TFuzzSource : public TReportSource {
public:
    std::vector<QString> Col0, Col1;
    QStringList Title{QStringLiteral("title line 1"), QStringLiteral("title line 2")};

    QString Caption() const override { return QStringLiteral("fuzz"); }
    QString SerialNoText() const override { return QStringLiteral("00042"); }
    QString AverageText() const override { return QStringLiteral("2.0"); }
    QString PeakText() const override { return QStringLiteral("3.0"); }
    toolkit::TDateTime DownloadTime() const override { return 45000.5; }
    int RowCount() const override { return static_cast<int>(Col0.size()); }
    QString CellText(int col, int row) const override {
        FUZZ_CHECK(row >= 0 && row < RowCount() && (col == 0 || col == 1));
        return col == 0 ? Col0[row] : Col1[row];
    }
    TGraph Graph() const override {
        TGraph graph;
        graph.Title = Title;
        return graph;
    }
};

// A data cell: its row number, '#', the column's letter, filler; '|' makes the row taller.
QString Cell(int row, char column, int width, int extraLines) {
    return QString::number(row) + QLatin1Char('#') + QLatin1Char(column) + QString(width, QLatin1Char('x')) +
           QString(extraLines, QLatin1Char('|'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::TInput in(data, size);
    const auto orientation = in.Bool() ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait;
    const int width = in.Int<int>(1, 12000);
    const int height = in.Int<int>(1, 12000);
    const int dpi = in.Int<int>(1, 1200);
    const bool withLogo = in.Bool();
    const TSizedPicture logo(in.Int<int>(0, 4000), in.Int<int>(0, 4000));
    TReportContent content;
    content.ResultSummary = in.Bool();
    content.DataTable = in.Bool();
    content.Graph = in.Bool();

    // Rows: a heading row, then data rows of a base width with changes along the way.
    // Mostly short tables, so that many layouts run per second; now and then a long one.
    const int rows = in.Bool() ? in.Int<int>(0, 1500) : in.Int<int>(0, 60);
    TFuzzSource source;
    int w0 = in.Int<int>(0, 80), w1 = in.Int<int>(0, 80), lines = 0;
    const int heading = in.Int<int>(0, 80);
    if (rows > 0) {
        source.Col0.push_back(QStringLiteral("T") + QString(heading, QLatin1Char('y')));
        source.Col1.push_back(QStringLiteral("F") + QString(heading / 2, QLatin1Char('y')));
    }
    int changeAt = in.Int<int>(1, 1500);
    for (int r = 1; r < rows; ++r) {
        if (r == changeAt && !in.Empty()) {
            w0 = in.Int<int>(0, 80), w1 = in.Int<int>(0, 80), lines = in.Int<int>(0, 3);
            changeAt = r + in.Int<int>(1, 400);
        }
        source.Col0.push_back(Cell(r, 'a', w0, lines));
        source.Col1.push_back(Cell(r, 'b', w1, 0));
    }

    const int maxPages = 2 * rows + 8;
    TFuzzCanvas canvas(width, height, orientation, dpi, maxPages);
    TReport report(canvas, source, withLogo ? &logo : nullptr, content);
    FUZZ_CHECK(report.Print());
    FUZZ_CHECK(canvas.Begun && canvas.Ended);
    FUZZ_CHECK(canvas.Ops.back().Kind == TCanvasOp::TKind::EndDoc);
    int graphs = 0;
    for (const TCanvasOp& op : canvas.Ops) {
        if (op.Kind == TCanvasOp::TKind::Graph) {
            ++graphs;
            FUZZ_CHECK(op.GraphTitle.isEmpty());
        }
    }
    FUZZ_CHECK(graphs == (content.Graph ? 1 : 0));
    FUZZ_CHECK(report.LayoutPasses() <= 2LL * (rows + 1) * (rows + 1) + 8);

    // Every data row once, in order, each cell on the page of its partner.
    std::vector<int> order0, order1;
    std::map<int, int> pageOf;
    std::map<int, int> footers; // page -> "Page n of N" texts on it
    for (const TCanvasOp& op : canvas.Ops) {
        if (op.Kind != TCanvasOp::TKind::Text)
            continue;
        const qsizetype hash = op.Text.indexOf(QLatin1Char('#'));
        if (hash > 0) {
            const int row = op.Text.left(hash).toInt();
            if (op.Text == source.Col0[row]) {
                order0.push_back(row);
                pageOf[row] = op.Page;
            } else {
                FUZZ_CHECK(op.Text == source.Col1[row]);
                order1.push_back(row);
                FUZZ_CHECK(pageOf.count(row) && pageOf[row] == op.Page);
            }
        } else if (op.Text == QStringLiteral("Page %1 of %2").arg(op.Page).arg(report.PageCount())) {
            ++footers[op.Page];
        }
    }
    std::vector<int> all;
    if (content.DataTable)
        for (int r = 1; r < rows; ++r)
            all.push_back(r);
    FUZZ_CHECK(order0 == all);
    FUZZ_CHECK(order1 == all);

    const int pages = canvas.PageCount();
    FUZZ_CHECK(pages >= 1 && pages <= maxPages);
    for (int p = 1; p <= pages; ++p)
        FUZZ_CHECK(footers[p] == 1);
    return 0;
}
