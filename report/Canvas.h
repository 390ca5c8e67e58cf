#pragma once
// What the report draws on: the printer's page and job operations and a canvas with the
// classic text calls. The layout talks only to this interface, so it runs as well on a
// recording canvas (tests) as on a painter over a printer or a PDF file.

#include "plot/Graph.h"

#include <QString>

enum class TPrinterOrientation { poPortrait, poLandscape };
enum class TFontStyle { fsRegular, fsBold };

// A rectangle in device units with exclusive right and bottom edges.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

class QPainter;

// A picture drawn at its own pixel size; a painter canvas asks it to paint itself.
class TPicture {
public:
    virtual ~TPicture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Paint(QPainter& painter, int x, int y) const = 0;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    // The print job.
    virtual void SetTitle(const QString& title) = 0;
    virtual bool BeginDoc() = 0; // false: the job could not be started
    virtual void NewPage() = 0;
    virtual bool EndDoc() = 0;          // false: the job failed (output not written)
    virtual int PageNumber() const = 0; // 1 on the first page
    virtual int PageWidth() const = 0;  // printable page, device dots
    virtual int PageHeight() const = 0;
    virtual TPrinterOrientation Orientation() const = 0;
    // Makes sure `bytes` more memory than the job itself needs can be had now, so a document
    // too large for the memory left fails before it is drawn; throws std::bad_alloc when not.
    virtual void ReserveMemory(qint64 bytes) { (void)bytes; }

    // Drawing: text with its top-left corner at x, y.
    virtual void TextOut(int x, int y, const QString& text) = 0;
    virtual int TextWidth(const QString& text) = 0;
    virtual int TextHeight(const QString& text) = 0;
    virtual void Draw(int x, int y, const TPicture& picture) = 0;
    // The force graph into rect; printResolution as the chart's setting (negative: lines and
    // fonts scaled by that percent of their on-screen size relative to the page).
    virtual void DrawGraph(const TRect& rect, const TGraph& graph, int printResolution) = 0;

    // The font; the size is in points.
    virtual QString FontName() const = 0;
    virtual void SetFontName(const QString& name) = 0;
    virtual int FontSize() const = 0;
    virtual void SetFontSize(int points) = 0;
    virtual TFontStyle FontStyle() const = 0;
    virtual void SetFontStyle(TFontStyle style) = 0;
};
