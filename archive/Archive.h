#pragma once
// The test archive: every test kept whole (see Entry.h), keyed by the SHA-256 of its PED bytes,
// with the register of sensors and their calibration, in one database. SQLite by default (one
// file, WAL, so several programs on a computer archive at once), or a PostgreSQL server shared
// by many stations; see DatabaseUrl.h. The program creates the schema and brings an older one
// forward; a newer one is refused.
//
// Every operation returns a TArchiveResult and never throws. Each TArchive has a connection of
// its own, to be used from the thread that opened it.

#include "analysis/Texts.h"
#include "archive/DatabaseUrl.h"
#include "archive/Entry.h"
#include "toolkit/Result.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace archive {

enum class TArchiveCode {
    Ok,
    BadUrl,         // the database URL cannot be read (Detail says why)
    NoDriver,       // Qt SQL's driver plug-in for the database is not installed
    Unreachable,    // the database cannot be opened or the server reached
    ConnectionLost, // the server went away during the operation
    NewerSchema,    // made by a later version of the program (Detail: its version)
    Damaged,        // not a database, or not an archive, or damaged
    Busy,           // locked by another program for longer than the wait
    WriteFailed,    // the database could not be written (full disk); the operation was undone
    Failed,         // any other refusal of the database (Detail: its words)
    NotFound,       // no such test or sensor; no archive where one was to be read only
};
using TArchiveResult = toolkit::TResult<TArchiveCode>;

// The schema this version writes: 1 the tests, 2 the sensor register, 3 the text filters' index,
// 4 the tests' content hash (one entry per test), texts searched field by field in case-folded
// form, and the record of removed tests.
inline constexpr int CurrentSchemaVersion = 4;

// The longest text the text and vehicle filters look for, in characters: a longer one is no
// search a user types, and would only keep the database busy.
inline constexpr int MaxSearchCharacters = 200;

// A text as the filters compare it: Unicode case folding (so "σίσυφος" finds "ΣΊΣΥΦΟΣ" and
// "strasse" finds "Straße"), every control character a blank (a line break in a search finds a
// line break or a blank). The same in C++ for both databases.
QString SearchFolded(const QString& text);
// The length of a search text in characters (code points).
qsizetype SearchLength(const QString& text);

struct TOpenOptions {
    bool Create = true;        // false: an archive that is not there gives NotFound, none is made
    bool ReadOnly = false;     // an existing archive only: nothing is created, brought forward or written
    int BusyTimeoutMs = 10000; // how long to wait for another program's lock
    int SchemaVersion = CurrentSchemaVersion; // for tests: build an older archive
    // PostgreSQL: how long the server is waited for; empty: ConfiguredTimeouts().
    std::optional<TServerTimeouts> Timeouts{};
};

// A sensor of the register. Dates are calendar days.
struct TSensor {
    uint32_t SerialNo = 0;
    QDate Calibrated, Due;
    QString Certificate, Laboratory, Remarks;
    friend bool operator==(const TSensor&, const TSensor&) = default;
};

// "Calibrated 2026-03-01, certificate K-1234, due 2027-03-01", "Calibration overdue since
// 2027-03-01" for a test recorded after the due date, "Sensor not in the register".
QString CalibrationStatusText(const std::optional<TSensor>& sensor, const QDate& recordedOn);

// The columns of a list, in the order a list row shows them.
enum class TColumn {
    Id,
    Sha256,
    Downloaded,
    SerialNo,
    Vehicle,
    Operator,
    Site,
    Peak,
    Verdict,
    Profile,
    FileName
};

// A sensor's calibration at the time of the test, for filtering.
enum class TCalibration { Calibrated, Overdue, NotInRegister };

