#include "widgets/Chart.h"

#include "plot/AxisSteps.h"
#include "plot/SeriesReduction.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

namespace {

using chart::ForceAxisMax;
using chart::ForceAxisMin;
using chart::ForceMinLabelStep;
using chart::MinorTicks;
using chart::TimeMinLabelStep;
constexpr int TitleTop = 4;          // room above the first title line
constexpr int TitleGap = 4;          // room between the title and the plot
constexpr int DragThreshold = 4;     // a press that moves less than this is a click, not a rectangle
constexpr double MinZoomSpan = 1e-3; // seconds or newtons: the narrowest view a zoom gives
constexpr double ScreenDpi = 96.0;   // logical pixels per inch of the chart's own layout
constexpr double LabelPadding = 4.0; // what the axes keep around each label

const QMargins BaseMargins(6, 8, 14, 4);
const QString TimeAxisTitle = QStringLiteral("Time (s)");

// Fonts are given in pixels, so the same layout measures and draws alike on the screen,
// on a printer and in an image, whatever the device's resolution.
QFont PixelFont(bool bold) {
    QFont font = QApplication::font();
    if (font.pixelSize() <= 0) {
        const double dpi = QGuiApplication::primaryScreen()
                               ? QGuiApplication::primaryScreen()->logicalDotsPerInchY()
                               : ScreenDpi;
        font.setPixelSize(std::max(1, qRound(font.pointSizeF() * dpi / 72.0)));
    }
    font.setBold(bold);
    return font;
}

// The chart's title: its lines centred above the plot, bold, each with a shadow one pixel
// right and down. Drawn by the chart's scene, so it also appears in images and prints.
class TTitleItem : public QGraphicsItem {
public:
    explicit TTitleItem(QGraphicsItem* parent) : QGraphicsItem(parent) {}

    void Set(const QStringList& lines, const QFont& font, double width) {
        prepareGeometryChange();
        // A title whose lines are all empty shows nothing and takes no room.
        const bool empty =
            std::all_of(lines.begin(), lines.end(), [](const QString& l) { return l.isEmpty(); });
        Lines = empty ? QStringList() : lines;
        Font = font;
        Width = width;
        update();
    }
    double Height() const {
        return Lines.isEmpty() ? 0.0 : Lines.size() * QFontMetricsF(Font).lineSpacing() + 1;
    }
    QRectF boundingRect() const override { return {0, 0, Width + 1, Height()}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        const double lineHeight = QFontMetricsF(Font).lineSpacing();
        painter->setFont(Font);
        for (int i = 0; i < Lines.size(); ++i) {
            const QRectF box(0, i * lineHeight, Width, lineHeight);
            painter->setPen(QColor(160, 160, 160));
            painter->drawText(box.translated(1, 1), Qt::AlignHCenter | Qt::AlignTop, Lines[i]);
            painter->setPen(Qt::black);
            painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop, Lines[i]);
        }
    }

private:
    QStringList Lines;
    QFont Font;
    double Width = 0;
};

// The pieces of one chart. The screen and every print build their own with BuildChart.
struct TParts {
    QChart* Chart = nullptr;
    QValueAxis* AxisX = nullptr;
    QValueAxis* AxisY = nullptr;
    QLineSeries* Line = nullptr;
    TTitleItem* Title = nullptr;
};

void SetUpAxis(QValueAxis& axis, const QString& title) {
    axis.setTitleText(title);
    axis.setTitleFont(PixelFont(true));
    axis.setLabelsFont(PixelFont(false));
    axis.setTickInterval(1e9); // a safe step until the first layout chooses one
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    axis.setMinorTickCount(MinorTicks);
    axis.setMinorGridLineVisible(false);
}

std::unique_ptr<QChart> BuildChart(TParts& parts) {
    auto chart = std::make_unique<QChart>();
    chart->setAnimationOptions(QChart::NoAnimation); // zooms animate the axes themselves
    chart->legend()->hide();
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(BaseMargins);

    // Children of the chart from the start; adding them to it keeps that ownership.
    auto* axisX = new QValueAxis(chart.get());
    auto* axisY = new QValueAxis(chart.get());
    SetUpAxis(*axisX, TimeAxisTitle);
    SetUpAxis(*axisY, QStringLiteral("Force (N)"));
    axisX->setRange(0, 1);
    axisY->setRange(ForceAxisMin, ForceAxisMax);
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);

    auto* line = new QLineSeries(chart.get());
    line->setPointsVisible(false);
    line->setPointLabelsVisible(false);
    chart->addSeries(line);
    line->attachAxis(axisX);
    line->attachAxis(axisY);

    parts = {chart.get(), axisX, axisY, line, new TTitleItem(chart.get())};
    return chart;
}

