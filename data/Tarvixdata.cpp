/*
 * Implements the test record and its PED codec. Sensor texts become samples through DecodeSerialNo
 * and DecodeSample, and Average and Peak read them back as newtons. PedBytes packs a 25-byte
 * little-endian header and the samples into one buffer, and ped::Decode reverses it. DecodeHeader
 * takes and checks each field through FieldReader, Decode checks that the bytes hold every
 * announced sample, and DecodeSamples copies them; the record is replaced only when all of this
 * succeeds. The file-name builders turn a download time and serial number into the archive's
 * naming pattern.
 */
#include "data/Tarvixdata.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <new>

using namespace toolkit;

namespace {

constexpr char PedSignature[4] = {'P', 'E', 'D', '\x1A'};
using ped::HeaderSize;

// Takes little-endian fields one by one from the header bytes actually present.
class FieldReader {
public:
    // Keeps a read position into a buffer it does not own. Each take either uses up a whole field
    // or, when too few bytes remain, returns false and leaves the position where it was; with 10
    // bytes and the position at 8, a quint32 fails.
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

// Writes one field little-endian and returns the position after it, so the header is built by
// chaining calls.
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
    // Parsed as 64-bit so that negatives and values above the uint32 range are refused instead of
    // wrapping; on refusal SerialNo and DataReceived stay as they were.
    if (!TryStrToInt64(text, value) || value < 0 || value > 4294967295LL)
        return false;
    SerialNo = static_cast<uint32_t>(value);
    DataReceived = true;
    return true;
}

bool TTarvixData::DecodeSample(std::string_view text) {
    int32_t value = 0;
    // Only the upper bound is checked here. A negative text that TryStrToInt accepts, such as -1,
    // keeps its value through the mask: 0xFFFFFFFF & 0xFFFF is 0xFFFF, read back as -1.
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
    // 42 gives "00042"; a serial of six or more digits is kept whole, since rightJustified does
    // not truncate by default.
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
    // The early return keeps max_element off an empty range; samples {-5, 12, 3} give 12 tenths,
    // so 1.2 N.
    if (count == 0)
        return 0.0;
    // The largest sample is the largest force: compared as 16-bit numbers.
    return Newtons(*std::max_element(Samples.begin(), Samples.end()));
}

std::optional<QByteArray> TTarvixData::PedBytes() const {
    // The header stores the count in 32 bits, so a longer vector cannot be written.
    if (Samples.size() > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    unsigned year, month, day, hour, minute, second, msec;
    DecodeDate(DownloadTime, year, month, day);
    DecodeTime(DownloadTime, hour, minute, second, msec);
    if (year == 0) // no date of the years 1..9999: the file could never be read back
        return std::nullopt;

    // The whole file is assembled in memory and handed over in one write.
    QByteArray bytes(HeaderSize + 2 * static_cast<qint64>(Samples.size()), Qt::Uninitialized);
    // The header's 25 bytes: signature 4, version 2 (1.0, the only version DecodeHeader accepts),
    // serial 4, day and month 2, year 2, hour, minute and second 3, msec 2, count 4, rate 2.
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
    // Converts each sample to little-endian straight into the buffer after the header; an empty
    // vector skips the call.
    if (!Samples.empty())
        qToLittleEndian<qint16>(Samples.data(), static_cast<qsizetype>(Samples.size()), p);

    return bytes;
}

void TTarvixData::MarkSaved(const QString& path) {
    Saved = true;
    FileName = path;
}

namespace ped {

TPedResult EndsAfter(qint64 have, qint64 need) {
    return TPedResult::Failure(
        TPedCode::PedReadFailed, 0,
        QCoreApplication::translate("PedFile", "the file ends after %1 of %2 bytes").arg(have).arg(need));
}

TPedCode DecodeHeader(const char* data, qint64 size, TTarvixData& record, quint32& count) {
    FieldReader in(data, size);
    // Each field is checked as soon as it is taken: the first defect met decides the result.
    char signature[4];
    // Running out of bytes inside a field returns PedReadFailed, which Decode turns into "ends
    // after <size> of 25 bytes".
    if (!in.takeBytes(signature, 4))
        return TPedCode::PedReadFailed;
    if (!std::equal(signature, signature + 4, PedSignature))
        return TPedCode::PedBadSignature;
    quint8 versionMajor, versionMinor;
    if (!in.take(versionMajor) || !in.take(versionMinor))
        return TPedCode::PedReadFailed;
    if (versionMajor != 1 || versionMinor != 0)
        return TPedCode::PedLaterVersion;

    quint32 serialNo;
    if (!in.take(serialNo))
        return TPedCode::PedReadFailed;
    quint8 day, month, hour, minute, second;
    quint16 year, msec;
    if (!in.take(day))
        return TPedCode::PedReadFailed;
    if (day == 0 || day > 31)
        return TPedCode::PedInvalidData;
    if (!in.take(month))
        return TPedCode::PedReadFailed;
    if (month == 0 || month > 12)
        return TPedCode::PedInvalidData;
    if (!in.take(year))
        return TPedCode::PedReadFailed;
    TDateTime date = 0;
    if (!TryEncodeDate(year, month, day, date)) // 31 April, 29 February of a common year, year 0
        return TPedCode::PedInvalidData;
    if (!in.take(hour))
        return TPedCode::PedReadFailed;
    if (hour > 23)
        return TPedCode::PedInvalidData;
    if (!in.take(minute))
        return TPedCode::PedReadFailed;
    if (minute > 59)
        return TPedCode::PedInvalidData;
    if (!in.take(second))
        return TPedCode::PedReadFailed;
    if (second > 59)
        return TPedCode::PedInvalidData;
    if (!in.take(msec))
        return TPedCode::PedReadFailed;
    if (msec > 999)
        return TPedCode::PedInvalidData;
    TDateTime time = 0;
    TryEncodeTime(hour, minute, second, msec, time);
    quint32 announced;
    quint16 rate;
    if (!in.take(announced) || !in.take(rate))
        return TPedCode::PedReadFailed;

    // Nothing is written into the record before the last field is taken, so a failing header
    // leaves it untouched. A day count of -1 with 06:00 (0.25) becomes -1.25.
    record.SerialNo = serialNo;
    // Before 30 December 1899 the day count is negative and the time its fraction's magnitude.
    record.DownloadTime = date < 0 ? date - time : date + time;
    record.SampleRate = rate;
    count = announced;
    return TPedCode::PedOk;
}

void DecodeSamples(const char* data, qint64 count, int16_t* samples) {
    if (count > 0) // a test without samples has no buffer to copy into
        qFromLittleEndian<qint16>(data, count, samples);
}

TPedResult Decode(const QByteArray& bytes, TTarvixData& record) {
    // Runs inside GuardMemory with PedNoMemory as its failure code. Decoding goes into a local
    // record that is moved into place only on PedOk, so any failure leaves the caller's record as
    // it was.
    return toolkit::GuardMemory(TPedCode::PedNoMemory, [&]() -> TPedResult {
        TTarvixData decoded;
        quint32 count = 0;
        // Only a truncated header gets a reason; the other codes carry their own meaning.
        if (const TPedCode code = DecodeHeader(bytes.constData(), bytes.size(), decoded, count);
            code != TPedCode::PedOk)
            return code == TPedCode::PedReadFailed ? EndsAfter(bytes.size(), HeaderSize) : TPedResult(code);
        // count is 32-bit and the sum 64-bit, so it cannot overflow. 100 samples need 225 bytes,
        // and a 200-byte file gives "ends after 200 of 225 bytes".
        const qint64 need = HeaderSize + 2 * static_cast<qint64>(count);
        if (bytes.size() < need)
            return EndsAfter(bytes.size(), need);
        decoded.Samples.resize(count);
        DecodeSamples(bytes.constData() + HeaderSize, count, decoded.Samples.data());
        decoded.DataReceived = true;
        decoded.HasTest = true;
        record = std::move(decoded);
        return TPedCode::PedOk;
    });
}

} // namespace ped

QString DownloadFileBase(toolkit::TDateTime downloadTime, const QString& serialNo) {
    unsigned y, mo, d, h, mi, s, ms;
    toolkit::DecodeDate(downloadTime, y, mo, d);
    toolkit::DecodeTime(downloadTime, h, mi, s, ms);
    const QDateTime downloaded{QDate(static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d)),
                               QTime(static_cast<int>(h), static_cast<int>(mi), static_cast<int>(s))};
    // The number without the display's leading zeros, as the archive keeps it.
    bool isNumber = false;
    // "00042" gives 42 and a name like the archive's entries; text that is no number, or lies
    // above the uint32 range, is appended as given.
    const qulonglong number = serialNo.toULongLong(&isNumber);
    return isNumber && number <= UINT32_MAX
               ? DownloadFileBase(downloaded, static_cast<uint32_t>(number))
               : downloaded.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QLatin1Char('-') + serialNo;
}

QString DownloadFileBase(const QDateTime& downloaded, uint32_t serialNo) {
    return downloaded.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QLatin1Char('-') +
           QString::number(serialNo);
}

QString DownloadFileName(const TTarvixData& record) {
    // The serial is written without padding and parsed straight back by DownloadFileBase, so the
    // name matches the archive's one for the same test.
    return DownloadFileBase(record.DownloadTime, QString::number(record.SerialNo)) + QStringLiteral(".PED");
}
