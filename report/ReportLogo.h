#pragma once
// The maker's logo, the one drawing behind every logo the program shows: the main window's
// and the about box's panels and the report's page heading. Drawn straight at the size asked
// for (no blur from scaling a bitmap); its bitmap size is 827 x 312 pixels.

#include <QImage>
#include <QSize>

inline constexpr QSize KelmorLogoSize{827, 312};

// On a transparent background.
QImage KelmorLogoImage(QSize size = KelmorLogoSize);
