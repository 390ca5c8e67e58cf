// tarvix_draw_pictures: draws SVG pictures into pixel files while the program is built, so the
// window shows its glyphs, icon and logo at start without Qt's SVG renderer or an image decoder.
// A pixel file is the picture's premultiplied ARGB32 pixels, row after row, in the byte order
// of the machine that builds (and runs) the program: report/DrawnPicture.h reads it back.
// Usage: tarvix_draw_pictures SVG WIDTHxHEIGHT FILE [SVG WIDTHxHEIGHT FILE ...]
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

bool Draw(const QString& svg, const QString& size, const QString& path) {
    const QStringList sides = size.split(QLatin1Char('x'));
    const QSize pixels = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || pixels.isEmpty()) {
        std::fprintf(stderr, "cannot draw %s at %s\n", qPrintable(svg), qPrintable(size));
        return false;
    }
    // The same drawing the program did at run time: antialiased on a transparent background.
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    QFile file(path);
    const auto bytes = reinterpret_cast<const char*>(image.constBits());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes, image.sizeInBytes()) != image.sizeInBytes()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // run with QT_QPA_PLATFORM=offscreen: no display at build time
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() % 3 != 0) {
        std::fprintf(stderr, "usage: tarvix_draw_pictures SVG WIDTHxHEIGHT FILE ...\n");
        return 2;
    }
    for (qsizetype i = 0; i < args.size(); i += 3)
        if (!Draw(args[i], args[i + 1], args[i + 2]))
            return 1;
    return 0;
}
