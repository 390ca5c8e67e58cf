#pragma once
// The program's pictures, drawn at build time from resources/icon.svg and resources/glyphs/
// (forms/CMakeLists.txt): the window icon, the button glyphs (24 x 24, each with a greyed second
// image for the disabled state) and the maker's logo; and the sizing of the fixed dialogs.

#include "report/ReportLogo.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <initializer_list>

class QGridLayout;
class QWidget;
class TLabeledEdit;

// Registers the compiled-in resources; harmless when called again. Every form calls it in its
// constructor, so a test that builds one form alone still finds its pictures.
void InitTarvixResources();

enum class TGlyph { Download, Open, SaveAs, Export, Print, About, Next, Back, Cancel, Finish, OK, Setup };

// A glyph's name, the name of its drawing (resources/glyphs/<name>.svg).
const char* GlyphName(TGlyph glyph);
// The glyph as a button icon: the drawing for the normal state and a greyed copy for the
// disabled state, at 24 x 24 and 48 x 48 (high-density screens).
QIcon GlyphIcon(TGlyph glyph);
// The greyed disabled-state image of a glyph image: grey levels only, lighter, same shape.
QImage DisabledGlyphImage(const QImage& normal);

// The window icon (16, 24, 32 and 48 pixels).
QIcon TarvixWindowIcon();

// The maker's logo (report/ReportLogo.h) drawn straight at a widget's size.
QPixmap KelmorLogoPixmap(QSize size, qreal devicePixelRatio = 1.0);

// A button's minimum size in a form is its design size; this grows it to what its caption and
// glyph need in the font in use (a layout takes an explicit minimum over the size hint).
void GrowButtonsToCaptions(QWidget& form);

// Gives a dialog laid out with Qt layouts its design size, or more where the layout needs more
// (the desktop's font is larger, a text is longer), and keeps it at that size: the dialogs are
// not resizable. Grows its buttons first (above). Call it once the dialog's texts are set; again after they
// change.
void FitDialogSize(QWidget& dialog, QSize design);

// Puts each labelled edit's caption into column 0 of the grid the edit sits in, right-aligned
// and centred on the edit's row: where the edit places its caption itself, and now counted by
// the layout, so a wider caption widens the column instead of running into its neighbours.
void LayOutEditLabels(QGridLayout& grid, std::initializer_list<TLabeledEdit*> edits);
