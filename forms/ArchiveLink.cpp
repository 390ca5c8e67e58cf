#include "forms/ArchiveLink.h"

TArchiveLink::TArchiveLink(QString url, QObject* parent) : QObject(parent), Where(std::move(url)) {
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

archive::TArchive* TArchiveLink::Opened(QString& failure) {
    if (Archive)
        return Archive.get();
    const archive::TArchiveResult opened = archive::TArchive::Open(Where, Archive);
    if (opened)
        return Archive.get();
    Archive.reset();
    archive::TDatabaseUrl url;
    QString problem;
    failure = archive::ArchiveMessage(opened, archive::ParseDatabaseUrl(Where, url, problem) ? url.Display()
                                                                                             : QString());
    return nullptr;
}

void TArchiveLink::Queue(std::function<void(archive::TArchive&)> work, QObject* receiver,
                         std::function<void()> done) {
    ++Waiting;
    QPointer<QObject> to(receiver);
    QMetaObject::invokeMethod(Context, [this, work = std::move(work), to, done = std::move(done)] {
        QString failure;
        archive::TArchive* opened = Opened(failure);
        if (opened)
            work(*opened);
        QMetaObject::invokeMethod(this, [this, to, done, failure] {
            if (!failure.isEmpty() && !Told) {
                Told = true;
                emit Unavailable(failure);
            }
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
    emit Unavailable(archive::ArchiveMessage(result, display));
}
