#include "ReportLogo.h"

#include <QPainter>
#include <QSvgRenderer>

static void InitReportLogoResource() {
    Q_INIT_RESOURCE(ReportLogo);
}

QImage ReportLogoImage() {
    static const bool registered = (InitReportLogoResource(), true);
    (void)registered;
    QImage image(827, 312, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/report/logo.svg"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, 827, 312));
    return image;
}
