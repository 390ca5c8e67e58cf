#pragma once
// Work of seconds (a large export, report or copy) on a worker thread behind a window-modal
// progress dialog with Cancel, so the window keeps painting and answering. The dialog shows
// once the work has taken 0.3 s. The work owns what it reads (copies, never a window's data)
// and meets the window only through its progress callback and Finished.

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>
#include <thread>

class QWidget;

// The wait cursor for the lifetime of the guard, for work too short for a progress dialog.
class TBusyCursor {
public:
    TBusyCursor();
    ~TBusyCursor();
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

class TBackgroundJob : public QObject {
    Q_OBJECT
public:
    // How far the work is (0 to 1); false when it is to stop as soon as it can.
    using TProgress = std::function<bool(double done)>;
    // Runs on the worker thread and catches its own failures into what it writes back.
    using TWork = std::function<void(const TProgress&)>;

    TBackgroundJob(QWidget* parent, const QString& title, const QString& label);
    ~TBackgroundJob() override; // asks the work to stop and waits for it

    // Starts `work` on its own thread. False when no thread could be started: the work has not
    // run, errno's value is in *error, and Finished will not come.
    bool Start(TWork work, int* error = nullptr);

    // Asks the work to stop; Finished follows once it has.
    void Cancel() { CancelRequested = true; }
    bool Cancelled() const { return CancelRequested; }
    bool Running() const { return Worker.joinable(); }

signals:
    // On the window's thread, once the work has returned however it ended. The progress
    // dialog is gone by then; the job may be deleted (later) from a slot of this signal.
    void Finished();

private:
    void Finish();

    QPointer<QProgressDialog> Dialog; // a child of the parent window while the work runs
    QTimer Poll;
    std::atomic<int> Step{0};
    std::atomic<bool> CancelRequested{false};
    std::thread Worker;
};
