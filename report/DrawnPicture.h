#pragma once
// Pictures drawn from their SVGs while the program is built (cmake/TarvixPictures.cmake): the
// button glyphs, the window icon and the logo at the sizes the program shows them.

#include <QImage>
#include <QSize>
#include <QString>

// The picture compiled in under the resource path, as premultiplied ARGB32 of the size it was
// drawn at; a null image when there is no such picture of that size.
QImage DrawnPicture(const QString& path, QSize size);
