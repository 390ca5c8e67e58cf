#include "report/ReportLogo.h"
#include "report/DrawnPicture.h"

#include <QImageReader>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitReportLogoResources() {
    Q_INIT_RESOURCE(ReportLogo);
    Q_INIT_RESOURCE(ReportLogoPictures);
}

QImage KelmorLogoImage(QSize size) {
    static const bool registered = (InitReportLogoResources(), true);
    (void)registered;
    // The sizes the program uses are drawn at build time; any other one is drawn from the SVG
    // now, through Qt's SVG image reader, which is loaded only then.
    QImage image =
        DrawnPicture(QStringLiteral(":/report/logo-%1x%2").arg(size.width()).arg(size.height()), size);
    if (!image.isNull())
        return image;
    QImageReader reader(QStringLiteral(":/report/logo.svg"));
    reader.setScaledSize(size);
    image = reader.read();
    if (image.isNull()) { // no SVG reader installed: the nearest the program has, scaled
        image = DrawnPicture(QStringLiteral(":/report/logo-827x312"), KelmorLogoSize)
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
