#include "files/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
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

} // namespace

TAtomicFile::TAtomicFile(const QString& path) : TargetPath(path) {}

TAtomicFile::~TAtomicFile() {
    Discard();
}

QString TAtomicFile::TemporaryPath() const {
    return QFile::decodeName(Temporary);
}

TWriteResult TAtomicFile::Fail(int error) {
    Discard();
    return TWriteResult::Failure(TWriteCode::WriteFailed, error);
}

TWriteResult TAtomicFile::Open() {
    Discard();
    if (TargetPath.isEmpty())
        return Fail(ENOENT);
    // Replace what a link points to, not the link itself.
    QFileInfo info(TargetPath);
    const QString resolved = info.isSymLink() && info.exists() ? info.canonicalFilePath() : TargetPath;
    Target = QFile::encodeName(resolved);

    const QByteArray folder = FolderOf(Target);
    const QByteArray name = Target.mid(Target.lastIndexOf('/') + 1);
    if (name.isEmpty())
        return Fail(EISDIR);

    // An existing target keeps its permissions; a new file gets the usual 0666 less umask,
    // which open() applies for us.
    struct stat existing {};
    const bool exists = ::stat(Target.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return Fail(EISDIR);

    std::random_device seed;
    std::mt19937 random(seed());
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        Temporary = folder + '/' + '.' + name + '.' + QByteArray::number(uint32_t(random()), 36) + ".tmp";
        fd = ::open(Temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            const int error = errno;
            Temporary.clear();
            return Fail(error);
        }
    }
    if (fd < 0) {
        Temporary.clear();
        return Fail(EEXIST);
    }
    if (exists)
        (void)::fchmod(fd, existing.st_mode & 07777);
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
    if (::fsync(::fileno(File)) != 0)
        return Fail(errno);
    std::FILE* file = File;
    File = nullptr;
    if (std::fclose(file) != 0)
        return Fail(errno);
    if (::rename(Temporary.constData(), Target.constData()) != 0)
        return Fail(errno);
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
}

TWriteResult SaveAtomically(const QString& path, const std::function<TWriteResult(std::FILE*)>& write) {
    try {
        TAtomicFile file(path);
        if (TWriteResult opened = file.Open(); !opened)
            return opened;
        if (TWriteResult written = write(file.Stream()); !written)
            return written; // the temporary file goes with `file`
        return file.Commit();
    } catch (const std::bad_alloc&) {
        return TWriteResult::Failure(TWriteCode::OutOfMemory, ENOMEM);
    } catch (const std::exception& e) {
        return TWriteResult::Failure(TWriteCode::WriteFailed, 0, QString::fromLocal8Bit(e.what()));
    }
}

TWriteResult SaveAtomically(const QString& path, const QByteArray& bytes) {
    return SaveAtomically(path, [&bytes](std::FILE* stream) {
        errno = 0;
        if (!bytes.isEmpty() && std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) != size_t(bytes.size()))
            return TWriteResult::Failure(TWriteCode::WriteFailed, errno ? errno : EIO);
        return TWriteResult::Success();
    });
}
