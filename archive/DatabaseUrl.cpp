#include "archive/DatabaseUrl.h"

#include "files/Registrysettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace archive {

QString TDatabaseUrl::Display() const {
    if (Kind == TKind::Sqlite)
        return Path;
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(User);
    url.setHost(Host);
    url.setPort(Port);
    url.setPath(QLatin1Char('/') + Database);
    if (!SslMode.isEmpty())
        url.setQuery(QStringLiteral("sslmode=") + SslMode);
    return url.toString(QUrl::RemovePassword);
}

namespace {

// The text as given, for a message, with a password (user:password@) left out: a URL that
// cannot be read is named by what was typed, never by an empty text.
QString Shown(const QString& text) {
    static const QRegularExpression password(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*://[^/@:]*):[^/@]*@"));
    return QString(text).replace(password, QStringLiteral("\\1@"));
}

bool HasScheme(const QString& text, QLatin1String scheme) {
    return text.size() > scheme.size() && text.startsWith(scheme, Qt::CaseInsensitive) &&
           text[scheme.size()] == QLatin1Char(':');
}

} // namespace

bool ParseDatabaseUrl(const QString& text, TDatabaseUrl& url, QString& problem) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        problem = QCoreApplication::translate("DatabaseUrl", "the database is empty");
        return false;
    }
    TDatabaseUrl parsed;
    // Schemes are case-insensitive (RFC 3986).
    if (HasScheme(trimmed, QLatin1String("sqlite"))) {
        const QUrl sqlite(trimmed);
        if (!sqlite.isValid() || !sqlite.host().isEmpty() || sqlite.path().isEmpty()) {
            //: %1 is the database URL as given.
            problem = QCoreApplication::translate("DatabaseUrl",
                                                  "\"%1\" is no SQLite URL (sqlite:///path/file.sqlite)")
                          .arg(Shown(trimmed));
            return false;
        }
        parsed.Path = QFileInfo(sqlite.path()).absoluteFilePath();
    } else if (HasScheme(trimmed, QLatin1String("postgresql")) ||
               HasScheme(trimmed, QLatin1String("postgres"))) {
        const QUrl pg(trimmed, QUrl::StrictMode);
        const QString name = pg.path().mid(1);
        if (!pg.isValid() || pg.host().isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/'))) {
            //: %1 is the database URL as given, without its password.
            problem = QCoreApplication::translate(
                          "DatabaseUrl", "\"%1\" is no PostgreSQL URL (postgresql://user@host:port/dbname)")
                          .arg(Shown(trimmed));
            return false;
        }
        // QUrl takes "host:" for no port and "host:0" for port 0, which libpq would read as its
        // default: a port given is 1 to 65535.
        const QString rest = trimmed.section(QStringLiteral("://"), 1);
        const QString hostPort = rest.left(rest.indexOf(QRegularExpression(QStringLiteral("[/?#]"))))
                                     .section(QLatin1Char('@'), -1);
        const qsizetype colon = hostPort.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0 && colon > hostPort.lastIndexOf(QLatin1Char(']')) &&
            !(pg.port() >= 1 && pg.port() <= 65535)) {
            //: %1 is the port as given.
            problem = QCoreApplication::translate("DatabaseUrl", "\"%1\" is no port number from 1 to 65535")
                          .arg(hostPort.mid(colon + 1));
            return false;
        }
        parsed.Kind = TDatabaseUrl::TKind::Postgres;
        parsed.User = pg.userName();
        parsed.Password = pg.password();
        parsed.Host = pg.host();
        parsed.Port = pg.port();
        parsed.Database = name;
        for (const auto& [key, value] : QUrlQuery(pg).queryItems(QUrl::FullyDecoded)) {
            if (key != QLatin1String("sslmode")) {
                problem = QCoreApplication::translate(
                              "DatabaseUrl", "unknown parameter \"%1\" in the database URL (only sslmode)")
                              .arg(key);
                return false;
            }
            static const QStringList modes = {"disable", "allow",     "prefer",
                                              "require", "verify-ca", "verify-full"};
            if (!modes.contains(value)) {
                problem = QCoreApplication::translate("DatabaseUrl", "unknown sslmode \"%1\" (%2)")
                              .arg(value, modes.join(QStringLiteral(", ")));
                return false;
            }
            parsed.SslMode = value;
        }
    } else if (trimmed.contains(QLatin1String("://"))) {
        problem = QCoreApplication::translate("DatabaseUrl",
                                              "unknown kind of database \"%1\" (sqlite or postgresql)")
                      .arg(trimmed.section(QLatin1Char(':'), 0, 0));
        return false;
    } else {
        parsed.Path = QFileInfo(trimmed).absoluteFilePath();
    }
    url = parsed;
    return true;
}

QString DefaultArchivePath() {
    // The command-line tool's own application name differs from the window's: both use the
    // program's folder, as the criteria profiles do.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tarvix/archive.sqlite");
}

QString ConfiguredArchive() {
    return LoadSettingText(QStringLiteral("Archive/Database"));
}

QString ChosenArchive(const QString& given) {
    if (!given.isEmpty())
        return given;
    const QString configured = ConfiguredArchive();
    return configured.isEmpty() ? DefaultArchivePath() : configured;
}

TServerTimeouts ConfiguredTimeouts() {
    TServerTimeouts timeouts;
    const auto read = [](const char* key, int& seconds) {
        bool ok = false;
        const int value = LoadSettingText(QLatin1String(key)).toInt(&ok);
        if (ok && value >= 1)
            seconds = value;
    };
    read("Archive/ConnectTimeout", timeouts.ConnectS);
    read("Archive/StatementTimeout", timeouts.StatementS);
    return timeouts;
}

QSqlDatabase AddConnection(const TDatabaseUrl& url, const QString& name, int busyTimeoutMs,
                           const TServerTimeouts& timeouts) {
    if (url.Kind == TDatabaseUrl::TKind::Sqlite) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(url.Path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
        return db;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(url.Host);
    if (url.Port > 0)
        db.setPort(url.Port);
    db.setDatabaseName(url.Database);
    db.setUserName(url.User);
    db.setPassword(url.Password);
    // A server that does not answer is given up after a while instead of hanging the program:
    // keep-alives find a silent peer while the connection is idle, the user time-out one that
    // leaves sent data unacknowledged.
    QString options =
        QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=%2;keepalives_interval=%3;"
                       "keepalives_count=%4;tcp_user_timeout=%5")
            .arg(timeouts.ConnectS)
            .arg(timeouts.KeepAliveIdleS)
            .arg(timeouts.KeepAliveIntervalS)
            .arg(timeouts.KeepAliveCount)
            .arg(qint64(timeouts.StatementS) * 1000);
    if (!url.SslMode.isEmpty())
        options += QStringLiteral(";sslmode=") + url.SslMode;
    db.setConnectOptions(options);
    return db;
}

} // namespace archive
