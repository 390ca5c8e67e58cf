#pragma once
// The maker's logo, the one drawing behind every logo the program shows: the main window's
// and the about box's panels and the report's page heading. Drawn from its SVG at the size asked
// for (no blur from scaling a bitmap): at build time for the sizes the program uses, on demand for
// any other; its bitmap size is 827 x 312 pixels.

#include <QImage>
#include <QSize>

inline constexpr QSize KelmorLogoSize{827, 312};

// On a transparent background.
QImage KelmorLogoImage(QSize size = KelmorLogoSize);
