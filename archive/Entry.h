#pragma once
// One archived test as a whole: the PED file's bytes as they were read, their SHA-256 (the
// test's key), the test details, the figures and verdict of its analysis at archiving time,
// and who archived it where and when.

#include "analysis/Criteria.h"
#include "data/Tarvixdata.h"
#include "data/TestRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace archive {

// The figures kept beside the bytes, so lists and trends never decode samples. Forces in N.
struct TFigures {
    double PeakN = 0;
    double AverageN = 0;
    int Applications = 0;
    // Of the first brake application; absent without one (or without a time axis).
    std::optional<double> PlateauMeanN;
    std::optional<double> DurationS;
    std::optional<double> RiseRateNPerS;
    friend bool operator==(const TFigures&, const TFigures&) = default;
};

struct TArchiveEntry {
    qint64 Id = 0;  // given by the archive
    QByteArray Ped; // the PED file's bytes exactly as read
    QString Sha256; // of Ped, lower-case hex
    // What makes two downloads the same test (see ContentSha256): empty for an entry archived
    // before it was kept, when an earlier entry had the same content.
    QString ContentSha256;
    QString FileName; // the file it was read from (empty for a test not yet saved)
    TTestRecord Details;
    uint32_t SerialNo = 0;
    QDateTime Downloaded; // the sensor's local time, kept as written (Qt::UTC stands for "no zone")
    uint32_t SampleCount = 0;
    uint16_t SampleRate = 0;
    TFigures Figures;
    QString Verdict;                // analysis::VerdictKey of the overall verdict; empty without a profile
    QString Profile;                // the profile's name; empty without one
    QString ArchivedBy, ArchivedOn; // user and host name
    QDateTime ArchivedAt;           // UTC
};

// The same test downloaded twice differs only in its download time, so in its PED bytes: a test
// is the same when its serial number, sample rate and samples (every one, in order) are. This is
// their SHA-256 (lower-case hex).
QString ContentSha256(const TTarvixData& record);

// How reading a test for the archive went: the PED file, then the details beside it. The entry is
// made whenever the PED file was read (without details when they could not be read); a details
// file that is there but cannot be read (not JSON, a wrong type, a control character) is no Ok:
// archived without them, the test would keep no details for good. Only a caller that brings
// details of its own (the window) archives such an entry.
struct TEntryRead {
    TPedResult Ped;
    TRecordReadResult Details = TRecordReadCode::Missing;
    bool Ok() const { return Ped.Ok() && (Details.Ok() || Details == TRecordReadCode::Missing); }
    explicit operator bool() const { return Ok(); }
    // The program's sentence, naming the PED file or the details file.
    QString Message(const QString& pedPath) const;
    QString Reason() const { return Ped.Ok() ? Details.Reason() : Ped.Reason(); }
};

// The entry for a test whose file bytes are `ped`: decoded with the PED reader (its result on
// failure), hashed, analysed with the settings and profile, stamped with the user, the host and
// the time now.
TPedResult MakeEntry(const QByteArray& ped, const QString& fileName, const TTestRecord& details,
                     const analysis::TApplicationSettings& settings,
                     const std::optional<analysis::TProfile>& profile, TArchiveEntry& entry);

// Reads a PED file once (so the bytes hashed are the bytes stored, whatever happens to the file
// meanwhile) with the details beside it, if any, and makes its entry.
TEntryRead ReadEntry(const QString& path, const analysis::TApplicationSettings& settings,
                     const std::optional<analysis::TProfile>& profile, TArchiveEntry& entry);

// The user running the program, as the archive records who did what.
QString CurrentUserName();

// The download time of a record as the archive keeps it.
QDateTime DownloadedOf(const TTarvixData& record);

// "Make Model Registration", the blanks only between given parts.
QString VehicleText(const TTestRecord& details);

} // namespace archive
