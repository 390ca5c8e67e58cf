/*
 * Runs a piece of work on a std::thread while a timer on the window's thread copies its progress
 * into the dialog and watches for Cancel. The two threads share only two atomics, Step and
 * CancelRequested. When the work returns, Finish is posted to the window's thread; it joins the
 * thread, stops the timer, deletes the dialog and emits Finished.
 */
#include "forms/BackgroundJob.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <system_error>

namespace {
// Progress is kept in thousandths: a done of 0.4567 gives step 456.
constexpr int ProgressSteps = 1000;
constexpr int ShowAfterMs = 300;
constexpr int PollMs = 50;
} // namespace

TBusyCursor::TBusyCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}
TBusyCursor::~TBusyCursor() {
    QGuiApplication::restoreOverrideCursor();
}

TBackgroundJob::TBackgroundJob(QWidget* parent, const QString& title, const QString& label)
    : QObject(parent) {
    Dialog = new QProgressDialog(label, tr("Cancel"), 0, ProgressSteps, parent);
    Dialog->setWindowTitle(title);
    Dialog->setWindowModality(Qt::WindowModal);
    Dialog->setMinimumDuration(ShowAfterMs);
    Dialog->setAutoClose(false);
    Dialog->setAutoReset(false);
    // The dialog is updated, and a cancel noticed, every 50 ms at most.
    Poll.setInterval(PollMs);
    connect(&Poll, &QTimer::timeout, this, [this] {
        // Esc and cancel() end up here too, not only the button's click.
        if (!Dialog || Dialog->wasCanceled())
            CancelRequested = true;
        else
            Dialog->setValue(Step.load());
    });
    connect(Dialog, &QProgressDialog::canceled, this, [this] { CancelRequested = true; });
}

// A set CancelRequested makes the work's next progress call return false; the join then waits
// until the work returns, however long that takes.
TBackgroundJob::~TBackgroundJob() {
    CancelRequested = true;
    if (Worker.joinable())
        Worker.join();
    delete Dialog;
}

bool TBackgroundJob::Start(TWork work, int* error) {
    Dialog->setValue(0); // starts the dialog's clock for its delayed showing
    try {
        Worker = std::thread([this, work = std::move(work)] {
            work([this](double done) {
                // Values outside 0 to 1 are clamped, so the dialog never gets a step outside its
                // range.
                Step = static_cast<int>(std::clamp(done, 0.0, 1.0) * ProgressSteps);
                return !CancelRequested.load();
            });
            // Dropped unseen when the job is destroyed first: the destructor joins instead.
            QMetaObject::invokeMethod(this, &TBackgroundJob::Finish, Qt::QueuedConnection);
        });
    } catch (const std::system_error& e) {
        // When the thread could not be made, the dialog goes at once, because no Finish will come
        // to delete it.
        if (error)
            *error = e.code().value();
        delete Dialog;
        Dialog = nullptr;
        return false;
    }
    Poll.start();
    return true;
}

void TBackgroundJob::Finish() {
    if (Worker.joinable())
        Worker.join();
    Poll.stop();
    delete Dialog;
    Dialog = nullptr;
    emit Finished();
}
