#include "report/PaintCanvas.h"

#include "plot/GraphPainter.h"

#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <new>
#include <sys/mman.h>

namespace {

// Qt's PDF engine compresses every finished page through two buffers of ten million bytes, and
// embeds the fonts' glyphs when the document ends. Where that memory is missing it aborts the
// program or leaves the page out without a word, so it must be free before a page is finished.
constexpr qint64 PageWriteMemory = qint64(32) << 20;
// What drawing one line of the graph takes per column of the plot: up to four points, each in
// the list, the painter's path, the polygon the labels avoid and the page's text.
constexpr qint64 GraphMemoryPerColumn = 4 * 128;

// Loading a font maps its file and the font library's caches.
constexpr qint64 FontMemory = qint64(16) << 20;

} // namespace

void RequireMemory(qint64 bytes) {
    // The probe maps the bytes without touching them and gives them back at once.
    void* probe = ::mmap(nullptr, static_cast<size_t>(bytes), PROT_NONE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED)
        throw std::bad_alloc();
    ::munmap(probe, static_cast<size_t>(bytes));
}

qint64 GraphDrawingMemory(int columns, size_t lines) {
    return FontMemory + static_cast<qint64>(lines) * std::max(columns, 0) * GraphMemoryPerColumn;
}

TImagePicture::TImagePicture(QImage image) {
    if (image.format() == QImage::Format_ARGB32_Premultiplied) {
        Image = QImage(image.size(), QImage::Format_ARGB32);
        if (Image.isNull()) // QImage tells a failed allocation only so
            throw std::bad_alloc();
        for (int y = 0; y < image.height(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(Image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                to[x] = qUnpremultiply(from[x]);
        }
    } else if (image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32) {
        Image = std::move(image);
    } else {
        Image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (Image.isNull() && !image.isNull())
            throw std::bad_alloc();
    }
}

TPaintCanvas::TPaintCanvas(QPagedPaintDevice& device) : Device(device) {
    Font.setPointSize(10);
    // Metrics in printer dots, as the printed glyphs: no screen hinting.
    Font.setHintingPreference(QFont::PreferNoHinting);
    Font.setStyleStrategy(QFont::PreferOutline);
    // A spacing of a fraction of a dot switches the typographic ligatures off, so the PDF's
    // text reads back letter for letter ("Effort", not a single "ff" glyph) when searched.
    Font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 32);
}

void AbandonPainting(QPainter& painter) noexcept {
    // With its engine marked inactive the painter ends without asking the engine for anything.
    if (QPaintEngine* engine = painter.paintEngine())
        engine->setActive(false);
    try {
        painter.end();
    } catch (...) {
    }
}

TPaintCanvas::~TPaintCanvas() {
    // Only a job abandoned half-way (an exception on its way out, often memory running out) is
    // still open here; its document is thrown away unwritten. EndDoc is where a document is
    // finished and its failure reported.
    if (Paint.isActive())
        AbandonPainting(Paint);
}

void TPaintCanvas::SetTitle(const QString& title) {
    if (auto* printer = dynamic_cast<QPrinter*>(&Device))
        printer->setDocName(title);
    else if (auto* writer = dynamic_cast<QPdfWriter*>(&Device))
        writer->setTitle(title);
}

bool TPaintCanvas::BeginDoc() {
    RequireMemory(PageWriteMemory);
    if (!Paint.begin(&Device))
        return false;
    Page = 1;
    Paint.setFont(Font);
    return true;
}

void TPaintCanvas::NewPage() {
    RequireMemory(PageWriteMemory); // the page just drawn is written now
    if (Device.newPage())
        ++Page;
    Paint.setFont(Font);
}

bool TPaintCanvas::EndDoc() {
    if (!Paint.isActive())
        return false;
    RequireMemory(PageWriteMemory);
    return Paint.end();
}

void TPaintCanvas::ReserveMemory(qint64 bytes) {
    RequireMemory(PageWriteMemory + std::max<qint64>(bytes, 0));
}

int TPaintCanvas::PageWidth() const {
    return Device.width();
}
int TPaintCanvas::PageHeight() const {
    return Device.height();
}

TPrinterOrientation TPaintCanvas::Orientation() const {
    return Device.pageLayout().orientation() == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                       : TPrinterOrientation::poPortrait;
}

const QFontMetrics& TPaintCanvas::Metrics() {
    if (!CachedMetrics)
        CachedMetrics.emplace(Font, &Device);
    return *CachedMetrics;
}

void TPaintCanvas::FontChanged() {
    CachedMetrics.reset();
    if (Paint.isActive())
        Paint.setFont(Font);
}

void TPaintCanvas::TextOut(int x, int y, const QString& text) {
    Paint.drawText(x, y + Metrics().ascent(), text);
}

int TPaintCanvas::TextWidth(const QString& text) {
    return Metrics().horizontalAdvance(text);
}

int TPaintCanvas::TextHeight(const QString&) {
    return Metrics().height();
}

void TImagePicture::Paint(QPainter& painter, int x, int y) const {
    painter.drawImage(QPoint(x, y), Image);
}

void TPaintCanvas::Draw(int x, int y, const TPicture& picture) {
    picture.Paint(Paint, x, y);
}

void TPaintCanvas::DrawGraph(const TRect& rect, const TGraph& graph, int printResolution) {
    ReserveMemory(GraphDrawingMemory(rect.Width(), 1 + graph.Traces.size()));
    PaintGraph(Paint, QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), graph, printResolution);
    Paint.setFont(Font);
}

void TPaintCanvas::SetFontName(const QString& name) {
    if (Font.family() == name)
        return;
    Font.setFamily(name);
    FontChanged();
}

void TPaintCanvas::SetFontSize(int points) {
    if (Font.pointSize() == points)
        return;
    Font.setPointSize(points);
    FontChanged();
}

TFontStyle TPaintCanvas::FontStyle() const {
    return Font.bold() ? TFontStyle::fsBold : TFontStyle::fsRegular;
}

void TPaintCanvas::SetFontStyle(TFontStyle style) {
    const bool bold = style == TFontStyle::fsBold;
    if (Font.bold() == bold)
        return;
    Font.setBold(bold);
    FontChanged();
}
