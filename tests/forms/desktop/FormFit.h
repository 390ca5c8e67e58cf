#pragma once
// What "fits the desktop" means for a shown form, as lines of problems (empty when it fits):
// every caption (label, button, check box, group box title, link) gets at least the room its
// size hint asks for, wrapped texts all their lines; every control lies inside its parent's
// contents (below a group box's title); no two visible sibling controls overlap; and the
// controls use the desktop's font size, not a face of their own.

#include "widgets/LabeledEdit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

namespace formfit {

inline QString Where(const QWidget* w) {
    const QString name = w->objectName().isEmpty() && w->parentWidget()
                             ? QStringLiteral("caption of ") + w->property("captionOf").toString()
                             : w->objectName();
    const QRect g = w->geometry();
    return QStringLiteral("%1 (%2,%3 %4x%5)").arg(name).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

// The form's own controls: named by the form (not Qt's inner parts) and the labelled edits'
// captions, visible as the form is shown.
inline QList<QWidget*> Controls(QWidget& form) {
    QList<QWidget*> controls;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&form))
            continue;
        if (auto* edit = qobject_cast<TLabeledEdit*>(w)) {
            edit->EditLabel()->setProperty("captionOf", edit->objectName());
            controls << edit->EditLabel();
        }
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            controls << w;
    }
    return controls;
}

inline QStringList Problems(QWidget& form) {
    QStringList problems;
    const QList<QWidget*> controls = Controls(form);
    const qreal desktopSize = QApplication::font().pointSizeF();
    for (QWidget* w : controls) {
        const QSize room = w->size();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            const QSize need = label->wordWrap() ? QSize(label->minimumSizeHint().width(),
                                                         label->heightForWidth(room.width()))
                                                 : label->sizeHint();
            if (need.width() > room.width() || need.height() > room.height())
                problems << QStringLiteral("text of %1 cut: needs %2x%3")
                                .arg(Where(w))
                                .arg(need.width())
                                .arg(need.height());
        } else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w)) {
            const QSize need = qobject_cast<QGroupBox*>(w) ? w->minimumSizeHint() : w->sizeHint();
            if (need.width() > room.width() || need.height() > room.height())
                problems << QStringLiteral("caption of %1 cut: needs %2x%3")
                                .arg(Where(w))
                                .arg(need.width())
                                .arg(need.height());
        }
        if (const QWidget* parent = w->parentWidget();
            parent && !parent->contentsRect().contains(w->geometry()))
            problems << QStringLiteral("%1 outside its parent %2's contents").arg(Where(w), Where(parent));
        if (!qFuzzyCompare(w->font().pointSizeF(), desktopSize))
            problems << QStringLiteral("%1 in %2 pt, not the desktop's %3 pt")
                            .arg(Where(w))
                            .arg(w->font().pointSizeF())
                            .arg(desktopSize);
    }
    // A list or table whose contents need more room than it has must offer a scroll bar.
    for (QWidget* w : controls)
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            for (const auto& [bar, policy] :
                 {std::pair{view->horizontalScrollBar(), view->horizontalScrollBarPolicy()},
                  std::pair{view->verticalScrollBar(), view->verticalScrollBarPolicy()}})
                if (bar->maximum() > bar->minimum() && policy == Qt::ScrollBarAlwaysOff)
                    problems << QStringLiteral("contents of %1 cut with no scroll bar").arg(Where(w));
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (controls[i]->parentWidget() == controls[j]->parentWidget() &&
                controls[i]->geometry().intersects(controls[j]->geometry()))
                problems << QStringLiteral("%1 overlaps %2").arg(Where(controls[i]), Where(controls[j]));
    return problems;
}

} // namespace formfit
