#pragma once
// The program's pictures, compiled in from resources/resources.qrc: the window icon, the button
// glyphs (24 x 24, each with a greyed second image for the disabled state) and the maker's logo;
// and the face the forms are laid out for.

#include "report/ReportLogo.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

// Registers the compiled-in resources; harmless when called again. Every form calls it in its
// constructor, so a test that builds one form alone still finds its pictures.
void InitTarvixResources();

enum class TGlyph { Download, Open, SaveAs, Export, Print, About, Next, Back, Cancel, Finish, OK, Setup };

// Resource path of a glyph's drawing (":/glyphs/....svg").
const char* GlyphPath(TGlyph glyph);
// The glyph as a button icon: the drawing for the normal state and a greyed copy for the
// disabled state, at 24 x 24 and 48 x 48 (high-density screens).
QIcon GlyphIcon(TGlyph glyph);
// The greyed disabled-state image of a glyph image: grey levels only, lighter, same shape.
QImage DisabledGlyphImage(const QImage& normal);

// The window icon (16, 24, 32 and 48 pixels).
QIcon TarvixWindowIcon();

// The maker's logo (report/ReportLogo.h) drawn straight at a widget's size.
QPixmap KelmorLogoPixmap(QSize size, qreal devicePixelRatio = 1.0);

// Tahoma 8 pt, the face the main window, the print dialog and the about box are laid out for;
// where it is missing the application's default family at 8 pt keeps captions inside their
// buttons.
QFont FormFont();
