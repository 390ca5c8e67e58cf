// Several tests in the one graph: each trace lands where its offset puts it, in its own colour,
// and the legend names them (as many as fit, the rest summed up).
#include "plot/GraphPainter.h"
#include "report/GraphFile.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// 0 N but for a 200 N step from 2.0 s to 2.1 s.
struct TSpike {
    std::vector<double> X, Y;
    // 1001 points from 0 to 10 s in steps of 0.01 s; i = 200..210 inclusive spans 2.00 to 2.10 s
    // at 200 N.
    TSpike() {
        for (int i = 0; i <= 1000; ++i) {
            X.push_back(i / 100.0);
            Y.push_back(i >= 200 && i <= 210 ? 200 : 0);
        }
    }
};

// Each channel may differ by up to 39, which covers anti-aliased edges of the trace colour.
bool Near(QRgb pixel, const QColor& color) {
    return std::abs(qRed(pixel) - color.red()) < 40 && std::abs(qGreen(pixel) - color.green()) < 40 &&
           std::abs(qBlue(pixel) - color.blue()) < 40;
}

// The mean column of the pixels of the colour on the row, or -1.
double MeanColumn(const QImage& image, int row, const QColor& color) {
    double sum = 0;
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        if (Near(image.pixel(x, row), color)) {
            sum += x;
            ++count;
        }
    // -1 when no pixel of the colour lies on the row.
    return count ? sum / count : -1;
}

struct TOffsetCase {
    const char* Name;
    double OffsetA, OffsetB;
};
class TraceOffsets : public testing::TestWithParam<TOffsetCase> {};

