#include "report/ReportLogo.h"

#include <QPainter>
#include <QSvgRenderer>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitReportLogoResource() {
    Q_INIT_RESOURCE(ReportLogo);
}

QImage KelmorLogoImage(QSize size) {
    static const bool registered = (InitReportLogoResource(), true);
    (void)registered;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/report/logo.svg"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}
