/*
 * Opens files for reading through TReadableFile, which owns one descriptor and closes it on
 * destruction, on move-assignment and on a new Open. Open first opens the path non-blocking and
 * runs fstat on that same descriptor. It refuses anything that is not a regular file, or is over
 * the size limit, before clearing O_NONBLOCK and keeping the descriptor and its size. ReadAll then
 * reads against that size, ReadRegularFile chains the two, and CheckRegularFile only stats a path.
 * Failures carry the errno of the failing call, with ENOENT reported as Missing, or else a
 * translated reason in words.
 */
#include "toolkit/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// The context of the reasons below for the translators.
struct RegularFile {
    // Gives tr() the context name "RegularFile", so the reasons below are looked up under that one
    // context.
    Q_DECLARE_TR_FUNCTIONS(RegularFile)
};

namespace toolkit {

namespace {

// What a file that is no regular file is, in the words a user reads after the file's name.
QString KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return RegularFile::tr("it is a folder, not a file");
    if (S_ISFIFO(mode))
        return RegularFile::tr("it is a named pipe (FIFO), not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return RegularFile::tr("it is a device, not a file");
    if (S_ISSOCK(mode))
        return RegularFile::tr("it is a socket, not a file");
    return RegularFile::tr("it is not a regular file");
}

TOpenResult Check(const struct stat& info, int64_t maxBytes) {
    if (!S_ISREG(info.st_mode))
        return TOpenResult::Failure(TOpenCode::NotRegular, 0, KindOf(info.st_mode));
    // A negative maxBytes switches the limit off, and a file of exactly maxBytes still passes:
    // with limit 100, 100 bytes is Ok and 101 is TooLarge.
    if (maxBytes >= 0 && info.st_size > maxBytes)
        return TOpenResult::Failure(TOpenCode::TooLarge, 0,
                                    RegularFile::tr("the file is larger than %1 bytes").arg(maxBytes));
    return TOpenResult::Success();
}

TOpenResult Failed(int error) {
    // Only ENOENT becomes Missing; every other errno is Failed, and the errno is kept so Reason()
    // can give the system's words.
    return TOpenResult::Failure(error == ENOENT ? TOpenCode::Missing : TOpenCode::Failed, error);
}

} // namespace

TReadableFile::~TReadableFile() {
    if (Fd >= 0)
        ::close(Fd);
}

// The source is left at -1, so exactly one of the two objects closes the descriptor.
TReadableFile::TReadableFile(TReadableFile&& other) noexcept
    : Fd(std::exchange(other.Fd, -1)), FileSize(other.FileSize) {}

TReadableFile& TReadableFile::operator=(TReadableFile&& other) noexcept {
    // Without this guard, a self-move would close its own descriptor and then keep the closed
    // number.
    if (this != &other) {
        if (Fd >= 0)
            ::close(Fd);
        Fd = std::exchange(other.Fd, -1);
        FileSize = other.FileSize;
    }
    return *this;
}

TOpenResult TReadableFile::Open(const QString& path, int64_t maxBytes) {
    // Reopening drops the previous descriptor first, so a failed Open leaves the object closed and
    // never holding the old file.
    if (Fd >= 0) {
        ::close(Fd);
        Fd = -1;
    }
    // O_NONBLOCK keeps open() from waiting on a FIFO that has no writer, so the kind check below
    // can still refuse it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Failed(errno);
    struct stat info {};
    // fstat on the descriptor, not the path, so the file that is checked is the one that was
    // opened, even if the name is swapped in between.
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return Failed(error);
    }
    if (TOpenResult checked = Check(info, maxBytes); !checked) {
        ::close(fd);
        return checked;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Fd = fd;
    FileSize = info.st_size;
    return TOpenResult::Success();
}

TOpenResult TReadableFile::ReadAll(QByteArray& bytes) {
    QByteArray read;
    // One byte more than the size seen at Open: for a 100-byte file the buffer is 101, and reading
    // all 101 proves the file grew.
    read.resize(static_cast<qsizetype>(FileSize) + 1);
    qsizetype have = 0;
    while (have < read.size()) {
        const ssize_t n = ::read(Fd, read.data() + have, static_cast<size_t>(read.size() - have));
        // A read interrupted by a signal is retried rather than reported.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return TOpenResult::Failure(TOpenCode::Failed, errno);
        // End of file: a file that shrank simply yields fewer bytes, and truncate below keeps only
        // what arrived.
        if (n == 0)
            break;
        have += n;
    }
    if (have > FileSize)
        return TOpenResult::Failure(TOpenCode::Failed, 0, RegularFile::tr("the file grew while it was read"));
    read.truncate(have);
    bytes = std::move(read);
    return TOpenResult::Success();
}

TOpenResult ReadRegularFile(const QString& path, int64_t maxBytes, QByteArray& bytes) {
    TReadableFile file;
    if (TOpenResult opened = file.Open(path, maxBytes); !opened)
        return opened;
    return file.ReadAll(bytes);
}

TOpenResult CheckRegularFile(const QString& path) {
    struct stat info {};
    // stat follows links, so a link to a regular file passes, and a missing path comes back as
    // Missing through Failed.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return Failed(errno);
    return Check(info, -1);
}

} // namespace toolkit
