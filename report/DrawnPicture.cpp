#include "report/DrawnPicture.h"

#include <QResource>
#include <cstring>

QImage DrawnPicture(const QString& path, QSize size) {
    const QResource resource(path);
    const QByteArray pixels = resource.isValid() ? resource.uncompressedData() : QByteArray();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || pixels.size() != image.sizeInBytes())
        return QImage();
    // Copied, not wrapped: the resource's bytes need not be aligned for 32-bit pixels.
    std::memcpy(image.bits(), pixels.constData(), pixels.size());
    return image;
}
