#include "plot/GraphPainter.h"

#include "plot/AxisSteps.h"
#include "plot/SeriesReduction.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

using chart::ForceMinLabelStep;
using chart::MinorTicks;
using chart::TimeMinLabelStep;
constexpr double ScreenDpi = 96.0;

QFont PlotFont(bool bold, double pixels) {
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

TGraphRange FullView(const std::vector<double>& x, const std::vector<double>& y) {
    TGraphRange range;
    const chart::TXRange finite = chart::FiniteXRange(x, y);
    if (finite.Valid) {
        range.XMin = finite.Min;
        range.XMax = finite.Max;
        if (!(range.XMax > range.XMin)) {
            range.XMin -= 0.5;
            range.XMax += 0.5;
        }
    }
    return range;
}

void PaintGraph(QPainter& painter, const QRect& rect, const TGraph& graph, int printResolution) {
    if (rect.isEmpty())
        return;
    const QPaintDevice* device = painter.device();
    const double percent = printResolution < 0 ? -printResolution / 100.0 : 1.0;
    const double px = (device ? device->logicalDpiY() : ScreenDpi) / ScreenDpi * percent; // dots per pixel

    const QFont labelFont = PlotFont(false, 11 * px);
    const QFont titleFont = PlotFont(true, 11 * px);
    const QFontMetricsF labels(labelFont, device);
    const QFontMetricsF titles(titleFont, device);

    const double xMin = graph.View.XMin;
    const double xMax = graph.View.XMax > xMin ? graph.View.XMax : xMin + 1.0;
    const double ForceAxisMin = graph.View.YMin;
    const double ForceAxisMax = graph.View.YMax > ForceAxisMin ? graph.View.YMax : ForceAxisMin + 1.0;

    // Plot area: room on the left for the force labels and title, below for the time ones.
    const double gap = 4 * px;
    const QString widestForce = chart::FormatLabel(ForceAxisMax, ForceMinLabelStep);
    const double left = rect.left() + titles.height() + gap + labels.horizontalAdvance(widestForce) + 2 * gap;
    const double bottom = rect.bottom() - titles.height() - gap - labels.height() - 2 * gap;
    const QRectF plot(
        QPointF(left, rect.top() + labels.height() / 2 + gap),
        QPointF(rect.right() - labels.horizontalAdvance(QStringLiteral("0000")) / 2 - gap, bottom));
    if (plot.width() <= 0 || plot.height() <= 0)
        return;

    const double yStep = chart::ChooseLabelStep(ForceAxisMin, ForceAxisMax, ForceMinLabelStep, plot.height(),
                                                [&](double) { return labels.height(); });
    const double xStep = chart::ChooseLabelStep(xMin, xMax, TimeMinLabelStep, plot.width(), [&](double step) {
        return std::max(labels.horizontalAdvance(chart::FormatLabel(xMin, step)),
                        labels.horizontalAdvance(chart::FormatLabel(xMax, step))) +
               labels.horizontalAdvance(QStringLiteral("00"));
    });
    const auto toX = [&](double x) { return plot.left() + (x - xMin) / (xMax - xMin) * plot.width(); };
    const auto toY = [&](double y) {
        return plot.bottom() - (y - ForceAxisMin) / (ForceAxisMax - ForceAxisMin) * plot.height();
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.fillRect(rect, Qt::white);

    const QPen gridPen(QColor(220, 220, 220), px);
    const QPen axisPen(Qt::black, px);
    const double tick = 4 * px;
    painter.setFont(labelFont);
    for (double v = std::ceil(ForceAxisMin / yStep) * yStep; v <= ForceAxisMax + 1e-9; v += yStep) {
        const double y = toY(v);
        painter.setPen(gridPen);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(axisPen);
        const QString text = chart::FormatLabel(v, yStep);
        painter.drawText(QPointF(plot.left() - tick - gap - labels.horizontalAdvance(text),
                                 y + labels.ascent() / 2 - labels.descent() / 2),
                         text);
        painter.drawLine(QPointF(plot.left() - tick, y), QPointF(plot.left(), y));
        for (int m = 1; m <= MinorTicks && v + yStep <= ForceAxisMax + 1e-9; ++m) {
            const double ym = toY(v + yStep * m / (MinorTicks + 1));
            painter.drawLine(QPointF(plot.left() - tick / 2, ym), QPointF(plot.left(), ym));
        }
    }
    for (double v = std::ceil(xMin / xStep) * xStep; v <= xMax + xStep * 1e-9; v += xStep) {
        const double x = toX(v);
        painter.setPen(gridPen);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(axisPen);
        const QString text = chart::FormatLabel(v, xStep);
        painter.drawText(
            QPointF(x - labels.horizontalAdvance(text) / 2, plot.bottom() + tick + gap + labels.ascent()),
            text);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick));
    }
    painter.setPen(axisPen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    // Axis titles, the force title turned to read upwards.
    painter.setFont(titleFont);
    const QString& timeTitle = graph.XTitle;
    const QString& forceTitle = graph.YTitle;
    painter.drawText(QPointF(plot.center().x() - titles.horizontalAdvance(timeTitle) / 2,
                             rect.bottom() - titles.descent()),
                     timeTitle);
    painter.save();
    painter.translate(rect.left() + titles.ascent(),
                      plot.center().y() + titles.horizontalAdvance(forceTitle) / 2);
    painter.rotate(-90);
    painter.drawText(QPointF(0, 0), forceTitle);
    painter.restore();

    // The line, at most a few points per dot column, clipped to the plot.
    QList<QPointF> points;
    if (graph.X && graph.Y)
        chart::ReduceForDrawing(*graph.X, *graph.Y, graph.XAscending, xMin, xMax, std::max(1, qRound(plot.width())),
                                points);
    if (!points.isEmpty()) {
        QPainterPath path;
        path.moveTo(toX(points.front().x()), toY(points.front().y()));
        for (qsizetype i = 1; i < points.size(); ++i)
            path.lineTo(toX(points[i].x()), toY(points[i].y()));
        QColor color = graph.Color;
        color.setAlphaF(std::clamp(1.0 - graph.Transparency / 100.0, 0.0, 1.0));
        painter.setClipRect(plot, Qt::IntersectClip);
        painter.setPen(QPen(color, px));
        painter.drawPath(path);
    }
    painter.restore();
}
