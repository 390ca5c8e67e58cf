#include "report/PaintCanvas.h"

#include "plot/GraphPainter.h"

#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>

TImagePicture::TImagePicture(QImage image) {
    if (image.format() == QImage::Format_ARGB32_Premultiplied) {
        Image = QImage(image.size(), QImage::Format_ARGB32);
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

TPaintCanvas::~TPaintCanvas() {
    // Only a job abandoned half-way (an exception on its way out, often memory running out) is
    // still open here: ending it writes the document, which may fail in turn and must not
    // escape a destructor. EndDoc is where a document is finished and its failure reported.
    if (Paint.isActive()) {
        try {
            Paint.end();
        } catch (...) {
        }
    }
}

void TPaintCanvas::SetTitle(const QString& title) {
    if (auto* printer = dynamic_cast<QPrinter*>(&Device))
        printer->setDocName(title);
    else if (auto* writer = dynamic_cast<QPdfWriter*>(&Device))
        writer->setTitle(title);
}

bool TPaintCanvas::BeginDoc() {
    if (!Paint.begin(&Device))
        return false;
    Page = 1;
    Paint.setFont(Font);
    return true;
}

void TPaintCanvas::NewPage() {
    if (Device.newPage())
        ++Page;
    Paint.setFont(Font);
}

bool TPaintCanvas::EndDoc() {
    if (!Paint.isActive())
        return false;
    return Paint.end();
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
