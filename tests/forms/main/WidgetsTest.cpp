// The pieces the forms are built from: the labelled edit, the pictures, the data table model
// and the application object's exception display.
#include "app/TarvixApplication.h"
#include "data/Messages.h"
#include "forms/Resources.h"
#include "support/LeakCheck.h"
#include "support/ScriptedDialogs.h"
#include "widgets/DataTableModel.h"
#include "widgets/LabeledEdit.h"

#include <QImageReader>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// One case of the label placement table: the edit's bounds inside a 400 x 200 parent and the gap
// asked for between the label's right edge and the edit.
struct TLabelRow {
    const char* Case;
    QRect EditBounds;
    int Spacing;
};

TEST(LabeledEdit, LabelSitsLeftOfTheEditByItsSpacingAndCentredOnIt) {
    const TLabelRow rows[] = {
        {"main window spacing", {88, 56, 81, 21}, 16},
        {"wizard spacing", {200, 48, 89, 21}, 32},
        {"tall edit", {150, 10, 50, 40}, 3},
    };
    for (const TLabelRow& row : rows) {
        QWidget parent;
        parent.resize(400, 200);
        TLabeledEdit edit(&parent);
        edit.setLabelText(QStringLiteral("Average (N):"));
        edit.setLabelSpacing(row.Spacing);
        edit.setGeometry(row.EditBounds);
        parent.show();
        const QLabel* label = edit.EditLabel();
        // The label is a child of the edit's parent, not of the edit, so it can sit outside the
        // edit's own bounds.
        ASSERT_EQ(label->parentWidget(), &parent) << row.Case;
        // QRect::right() is left + width - 1, hence the + 1: with the edit at x 88 and a spacing
        // of 16, the label's right must be 71.
        EXPECT_EQ(label->geometry().right() + 1 + row.Spacing, row.EditBounds.left()) << row.Case;
        // A one-pixel tolerance, since integer centres of an odd and an even height cannot always
        // coincide.
        EXPECT_LE(std::abs(label->geometry().center().y() - row.EditBounds.center().y()), 1) << row.Case;
        // The label is at least as wide as its text, so nothing of the text is clipped.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << row.Case;
    }
}

TEST(LabeledEdit, LabelFollowsTheEditsVisibilityEnabledStateAndPosition) {
    QWidget parent;
    parent.resize(300, 100);
    TLabeledEdit edit(&parent);
    edit.setLabelText(QStringLiteral("Peak (N):"));
    edit.setLabelSpacing(16);
    edit.setGeometry(120, 10, 80, 21);
    edit.hide(); // before the window shows: the label must stay hidden with it
    parent.show();
    EXPECT_FALSE(edit.EditLabel()->isVisible());
    edit.show();
    EXPECT_TRUE(edit.EditLabel()->isVisible());
    edit.setEnabled(false);
    EXPECT_FALSE(edit.EditLabel()->isEnabled());
    edit.setEnabled(true);
    EXPECT_TRUE(edit.EditLabel()->isEnabled());
    // Moving the edit drags the label along: with a spacing of 16 its right edge must end at 133.
    edit.move(150, 40);
    EXPECT_EQ(edit.EditLabel()->geometry().right() + 1 + 16, 150);
}

TEST(LabeledEdit, HotLightLabelUsesTheLinkColour) {
    QWidget parent;
    TLabeledEdit plain(&parent), hot(&parent);
    hot.setLabelHotLight(true);
    // A hot-light label paints its text in the parent palette's Link colour, while a plain one
    // keeps the WindowText colour.
    EXPECT_EQ(hot.EditLabel()->palette().color(QPalette::WindowText), parent.palette().color(QPalette::Link));
    EXPECT_EQ(plain.EditLabel()->palette().color(QPalette::WindowText),
              parent.palette().color(QPalette::WindowText));
}

TEST(LabeledEdit, DestroyingTheEditTakesItsLabelAlong) {
    QWidget parent;
    auto edit = std::make_unique<TLabeledEdit>(&parent);
    edit->setLabelText(QStringLiteral("Serial No.:"));
    // Setting the text leaves exactly one QLabel under the parent, the edit's own.
    EXPECT_EQ(parent.findChildren<QLabel*>().size(), 1);
    // Destroying the edit alone must remove the label, even though the parent owns it as a child.
    edit.reset();
    EXPECT_EQ(parent.findChildren<QLabel*>().size(), 0);
}

// How many pixels of a picture differ visibly in coverage from the same picture drawn now.
int DifferingFromSvg(const QImage& picture, const QString& svgFile) {
    QImageReader svg(svgFile);
    // Rendering the SVG at the picture's own size lines the two images up pixel for pixel.
    svg.setScaledSize(picture.size());
    const QImage now = svg.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (now.isNull())
        return picture.width() * picture.height(); // Qt's SVG image reader is missing
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            differing += qAbs(qAlpha(picture.pixel(x, y)) - qAlpha(now.pixel(x, y))) > 8;
    return differing;
}

