/*
 * Keeps archive entries that could not be added as one file each in a folder, named by the SHA-256
 * of the PED bytes plus ".pending", and later hands them to a TArchive. Encode and Decode are a
 * matched pair: a magic text, a format version, then every field of TArchiveEntry in one fixed
 * order through QDataStream at the Qt 6.0 format; a change to one must be made to the other, and
 * Decode refuses any other version. AddOrKeep tries the archive first and keeps the entry only
 * when WorthRetrying accepts the failure. Send reads the waiting files oldest first, adds each
 * through AddEntry and deletes a file only after its add succeeded.
 */
#include "archive/PendingQueue.h"

#include "data/TestRecord.h"
#include "toolkit/RegularFile.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace archive {

namespace {

// Written without its terminating NUL (sizeof Magic - 1), and Decode skips the same count.
constexpr char Magic[] = "tarvix pending test\n";
constexpr qint32 FormatVersion = 1;
constexpr char Suffix[] = ".pending";
// A PED file of the largest test with its details, well inside.
constexpr int64_t MaxEntryBytes = int64_t(256) << 20;

// A presence flag and then a double, 0 when absent, so each optional takes the same bytes whether
// set or not.
void Put(QDataStream& out, const std::optional<double>& value) {
    out << bool(value) << value.value_or(0.0);
}

void Take(QDataStream& in, std::optional<double>& value) {
    bool present = false;
    double figure = 0;
    in >> present >> figure;
    // The double is read even when absent so the following fields stay aligned.
    value = present ? std::optional(figure) : std::nullopt;
}

QByteArray Encode(const TArchiveEntry& entry) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // A fixed stream format, so a file kept by one Qt build reads back under a later one.
    out.setVersion(QDataStream::Qt_6_0);
    out.writeRawData(Magic, int(sizeof Magic - 1));
    // Applications goes out as qint32 for a fixed width; the details travel as EncodeTestRecord's
    // bytes and are decoded again in Decode.
    out << FormatVersion << entry.Ped << entry.Sha256 << entry.ContentSha256 << entry.FileName
        << EncodeTestRecord(entry.Details) << entry.SerialNo << entry.Downloaded << entry.SampleCount
        << entry.SampleRate << entry.Figures.PeakN << entry.Figures.AverageN
        << qint32(entry.Figures.Applications);
    Put(out, entry.Figures.PlateauMeanN);
    Put(out, entry.Figures.DurationS);
    Put(out, entry.Figures.RiseRateNPerS);
    out << entry.Verdict << entry.Profile << entry.ArchivedBy << entry.ArchivedOn << entry.ArchivedAt;
    return bytes;
}

// False for anything that is not a whole kept test whose bytes still have their hash.
bool Decode(const QByteArray& bytes, TArchiveEntry& entry) {
    if (!bytes.startsWith(Magic))
        return false;
    // The stream covers only the bytes after the magic text.
    QDataStream in(bytes.mid(qsizetype(sizeof Magic - 1)));
    in.setVersion(QDataStream::Qt_6_0);
    qint32 version = 0;
    QByteArray details;
    qint32 applications = 0;
    in >> version;
    if (version != FormatVersion)
        return false;
    in >> entry.Ped >> entry.Sha256 >> entry.ContentSha256 >> entry.FileName >> details >> entry.SerialNo >>
        entry.Downloaded >> entry.SampleCount >> entry.SampleRate >> entry.Figures.PeakN >>
        entry.Figures.AverageN >> applications;
    Take(in, entry.Figures.PlateauMeanN);
    Take(in, entry.Figures.DurationS);
    Take(in, entry.Figures.RiseRateNPerS);
    in >> entry.Verdict >> entry.Profile >> entry.ArchivedBy >> entry.ArchivedOn >> entry.ArchivedAt;
    entry.Figures.Applications = applications;
    // Accepted only when no read ran past the end, nothing trails, the details decode and the PED
    // bytes still hash to the stored Sha256; entry is written even on failure, so a caller must
    // drop it when this is false.
    return in.status() == QDataStream::Ok && in.atEnd() && bool(DecodeTestRecord(details, entry.Details)) &&
           Sha256Hex(entry.Ped) == entry.Sha256;
}

