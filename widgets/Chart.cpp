#include "widgets/Chart.h"

#include "plot/AnalysisOverlay.h"
#include "plot/ForceScale.h"
#include "plot/GraphPainter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int DragThreshold = 4;         // a press that moves less than this is a click, not a rectangle
constexpr double MinZoomSpan = 1e-3;     // seconds or newtons: the narrowest view a zoom gives
constexpr double KeyZoomFactor = 2;      // + halves both spans of the view, - doubles them
constexpr double WheelZoomFactor = 1.25; // one notch of the mouse wheel
constexpr int WheelStep = 15;            // an eighth of a notch: the finest step a wheel reports
constexpr double KeyScrollShare = 0.1;   // an arrow key moves the view by a tenth of its span
constexpr double CursorGrip = 5;         // pixels either side of a cursor that pick it up

QRectF AsRect(const TGraphRange& r) {
    return QRectF(QPointF(r.XMin, r.YMin), QPointF(r.XMax, r.YMax));
}

} // namespace

struct TChart::TImpl {
    explicit TImpl(TChart& owner);

    TChart& Owner;
    TLineSeries Series;
    QStringList Title;
    TGraphRange View; // on view now
    TGraphRange Full; // the whole test as of the last data change applied
    QTimer RefreshTimer;
    QVariantAnimation Animation;
    // The layout and the reduced line for the widget as it is, in its coordinates: painted
    // as often as needed, renewed when the data, the view or the size change.
    TGraphLayout Last;
    QList<QPointF> Points;
    std::vector<TGraphTrace> Traces;
    TTracePoints TracePoints;
    // The graph without its cursors as last drawn: a cursor that moves is drawn over it.
    QImage Picture;
    bool PictureStale = true;
    QColor PictureColor;
    int PictureTransparency = 0;
    bool DataDirty = true;
    bool LayoutDirty = true;
    bool Zoomed = false;
    bool FitForce = false;
    int WheelRest = 0;           // wheel units not yet zoomed by
    QRubberBand* Band = nullptr; // a child of Owner
    Qt::MouseButton Dragging = Qt::NoButton;
    QPoint Start;
    TGraphOverlay Overlay;           // applications and limits
    qsizetype Cursors[2] = {-1, -1}; // points of A and B; -1 while hidden
    int DraggedCursor = -1;
    long long Paints = 0;
    QObject Guard; // declared last: connections made with it as context end first

    TGraph Graph() const;
    void ScheduleRefresh() {
        LayoutDirty = true;
        if (!RefreshTimer.isActive())
            RefreshTimer.start();
    }
    void ApplyData();
    void LayOut();
    void PaintPicture(const TGraph& graph); // renews Picture when anything but the cursors changed
    void LayOutIfStale() {
        if (DataDirty || LayoutDirty || Last.Area != QRectF(Owner.contentsRect()) ||
            Last.Scale.DotsPerUnit != Owner.devicePixelRatioF())
            LayOut();
    }
    void SetView(const TGraphRange& range) {
        View = range;
        ScheduleRefresh();
    }
    void ZoomTo(const TGraphRange& target, bool animated);
    void ZoomOut() {
        Zoomed = false;
        ApplyData();
        ZoomTo(Full, true);
    }
    void Dragged(QPoint from, QPoint to);
    void Scroll(QPoint delta);
    // Where the view is going: the end of a running animation, else the view itself.
    TGraphRange Target() const {
        if (Animation.state() != QAbstractAnimation::Running)
            return View;
        const QRectF r = Animation.endValue().toRectF();
        return {r.left(), r.right(), r.top(), r.bottom()};
    }
    // Around the view's centre, or keeping the point under `anchor` (pixels) where it is.
    void ZoomBy(double factor, std::optional<QPointF> anchor = std::nullopt);
    void ScrollBy(double xShare, double yShare);
    qsizetype Nearest(double x) const;
    double PixelX(double x) const {
        const TGraphRange& v = Last.View;
        return Last.Plot.left() + (x - v.XMin) / (v.XMax - v.XMin) * Last.Plot.width();
    }
    int CursorAt(QPoint pos); // the cursor under pos, -1 for none
    void MoveCursorTo(int which, double pixelX);
};