// Text and Vehicle are found case-folded (see SearchFolded) as they are within one field, every
// character as typed (no wildcards, accents kept); at most MaxSearchCharacters each.
struct TListFilter {
    QString Text{}; // in the vehicle, operator, site, procedure, conditions, notes, profile or file name
    std::optional<uint32_t> SerialNo{};
    QString Vehicle{};                 // in make, model or registration
    std::optional<QDate> From{}, To{}; // download days, both included
    std::optional<QString> Verdict{};  // a VerdictKey, or "" for tests archived without a profile
    std::optional<TCalibration> Calibration{};
    TColumn SortBy = TColumn::Downloaded;
    bool Descending = false;
    int Limit = 0; // 0: all
};

struct TListRow {
    qint64 Id = 0;
    QString Sha256;
    QDateTime Downloaded;
    uint32_t SerialNo = 0;
    QString Vehicle, Operator, Site;
    double PeakN = 0;
    QString Verdict, Profile, FileName;
    // The sensor's calibration on the download day (MarkCalibration in Calibration.h sets it).
    analysis::TCalibrationState Calibration = analysis::TCalibrationState::NotRecorded;
};

// A figure of the trend over time.
enum class TTrendFigure { Peak, Average, PlateauMean, Duration, RiseRate };
struct TTrendPoint {
    qint64 Id = 0;
    QDateTime Downloaded;
    double Value = 0;
};

// An entry whose bytes no longer have its hash.
struct TVerifyFailure {
    qint64 Id = 0;
    QString Sha256; // as stored
    QString Actual; // of the stored bytes
};

// A test's verdict under a profile: analysis::VerdictKey and the profile's name.
struct TJudgement {
    QString Verdict, Profile;
};

enum class TAddOutcome {
    Added,
    AlreadyPresent, // the same bytes, or the same test downloaded again (see ContentSha256)
    Empty,          // a test without samples (a "no data" download) is not archived
};

// A test taken out of the archive, as the archive records it.
struct TRemoval {
    qint64 TestId = 0; // the id the test had
    QString Sha256;
    uint32_t SerialNo = 0;
    QDateTime Downloaded;
    QString Reason;
    QString RemovedBy, RemovedOn; // user and host name
    QDateTime RemovedAt;          // UTC
};

// Whether a text may be given as the reason of a removal: not blank, one line, no control
// characters.
bool IsRemovalReason(const QString& reason);

class TArchive {
public:
    // Opens the archive at `url` (see DatabaseUrl.h), creating or bringing its schema forward.
    static TArchiveResult Open(const QString& url, std::unique_ptr<TArchive>& archive,
                               const TOpenOptions& options = {});
    ~TArchive();
    TArchive(const TArchive&) = delete;
    TArchive& operator=(const TArchive&) = delete;

    // The archive as messages name it (no password).
    QString Display() const { return Url.Display(); }
    // True once an operation found the server gone: this connection stays dead (a restarted
    // server does not take it back), so the archive is to be opened again.
    bool Lost() const { return ConnectionLost; }
    int SchemaVersion() const { return Version; }

    // Adds a test in one transaction. An entry with its hash, or with its content hash (the same
    // test downloaded again), already there is kept as it is: entry.Id and entry.Sha256 receive
    // that entry's. A test without samples is not archived (Ok, Empty). Details holding control
    // characters are refused (Failed, see TestRecordTextProblem).
    TArchiveResult Add(TArchiveEntry& entry, TAddOutcome& outcome);
    // Takes a test out of the archive for a reason (see IsRemovalReason), recording who removed
    // which test (its hash) when and why; NotFound when there is no such test.
    TArchiveResult Remove(qint64 id, const QString& reason, TRemoval& removal);
    // Every removal recorded, the first first.
    TArchiveResult Removals(std::vector<TRemoval>& removals);
    // The whole entry, by id or by SHA-256 (64 hex digits).
    TArchiveResult Get(qint64 id, TArchiveEntry& entry);
    TArchiveResult Get(const QString& sha256, TArchiveEntry& entry);
    // Replaces the details of the test with this hash (a later Save or Test Details; none keeps
    // them), and its file name with fileName unless that is empty (the file it was saved to or
    // opened from).
    // A test downloaded again has other bytes: with contentSha256 (see ContentSha256), the entry of
    // the same test is updated when none has these bytes.
    TArchiveResult UpdateDetails(const QString& sha256, const std::optional<TTestRecord>& details,
                                 const QString& fileName = {}, const QString& contentSha256 = {},
                                 const std::optional<TJudgement>& judgement = {});
    // The verdict of a profile chosen after the test was archived (its details stay).
    TArchiveResult UpdateVerdict(const QString& sha256, const QString& contentSha256,
                                 const TJudgement& judgement) {
        return UpdateDetails(sha256, std::nullopt, QString(), contentSha256, judgement);
    }

