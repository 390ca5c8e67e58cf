#pragma once
// A private PostgreSQL server for a test: a new cluster in a folder of the test's home, listening on a
// free port of 127.0.0.1 only, its socket in that folder, run in a process group of its own
// (ServerGroup.h) so it ends with the test whether that passes, fails or is killed. The server
// refuses to run as root: as root, the cluster belongs to "nobody" and the server runs as it.
//
//   TPostgresServer server;
//   if (!server.Start()) GTEST_SKIP() << server.Problem;
//   server.CreateDatabase("t1");  ...  server.Url("t1")

#include "support/ServerGroup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

class TPostgresServer {
public:
    QString Problem; // why Start failed, for the skip message
    int Port = 0;

    ~TPostgresServer() { Stop(); }

    // The newest installed server's binaries, or empty.
    static QString BinFolder() {
        const QDir versions(QStringLiteral("/usr/lib/postgresql"));
        QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(found.begin(), found.end(),
                  [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
        for (const QString& v : found)
            if (QFile::exists(versions.filePath(v + QStringLiteral("/bin/postgres"))))
                return versions.filePath(v + QStringLiteral("/bin"));
        return {};
    }

    bool Start() {
        const QString bin = BinFolder();
        if (bin.isEmpty()) {
            Problem =
                QStringLiteral("the PostgreSQL server is not installed (/usr/lib/postgresql/*/bin/postgres); "
                               "apt-get install postgresql");
            return false;
        }
        if (!Folder.isValid()) {
            Problem = QStringLiteral("no temporary folder");
            return false;
        }
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody) {
                Problem = QStringLiteral("no user \"nobody\" to run the server as");
                return false;
            }
            Uid = nobody->pw_uid;
            Gid = nobody->pw_gid;
            if (::chown(QFile::encodeName(Folder.path()).constData(), Uid, Gid) != 0) {
                Problem = QStringLiteral("cannot give the temporary folder to nobody");
                return false;
            }
        }
        const QString data = Folder.filePath(QStringLiteral("data"));
        QProcess init;
        init.setProcessChannelMode(QProcess::MergedChannels);
        init.setChildProcessModifier([uid = Uid, gid = Gid] { DropTo(uid, gid); });
        init.start(bin + QStringLiteral("/initdb"),
                   {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("tarvix"),
                    QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"),
                    QStringLiteral("UTF8"), QStringLiteral("--locale=C"), QStringLiteral("--no-sync")});
        if (!init.waitForFinished(120000) || init.exitStatus() != QProcess::NormalExit ||
            init.exitCode() != 0) {
            Problem = QStringLiteral("initdb failed: ") + QString::fromLocal8Bit(init.readAll()).right(600);
            return false;
        }
        Port = FreePort();
        return Launch();
    }

