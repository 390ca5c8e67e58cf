#pragma once
// The report's canvas on a QPainter over a paged device: a QPrinter (a real printer through
// the system's queue, or a PDF file) or a QPdfWriter. Units are device dots.

#include "report/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <optional>

class QPagedPaintDevice;

class TImagePicture : public TPicture {
public:
    // Kept in the format the PDF writer embeds (ARGB32 or RGB32), converted here once and on
    // this thread: the writer's own conversion would start pool threads for every document.
    explicit TImagePicture(QImage image);
    int Width() const override { return Image.width(); }
    int Height() const override { return Image.height(); }
    void Paint(QPainter& painter, int x, int y) const override;
    QImage Image;
};

// Throws std::bad_alloc, as an allocation would, unless `bytes` more memory can be had now: for
// the steps inside Qt and the font library that do not survive an allocation failing.
void RequireMemory(qint64 bytes);
// What drawing a graph `columns` device dots wide with `lines` lines takes, its fonts included.
qint64 GraphDrawingMemory(int columns, size_t lines);

// Ends `painter` without asking its engine to finish the document, so that nothing is written
// and nothing allocated: for a job given up half-way (memory running out), whose document is
// thrown away. Finishing it would need the memory that was just missing, and a second failure
// in the painter's destructor would end the program.
void AbandonPainting(QPainter& painter) noexcept;

// A paint device a job may be abandoned on: it forgets the painter that let go of it without
// ending, rather than warn that it is still being painted.
template <typename TDevice> class TAbandonable final : public TDevice {
public:
    using TDevice::TDevice;
    ~TAbandonable() override { this->painters = 0; }
};
using TPdfDevice = TAbandonable<QPdfWriter>;

class TPaintCanvas : public TCanvas {
public:
    explicit TPaintCanvas(QPagedPaintDevice& device);
    ~TPaintCanvas() override; // ends a job left open

    // The painter drawing the current page (active between BeginDoc and EndDoc).
    QPainter& Painter() { return Paint; }

    void SetTitle(const QString& title) override;
    bool BeginDoc() override;
    void NewPage() override;
    bool EndDoc() override;
    int PageNumber() const override { return Page; }
    int PageWidth() const override;
    int PageHeight() const override;
    TPrinterOrientation Orientation() const override;
    void ReserveMemory(qint64 bytes) override;

    void TextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void Draw(int x, int y, const TPicture& picture) override;
    void DrawGraph(const TRect& rect, const TGraph& graph, int printResolution) override;

    QString FontName() const override { return Font.family(); }
    void SetFontName(const QString& name) override;
    int FontSize() const override { return Font.pointSize(); }
    void SetFontSize(int points) override;
    TFontStyle FontStyle() const override;
    void SetFontStyle(TFontStyle style) override;

private:
    const QFontMetrics& Metrics();
    void FontChanged();

    QPagedPaintDevice& Device;
    QPainter Paint;
    QFont Font;
    std::optional<QFontMetrics> CachedMetrics;
    int Page = 0;
};