// The waiting files, the longest waiting first.
QFileInfoList Waiting(const QString& folder) {
    // QDir::Time sorts newest first and Reversed turns that round; Hidden lets files starting with
    // a dot count too.
    QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*") + QLatin1String(Suffix)},
                                                     QDir::Files | QDir::Hidden, QDir::Time | QDir::Reversed);
    return files;
}

} // namespace

QString DefaultPendingFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tarvix/pending");
}

// Any other code concerns the entry itself, so such an entry is neither kept nor retried by Send.
bool WorthRetrying(const TArchiveResult& result) {
    switch (result.Code) {
    case TArchiveCode::Unreachable:
    case TArchiveCode::ConnectionLost:
    case TArchiveCode::Busy:
    case TArchiveCode::WriteFailed:
        return true;
    default:
        return false;
    }
}

TArchiveResult AddEntry(TArchive& store, TArchiveEntry& entry, TAddOutcome& outcome) {
    // When the test was already present, its details, file name, content hash and judgement are
    // written onto the stored entry, but only if at least one of details, file name or judgement
    // is given; empty details pass as nullopt so stored ones are not wiped, and the update's
    // result replaces the add's.
    TArchiveResult added = store.Add(entry, outcome);
    // The entry there already takes a verdict given since (a profile chosen later).
    const std::optional<TJudgement> judgement =
        entry.Profile.isEmpty() ? std::nullopt : std::optional(TJudgement{entry.Verdict, entry.Profile});
    if (added && outcome == TAddOutcome::AlreadyPresent &&
        (!entry.Details.Empty() || !entry.FileName.isEmpty() || judgement))
        added = store.UpdateDetails(entry.Sha256,
                                    entry.Details.Empty() ? std::nullopt : std::optional(entry.Details),
                                    entry.FileName, entry.ContentSha256, judgement);
    return added;
}

TPendingQueue::TPendingQueue(QString folder) : Where(std::move(folder)) {}

TWriteResult TPendingQueue::Keep(const TArchiveEntry& entry) {
    return GuardMemory([&]() -> TWriteResult {
        // Made as the archive's own folder is; if that fails, the save names the reason.
        QDir().mkpath(Where);
        // The name comes from hashing Ped itself rather than entry.Sha256, so keeping the same
        // test again overwrites the same file.
        return SaveOwnerOnly(Where + QLatin1Char('/') + Sha256Hex(entry.Ped) + QLatin1String(Suffix),
                             Encode(entry));
    });
}

int TPendingQueue::Count() const {
    return int(Waiting(Where).size());
}

TPendingQueue::TSent TPendingQueue::Send(TArchive& store) {
    TSent sent;
    const QFileInfoList files = Waiting(Where);
    // Left starts at every waiting file and drops only for a sent one, so skipped and refused
    // files stay counted.
    sent.Left = int(files.size());
    for (const QFileInfo& file : files) {
        QByteArray bytes;
        TArchiveEntry entry;
        // An unreadable or undecodable file is skipped and stays in the folder; it does not set
        // Result.
        if (!toolkit::ReadRegularFile(file.filePath(), MaxEntryBytes, bytes) || !Decode(bytes, entry))
            continue;
        TAddOutcome outcome = TAddOutcome::Added;
        const TArchiveResult added = AddEntry(store, entry, outcome);
        if (!added) {
            sent.Result = added;
            // A retryable failure ends the run, leaving later files untried; a refusal is recorded
            // and its file stays while the rest go on.
            if (WorthRetrying(added))
                break;
            continue;
        }
        // The file goes only after a successful add; a later Send reads again any file this fails
        // to remove.
        QFile::remove(file.filePath());
        ++sent.Sent;
        --sent.Left;
    }
    return sent;
}

TPendingQueue::TAddOrKeep TPendingQueue::AddOrKeep(TArchive* store, TArchiveEntry& entry) {
    TAddOrKeep done;
    // A null store counts as Unreachable, which is retryable, so the entry is kept.
    done.Result = store ? AddEntry(*store, entry, done.Outcome) : TArchiveResult(TArchiveCode::Unreachable);
    if (!done.Result && WorthRetrying(done.Result)) {
        done.KeepResult = Keep(entry);
        // Kept reports whether saving the file worked, with KeepResult giving the reason when it
        // did not.
        done.Kept = bool(done.KeepResult);
    }
    return done;
}

} // namespace archive
