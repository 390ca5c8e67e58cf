#pragma once
// A deadline for the statements of one PostgreSQL connection. libpq waits for a server's answer
// without limit, and a server that stopped (a stopped machine, a network cut behind a router
// that still acknowledges) never ends that wait: the server's own statement_timeout cannot fire,
// and keep-alives are answered by its kernel. When a statement outlives its deadline, the watch
// shuts the connection's socket down from its own thread; the waiting call then fails at once as
// a lost connection.

#include <QSqlDatabase>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace archive {

class TServerWatch {
public:
    // Nothing when the connection's socket cannot be found (no libpq loaded, another driver).
    static std::unique_ptr<TServerWatch> For(const QSqlDatabase& db, std::chrono::milliseconds limit);
    ~TServerWatch();
    TServerWatch(const TServerWatch&) = delete;
    TServerWatch& operator=(const TServerWatch&) = delete;

    // A statement starts (again): its deadline is the limit from now.
    void Arm();
    // No statement is waiting for the server.
    void Disarm();
    // Whether the deadline passed and the connection was shut down.
    bool Fired() const;
    std::chrono::milliseconds Limit() const { return Span; }

    // The watch of the connection with this name, for the statements run on it (or null).
    static TServerWatch* Of(const QString& connectionName);

private:
    TServerWatch(int socket, std::chrono::milliseconds limit, QString connectionName);
    void Run();

    const int Socket;
    const std::chrono::milliseconds Span;
    const QString ConnectionName;
    mutable std::mutex Lock;
    std::condition_variable Changed;
    std::optional<std::chrono::steady_clock::time_point> Deadline;
    bool Stopping = false, HasFired = false;
    std::thread Thread;
};

} // namespace archive
