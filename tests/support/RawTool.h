#pragma once
// Starts the built tarvix-cli with raw argument bytes (names that are not valid UTF-8 reach it
// as they are), standard output thrown away and standard error into a file.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

inline const QByteArray ToolBinary = TARVIX_BINARY_DIR "/cli/tarvix-cli";

struct TToolStart {
    QByteArray Folder;      // working folder; empty keeps the test's
    rlim_t MemoryLimit = 0; // address-space limit; 0 leaves memory alone
};

inline pid_t StartTool(const std::vector<QByteArray>& args, const QByteArray& errPath,
                       const TToolStart& how = {}) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int err = ::open(errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(err, 2);
        ::dup2(null, 1);
        if (!how.Folder.isEmpty() && ::chdir(how.Folder.constData()) != 0)
            ::_exit(126);
        if (how.MemoryLimit) {
            const rlimit limit{how.MemoryLimit, how.MemoryLimit};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        std::vector<char*> argv{const_cast<char*>(ToolBinary.constData())};
        for (const QByteArray& a : args)
            argv.push_back(const_cast<char*>(a.constData()));
        argv.push_back(nullptr);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

// Waits until the child has written into a file of `folder` other than a PED file (an export
// under way, named or not), so a signal sent then lands in the middle of it whatever the
// machine's speed. False when that did not happen within the time-out.
inline bool WaitUntilWritingInto(pid_t child, const QByteArray& folder, int timeoutMs = 20000) {
    const QString fds = QStringLiteral("/proc/%1/fd").arg(child);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        for (const QString& fd :
             QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            const QByteArray path = QFile::encodeName(fds + QLatin1Char('/') + fd);
            char target[4096];
            const ssize_t n = ::readlink(path.constData(), target, sizeof target - 1);
            struct stat st {};
            if (n > 0 && QByteArray(target, n).startsWith(folder + '/') &&
                !QByteArray(target, n).endsWith(".PED") && ::stat(path.constData(), &st) == 0 &&
                st.st_size > 0)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}
