#include "forms/ArchiveLink.h"

#include <utility>

TArchiveLink::TArchiveLink(QString url, QObject* parent, const QString& pendingFolder)
    : QObject(parent), Where(std::move(url)), Kept(pendingFolder) {
    Context = new QObject;
    Context->moveToThread(&Thread);
    Thread.setObjectName(QStringLiteral("archive"));
    Thread.start();
}

TArchiveLink::~TArchiveLink() {
    // After the work already queued: the connection is closed on the thread that opened it.
    QMetaObject::invokeMethod(Context, [this] {
        Archive.reset();
        Thread.quit();
    });
    Thread.wait();
    delete Context;
}

QString TArchiveLink::Display() const {
    archive::TDatabaseUrl url;
    QString problem;
    return archive::ParseDatabaseUrl(Where, url, problem) ? url.Display() : QString();
}

archive::TArchive* TArchiveLink::Opened(TOpening& opening) {
    // A connection the server dropped stays dead even when the server is back.
    if (Archive && Archive->Lost()) {
        Archive.reset();
        WasDown = true;
    }
    if (Archive)
        return Archive.get();
    const archive::TArchiveResult opened = archive::TArchive::Open(Where, Archive);
    if (!opened) {
        Archive.reset();
        WasDown = true;
        opening.Failure = archive::ArchiveMessage(opened, Display());
        return nullptr;
    }
    opening.Recovered = std::exchange(WasDown, false);
    if (Kept.Count() > 0)
        opening.Sent = Kept.Send(*Archive).Sent;
    return Archive.get();
}

void TArchiveLink::Queue(std::function<void(archive::TArchive*, archive::TPendingQueue&)> work, bool always,
                         QObject* receiver, std::function<void()> done) {
    ++Waiting;
    QPointer<QObject> to(receiver);
    QMetaObject::invokeMethod(Context, [this, work = std::move(work), always, to, done = std::move(done)] {
        TOpening opening;
        const bool reused = Archive != nullptr;
        archive::TArchive* opened = Opened(opening);
        if (opened || always)
            work(opened, Kept);
        // A connection kept from earlier work that the server dropped meanwhile (a restart):
        // the work is done again on a new one. Every work is safe to repeat: an add of a test
        // there already keeps the one entry.
        if (opened && reused && opened->Lost()) {
            TOpening again;
            opened = Opened(again);
            opening.Failure = again.Failure;
            opening.Sent += again.Sent;
            if (opened || always)
                work(opened, Kept);
        }
        QMetaObject::invokeMethod(this, [this, to, done, opening] {
            if (opening.Recovered)
                Told = false; // a later loss is told again
            if (!opening.Failure.isEmpty() && !Told) {
                Told = true;
                emit Unavailable(opening.Failure);
            }
            if (opening.Sent > 0)
                emit PendingSent(opening.Sent);
            if (to)
                done();
            if (--Waiting == 0)
                emit Idle();
        });
    });
}

void TArchiveLink::Tell(const archive::TArchiveResult& result, const QString& display) {
    if (result || Told)
        return;
    Told = true;
    emit Unavailable(archive::ArchiveMessage(result, display.isEmpty() ? Display() : display));
}
