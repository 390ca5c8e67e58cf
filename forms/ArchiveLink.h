#pragma once
// The window's test archive on a thread of its own, so a slow or far server never holds the
// window up: work is queued to that thread, runs in order against the one connection opened
// there, and its result comes back on the window's thread. An archive that cannot be opened is
// tried again by later work (the server may come back); a connection the server dropped (a
// restart) is opened again and the work done once more. The window is told of the first
// failure only, and again only after the archive was back in between. Tests that could not be
// archived wait in the link's queue (archive/PendingQueue.h), which goes into the archive each
// time it is opened.

#include "archive/Archive.h"
#include "archive/PendingQueue.h"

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
    // The archive at url (archive/DatabaseUrl.h); nothing is opened until work is queued. Tests
    // waiting for it are kept in pendingFolder.
    explicit TArchiveLink(QString url, QObject* parent = nullptr,
                          const QString& pendingFolder = archive::DefaultPendingFolder());
    // Runs the work queued so far, then closes the archive and ends the thread.
    ~TArchiveLink() override;

    // Queues work for the archive's thread. `done` then gets its result on the window's thread,
    // unless `receiver` has gone by then: nothing when the archive could not be opened (and the
    // work did not run).
    template <typename T>
    void Run(QObject* receiver, std::function<T(archive::TArchive&)> work,
             std::function<void(std::optional<T>)> done) {
        auto result = std::make_shared<std::optional<T>>();
        Queue([result, work = std::move(work)](archive::TArchive* opened,
                                               archive::TPendingQueue&) { *result = work(*opened); },
              false, receiver,
              [result, done = std::move(done)] {
                  if (done)
                      done(std::move(*result));
              });
    }
    // The same for work that has a use without the archive (keeping a test to send later): it
    // runs even when the archive cannot be opened, with nullptr, and gets the queue of waiting
    // tests.
    template <typename T>
    void RunKeeping(QObject* receiver, std::function<T(archive::TArchive*, archive::TPendingQueue&)> work,
                    std::function<void(std::optional<T>)> done) {
        auto result = std::make_shared<std::optional<T>>();
        Queue(
            [result, work = std::move(work)](archive::TArchive* opened, archive::TPendingQueue& pending) {
                *result = work(opened, pending);
            },
            true, receiver,
            [result, done = std::move(done)] {
                if (done)
                    done(std::move(*result));
            });
    }
    // Tells a failed operation like a failed opening: once, through Unavailable. An empty
    // display names the link's archive.
    void Tell(const archive::TArchiveResult& result, const QString& display);
    // The archive as messages name it (no password); empty for a URL that cannot be read.
    QString Display() const;

    // Work queued or running, results not yet delivered.
    int Pending() const { return Waiting; }
    QString Url() const { return Where; }

signals:
    // The first failure, as the program's sentence naming the archive without its password.
    void Unavailable(const QString& message);
    // Every result delivered: nothing is queued any more.
    void Idle();
    // Tests that waited in the queue went into the archive, now open again.
    void PendingSent(int count);

private:
    // always: the work runs (with nullptr) when the archive cannot be opened.
    void Queue(std::function<void(archive::TArchive*, archive::TPendingQueue&)> work, bool always,
               QObject* receiver, std::function<void()> done);
    // On the archive's thread: what came of opening it for the next work.
    struct TOpening {
        QString Failure;        // the failure's sentence; empty when open
        bool Recovered = false; // opened again after a failure
        int Sent = 0;           // waiting tests that went in
    };
    archive::TArchive* Opened(TOpening& opening);

    QString Where;
    QThread Thread;
    QObject* Context = nullptr; // lives on Thread; deleted with the link
    std::unique_ptr<archive::TArchive> Archive;
    archive::TPendingQueue Kept; // tests waiting for the archive; used on its thread
    bool WasDown = false; // on the archive's thread: the last opening failed or the connection was lost
    int Waiting = 0;
    bool Told = false;
};
