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
    const QImage drawn =
        DrawnPicture(QStringLiteral(":/report/logo-%1x%2").arg(size.width()).arg(size.height()), size);
    if (!drawn.isNull())
        return drawn;
    QImageReader reader(QStringLiteral(":/report/logo.svg"));
    reader.setScaledSize(size);
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