// The room a label takes as the axis lays it out: the axes draw labels as graphics text
// items, whose text document adds a margin on every side.
QSizeF LabelSize(const QFontMetricsF& metrics, const QString& text) {
    static const double margin = QGraphicsTextItem().document()->documentMargin();
    return {metrics.horizontalAdvance(text) + 2 * margin, std::ceil(metrics.height()) + 2 * margin};
}

double StepFor(QValueAxis& axis, double lo, double hi, double minStep, double length, bool horizontal) {
    const QFontMetricsF metrics(axis.labelsFont());
    return chart::ChooseLabelStep(lo, hi, minStep, length, [&](double step) {
        const double first = std::ceil(lo / step) * step, last = std::floor(hi / step) * step;
        const QSizeF a = LabelSize(metrics, chart::FormatLabel(first, step));
        const QSizeF b = LabelSize(metrics, chart::FormatLabel(last, step));
        // The axes keep a padding on both sides of each label and shorten labels that lack it.
        return (horizontal ? std::max(a.width(), b.width()) : std::max(a.height(), b.height())) +
               2 * LabelPadding;
    });
}

void ApplyStep(QValueAxis& axis, double step) {
    axis.setTickInterval(step);
    axis.setLabelFormat(QStringLiteral("%.%1f").arg(chart::LabelDecimals(step)));
}

// The axis makes one item per tick as soon as its range or step changes, so the step for
// the new range is set first when it grows and after the range when it shrinks: a long
// range never meets a short step, not even for a moment.
void SetAxisRange(QValueAxis& axis, double lo, double hi, double minStep, double length, bool horizontal) {
    const double step = StepFor(axis, lo, hi, minStep, length, horizontal);
    if (step < axis.tickInterval()) {
        axis.setRange(lo, hi);
        ApplyStep(axis, step);
    } else {
        ApplyStep(axis, step);
        axis.setRange(lo, hi);
    }
}

void SetRanges(TParts& parts, double xMin, double xMax, double yMin, double yMax) {
    const QRectF plot = parts.Chart->plotArea();
    SetAxisRange(*parts.AxisX, xMin, xMax, TimeMinLabelStep, plot.width(), true);
    SetAxisRange(*parts.AxisY, yMin, yMax, ForceMinLabelStep, plot.height(), false);
}

struct TLaidOut {
    double XStep = TimeMinLabelStep;
    double YStep = ForceMinLabelStep;
    qsizetype Drawn = 0;
};

// Lays out title, axes and line for the axes' current ranges and the chart's size;
// dotsPerPixel is how many device dots one logical pixel of the chart covers.
TLaidOut LayOut(TParts& parts, const QStringList& title, const TLineSeries& series, double dotsPerPixel) {
    TLaidOut result;
    QChart& chart = *parts.Chart;
    parts.Title->Set(title, PixelFont(true), chart.size().width());
    parts.Title->setPos(0, TitleTop);
    const double titleHeight = parts.Title->Height();
    QMargins margins = BaseMargins;
    if (titleHeight > 0)
        margins.setTop(TitleTop + qCeil(titleHeight) + TitleGap);
    chart.setMargins(margins);
    // The time axis is named like the series' x values: "Time (s)", or what stands in for
    // time when a test has no sample rate.
    parts.AxisX->setTitleText(series.XValuesName.isEmpty() ? TimeAxisTitle : series.XValuesName);

    // Steps depend on the plot's size and the labels on the steps; a second pass settles it.
    // The axes do not tell the layout when their labels change width: invalidate it by hand.
    const auto settle = [&chart] {
        chart.layout()->invalidate();
        chart.layout()->activate();
    };
    for (int pass = 0; pass < 2; ++pass) {
        settle();
        const QRectF plot = chart.plotArea();
        result.XStep = StepFor(*parts.AxisX, parts.AxisX->min(), parts.AxisX->max(), TimeMinLabelStep,
                               plot.width(), true);
        result.YStep = StepFor(*parts.AxisY, parts.AxisY->min(), parts.AxisY->max(), ForceMinLabelStep,
                               plot.height(), false);
        ApplyStep(*parts.AxisX, result.XStep);
        ApplyStep(*parts.AxisY, result.YStep);
    }
    settle();

    QColor color = series.Color;
    color.setAlphaF(std::clamp(1.0 - series.Transparency / 100.0, 0.0, 1.0));
    QPen pen(color);
    pen.setWidthF(1.0);
    parts.Line->setPen(pen);

    const int columns = std::max(1, qRound(chart.plotArea().width() * dotsPerPixel));
    QList<QPointF> points;
    chart::ReduceForDrawing(series.XValues(), series.YValues(), series.XAscending(), parts.AxisX->min(),
                            parts.AxisX->max(), columns, points);
    result.Drawn = points.size();
    parts.Line->replace(points);
    return result;
}

} // namespace