TEST_P(TraceOffsets, EachTraceLandsWhereItsOffsetPutsIt) {
    const TOffsetCase& c = GetParam();
    const TSpike spike;
    const std::vector<QColor> colors = TracePalette(2);
    TGraph graph;
    // With no single series, only the traces are drawn.
    graph.X = graph.Y = nullptr;
    graph.Traces = {{&spike.X, &spike.Y, true, c.OffsetA, colors[0], QStringLiteral("a.ped")},
                    {&spike.X, &spike.Y, true, c.OffsetB, colors[1], QStringLiteral("b.ped")}};
    graph.View = FullView(graph.Traces);
    // Each trace's X runs 0..10 shifted by its offset: offsets -1.5 and 2 give a view from -1.5 to
    // 12.
    EXPECT_DOUBLE_EQ(graph.View.XMin, std::min(c.OffsetA, c.OffsetB));
    EXPECT_DOUBLE_EQ(graph.View.XMax, 10 + std::max(c.OffsetA, c.OffsetB));

    QImage image(900, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const TGraphLayout layout = PaintGraph(painter, image.rect(), graph, 0);
    painter.end();
    // Maps a time to a pixel column linearly between the view's ends and the plot's width.
    const auto column = [&](double x) {
        return layout.Plot.left() +
               (x - layout.View.XMin) / (layout.View.XMax - layout.View.XMin) * layout.Plot.width();
    };
    // Halfway up the spike only its two edges and the top's ends are the trace's colour; the
    // legend sits higher up.
    const int row =
        qRound(layout.Plot.bottom() - 100 / (layout.View.YMax - layout.View.YMin) * layout.Plot.height());
    for (const auto& [color, offset] : {std::pair{colors[0], c.OffsetA}, std::pair{colors[1], c.OffsetB}}) {
        if (c.OffsetA == c.OffsetB && color == colors[0])
            continue; // drawn over by the second
        // The spike's edges at 2.0 and 2.1 s are symmetric, so the mean of its coloured pixels
        // lies at 2.05 s plus the offset, within 2.5 px.
        EXPECT_NEAR(MeanColumn(image, row, color), column(2.05 + offset), 2.5) << "offset " << offset;
    }
}

// The cases are equal offsets, only the second shifted, one negative and one positive, and both
// positive.
INSTANTIATE_TEST_SUITE_P(Traces, TraceOffsets,
                         testing::Values(TOffsetCase{"Together", 0, 0}, TOffsetCase{"SecondLater", 0, 3},
                                         TOffsetCase{"FirstEarlier", -1.5, 2},
                                         TOffsetCase{"BothLater", 4, 0.5}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TLegendCase {
    const char* Name;
    int Traces;
    QSize Size;
    QString Label;  // of every trace, numbered after
    int Lines;      // legend lines expected; -1: fewer than the traces, the last "and N more"
    bool Shortened; // the labels end in "…"
};
class Legend : public testing::TestWithParam<TLegendCase> {};

TEST_P(Legend, NamesTheTracesInTheDrawing) {
    const TLegendCase& c = GetParam();
    const TSpike spike;
    const std::vector<QColor> colors = TracePalette(c.Traces);
    TGraph graph;
    for (int i = 0; i < c.Traces; ++i)
        graph.Traces.push_back({&spike.X, &spike.Y, true, 0, colors[i], c.Label + QString::number(i + 1)});
    graph.View = FullView(graph.Traces);
    const TGraphLayout layout = LayOutGraph(QRect(QPoint(0, 0), c.Size), graph, {1, 1});
    const QStringList lines = LegendLines(graph, layout);
    if (c.Lines >= 0) {
        ASSERT_EQ(lines.size(), c.Lines);
    } else {
        // With 40 traces, 12 lines would name 11 traces and end "and 29 more", which is 40 - 12 +
        // 1.
        ASSERT_GT(lines.size(), 2);
        ASSERT_LT(lines.size(), c.Traces);
        EXPECT_EQ(lines.back(), QStringLiteral("and %1 more").arg(c.Traces - lines.size() + 1));
    }
    // When the legend is summed up, (c.Lines < 0) is 1 and the last line is left out of the
    // ellipsis check.
    for (qsizetype i = 0; i + (c.Lines < 0) < lines.size(); ++i)
        EXPECT_EQ(lines[i].endsWith(QChar(0x2026)), c.Shortened) << lines[i].toStdString();

    // The texts are in the drawing itself.
    QByteArray svg;
    // Every legend line, HTML-escaped, must appear as text in the SVG.
    ASSERT_TRUE(RenderGraphFile(graph, c.Size, TGraphFileFormat::Svg, svg).Ok());
    const QString drawn = QString::fromUtf8(svg);
    for (const QString& line : lines)
        EXPECT_TRUE(drawn.contains(line.toHtmlEscaped())) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Traces, Legend,
    testing::Values(TLegendCase{"Two", 2, {700, 400}, QStringLiteral("brake-"), 2, false},
                    TLegendCase{"TenStayReadable", 10, {700, 400}, QStringLiteral("test-"), 10, false},
                    TLegendCase{"ManyAreSummedUp", 40, {700, 400}, QStringLiteral("t"), -1, false},
                    TLegendCase{"LongLabelsShortened",
                                2,
                                {500, 300},
                                QStringLiteral("a-very-long-file-name-of-a-pedal-test.ped - Vehicle "),
                                2,
                                true}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TCornerCase {
    const char* Name;
    double LeftForce, RightForce; // the trace's force over either half
    bool LegendAtTop, LegendAtRight;
};
class LegendCorner : public testing::TestWithParam<TCornerCase> {};

TEST_P(LegendCorner, GoesWhereItHidesLeast) {
    std::vector<double> x, y;
    for (int i = 0; i <= 100; ++i) {
        x.push_back(i / 10.0);
        y.push_back(i < 50 ? GetParam().LeftForce : GetParam().RightForce);
    }
    TGraph graph;
    graph.Traces = {{&x, &y, true, 0, TracePalette(1)[0], QStringLiteral("brake-test.PED")}};
    graph.View = FullView(graph.Traces);
    // Force 280 sits near the top of the -10..300 view, and 0 near the bottom.
    graph.View.YMin = -10;
    graph.View.YMax = 300;
    QImage image(700, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const TGraphLayout layout = PaintGraph(painter, image.rect(), graph, 0);
    painter.end();
    // Inside the plot's frame only the legend's text is black.
    const QRect inside = layout.Plot.toRect().adjusted(3, 3, -3, -3);
    QRect text;
    for (int py = inside.top(); py <= inside.bottom(); ++py)
        for (int px = inside.left(); px <= inside.right(); ++px)
            if (qGray(image.pixel(px, py)) < 50)
                text |= QRect(px, py, 1, 1);
    ASSERT_FALSE(text.isEmpty()) << "no legend";
    // The legend's centre, compared with the plot's centre, tells the corner.
    EXPECT_EQ(text.center().y() < inside.center().y(), GetParam().LegendAtTop);
    EXPECT_EQ(text.center().x() > inside.center().x(), GetParam().LegendAtRight);
}

// A low line leaves the top right free, a high right half sends the legend top left, and a line
// high all along sends it to the bottom right.
INSTANTIATE_TEST_SUITE_P(Traces, LegendCorner,
                         testing::Values(TCornerCase{"LowLineKeepsTopRight", 0, 0, true, true},
                                         TCornerCase{"HighOnTheRightGoesTopLeft", 0, 280, true, false},
                                         TCornerCase{"HighAllAlongGoesBottomRight", 280, 280, false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TracePalette, ColoursAreDistinctAndDarkEnoughForPaper) {
    const std::vector<QColor> colors = TracePalette(40);
    ASSERT_EQ(colors.size(), 40u);
    for (size_t i = 0; i < colors.size(); ++i) {
        // Each colour must be darker than grey 170 and differ from every earlier one.
        EXPECT_LT(qGray(colors[i].rgb()), 170) << i;
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(colors[i].rgb(), colors[j].rgb()) << i << " " << j;
    }
}

} // namespace
