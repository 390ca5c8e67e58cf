#include "plot/GraphPainter.h"
#include "plot/LabelPlacement.h"

#include "plot/AxisSteps.h"
#include "plot/ForceScale.h"
#include "plot/SeriesReduction.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

using chart::MinorTicks;
using chart::TimeMinLabelStep;

// Logical pixels of the layout.
constexpr double ScreenDpi = 96.0; // a logical pixel is 1/96 inch on paper
constexpr double Margin = 4;       // between the rectangle's edges and what is drawn
constexpr double TitleTop = 4;     // above the first title line
constexpr double TitleGap = 4;     // between the title and the plot
constexpr double Gap = 4;          // between labels, ticks and axis titles
constexpr double Tick = 4;         // a labelled tick; minor ticks are half as long
constexpr double LabelSpacing = 2; // between two force labels, above their own height
constexpr double Arrow = 5;        // the off-scale marker's triangle, from base to tip
const QColor GridColor(225, 225, 225);
const QColor ShadowColor(160, 160, 160);
const QColor OffScaleColor(176, 0, 0);
const QColor ShadeColor(255, 170, 0, 40); // an application's span
const QColor MarkColor(160, 90, 0);       // onset, peak and plateau
const QColor LimitColor(200, 0, 120);     // a profile's limit
const QColor CursorColor(0, 130, 60);     // cursors A and B
const QColor LegendFrame(160, 160, 160);
constexpr double Swatch = 16;      // the legend's short line in a trace's colour
constexpr double TraceWidth = 1.5; // several tests' lines: a little stronger than one test's

// The application font in pixels: its pixel size, or its point size at the screen's dpi.
double BaseFontPixels(const QFont& font) {
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : ScreenDpi;
    return font.pointSizeF() * dpi / 72.0;
}

QFont GraphFont(bool bold) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, qRound(BaseFontPixels(font))));
    font.setBold(bold);
    // Unhinted glyphs keep their proportions when the layout is scaled onto a page.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The fonts and what the layout measures with them, in logical pixels.
struct TMetrics {
    TMetrics()
        : LabelFont(GraphFont(false)), TitleFont(GraphFont(true)), Labels(LabelFont), Titles(TitleFont) {}
    QFont LabelFont;
    QFont TitleFont;
    QFontMetricsF Labels;
    QFontMetricsF Titles;

    double Width(const QString& text) const { return Labels.horizontalAdvance(text); }
};

// A title whose lines are all empty shows nothing and takes no room.
bool TitleShown(const QStringList& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const QString& l) { return !l.isEmpty(); });
}

// Labels stand at k * step for k from First to Last.
struct TLabelRun {
    double First = 0;
    double Last = -1;
};
// No more labels than an axis can hold: a view no step could label (an endless one) gets none.
constexpr int MaxLabels = 10'000;
TLabelRun LabelsOf(double lo, double hi, double step) {
    if (!(step > 0) || chart::LabelCount(lo, hi, step) == 0 || chart::LabelCount(lo, hi, step) > MaxLabels)
        return {};
    return {std::ceil(lo / step - 1e-9), std::floor(hi / step + 1e-9)};
}

double WidestLabel(const TMetrics& m, double lo, double hi, double step) {
    const TLabelRun run = LabelsOf(lo, hi, step);
    if (run.Last < run.First)
        return 0;
    return std::max(m.Width(chart::FormatLabel(run.First * step, step)),
                    m.Width(chart::FormatLabel(run.Last * step, step)));
}

// Positions of one-pixel lines on whole device dots, so grid and frame stay sharp.
struct TSnap {
    double Dots;
    double Width; // the pen's width in dots
    double operator()(double v) const { return (std::round(v * Dots - Width / 2) + Width / 2) / Dots; }
};

