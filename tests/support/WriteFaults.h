#pragma once
// Writes that fail as they do for users, made to fail without chmod (the tests run as root):
// a missing folder, a path through a regular file, a target that is a folder, or a file-size
// limit standing in for a full disk.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <csignal>
#include <sys/resource.h>

enum class TWriteFault { MissingFolder, PathThroughAFile, FileSizeLimit, TargetIsAFolder };

// The system's reason the program names for each fault.
inline const char* ReasonFor(TWriteFault fault) {
    switch (fault) {
    case TWriteFault::MissingFolder:
        return "No such file or directory";
    case TWriteFault::PathThroughAFile:
        return "Not a directory";
    case TWriteFault::FileSizeLimit:
        return "File too large";
    case TWriteFault::TargetIsAFolder:
        return "Is a directory";
    }
    return "";
}

// Limits the size of files this process writes, as a full disk or quota would, with SIGXFSZ
// ignored so that the write fails with EFBIG instead of ending the process.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Old);
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = Old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Old);
        std::signal(SIGXFSZ, OldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit Old{};
    void (*OldHandler)(int) = SIG_DFL;
};

// A path in `folder` that a write of `name` cannot reach because of `fault`. Where something
// stands in the way, or for a file-size limit at the target itself, it holds `older`, which a
// failed write must leave as it was. Empty when the set-up itself failed.
inline QString FailingWriteTarget(const QDir& folder, TWriteFault fault, const QString& name,
                                  const QByteArray& older) {
    const auto writeOlder = [&older](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(older) == older.size();
    };
    switch (fault) {
    case TWriteFault::MissingFolder:
        return folder.filePath(QStringLiteral("missing/") + name);
    case TWriteFault::PathThroughAFile:
        return writeOlder(folder.filePath(QStringLiteral("plain")))
                   ? folder.filePath(QStringLiteral("plain/") + name)
                   : QString();
    case TWriteFault::FileSizeLimit:
        return writeOlder(folder.filePath(name)) ? folder.filePath(name) : QString();
    case TWriteFault::TargetIsAFolder:
        return folder.mkdir(name) && writeOlder(folder.filePath(name + QStringLiteral("/inside.txt")))
                   ? folder.filePath(name)
                   : QString();
    }
    return QString();
}