TChart::TImpl::TImpl(TChart& owner) : Owner(owner) {
    Band = new QRubberBand(QRubberBand::Rectangle, &owner);
    Band->hide();

    // Every change within one pass of the event loop ends in one layout and one repaint.
    RefreshTimer.setSingleShot(true);
    RefreshTimer.setInterval(0);
    QObject::connect(&RefreshTimer, &QTimer::timeout, &Guard, [this] {
        LayOut();
        Owner.update();
    });

    QObject::connect(&Animation, &QVariantAnimation::valueChanged, &Guard, [this](const QVariant& value) {
        const QRectF r = value.toRectF();
        SetView({r.left(), r.right(), r.top(), r.bottom()});
    });
    QObject::connect(&Animation, &QVariantAnimation::finished, &Guard, [this] {
        if (!Zoomed) { // the data may have changed while the view moved back
            ApplyData();
            SetView(Full);
        }
    });

    Series.Title = forceunit::ForceHeading(TForceUnit::Newton);
    Series.OnChanged = [this] {
        DataDirty = true;
        ScheduleRefresh();
    };
    ScheduleRefresh();
}

TGraph TChart::TImpl::Graph() const {
    TGraph graph;
    graph.Title = Title;
    if (!Series.XValuesName.isEmpty())
        graph.XTitle = Series.XValuesName;
    if (!Series.YValuesName.isEmpty())
        graph.YTitle = Series.YValuesName;
    graph.YUnit = Series.YUnit;
    graph.Line = Series.Line();
    if (!graph.Line.Record) {
        graph.X = &Series.XValues();
        graph.Y = &Series.YValues();
        graph.XAscending = Series.XAscending();
    }
    graph.Color = Series.Color;
    graph.Transparency = Series.Transparency;
    graph.View = View;
    graph.Overlay = Overlay;
    graph.Traces = Traces;
    const char* labels[] = {"A", "B"};
    for (int i = 0; i < 2; ++i) {
        if (Cursors[i] >= 0 && size_t(Cursors[i]) < Series.Count())
            graph.Overlay.Cursors.push_back({Series.XValue(size_t(Cursors[i])), QLatin1String(labels[i])});
    }
    return graph;
}

qsizetype TChart::TImpl::Nearest(double x) const {
    const auto count = qsizetype(Series.Count());
    if (count == 0)
        return -1;
    if (Series.XAscending()) {
        // The first point at or right of x (a binary search), or the one before it when nearer.
        qsizetype lo = 0, hi = count;
        while (lo < hi) {
            const qsizetype middle = lo + (hi - lo) / 2;
            if (Series.XValue(size_t(middle)) < x)
                lo = middle + 1;
            else
                hi = middle;
        }
        qsizetype i = lo;
        if (i == count || (i > 0 && x - Series.XValue(size_t(i - 1)) <= Series.XValue(size_t(i)) - x))
            --i;
        return i;
    }
    const std::vector<double>& xs = Series.XValues();
    qsizetype best = -1;
    for (size_t i = 0; i < xs.size(); ++i) {
        if (std::isfinite(xs[i]) && (best < 0 || std::abs(xs[i] - x) < std::abs(xs[best] - x)))
            best = qsizetype(i);
    }
    return best;
}

int TChart::TImpl::CursorAt(QPoint pos) {
    LayOutIfStale();
    if (!Last.Plot.adjusted(-CursorGrip, 0, CursorGrip, 0).contains(pos))
        return -1;
    int found = -1;
    double distance = CursorGrip + 1;
    for (int i = 1; i >= 0; --i) { // B is drawn last, on top
        if (Cursors[i] < 0 || size_t(Cursors[i]) >= Series.Count())
            continue;
        const double d = std::abs(PixelX(Series.XValue(size_t(Cursors[i]))) - pos.x());
        if (d <= CursorGrip && d < distance) {
            distance = d;
            found = i;
        }
    }
    return found;
}

