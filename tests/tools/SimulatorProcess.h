#pragma once
// Runs the sensor simulator for a test: starts tarvix-sensor-sim, reads the device path it
// prints first, and ends it with SIGTERM. Link tarvix_simprocess to use it.
//
//   TSimulatorProcess sim;
//   ASSERT_TRUE(sim.Start({"--samples", "10,20,30", "--pace", "full"}));
//   port.DevicePath = sim.DevicePath().toStdString();
//
// Plain fork and exec rather than QProcess: QProcess starts children in our own memory until
// exec, which ThreadSanitizer cannot follow (it then loses track of the parent's locks).
// The simulator's standard error goes to ours. It runs in a process group of its own
// (support/ServerGroup.h), so it never outlives the test.

#include "support/ServerGroup.h"

#include <QString>
#include <QStringList>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

class TSimulatorProcess {
public:
    TSimulatorProcess() = default;
    ~TSimulatorProcess() {
        Stop();
        if (FOutput >= 0)
            ::close(FOutput);
    }
    TSimulatorProcess(const TSimulatorProcess&) = delete;
    TSimulatorProcess& operator=(const TSimulatorProcess&) = delete;

    static QString Program() { return QStringLiteral(TARVIX_SENSOR_SIM); }

    // True once the simulator runs and has named its device.
    bool Start(const QStringList& arguments, int timeoutMs = 5000) {
        std::vector<std::string> args{Program().toStdString()};
        for (const QString& a : arguments)
            args.push_back(a.toStdString());
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int pipeFds[2];
        if (::pipe2(pipeFds, O_CLOEXEC) != 0)
            return false;
        FPid = ::fork();
        if (FPid == 0) {
            server_group::EnterOwn();
            ::dup2(pipeFds[1], STDOUT_FILENO);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        FOutput = pipeFds[0];
        if (FPid < 0)
            return false;
        server_group::Register(FPid);
        // The first line is the device path.
        std::string line;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            auto pos = line.find('\n');
            if (pos != std::string::npos) {
                FDevicePath = QString::fromLocal8Bit(line.substr(0, pos));
                return !FDevicePath.isEmpty();
            }
            pollfd p{FOutput, POLLIN, 0};
            if (::poll(&p, 1, LeftMs(deadline)) <= 0)
                return false;
            char buffer[256];
            ssize_t n = ::read(FOutput, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            line.append(buffer, static_cast<size_t>(n));
        }
    }

    const QString& DevicePath() const { return FDevicePath; }

    // Asks it to end (SIGTERM) and waits; false when it had to be killed.
    bool Stop(int timeoutMs = 5000) {
        if (!Running())
            return true;
        const pid_t group = FPid;
        ::kill(-group, SIGTERM);
        if (WaitForExit(timeoutMs))
            return true;
        ::kill(-group, SIGKILL);
        WaitForExit(-1);
        return false;
    }

    // For simulators that end by themselves (--exit-after-answer, --vanish-after).
    bool WaitForExit(int timeoutMs) {
        if (!Running())
            return true;
        int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, FPid, 0));
        if (pidfd >= 0) {
            pollfd p{pidfd, POLLIN, 0};
            ::poll(&p, 1, timeoutMs);
            ::close(pidfd);
        }
        return Reap(pidfd >= 0 || timeoutMs == 0 ? WNOHANG : 0);
    }

    bool Running() { return FPid > 0 && !Reap(WNOHANG); }
    // The exit code after a normal exit; -1 after a signal or while running.
    int ExitCode() const { return FStatus >= 0 && WIFEXITED(FStatus) ? WEXITSTATUS(FStatus) : -1; }

private:
    static int LeftMs(std::chrono::steady_clock::time_point deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        return left.count() < 0 ? 0 : static_cast<int>(left.count());
    }
    // True once the child has ended (and been reaped).
    bool Reap(int flags) {
        if (FPid <= 0)
            return true;
        int status = 0;
        pid_t r;
        do {
            r = ::waitpid(FPid, &status, flags);
        } while (r < 0 && errno == EINTR);
        if (r == FPid || (r < 0 && errno == ECHILD)) {
            FStatus = r == FPid ? status : -1;
            server_group::Forget(FPid);
            FPid = -1;
            return true;
        }
        return false;
    }

    pid_t FPid = -1;
    int FOutput = -1;
    int FStatus = -1;
    QString FDevicePath;
};
