#pragma once
// The window's test archive on a thread of its own, so a slow or far server never holds the
// window up: work is queued to that thread, runs in order against the one connection opened
// there, and its result comes back on the window's thread. An archive that cannot be opened is
// tried again by later work (the server may come back); the window is told of the first failure
// only, once for the link's life.

#include "archive/Archive.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>

class TArchiveLink : public QObject {
    Q_OBJECT
public:
    // The archive at url (archive/DatabaseUrl.h); nothing is opened until work is queued.
    explicit TArchiveLink(QString url, QObject* parent = nullptr);
    // Runs the work queued so far, then closes the archive and ends the thread.
    ~TArchiveLink() override;

    // Queues work for the archive's thread. `done` then gets its result on the window's thread,
    // unless `receiver` has gone by then: nothing when the archive could not be opened (and the
    // work did not run).
    template <typename T>
    void Run(QObject* receiver, std::function<T(archive::TArchive&)> work,
             std::function<void(std::optional<T>)> done) {
        auto result = std::make_shared<std::optional<T>>();
        Queue([result, work = std::move(work)](archive::TArchive& opened) { *result = work(opened); },
              receiver,
              [result, done = std::move(done)] {
                  if (done)
                      done(std::move(*result));
              });
    }
    // Tells a failed operation like a failed opening: once, through Unavailable.
    void Tell(const archive::TArchiveResult& result, const QString& display);

    // Work queued or running, results not yet delivered.
    int Pending() const { return Waiting; }
    QString Url() const { return Where; }

signals:
    // The first failure, as the program's sentence naming the archive without its password.
    void Unavailable(const QString& message);
    // Every result delivered: nothing is queued any more.
    void Idle();

private:
    void Queue(std::function<void(archive::TArchive&)> work, QObject* receiver, std::function<void()> done);
    archive::TArchive* Opened(QString& failure); // on the archive's thread

    QString Where;
    QThread Thread;
    QObject* Context = nullptr; // lives on Thread; deleted with the link
    std::unique_ptr<archive::TArchive> Archive;
    int Waiting = 0;
    bool Told = false;
};