void TChart::TImpl::MoveCursorTo(int which, double pixelX) {
    const TGraphRange& v = Last.View;
    const double x = v.XMin + (std::clamp(pixelX, Last.Plot.left(), Last.Plot.right()) - Last.Plot.left()) /
                                  std::max(1.0, Last.Plot.width()) * (v.XMax - v.XMin);
    const qsizetype point = Nearest(x);
    if (point < 0 || point == Cursors[which])
        return;
    Cursors[which] = point;
    Owner.update(); // the layout and the reduced line stay
    emit Owner.CursorsChanged();
}

void TChart::TImpl::ApplyData() {
    if (!DataDirty)
        return;
    DataDirty = false;
    LayoutDirty = true;
    Full = Series.Line().Record ? FullView(Series.Line(), FitForce)
                                : FullView(Series.XValues(), Series.YValues(), FitForce);
    if (!Traces.empty() && Series.Count() == 0) {
        const TGraphRange traces = FullView(Traces, FitForce);
        Full.XMin = traces.XMin;
        Full.XMax = traces.XMax;
        if (FitForce) {
            Full.YMin = traces.YMin;
            Full.YMax = traces.YMax;
        }
    }
    if (!FitForce) {
        const chart::TForceSpan fixed = chart::FixedForceSpan(Series.YUnit);
        Full.YMin = fixed.Min;
        Full.YMax = fixed.Max;
    }
    chart::WidenForLimits(Full, Overlay.Limits);
    if (!Zoomed && Animation.state() != QAbstractAnimation::Running)
        View = Full;
}

void TChart::TImpl::LayOut() {
    RefreshTimer.stop();
    ApplyData();
    const TGraph graph = Graph();
    // The widget's own pixels: the backing store takes care of a screen's scale.
    Last = LayOutGraph(Owner.contentsRect(), graph, {1.0, Owner.devicePixelRatioF()});
    ReduceGraph(graph, Last, Points);
    ReduceTraces(graph, Last, TracePoints);
    LayoutDirty = false;
    PictureStale = true;
}

void TChart::TImpl::PaintPicture(const TGraph& graph) {
    const QRect area = Owner.contentsRect();
    const double dpr = Owner.devicePixelRatioF();
    if (!PictureStale && Picture.deviceIndependentSize() == QSizeF(area.size()) &&
        Picture.devicePixelRatio() == dpr && PictureColor == graph.Color &&
        PictureTransparency == graph.Transparency)
        return;
    Picture = QImage(area.size() * dpr, QImage::Format_RGB32);
    Picture.setDevicePixelRatio(dpr);
    QPainter painter(&Picture);
    painter.translate(-area.topLeft());
    TGraph bare = graph;
    bare.Overlay.Cursors.clear();
    DrawGraph(painter, bare, Last, Points, TracePoints);
    PictureStale = false;
    PictureColor = graph.Color;
    PictureTransparency = graph.Transparency;
}

void TChart::TImpl::ZoomTo(const TGraphRange& target, bool animated) {
    Animation.stop();
    if (!animated || Owner.ZoomAnimationMs <= 0 || !Owner.isVisible()) {
        SetView(target);
        return;
    }
    Animation.setDuration(Owner.ZoomAnimationMs);
    Animation.setStartValue(AsRect(View));
    Animation.setEndValue(AsRect(target));
    Animation.start();
}

// A rectangle dragged towards the lower right zooms into it, one towards the upper left
// back out to the whole test.
void TChart::TImpl::Dragged(QPoint from, QPoint to) {
    const QPoint move = to - from;
    if (std::abs(move.x()) < DragThreshold && std::abs(move.y()) < DragThreshold)
        return; // a click
    if (move.x() < 0 && move.y() < 0) {
        ZoomOut();
        return;
    }
    LayOutIfStale();
    const QRectF plot = Last.Plot;
    const QRectF box = QRectF(QRect(from, to).normalized()).intersected(plot);
    if (plot.isEmpty() || box.isEmpty())
        return;
    const TGraphRange now = Last.View;
    const double perX = (now.XMax - now.XMin) / plot.width();
    const double perY = (now.YMax - now.YMin) / plot.height();
    if (box.width() * perX < MinZoomSpan || box.height() * perY < MinZoomSpan)
        return; // deeper than any sample or reading could need
    const TGraphRange target{
        now.XMin + (box.left() - plot.left()) * perX, now.XMin + (box.right() - plot.left()) * perX,
        now.YMax - (box.bottom() - plot.top()) * perY, now.YMax - (box.top() - plot.top()) * perY};
    Zoomed = true;
    ZoomTo(target, true);
}

