#pragma once
// A private X server (Xvfb) for the tests that need a real window system: title bars, window
// properties, screenshots taken from the server. Start it in main() before the application
// object exists, so that Qt connects to it; without Xvfb the program runs offscreen and the
// tests that need it skip with Problem.

#include "support/ServerGroup.h"

#include <QByteArray>
#include <QString>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

struct TXvfbServer {
    pid_t Pid = -1;
    QString Display;
    QString Problem; // why there is none

    static QString FindProgram(const QString& name) {
        for (const QString& dir : qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QString candidate = dir + QLatin1Char('/') + name;
            if (::access(candidate.toLocal8Bit().constData(), X_OK) == 0)
                return candidate;
        }
        return QString();
    }

    // Starts the server for a test run, not for a mere listing of the tests (CTest's
    // discovery runs the program with --gtest_list_tests at build time).
    void StartUnlessListing(int argc, char** argv, const char* screen = "1024x768x24") {
        for (int i = 1; i < argc; ++i)
            if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) {
                Problem = QStringLiteral("listing only");
                return;
            }
        Start(screen);
    }

    // Xvfb picks a free display itself and writes its number to the descriptor given. Sets
    // QT_QPA_PLATFORM and DISPLAY for the application object made afterwards.
    void Start(const char* screen = "1024x768x24") {
        const QString program = FindProgram(QStringLiteral("Xvfb"));
        if (program.isEmpty()) {
            Problem = QStringLiteral("Xvfb is not installed (Debian package xvfb)");
        } else {
            Launch(program.toLocal8Bit(), screen);
        }
        if (Display.isEmpty()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        } else {
            qputenv("QT_QPA_PLATFORM", "xcb");
            qputenv("DISPLAY", Display.toLocal8Bit());
        }
    }

    void Stop() {
        server_group::Stop(Pid);
        Pid = -1;
    }

private:
    void Launch(const QByteArray& path, const char* screen) {
        int fds[2];
        if (::pipe(fds) != 0) {
            Problem = QStringLiteral("no pipe");
            return;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            server_group::EnterOwn();
            ::close(fds[0]);
            if (fds[1] != 3) {
                ::dup2(fds[1], 3);
                ::close(fds[1]);
            }
            const int null = ::open("/dev/null", O_WRONLY);
            if (null >= 0) {
                ::dup2(null, 1);
                ::dup2(null, 2);
            }
            ::execl(path.constData(), "Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp",
                    "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            Problem = QStringLiteral("fork failed");
            return;
        }
        Pid = pid;
        server_group::Register(pid);
        QByteArray number;
        for (;;) {
            pollfd p{fds[0], POLLIN, 0};
            if (::poll(&p, 1, 10000) <= 0)
                break;
            char c = 0;
            if (::read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number.append(c);
        }
        ::close(fds[0]);
        if (number.isEmpty())
            Problem = QStringLiteral("Xvfb did not start");
        else
            Display = QStringLiteral(":") + QString::fromLatin1(number);
    }
};
