/*
 * Scores how much of a plot's lines, marks and labels a box would cover, and picks the candidate
 * box covering least. Line segments count by their clipped length, marks and overlapping labels by
 * fixed weights.
 */
#include "plot/LabelPlacement.h"

#include <algorithm>
#include <cmath>

namespace {

// A mark hides as much as this length of line, a label placed before far more than any line.
constexpr double MarkWeight = 200;
constexpr double LabelWeight = 1e9;

// The length of segment a-b inside box (Liang-Barsky clipping).
double LengthInside(const QRectF& box, QPointF a, QPointF b) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // The segment is a + t·(b − a); each box edge narrows the range [t0, t1] of t that stays
    // inside.
    double t0 = 0, t1 = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge is either wholly outside it (nothing inside) or never
        // crosses it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return 0;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return 0;
    }
    return (t1 - t0) * std::hypot(dx, dy);
}

} // namespace

double HiddenBy(const QRectF& box, const TPlotContent& content) {
    double hidden = 0;
    for (const QPolygonF& line : content.Lines) {
        // A one-point line has no segments, so it counts as 1 when inside.
        if (line.size() == 1 && box.contains(line.front()))
            hidden += 1;
        for (qsizetype i = 1; i < line.size(); ++i)
            hidden += LengthInside(box, line[i - 1], line[i]);
    }
    for (const QPointF& mark : content.Marks)
        if (box.contains(mark))
            hidden += MarkWeight;
    for (const QRectF& label : content.Labels)
        if (box.intersects(label))
            hidden += LabelWeight;
    return hidden;
}

std::size_t LeastHiding(const std::vector<QRectF>& candidates, const TPlotContent& content) {
    std::size_t best = 0;
    // Candidates must not be empty; the strict comparison keeps the earliest of equally good
    // boxes.
    double least = HiddenBy(candidates.front(), content);
    for (std::size_t i = 1; i < candidates.size(); ++i)
        if (const double hidden = HiddenBy(candidates[i], content); hidden < least) {
            least = hidden;
            best = i;
        }
    return best;
}
