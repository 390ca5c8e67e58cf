#pragma once
// A canvas that draws nothing and records every call, with simple exact font metrics, so the
// report's layout can be checked position by position without a printer or a screen.

#include "report/Canvas.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// A picture that is only a size.
class TSizedPicture : public TPicture {
public:
    TSizedPicture(int width, int height) : W(width), H(height) {}
    int Width() const override { return W; }
    int Height() const override { return H; }
    void Paint(QPainter&, int, int) const override {} // only its size matters to the layout

private:
    int W;
    int H;
};

struct TCanvasOp {
    enum class TKind { BeginDoc, Text, Picture, Graph, NewPage, EndDoc };
    TKind Kind = TKind::Text;
    int Page = 0;
    int X = 0;
    int Y = 0;
    QString Text;
    QString FontName;
    int FontSize = 0;
    TFontStyle Style = TFontStyle::fsRegular;
    int Width = 0; // pictures and graphs
    int Height = 0;
    QStringList GraphTitle; // graphs: the title lines handed over, and the print resolution
    int Resolution = 0;
};

class TRecordingCanvas : public TCanvas {
public:
    // An A4 page at the given resolution, in the given orientation.
    static constexpr int A4WidthMm10 = 2100;
    static constexpr int A4HeightMm10 = 2970;
    explicit TRecordingCanvas(TPrinterOrientation orientation = TPrinterOrientation::poPortrait,
                              int dpi = 600);
    TRecordingCanvas(int pageWidth, int pageHeight, TPrinterOrientation orientation, int dpi = 600);

    void SetTitle(const QString& title) override { Title = title; }
    bool BeginDoc() override;
    void NewPage() override;
    bool EndDoc() override;
    int PageNumber() const override { return Page; }
    int PageWidth() const override { return Width; }
    int PageHeight() const override { return Height; }
    TPrinterOrientation Orientation() const override { return Orient; }

    void TextOut(int x, int y, const QString& text) override;
    // Every character is half an em wide (0.6 em in bold); a line is 1.2 em tall.
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void Draw(int x, int y, const TPicture& picture) override;

    QString FontName() const override { return Name; }
    void SetFontName(const QString& name) override { Name = name; }
    int FontSize() const override { return Size; }
    void SetFontSize(int points) override { Size = points; }
    TFontStyle FontStyle() const override { return Style; }
    void SetFontStyle(TFontStyle style) override { Style = style; }

    // For report sources: records the rectangle a chart was drawn into.
    void DrawGraph(const TRect& rect, const TGraph& graph, int printResolution) override;

    // What was recorded.
    QString Title;
    std::vector<TCanvasOp> Ops;
    QHash<QString, int> WidthMeasures; // text -> how often TextWidth was asked for it
    bool FailBeginDoc = false;         // make BeginDoc refuse the job
    bool Begun = false;
    bool Ended = false;

    // Helpers for checks.
    int Em() const { return Size * Dpi / 72; }
    int WidthAt(const QString& text, int points, TFontStyle style) const;
    int HeightAt(int points) const;
    std::vector<const TCanvasOp*> TextsOn(int page) const;
    const TCanvasOp* FindText(const QString& text, int page = 0) const; // page 0: any page
    int PageCount() const { return Page; }

private:
    TCanvasOp Op(TCanvasOp::TKind kind, int x, int y) const;
    int Width;
    int Height;
    TPrinterOrientation Orient;
    int Dpi;
    int Page = 0;
    QString Name = QStringLiteral("Default");
    int Size = 10;
    TFontStyle Style = TFontStyle::fsRegular;
};
