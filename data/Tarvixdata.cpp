#include "data/Tarvixdata.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

using namespace toolkit;

namespace {

constexpr char PedSignature[4] = {'P', 'E', 'D', '\x1A'};
constexpr qint64 PedHeaderSize = 25;
// Samples are read in blocks of this many bytes, so memory follows the bytes really present
// whatever count the header announces.
constexpr qint64 SampleBlockBytes = 1 << 20;

// Reads until `size` bytes arrived, the file ended or an error occurred; returns the bytes read.
qint64 readFully(QFile& file, char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file.read(data + done, size - done);
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

// Takes little-endian fields one by one from the header bytes actually present.
class FieldReader {
public:
    FieldReader(const char* data, qint64 size) : data_(data), size_(size) {}
    template <typename T> bool take(T& value) {
        if (size_ - pos_ < static_cast<qint64>(sizeof(T)))
            return false;
        value = qFromLittleEndian<T>(data_ + pos_);
        pos_ += sizeof(T);
        return true;
    }
    bool takeBytes(char* out, qint64 n) {
        if (size_ - pos_ < n)
            return false;
        std::copy_n(data_ + pos_, n, out);
        pos_ += n;
        return true;
    }

private:
    const char* data_;
    qint64 size_;
    qint64 pos_ = 0;
};

// A read that stopped short: the system's reason for a failed read, else how far the file goes.
TPedResult EndsEarly(const QFile& file, qint64 have, qint64 need) {
    if (file.error() != QFileDevice::NoError)
        return TPedResult::Failure(TPedCode::PedReadFailed, 0, file.errorString());
    return TPedResult::Failure(TPedCode::PedReadFailed, 0,
                               QStringLiteral("the file ends after %1 of %2 bytes").arg(have).arg(need));
}

template <typename T> char* put(char* p, T value) {
    qToLittleEndian<T>(value, p);
    return p + sizeof(T);
}

} // namespace

TTarvixData::TTarvixData() {
    Clear();
}

void TTarvixData::Clear() {
    DataReceived = false;
    HasTest = false;
    Saved = false;
    SerialNo = 0;
    SampleRate = 10;
    Samples.clear();
    FileName.clear();
}

bool TTarvixData::DecodeSerialNo(std::string_view text) {
    int64_t value = 0;
    if (!TryStrToInt64(text, value) || value < 0 || value > 4294967295LL)
        return false;
    SerialNo = static_cast<uint32_t>(value);
    DataReceived = true;
    return true;
}

bool TTarvixData::DecodeSample(std::string_view text) {
    int32_t value = 0;
    if (!TryStrToInt(text, value) || value > 65535)
        return false;
    // The low 16 bits as a signed count: 65535 is -1, 40000 is -25536.
    Samples.push_back(static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu)));
    DataReceived = true;
    return true;
}

void TTarvixData::SetDownloadTime() {
    DownloadTime = Now();
    HasTest = true;
}

QString TTarvixData::SerialNoText() const {
    return QString::number(static_cast<qulonglong>(SerialNo)).rightJustified(5, QLatin1Char('0'));
}

uint32_t TTarvixData::SampleCount() const {
    return static_cast<uint32_t>(Samples.size());
}

double TTarvixData::Average() const {
    const uint32_t count = SampleCount();
    if (count == 0)
        return 0.0;
    double sum = 0.0;
    for (uint32_t i = 0; i < count; ++i)
        sum += Sample(i);
    return sum / count;
}

double TTarvixData::Peak() const {
    const uint32_t count = SampleCount();
    if (count == 0)
        return 0.0;
    // The largest sample is the largest force: compared as 16-bit numbers.
    return Newtons(*std::max_element(Samples.begin(), Samples.end()));
}

