#pragma once
// Starts the built tarvix-cli with raw argument bytes (names that are not valid UTF-8 reach it
// as they are), standard output thrown away and standard error into a file.

#include <QByteArray>
#include <fcntl.h>
#include <sys/resource.h>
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