void TChart::TImpl::Scroll(QPoint delta) {
    LayOutIfStale();
    const QRectF plot = Last.Plot;
    if (delta.isNull() || plot.width() < 1 || plot.height() < 1)
        return;
    const TGraphRange now = Last.View;
    const double dx = -delta.x() * (now.XMax - now.XMin) / plot.width();
    const double dy = delta.y() * (now.YMax - now.YMin) / plot.height();
    Zoomed = true;
    SetView({now.XMin + dx, now.XMax + dx, now.YMin + dy, now.YMax + dy});
}

// Around the view's centre or an anchor; not narrower than the zoom limit, and zooming out
// stops at the whole test.
void TChart::TImpl::ZoomBy(double factor, std::optional<QPointF> anchor) {
    ApplyData();
    const TGraphRange now = Target();
    const auto span = [&](double lo, double hi, double full) {
        const double wanted = std::max((hi - lo) * factor, std::min(hi - lo, MinZoomSpan));
        return factor > 1 ? std::min(wanted, std::max(hi - lo, full)) : wanted;
    };
    const double xSpan = span(now.XMin, now.XMax, Full.XMax - Full.XMin);
    const double ySpan = span(now.YMin, now.YMax, Full.YMax - Full.YMin);
    if (factor > 1 && xSpan >= Full.XMax - Full.XMin && ySpan >= Full.YMax - Full.YMin) {
        ZoomOut();
        return;
    }
    // Where the anchor lies in the view (0 to 1 from the left and from the top) stays.
    double rx = 0.5, ry = 0.5;
    if (anchor && Last.Plot.width() > 0 && Last.Plot.height() > 0) {
        rx = std::clamp((anchor->x() - Last.Plot.left()) / Last.Plot.width(), 0.0, 1.0);
        ry = std::clamp((anchor->y() - Last.Plot.top()) / Last.Plot.height(), 0.0, 1.0);
    }
    const double x = now.XMin + rx * (now.XMax - now.XMin), y = now.YMax - ry * (now.YMax - now.YMin);
    Animation.stop();
    Zoomed = true;
    SetView({x - rx * xSpan, x + (1 - rx) * xSpan, y - (1 - ry) * ySpan, y + ry * ySpan});
}

void TChart::TImpl::ScrollBy(double xShare, double yShare) {
    ApplyData();
    const TGraphRange now = Target();
    const double dx = xShare * (now.XMax - now.XMin), dy = yShare * (now.YMax - now.YMin);
    Animation.stop();
    Zoomed = true;
    SetView({now.XMin + dx, now.XMax + dx, now.YMin + dy, now.YMax + dy});
}

void TChart::wheelEvent(QWheelEvent* event) {
    // High-resolution wheels and touchpads send parts of a notch (120 units), some only as
    // pixels: they add up, and the zoom follows every eighth of a notch.
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x() == 0 ? event->pixelDelta().y() : 0;
    if (delta == 0 || Impl->Series.Count() == 0) {
        event->ignore();
        return;
    }
    if ((delta > 0) != (Impl->WheelRest > 0))
        Impl->WheelRest = 0; // a turn the other way starts afresh
    Impl->WheelRest += delta;
    event->accept();
    if (std::abs(Impl->WheelRest) < WheelStep)
        return;
    const double notches = Impl->WheelRest / 120.0;
    Impl->WheelRest = 0;
    Impl->ZoomBy(std::pow(WheelZoomFactor, -notches), event->position());
}

TChart::TChart(QWidget* parent) : QFrame(parent), Impl(std::make_unique<TImpl>(*this)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);       // the form's tab order reaches the chart
    setAttribute(Qt::WA_OpaquePaintEvent); // the graph fills its rectangle, the frame the rest
}

TChart::~TChart() {
    Impl->Series.OnChanged = nullptr;
}