    // Starts the stopped server again on its cluster and port, as a restarted server comes back.
    bool Restart() {
        Stop();
        return Launch();
    }

private:
    bool Launch() {
        const QString bin = BinFolder();
        const QString data = Folder.filePath(QStringLiteral("data"));
        Server.setProgram(bin + QStringLiteral("/postgres"));
        Server.setArguments({QStringLiteral("-D"), data, QStringLiteral("-p"), QString::number(Port),
                             QStringLiteral("-k"), Folder.path(), QStringLiteral("-c"),
                             QStringLiteral("listen_addresses=127.0.0.1"), QStringLiteral("-c"),
                             QStringLiteral("fsync=off"), QStringLiteral("-c"),
                             QStringLiteral("full_page_writes=off")});
        Server.setStandardOutputFile(Folder.filePath(QStringLiteral("server.log")));
        Server.setStandardErrorFile(Folder.filePath(QStringLiteral("server.log")), QIODevice::Append);
        Server.setChildProcessModifier([uid = Uid, gid = Gid] {
            server_group::EnterOwn();
            DropTo(uid, gid);
        });
        Server.start();
        if (!Server.waitForStarted(10000)) {
            Problem = QStringLiteral("postgres did not start");
            return false;
        }
        server_group::Register(static_cast<pid_t>(Server.processId()));
        for (int i = 0; i < 300; ++i) { // up to 30 s on a busy machine
            QProcess ready;
            ready.start(bin + QStringLiteral("/pg_isready"),
                        {QStringLiteral("-q"), QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                         QStringLiteral("-p"), QString::number(Port)});
            if (ready.waitForFinished(5000) && ready.exitCode() == 0)
                return Running = true;
            if (Server.state() == QProcess::NotRunning)
                break;
            QThread::msleep(100);
        }
        Problem = QStringLiteral("postgres is not ready: ") + Log();
        Stop();
        return false;
    }

public:
    // Stops the server and its sessions where they are (SIGSTOP), as a machine that hangs or a
    // network cut leaves them: connections stay open, nothing answers. Each session is a child of
    // the server in a session of its own: they are signalled one by one. They go on by Resume(),
    // Stop(), or by themselves after `limitMs`, so a test that hangs on them ends all the same.
    void Pause(int limitMs = 20000) {
        Resume();
        const auto server = static_cast<pid_t>(Server.processId());
        if (server <= 0)
            return;
        if (::kill(server, SIGSTOP) == 0)
            Stopped.push_back(server);
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // pid (name) state ppid ...: the name may hold blanks, so read after its ")".
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields[1].toInt() == server && ::kill(entry.toInt(), SIGSTOP) == 0)
                Stopped.push_back(entry.toInt());
        }
        Resumer = std::thread([this, limitMs, pids = Stopped] {
            std::unique_lock<std::mutex> lock(ResumeLock);
            if (!ResumeNow.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return Resuming; }))
                for (const pid_t pid : pids)
                    ::kill(pid, SIGCONT);
        });
    }
    void Resume() {
        for (const pid_t pid : Stopped)
            ::kill(pid, SIGCONT);
        Stopped.clear();
        if (Resumer.joinable()) {
            {
                const std::lock_guard<std::mutex> lock(ResumeLock);
                Resuming = true;
            }
            ResumeNow.notify_all();
            Resumer.join();
            Resuming = false;
        }
    }

    // Ends the server and its sessions at once (also "the server went away").
    void Stop() {
        Resume();
        // A fast shutdown (SIGINT) ends the sessions at once; whatever is left of the group ends
        // with it.
        if (Server.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(Server.processId()), SIGINT);
            Server.waitForFinished(10000);
        }
        if (Server.processId() > 0)
            server_group::StopProcess(Server);
        Running = false;
    }
    bool IsRunning() const { return Running; }

    QString Url(const QString& database) const {
        return QStringLiteral("postgresql://tarvix@127.0.0.1:%1/%2").arg(Port).arg(database);
    }

    // A new, empty database; false with Problem set when it cannot be made.
    bool CreateDatabase(const QString& name) {
        QProcess create;
        create.setProcessChannelMode(QProcess::MergedChannels);
        create.start(BinFolder() + QStringLiteral("/createdb"),
                     {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                      QString::number(Port), QStringLiteral("-U"), QStringLiteral("tarvix"), name});
        if (create.waitForFinished(60000) && create.exitCode() == 0)
            return true;
        Problem = QStringLiteral("createdb failed: ") + QString::fromLocal8Bit(create.readAll());
        return false;
    }

    QString Log() const {
        QFile log(Folder.filePath(QStringLiteral("server.log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()).right(800) : QString();
    }

private:
    // In the child: the server's user, when started as root.
    static void DropTo(uid_t uid, gid_t gid) {
        if (uid == 0)
            return;
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(126);
    }

    static int FreePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        ::close(fd);
        return port;
    }

    // Inside the test's own run folder (beside its servers list), which isolated.sh removes even
    // after a crash; elsewhere (a benchmark run by hand) in the temporary folder.
    QTemporaryDir Folder{(qEnvironmentVariableIsSet("TARVIX_TEST_SERVERS")
                              ? QFileInfo(qEnvironmentVariable("TARVIX_TEST_SERVERS")).path()
                              : QDir::tempPath()) +
                         QStringLiteral("/postgres-XXXXXX")};
    QProcess Server;
    uid_t Uid = 0;
    gid_t Gid = 0;
    bool Running = false;
    std::vector<pid_t> Stopped; // by Pause
    std::thread Resumer;
    std::mutex ResumeLock;
    std::condition_variable ResumeNow;
    bool Resuming = false;
};
