#include "files/AtomicFile.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

// The named unfinished files a signal handler must remove. Plain fixed storage and atomic
// flags only: the handler may run at any moment and may only call async-signal-safe functions.
constexpr int CleanupSlots = 16;
constexpr size_t CleanupPathMax = 4096;
struct TCleanupSlot {
    std::atomic<bool> Used{false};
    std::atomic<bool> Armed{false};
    char Path[CleanupPathMax];
};
TCleanupSlot CleanupList[CleanupSlots];

int Register(const QByteArray& path) {
    if (path.size() >= qsizetype(CleanupPathMax))
        return -1;
    for (int i = 0; i < CleanupSlots; ++i) {
        bool expected = false;
        if (CleanupList[i].Used.compare_exchange_strong(expected, true)) {
            std::memcpy(CleanupList[i].Path, path.constData(), size_t(path.size()) + 1);
            CleanupList[i].Armed.store(true);
            return i;
        }
    }
    return -1; // more saves at once than slots: that file relies on the normal clean-up only
}

void Unregister(int slot) {
    if (slot < 0)
        return;
    CleanupList[slot].Armed.store(false);
    CleanupList[slot].Used.store(false);
}

extern "C" void RemoveUnfinishedAndDie(int signal) {
    for (TCleanupSlot& slot : CleanupList) {
        if (slot.Armed.load())
            ::unlink(slot.Path);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The process's umask, read without changing it: umask() would set it for a moment for every
// thread, and a file another thread creates in that moment would get the wrong permissions.
mode_t CurrentUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask & 0777);
            }
        }
    }
    return 022;
}

// A short name that does not depend on the target's: any name the folder accepts can be saved.
QByteArray HiddenNameIn(const QByteArray& folder) {
    static thread_local std::mt19937 random{std::random_device{}()};
    return folder + "/.tarvix-" + QByteArray::number(uint32_t(random()), 36) + ".tmp";
}

} // namespace

TAtomicFile::TAtomicFile(const QString& path) : Target(QFile::encodeName(path)) {}

TAtomicFile::~TAtomicFile() {
    Discard();
}

QString TAtomicFile::TemporaryPath() const {
    return QFile::decodeName(Temporary);
}

int TAtomicFile::ClaimHiddenName(const QByteArray& folder, const std::function<int(const char*)>& create) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        Temporary = HiddenNameIn(folder);
        Slot = Register(Temporary); // listed before it exists: a signal in between finds it
        const int error = create(Temporary.constData());
        if (error == 0)
            return 0;
        Unregister(Slot);
        Slot = -1;
        Temporary.clear();
        if (error != EEXIST)
            return error;
    }
    return EEXIST;
}

TWriteResult TAtomicFile::Fail(int error) {
    Discard();
    return TWriteResult::Failure(TWriteCode::WriteFailed, error);
}

TWriteResult TAtomicFile::Open() {
    Discard();
    InPlace = Unnamed = false;
    if (Target.isEmpty())
        return Fail(ENOENT);
    // Replace what a link points to, not the link itself.
    if (char* real = ::realpath(Target.constData(), nullptr)) {
        Target = QByteArray(real);
        std::free(real);
    }

    struct stat existing {};
    const bool exists = ::stat(Target.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return Fail(EISDIR);
    int fd = -1;
    if (exists && !S_ISREG(existing.st_mode)) {
        // A device or a FIFO is written in place. Opened without waiting: a FIFO nobody reads
        // fails at once (ENXIO) instead of hanging the program.
        fd = ::open(Target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return Fail(errno);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        InPlace = true;
    } else {
        const QByteArray folder = FolderOf(Target);
        if (Target.endsWith('/'))
            return Fail(EISDIR);
        // An existing target keeps its permissions; a new file gets 0666 less the umask.
        fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            Unnamed = true;
            // O_TMPFILE ignores the umask; a new file gets what a created file would.
            const mode_t mask = CurrentUmask();
            ::fchmod(fd, exists ? (existing.st_mode & 07777) : (0666 & ~mask));
        } else if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
            // No unnamed files on this file system: a short hidden name, removed on signals.
            if (const int error = ClaimHiddenName(folder, [&fd](const char* name) {
                    fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                    return fd >= 0 ? 0 : errno;
                }))
                return Fail(error);
            if (exists)
                ::fchmod(fd, existing.st_mode & 07777);
        } else {
            return Fail(errno);
        }
    }
    File = ::fdopen(fd, "wb");
    if (!File) {
        const int error = errno;
        ::close(fd);
        return Fail(error);
    }
    return TWriteResult::Success();
}