TEST(Pictures, EveryGlyphIsItsDrawingWithAGreyedDisabledImage) {
    const TGlyph glyphs[] = {TGlyph::Download, TGlyph::Open,   TGlyph::SaveAs, TGlyph::Export,
                             TGlyph::Print,    TGlyph::About,  TGlyph::Next,   TGlyph::Back,
                             TGlyph::Cancel,   TGlyph::Finish, TGlyph::OK,     TGlyph::Setup};
    for (TGlyph glyph : glyphs) {
        // Both the normal and the disabled image are taken at 24 x 24, and every glyph is checked
        // in turn.
        const QIcon icon = GlyphIcon(glyph);
        const QImage normal =
            icon.pixmap(QSize(24, 24), QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage greyed =
            icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(normal.size(), QSize(24, 24)) << GlyphName(glyph);
        const QString svg = QStringLiteral(TARVIX_SOURCE_DIR "/forms/resources/glyphs/%1.svg")
                                .arg(QLatin1String(GlyphName(glyph)));
        // Fewer than 6 of the 576 pixels may differ from the glyph's SVG.
        EXPECT_LT(DifferingFromSvg(normal, svg), 6) << GlyphName(glyph) << " is not its drawing";
        int greyColoured = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const QRgb n = normal.pixel(x, y), g = greyed.pixel(x, y);
                // Any pixel of the disabled image that is not fully transparent must have equal
                // red, green and blue.
                if (qAlpha(g) > 0 && (qRed(g) != qGreen(g) || qGreen(g) != qBlue(g)))
                    ++greyColoured;
                // The disabled image keeps the shape: it is transparent exactly where the normal
                // image is.
                EXPECT_EQ(qAlpha(g) == 0, qAlpha(n) == 0)
                    << GlyphName(glyph) << " shape differs at " << x << "," << y;
            }
        EXPECT_EQ(greyColoured, 0) << GlyphName(glyph) << " disabled image is not grey";
    }
}

TEST(Pictures, LogoAtEverySizeLooksAsDrawnFromItsSvg) {
    // The windows' and the report's sizes come drawn at build time, 400 x 151 is drawn now.
    for (QSize size : {QSize(827, 312), QSize(249, 89), QSize(498, 178), QSize(153, 57), QSize(400, 151)}) {
        const QImage logo = KelmorLogoImage(size);
        ASSERT_EQ(logo.size(), size);
        // The top-left corner is outside the drawing, so it must be fully transparent.
        EXPECT_EQ(qAlpha(logo.pixel(0, 0)), 0) << "the logo's background is transparent";
        // Up to 1% of the pixels may differ, by integer division: at 400 x 151 that is fewer than
        // 604 pixels.
        EXPECT_LT(DifferingFromSvg(logo, QStringLiteral(":/report/logo.svg")),
                  size.width() * size.height() / 100)
            << size.width() << "x" << size.height();
    }
    const QIcon icon = TarvixWindowIcon();
    // The window icon also yields a 32 x 32 pixmap, checked against its own SVG with the same
    // 6-pixel bound as the glyphs.
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
    EXPECT_LT(DifferingFromSvg(icon.pixmap(QSize(32, 32)).toImage(),
                               QStringLiteral(TARVIX_SOURCE_DIR "/forms/resources/icon.svg")),
              6);
}

TEST(DataTableModel, EmptyShapeHasOneEmptyCellAndNoHeadings) {
    TDataTableModel model;
    // With no data the table still has a 1 x 1 shape, with an empty cell and no heading; GridCell
    // reads the same empty text.
    model.ShowNoData();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.index(0, 0).data().toString(), QString());
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal).isValid());
    EXPECT_EQ(model.GridCell(0, 0), QString());
}

TEST(DataTableModel, CellsOutsideTheGridAreEmpty) {
    TDataTableModel model;
    TTarvixData test;
    test.HasTest = true;
    test.Samples = {10, 20};
    model.ShowTest(std::make_shared<const TTarvixData>(std::move(test)));
    // Indices one step past either end, negative ones included, give an empty string rather than
    // failing, while a cell inside the grid still gives text.
    EXPECT_EQ(model.GridCell(2, 1), QString());
    EXPECT_EQ(model.GridCell(-1, 1), QString());
    EXPECT_EQ(model.GridCell(0, 3), QString());
    EXPECT_EQ(model.GridCell(1, -1), QString());
    EXPECT_EQ(model.GridCell(1, 2), "2.0");
}

class ThrowingWidget : public QWidget {
protected:
    // The exception leaves through Qt's event dispatch, which is the path the application object
    // must catch.
    void mousePressEvent(QMouseEvent*) override { throw std::runtime_error("the handler failed"); }
};

TEST(ApplicationObject, AnExceptionFromAnEventHandlerIsShownAndGoesNoFurther) {
    // The test only means something when the running application object is the program's own.
    ASSERT_NE(dynamic_cast<TTarvixApplication*>(QCoreApplication::instance()), nullptr);
    TScriptedDialogsScope dialogs;
    // The scripted dialog expects one message with the exception's text and answers it with OK.
    dialogs->ExpectMessage(mb::IdOk, QStringLiteral("the handler failed"));
    ThrowingWidget widget;
    widget.resize(50, 50);
    widget.show();
    // Waiting for the window to be exposed makes sure the click is delivered to the widget.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    {
        // The leak scope lasts only for the click and excuses the event copies that Qt loses while
        // the exception unwinds.
        [[maybe_unused]] TLibraryLeakScope eventCopiesLostByQtWhileUnwinding;
        QTest::mouseClick(&widget, Qt::LeftButton);
    }
    // The exception is shown exactly once, captioned with the application's title, with an OK
    // button and an error icon.
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, QString::fromLatin1(ApplicationTitleText));
    EXPECT_EQ(dialogs->Messages()[0].Flags, mb::OK | mb::IconError);
}

TEST(ApplicationObject, AnUnknownExceptionIsShownWithAnEmptyMessage) {
    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(mb::IdOk, QString());
    // An exception that is not a std::exception, here an int, still gives one message, with empty
    // text.
    ShowException(std::make_exception_ptr(42));
    EXPECT_EQ(dialogs->Messages().size(), 1u);
}

} // namespace
