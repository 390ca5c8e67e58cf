#pragma once
// Where the test archive lives: an SQLite file (the default, in the program's data folder) or a
// PostgreSQL database that several stations share. Written as a URL:
//
//   sqlite:///var/lib/tarvix/archive.sqlite   or a plain path   /var/lib/tarvix/archive.sqlite
//   postgresql://user[:password]@host[:port]/dbname[?sslmode=require]
//
// The password is never shown: messages name the archive by Display(), which leaves it out.

#include <QSqlDatabase>
#include <QString>

namespace archive {

struct TDatabaseUrl {
    enum class TKind { Sqlite, Postgres };
    TKind Kind = TKind::Sqlite;
    QString Path; // SQLite: the absolute file path
    QString User, Password, Host, Database, SslMode;
    int Port = -1; // PostgreSQL: -1 for the default port

    // The URL as messages show it, without a password.
    QString Display() const;
};

// Reads a URL or a plain path; false with the problem in words for anything else.
bool ParseDatabaseUrl(const QString& text, TDatabaseUrl& url, QString& problem);

// The archive used when none is named: <data folder of the program>/archive.sqlite, the folder
// the window's QStandardPaths::AppDataLocation gives (shared with the command-line tool).
QString DefaultArchivePath();

// The archive the settings name ([Archive] Database), else empty.
QString ConfiguredArchive();

// The archive to use: the one given (a --database option), else the configured one, else the
// default file.
QString ChosenArchive(const QString& given);

// A connection of the right driver with the URL's parameters under `name`, not yet opened.
// Without the driver's plug-in the connection is invalid (isValid() false).
QSqlDatabase AddConnection(const TDatabaseUrl& url, const QString& name, int busyTimeoutMs);

} // namespace archive
