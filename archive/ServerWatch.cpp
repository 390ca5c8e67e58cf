/*
 * Gives each PostgreSQL connection a thread that waits on a condition variable for a deadline and
 * shuts the connection's socket down when it passes. Arm and Disarm set or clear the deadline
 * under Lock and wake the thread; it fires only when its wait times out with that same deadline
 * still set, so an Arm or Disarm in between cancels the shot. A process-wide registry maps
 * connection names to watches, so code running statements finds its watch through Of.
 */
#include "archive/ServerWatch.h"

#include <QHash>
#include <QSqlDriver>
#include <QVariant>

#include <dlfcn.h>
#include <sys/socket.h>

namespace archive {

namespace {

std::mutex RegistryLock;
// A function-local static; every access below holds RegistryLock.
QHash<QString, TServerWatch*>& Registry() {
    static QHash<QString, TServerWatch*> watches;
    return watches;
}

// The socket of a QPSQL connection. libpq is looked up where the driver plug-in loaded it, so the
// program needs neither its headers nor a link to it.
int SocketOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The driver handle must be libpq's connection pointer, under either of its type names.
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return -1;
    void* connection = *static_cast<void* const*>(handle.constData());
    // RTLD_NOLOAD only finds a library already loaded and loads nothing; dlclose then drops the
    // reference this dlopen took.
    void* libpq = ::dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD);
    if (!connection || !libpq)
        return -1;
    using TSocketOf = int (*)(const void*);
    const auto socketOf = reinterpret_cast<TSocketOf>(::dlsym(libpq, "PQsocket"));
    const int socket = socketOf ? socketOf(connection) : -1;
    ::dlclose(libpq);
    return socket;
}

} // namespace

std::unique_ptr<TServerWatch> TServerWatch::For(const QSqlDatabase& db, std::chrono::milliseconds limit) {
    const int socket = SocketOf(db);
    if (socket < 0)
        return nullptr;
    return std::unique_ptr<TServerWatch>(new TServerWatch(socket, limit, db.connectionName()));
}

TServerWatch::TServerWatch(int socket, std::chrono::milliseconds limit, QString connectionName)
    : Socket(socket), Span(limit), ConnectionName(std::move(connectionName)) {
    // The thread starts before the watch is registered, so Of never hands out a watch without its
    // thread.
    Thread = std::thread([this] { Run(); });
    const std::lock_guard<std::mutex> registry(RegistryLock);
    Registry().insert(ConnectionName, this);
}

// Unregistered first so Of can no longer return it, then stopped and joined before any member goes
// away.
TServerWatch::~TServerWatch() {
    {
        const std::lock_guard<std::mutex> registry(RegistryLock);
        Registry().remove(ConnectionName);
    }
    {
        const std::lock_guard<std::mutex> lock(Lock);
        Stopping = true;
    }
    Changed.notify_all();
    Thread.join();
}

TServerWatch* TServerWatch::Of(const QString& connectionName) {
    const std::lock_guard<std::mutex> registry(RegistryLock);
    return Registry().value(connectionName, nullptr);
}

void TServerWatch::Arm() {
    {
        const std::lock_guard<std::mutex> lock(Lock);
        Deadline = std::chrono::steady_clock::now() + Span;
    }
    Changed.notify_all();
}

void TServerWatch::Disarm() {
    {
        const std::lock_guard<std::mutex> lock(Lock);
        Deadline.reset();
    }
    Changed.notify_all();
}

bool TServerWatch::Fired() const {
    const std::lock_guard<std::mutex> lock(Lock);
    return HasFired;
}

void TServerWatch::Run() {
    std::unique_lock<std::mutex> lock(Lock);
    // Run holds Lock except while waiting, so Arm, Disarm and Fired see consistent state.
    while (!Stopping) {
        if (!Deadline) {
            Changed.wait(lock);
            continue;
        }
        const auto until = *Deadline;
        // A notify or spurious wake-up ends the wait early; comparing Deadline with until catches
        // a re-Arm to a later time, and the loop then waits again.
        if (Changed.wait_until(lock, until) == std::cv_status::timeout && Deadline == until && !Stopping) {
            // The descriptor stays libpq's: shutting it down only ends the wait on it.
            ::shutdown(Socket, SHUT_RDWR);
            // HasFired is never cleared, so Fired stays true for the rest of the watch's life.
            HasFired = true;
            Deadline.reset();
        }
    }
}

} // namespace archive
