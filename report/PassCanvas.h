#pragma once
// The canvas a report's layout runs on twice: first counting its pages, so that every page's
// foot can say "Page 2 of 5", then drawing. While counting it measures on the real canvas (so
// the pages break where they will) but draws nothing and only counts new pages.

#include "report/Canvas.h"

class TPassCanvas final : public TCanvas {
public:
    explicit TPassCanvas(TCanvas& real) : Real(real) {}
    bool Counting() const { return CountedPage > 0; }
    void StartCounting() { CountedPage = 1; }
    void StopCounting() { CountedPage = 0; }

    void SetTitle(const QString& title) override { Real.SetTitle(title); }
    bool BeginDoc() override { return Real.BeginDoc(); }
    void NewPage() override {
        if (Counting())
            ++CountedPage;
        else
            Real.NewPage();
    }
    bool EndDoc() override { return Real.EndDoc(); }
    int PageNumber() const override { return Counting() ? CountedPage : Real.PageNumber(); }
    int PageWidth() const override { return Real.PageWidth(); }
    int PageHeight() const override { return Real.PageHeight(); }
    TPrinterOrientation Orientation() const override { return Real.Orientation(); }
    void ReserveMemory(qint64 bytes) override { Real.ReserveMemory(bytes); }
    void TextOut(int x, int y, const QString& text) override {
        if (!Counting())
            Real.TextOut(x, y, text);
    }
    int TextWidth(const QString& text) override { return Real.TextWidth(text); }
    int TextHeight(const QString& text) override { return Real.TextHeight(text); }
    void Draw(int x, int y, const TPicture& picture) override {
        if (!Counting())
            Real.Draw(x, y, picture);
    }
    void DrawGraph(const TRect& rect, const TGraph& graph, int printResolution) override {
        if (!Counting())
            Real.DrawGraph(rect, graph, printResolution);
    }
    QString FontName() const override { return Real.FontName(); }
    void SetFontName(const QString& name) override { Real.SetFontName(name); }
    int FontSize() const override { return Real.FontSize(); }
    void SetFontSize(int points) override { Real.SetFontSize(points); }
    TFontStyle FontStyle() const override { return Real.FontStyle(); }
    void SetFontStyle(TFontStyle style) override { Real.SetFontStyle(style); }

private:
    TCanvas& Real;
    int CountedPage = 0;
};
