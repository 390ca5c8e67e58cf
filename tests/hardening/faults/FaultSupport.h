#pragma once
// Shared by the fault-injection tests: ways to make writes fail part way (a file-size limit,
// a small file system that fills up), a look at a folder and a file, and a downloaded test.

#include "data/Messages.h"
#include "data/Tarvixdata.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <cstdint>
#include <sys/mount.h>
#include <sys/resource.h>
#include <vector>

namespace faults {

// The texts the user must see, written out here rather than taken from the program.
inline const QString Title = QString::fromLatin1(ApplicationTitleText);

inline QString Quoted(const QString& path) {
    return QLatin1Char('"') + path + QLatin1Char('"');
}
// The system's reason follows on a line of its own.
inline QString SaveFailureText(const QString& path, const char* reason) {
    return QStringLiteral("Failed to write to file ") + Quoted(path) +
           QStringLiteral(
               ", check that it is not already in use and you have write permission on the file/folder.\n(") +
           QLatin1String(reason) + QLatin1Char(')');
}
inline QString ExportFailureText(const QString& path, const char* reason) {
    return QStringLiteral("Failed to export data to file ") + Quoted(path) +
           QStringLiteral(
               ", check that it is not already in use and you have write permission on the file/folder.\n(") +
           QLatin1String(reason) + QLatin1Char(')');
}

// Set by the test main: the process has its own mount table, so a file system mounted by a
// test goes away with the process whatever happens to the test.
extern bool PrivateMounts;

// While it lives, no file of this process may grow beyond `bytes`: a write past the limit is
// cut short (EFBIG) instead of raising SIGXFSZ, as a full disk cuts it short.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Old);
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, Old.rlim_max};
        Applied = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Old);
        std::signal(SIGXFSZ, OldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
    bool Applied = false;

private:
    rlimit Old{};
    void (*OldHandler)(int) = SIG_DFL;
};

// A tmpfs of `bytes` mounted on a private folder, unmounted when the object goes.
class TSmallFileSystem {
public:
    explicit TSmallFileSystem(qint64 bytes) {
        if (!PrivateMounts || !Dir.isValid())
            return;
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        Mounted =
            mount("tmpfs", QFile::encodeName(Dir.path()).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~TSmallFileSystem() {
        if (Mounted)
            umount2(QFile::encodeName(Dir.path()).constData(), MNT_DETACH);
    }
    TSmallFileSystem(const TSmallFileSystem&) = delete;
    TSmallFileSystem& operator=(const TSmallFileSystem&) = delete;

    QString Path() const { return Dir.path(); }
    // Writes a filler file until at most `leave` bytes are left free; false when it could not.
    bool FillLeaving(qint64 leave) {
        QFile filler(Dir.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        qint64 free = FreeBytes();
        while (free > leave) {
            const qint64 n = std::min<qint64>(block.size(), free - leave);
            if (filler.write(block.constData(), n) != n)
                break;
            free = FreeBytes();
        }
        return FreeBytes() <= leave + 4096;
    }
    qint64 FreeBytes() const;
    bool Mounted = false;

private:
    QTemporaryDir Dir;
};

// The names in a folder, hidden ones included, sorted.
inline QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

inline QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

// A test as a download leaves it: `count` samples of a rise, a hold and a release, unsaved.
inline TTarvixData DownloadedTest(uint32_t serial, int count) {
    TTarvixData data;
    data.DecodeSerialNo(std::to_string(serial));
    for (int i = 0; i < count; ++i) {
        const int force = i < count / 4       ? i * 4000 / (count / 4 + 1)
                          : i < 3 * count / 4 ? 4000 + i % 37
                                              : 100;
        data.DecodeSample(std::to_string(force));
    }
    data.SetDownloadTime();
    return data;
}

} // namespace faults