    TArchiveResult List(const TListFilter& filter, std::vector<TListRow>& rows);
    // The figure of the filtered tests in download order; tests without it are left out.
    TArchiveResult Trend(const TListFilter& filter, TTrendFigure figure, std::vector<TTrendPoint>& points);
    // Hashes every entry's bytes again; `checked` counts the entries.
    TArchiveResult Verify(std::vector<TVerifyFailure>& failures, qint64& checked);
    // SQLite's own check of the whole file (PRAGMA integrity_check): its findings, none when the
    // file is sound. A PostgreSQL server keeps its own storage sound: none.
    TArchiveResult CheckIntegrity(QStringList& problems);

    TArchiveResult SetSensor(const TSensor& sensor); // adds or replaces
    TArchiveResult RemoveSensor(uint32_t serialNo);  // NotFound when it is not there
    TArchiveResult Sensors(std::vector<TSensor>& sensors);
    // Nothing (and Ok) when the register does not know it.
    TArchiveResult FindSensor(uint32_t serialNo, std::optional<TSensor>& sensor);

private:
    TArchive() = default;
    struct TQuery;
    TArchiveResult Connect(const TOpenOptions& options);
    TArchiveResult ReadVersion(int& version);
    TArchiveResult Migrate(int target);
    // Step 4's filling of the content hashes and the folded search texts of the tests there.
    TArchiveResult FillContentAndSearch();
    // The filter as the database compares it (folded texts), or a failure for a text too long.
    TArchiveResult Searched(const TListFilter& filter, TListFilter& searched) const;
    TArchiveResult Begin();
    TArchiveResult Commit();
    void Rollback();
    TArchiveResult Fail(const class QSqlError& error) const;
    QString Dialect(const char* sqlite, const char* postgres) const;
    // Whether the list's text filters go through the trigram index (see FilterSql).
    TArchiveResult UseTextIndex(const TListFilter& filter, bool& indexed);
    // Adds a test's texts to SQLite's text index, or with forget takes them out; false with the
    // error in query.
    bool IndexTexts(TQuery& query, qint64 id, const QString& search, const QString& vehicle,
                    bool forget = false);

    // Opens Db; SQLite: `options` are the driver's connect options besides the busy time-out.
    TArchiveResult OpenConnection(const TOpenOptions& options, const QString& sqliteOptions = {});
    // The statements that set up a fresh connection, and the reading of its schema version.
    TArchiveResult SetUp(const TOpenOptions& options);
    // SQLite: runs a check pragma (quick_check, integrity_check); what it found besides "ok".
    TArchiveResult RunCheck(const QString& pragma, QStringList& problems);

    TDatabaseUrl Url;
    QString ConnectionName;
    std::unique_ptr<class TServerWatch> Watch; // PostgreSQL: gives up on a server that stopped answering
    QSqlDatabase Db;
    int Version = 0;
    mutable bool ConnectionLost = false; // set by Fail
};

// The program's sentence for a failed operation on the archive, naming it by `display` (an
// SQLite file's path or a postgresql:// URL, as TArchive::Display() gives them; the advice
// follows the kind). Where the database gave a reason for not opening, the sentence holds it.
QString ArchiveMessage(const TArchiveResult& result, const QString& display);

} // namespace archive
