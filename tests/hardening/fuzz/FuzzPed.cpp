// The PED reader on any bytes. The bytes are written to a file (in /dev/shm when there is one)
// and read with ReadPedFile. Properties:
// - the result is the one an independent reading of the layout gives, first defect first, and
//   decoding the same bytes in memory (ped::Decode) gives the same result and record;
// - on failure the record is exactly as it was;
// - on success the record holds the file's fields, and saving it writes back exactly the bytes
//   that were read (the header and the announced samples; trailing bytes are not kept).

#include "FuzzSupport.h"
#include "data/Tarvixdata.h"
#include "files/PedFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <unistd.h>

namespace {

using toolkit::TDateTime;

struct TReference {
    TPedCode Result = TPedCode::PedReadFailed;
    uint32_t SerialNo = 0;
    unsigned Day = 0, Month = 0, Year = 0, Hour = 0, Minute = 0, Second = 0, Msec = 0;
    uint32_t Count = 0;
    uint16_t Rate = 0;
};

unsigned Le(const uint8_t* p, int bytes) {
    unsigned v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

bool IsCalendarDate(unsigned y, unsigned m, unsigned d) {
    static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return y >= 1 && y <= 9999 && d <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

// The layout read field by field from the bytes, each field checked as soon as it is complete.
TReference Reference(const uint8_t* b, size_t n) {
    TReference r;
    if (n < 4)
        return r;
    if (b[0] != 'P' || b[1] != 'E' || b[2] != 'D' || b[3] != 0x1A)
        return r.Result = TPedCode::PedBadSignature, r;
    if (n < 6)
        return r;
    if (b[4] != 1 || b[5] != 0)
        return r.Result = TPedCode::PedLaterVersion, r;
    if (n < 10)
        return r;
    r.SerialNo = Le(b + 6, 4);
    if (n < 11)
        return r;
    r.Day = b[10];
    if (r.Day < 1 || r.Day > 31)
        return r.Result = TPedCode::PedInvalidData, r;
    if (n < 12)
        return r;
    r.Month = b[11];
    if (r.Month < 1 || r.Month > 12)
        return r.Result = TPedCode::PedInvalidData, r;
    if (n < 14)
        return r;
    r.Year = Le(b + 12, 2);
    if (!IsCalendarDate(r.Year, r.Month, r.Day))
        return r.Result = TPedCode::PedInvalidData, r;
    const struct {
        size_t At;
        int Bytes;
        unsigned Max;
        unsigned* Into;
    } times[] = {{14, 1, 23, &r.Hour}, {15, 1, 59, &r.Minute}, {16, 1, 59, &r.Second}, {17, 2, 999, &r.Msec}};
    for (const auto& t : times) {
        if (n < t.At + t.Bytes)
            return r;
        *t.Into = Le(b + t.At, t.Bytes);
        if (*t.Into > t.Max)
            return r.Result = TPedCode::PedInvalidData, r;
    }
    if (n < 25)
        return r;
    r.Count = Le(b + 19, 4);
    r.Rate = static_cast<uint16_t>(Le(b + 23, 2));
    if (n - 25 < 2 * static_cast<uint64_t>(r.Count))
        return r;
    r.Result = TPedCode::PedOk;
    return r;
}

TTarvixData Earlier() {
    TTarvixData d;
    d.DataReceived = true;
    d.HasTest = true;
    d.Saved = false;
    d.SerialNo = 4242;
    d.SampleRate = 7;
    d.Samples = {1, -2, 3};
    d.DownloadTime = 40000.25;
    d.FileName = QStringLiteral("/earlier/test.PED");
    return d;
}

bool Same(const TTarvixData& a, const TTarvixData& b) {
    return a.DataReceived == b.DataReceived && a.HasTest == b.HasTest && a.Saved == b.Saved &&
           a.SerialNo == b.SerialNo && a.SampleRate == b.SampleRate && a.Samples == b.Samples &&
           a.DownloadTime == b.DownloadTime && a.FileName == b.FileName;
}

// A private folder for the run's two files, removed when the run ends normally.
struct TWorkFolder {
    QString Path;
    TWorkFolder() {
        const QString base =
            QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        Path = QStringLiteral("%1/tarvix-fuzz-ped-%2").arg(base).arg(getpid());
        QDir().mkpath(Path);
    }
    ~TWorkFolder() { QDir(Path).removeRecursively(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TWorkFolder work;
    const QString in = work.Path + QStringLiteral("/in.PED");
    const QString out = work.Path + QStringLiteral("/out.PED");
    {
        QFile f(in);
        FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                   static_cast<qint64>(size));
    }

    const TTarvixData earlier = Earlier();
    TTarvixData record = earlier;
    const TPedResult result = ReadPedFile(in, record);
    const TReference expected = Reference(data, size);
    FUZZ_CHECK(result == expected.Result);
    TTarvixData decoded = earlier;
    const TPedResult decodeResult =
        ped::Decode(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), decoded);
    FUZZ_CHECK(decodeResult.Code == result.Code && decodeResult.Reason() == result.Reason());
    if (result != TPedCode::PedOk) {
        FUZZ_CHECK(Same(record, earlier));
        FUZZ_CHECK(Same(decoded, earlier));
        return 0;
    }
    decoded.MarkSaved(in);
    FUZZ_CHECK(Same(decoded, record));

    FUZZ_CHECK(record.DataReceived && record.HasTest && record.Saved);
    FUZZ_CHECK(record.FileName == in);
    FUZZ_CHECK(record.SerialNo == expected.SerialNo);
    FUZZ_CHECK(record.SampleRate == expected.Rate);
    FUZZ_CHECK(record.SampleCount() == expected.Count);
    for (uint32_t i = 0; i < expected.Count; ++i)
        FUZZ_CHECK(record.Samples[i] == static_cast<int16_t>(Le(data + 25 + 2 * i, 2)));
    unsigned y, mo, d, h, mi, s, ms;
    toolkit::DecodeDate(record.DownloadTime, y, mo, d);
    toolkit::DecodeTime(record.DownloadTime, h, mi, s, ms);
    FUZZ_CHECK(y == expected.Year && mo == expected.Month && d == expected.Day);
    FUZZ_CHECK(h == expected.Hour && mi == expected.Minute && s == expected.Second && ms == expected.Msec);

    FUZZ_CHECK(SavePedFile(record, out));
    QFile written(out);
    FUZZ_CHECK(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    FUZZ_CHECK(bytes == QByteArray(reinterpret_cast<const char*>(data), 25 + 2 * qsizetype(expected.Count)));
    return 0;
}
