/*
 * Records each canvas call as a TCanvasOp stamped with the current page and font, using fixed
 * metrics worked out from font size and resolution instead of a real font. BeginDoc starts page 1
 * and each NewPage adds one, so every later op carries its page; TextsOn and FindText then search
 * that record.
 */
#include "support/RecordingCanvas.h"

TRecordingCanvas::TRecordingCanvas(TPrinterOrientation orientation, int dpi)
    : TRecordingCanvas(0, 0, orientation, dpi) {
    // Tenths of a millimetre times dpi over 254 (tenths per inch), in 64 bits, truncated: at 600
    // dpi 2100 gives 4960 and 2970 gives 7015.
    const int w = static_cast<int>(static_cast<long long>(A4WidthMm10) * dpi / 254);
    const int h = static_cast<int>(static_cast<long long>(A4HeightMm10) * dpi / 254);
    Width = orientation == TPrinterOrientation::poPortrait ? w : h;
    Height = orientation == TPrinterOrientation::poPortrait ? h : w;
}

TRecordingCanvas::TRecordingCanvas(int pageWidth, int pageHeight, TPrinterOrientation orientation, int dpi)
    : Width(pageWidth), Height(pageHeight), Orient(orientation), Dpi(dpi) {}

// Copies the font state at call time, so later font changes leave recorded ops as they were.
TCanvasOp TRecordingCanvas::Op(TCanvasOp::TKind kind, int x, int y) const {
    TCanvasOp op;
    op.Kind = kind;
    op.Page = Page;
    op.X = x;
    op.Y = y;
    op.FontName = Name;
    op.FontSize = Size;
    op.Style = Style;
    return op;
}

bool TRecordingCanvas::BeginDoc() {
    // Refusing here leaves Begun false, Page 0 and no op recorded.
    if (FailBeginDoc)
        return false;
    Begun = true;
    Page = 1;
    Ops.push_back(Op(TCanvasOp::TKind::BeginDoc, 0, 0));
    return true;
}

void TRecordingCanvas::NewPage() {
    ++Page;
    Ops.push_back(Op(TCanvasOp::TKind::NewPage, 0, 0));
}

bool TRecordingCanvas::EndDoc() {
    Ended = true;
    Ops.push_back(Op(TCanvasOp::TKind::EndDoc, 0, 0));
    return true;
}

void TRecordingCanvas::TextOut(int x, int y, const QString& text) {
    TCanvasOp op = Op(TCanvasOp::TKind::Text, x, y);
    op.Text = text;
    op.Width = WidthAt(text, Size, Style);
    op.Height = HeightAt(Size);
    Ops.push_back(std::move(op));
}

int TRecordingCanvas::WidthAt(const QString& text, int points, TFontStyle style) const {
    const long long perMille = style == TFontStyle::fsBold ? 600 : 500;
    // For example, "abcd" at 10 pt, 600 dpi, regular: 4 × 10 × 600 × 500 / 72000 = 166.67,
    // truncated to 166.
    return static_cast<int>(text.size() * points * Dpi * perMille / (72 * 1000));
}

int TRecordingCanvas::HeightAt(int points) const {
    // 1.2 em, truncated: 10 pt at 600 dpi gives 100.
    return points * Dpi * 12 / 720;
}

int TRecordingCanvas::TextWidth(const QString& text) {
    // Counts only explicit measurements; TextOut works out its width without counting.
    ++WidthMeasures[text];
    return WidthAt(text, Size, Style);
}

int TRecordingCanvas::TextHeight(const QString&) {
    return HeightAt(Size);
}

void TRecordingCanvas::Draw(int x, int y, const TPicture& picture) {
    TCanvasOp op = Op(TCanvasOp::TKind::Picture, x, y);
    op.Width = picture.Width();
    op.Height = picture.Height();
    Ops.push_back(std::move(op));
}

void TRecordingCanvas::DrawGraph(const TRect& rect, const TGraph& graph, int printResolution) {
    TCanvasOp op = Op(TCanvasOp::TKind::Graph, rect.Left, rect.Top);
    op.Width = rect.Width();
    op.Height = rect.Height();
    op.GraphTitle = graph.Title;
    op.Resolution = printResolution;
    Ops.push_back(std::move(op));
}

std::vector<const TCanvasOp*> TRecordingCanvas::TextsOn(int page) const {
    std::vector<const TCanvasOp*> result;
    for (const auto& op : Ops)
        if (op.Kind == TCanvasOp::TKind::Text && op.Page == page)
            result.push_back(&op);
    return result;
}

const TCanvasOp* TRecordingCanvas::FindText(const QString& text, int page) const {
    // Returns the first match in recording order.
    for (const auto& op : Ops)
        if (op.Kind == TCanvasOp::TKind::Text && op.Text == text && (page == 0 || op.Page == page))
            return &op;
    return nullptr;
}
