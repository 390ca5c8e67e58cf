#include "archive/Archive.h"

#include "archive/Schema.h"
#include "archive/SensorCheck.h"
#include "archive/ServerWatch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>
#include <QThread>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// The context of the archive's messages for the translators.
struct Archive {
    Q_DECLARE_TR_FUNCTIONS(Archive)
};

namespace archive {

namespace {

using TBinds = std::vector<std::pair<QString, QVariant>>;

std::atomic<unsigned> Connections{0};

// Qt SQL binds a null QString as NULL: an empty text must stay a text.
QVariant Text(const QString& text) {
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QVariant Optional(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}
std::optional<double> OptionalOf(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

qint64 MsOf(const QDate& day) {
    return QDateTime(day, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

// Between the fields of the searched text: a control character, which no folded text holds, so
// no match runs from one field into the next.
constexpr char16_t FieldSeparator = u'\x1f';

// What the text filter searches, folded here so every database compares the same way.
QString SearchText(const TArchiveEntry& e) {
    const TTestRecord& d = e.Details;
    QStringList fields;
    for (const QString& field : {VehicleText(d), d.Operator, d.Site, d.Procedure, d.LoadCondition,
                                 d.BrakeCondition, d.Notes, e.Profile, e.FileName})
        fields << SearchFolded(field);
    return fields.join(QChar(FieldSeparator));
}

QString VehicleSearchText(const TTestRecord& details) {
    return SearchFolded(VehicleText(details));
}

// Qt folds one character to one; these letters fold to two or more (CaseFolding.txt's F lines
// that typed text meets).
const std::pair<char16_t, const char16_t*> Expansions[] = {
    {u'\u00df', u"ss"}, {u'\u0130', u"i\u0307"}, {u'\u0149', u"\u02bcn"}, {u'\ufb00', u"ff"},
    {u'\ufb01', u"fi"}, {u'\ufb02', u"fl"},      {u'\ufb03', u"ffi"},     {u'\ufb04', u"ffl"},
    {u'\ufb05', u"st"}, {u'\ufb06', u"st"},
};

// What the database said, in its words where it has them.
QString WordsOf(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// A reason as a sentence inside a message: one line, with a full stop. libpq's reasons run over
// several lines ("connection to server ... failed: FATAL:  password authentication failed ...").
QString Sentence(const QString& reason) {
    QString line = reason.simplified();
    if (!line.isEmpty() && !line.endsWith(QLatin1Char('.')))
        line += QLatin1Char('.');
    return line;
}

const char* ColumnSql(TColumn column) {
    switch (column) {
    case TColumn::Id:
        return "t.id";
    case TColumn::Sha256:
        return "t.sha256";
    case TColumn::Downloaded:
        return "t.downloaded";
    case TColumn::SerialNo:
        return "t.serial_no";
    case TColumn::Vehicle:
        return "t.vehicle";
    case TColumn::Operator:
        return "t.operator";
    case TColumn::Site:
        return "t.site";
    case TColumn::Peak:
        return "t.peak_n";
    case TColumn::Verdict:
        return "t.verdict";
    case TColumn::Profile:
        return "t.profile";
    case TColumn::FileName:
        return "t.file_name";
    }
    return "t.id";
}

const char* FigureSql(TTrendFigure figure) {
    switch (figure) {
    case TTrendFigure::Peak:
        return "t.peak_n";
    case TTrendFigure::Average:
        return "t.average_n";
    case TTrendFigure::PlateauMean:
        return "t.plateau_mean_n";
    case TTrendFigure::Duration:
        return "t.duration_s";
    case TTrendFigure::RiseRate:
        return "t.rise_rate_n_per_s";
    }
    return "t.peak_n";
}

// How the text filters (text, vehicle) are looked for. Both back ends keep one rule: the filter's
// text, folded by SearchFolded, is a substring of one folded field, every character as it is (no
// wildcards, accents kept). A text of three characters or more can be looked up in the trigram
// index first; the substring test then only confirms what the index found.
enum class TTextSearch {
    EveryRow, // the substring test on every row the other filters leave
    Indexed,  // the index narrows first: SQLite's FTS5 table, PostgreSQL's pg_trgm (LIKE)
};

// Where each character of the text starts, and its end: the trigram tokenizers count code
// points, not UTF-16 units.
std::vector<qsizetype> CharacterStarts(const QString& text) {
    std::vector<qsizetype> starts;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!text[i].isLowSurrogate())
            starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

bool Indexable(const QString& text) {
    return CharacterStarts(text).size() > 3;
}

// An FTS5 query that finds every row holding `text` in `column` (and maybe a few more): the
// trigrams at every third character and the last one, all required. They cover every
// character, and fewer trigrams take the index less time than the whole phrase.
QString TrigramMatch(const QString& column, const QString& text) {
    const std::vector<qsizetype> starts = CharacterStarts(text);
    const size_t last = starts.size() - 4; // the last trigram's first character
    QStringList terms;
    const auto add = [&](size_t at) {
        const QString trigram = text.mid(starts[at], starts[at + 3] - starts[at]);
        terms << QLatin1Char('"') + QString(trigram).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                     QLatin1Char('"');
    };
    for (size_t at = 0; at <= last; at += 3)
        add(at);
    if (last % 3 != 0)
        add(last);
    return QStringLiteral("{%1} : (%2)").arg(column, terms.join(QStringLiteral(" AND ")));
}

// A LIKE pattern (PostgreSQL's escape character, the backslash) for a substring.
QString ContainsPattern(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// The FTS5 query of the filter's indexable texts (folded already); empty when it has none.
QString SqliteMatch(const TListFilter& f) {
    QStringList parts;
    if (Indexable(f.Text))
        parts << TrigramMatch(QStringLiteral("search"), f.Text);
    if (Indexable(f.Vehicle))
        parts << TrigramMatch(QStringLiteral("vehicle_search"), f.Vehicle);
    return parts.join(QStringLiteral(" AND "));
}

// The FROM and WHERE of a filtered list (its texts folded already): fixed fragments chosen by the
// filter, every value bound. Nothing when the filter cannot match (a calibration filter on an archive without
// a register).
std::optional<QString> FilterSql(const TListFilter& f, bool postgres, bool hasRegister, TTextSearch search,
                                 TBinds& binds) {
    // The searched columns are folded already: a plain substring test, faster than LIKE.
    const QString contains =
        postgres ? QStringLiteral("strpos(%1, %2) > 0") : QStringLiteral("instr(%1, %2) > 0");
    QString sql = QStringLiteral(" FROM tests t");
    QStringList where;
    if (f.Calibration) {
        if (!hasRegister && *f.Calibration != TCalibration::NotInRegister)
            return std::nullopt;
        if (hasRegister) {
            sql += QStringLiteral(" LEFT JOIN sensors s ON s.serial_no = t.serial_no");
            const QString dueEnds =
                QString::fromLatin1(schema::DayStartMs).arg(QStringLiteral("(s.due + 1)"));
            where << (*f.Calibration == TCalibration::NotInRegister ? QStringLiteral("s.serial_no IS NULL")
                      : *f.Calibration == TCalibration::Calibrated
                          ? QStringLiteral("s.serial_no IS NOT NULL AND t.downloaded < ") + dueEnds
                          : QStringLiteral("s.serial_no IS NOT NULL AND t.downloaded >= ") + dueEnds);
        }
    }
    const bool indexed = search == TTextSearch::Indexed;
    if (indexed && !postgres) {
        if (const QString match = SqliteMatch(f); !match.isEmpty()) {
            where << QStringLiteral(
                "t.id IN (SELECT rowid FROM tests_search WHERE tests_search MATCH :match)");
            binds.emplace_back(QStringLiteral(":match"), match);
        }
    }
    // PostgreSQL's planner chooses between the index and the sort order's own for a LIKE.
    const auto textFilter = [&](const QString& text, const QString& column, const QString& name) {
        if (text.isEmpty())
            return;
        if (indexed && postgres && Indexable(text)) {
            where << QStringLiteral("%1 LIKE %2").arg(column, name);
            binds.emplace_back(name, ContainsPattern(text));
        } else {
            where << contains.arg(column, name);
            binds.emplace_back(name, text);
        }
    };
    textFilter(f.Text, QStringLiteral("t.search"), QStringLiteral(":text"));
    if (f.SerialNo) {
        where << QStringLiteral("t.serial_no = :serial");
        binds.emplace_back(QStringLiteral(":serial"), qint64(*f.SerialNo));
    }
    textFilter(f.Vehicle, QStringLiteral("t.vehicle_search"), QStringLiteral(":vehicle"));
    if (f.From) {
        where << QStringLiteral("t.downloaded >= :from");
        binds.emplace_back(QStringLiteral(":from"), MsOf(*f.From));
    }
    if (f.To) {
        where << QStringLiteral("t.downloaded < :to");
        binds.emplace_back(QStringLiteral(":to"), MsOf(f.To->addDays(1)));
    }
    if (f.Verdict) {
        where << QStringLiteral("t.verdict = :verdict");
        binds.emplace_back(QStringLiteral(":verdict"), Text(*f.Verdict));
    }
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    return sql;
}

// The columns of a whole entry, and the reading of one.
const QString EntryColumns = QStringLiteral(
    "t.id, t.sha256, t.file_name, t.serial_no, t.downloaded, t.sample_count, t.sample_rate, t.peak_n,"
    " t.average_n, t.applications, t.plateau_mean_n, t.duration_s, t.rise_rate_n_per_s, t.verdict,"
    " t.profile, t.details, t.archived_by, t.archived_on, t.archived_at, p.bytes");

TArchiveEntry EntryOf(const QSqlQuery& q) {
    TArchiveEntry e;
    e.Id = q.value(0).toLongLong();
    e.Sha256 = q.value(1).toString();
    e.FileName = q.value(2).toString();
    e.SerialNo = static_cast<uint32_t>(q.value(3).toLongLong());
    e.Downloaded = QDateTime::fromMSecsSinceEpoch(q.value(4).toLongLong(), Qt::UTC);
    e.SampleCount = static_cast<uint32_t>(q.value(5).toLongLong());
    e.SampleRate = static_cast<uint16_t>(q.value(6).toInt());
    e.Figures.PeakN = q.value(7).toDouble();
    e.Figures.AverageN = q.value(8).toDouble();
    e.Figures.Applications = q.value(9).toInt();
    e.Figures.PlateauMeanN = OptionalOf(q.value(10));
    e.Figures.DurationS = OptionalOf(q.value(11));
    e.Figures.RiseRateNPerS = OptionalOf(q.value(12));
    e.Verdict = q.value(13).toString();
    e.Profile = q.value(14).toString();
    if (!DecodeTestRecord(q.value(15).toString().toUtf8(), e.Details))
        e.Details = {};
    e.ArchivedBy = q.value(16).toString();
    e.ArchivedOn = q.value(17).toString();
    e.ArchivedAt = QDateTime::fromString(q.value(18).toString(), Qt::ISODateWithMs);
    e.Ped = q.value(19).toByteArray();
    return e;
}

TSensor SensorOf(const QSqlQuery& q) {
    return {static_cast<uint32_t>(q.value(0).toLongLong()),
            QDate::fromJulianDay(q.value(1).toLongLong()),
            QDate::fromJulianDay(q.value(2).toLongLong()),
            q.value(3).toString(),
            q.value(4).toString(),
            q.value(5).toString()};
}

bool IsSha256(const QString& text) {
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    return hex.match(text).hasMatch();
}

} // namespace

QString SearchFolded(const QString& text) {
    const QString simple = text.toCaseFolded();
    QString folded;
    folded.reserve(simple.size());
    for (const QChar c : simple) {
        const auto expansion = std::find_if(std::begin(Expansions), std::end(Expansions),
                                            [c](const auto& e) { return e.first == c.unicode(); });
        if (expansion != std::end(Expansions))
            folded += QString::fromUtf16(expansion->second);
        else if (c.category() == QChar::Other_Control)
            folded += QLatin1Char(' ');
        else
            folded += c;
    }
    return folded;
}

qsizetype SearchLength(const QString& text) {
    qsizetype characters = 0;
    for (const QChar c : text)
        characters += !c.isLowSurrogate();
    return characters;
}

bool IsRemovalReason(const QString& reason) {
    return !reason.trimmed().isEmpty() && !BreaksOneLine(reason);
}

// A prepared statement with bound values; a statement without values runs as it is (PostgreSQL
// prepares no schema statements).
// On PostgreSQL the server's answer, rows included, is waited for until the query ends at most
// (see ServerWatch.h).
struct TArchive::TQuery {
    QSqlQuery Q;
    TServerWatch* Watch;
    explicit TQuery(const QSqlDatabase& db) : Q(db), Watch(TServerWatch::Of(db.connectionName())) {
        Q.setForwardOnly(true);
    }
    ~TQuery() {
        if (Watch)
            Watch->Disarm();
    }
    TQuery(const TQuery&) = delete;
    TQuery& operator=(const TQuery&) = delete;
    bool Run(const QString& sql, const TBinds& binds = {}) {
        if (Watch)
            Watch->Arm();
        if (binds.empty())
            return Q.exec(sql);
        if (!Q.prepare(sql))
            return false;
        for (const auto& [name, value] : binds)
            Q.bindValue(name, value);
        return Q.exec();
    }
    QSqlError Error() const { return Q.lastError(); }
};

TArchive::~TArchive() {
    Watch.reset();
    if (Db.isOpen())
        Db.close();
    Db = QSqlDatabase();
    if (!ConnectionName.isEmpty())
        QSqlDatabase::removeDatabase(ConnectionName);
}

TArchiveResult TArchive::Open(const QString& url, std::unique_ptr<TArchive>& archive,
                              const TOpenOptions& options) {
    return toolkit::GuardMemory(TArchiveCode::Failed, [&]() -> TArchiveResult {
        std::unique_ptr<TArchive> opened(new TArchive);
        QString problem;
        if (!ParseDatabaseUrl(url, opened->Url, problem))
            return TArchiveResult::Failure(TArchiveCode::BadUrl, 0, problem);
        if (TArchiveResult connected = opened->Connect(options); !connected)
            return connected;
        archive = std::move(opened);
        return TArchiveCode::Ok;
    });
}

QString TArchive::Dialect(const char* sqlite, const char* postgres) const {
    return QString::fromLatin1(Url.Kind == TDatabaseUrl::TKind::Postgres ? postgres : sqlite);
}

TArchiveResult TArchive::Fail(const QSqlError& error) const {
    const QString words = WordsOf(error);
    const QString code = error.nativeErrorCode();
    if (Url.Kind == TDatabaseUrl::TKind::Postgres) {
        if (Watch && Watch->Fired())
            //: %1 is a number of seconds.
            return TArchiveResult::Failure(
                TArchiveCode::ConnectionLost, 0,
                Archive::tr("the server did not answer within %1 s").arg(Watch->Limit().count() / 1000.0));
        // libpq gives no SQLSTATE when the connection itself broke.
        if (code.isEmpty() || code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P"))) {
            ConnectionLost = true;
            return TArchiveResult::Failure(TArchiveCode::ConnectionLost, 0, words);
        }
        if (code == QLatin1String("55P03") || code == QLatin1String("40P01"))
            return TArchiveResult::Failure(TArchiveCode::Busy, 0, words);
        if (code.startsWith(QLatin1String("53")))
            return TArchiveResult::Failure(TArchiveCode::WriteFailed, 0, words);
        return TArchiveResult::Failure(TArchiveCode::Failed, 0, words);
    }
    switch (code.toInt() & 0xff) { // SQLite's primary result code
    case 5:                        // SQLITE_BUSY
    case 6:                        // SQLITE_LOCKED
        return TArchiveResult::Failure(TArchiveCode::Busy, 0, words);
    case 13: // SQLITE_FULL
        return TArchiveResult::Failure(TArchiveCode::WriteFailed, ENOSPC);
    case 8:  // SQLITE_READONLY
    case 10: // SQLITE_IOERR
        return TArchiveResult::Failure(TArchiveCode::WriteFailed, 0, words);
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return TArchiveResult::Failure(TArchiveCode::Damaged, 0, words);
    case 14: // SQLITE_CANTOPEN
        return TArchiveResult::Failure(TArchiveCode::Unreachable, 0, words);
    default:
        return TArchiveResult::Failure(TArchiveCode::Failed, 0, words);
    }
}

namespace {

// Creates a new SQLite file readable by its owner only: it holds user and host names. SQLite
// gives its -wal and -shm files the mode of the database file.
TArchiveResult CreateOwnerOnly(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? TArchiveResult(TArchiveCode::Ok)
                               : TArchiveResult::Failure(TArchiveCode::Unreachable, errno);
    // The umask may have taken more than asked for; never less than the owner's read and write.
    (void)::fchmod(fd, 0600);
    ::close(fd);
    return TArchiveCode::Ok;
}

// An SQLite file for the driver's URI form, opened without any lock or shared-memory file.
QString ImmutableUri(const QString& path) {
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1");
}

} // namespace

TArchiveResult TArchive::OpenConnection(const TOpenOptions& options, const QString& sqliteOptions) {
    if (!ConnectionName.isEmpty()) {
        Db.close();
        Db = QSqlDatabase();
        QSqlDatabase::removeDatabase(ConnectionName);
    }
    ConnectionName = QStringLiteral("tarvix-archive-%1").arg(++Connections);
    const TServerTimeouts timeouts = options.Timeouts.value_or(ConfiguredTimeouts());
    Db = AddConnection(Url, ConnectionName, options.BusyTimeoutMs, timeouts);
    if (!Db.isValid())
        return TArchiveResult::Failure(TArchiveCode::NoDriver, 0, Db.driverName());
    if (!sqliteOptions.isEmpty()) {
        Db.setConnectOptions(Db.connectOptions() + QLatin1Char(';') + sqliteOptions);
        if (sqliteOptions.contains(QLatin1String("QSQLITE_OPEN_URI")))
            Db.setDatabaseName(ImmutableUri(Url.Path));
    }
    if (!Db.open())
        return TArchiveResult::Failure(TArchiveCode::Unreachable, 0, WordsOf(Db.lastError()));
    if (Url.Kind == TDatabaseUrl::TKind::Postgres)
        // A little after the server's own statement time-out, which ends a slow statement first.
        Watch = TServerWatch::For(Db, std::chrono::milliseconds(qint64(timeouts.StatementS) * 1000 +
                                                                std::min(timeouts.StatementS, 5) * 1000));
    return TArchiveCode::Ok;
}

TArchiveResult TArchive::SetUp(const TOpenOptions& options) {
    const bool postgres = Url.Kind == TDatabaseUrl::TKind::Postgres;
    const TServerTimeouts timeouts = options.Timeouts.value_or(ConfiguredTimeouts());
    TQuery setup(Db);
    // SQLite: readers never wait for a writer, writers queue for the busy time-out; every
    // commit reaches the disk. PostgreSQL: a lock is waited for as long as SQLite's, a statement
    // as long as the settings say.
    const QStringList statements =
        postgres           ? QStringList{QStringLiteral("SET client_min_messages = warning"),
                               QStringLiteral("SET lock_timeout = %1").arg(options.BusyTimeoutMs),
                               QStringLiteral("SET statement_timeout = %1")
                                   .arg(qint64(timeouts.StatementS) * 1000),
                               QStringLiteral("SET default_transaction_read_only = %1")
                                   .arg(options.ReadOnly ? QStringLiteral("on") : QStringLiteral("off"))}
        : options.ReadOnly ? QStringList{QStringLiteral("PRAGMA query_only = ON")}
                           : QStringList{QStringLiteral("PRAGMA journal_mode = WAL"),
                                         QStringLiteral("PRAGMA synchronous = FULL"),
                                         QStringLiteral("PRAGMA foreign_keys = ON"),
                                         QStringLiteral("PRAGMA cache_size = -32768")}; // 32 MiB
    // Two programs opening a new archive at once: the journal mode is switched to WAL under an
    // exclusive lock, for which SQLite does not call its busy handler, so a short wait is ours.
    QDeadlineTimer deadline(options.BusyTimeoutMs);
    for (const QString& statement : statements)
        while (!setup.Run(statement)) {
            const TArchiveResult failed = Fail(setup.Error());
            if (failed != TArchiveCode::Busy || deadline.hasExpired())
                return failed;
            QThread::msleep(20);
        }
    // Asking the catalogue reads the file's first page, so a file that is no database is found
    // here, before anything is written.
    return ReadVersion(Version);
}

TArchiveResult TArchive::Connect(const TOpenOptions& options) {
    const bool postgres = Url.Kind == TDatabaseUrl::TKind::Postgres;
    bool created = false;
    if (!postgres) {
        const QFileInfo file(Url.Path);
        // The program's own folder is made when first used; any other folder must be there.
        const bool own = Url.Path == DefaultArchivePath();
        if ((options.ReadOnly || !options.Create) && !file.exists())
            return own || file.dir().exists() ? TArchiveResult(TArchiveCode::NotFound)
                                              : TArchiveResult::Failure(TArchiveCode::Unreachable, ENOENT);
        if (own)
            QDir().mkpath(file.absolutePath());
        if (!file.exists() && !file.dir().exists())
            return TArchiveResult::Failure(TArchiveCode::Unreachable, ENOENT);
        if (file.exists() && !file.isFile())
            return TArchiveResult::Failure(TArchiveCode::Unreachable, 0,
                                           Archive::tr("it is not a regular file"));
        if (!file.exists()) {
            if (TArchiveResult made = CreateOwnerOnly(Url.Path); !made)
                return made;
            created = true;
        }
    }
    if (TArchiveResult opened = OpenConnection(options); !opened)
        return opened;
    TArchiveResult read = SetUp(options);
    // A file on a read-only medium, or in a folder this user may only read: SQLite cannot make
    // the shared-memory file a WAL archive is read through. With no -wal file, no program is
    // writing it, and it can be read as it stands.
    if (!read && !postgres && options.ReadOnly &&
        (read == TArchiveCode::Unreachable || read == TArchiveCode::WriteFailed) &&
        !QFileInfo::exists(Url.Path + QStringLiteral("-wal"))) {
        if (TArchiveResult opened =
                OpenConnection(options, QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
            !opened)
            return opened;
        read = SetUp(options);
    }
    if (!read)
        return read;
    if (Version == 0 && (options.ReadOnly || !options.Create))
        return TArchiveCode::NotFound;
    if (options.ReadOnly)
        return TArchiveCode::Ok;
    // Damage SQLite can see is found before anything is written into the file.
    if (!postgres && !created && Version > 0) {
        QStringList problems;
        if (TArchiveResult checked = RunCheck(QStringLiteral("quick_check(1)"), problems); !checked)
            return checked;
        if (!problems.isEmpty())
            return TArchiveResult::Failure(TArchiveCode::Damaged, 0, problems.first());
    }
    return Version < options.SchemaVersion ? Migrate(options.SchemaVersion) : TArchiveCode::Ok;
}

TArchiveResult TArchive::Begin() {
    TQuery begin(Db);
    if (!begin.Run(Dialect("BEGIN IMMEDIATE", "BEGIN")))
        return Fail(begin.Error());
    return TArchiveCode::Ok;
}

TArchiveResult TArchive::Commit() {
    TQuery commit(Db);
    if (!commit.Run(QStringLiteral("COMMIT"))) {
        const TArchiveResult failed = Fail(commit.Error());
        Rollback();
        return failed;
    }
    return TArchiveCode::Ok;
}

void TArchive::Rollback() {
    TQuery rollback(Db);
    (void)rollback.Run(QStringLiteral("ROLLBACK"));
}

TArchiveResult TArchive::ReadVersion(int& version) {
    version = 0;
    TQuery exists(Db);
    if (!exists.Run(
            Dialect("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'",
                    "SELECT count(*) FROM information_schema.tables WHERE table_schema = "
                    "current_schema() AND table_name = 'schema_version'")) ||
        !exists.Q.next())
        return Fail(exists.Error());
    if (exists.Q.value(0).toInt() == 0)
        return TArchiveCode::Ok;
    TQuery read(Db);
    if (!read.Run(QStringLiteral("SELECT version FROM schema_version")))
        return Fail(read.Error());
    if (!read.Q.next())
        return TArchiveResult::Failure(TArchiveCode::Damaged, 0, Archive::tr("no schema version"));
    // Read whole: a version past the range of int must not wrap into a small or negative one
    // (the steps up to it would then run for ever).
    bool number = false;
    const qint64 stored = read.Q.value(0).toLongLong(&number);
    if (!number || stored < 0)
        return TArchiveResult::Failure(TArchiveCode::Damaged, 0, Archive::tr("no schema version"));
    if (stored > CurrentSchemaVersion)
        return TArchiveResult::Failure(TArchiveCode::NewerSchema, 0, QString::number(stored));
    version = int(stored);
    return TArchiveCode::Ok;
}

TArchiveResult TArchive::Migrate(int target) {
    const bool postgres = Url.Kind == TDatabaseUrl::TKind::Postgres;
    if (TArchiveResult begun = Begin(); !begun)
        return begun;
    const auto failed = [this](const TArchiveResult& result) {
        Rollback();
        return result;
    };
    // Another program may have brought the schema forward while this one waited for the lock.
    TQuery lock(Db);
    if (postgres && !lock.Run(QStringLiteral("SELECT pg_advisory_xact_lock(7461727669)")))
        return failed(Fail(lock.Error()));
    int version = 0;
    if (TArchiveResult read = ReadVersion(version); !read)
        return failed(read);
    for (int step = version + 1; step <= target; ++step) {
        for (const QString& statement : schema::Step(step, postgres)) {
            TQuery run(Db);
            if (!run.Run(statement))
                return failed(Fail(run.Error()));
        }
        if (step == 4)
            if (TArchiveResult filled = FillContentAndSearch(); !filled)
                return failed(filled);
    }
    TQuery stamp(Db);
    if (version < target &&
        !stamp.Run(QStringLiteral("UPDATE schema_version SET version = :version"), {{":version", target}}))
        return failed(Fail(stamp.Error()));
    if (TArchiveResult committed = Commit(); !committed)
        return committed;
    Version = std::max(version, target);
    return TArchiveCode::Ok;
}

TArchiveResult TArchive::FillContentAndSearch() {
    const bool postgres = Url.Kind == TDatabaseUrl::TKind::Postgres;
    // In batches, so the memory it takes stays that of a few tests whatever the archive holds;
    // in id order, so of tests already there twice the first keeps the content hash.
    qint64 last = 0;
    for (;;) {
        TQuery q(Db);
        if (!q.Run(QStringLiteral("SELECT t.id, t.file_name, t.profile, t.details, p.bytes FROM tests t LEFT "
                                  "JOIN ped_files p ON p.test_id = t.id"
                                  " WHERE t.id > :last ORDER BY t.id LIMIT 64"),
                   {{":last", last}}))
            return Fail(q.Error());
        struct TRow {
            qint64 Id;
            QString Search, Vehicle, Content;
        };
        std::vector<TRow> rows;
        while (q.Q.next()) {
            TArchiveEntry e;
            e.FileName = q.Q.value(1).toString();
            e.Profile = q.Q.value(2).toString();
            if (!DecodeTestRecord(q.Q.value(3).toString().toUtf8(), e.Details))
                e.Details = {};
            TTarvixData record;
            const bool decoded = !q.Q.value(4).isNull() && ped::Decode(q.Q.value(4).toByteArray(), record);
            rows.push_back({q.Q.value(0).toLongLong(), SearchText(e), VehicleSearchText(e.Details),
                            decoded && record.SampleCount() > 0 ? ContentSha256(record) : QString()});
        }
        if (q.Error().type() != QSqlError::NoError)
            return Fail(q.Error());
        q.Q.finish();
        if (rows.empty())
            break;
        for (const TRow& row : rows) {
            last = row.Id;
            TQuery update(Db);
            if (!update.Run(QStringLiteral("UPDATE tests SET search = :search, vehicle_search = :vehicle,"
                                           " content_sha256 = CASE WHEN EXISTS (SELECT 1 FROM tests"
                                           " WHERE content_sha256 = :probe) THEN NULL ELSE :content END"
                                           " WHERE id = :id"),
                            {{":search", Text(row.Search)},
                             {":vehicle", Text(row.Vehicle)},
                             {":probe", Text(row.Content)},
                             {":content", row.Content.isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                                                : QVariant(row.Content)},
                             {":id", row.Id}}))
                return Fail(update.Error());
        }
    }
    // SQLite's text index (step 3 made it) reads the new texts from the rows.
    TQuery rebuild(Db);
    if (!postgres &&
        !rebuild.Run(QStringLiteral("INSERT INTO tests_search (tests_search) VALUES ('rebuild')")))
        return Fail(rebuild.Error());
    return TArchiveCode::Ok;
}

TArchiveResult TArchive::Add(TArchiveEntry& entry, TAddOutcome& outcome) {
    // A "no data" download is no test to keep.
    if (entry.SampleCount == 0) {
        entry.Id = 0;
        outcome = TAddOutcome::Empty;
        return TArchiveCode::Ok;
    }
    // Typed texts only (a NUL would cut the statement short on its way to PostgreSQL).
    if (QString problem = TestRecordTextProblem(entry.Details); !problem.isEmpty())
        return TArchiveResult::Failure(TArchiveCode::Failed, 0, problem);
    if (entry.FileName.contains(QChar(0)) || entry.Profile.contains(QChar(0)))
        return TArchiveResult::Failure(TArchiveCode::Failed, 0,
                                       Archive::tr("a text holds the character U+0000"));
    if (TArchiveResult begun = Begin(); !begun)
        return begun;
    const auto failed = [this](const TQuery& query) {
        const TArchiveResult result = Fail(query.Error());
        Rollback();
        return result;
    };
    const TTestRecord& d = entry.Details;
    // An archive of an earlier schema (tests build them) has no content hash.
    const bool content = Version >= 4;
    TBinds binds = {{":sha256", Text(entry.Sha256)},
                    {":file_name", Text(entry.FileName)},
                    {":serial_no", qint64(entry.SerialNo)},
                    {":downloaded", entry.Downloaded.toMSecsSinceEpoch()},
                    {":sample_count", qint64(entry.SampleCount)},
                    {":sample_rate", int(entry.SampleRate)},
                    {":peak_n", entry.Figures.PeakN},
                    {":average_n", entry.Figures.AverageN},
                    {":applications", entry.Figures.Applications},
                    {":plateau_mean_n", Optional(entry.Figures.PlateauMeanN)},
                    {":duration_s", Optional(entry.Figures.DurationS)},
                    {":rise_rate", Optional(entry.Figures.RiseRateNPerS)},
                    {":verdict", Text(entry.Verdict)},
                    {":profile", Text(entry.Profile)},
                    {":vehicle", Text(VehicleText(d))},
                    {":operator", Text(d.Operator)},
                    {":site", Text(d.Site)},
                    {":details", QString::fromUtf8(EncodeTestRecord(d))},
                    {":search", Text(SearchText(entry))},
                    {":vehicle_search", Text(VehicleSearchText(d))},
                    {":archived_by", Text(entry.ArchivedBy)},
                    {":archived_on", Text(entry.ArchivedOn)},
                    {":archived_at", Text(entry.ArchivedAt.toUTC().toString(Qt::ISODateWithMs))}};
    if (content)
        binds.emplace_back(QStringLiteral(":content"), entry.ContentSha256.isEmpty()
                                                           ? QVariant(QMetaType::fromType<QString>())
                                                           : QVariant(entry.ContentSha256));
    // Either hash already there keeps the entry there (no conflict target: any unique index).
    TQuery insert(Db);
    if (!insert.Run(
            QStringLiteral(
                "INSERT INTO tests (sha256, file_name, serial_no, downloaded, sample_count, sample_rate, "
                "peak_n,"
                " average_n, applications, plateau_mean_n, duration_s, rise_rate_n_per_s, verdict, profile,"
                " vehicle, operator, site, details, search, vehicle_search, archived_by, archived_on,"
                " archived_at") +
                (content ? QStringLiteral(", content_sha256") : QString()) +
                QStringLiteral(
                    ") VALUES (:sha256, :file_name, :serial_no, :downloaded, :sample_count,"
                    " :sample_rate, :peak_n, :average_n, :applications, :plateau_mean_n, :duration_s,"
                    " :rise_rate, :verdict, :profile, :vehicle, :operator, :site, :details, :search,"
                    " :vehicle_search, :archived_by, :archived_on, :archived_at") +
                (content ? QStringLiteral(", :content") : QString()) +
                QStringLiteral(") ON CONFLICT DO NOTHING RETURNING id"),
            binds))
        return failed(insert);
    if (insert.Q.next()) {
        entry.Id = insert.Q.value(0).toLongLong();
        insert.Q.finish();
        TQuery bytes(Db);
        if (!bytes.Run(QStringLiteral("INSERT INTO ped_files (test_id, bytes) VALUES (:id, :bytes)"),
                       {{":id", entry.Id}, {":bytes", entry.Ped}}))
            return failed(bytes);
        TQuery indexed(Db);
        if (!IndexTexts(indexed, entry.Id, SearchText(entry), VehicleSearchText(d)))
            return failed(indexed);
        outcome = TAddOutcome::Added;
    } else {
        insert.Q.finish();
        TQuery present(Db);
        if (!present.Run(
                content ? QStringLiteral("SELECT id, sha256 FROM tests WHERE sha256 = :sha256"
                                         " OR content_sha256 = :content ORDER BY id LIMIT 1")
                        : QStringLiteral("SELECT id, sha256 FROM tests WHERE sha256 = :sha256"),
                content ? TBinds{{":sha256", Text(entry.Sha256)}, {":content", Text(entry.ContentSha256)}}
                        : TBinds{{":sha256", Text(entry.Sha256)}}))
            return failed(present);
        if (!present.Q.next()) {
            Rollback();
            return TArchiveResult::Failure(TArchiveCode::Failed, 0, Archive::tr("the test vanished"));
        }
        entry.Id = present.Q.value(0).toLongLong();
        entry.Sha256 = present.Q.value(1).toString();
        outcome = TAddOutcome::AlreadyPresent;
    }
    return Commit();
}

TArchiveResult TArchive::Get(qint64 id, TArchiveEntry& entry) {
    TQuery q(Db);
    if (!q.Run(QStringLiteral("SELECT ") + EntryColumns +
                   QStringLiteral(" FROM tests t JOIN ped_files p ON p.test_id = t.id WHERE t.id = :id"),
               {{":id", id}}))
        return Fail(q.Error());
    if (!q.Q.next())
        return TArchiveCode::NotFound;
    entry = EntryOf(q.Q);
    return TArchiveCode::Ok;
}

TArchiveResult TArchive::Get(const QString& sha256, TArchiveEntry& entry) {
    if (!IsSha256(sha256))
        return TArchiveCode::NotFound;
    TQuery q(Db);
    if (!q.Run(QStringLiteral("SELECT ") + EntryColumns +
                   QStringLiteral(" FROM tests t JOIN ped_files p ON p.test_id = t.id WHERE t.sha256 = :sha"),
               {{":sha", sha256}}))
        return Fail(q.Error());
    if (!q.Q.next())
        return TArchiveCode::NotFound;
    entry = EntryOf(q.Q);
    return TArchiveCode::Ok;
}

TArchiveResult TArchive::UpdateDetails(const QString& sha256, const std::optional<TTestRecord>& newDetails,
                                       const QString& fileName, const QString& contentSha256,
                                       const std::optional<TJudgement>& judgement) {
    if (newDetails)
        if (QString problem = TestRecordTextProblem(*newDetails); !problem.isEmpty())
            return TArchiveResult::Failure(TArchiveCode::Failed, 0, problem);
    if (TArchiveResult begun = Begin(); !begun)
        return begun;
    const auto failed = [this](const TQuery& query) {
        const TArchiveResult result = Fail(query.Error());
        Rollback();
        return result;
    };
    TQuery q(Db);
    const bool byContent = Version >= 4 && !contentSha256.isEmpty();
    if (!q.Run(QStringLiteral(
                   "SELECT id, file_name, profile, search, vehicle_search, details, verdict FROM tests"
                   " WHERE sha256 = :sha") +
                   (byContent
                        ? QStringLiteral(" OR content_sha256 = :content"
                                         " ORDER BY CASE WHEN sha256 = :first THEN 0 ELSE 1 END LIMIT 1")
                        : QString()),
               byContent ? TBinds{{":sha", sha256}, {":content", contentSha256}, {":first", sha256}}
                         : TBinds{{":sha", sha256}}))
        return failed(q);
    if (!q.Q.next()) {
        Rollback();
        return TArchiveCode::NotFound;
    }
    const qint64 id = q.Q.value(0).toLongLong();
    TArchiveEntry entry;
    entry.FileName = fileName.isEmpty() ? q.Q.value(1).toString() : fileName;
    entry.Profile = judgement ? judgement->Profile : q.Q.value(2).toString();
    entry.Verdict = judgement ? judgement->Verdict : q.Q.value(6).toString();
    if (newDetails)
        entry.Details = *newDetails;
    else if (!DecodeTestRecord(q.Q.value(5).toString().toUtf8(), entry.Details))
        entry.Details = {};
    const TTestRecord& details = entry.Details;
    const QString oldSearch = q.Q.value(3).toString(), oldVehicle = q.Q.value(4).toString();
    const QString search = SearchText(entry), vehicle = VehicleSearchText(details);
    q.Q.finish();
    // The index forgets the texts it holds before the row changes (it reads them from there).
    TQuery forget(Db);
    if (!IndexTexts(forget, id, oldSearch, oldVehicle, true))
        return failed(forget);
    TQuery update(Db);
    if (!update.Run(QStringLiteral("UPDATE tests SET vehicle = :vehicle, operator = :operator, site = :site,"
                                   " details = :details, file_name = :file_name, search = :search,"
                                   " vehicle_search = :vehicle_search, verdict = :verdict, profile = :profile"
                                   " WHERE id = :id"),
                    {{":vehicle", Text(VehicleText(details))},
                     {":verdict", Text(entry.Verdict)},
                     {":profile", Text(entry.Profile)},
                     {":file_name", Text(entry.FileName)},
                     {":operator", Text(details.Operator)},
                     {":site", Text(details.Site)},
                     {":details", QString::fromUtf8(EncodeTestRecord(details))},
                     {":search", Text(search)},
                     {":vehicle_search", Text(vehicle)},
                     {":id", id}}))
        return failed(update);
    TQuery index(Db);
    if (!IndexTexts(index, id, search, vehicle))
        return failed(index);
    return Commit();
}

TArchiveResult TArchive::Remove(qint64 id, const QString& reason, TRemoval& removal) {
    if (!IsRemovalReason(reason))
        return TArchiveResult::Failure(TArchiveCode::Failed, 0,
                                       Archive::tr("a removal needs a reason on one line"));
    if (Version < 4)
        return TArchiveResult::Failure(TArchiveCode::Failed, 0,
                                       Archive::tr("the archive keeps no record of removals"));
    if (TArchiveResult begun = Begin(); !begun)
        return begun;
    TQuery q(Db), forget(Db), bytes(Db), test(Db), record(Db);
    const bool found = q.Run(QStringLiteral("SELECT sha256, serial_no, downloaded, search, vehicle_search"
                                            " FROM tests WHERE id = :id"),
                             {{":id", id}});
    if (!found || !q.Q.next()) {
        const TArchiveResult result = found ? TArchiveResult(TArchiveCode::NotFound) : Fail(q.Error());
        Rollback();
        return result;
    }
    const auto failed = [this](const TQuery& query) {
        const TArchiveResult result = Fail(query.Error());
        Rollback();
        return result;
    };
    TRemoval made{id,
                  q.Q.value(0).toString(),
                  static_cast<uint32_t>(q.Q.value(1).toLongLong()),
                  QDateTime::fromMSecsSinceEpoch(q.Q.value(2).toLongLong(), Qt::UTC),
                  reason.trimmed(),
                  CurrentUserName(),
                  QSysInfo::machineHostName(),
                  QDateTime::currentDateTimeUtc()};
    const QString search = q.Q.value(3).toString(), vehicle = q.Q.value(4).toString();
    q.Q.finish();
    if (!IndexTexts(forget, id, search, vehicle, true))
        return failed(forget);
    if (!bytes.Run(QStringLiteral("DELETE FROM ped_files WHERE test_id = :id"), {{":id", id}}))
        return failed(bytes);
    if (!test.Run(QStringLiteral("DELETE FROM tests WHERE id = :id"), {{":id", id}}))
        return failed(test);
    if (!record.Run(
            QStringLiteral("INSERT INTO removed_tests (test_id, sha256, serial_no, downloaded, reason,"
                           " removed_by, removed_on, removed_at) VALUES (:id, :sha256, :serial,"
                           " :downloaded, :reason, :by, :on, :at)"),
            {{":id", id},
             {":sha256", Text(made.Sha256)},
             {":serial", qint64(made.SerialNo)},
             {":downloaded", made.Downloaded.toMSecsSinceEpoch()},
             {":reason", Text(made.Reason)},
             {":by", Text(made.RemovedBy)},
             {":on", Text(made.RemovedOn)},
             {":at", made.RemovedAt.toString(Qt::ISODateWithMs)}}))
        return failed(record);
    if (TArchiveResult committed = Commit(); !committed)
        return committed;
    removal = std::move(made);
    return TArchiveCode::Ok;
}

TArchiveResult TArchive::Removals(std::vector<TRemoval>& removals) {
    removals.clear();
    if (Version < 4)
        return TArchiveCode::Ok;
    TQuery q(Db);
    if (!q.Run(QStringLiteral("SELECT test_id, sha256, serial_no, downloaded, reason, removed_by, removed_on,"
                              " removed_at FROM removed_tests ORDER BY id")))
        return Fail(q.Error());
    while (q.Q.next())
        removals.push_back({q.Q.value(0).toLongLong(), q.Q.value(1).toString(),
                            static_cast<uint32_t>(q.Q.value(2).toLongLong()),
                            QDateTime::fromMSecsSinceEpoch(q.Q.value(3).toLongLong(), Qt::UTC),
                            q.Q.value(4).toString(), q.Q.value(5).toString(), q.Q.value(6).toString(),
                            QDateTime::fromString(q.Q.value(7).toString(), Qt::ISODateWithMs)});
    return q.Error().type() == QSqlError::NoError ? TArchiveResult(TArchiveCode::Ok) : Fail(q.Error());
}

bool TArchive::IndexTexts(TQuery& query, qint64 id, const QString& search, const QString& vehicle,
                          bool forget) {
    // PostgreSQL's indexes follow the table by themselves.
    if (Url.Kind == TDatabaseUrl::TKind::Postgres || Version < 3)
        return true;
    // An external-content FTS5 table is told the texts it indexed to forget them.
    return query.Run(
        forget ? QStringLiteral("INSERT INTO tests_search (tests_search, rowid, search, vehicle_search)"
                                " VALUES ('delete', :id, :search, :vehicle)")
               : QStringLiteral("INSERT INTO tests_search (rowid, search, vehicle_search)"
                                " VALUES (:id, :search, :vehicle)"),
        {{":id", id}, {":search", Text(search)}, {":vehicle", Text(vehicle)}});
}

TArchiveResult TArchive::Searched(const TListFilter& filter, TListFilter& searched) const {
    searched = filter;
    for (QString* text : {&searched.Text, &searched.Vehicle}) {
        if (SearchLength(*text) > MaxSearchCharacters)
            return TArchiveResult::Failure(
                TArchiveCode::Failed, 0,
                //: %1 is the longest search text allowed, in characters.
                Archive::tr("a search text is longer than %1 characters").arg(MaxSearchCharacters));
        // An archive of an earlier schema, read as it is, holds lower-cased texts.
        *text = Version >= 4 ? SearchFolded(*text) : text->toLower();
    }
    return TArchiveCode::Ok;
}

TArchiveResult TArchive::UseTextIndex(const TListFilter& filter, bool& indexed) {
    indexed = false;
    const QString match = SqliteMatch(filter);
    if (Url.Kind == TDatabaseUrl::TKind::Postgres || match.isEmpty()) {
        indexed = true; // PostgreSQL's planner weighs the index itself
        return TArchiveCode::Ok;
    }
    if (Version < 3)
        return TArchiveCode::Ok;
    // A text in many tests is found soonest along an ordered index: when more than ten times
    // the limit match, the limit is reached within a tenth of the tests in date order. Any other
    // list starts from what the index finds.
    const bool ordered = filter.SortBy == TColumn::Downloaded || filter.SortBy == TColumn::Id;
    indexed = true;
    if (filter.Limit <= 0 || !ordered)
        return TArchiveCode::Ok;
    const qint64 common = qint64(filter.Limit) * 10;
    TQuery count(Db);
    if (!count.Run(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM tests_search"
                                  " WHERE tests_search MATCH :match LIMIT :common)"),
                   {{":match", match}, {":common", common}}) ||
        !count.Q.next())
        return Fail(count.Error());
    indexed = count.Q.value(0).toLongLong() < common;
    return TArchiveCode::Ok;
}

TArchiveResult TArchive::List(const TListFilter& given, std::vector<TListRow>& rows) {
    rows.clear();
    TListFilter filter;
    if (TArchiveResult searched = Searched(given, filter); !searched)
        return searched;
    bool indexed = false;
    if (TArchiveResult planned = UseTextIndex(filter, indexed); !planned)
        return planned;
    TBinds binds;
    const std::optional<QString> from =
        FilterSql(filter, Url.Kind == TDatabaseUrl::TKind::Postgres, Version >= 2,
                  indexed ? TTextSearch::Indexed : TTextSearch::EveryRow, binds);
    if (!from)
        return TArchiveCode::Ok;
    const QString direction = filter.Descending ? QStringLiteral(" DESC") : QString();
    QString sql =
        QStringLiteral("SELECT t.id, t.sha256, t.downloaded, t.serial_no, t.vehicle, t.operator, t.site,"
                       " t.peak_n, t.verdict, t.profile, t.file_name") +
        *from + QStringLiteral(" ORDER BY ") + QLatin1String(ColumnSql(filter.SortBy)) + direction +
        QStringLiteral(", t.id") + direction;
    if (filter.Limit > 0) {
        sql += QStringLiteral(" LIMIT :limit");
        binds.emplace_back(QStringLiteral(":limit"), filter.Limit);
    }
    TQuery q(Db);
    if (!q.Run(sql, binds))
        return Fail(q.Error());
    while (q.Q.next())
        rows.push_back({q.Q.value(0).toLongLong(), q.Q.value(1).toString(),
                        QDateTime::fromMSecsSinceEpoch(q.Q.value(2).toLongLong(), Qt::UTC),
                        static_cast<uint32_t>(q.Q.value(3).toLongLong()), q.Q.value(4).toString(),
                        q.Q.value(5).toString(), q.Q.value(6).toString(), q.Q.value(7).toDouble(),
                        q.Q.value(8).toString(), q.Q.value(9).toString(), q.Q.value(10).toString()});
    return q.Error().type() == QSqlError::NoError ? TArchiveResult(TArchiveCode::Ok) : Fail(q.Error());
}

TArchiveResult TArchive::Trend(const TListFilter& given, TTrendFigure figure,
                               std::vector<TTrendPoint>& points) {
    points.clear();
    TListFilter filter;
    if (TArchiveResult searched = Searched(given, filter); !searched)
        return searched;
    bool indexed = false;
    if (TArchiveResult planned = UseTextIndex(filter, indexed); !planned)
        return planned;
    TBinds binds;
    const std::optional<QString> from =
        FilterSql(filter, Url.Kind == TDatabaseUrl::TKind::Postgres, Version >= 2,
                  indexed ? TTextSearch::Indexed : TTextSearch::EveryRow, binds);
    if (!from)
        return TArchiveCode::Ok;
    const QString column = QLatin1String(FigureSql(figure));
    const QString sql =
        QStringLiteral("SELECT t.id, t.downloaded, ") + column + *from +
        (from->contains(QLatin1String(" WHERE ")) ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ")) +
        column + QStringLiteral(" IS NOT NULL ORDER BY t.downloaded, t.id");
    TQuery q(Db);
    if (!q.Run(sql, binds))
        return Fail(q.Error());
    while (q.Q.next())
        points.push_back({q.Q.value(0).toLongLong(),
                          QDateTime::fromMSecsSinceEpoch(q.Q.value(1).toLongLong(), Qt::UTC),
                          q.Q.value(2).toDouble()});
    return q.Error().type() == QSqlError::NoError ? TArchiveResult(TArchiveCode::Ok) : Fail(q.Error());
}

TArchiveResult TArchive::Verify(std::vector<TVerifyFailure>& failures, qint64& checked) {
    failures.clear();
    checked = 0;
    // In batches, so the memory a check takes stays that of a few tests whatever the archive holds.
    qint64 last = 0;
    for (;;) {
        TQuery q(Db);
        if (!q.Run(QStringLiteral(
                       "SELECT t.id, t.sha256, p.bytes FROM tests t LEFT JOIN ped_files p ON p.test_id = t.id"
                       " WHERE t.id > :last ORDER BY t.id LIMIT 64"),
                   {{":last", last}}))
            return Fail(q.Error());
        int batch = 0;
        while (q.Q.next()) {
            ++batch;
            ++checked;
            last = q.Q.value(0).toLongLong();
            const QString stored = q.Q.value(1).toString();
            const QString actual = q.Q.value(2).isNull() ? QString() : Sha256Hex(q.Q.value(2).toByteArray());
            if (actual != stored)
                failures.push_back({last, stored, actual});
        }
        if (q.Error().type() != QSqlError::NoError)
            return Fail(q.Error());
        if (batch == 0)
            return TArchiveCode::Ok;
    }
}

TArchiveResult TArchive::RunCheck(const QString& pragma, QStringList& problems) {
    problems.clear();
    if (Url.Kind == TDatabaseUrl::TKind::Postgres)
        return TArchiveCode::Ok;
    TQuery q(Db);
    bool ran = q.Run(QStringLiteral("PRAGMA ") + pragma);
    while (ran && q.Q.next()) {
        const QString line = q.Q.value(0).toString();
        if (line != QLatin1String("ok"))
            problems << line;
    }
    ran = ran && q.Error().type() == QSqlError::NoError;
    if (ran)
        return TArchiveCode::Ok;
    // Damage that stops the check itself is its finding.
    const TArchiveResult failed = Fail(q.Error());
    if (failed != TArchiveCode::Damaged)
        return failed;
    problems << failed.Reason();
    return TArchiveCode::Ok;
}

TArchiveResult TArchive::CheckIntegrity(QStringList& problems) {
    return RunCheck(QStringLiteral("integrity_check(100)"), problems);
}

TArchiveResult TArchive::SetSensor(const TSensor& sensor) {
    TQuery q(Db);
    if (!q.Run(QStringLiteral(
                   "INSERT INTO sensors (serial_no, calibrated, due, certificate, laboratory, remarks)"
                   " VALUES (:serial, :calibrated, :due, :certificate, :laboratory, :remarks)"
                   " ON CONFLICT (serial_no) DO UPDATE SET calibrated = excluded.calibrated,"
                   " due = excluded.due, certificate = excluded.certificate,"
                   " laboratory = excluded.laboratory, remarks = excluded.remarks"),
               {{":serial", qint64(sensor.SerialNo)},
                {":calibrated", sensor.Calibrated.toJulianDay()},
                {":due", sensor.Due.toJulianDay()},
                {":certificate", Text(sensor.Certificate)},
                {":laboratory", Text(sensor.Laboratory)},
                {":remarks", Text(sensor.Remarks)}}))
        return Fail(q.Error());
    return TArchiveCode::Ok;
}

TArchiveResult TArchive::RemoveSensor(uint32_t serialNo) {
    TQuery q(Db);
    if (!q.Run(QStringLiteral("DELETE FROM sensors WHERE serial_no = :serial"),
               {{":serial", qint64(serialNo)}}))
        return Fail(q.Error());
    return q.Q.numRowsAffected() > 0 ? TArchiveCode::Ok : TArchiveCode::NotFound;
}

TArchiveResult TArchive::Sensors(std::vector<TSensor>& sensors) {
    sensors.clear();
    if (Version < 2)
        return TArchiveCode::Ok;
    TQuery q(Db);
    if (!q.Run(
            QStringLiteral("SELECT serial_no, calibrated, due, certificate, laboratory, remarks FROM sensors"
                           " ORDER BY serial_no")))
        return Fail(q.Error());
    while (q.Q.next())
        sensors.push_back(SensorOf(q.Q));
    return TArchiveCode::Ok;
}

TArchiveResult TArchive::FindSensor(uint32_t serialNo, std::optional<TSensor>& sensor) {
    sensor.reset();
    if (Version < 2)
        return TArchiveCode::Ok;
    TQuery q(Db);
    if (!q.Run(
            QStringLiteral("SELECT serial_no, calibrated, due, certificate, laboratory, remarks FROM sensors"
                           " WHERE serial_no = :serial"),
            {{":serial", qint64(serialNo)}}))
        return Fail(q.Error());
    if (q.Q.next())
        sensor = SensorOf(q.Q);
    return TArchiveCode::Ok;
}

QString CalibrationStatusText(const std::optional<TSensor>& sensor, const QDate& recordedOn) {
    if (!sensor)
        return Archive::tr("Sensor not in the register");
    const QString due = sensor->Due.toString(Qt::ISODate);
    if (recordedOn > sensor->Due)
        return Archive::tr("Calibration overdue since %1").arg(due);
    if (recordedOn.isValid() && recordedOn < sensor->Calibrated)
        //: %1 is the date of the sensor's first calibration on record, later than the test.
        return Archive::tr("No calibration on record for the test's day (calibrated %1)")
            .arg(sensor->Calibrated.toString(Qt::ISODate));
    const QString calibrated = sensor->Calibrated.toString(Qt::ISODate);
    if (sensor->Certificate.isEmpty())
        //: %1 is the date of the sensor's calibration, %2 the date the next one is due.
        return Archive::tr("Calibrated %1, due %2").arg(calibrated, due);
    //: %1 is the date of the sensor's calibration, %2 its certificate, %3 the date the next one is due.
    return Archive::tr("Calibrated %1, certificate %2, due %3").arg(calibrated, sensor->Certificate, due);
}

QString ArchiveMessage(const TArchiveResult& result, const QString& display) {
    // A server's address names its kind; anything else is an SQLite file.
    const bool server = display.startsWith(QLatin1String("postgresql:"), Qt::CaseInsensitive);
    const QString reason = result.Reason();
    switch (result.Code) {
    case TArchiveCode::Ok:
        return {};
    case TArchiveCode::BadUrl:
        return Archive::tr("The test archive cannot be used: %1.").arg(result.Detail);
    case TArchiveCode::NoDriver:
        //: %1 is the archive, %2 the name of the database driver.
        return Archive::tr(
                   "The test archive \"%1\" cannot be opened: the database driver %2 is not installed "
                   "(Debian package libqt6sql6-sqlite or libqt6sql6-psql).")
            .arg(display, result.Detail);
    case TArchiveCode::Unreachable:
        // The server's or the file system's own reason (a wrong password, a refused connection, a
        // folder that may not be written) tells the user what to do.
        if (server)
            return reason.isEmpty()
                       ? Archive::tr("The test archive \"%1\" cannot be reached. Check the address and "
                                     "that the database server is running.")
                             .arg(display)
                       //: %1 is the archive, %2 the server's reason.
                       : Archive::tr("The test archive \"%1\" cannot be reached: %2 Check the address, the "
                                     "user name and password, and that the database server is running.")
                             .arg(display, Sentence(reason));
        return reason.isEmpty()
                   ? Archive::tr("The test archive \"%1\" cannot be opened or created. Check that its "
                                 "folder is there and may be written.")
                         .arg(display)
                   //: %1 is the archive file, %2 the system's reason.
                   : Archive::tr("The test archive \"%1\" cannot be opened or created: %2 Check that its "
                                 "folder is there and may be written.")
                         .arg(display, Sentence(reason));
    case TArchiveCode::ConnectionLost:
        return reason.isEmpty()
                   ? Archive::tr("The connection to the test archive \"%1\" was lost; the operation under "
                                 "way was not kept.")
                         .arg(display)
                   //: %1 is the archive, %2 the reason.
                   : Archive::tr("The connection to the test archive \"%1\" was lost (%2); the operation "
                                 "under way was not kept.")
                         .arg(display, reason.trimmed());
    case TArchiveCode::NewerSchema:
        //: %1 is the archive, %2 its schema version, %3 the newest this version knows.
        return Archive::tr("The test archive \"%1\" was made by a later version of the program (schema "
                           "version %2; this version knows up to %3). Use a later version.")
            .arg(display, result.Detail, QString::number(CurrentSchemaVersion));
    case TArchiveCode::Damaged:
        return Archive::tr("The test archive \"%1\" is damaged or is no test archive; it was left as it is.")
            .arg(display);
    case TArchiveCode::Busy:
        return Archive::tr("The test archive \"%1\" stayed locked by another program; try again later.")
            .arg(display);
    case TArchiveCode::WriteFailed:
        return Archive::tr("The test archive \"%1\" could not be written; nothing of the operation under way "
                           "was kept.")
            .arg(display);
    case TArchiveCode::Failed:
        return Archive::tr("The test archive \"%1\" refused the operation.").arg(display);
    case TArchiveCode::NotFound:
        return Archive::tr("The test archive \"%1\" has no such entry.").arg(display);
    }
    return {};
}

} // namespace archive
