/*
 * Keeps a caption QLabel beside the edit as a sibling under the same parent and places it from the
 * edit's own geometry. Moves, resizes, label text, spacing and font changes all lead to
 * PlaceLabel. PlaceLabel acts only while the label and the edit share a parent. changeEvent moves
 * the label to the edit's new parent and copies the edit's enabled state to it. Label is a
 * QPointer, so the methods check it before use.
 */
#include "widgets/LabeledEdit.h"

#include <QEvent>
#include <QLabel>

TLabeledEdit::TLabeledEdit(QWidget* parent) : QLineEdit(parent) {
    // The label lives beside the edit, so it needs the edit's parent; an edit made without one
    // keeps its label hidden inside itself until it gets a parent.
    Label = new QLabel(parent ? parent : this);
    Label->setBuddy(this);
    if (!parent)
        Label->hide();
    PlaceLabel();
}

TLabeledEdit::~TLabeledEdit() {
    // The label belongs to the parent; take it along so no orphan caption stays behind.
    delete Label.data();
}

QString TLabeledEdit::labelText() const {
    return Label ? Label->text() : QString();
}

void TLabeledEdit::setLabelText(const QString& text) {
    if (!Label)
        return;
    Label->setText(text);
    Label->adjustSize();
    PlaceLabel();
}

void TLabeledEdit::setLabelSpacing(int pixels) {
    Spacing = pixels;
    PlaceLabel();
}

void TLabeledEdit::setLabelHotLight(bool on) {
    HotLight = on;
    if (!Label)
        return;
    QPalette palette = Label->palette();
    if (on)
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
    else
        palette.setColor(QPalette::WindowText, QPalette().color(QPalette::WindowText));
    Label->setPalette(palette);
}

void TLabeledEdit::PlaceLabel() {
    // A parentless edit keeps its label inside itself, where the edit's coordinates would be
    // wrong, so nothing is placed then.
    if (!Label || Label->parentWidget() != parentWidget())
        return;
    const QSize size = Label->sizeHint();
    // Example: an edit at x 100, y 50, height 24, spacing 3 and a label 40 by 16 gives the label
    // left 57, top 54, right edge 97, a 3-pixel gap.
    Label->setGeometry(x() - Spacing - size.width(), y() + (height() - size.height()) / 2, size.width(),
                       size.height());
}

void TLabeledEdit::moveEvent(QMoveEvent* event) {
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

void TLabeledEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    PlaceLabel();
}

void TLabeledEdit::setVisible(bool visible) {
    QLineEdit::setVisible(visible);
    if (Label && Label->parentWidget() == parentWidget())
        Label->setVisible(visible);
}

void TLabeledEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (!Label)
        return;
    if (event->type() == QEvent::EnabledChange) {
        Label->setEnabled(isEnabled());
    } else if (event->type() == QEvent::ParentChange && parentWidget()) {
        // setParent hides the label, so the edit's own visibility is read first and restored
        // afterwards.
        const bool shown = !isHidden();
        Label->setParent(parentWidget());
        Label->setVisible(shown);
        PlaceLabel();
    } else if (event->type() == QEvent::FontChange)
        setLabelText(Label->text());
}
