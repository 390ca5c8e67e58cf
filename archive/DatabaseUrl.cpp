#include "archive/DatabaseUrl.h"

#include "files/Registrysettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

bool ParseDatabaseUrl(const QString& text, TDatabaseUrl& url, QString& problem) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        problem = QCoreApplication::translate("DatabaseUrl", "the database is empty");
        return false;
    }
    TDatabaseUrl parsed;
    if (trimmed.startsWith(QLatin1String("sqlite:"))) {
        const QUrl sqlite(trimmed);
        if (!sqlite.isValid() || !sqlite.host().isEmpty() || sqlite.path().isEmpty()) {
            problem = QCoreApplication::translate("DatabaseUrl",
                                                  "\"%1\" is no SQLite URL (sqlite:///path/file.sqlite)")
                          .arg(trimmed);
            return false;
        }
        parsed.Path = QFileInfo(sqlite.path()).absoluteFilePath();
    } else if (trimmed.startsWith(QLatin1String("postgresql:")) ||
               trimmed.startsWith(QLatin1String("postgres:"))) {
        const QUrl pg(trimmed, QUrl::StrictMode);
        const QString name = pg.path().mid(1);
        if (!pg.isValid() || pg.host().isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/'))) {
            problem = QCoreApplication::translate(
                          "DatabaseUrl", "\"%1\" is no PostgreSQL URL (postgresql://user@host:port/dbname)")
                          .arg(pg.toString(QUrl::RemovePassword));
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

QSqlDatabase AddConnection(const TDatabaseUrl& url, const QString& name, int busyTimeoutMs) {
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
    // A server that does not answer is given up after a while instead of hanging the program.
    QString options = QStringLiteral("connect_timeout=10");
    if (!url.SslMode.isEmpty())
        options += QStringLiteral(";sslmode=") + url.SslMode;
    db.setConnectOptions(options);
    return db;
}

} // namespace archive
