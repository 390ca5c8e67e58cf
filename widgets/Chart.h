#pragma once
// The force-over-time chart: a panel with one line series (series 0) or several tests as
// traces with a legend, the title lines, zoom
// and scroll with the mouse and the keyboard, copy to the clipboard and printing into a
// rectangle of any painter. The graph
// painter (plot/GraphPainter.h) draws it, as it draws the report's graph. Drawing reduces the
// visible range to a min/max pair per pixel column, so a test of a million samples stays
// smooth; the series reads a test's samples where the window holds them (TSampleLine).

#include "plot/Graph.h"
#include "widgets/LineSeries.h"

#include <QFrame>
#include <QImage>
#include <QStringList>
#include <memory>

class QPainter;
class QRect;

class TChart : public QFrame {
    Q_OBJECT
public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    // Title lines, shown above the plot in order; an empty title shows nothing.
    QStringList TitleText() const;
    void SetTitleText(const QStringList& lines);
    void TitleClear();
    void TitleAdd(const QString& line);

    // The chart's only series; index must be 0.
    TLineSeries& GetSeries(int index);
    const TLineSeries& GetSeries(int index) const;

    // Several tests in the one graph, drawn after the series (which stays empty for them),
    // zoomed, copied and printed alike. The points are not owned: they must stay valid until
    // the next call. The full view covers them all as moved by their offsets; an unzoomed
    // view follows it.
    void SetTraces(std::vector<TGraphTrace> traces);
    const std::vector<TGraphTrace>& Traces() const;

    // The graph as on view now: points, view range, titles and colour (points valid until the
    // series changes).
    TGraph CurrentGraph() const;

    // The parameterless operation the display invokes: back to the full, unzoomed view.
    void UndoZoom();

    // The force axis of the full view: fixed at 0 to 262.5 N (false, the default) or fitted to
    // the test's forces, rounded out to the label step. A zoomed view stays until reset.
    bool FitForceAxis() const;
    void SetFitForceAxis(bool fit);

    // The analysis' marks: applications and limit lines. A limit beyond the force axis widens
    // the full view to show it.
    void SetOverlay(const TGraphOverlay& overlay);

    // Cursors A and B: two vertical lines on sample points (indices into the series), shown
    // or hidden together. The key C and SetCursorsShown show them at a third and two thirds
    // of the view; dragging one moves it from point to point. CursorsChanged tells of what the
    // user did (keys, drags), not of the calls below.
    bool CursorsShown() const;
    void SetCursorsShown(bool shown);
    qsizetype CursorPoint(int which) const;         // which 0 is A, 1 is B; -1 while hidden
    void SetCursorPoints(qsizetype a, qsizetype b); // shows them, clamped to the points
    void ClearCursors();
    // The point whose x is nearest to x (ties to the earlier), or -1 without points.
    qsizetype NearestPoint(double x) const;
    // Where a point is drawn now, in widget pixels along x.
    double PointPixelX(qsizetype point) const;

    // The texts of the off-scale markers drawn now, the one above the scale first
    // ("450.0 N above the scale").
    QStringList OffScaleTexts() const;

    // The graph as displayed (title, axes, current zoom) at the widget's size, without the
    // panel's border.
    QImage ToImage() const;
    void CopyToClipboardBitmap() const;

    // Printing. PrintResolution follows the classic meaning (negative: percent of the
    // screen's line and font scale); PrintPartial draws the chart into rect of painter and
    // neither starts nor ends a page.
    int PrintResolution = 0;
    void PrintPartial(QPainter& painter, const QRect& rect);

    // What is on view: the ranges of the time (x) and force (y) axes.
    struct TRange {
        double XMin = 0, XMax = 1, YMin = 0, YMax = 262.5;
    };
    TRange ViewRange() const;
    bool IsZoomed() const;    // zoomed or scrolled by the user since the last reset
    bool IsAnimating() const; // an animated zoom is still under way
    double XLabelStep() const;
    double YLabelStep() const;
    qsizetype DrawnPointCount() const; // points handed to the drawing after the reduction

    // Changes are applied once per pass of the event loop; this applies pending ones now.
    void RefreshNow();

    // The number of repaints since the widget was made, for the benchmark.
    long long PaintCount() const;

    // How long an animated zoom takes (24 frames at 60 per second); 0 zooms at once.
    int ZoomAnimationMs = 400;

signals:
    void CursorsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // With the focus (click or Tab): + and - zoom around the centre, the arrow keys scroll by a
    // tenth of the view, Home and 0 go back to the whole test.
    void keyPressEvent(QKeyEvent* event) override;
    // The mouse wheel zooms about the pointer: each notch away from you narrows both spans by
    // 1.25, towards you widens them up to the whole test; parts of a notch (high-resolution
    // wheels, touchpads' pixels) add up and zoom by their share.
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct TImpl;
    std::unique_ptr<TImpl> Impl;
};
