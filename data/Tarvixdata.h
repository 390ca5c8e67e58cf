#pragma once
// One brake pedal effort test: the sensor's serial number, the sample rate, the download
// time and the force samples (tenths of a newton), with the decoders for the sensor's text,
// the figures shown to the user and the PED codec (files/PedFile.h reads and saves the files).

#include "toolkit/Result.h"
#include "toolkit/Toolkit.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// How reading a PED file went.
enum class TPedCode {
    PedOk,           // the file was read; the record now holds its test
    PedReadFailed,   // could not open, or the file ended before a field or sample was complete
    PedBadSignature, // the first four bytes are not "PED" and 0x1A
    PedLaterVersion, // the version bytes are not exactly 1 then 0
    PedInvalidData,  // a date or time field is out of range, or no calendar date
    PedNoMemory,     // the samples did not fit into memory
};
using TPedResult = toolkit::TResult<TPedCode>;

class TTarvixData {
public:
    bool DataReceived = false; // a serial number or sample was decoded, or a file was loaded
    bool HasTest = false;      // the record holds a complete test
    bool Saved = false;        // written to or read from a PED file since it was taken
    uint32_t SerialNo = 0;
    uint16_t SampleRate = 10;     // samples per second
    std::vector<int16_t> Samples; // tenths of a newton, in the order received
    toolkit::TDateTime DownloadTime = 0.0;
    QString FileName; // the PED file last saved to or loaded from

    TTarvixData();
    TTarvixData(const TTarvixData&) = default;
    TTarvixData& operator=(const TTarvixData&) = default;
    TTarvixData(TTarvixData&&) noexcept = default;
    TTarvixData& operator=(TTarvixData&&) noexcept = default;

    // Empties the record; DownloadTime is left as it was.
    void Clear();

    // The sensor's texts (8-bit). False, and the record unchanged, for text that is refused.
    bool DecodeSerialNo(std::string_view text);
    bool DecodeSample(std::string_view text);

    // Stamps the current local time and marks the record as holding a complete test.
    void SetDownloadTime();

    QString SerialNoText() const; // zero-padded to at least five digits
    uint32_t SampleCount() const;
    // Newtons; index must be < SampleCount(). Inline: the analysis reads millions of them.
    double Sample(uint32_t index) const { return Newtons(Samples[index]); }
    // Divided, not multiplied by 0.1: the quotient is the double nearest to the decimal value,
    // so 294 tenths export as 29.4 rather than 29.400000000000002.
    static double Newtons(int16_t tenths) { return static_cast<double>(tenths) / 10.0; }
    double Average() const; // 0.0 without samples
    double Peak() const;    // 0.0 without samples

    // PED file. PedBytes is the whole file as written (files/PedFile.h saves it); nothing for
    // a record no file can hold (a date outside the years 1..9999, more than 2^32-1 samples).
    // MarkSaved notes a successful save or read.
    std::optional<QByteArray> PedBytes() const;
    void MarkSaved(const QString& path);
};

// Reading the PED layout: a header of HeaderSize bytes (signature "PED" 0x1A, version 1.0, serial
// number, date, time, sample count, sample rate), then the samples, all little-endian.
namespace ped {

constexpr qint64 HeaderSize = 25;

// Decodes a header from the bytes present (fewer than HeaderSize when the file is shorter),
// checking each field as it is taken: the first defect decides. PedReadFailed, without a reason,
// when the bytes end inside a field. On PedOk the record's serial number, download time and
// sample rate are set (nothing else) and count is the number of samples announced.
TPedCode DecodeHeader(const char* data, qint64 size, TTarvixData& record, quint32& count);
// count samples from 2 x count bytes.
void DecodeSamples(const char* data, qint64 count, int16_t* samples);
// PedReadFailed: "the file ends after <have> of <need> bytes".
TPedResult EndsAfter(qint64 have, qint64 need);
// A whole file's bytes (any bytes after the samples are ignored). The record changes only on
// PedOk; then it holds the test (its FileName and Saved are the reader's to set).
TPedResult Decode(const QByteArray& bytes, TTarvixData& record);

} // namespace ped

// The PED file name proposed for a test not saved yet, as the archive's Export PED Files names
// one: its download time and serial number ("20260305-120000-42.PED").
QString DownloadFileName(const TTarvixData& record);
// The same without the extension, from the download time and the serial number as shown
// ("00042" gives 42), for a report's PDF file.
QString DownloadFileBase(toolkit::TDateTime downloadTime, const QString& serialNo);
// The same for a download time the archive keeps.
QString DownloadFileBase(const QDateTime& downloaded, uint32_t serialNo);
