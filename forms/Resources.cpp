/*
 * Registers the compiled-in picture resources once and turns them into icons and pixmaps. Each
 * size is drawn from a resource path, and glyph icons get a greyed copy for the disabled state.
 * The logo is drawn in device pixels. The remaining functions size fixed dialogs, growing buttons
 * before the layout's minimum is taken, and move labelled edits' captions into grid column 0.
 */
#include "forms/Resources.h"
#include "report/DrawnPicture.h"
#include "widgets/LabeledEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLayout>
#include <QWidget>
#include <algorithm>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitResourcesOnce() {
    Q_INIT_RESOURCE(pictures);
}

void InitTarvixResources() {
    // A function-local static is initialised once, even with concurrent callers, so the
    // registration runs on the first call only.
    static const bool done = (InitResourcesOnce(), true);
    (void)done;
}

const char* GlyphName(TGlyph glyph) {
    switch (glyph) {
    case TGlyph::Download:
        return "download";
    case TGlyph::Open:
        return "open";
    case TGlyph::SaveAs:
        return "saveas";
    case TGlyph::Export:
        return "export";
    case TGlyph::Print:
        return "print";
    case TGlyph::About:
        return "about";
    case TGlyph::Next:
        return "next";
    case TGlyph::Back:
        return "back";
    case TGlyph::Cancel:
        return "cancel";
    case TGlyph::Finish:
        return "finish";
    case TGlyph::OK:
        return "ok";
    case TGlyph::Setup:
        return "setup";
    }
    return "";
}

QImage DisabledGlyphImage(const QImage& normal) {
    QImage result = normal.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb p = line[x];
            // Lift the grey level into the upper half and fade it, as a greyed glyph looks.
            const int grey = 128 + qGray(p) / 2;
            // Alpha 255 gives (765 + 3) / 4 = 192, and alpha 1 gives (3 + 3) / 4 = 1, so a
            // non-zero alpha never rounds to 0.
            line[x] = qRgba(grey, grey, grey, (qAlpha(p) * 3 + 3) / 4); // faint edges stay drawn
        }
    }
    return result;
}

QIcon GlyphIcon(TGlyph glyph) {
    InitTarvixResources();
    QIcon icon;
    for (int side : {24, 48}) {
        const QImage normal =
            DrawnPicture(QStringLiteral(":/glyphs/%1-%2").arg(QLatin1String(GlyphName(glyph))).arg(side),
                         QSize(side, side));
        icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(DisabledGlyphImage(normal)), QIcon::Disabled);
    }
    return icon;
}

QIcon TarvixWindowIcon() {
    InitTarvixResources();
    QIcon icon;
    for (int side : {16, 24, 32, 48})
        icon.addPixmap(
            QPixmap::fromImage(DrawnPicture(QStringLiteral(":/icon-%1").arg(side), QSize(side, side))));
    return icon;
}

QPixmap KelmorLogoPixmap(QSize size, qreal devicePixelRatio) {
    // The image is drawn at size times ratio in device pixels, so 100 x 40 at ratio 2 is drawn 200
    // x 80. The ratio set on the pixmap then lays it out at 100 x 40.
    QPixmap pixmap = QPixmap::fromImage(KelmorLogoImage(size * devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

void GrowButtonsToCaptions(QWidget& form) {
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>())
        button->setMinimumSize(button->minimumSize().expandedTo(button->sizeHint()));
}

void FitDialogSize(QWidget& dialog, QSize design) {
    GrowButtonsToCaptions(dialog);
    QSize size = design;
    if (QLayout* layout = dialog.layout()) {
        layout->activate();
        // totalMinimumSize counts the layout's margins, and expandedTo means the design size only
        // ever grows.
        size = size.expandedTo(layout->totalMinimumSize());
        // Wrapped texts need the more lines the narrower they are.
        if (layout->hasHeightForWidth())
            size.setHeight(std::max(size.height(), layout->totalHeightForWidth(size.width())));
    }
    dialog.setFixedSize(size);
    // Places the controls at once, also while the dialog is not shown yet.
    if (QLayout* layout = dialog.layout()) {
        layout->invalidate();
        layout->activate();
    }
}

void LayOutEditLabels(QGridLayout& grid, std::initializer_list<TLabeledEdit*> edits) {
    for (TLabeledEdit* edit : edits) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid.getItemPosition(grid.indexOf(edit), &row, &column, &rows, &columns);
        grid.addWidget(edit->EditLabel(), row, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
}