std::optional<QByteArray> TTarvixData::PedBytes() const {
    if (Samples.size() > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    unsigned year, month, day, hour, minute, second, msec;
    DecodeDate(DownloadTime, year, month, day);
    DecodeTime(DownloadTime, hour, minute, second, msec);
    if (year == 0) // no date of the years 1..9999: the file could never be read back
        return std::nullopt;

    // The whole file is assembled in memory and handed over in one write.
    QByteArray bytes(PedHeaderSize + 2 * static_cast<qint64>(Samples.size()), Qt::Uninitialized);
    char* p = bytes.data();
    p = std::copy_n(PedSignature, 4, p);
    p = put<quint8>(p, 1);
    p = put<quint8>(p, 0);
    p = put<quint32>(p, SerialNo);
    p = put<quint8>(p, static_cast<quint8>(day));
    p = put<quint8>(p, static_cast<quint8>(month));
    p = put<quint16>(p, static_cast<quint16>(year));
    p = put<quint8>(p, static_cast<quint8>(hour));
    p = put<quint8>(p, static_cast<quint8>(minute));
    p = put<quint8>(p, static_cast<quint8>(second));
    p = put<quint16>(p, static_cast<quint16>(msec));
    p = put<quint32>(p, static_cast<quint32>(Samples.size()));
    p = put<quint16>(p, SampleRate);
    if (!Samples.empty())
        qToLittleEndian<qint16>(Samples.data(), static_cast<qsizetype>(Samples.size()), p);

    return bytes;
}

void TTarvixData::MarkSaved(const QString& path) {
    Saved = true;
    FileName = path;
}

TPedResult TTarvixData::LoadFromFile(const QString& path) {
    try {
        return ReadPedFile(path);
    } catch (const std::bad_alloc&) {
        // The record is untouched: the samples were read into a record of their own.
        return TPedResult::Failure(TPedCode::PedNoMemory, ENOMEM);
    }
}

TPedResult TTarvixData::ReadPedFile(const QString& path) {
    if (path.isEmpty())
        return TPedCode::PedReadFailed;
    // Opened without waiting, so a FIFO or a device named by mistake cannot hang the program;
    // only a regular file holds a test.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return TPedResult::Failure(TPedCode::PedReadFailed, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return TPedResult::Failure(TPedCode::PedReadFailed, 0, QStringLiteral("not a regular file"));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return TPedResult::Failure(TPedCode::PedReadFailed, 0, file.errorString());
    }

    char header[PedHeaderSize];
    const qint64 headerSize = readFully(file, header, PedHeaderSize);
    FieldReader in(header, headerSize);
    // A field cut off by the end of the file: say how far the file goes.
    const auto cutShort = [&file, headerSize] { return EndsEarly(file, headerSize, PedHeaderSize); };

    // Each field is checked as soon as it is taken: the first defect met decides the result.
    char signature[4];
    if (!in.takeBytes(signature, 4))
        return cutShort();
    if (!std::equal(signature, signature + 4, PedSignature))
        return TPedCode::PedBadSignature;
    quint8 versionMajor, versionMinor;
    if (!in.take(versionMajor) || !in.take(versionMinor))
        return cutShort();
    if (versionMajor != 1 || versionMinor != 0)
        return TPedCode::PedLaterVersion;

    TTarvixData loaded;
    if (!in.take(loaded.SerialNo))
        return cutShort();
    quint8 day, month, hour, minute, second;
    quint16 year, msec;
    if (!in.take(day))
        return cutShort();
    if (day == 0 || day > 31)
        return TPedCode::PedInvalidData;
    if (!in.take(month))
        return cutShort();
    if (month == 0 || month > 12)
        return TPedCode::PedInvalidData;
    if (!in.take(year))
        return cutShort();
    TDateTime date = 0;
    if (!TryEncodeDate(year, month, day, date)) // 31 April, 29 February of a common year, year 0
        return TPedCode::PedInvalidData;
    if (!in.take(hour))
        return cutShort();
    if (hour > 23)
        return TPedCode::PedInvalidData;
    if (!in.take(minute))
        return cutShort();
    if (minute > 59)
        return TPedCode::PedInvalidData;
    if (!in.take(second))
        return cutShort();
    if (second > 59)
        return TPedCode::PedInvalidData;
    if (!in.take(msec))
        return cutShort();
    if (msec > 999)
        return TPedCode::PedInvalidData;
    TDateTime time = 0;
    TryEncodeTime(hour, minute, second, msec, time);
    // Before 30 December 1899 the day count is negative and the time its fraction's magnitude.
    loaded.DownloadTime = date < 0 ? date - time : date + time;

    quint32 count;
    if (!in.take(count) || !in.take(loaded.SampleRate))
        return cutShort();

    // Never trust the announced count for allocation: reserve at most what the file can hold.
    const qint64 wanted = 2 * static_cast<qint64>(count);
    if (!file.isSequential())
        loaded.Samples.reserve(
            static_cast<size_t>(std::clamp<qint64>(file.size() - PedHeaderSize, 0, wanted) / 2));
    qint64 remaining = wanted;
    while (remaining > 0) {
        const qint64 block = std::min(remaining, SampleBlockBytes);
        const size_t old = loaded.Samples.size();
        loaded.Samples.resize(old + static_cast<size_t>(block / 2));
        char* dest = reinterpret_cast<char*>(loaded.Samples.data() + old);
        if (const qint64 got = readFully(file, dest, block); got != block) // ended inside the sample list
            return EndsEarly(file, PedHeaderSize + wanted - remaining + std::max<qint64>(got, 0),
                             PedHeaderSize + wanted);
        qFromLittleEndian<qint16>(dest, block / 2, dest);
        remaining -= block;
    }

    loaded.DataReceived = true;
    loaded.HasTest = true;
    loaded.Saved = true;
    loaded.FileName = path;
    *this = std::move(loaded);
    return TPedCode::PedOk;
}
