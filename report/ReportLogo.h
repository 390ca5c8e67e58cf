#pragma once
// The maker's logo for reports made without the forms: the same drawing, at the logo
// bitmap's size of 827 x 312 pixels.

#include <QImage>

QImage ReportLogoImage();