TWriteResult TAtomicFile::Commit() {
    if (!File)
        return Fail(EBADF);
    errno = 0;
    if (std::fflush(File) != 0 || std::ferror(File))
        return Fail(errno ? errno : EIO);
    const int fd = ::fileno(File);
    if (InPlace) {
        // Devices and FIFOs cannot be synced (EINVAL); what was written went through.
        std::FILE* file = std::exchange(File, nullptr);
        if (std::fclose(file) != 0)
            return Fail(errno);
        return TWriteResult::Success();
    }
    if (::fsync(fd) != 0)
        return Fail(errno);
    if (Unnamed) {
        // Linked under a hidden name first, then renamed over the target: the target is
        // replaced in one step, and a signal in between finds the name on the cleanup list.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        if (const int error = ClaimHiddenName(FolderOf(Target), [&self](const char* name) {
                return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0 ? 0
                                                                                                    : errno;
            }))
            return Fail(error);
    }
    std::FILE* file = std::exchange(File, nullptr);
    if (std::fclose(file) != 0)
        return Fail(errno);
    if (::rename(Temporary.constData(), Target.constData()) != 0)
        return Fail(errno);
    Unregister(Slot);
    Slot = -1;
    Temporary.clear();
    // Make the rename itself durable.
    const int folder = ::open(FolderOf(Target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return TWriteResult::Success();
}

void TAtomicFile::Discard() {
    if (File) {
        std::fclose(File);
        File = nullptr;
    }
    if (!Temporary.isEmpty()) {
        ::unlink(Temporary.constData());
        Temporary.clear();
    }
    Unregister(Slot);
    Slot = -1;
}

TWriteResult SaveAtomically(const QString& path, const std::function<TWriteResult(std::FILE*)>& write) {
    try {
        return GuardMemory([&] {
            TAtomicFile file(path);
            if (TWriteResult opened = file.Open(); !opened)
                return opened;
            if (TWriteResult written = write(file.Stream()); !written)
                return written; // the unfinished file goes with `file`
            return file.Commit();
        });
    } catch (const std::exception& e) {
        return TWriteResult::Failure(TWriteCode::WriteFailed, 0, QString::fromLocal8Bit(e.what()));
    }
}

namespace {

TWriteResult WriteBytes(std::FILE* stream, const QByteArray& bytes) {
    errno = 0;
    if (!bytes.isEmpty() &&
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) != size_t(bytes.size()))
        return TWriteResult::Failure(TWriteCode::WriteFailed, errno ? errno : EIO);
    return TWriteResult::Success();
}

} // namespace

TWriteResult SaveAtomically(const QString& path, const QByteArray& bytes) {
    return SaveAtomically(path, [&bytes](std::FILE* stream) { return WriteBytes(stream, bytes); });
}

TWriteResult SaveOwnerOnly(const QString& path, const QByteArray& bytes) {
    return SaveAtomically(path, [&bytes](std::FILE* stream) {
        // Before the first byte: the unfinished file is never readable by others either. A
        // device written in place keeps its own permissions.
        const int fd = ::fileno(stream);
        struct stat file {};
        if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0)
            return TWriteResult::Failure(TWriteCode::WriteFailed, errno);
        return WriteBytes(stream, bytes);
    });
}

void RemoveUnfinishedFilesOnSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveUnfinishedAndDie;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        ::sigaction(signal, &action, nullptr);
}
