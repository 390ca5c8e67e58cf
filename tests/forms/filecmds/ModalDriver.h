#pragma once
// Drives real modal dialogs in offscreen tests: each time a dialog window is shown, the next
// queued action runs on it from the event loop (as a user would act on it). A dialog that
// appears with no action queued is recorded and rejected so the test fails instead of hanging.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class TModalDriver : public QObject {
public:
    using TAction = std::function<void(QDialog*)>;

    TModalDriver() { qApp->installEventFilter(this); }
    ~TModalDriver() override { qApp->removeEventFilter(this); }

    void Then(TAction action) { Actions.push_back(std::move(action)); }
    bool AllUsed() const { return Actions.empty(); }
    // Class names of the dialogs that appeared with nothing queued for them.
    const std::vector<std::string>& Unexpected() const { return UnexpectedDialogs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow())
            return false;
        QPointer<QDialog> target(dialog);
        if (Actions.empty()) {
            UnexpectedDialogs.push_back(dialog->metaObject()->className());
            QTimer::singleShot(0, dialog, [target] {
                if (target)
                    target->reject();
            });
            return false;
        }
        TAction action = std::move(Actions.front());
        Actions.pop_front();
        // Act once the dialog's own event loop runs.
        QTimer::singleShot(0, dialog, [target, action = std::move(action)] {
            if (target)
                action(target.data());
        });
        return false;
    }

private:
    std::deque<TAction> Actions;
    std::vector<std::string> UnexpectedDialogs;
};
