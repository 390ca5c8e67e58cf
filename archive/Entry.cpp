/*
 * Builds archive entries from PED files. ReadEntry reads a file's bytes once, under a size cap,
 * loads the details file beside it and passes both to MakeEntry, which decodes, analyses and
 * hashes them. MakeEntry fills a local entry and moves it into the caller's only at the very end,
 * so a failed decode leaves the caller's entry as it was. Each entry keeps two hashes: one over
 * the exact bytes, and one over serial number, sample rate and samples, so two downloads of one
 * test still match. The user, host and UTC time are stamped when the entry is made.
 */
#include "archive/Entry.h"

#include "analysis/Texts.h"
#include "data/Messages.h"
#include "toolkit/RegularFile.h"

#include <QStringList>
#include <QSysInfo>
#include <QtEndian>
#include <pwd.h>
#include <unistd.h>

namespace archive {

namespace {

// A test is a few megabytes at most (a million samples is 2 MB); anything far larger is no test.
constexpr int64_t MaxPedBytes = int64_t(256) << 20;

} // namespace

QString CurrentUserName() {
    // The effective user's account name; when the password database has no entry for it, the USER
    // environment variable, which is empty when unset.
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

QDateTime DownloadedOf(const TTarvixData& record) {
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    toolkit::DecodeDate(record.DownloadTime, y, mo, d);
    toolkit::DecodeTime(record.DownloadTime, h, mi, s, ms);
    return QDateTime(QDate(int(y), int(mo), int(d)), QTime(int(h), int(mi), int(s), int(ms)), Qt::UTC);
}

QString ContentSha256(const TTarvixData& record) {
    QByteArray content;
    // Four bytes of serial number, two of sample rate, then two per sample, all little-endian, so
    // the hash is the same on any host; 1000 samples give 2006 bytes (the reserve of 2008 is
    // slightly over).
    content.reserve(8 + 2 * qsizetype(record.Samples.size()));
    // Four bytes holds the widest value written, the 32-bit serial number.
    char field[4];
    qToLittleEndian<quint32>(record.SerialNo, field);
    content.append(field, 4);
    qToLittleEndian<quint16>(record.SampleRate, field);
    content.append(field, 2);
    for (const int16_t sample : record.Samples) {
        qToLittleEndian<qint16>(sample, field);
        content.append(field, 2);
    }
    return Sha256Hex(content);
}

QString TEntryRead::Message(const QString& pedPath) const {
    // With the PED file read, any failure must be the details file's, so the message names that
    // read; otherwise it reports the PED code.
    return Ped.Ok() ? RecordReadFailureMessage(pedPath, Details) : PedResultMessage(Ped.Code, pedPath);
}

QString VehicleText(const TTestRecord& details) {
    QStringList parts;
    // Each part is trimmed and blank ones are skipped, so Make "Ford ", an empty Model and
    // Registration "AB12" give "Ford AB12" with no double blank.
    for (const QString& part : {details.Make, details.Model, details.Registration})
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    return parts.join(QLatin1Char(' '));
}

TPedResult MakeEntry(const QByteArray& ped, const QString& fileName, const TTestRecord& details,
                     const analysis::TApplicationSettings& settings,
                     const std::optional<analysis::TProfile>& profile, TArchiveEntry& entry) {
    TTarvixData record;
    // On a decode failure the PED reader's own result goes back and entry is left untouched.
    if (TPedResult read = ped::Decode(ped, record); !read)
        return read;
    const analysis::TAnalysis analysed = analysis::Analyse(record, settings, profile);
    TArchiveEntry made;
    made.Ped = ped;
    // Hash of the raw bytes, which include the download time, so two downloads of one test differ
    // here but not in ContentSha256.
    made.Sha256 = Sha256Hex(ped);
    made.ContentSha256 = ContentSha256(record);
    made.FileName = fileName;
    made.Details = details;
    made.SerialNo = record.SerialNo;
    made.Downloaded = DownloadedOf(record);
    made.SampleCount = record.SampleCount();
    made.SampleRate = record.SampleRate;
    made.Figures.PeakN = record.Peak();
    made.Figures.AverageN = record.Average();
    made.Figures.Applications = static_cast<int>(analysed.Applications.size());
    // Only the first application feeds the figures; a plateau of zero samples or a missing
    // duration leaves that optional absent.
    if (!analysed.Applications.empty()) {
        const analysis::TApplication& first = analysed.Applications.front();
        if (first.PlateauSamples > 0)
            made.Figures.PlateauMeanN = first.PlateauMeanN;
        if (first.DurationS)
            made.Figures.DurationS = first.DurationS->Value;
        made.Figures.RiseRateNPerS = first.RiseRateNPerS;
    }
    // Profile and Verdict stay empty unless the analysis returned both a profile and its
    // evaluation.
    if (analysed.Profile && analysed.Evaluation) {
        made.Profile = analysed.Profile->Name;
        made.Verdict = analysis::VerdictKey(analysed.Evaluation->Overall);
    }
    made.ArchivedBy = CurrentUserName();
    made.ArchivedOn = QSysInfo::machineHostName();
    made.ArchivedAt = QDateTime::currentDateTimeUtc();
    entry = std::move(made);
    return TPedCode::PedOk;
}

TEntryRead ReadEntry(const QString& path, const analysis::TApplicationSettings& settings,
                     const std::optional<analysis::TProfile>& profile, TArchiveEntry& entry) {
    TEntryRead read;
    QByteArray ped;
    // A file that cannot be opened or is larger than MaxPedBytes becomes PedReadFailed, carrying
    // the open error and its detail, and no details are looked up.
    if (const toolkit::TOpenResult opened = toolkit::ReadRegularFile(path, MaxPedBytes, ped); !opened) {
        read.Ped = TPedResult::Failure(TPedCode::PedReadFailed, opened.Error, opened.Detail);
        return read;
    }
    TTestRecord details;
    read.Details = LoadTestRecord(path, details);
    // A details file that failed to load still gives an entry, but with empty details;
    // read.Details keeps the failure, so Ok() is false unless the file was simply missing.
    read.Ped = MakeEntry(ped, path, read.Details.Ok() ? details : TTestRecord{}, settings, profile, entry);
    return read;
}

} // namespace archive