struct TChart::TImpl {
    class TView;

    explicit TImpl(TChart& owner);

    TChart& Owner;
    TLineSeries Series;
    QStringList Title;
    TParts Parts;
    TView* View = nullptr; // a child widget of Owner
    QTimer RefreshTimer;
    QVariantAnimation Animation;
    chart::TXRange FullX;
    TLaidOut Last;
    bool DataDirty = true;
    bool Zoomed = false;
    bool InRefresh = false;
    QObject Guard; // declared last: connections made with it as context end first

    void ScheduleRefresh() {
        if (!InRefresh && !RefreshTimer.isActive())
            RefreshTimer.start();
    }
    void Refresh();
    TRange FullRange() const;
    TRange CurrentRange() const {
        return {Parts.AxisX->min(), Parts.AxisX->max(), Parts.AxisY->min(), Parts.AxisY->max()};
    }
    void SetAxes(const TRange& range) { SetRanges(Parts, range.XMin, range.XMax, range.YMin, range.YMax); }
    void ZoomTo(const TRange& target, bool animated);
    QRectF PlotInView() const;
};

// The view handles the mouse: a rectangle dragged with the left button zooms into it (or,
// dragged towards the upper left, back out to the full view), the middle button scrolls,
// a double-click returns to the full view. The right button is left to the context menu.
class TChart::TImpl::TView : public QChartView {
public:
    TView(std::unique_ptr<QChart> chart, TChart::TImpl& impl, QWidget* parent)
        : QChartView(chart.release(), parent), Impl(impl) {
        setRenderHint(QPainter::Antialiasing);
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setRubberBand(QChartView::NoRubberBand);
        Band = new QRubberBand(QRubberBand::Rectangle, viewport());
        Band->hide();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint pos = event->position().toPoint();
        if (event->button() == Qt::LeftButton) {
            Dragging = Qt::LeftButton;
            Start = pos;
            Band->setGeometry(QRect(Start, QSize()));
            Band->show();
        } else if (event->button() == Qt::MiddleButton) {
            Dragging = Qt::MiddleButton;
            Start = pos;
            Impl.Animation.stop();
        } else {
            QChartView::mousePressEvent(event);
            return;
        }
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPoint pos = event->position().toPoint();
        if (Dragging == Qt::LeftButton) {
            Band->setGeometry(QRect(Start, pos).normalized());
        } else if (Dragging == Qt::MiddleButton) {
            Scroll(pos - Start);
            Start = pos;
        } else {
            QChartView::mouseMoveEvent(event);
            return;
        }
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Dragging) {
            QChartView::mouseReleaseEvent(event);
            return;
        }
        const QPoint pos = event->position().toPoint();
        if (Dragging == Qt::LeftButton) {
            Band->hide();
            Dragged(Start, pos);
        } else {
            Scroll(pos - Start);
        }
        Dragging = Qt::NoButton;
        event->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            QChartView::mouseDoubleClickEvent(event);
            return;
        }
        Impl.Zoomed = false;
        Impl.ZoomTo(Impl.FullRange(), true);
        event->accept();
    }
    void resizeEvent(QResizeEvent* event) override {
        QChartView::resizeEvent(event);
        Impl.ScheduleRefresh();
    }

