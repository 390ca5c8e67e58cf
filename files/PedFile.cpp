#include "files/PedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Samples are read in blocks of this many bytes, so memory follows the bytes really present
// whatever count the header announces.
constexpr qint64 SampleBlockBytes = 1 << 20;

// Reads until `size` bytes arrived, the file ended or an error occurred; returns the bytes read.
qint64 ReadFully(QFile& file, char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file.read(data + done, size - done);
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

// A read that stopped short: the system's reason for a failed read, else how far the file goes.
TPedResult EndsEarly(const QFile& file, qint64 have, qint64 need) {
    if (file.error() != QFileDevice::NoError)
        return TPedResult::Failure(TPedCode::PedReadFailed, 0, file.errorString());
    return ped::EndsAfter(have, need);
}

TPedResult Read(const QString& path, TTarvixData& record) {
    if (path.isEmpty())
        return TPedCode::PedReadFailed;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return TPedResult::Failure(TPedCode::PedReadFailed, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return TPedResult::Failure(TPedCode::PedReadFailed, 0,
                                   QCoreApplication::translate("PedFile", "not a regular file"));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return TPedResult::Failure(TPedCode::PedReadFailed, 0, file.errorString());
    }

    char header[ped::HeaderSize];
    const qint64 headerSize = ReadFully(file, header, ped::HeaderSize);
    TTarvixData loaded;
    quint32 count = 0;
    if (const TPedCode code = ped::DecodeHeader(header, headerSize, loaded, count); code != TPedCode::PedOk)
        return code == TPedCode::PedReadFailed ? EndsEarly(file, headerSize, ped::HeaderSize)
                                               : TPedResult(code);

    // Never trust the announced count for allocation: reserve at most what the file can hold.
    const qint64 wanted = 2 * static_cast<qint64>(count);
    if (!file.isSequential())
        loaded.Samples.reserve(
            static_cast<size_t>(std::clamp<qint64>(file.size() - ped::HeaderSize, 0, wanted) / 2));
    qint64 remaining = wanted;
    while (remaining > 0) {
        const qint64 block = std::min(remaining, SampleBlockBytes);
        const size_t old = loaded.Samples.size();
        loaded.Samples.resize(old + static_cast<size_t>(block / 2));
        char* dest = reinterpret_cast<char*>(loaded.Samples.data() + old);
        if (const qint64 got = ReadFully(file, dest, block); got != block) // ended inside the sample list
            return EndsEarly(file, ped::HeaderSize + wanted - remaining + std::max<qint64>(got, 0),
                             ped::HeaderSize + wanted);
        ped::DecodeSamples(dest, block / 2, loaded.Samples.data() + old);
        remaining -= block;
    }

    loaded.DataReceived = true;
    loaded.HasTest = true;
    loaded.MarkSaved(path);
    record = std::move(loaded);
    return TPedCode::PedOk;
}

} // namespace

TPedResult ReadPedFile(const QString& path, TTarvixData& record) {
    // Out of memory, the record is untouched: the samples were read into a record of their own.
    return toolkit::GuardMemory(TPedCode::PedNoMemory, [&] { return Read(path, record); });
}

TWriteResult SavePedFile(const TTarvixData& record, const QString& path) {
    if (path.isEmpty())
        return TWriteResult::Failure(TWriteCode::WriteFailed, ENOENT);
    const std::optional<QByteArray> bytes = record.PedBytes();
    if (!bytes)
        return TWriteResult::Failure(
            TWriteCode::NotWritable, 0,
            QCoreApplication::translate("PedFile", "The test cannot be stored in a PED file."));
    return SaveAtomically(path, *bytes);
}
