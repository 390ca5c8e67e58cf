#include "widgets/FocusFrame.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

// A transparent sibling laid over the widget's border; it paints the frame and lets every
// mouse event through to the widget beneath.
class TFocusFrame final : public QWidget {
public:
    explicit TFocusFrame(QWidget& watched) : QWidget(watched.parentWidget()), Watched(watched) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            Follow();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
        }
        return QWidget::eventFilter(object, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Active, QPalette::Highlight), Width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRect(QRectF(rect()).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0));
    }

private:
    void Follow() {
        if (!Watched.hasFocus() || !Watched.isVisible() || !parentWidget()) {
            hide();
            return;
        }
        setGeometry(Watched.geometry());
        // The frame covers only the border: the cells beneath keep their mouse and paint.
        setMask(QRegion(rect()) - QRegion(rect().adjusted(Width, Width, -Width, -Width)));
        raise();
        show();
    }

    static constexpr int Width = 2;
    QWidget& Watched;
};

} // namespace

void ShowFocusFrame(QWidget& widget) {
    // Parented to the widget's parent, so it dies with the window; the watched widget never
    // outlives its parent.
    if (widget.parentWidget())
        new TFocusFrame(widget);
}
