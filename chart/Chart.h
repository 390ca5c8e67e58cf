#pragma once
// The force-over-time chart: a Qt Charts view with one line series (series 0), the title
// lines, zoom and scroll, copy to the clipboard and printing into a rectangle of any painter.
// Drawing reduces the visible range to a min/max pair per pixel column, so a test of a
// million samples stays smooth; the series itself keeps every point for export and printing.

#include "LineSeries.h"

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <memory>

class QPainter;
class QRect;

class TChart : public QWidget {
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

    // The parameterless operation the display invokes: back to the full, unzoomed view.
    void UndoZoom();

    // The chart as displayed (title, axes, current zoom, on-screen size).
    QImage ToImage() const;
    void CopyToClipboardBitmap() const;

    // Printing. PrintResolution follows the classic meaning (negative: percent of the
    // screen's line and font scale); PrintPartial draws the chart into rect of painter and
    // neither starts nor ends a page.
    int PrintResolution = 0;
    void PrintPartial(QPainter& painter, const QRect& rect);

private:
    struct TImpl;
    std::unique_ptr<TImpl> Impl;
};
