/*
 * Turns a TGraph into the bytes of a PNG, SVG or one-page PDF, held in memory, and can write them
 * over a file in one step. RenderGraphFile rejects sizes outside 1..GraphFileMaxSide, runs the
 * renderer for the format inside GuardMemory, and clears the bytes again on failure. Every
 * renderer draws at 96 pixels per inch through PaintGraph: PNG and SVG call it through Paint, PDF
 * through TPaintCanvas::DrawGraph. WriteGraphFile renders the whole file first and only then hands
 * it to SaveAtomically.
 */
#include "report/GraphFile.h"

#include "data/Messages.h"
#include "plot/GraphPainter.h"
#include "report/PaintCanvas.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cerrno>
#include <new>

namespace {

// The graph's pixels are the screen's: lines and fonts as the chart shows them.
constexpr int PixelsPerInch = 96;

// Joins the non-empty title lines with " - ": {"A", "", "B"} gives "A - B", and no lines give an
// empty title.
QString TitleOf(const TGraph& graph) {
    QStringList lines;
    for (const QString& line : graph.Title)
        if (!line.isEmpty())
            lines << line;
    return lines.join(QStringLiteral(" - "));
}

// Checks the estimated memory (fonts, plus one line per trace and one more) before PaintGraph
// starts, so a shortage throws std::bad_alloc here instead of failing inside Qt.
void Paint(QPainter& painter, const TGraph& graph, QSize size) {
    RequireMemory(GraphDrawingMemory(size.width(), 1 + graph.Traces.size()));
    PaintGraph(painter, QRect(QPoint(0, 0), size), graph, 0);
}

TWriteResult RenderPng(const TGraph& graph, QSize size, QByteArray& bytes) {
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return TWriteResult::Failure(TWriteCode::OutOfMemory, ENOMEM);
    // 96 / 0.0254 = 3779.5, rounded to 3780 dots per meter, so a viewer reads the PNG as 96 dpi.
    image.setDotsPerMeterX(qRound(PixelsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(PixelsPerInch / 0.0254));
    image.fill(Qt::white);
    {
        // The painter lives in its own scope so it ends, and all its drawing is in the image,
        // before the image is encoded.
        QPainter painter(&image);
        Paint(painter, graph, size);
    }
    // The encoder fails without a word on memory, as if the image could not be encoded.
    RequireMemory(image.sizeInBytes() + (qint64(8) << 20));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return TWriteResult::Failure(
            TWriteCode::NotWritable, 0,
            QCoreApplication::translate("GraphFile", "The image could not be encoded."));
    return {};
}

TWriteResult RenderSvg(const TGraph& graph, QSize size, QByteArray& bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // TAbandonable lets the generator be destroyed after an abandoned painter without a warning
    // that it is still being painted.
    TAbandonable<QSvgGenerator> svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(PixelsPerInch);
    svg.setTitle(TitleOf(graph));
    svg.setDescription(QString::fromLatin1(ApplicationTitleText));
    QPainter painter;
    if (!painter.begin(&svg))
        return TWriteResult::Failure(
            TWriteCode::NotWritable, 0,
            QCoreApplication::translate("GraphFile", "The drawing could not be started."));
    try {
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        Paint(painter, graph, size);
        painter.end(); // writes out the drawing the generator has held so far
    } catch (...) {
        if (painter.isActive())
            AbandonPainting(painter);
        throw;
    }
    return {};
}

TWriteResult RenderPdf(const TGraph& graph, QSize size, QByteArray& bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TPdfDevice pdf(&buffer);
    pdf.setCreator(QString::fromLatin1(ApplicationTitleText));
    pdf.setTitle(TitleOf(graph));
    pdf.setResolution(PixelsPerInch);
    // One page exactly the graph's size, in points (72 to the inch).
    const QSizeF points(size.width() * 72.0 / PixelsPerInch, size.height() * 72.0 / PixelsPerInch);
    pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // The report's canvas makes sure the PDF engine has the memory to finish the page, and
    // drops the document without writing it when memory runs out half-way.
    TPaintCanvas canvas(pdf);
    if (!canvas.BeginDoc())
        return TWriteResult::Failure(
            TWriteCode::NotWritable, 0,
            QCoreApplication::translate("GraphFile", "The PDF could not be started."));
    canvas.DrawGraph(TRect{0, 0, pdf.width(), pdf.height()}, graph, 0);
    canvas.EndDoc();
    return {};
}

} // namespace

// Each type becomes "Description (*.ext)|*.ext", with the description translated, and the types
// are joined with '|'.
QString GraphFileFilter() {
    QStringList parts;
    for (const TGraphFileType& type : GraphFileTypes)
        parts << QStringLiteral("%1 (*.%2)|*.%2")
                     .arg(QCoreApplication::translate("GraphFile", type.Description),
                          QLatin1String(type.Extension));
    return parts.join(QLatin1Char('|'));
}

std::optional<TGraphFileFormat> GraphFileFormatOf(const QString& path) {
    // Only the last path part is matched, in lower case: "/tmp/Graph.PNG" gives Png, and
    // "/x.png/graph" gives none.
    const QString name = path.section(QLatin1Char('/'), -1).toLower();
    for (const TGraphFileType& type : GraphFileTypes) {
        if (name.endsWith(QLatin1Char('.') + QLatin1String(type.Extension)))
            return type.Format;
    }
    return std::nullopt;
}

TWriteResult RenderGraphFile(const TGraph& graph, QSize size, TGraphFileFormat format, QByteArray& bytes) {
    bytes.clear();
    // Checked before any allocation: a width of 0, or a side of 10001, is refused with a message.
    if (size.width() < 1 || size.height() < 1 || size.width() > GraphFileMaxSide ||
        size.height() > GraphFileMaxSide)
        return TWriteResult::Failure(
            TWriteCode::NotWritable, 0,
            QCoreApplication::translate("GraphFile", "A graph of %1 x %2 pixels cannot be drawn.")
                .arg(size.width())
                .arg(size.height()));
    const TWriteResult made = GuardMemory([&]() -> TWriteResult {
        switch (format) {
        case TGraphFileFormat::Png:
            return RenderPng(graph, size, bytes);
        case TGraphFileFormat::Svg:
            return RenderSvg(graph, size, bytes);
        case TGraphFileFormat::Pdf:
            return RenderPdf(graph, size, bytes);
        }
        return TWriteResult{};
    });
    // Partial bytes from a failed render are dropped, so the caller never receives half a file.
    if (!made)
        bytes.clear();
    return made;
}

TWriteResult WriteGraphFile(const TGraph& graph, QSize size, const QString& path, TGraphFileFormat format) {
    return GuardMemory([&]() -> TWriteResult {
        QByteArray bytes;
        if (TWriteResult made = RenderGraphFile(graph, size, format, bytes); !made)
            return made;
        return SaveAtomically(path, bytes);
    });
}
