#include "archive/Schema.h"

namespace archive::schema {

QStringList Step(int version, bool postgres) {
    switch (version) {
    case 1: {
        // The PED bytes live in a table of their own: lists and trends read only the narrow rows.
        const QString id = postgres ? QStringLiteral("BIGSERIAL PRIMARY KEY")
                                    : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        const QString blob = postgres ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
        return {
            QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"),
            QStringLiteral("INSERT INTO schema_version (version) VALUES (0)"),
            QStringLiteral(
                "CREATE TABLE tests ("
                "id %1, sha256 TEXT NOT NULL UNIQUE, file_name TEXT NOT NULL,"
                " serial_no BIGINT NOT NULL, downloaded BIGINT NOT NULL,"
                " sample_count BIGINT NOT NULL, sample_rate INTEGER NOT NULL,"
                " peak_n DOUBLE PRECISION NOT NULL, average_n DOUBLE PRECISION NOT NULL,"
                " applications INTEGER NOT NULL, plateau_mean_n DOUBLE PRECISION,"
                " duration_s DOUBLE PRECISION, rise_rate_n_per_s DOUBLE PRECISION,"
                " verdict TEXT NOT NULL, profile TEXT NOT NULL,"
                " vehicle TEXT NOT NULL, operator TEXT NOT NULL, site TEXT NOT NULL,"
                " details TEXT NOT NULL, search TEXT NOT NULL, vehicle_search TEXT NOT NULL,"
                " archived_by TEXT NOT NULL, archived_on TEXT NOT NULL, archived_at TEXT NOT NULL)")
                .arg(id),
            QStringLiteral("CREATE TABLE ped_files (test_id BIGINT PRIMARY KEY REFERENCES tests (id),"
                           " bytes %1 NOT NULL)")
                .arg(blob),
            QStringLiteral("CREATE INDEX tests_downloaded ON tests (downloaded)"),
            QStringLiteral("CREATE INDEX tests_serial ON tests (serial_no, downloaded)"),
            QStringLiteral("CREATE INDEX tests_verdict ON tests (verdict, downloaded)"),
        };
    }
    case 2:
        return {
            QStringLiteral("CREATE TABLE sensors (serial_no BIGINT PRIMARY KEY, calibrated INTEGER NOT NULL,"
                           " due INTEGER NOT NULL, certificate TEXT NOT NULL, laboratory TEXT NOT NULL,"
                           " remarks TEXT NOT NULL)"),
        };
    case 3:
        // Trigram indexes over the lower-cased texts the text and vehicle filters search: a
        // substring of three characters or more is looked up instead of tested on every row.
        if (postgres)
            // pg_trgm ships with the server but may not be installable by the archive's user
            // (not trusted by the server, or no CREATE on the database); without it the filters
            // test every row as before.
            return {QStringLiteral(
                "DO $$ BEGIN"
                " CREATE EXTENSION IF NOT EXISTS pg_trgm;"
                " CREATE INDEX tests_search_trgm ON tests USING gin (search gin_trgm_ops);"
                " CREATE INDEX tests_vehicle_trgm ON tests USING gin (vehicle_search gin_trgm_ops);"
                " EXCEPTION WHEN OTHERS THEN RAISE NOTICE 'no trigram index: %', SQLERRM;"
                " END $$")};
        // The index reads its texts from the tests' rows; TArchive writes it with every change of
        // them, in the same transaction.
        return {
            QStringLiteral(
                "CREATE VIRTUAL TABLE tests_search USING fts5(search, vehicle_search,"
                " content = 'tests', content_rowid = 'id', tokenize = 'trigram case_sensitive 1')"),
            QStringLiteral("INSERT INTO tests_search (tests_search) VALUES ('rebuild')"),
        };
    case 4: {
        // One entry per test: the hash of what makes two downloads the same test, unique where
        // known (TArchive fills it for the tests there, leaving it empty on a later duplicate).
        // The searched texts become case-folded fields apart (TArchive writes them anew). A test
        // taken out leaves a row here.
        const QString id = postgres ? QStringLiteral("BIGSERIAL PRIMARY KEY")
                                    : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        return {
            QStringLiteral("ALTER TABLE tests ADD COLUMN content_sha256 TEXT"),
            QStringLiteral("CREATE UNIQUE INDEX tests_content ON tests (content_sha256)"),
            QStringLiteral("CREATE TABLE removed_tests (id %1, test_id BIGINT NOT NULL, sha256 TEXT NOT NULL,"
                           " serial_no BIGINT NOT NULL, downloaded BIGINT NOT NULL, reason TEXT NOT NULL,"
                           " removed_by TEXT NOT NULL, removed_on TEXT NOT NULL, removed_at TEXT NOT NULL)")
                .arg(id),
        };
    }
    default:
        return {};
    }
}

} // namespace archive::schema
