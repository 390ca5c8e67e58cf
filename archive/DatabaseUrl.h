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

// How long a PostgreSQL server is waited for. A server that stops answering (a network cut, a
// stopped machine) ends the operation with a lost connection instead of hanging the program.
struct TServerTimeouts {
    int ConnectS = 10;          // to connect and log in (libpq's connect_timeout; it counts 2 at least)
    int StatementS = 60;        // for one statement and its rows; the server cancels it first
    int KeepAliveIdleS = 15;    // TCP keep-alives: a peer gone silent is given up after about
    int KeepAliveIntervalS = 5; // idle + interval * count seconds
    int KeepAliveCount = 3;
};

// [Archive] ConnectTimeout and StatementTimeout (seconds, at least 1) where the settings set them.
TServerTimeouts ConfiguredTimeouts();

// A connection of the right driver with the URL's parameters under `name`, not yet opened.
// Without the driver's plug-in the connection is invalid (isValid() false).
QSqlDatabase AddConnection(const TDatabaseUrl& url, const QString& name, int busyTimeoutMs,
                           const TServerTimeouts& timeouts = {});

} // namespace archive
