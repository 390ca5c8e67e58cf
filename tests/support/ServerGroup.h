#pragma once
// A server a test starts (the sensor simulator, a print server, an X server) runs in a process
// group of its own, registered under $TARVIX_TEST_SERVERS (set by isolated.sh). Stopping it
// signals the whole group, so its own children end too; what a test that crashed or timed out
// left running is stopped by isolated.sh or by CTest's cleanup fixture (stop-servers.sh).
//
//   child, after fork:  server_group::EnterOwn();
//   parent:             server_group::Register(pid);  ...  server_group::Stop(pid);

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace server_group {

// In the child between fork and exec: a group of its own, led by itself.
inline void EnterOwn() {
    ::setpgid(0, 0);
}

inline QString EntryFor(pid_t pid) {
    const QString folder = qEnvironmentVariable("TARVIX_TEST_SERVERS");
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QString::number(pid);
}

// The start time the kernel gives the process (field 22 of /proc/<pid>/stat).
inline QByteArray StartTime(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(") ");
    if (end < 0)
        return {};
    const QList<QByteArray> fields = line.mid(end + 2).split(' ');
    return fields.size() > 19 ? fields[19] : QByteArray();
}

// In the parent: the same group (whichever of the two runs first), and its entry.
inline void Register(pid_t pid) {
    ::setpgid(pid, pid);
    const QString entry = EntryFor(pid);
    if (entry.isEmpty())
        return;
    QFile file(entry);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(StartTime(pid));
}

inline bool Reaped(pid_t pid, int timeoutMs) {
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0) {
        pollfd p{pidfd, POLLIN, 0};
        ::poll(&p, 1, timeoutMs);
        ::close(pidfd);
    }
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(pid, &status, pidfd >= 0 ? WNOHANG : 0);
    } while (r < 0 && errno == EINTR);
    return r == pid || (r < 0 && errno == ECHILD);
}

// Ends the whole group: SIGTERM, then SIGKILL after `timeoutMs`; reaps the leader when it is
// our child. True when it ended on SIGTERM.
inline bool Stop(pid_t pid, int timeoutMs = 5000) {
    if (pid <= 0)
        return true;
    bool gentle = true;
    ::kill(-pid, SIGTERM);
    if (!Reaped(pid, timeoutMs)) {
        gentle = false;
        ::kill(-pid, SIGKILL);
        Reaped(pid, -1);
    }
    ::kill(-pid, SIGKILL); // whatever of the group outlived its leader
    const QString entry = EntryFor(pid);
    if (!entry.isEmpty())
        QFile::remove(entry);
    return gentle;
}

// After the leader ended by itself: the rest of its group, and its entry.
inline void Forget(pid_t pid) {
    if (pid <= 0)
        return;
    ::kill(-pid, SIGKILL);
    const QString entry = EntryFor(pid);
    if (!entry.isEmpty())
        QFile::remove(entry);
}

// Starts a QProcess in a group of its own and registers it; false when it did not start.
inline bool StartInOwnGroup(QProcess& process) {
    process.setChildProcessModifier([] { EnterOwn(); });
    process.start();
    if (!process.waitForStarted(10000))
        return false;
    Register(static_cast<pid_t>(process.processId()));
    return true;
}

// Ends a QProcess started by StartInOwnGroup, and everything in its group.
inline void StopProcess(QProcess& process, int timeoutMs = 5000) {
    const auto pid = static_cast<pid_t>(process.processId());
    if (process.state() != QProcess::NotRunning && pid > 0) {
        ::kill(-pid, SIGTERM);
        if (!process.waitForFinished(timeoutMs)) {
            ::kill(-pid, SIGKILL);
            process.waitForFinished(timeoutMs);
        }
    }
    Forget(pid);
}

// Names files a test makes outside its own folders (a pattern like "/root/PDF/*token*.pdf"), for
// stop-servers.sh to remove when the test was killed before it could.
inline void WillMakeOutside(const QString& pattern) {
    const QString folder = qEnvironmentVariable("TARVIX_TEST_SERVERS");
    if (folder.isEmpty())
        return;
    QFile list(folder + QStringLiteral("/../made-outside"));
    if (list.open(QIODevice::Append))
        list.write(QFile::encodeName(pattern) + '\n');
}

} // namespace server_group