private:
    void Dragged(QPoint from, QPoint to) {
        const QPoint move = to - from;
        if (std::abs(move.x()) < DragThreshold && std::abs(move.y()) < DragThreshold)
            return; // a click
        if (move.x() < 0 && move.y() < 0) {
            Impl.Zoomed = false;
            Impl.ZoomTo(Impl.FullRange(), true);
            return;
        }
        const QRectF plot = Impl.PlotInView();
        const QRectF box = QRectF(QRect(from, to).normalized()).intersected(plot);
        const TRange now = Impl.CurrentRange();
        const double perX = (now.XMax - now.XMin) / plot.width();
        const double perY = (now.YMax - now.YMin) / plot.height();
        if (box.width() * perX < MinZoomSpan || box.height() * perY < MinZoomSpan)
            return; // deeper than any sample or reading could need
        const TRange target{
            now.XMin + (box.left() - plot.left()) * perX, now.XMin + (box.right() - plot.left()) * perX,
            now.YMax - (box.bottom() - plot.top()) * perY, now.YMax - (box.top() - plot.top()) * perY};
        Impl.Zoomed = true;
        Impl.ZoomTo(target, true);
    }
    void Scroll(QPoint delta) {
        const QRectF plot = Impl.PlotInView();
        if (delta.isNull() || plot.width() < 1 || plot.height() < 1)
            return;
        TRange range = Impl.CurrentRange();
        const double dx = -delta.x() * (range.XMax - range.XMin) / plot.width();
        const double dy = delta.y() * (range.YMax - range.YMin) / plot.height();
        range = {range.XMin + dx, range.XMax + dx, range.YMin + dy, range.YMax + dy};
        Impl.Zoomed = true;
        Impl.SetAxes(range);
    }

    TChart::TImpl& Impl;
    QRubberBand* Band = nullptr; // a child of the viewport
    Qt::MouseButton Dragging = Qt::NoButton;
    QPoint Start;
};

