#pragma once
// The one way the programs open a file they read (test details, profiles, settings, PED files to
// hash): only a regular file, found through links, is opened; a FIFO, a device, a socket or a
// folder is refused at once with what it is, so a reader never hangs on a pipe nobody writes or
// reads an endless device. The open never blocks (O_NONBLOCK until the file is known).

#include "toolkit/Result.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace toolkit {

enum class TOpenCode { Ok, Missing, NotRegular, TooLarge, Failed };
using TOpenResult = TResult<TOpenCode>;

// A file descriptor that closes itself.
class TReadableFile {
public:
    TReadableFile() = default;
    ~TReadableFile();
    TReadableFile(TReadableFile&& other) noexcept;
    TReadableFile& operator=(TReadableFile&& other) noexcept;
    TReadableFile(const TReadableFile&) = delete;
    TReadableFile& operator=(const TReadableFile&) = delete;

    // Opens path for reading if it is a regular file of at most maxBytes (negative: any size).
    TOpenResult Open(const QString& path, int64_t maxBytes = -1);
    int Descriptor() const { return Fd; }
    int64_t Size() const { return FileSize; }
    // Reads everything (at most the size seen at Open plus one byte, so a growing file is noticed).
    TOpenResult ReadAll(QByteArray& bytes);

private:
    int Fd = -1;
    int64_t FileSize = 0;
};

// Open and ReadAll in one.
TOpenResult ReadRegularFile(const QString& path, int64_t maxBytes, QByteArray& bytes);
// Only the check: Ok for a regular file or none at all (Missing); for a settings file another
// library reads by name.
TOpenResult CheckRegularFile(const QString& path);

} // namespace toolkit