void TChart::SetOverlay(const TGraphOverlay& overlay) {
    Impl->Overlay = overlay;
    Impl->Overlay.Cursors.clear();
    Impl->DataDirty = true; // the limits may widen the full view
    Impl->ApplyData();
    Impl->ScheduleRefresh();
}

bool TChart::CursorsShown() const {
    return Impl->Cursors[0] >= 0;
}

void TChart::SetCursorsShown(bool shown) {
    if (shown == CursorsShown())
        return;
    if (!shown) {
        ClearCursors();
        return;
    }
    const TGraphRange v = Impl->Target();
    const qsizetype a = Impl->Nearest(v.XMin + (v.XMax - v.XMin) / 3);
    const qsizetype b = Impl->Nearest(v.XMin + (v.XMax - v.XMin) * 2 / 3);
    if (a >= 0)
        SetCursorPoints(a, b);
}

qsizetype TChart::CursorPoint(int which) const {
    return which == 0 || which == 1 ? Impl->Cursors[which] : -1;
}

void TChart::SetCursorPoints(qsizetype a, qsizetype b) {
    const qsizetype count = qsizetype(Impl->Series.Count());
    if (count == 0)
        return;
    Impl->Cursors[0] = std::clamp<qsizetype>(a, 0, count - 1);
    Impl->Cursors[1] = std::clamp<qsizetype>(b, 0, count - 1);
    update();
}

void TChart::ClearCursors() {
    Impl->Cursors[0] = Impl->Cursors[1] = -1;
    Impl->DraggedCursor = -1;
    update();
}

qsizetype TChart::NearestPoint(double x) const {
    return Impl->Nearest(x);
}

double TChart::PointPixelX(qsizetype point) const {
    Impl->LayOutIfStale();
    if (point < 0 || size_t(point) >= Impl->Series.Count())
        return 0;
    return Impl->PixelX(Impl->Series.XValue(size_t(point)));
}

long long TChart::PaintCount() const {
    return Impl->Paints;
}

void TChart::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    Impl->LayOutIfStale();
    ++Impl->Paints;
    QPainter painter(this);
    const TGraph graph = Impl->Graph();
    if (graph.Traces.empty() && !contentsRect().isEmpty()) { // nothing is drawn after the cursors
        Impl->PaintPicture(graph);
        painter.drawImage(contentsRect().topLeft(), Impl->Picture);
        DrawCursors(painter, graph, Impl->Last);
    } else {
        DrawGraph(painter, graph, Impl->Last, Impl->Points, Impl->TracePoints);
    }
    if (hasFocus()) { // where the keys go; never part of a picture or a print
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = contentsRect().adjusted(2, 2, -2, -2);
        option.backgroundColor = Qt::white;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void TChart::keyPressEvent(QKeyEvent* event) {
    // Shift is part of '+' on many keyboards; other modifiers belong to shortcuts.
    if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) {
        QFrame::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        Impl->ZoomBy(1 / KeyZoomFactor);
        break;
    case Qt::Key_Minus:
        Impl->ZoomBy(KeyZoomFactor);
        break;
    case Qt::Key_Left:
        Impl->ScrollBy(-KeyScrollShare, 0);
        break;
    case Qt::Key_Right:
        Impl->ScrollBy(KeyScrollShare, 0);
        break;
    case Qt::Key_Up:
        Impl->ScrollBy(0, KeyScrollShare);
        break;
    case Qt::Key_Down:
        Impl->ScrollBy(0, -KeyScrollShare);
        break;
    case Qt::Key_Home:
    case Qt::Key_0:
        Impl->ZoomOut();
        break;
    case Qt::Key_C:
        SetCursorsShown(!CursorsShown());
        emit CursorsChanged();
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TChart::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    update();
}

void TChart::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

void TChart::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Impl->ScheduleRefresh();
}