TChart::TImpl::TImpl(TChart& owner) : Owner(owner) {
    View = new TView(BuildChart(Parts), *this, &owner);
    auto* layout = new QVBoxLayout(&owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(View);
    owner.setFocusProxy(View); // the form's tab order reaches the view

    RefreshTimer.setSingleShot(true);
    RefreshTimer.setInterval(0);
    QObject::connect(&RefreshTimer, &QTimer::timeout, &Guard, [this] { Refresh(); });
    QObject::connect(Parts.AxisX, &QValueAxis::rangeChanged, &Guard, [this] { ScheduleRefresh(); });
    QObject::connect(Parts.AxisY, &QValueAxis::rangeChanged, &Guard, [this] { ScheduleRefresh(); });
    QObject::connect(Parts.Chart, &QChart::plotAreaChanged, &Guard, [this] { ScheduleRefresh(); });

    QObject::connect(&Animation, &QVariantAnimation::valueChanged, &Guard, [this](const QVariant& value) {
        const QRectF r = value.toRectF();
        SetAxes({r.left(), r.right(), r.top(), r.bottom()});
    });
    QObject::connect(&Animation, &QVariantAnimation::finished, &Guard, [this] {
        if (!Zoomed) // the data may have changed while the view moved back
            SetAxes(FullRange());
    });

    Series.Title = QStringLiteral("Force (N)");
    Series.OnChanged = [this] {
        DataDirty = true;
        ScheduleRefresh();
    };
    ScheduleRefresh();
}

TChart::TRange TChart::TImpl::FullRange() const {
    TRange range;
    if (FullX.Valid) {
        range.XMin = FullX.Min;
        range.XMax = FullX.Max;
        if (!(range.XMax > range.XMin)) {
            range.XMin -= 0.5;
            range.XMax += 0.5;
        }
    }
    range.YMin = ForceAxisMin;
    range.YMax = ForceAxisMax;
    return range;
}

void TChart::TImpl::ZoomTo(const TRange& target, bool animated) {
    Animation.stop();
    if (!animated || Owner.ZoomAnimationMs <= 0 || !Owner.isVisible()) {
        SetAxes(target);
        return;
    }
    const TRange now = CurrentRange();
    Animation.setDuration(Owner.ZoomAnimationMs);
    Animation.setStartValue(QRectF(QPointF(now.XMin, now.YMin), QPointF(now.XMax, now.YMax)));
    Animation.setEndValue(QRectF(QPointF(target.XMin, target.YMin), QPointF(target.XMax, target.YMax)));
    Animation.start();
}

QRectF TChart::TImpl::PlotInView() const {
    const QRectF plot = Parts.Chart->mapRectToScene(Parts.Chart->plotArea());
    return QRectF(View->mapFromScene(plot.topLeft()), View->mapFromScene(plot.bottomRight()));
}

void TChart::TImpl::Refresh() {
    RefreshTimer.stop();
    InRefresh = true;
    if (!Owner.isVisible()) {
        // A hidden widget gets its resize events only when shown, but the picture of a chart
        // never shown must still have the widget's size and layout.
        View->setGeometry(Owner.rect());   // what the layout, without margins, gives it
        Parts.Chart->resize(View->size()); // what the view does for its chart once shown
        View->setSceneRect(Parts.Chart->geometry());
    }
    if (DataDirty) {
        FullX = chart::FiniteXRange(Series.XValues(), Series.YValues());
        DataDirty = false;
        if (!Zoomed && Animation.state() != QAbstractAnimation::Running)
            SetAxes(FullRange());
    }
    Last = LayOut(Parts, Title, Series, View->devicePixelRatioF());
    InRefresh = false;
}

TChart::TChart(QWidget* parent) : QWidget(parent), Impl(std::make_unique<TImpl>(*this)) {}

TChart::~TChart() {
    Impl->Series.OnChanged = nullptr;
}

QStringList TChart::TitleText() const {
    return Impl->Title;
}

void TChart::SetTitleText(const QStringList& lines) {
    Impl->Title = lines;
    Impl->ScheduleRefresh();
}

void TChart::TitleClear() {
    SetTitleText({});
}

void TChart::TitleAdd(const QString& line) {
    Impl->Title.append(line);
    Impl->ScheduleRefresh();
}

TLineSeries& TChart::GetSeries(int index) {
    Q_ASSERT(index == 0);
    Q_UNUSED(index);
    return Impl->Series;
}

const TLineSeries& TChart::GetSeries(int index) const {
    Q_ASSERT(index == 0);
    Q_UNUSED(index);
    return Impl->Series;
}

void TChart::UndoZoom() {
    Impl->Animation.stop();
    Impl->Zoomed = false;
    if (Impl->DataDirty)
        Impl->Refresh(); // the full range must know the latest points
    Impl->SetAxes(Impl->FullRange());
}

QImage TChart::ToImage() const {
    Impl->Refresh();
    return const_cast<TChart*>(this)->grab().toImage();
}

void TChart::CopyToClipboardBitmap() const {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(ToImage());
}

void TChart::PrintPartial(QPainter& painter, const QRect& rect) {
    Impl->Refresh();
    if (rect.isEmpty())
        return;
    // Lines and fonts keep their on-screen size relative to the page: a logical pixel of the
    // chart covers (device dpi / 96) device dots, a negative resolution scales that by its
    // percent. The painter may already scale the rectangle's units to the device's dots.
    const QPaintDevice* device = painter.device();
    const QTransform toDevice = painter.combinedTransform();
    const double unitX = std::max(1e-9, std::hypot(toDevice.m11(), toDevice.m12())); // dots per unit
    const double unitY = std::max(1e-9, std::hypot(toDevice.m21(), toDevice.m22()));
    const double percent = PrintResolution < 0 ? -PrintResolution / 100.0 : 1.0;
    const double dotsX = (device ? device->logicalDpiX() : ScreenDpi) / ScreenDpi * percent;
    const double dotsY = (device ? device->logicalDpiY() : ScreenDpi) / ScreenDpi * percent;
    const QSizeF logical(std::max(1.0, rect.width() * unitX / dotsX),
                         std::max(1.0, rect.height() * unitY / dotsY));

    QGraphicsScene scene;
    TParts parts;
    QChart* chart = BuildChart(parts).release();
    scene.addItem(chart); // the scene owns the chart now
    chart->setGeometry(QRectF(QPointF(0, 0), logical));
    const TRange range = Impl->CurrentRange();
    chart->layout()->activate();
    SetRanges(parts, range.XMin, range.XMax, range.YMin, range.YMax);
    LayOut(parts, Impl->Title, Impl->Series, rect.width() * unitX / logical.width());

    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(rect), QRectF(QPointF(0, 0), logical), Qt::IgnoreAspectRatio);
    painter.restore();
}

TChart::TRange TChart::ViewRange() const {
    return Impl->CurrentRange();
}
bool TChart::IsZoomed() const {
    return Impl->Zoomed;
}
bool TChart::IsAnimating() const {
    return Impl->Animation.state() == QAbstractAnimation::Running;
}
double TChart::XLabelStep() const {
    return Impl->Last.XStep;
}
double TChart::YLabelStep() const {
    return Impl->Last.YStep;
}
qsizetype TChart::DrawnPointCount() const {
    return Impl->Last.Drawn;
}
void TChart::RefreshNow() {
    Impl->Refresh();
}

TGraph TChart::CurrentGraph() const {
    TGraph graph;
    const TLineSeries& series = Impl->Series;
    graph.Title = Impl->Title;
    if (!series.XValuesName.isEmpty())
        graph.XTitle = series.XValuesName;
    graph.X = &series.XValues();
    graph.Y = &series.YValues();
    graph.XAscending = series.XAscending();
    graph.Color = series.Color;
    graph.Transparency = series.Transparency;
    const TRange view = Impl->CurrentRange();
    graph.View = {view.XMin, view.XMax, view.YMin, view.YMax};
    return graph;
}