// A triangle pointing out of the plot at x on its top (or bottom) edge, with the text beside
// it on a white ground, kept inside the plot.
void DrawOffScaleMarker(QPainter& painter, const TMetrics& m, const QRectF& plot, double x, bool top,
                        const QString& text) {
    x = std::clamp(x, plot.left() + Arrow, plot.right() - Arrow);
    const double edge = top ? plot.top() + 1 : plot.bottom() - 1;
    const double base = top ? edge + Arrow + 1 : edge - Arrow - 1;
    const QPointF triangle[3] = {{x, edge}, {x - Arrow, base}, {x + Arrow, base}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(OffScaleColor);
    painter.drawPolygon(triangle, 3);

    const double width = m.Width(text) + 2 * Gap;
    const double height = m.Labels.height();
    const double left =
        std::clamp(x - width / 2, plot.left() + 1, std::max(plot.left() + 1, plot.right() - 1 - width));
    const QRectF box(left, top ? base + 1 : base - 1 - height, width, height);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRect(box);
    painter.setPen(OffScaleColor);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.setBrush(Qt::NoBrush);
}

// Where a small label with its left (or right) edge at x and its top at y goes, kept inside
// the plot.
QRectF TagBox(const TMetrics& m, const QRectF& plot, double x, double y, const QString& text,
              bool rightAligned = false) {
    const double width = m.Width(text) + 2 * Gap;
    const double height = m.Labels.height();
    double left = rightAligned ? x - width : x;
    left = std::clamp(left, plot.left() + 1, std::max(plot.left() + 1, plot.right() - 1 - width));
    const double top = std::clamp(y, plot.top() + 1, std::max(plot.top() + 1, plot.bottom() - 1 - height));
    return QRectF(left, top, width, height);
}

void DrawTagIn(QPainter& painter, const QRectF& box, const QString& text, const QColor& color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRect(box);
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.setBrush(Qt::NoBrush);
}

// A small label on a white ground with its left (or right) edge at x, kept inside the plot.
void DrawTag(QPainter& painter, const TMetrics& m, const QRectF& plot, double x, double y,
             const QString& text, const QColor& color, bool rightAligned = false) {
    DrawTagIn(painter, TagBox(m, plot, x, y, text, rightAligned), text, color);
}

// The applications' shading, numbers and marks; drawn under the line.
void DrawApplications(QPainter& painter, const TMetrics& m, const QRectF& plot, const TGraphOverlay& overlay,
                      const auto& toX, const auto& toY) {
    for (size_t i = 0; i < overlay.Applications.size(); ++i) {
        const TGraphApplication& a = overlay.Applications[i];
        const double x0 = std::max(plot.left(), toX(a.StartX));
        const double x1 = std::min(plot.right(), toX(a.EndX));
        if (x1 >= x0)
            painter.fillRect(QRectF(QPointF(x0, plot.top()), QPointF(std::max(x1, x0 + 1), plot.bottom())),
                             ShadeColor);
        // The onset: a dashed line at the start; the application's number at the top.
        painter.setPen(QPen(MarkColor, 1, Qt::DashLine));
        painter.drawLine(QPointF(toX(a.StartX), plot.top()), QPointF(toX(a.StartX), plot.bottom()));
        if (toX(a.StartX) >= plot.left() - 1 && toX(a.StartX) <= plot.right() + 1)
            DrawTag(painter, m, plot, toX(a.StartX) + 1, plot.bottom() - m.Labels.height() - 1,
                    a.OpenEnded
                        //: The tag of an application still pressed at the last sample: %1 is its number.
                        ? QCoreApplication::translate("Graph", "%1 open").arg(i + 1)
                        : QString::number(i + 1),
                    MarkColor);
        if (a.HasPlateau) {
            painter.setPen(QPen(MarkColor, 2, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(toX(a.PlateauStartX), toY(a.PlateauY)),
                             QPointF(toX(a.PlateauEndX), toY(a.PlateauY)));
        }
    }
}

void DrawCursorLines(QPainter& painter, const TMetrics& m, const QRectF& plot, const TGraphOverlay& overlay,
                     const auto& toX) {
    for (const TGraphCursor& cursor : overlay.Cursors) {
        const double x = toX(cursor.X);
        if (x < plot.left() - 1 || x > plot.right() + 1)
            continue;
        painter.setPen(QPen(CursorColor, 1.5));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        DrawTag(painter, m, plot, x + 2, plot.top() + 2, cursor.Label, CursorColor);
    }
}

// Peak marks, limit lines and cursors; drawn over the line. A limit's text goes above or
// below its line, at the right, left or middle, wherever it hides the least of the content;
// the labels placed are added to it.
void DrawMarks(QPainter& painter, const TMetrics& m, const QRectF& plot, const TGraphOverlay& overlay,
               const auto& toX, const auto& toY, TPlotContent& content) {
    for (const TGraphApplication& a : overlay.Applications) {
        const QPointF peak(toX(a.PeakX), toY(a.PeakY));
        painter.setPen(QPen(MarkColor, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(peak, 3.5, 3.5);
    }
    for (const TGraphLimit& limit : overlay.Limits) {
        const double y = toY(limit.Y);
        if (y < plot.top() - 1 || y > plot.bottom() + 1)
            continue;
        painter.setPen(QPen(LimitColor, 1.5, Qt::DashLine));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        // The usual place first: above its line at the right, or below it where the plot's top
        // leaves no room.
        const double above = y - m.Labels.height() - 1;
        const double width = m.Width(limit.Text) + 2 * Gap;
        std::vector<QRectF> places;
        for (const double top : {above >= plot.top() + 1 ? above : y + 2, y + 2, above})
            for (const double x : {plot.right() - 2 - width, plot.left() + 2, plot.center().x() - width / 2})
                places.push_back(TagBox(m, plot, x, top, limit.Text));
        const QRectF box = places[LeastHiding(places, content)];
        DrawTagIn(painter, box, limit.Text, LimitColor);
        content.Labels.push_back(box);
    }
    DrawCursorLines(painter, m, plot, overlay, toX);
}

// The legend in the plot's top right corner: one row per labelled trace, as many as fit.
struct TLegend {
    QRectF Box; // empty when there is nothing to show or no room
    double Row = 0;
    struct TEntry {
        QString Text;
        QColor Color;
        bool Swatch = true;
        bool Bold = false;
    };
    std::vector<TEntry> Entries;
};

TLegend LayOutLegend(const TMetrics& m, const QRectF& plot, const std::vector<TGraphTrace>& traces) {
    TLegend legend;
    std::vector<const TGraphTrace*> labelled;
    for (const TGraphTrace& trace : traces)
        if (!trace.Label.isEmpty())
            labelled.push_back(&trace);
    legend.Row = m.Labels.height() + 1;
    const double textRoom = plot.width() * 0.6 - 3 * Gap - Swatch;
    const int rows = static_cast<int>((plot.height() - 4 * Gap) / legend.Row);
    if (labelled.empty() || textRoom < m.Width(QStringLiteral("MMMM")) || rows < 1)
        return legend;
    const size_t shown = labelled.size() <= static_cast<size_t>(rows) ? labelled.size() : rows - 1;
    double widest = 0;
    for (size_t i = 0; i < shown; ++i) {
        const QString text = m.Labels.elidedText(labelled[i]->Label, Qt::ElideRight, textRoom);
        widest = std::max(widest, m.Width(text));
        legend.Entries.push_back({text, labelled[i]->Color, true, labelled[i]->Bold});
    }
    if (shown < labelled.size()) {
        //: The legend's last line when not every test fits in it.
        const QString more = QCoreApplication::translate("Graph", "and %1 more").arg(labelled.size() - shown);
        widest = std::max(widest, m.Width(more));
        legend.Entries.push_back({more, Qt::black, false, false});
    }
    const double width = 3 * Gap + Swatch + widest;
    const double height = legend.Entries.size() * legend.Row + Gap;
    legend.Box = QRectF(plot.right() - Gap - width, plot.top() + Gap, width, height);
    return legend;
}

// The legend moved to the corner of the plot where it hides the least of the lines: top
// right unless another corner covers fewer of their points and midpoints.
void PlaceLegend(TLegend& legend, const QRectF& plot, const TPlotContent& content) {
    if (legend.Box.isEmpty())
        return;
    const QSizeF size = legend.Box.size();
    const double left = plot.left() + Gap, top = plot.top() + Gap;
    const double right = plot.right() - Gap - size.width(), bottom = plot.bottom() - Gap - size.height();
    const std::vector<QRectF> corners = {QRectF(QPointF(right, top), size), QRectF(QPointF(left, top), size),
                                         QRectF(QPointF(right, bottom), size),
                                         QRectF(QPointF(left, bottom), size)};
    legend.Box = corners[LeastHiding(corners, content)];
}

void DrawLegend(QPainter& painter, const TMetrics& m, const TLegend& legend) {
    if (legend.Box.isEmpty())
        return;
    painter.setPen(QPen(LegendFrame, 1));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(legend.Box);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(m.LabelFont);
    for (size_t i = 0; i < legend.Entries.size(); ++i) {
        const TLegend::TEntry& entry = legend.Entries[i];
        const double top = legend.Box.top() + Gap / 2 + i * legend.Row;
        const double middle = top + legend.Row / 2;
        const double left = legend.Box.left() + Gap;
        if (entry.Swatch) {
            painter.setPen(QPen(entry.Color, entry.Bold ? 5 : 3, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(left, middle), QPointF(left + Swatch, middle));
        }
        painter.setPen(Qt::black);
        painter.drawText(QPointF(left + Swatch + Gap, middle + (m.Labels.ascent() - m.Labels.descent()) / 2),
                         entry.Text);
    }
}

// The more extreme of two findings above and below the scale.
void MergeOffScale(chart::TOffScale& into, const chart::TOffScale& other) {
    if (other.Above && (!into.Above || other.AboveValue > into.AboveValue)) {
        into.Above = true;
        into.AboveValue = other.AboveValue;
        into.AboveX = other.AboveX;
    }
    if (other.Below && (!into.Below || other.BelowValue < into.BelowValue)) {
        into.Below = true;
        into.BelowValue = other.BelowValue;
        into.BelowX = other.BelowX;
    }
}

} // namespace

std::vector<QColor> TracePalette(int count) {
    static const QColor Strong[] = {{0, 90, 181},   {214, 40, 40}, {0, 135, 60},   {230, 120, 0},
                                    {120, 60, 170}, {0, 145, 155}, {190, 40, 140}, {125, 80, 35},
                                    {80, 80, 80},   {150, 140, 0}};
    constexpr int StrongCount = static_cast<int>(std::size(Strong));
    std::vector<QColor> colors;
    colors.reserve(static_cast<size_t>(std::max(0, count)));
    for (int i = 0; i < count; ++i) {
        if (i < StrongCount) {
            colors.push_back(Strong[i]);
            continue;
        }
        // The golden angle keeps neighbours' hues apart however many there are; the shades
        // stay dark enough for white paper.
        const int k = i - StrongCount;
        const int hue = static_cast<int>(std::fmod(15 + k * 137.508, 360.0));
        colors.push_back(QColor::fromHsv(hue, k % 2 ? 255 : 200, k % 2 ? 150 : 200));
    }
    return colors;
}

TGraphRange FullView(const std::vector<TGraphTrace>& traces, bool fitForce) {
    TGraphRange range;
    bool anyX = false, anyY = false;
    for (const TGraphTrace& trace : traces) {
        if (!trace.X || !trace.Y)
            continue;
        const chart::TXRange finite = chart::FiniteXRange(*trace.X, *trace.Y);
        if (!finite.Valid)
            continue;
        const double lo = finite.Min + trace.XOffset, hi = finite.Max + trace.XOffset;
        range.XMin = anyX ? std::min(range.XMin, lo) : lo;
        range.XMax = anyX ? std::max(range.XMax, hi) : hi;
        anyX = true;
        if (fitForce) {
            const chart::TForceSpan span = chart::FittedForceSpan(*trace.X, *trace.Y);
            range.YMin = anyY ? std::min(range.YMin, span.Min) : span.Min;
            range.YMax = anyY ? std::max(range.YMax, span.Max) : span.Max;
            anyY = true;
        }
    }
    if (anyX && !(range.XMax > range.XMin)) {
        range.XMin -= 0.5;
        range.XMax += 0.5;
    }
    return range;
}

TGraphRange FullView(const std::vector<double>& x, const std::vector<double>& y, bool fitForce) {
    TGraphRange range;
    if (fitForce) {
        const chart::TForceSpan span = chart::FittedForceSpan(x, y);
        range.YMin = span.Min;
        range.YMax = span.Max;
    }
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

TGraphRange FullView(const TSampleLine& line, bool fitForce) {
    TGraphRange range;
    if (fitForce) {
        const chart::TForceSpan span = chart::FittedForceSpan(line);
        range.YMin = span.Min;
        range.YMax = span.Max;
    }
    if (const size_t n = line.Count(); n > 0) {
        range.XMin = line.X(0);
        range.XMax = line.X(n - 1);
        if (!(range.XMax > range.XMin)) {
            range.XMin -= 0.5;
            range.XMax += 0.5;
        }
    }
    return range;
}

TGraphScale GraphScaleFor(const QPainter& painter, int printResolution) {
    const QPaintDevice* device = painter.device();
    const double percent = printResolution < 0 ? -printResolution / 100.0 : 1.0;
    const double dotsPerPixel = (device ? device->logicalDpiY() : ScreenDpi) / ScreenDpi * percent;
    const QTransform toDevice = painter.combinedTransform();
    const double dotsPerUnit = std::max(1e-9, std::hypot(toDevice.m21(), toDevice.m22()));
    return {dotsPerPixel / dotsPerUnit, dotsPerUnit};
}

TGraphLayout LayOutGraph(const QRect& rect, const TGraph& graph, const TGraphScale& scale) {
    TGraphLayout layout;
    layout.Area = QRectF(rect);
    layout.Scale = scale;
    TGraphRange& view = layout.View;
    view = graph.View;
    // A view beyond the doubles' range is drawn as the unit square rather than not at all.
    for (double* edge : {&view.XMin, &view.XMax, &view.YMin, &view.YMax})
        if (!std::isfinite(*edge))
            *edge = edge == &view.XMin || edge == &view.YMin ? 0.0 : 1.0;
    if (!(view.XMax > view.XMin))
        view.XMax = view.XMin + 1.0;
    if (!(view.YMax > view.YMin))
        view.YMax = view.YMin + 1.0;
    if (rect.isEmpty() || !(scale.Pixel > 0))
        return layout;

    // In logical pixels from here on.
    const TMetrics m;
    const double p = scale.Pixel;
    const QRectF area(layout.Area.topLeft() / p, layout.Area.size() / p);

    // Top to bottom: the title, half a force label over the plot's top edge, the plot, ticks,
    // the time labels and the time axis' title.
    const double titleRoom = TitleShown(graph.Title)
                                 ? TitleTop + graph.Title.size() * m.Titles.lineSpacing() + 1 + TitleGap
                                 : Margin;
    const double top = area.top() + titleRoom + m.Labels.height() / 2;
    const double bottom = area.bottom() - Margin - m.Titles.height() - Gap - m.Labels.height() - Gap - Tick;
    layout.YStep = chart::ChooseLabelStep(view.YMin, view.YMax, graph.YMinStep, bottom - top,
                                          [&](double) { return m.Labels.height() + LabelSpacing; });

    // Left to right: the force axis' title, its labels for the chosen step, ticks, the plot,
    // and room for half the widest time label at the right edge (no step has wider ones than
    // the finest, which has the most decimals).
    const bool dates = graph.XDays.isValid();
    const double finest = chart::FinestLabelStep(view.XMin, view.XMax, TimeMinLabelStep);
    const double halfTime =
        (dates ? std::max(m.Width(chart::DateLabel(graph.XDays.addDays(qint64(std::floor(view.XMin))))),
                          m.Width(chart::DateLabel(graph.XDays.addDays(qint64(std::floor(view.XMax))))))
               : std::max(m.Width(chart::FormatLabel(view.XMin, finest)),
                          m.Width(chart::FormatLabel(view.XMax, finest)))) /
        2;
    const double left = std::max(area.left() + Margin + m.Titles.height() + Gap +
                                     WidestLabel(m, view.YMin, view.YMax, layout.YStep) + Gap + Tick,
                                 area.left() + Margin + halfTime);
    const double right = area.right() - Margin - halfTime;
    if (!(right - left >= 1) || !(bottom - top >= 1))
        return layout; // no room for a plot

    // Edges on whole device dots keep the frame sharp.
    const double dots = p * scale.DotsPerUnit;
    const QRectF plot(QPointF(std::round(left * dots) / dots, std::round(top * dots) / dots),
                      QPointF(std::round(right * dots) / dots, std::round(bottom * dots) / dots));
    const double spacing = m.Width(QStringLiteral("00"));
    if (dates)
        layout.XDateStep =
            chart::ChooseDateStep(graph.XDays, view.XMin, view.XMax, plot.width(),
                                  [&](const QString& label) { return m.Width(label) + spacing; });
    else
        layout.XStep =
            chart::ChooseLabelStep(view.XMin, view.XMax, TimeMinLabelStep, plot.width(), [&](double step) {
                return WidestLabel(m, view.XMin, view.XMax, step) + spacing;
            });
    layout.Columns = std::max(1, qRound(plot.width() * dots));
    layout.Plot = QRectF(plot.topLeft() * p, plot.size() * p);
    return layout;
}

void ReduceGraph(const TGraph& graph, const TGraphLayout& layout, QList<QPointF>& points) {
    points.clear();
    if (graph.Line.Record && !layout.Plot.isEmpty())
        chart::ReduceForDrawing(graph.Line, layout.View.XMin, layout.View.XMax, layout.Columns, points);
    else if (graph.X && graph.Y && !layout.Plot.isEmpty())
        chart::ReduceForDrawing(*graph.X, *graph.Y, graph.XAscending, layout.View.XMin, layout.View.XMax,
                                layout.Columns, points);
}

void ReduceTraces(const TGraph& graph, const TGraphLayout& layout, TTracePoints& traces) {
    traces.resize(graph.Traces.size());
    for (size_t i = 0; i < graph.Traces.size(); ++i) {
        const TGraphTrace& trace = graph.Traces[i];
        QList<QPointF>& points = traces[i];
        points.clear();
        if (!trace.X || !trace.Y || layout.Plot.isEmpty())
            continue;
        const double offset = trace.XOffset;
        chart::ReduceForDrawing(*trace.X, *trace.Y, trace.XAscending, layout.View.XMin - offset,
                                layout.View.XMax - offset, layout.Columns, points);
        if (offset != 0)
            for (QPointF& point : points)
                point.rx() += offset;
    }
}

std::vector<TAxisLabel> XAxisLabels(const TGraph& graph, const TGraphLayout& layout) {
    std::vector<TAxisLabel> labels;
    const TGraphRange& view = layout.View;
    if (graph.XDays.isValid()) {
        for (const chart::TDateTick& tick : chart::DateTicks(graph.XDays, view.XMin, view.XMax,
                                                             layout.XDateStep, QLocale().firstDayOfWeek()))
            labels.push_back({tick.X, chart::DateLabel(tick.Day)});
        return labels;
    }
    const TLabelRun run = LabelsOf(view.XMin, view.XMax, layout.XStep);
    for (double k = run.First; k <= run.Last; ++k)
        labels.push_back({k * layout.XStep, chart::FormatLabel(k * layout.XStep, layout.XStep)});
    return labels;
}

QStringList LegendLines(const TGraph& graph, const TGraphLayout& layout) {
    const double p = layout.Scale.Pixel;
    QStringList lines;
    if (layout.Plot.isEmpty() || !(p > 0))
        return lines;
    const TMetrics m;
    const TLegend legend =
        LayOutLegend(m, QRectF(layout.Plot.topLeft() / p, layout.Plot.size() / p), graph.Traces);
    for (const TLegend::TEntry& entry : legend.Entries)
        lines << entry.Text;
    return lines;
}

void DrawGraph(QPainter& painter, const TGraph& graph, const TGraphLayout& layout,
               const QList<QPointF>& points, const TTracePoints& traces) {
    const double p = layout.Scale.Pixel;
    if (layout.Area.isEmpty() || !(p > 0))
        return;
    painter.save();
    painter.setClipRect(layout.Area, Qt::IntersectClip);
    painter.fillRect(layout.Area, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // In logical pixels from here on.
    painter.scale(p, p);
    const TMetrics m;
    const QRectF area(layout.Area.topLeft() / p, layout.Area.size() / p);
    const QRectF plot(layout.Plot.topLeft() / p, layout.Plot.size() / p);
    const TGraphRange& view = layout.View;
    const double dots = p * layout.Scale.DotsPerUnit;
    const TSnap snap{dots, std::max(1.0, std::round(dots))};

    // The title lines, each with its shadow one pixel right and down.
    if (TitleShown(graph.Title)) {
        painter.setFont(m.TitleFont);
        const double lineHeight = m.Titles.lineSpacing();
        for (qsizetype i = 0; i < graph.Title.size(); ++i) {
            const QRectF box(area.left(), area.top() + TitleTop + i * lineHeight, area.width(), lineHeight);
            painter.setPen(ShadowColor);
            painter.drawText(box.translated(1, 1), Qt::AlignHCenter | Qt::AlignTop, graph.Title[i]);
            painter.setPen(Qt::black);
            painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, graph.Title[i]);
        }
    }
    if (plot.isEmpty()) {
        painter.restore();
        return;
    }

    const auto toX = [&](double x) {
        return plot.left() + (x - view.XMin) / (view.XMax - view.XMin) * plot.width();
    };
    const auto toY = [&](double y) {
        return plot.bottom() - (y - view.YMin) / (view.YMax - view.YMin) * plot.height();
    };
    const QPen gridPen(GridColor, 1);
    const QPen axisPen(Qt::black, 1);
    constexpr double minorTick = Tick / 2;

    // Force axis: grid lines and labels at the step; the time axis alike, labels centred
    // under their ticks.
    painter.setFont(m.LabelFont);
    const TLabelRun yRun = LabelsOf(view.YMin, view.YMax, layout.YStep);
    for (double k = yRun.First; k <= yRun.Last; ++k) {
        const double value = k * layout.YStep;
        const double y = snap(toY(value));
        painter.setPen(gridPen);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(axisPen);
        painter.drawLine(QPointF(plot.left() - Tick, y), QPointF(plot.left(), y));
        const QString text = chart::FormatLabel(value, layout.YStep);
        painter.drawText(QPointF(plot.left() - Tick - Gap - m.Width(text),
                                 toY(value) + (m.Labels.ascent() - m.Labels.descent()) / 2),
                         text);
    }
    for (const TAxisLabel& label : XAxisLabels(graph, layout)) {
        const double x = snap(toX(label.X));
        painter.setPen(gridPen);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(axisPen);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + Tick));
        painter.drawText(
            QPointF(toX(label.X) - m.Width(label.Text) / 2, plot.bottom() + Tick + Gap + m.Labels.ascent()),
            label.Text);
    }
    // Minor ticks between the labels, and beyond the outer ones as far as the axis goes.
    painter.setPen(axisPen);
    const auto minorTicks = [](double lo, double hi, double step, const auto& draw) {
        const TLabelRun run = LabelsOf(lo, hi, step);
        const double first = run.Last < run.First ? std::floor(lo / step) : run.First - 1;
        const double last = run.Last < run.First ? first : run.Last;
        for (double k = first; k <= last; ++k)
            for (int i = 1; i <= MinorTicks; ++i) {
                const double v = (k + static_cast<double>(i) / (MinorTicks + 1)) * step;
                if (v >= lo && v <= hi)
                    draw(v);
            }
    };
    minorTicks(view.YMin, view.YMax, layout.YStep, [&](double v) {
        const double y = snap(toY(v));
        painter.drawLine(QPointF(plot.left() - minorTick, y), QPointF(plot.left(), y));
    });
    const auto xMinorTick = [&](double v) {
        const double x = snap(toX(v));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + minorTick));
    };
    if (!graph.XDays.isValid())
        minorTicks(view.XMin, view.XMax, layout.XStep, xMinorTick);
    else if (const std::optional<chart::TDateStep> minor = chart::MinorDateStep(layout.XDateStep)) {
        // Only where they stand apart: days under a month of a few pixels would blacken the axis.
        const std::vector<chart::TDateTick> ticks =
            chart::DateTicks(graph.XDays, view.XMin, view.XMax, *minor, QLocale().firstDayOfWeek());
        if (double(ticks.size()) * 3 <= plot.width())
            for (const chart::TDateTick& tick : ticks)
                xMinorTick(tick.X);
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(snap(plot.left()), snap(plot.top())),
                            QPointF(snap(plot.right()), snap(plot.bottom()))));

    // Axis titles, the force title turned to read upwards.
    painter.setFont(m.TitleFont);
    painter.drawText(QPointF(plot.center().x() - m.Titles.horizontalAdvance(graph.XTitle) / 2,
                             area.bottom() - Margin - m.Titles.descent()),
                     graph.XTitle);
    painter.save();
    painter.translate(area.left() + Margin + m.Titles.ascent(),
                      plot.center().y() + m.Titles.horizontalAdvance(graph.YTitle) / 2);
    painter.rotate(-90);
    painter.drawText(QPointF(0, 0), graph.YTitle);
    painter.restore();

    // The analysis' shading under the line, clipped to the plot.
    painter.save();
    painter.setClipRect(plot, Qt::IntersectClip);
    painter.setFont(m.LabelFont);
    DrawApplications(painter, m, plot, graph.Overlay, toX, toY);
    painter.restore();

    // The line, clipped to the plot.
    const auto pathOf = [&](const QList<QPointF>& line) {
        QPainterPath path;
        path.moveTo(toX(line.front().x()), toY(line.front().y()));
        for (qsizetype i = 1; i < line.size(); ++i)
            path.lineTo(toX(line[i].x()), toY(line[i].y()));
        return path;
    };
    chart::TOffScale off;
    bool drawn = false;
    if (!points.isEmpty()) {
        QColor color = graph.Color;
        color.setAlphaF(std::clamp(1.0 - graph.Transparency / 100.0, 0.0, 1.0));
        painter.setClipRect(plot, Qt::IntersectClip);
        painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(pathOf(points));
        if (graph.Dots && double(points.size()) * 4 <= plot.width()) {
            painter.setBrush(color);
            for (const QPointF& point : points)
                painter.drawEllipse(QPointF(toX(point.x()), toY(point.y())), 1.5, 1.5);
            painter.setBrush(Qt::NoBrush);
        }
        off = chart::FindOffScale(points, view);
        drawn = true;
    }
    for (size_t i = 0; i < traces.size() && i < graph.Traces.size(); ++i) {
        if (traces[i].isEmpty())
            continue;
        painter.setClipRect(plot, Qt::IntersectClip);
        painter.setPen(QPen(graph.Traces[i].Color, graph.Traces[i].Bold ? 2 * TraceWidth : TraceWidth,
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(pathOf(traces[i]));
        MergeOffScale(off, chart::FindOffScale(traces[i], view));
        drawn = true;
    }
    if (drawn) {
        // Forces beyond the range shown say so rather than vanish off the plot.
        painter.setFont(m.LabelFont);
        if (off.Above)
            DrawOffScaleMarker(painter, m, plot, toX(off.AboveX), true,
                               chart::OffScaleText(off.AboveValue, true, graph.YUnit));
        if (off.Below)
            DrawOffScaleMarker(painter, m, plot, toX(off.BelowX), false,
                               chart::OffScaleText(off.BelowValue, false, graph.YUnit));
    }
    painter.setClipRect(plot, Qt::IntersectClip);
    painter.setFont(m.LabelFont);
    // What the labels placed from here on should hide the least of: the lines as drawn, the
    // peaks' marks and the off-scale markers' ends.
    TPlotContent content;
    const auto addLine = [&](const QList<QPointF>& line) {
        QPolygonF drawn;
        drawn.reserve(line.size());
        for (const QPointF& point : line)
            drawn << QPointF(toX(point.x()), toY(point.y()));
        content.Lines.push_back(std::move(drawn));
    };
    if (!points.isEmpty())
        addLine(points);
    for (const QList<QPointF>& trace : traces)
        if (!trace.isEmpty())
            addLine(trace);
    for (const TGraphApplication& a : graph.Overlay.Applications)
        content.Marks.emplace_back(toX(a.PeakX), toY(a.PeakY));
    DrawMarks(painter, m, plot, graph.Overlay, toX, toY, content);
    TLegend legend = LayOutLegend(m, plot, graph.Traces);
    PlaceLegend(legend, plot, content);
    DrawLegend(painter, m, legend);
    painter.restore();
}

void DrawCursors(QPainter& painter, const TGraph& graph, const TGraphLayout& layout) {
    const double p = layout.Scale.Pixel;
    if (layout.Area.isEmpty() || layout.Plot.isEmpty() || !(p > 0))
        return;
    // As DrawGraph has the painter when it draws them.
    painter.save();
    painter.setClipRect(layout.Area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(p, p);
    const TMetrics m;
    const QRectF plot(layout.Plot.topLeft() / p, layout.Plot.size() / p);
    const TGraphRange& view = layout.View;
    const auto toX = [&](double x) {
        return plot.left() + (x - view.XMin) / (view.XMax - view.XMin) * plot.width();
    };
    painter.setClipRect(plot, Qt::IntersectClip);
    painter.setFont(m.LabelFont);
    DrawCursorLines(painter, m, plot, graph.Overlay, toX);
    painter.restore();
}

TGraphLayout PaintGraph(QPainter& painter, const QRect& rect, const TGraph& graph, int printResolution) {
    const TGraphLayout layout = LayOutGraph(rect, graph, GraphScaleFor(painter, printResolution));
    QList<QPointF> points;
    ReduceGraph(graph, layout, points);
    TTracePoints traces;
    ReduceTraces(graph, layout, traces);
    DrawGraph(painter, graph, layout, points, traces);
    return layout;
}
