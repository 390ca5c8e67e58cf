/*
 * Paints the shared trend graph on white with PaintGraph, both on screen and into an image of the
 * widget's size for the clipboard. SetTrend only swaps the pointer and schedules a repaint.
 */
#include "widgets/TrendView.h"

#include "plot/GraphPainter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

TTrendView::TTrendView(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole rectangle white, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(240, 160);
}

TTrendView::~TTrendView() = default;

void TTrendView::SetTrend(std::shared_ptr<const TTrendGraph> trend) {
    Shown = std::move(trend);
    update();
}

QImage TTrendView::ToImage() const {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    if (Shown) {
        QPainter painter(&image);
        PaintGraph(painter, image.rect(), Shown->Graph(), 0);
    }
    return image;
}

void TTrendView::CopyToClipboard() const {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(ToImage());
}

void TTrendView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (Shown)
        PaintGraph(painter, rect(), Shown->Graph(), 0);
}