void TChart::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && (Impl->DraggedCursor = Impl->CursorAt(pos)) >= 0) {
        Impl->Dragging = Qt::LeftButton; // a cursor, not a zoom rectangle
    } else if (event->button() == Qt::LeftButton) {
        Impl->Dragging = Qt::LeftButton;
        Impl->Start = pos;
        Impl->Band->setGeometry(QRect(pos, QSize()));
        Impl->Band->show();
    } else if (event->button() == Qt::MiddleButton) {
        Impl->Dragging = Qt::MiddleButton;
        Impl->Start = pos;
        Impl->Animation.stop();
    } else {
        QFrame::mousePressEvent(event); // the right button belongs to the context menu
        return;
    }
    event->accept();
}

void TChart::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (Impl->Dragging == Qt::LeftButton && Impl->DraggedCursor >= 0) {
        Impl->MoveCursorTo(Impl->DraggedCursor, pos.x());
    } else if (Impl->Dragging == Qt::LeftButton) {
        Impl->Band->setGeometry(QRect(Impl->Start, pos).normalized());
    } else if (Impl->Dragging == Qt::MiddleButton) {
        Impl->Scroll(pos - Impl->Start);
        Impl->Start = pos;
    } else {
        QFrame::mouseMoveEvent(event);
        return;
    }
    event->accept();
}

void TChart::mouseReleaseEvent(QMouseEvent* event) {
    if (Impl->Dragging == Qt::NoButton || event->button() != Impl->Dragging) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (Impl->Dragging == Qt::LeftButton && Impl->DraggedCursor >= 0) {
        Impl->MoveCursorTo(Impl->DraggedCursor, pos.x());
        Impl->DraggedCursor = -1;
    } else if (Impl->Dragging == Qt::LeftButton) {
        Impl->Band->hide();
        Impl->Dragged(Impl->Start, pos);
    } else {
        Impl->Scroll(pos - Impl->Start);
    }
    Impl->Dragging = Qt::NoButton;
    event->accept();
}

void TChart::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QFrame::mouseDoubleClickEvent(event);
        return;
    }
    Impl->ZoomOut();
    event->accept();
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
    Impl->ApplyData(); // the full range must know the latest points
    Impl->SetView(Impl->Full);
}

void TChart::SetTraces(std::vector<TGraphTrace> traces) {
    Impl->Traces = std::move(traces);
    Impl->TracePoints.clear();
    Impl->DataDirty = true;
    Impl->ApplyData();
    Impl->ScheduleRefresh();
}

const std::vector<TGraphTrace>& TChart::Traces() const {
    return Impl->Traces;
}

bool TChart::FitForceAxis() const {
    return Impl->FitForce;
}

void TChart::SetFitForceAxis(bool fit) {
    if (fit == Impl->FitForce)
        return;
    Impl->FitForce = fit;
    Impl->DataDirty = true; // the full view changes; an unzoomed view follows it
    Impl->ApplyData();
    Impl->ScheduleRefresh();
}

QStringList TChart::OffScaleTexts() const {
    Impl->LayOutIfStale();
    const chart::TOffScale off = chart::FindOffScale(Impl->Points, Impl->Last.View);
    QStringList texts;
    if (off.Above)
        texts << chart::OffScaleText(off.AboveValue, true, Impl->Series.YUnit);
    if (off.Below)
        texts << chart::OffScaleText(off.BelowValue, false, Impl->Series.YUnit);
    return texts;
}

QImage TChart::ToImage() const {
    Impl->LayOutIfStale(); // the steps read afterwards are those of the picture's view
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintGraph(painter, image.rect(), CurrentGraph(), 0);
    return image;
}

void TChart::CopyToClipboardBitmap() const {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(ToImage());
}

void TChart::PrintPartial(QPainter& painter, const QRect& rect) {
    PaintGraph(painter, rect, CurrentGraph(), PrintResolution);
}

TChart::TRange TChart::ViewRange() const {
    Impl->ApplyData();
    const TGraphRange& v = Impl->View;
    return {v.XMin, v.XMax, v.YMin, v.YMax};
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
    qsizetype count = Impl->Points.size();
    for (const QList<QPointF>& trace : Impl->TracePoints)
        count += trace.size();
    return count;
}
void TChart::RefreshNow() {
    Impl->LayOut();
    update();
}

TGraph TChart::CurrentGraph() const {
    Impl->ApplyData();
    return Impl->Graph();
}
