// tarvix-cli archive, sensors and details, and the calibration lines of info and report, on
// SQLite archives of the test's own (the library's cases, on both databases, are in
// tests/archive).
#include "CliTool.h"
#include "support/PdfCheck.h"
#include "support/PedBytes.h"
#include "support/PostgresServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

QString ShaOf(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

class ArchiveCli : public testing::Test {
protected:
    // The default archive and the settings live in the test's folder.
    void SetUp() override {
        qputenv("XDG_DATA_HOME", Dir.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", Dir.filePath(QStringLiteral("config")).toLocal8Bit());
    }

    QString WritePed(const QString& name, const QByteArray& bytes) {
        const QString path = Dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    TProgramRun Tarvix(QStringList args, qint64 fileSizeLimit = 0) {
        return RunProgram(Tool, args, fileSizeLimit);
    }
    // An archive command on this test's archive file.
    TProgramRun OnDb(QStringList args, qint64 fileSizeLimit = 0) {
        return Tarvix(args << QStringLiteral("--database") << Db, fileSizeLimit);
    }

    // SQL run on the archive behind the tool's back.
    void Exec(const QString& sql) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            db.setDatabaseName(Db);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(sql));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }

    QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir Dir;
    QString Db = Dir.filePath(QStringLiteral("archive.sqlite"));
};

TEST_F(ArchiveCli, AddListGetAndVerify) {
    const QByteArray tests[] = {PedOfBrakeTest(1, 2026, 1, 10, 250), PedOfBrakeTest(2, 2026, 2, 10, 350),
                                PedOfBrakeTest(3, 2026, 3, 10, 150)};
    for (int i = 0; i < 3; ++i)
        WritePed(QStringLiteral("runs/run%1.PED").arg(i + 1), tests[i]);
    WritePed(QStringLiteral("runs/notes.ped"), "a letter, not a test");
    QFile details(Dir.filePath(QStringLiteral("runs/run1.PED.json")));
    ASSERT_TRUE(details.open(QIODevice::WriteOnly));
    details.write(R"({"make": "Volvo", "operator": "Ann"})");
    details.close();

    TProgramRun run = OnDb({"archive", "add", Dir.filePath(QStringLiteral("runs"))});
    EXPECT_EQ(run.Exit, 2) << "the file that is no test decides: " << run.Err.toStdString();
    EXPECT_TRUE(run.Out.endsWith(QStringLiteral("3 added, 0 already present, 1 unreadable\n")))
        << run.Out.toStdString();
    EXPECT_TRUE(run.Err.contains(QStringLiteral("notes.ped")));
    run = OnDb({"archive", "add", Dir.filePath(QStringLiteral("runs/run2.PED"))});
    EXPECT_EQ(run.Exit, 0);
    EXPECT_TRUE(run.Out.contains(ShaOf(tests[1]) + QStringLiteral(" ") + Dir.filePath("runs/run2.PED") +
                                 QStringLiteral(": already present")));
    EXPECT_TRUE(run.Out.endsWith(QStringLiteral("0 added, 1 already present, 0 unreadable\n")));

    run = OnDb({"archive", "list", "--format", "json"});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(run.Out.toUtf8()).array();
    ASSERT_EQ(rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i][QStringLiteral("sha256")].toString(), ShaOf(tests[i]));
        EXPECT_EQ(rows[i][QStringLiteral("serial_no")].toInt(), i + 1);
    }
    EXPECT_EQ(rows[0][QStringLiteral("vehicle")].toString(), QStringLiteral("Volvo"));
    run = OnDb(
        {"archive", "list", "--format", "csv", "--from", "2026-02-01", "--sort", "peak_n", "--descending"});
    EXPECT_EQ(run.Out.count(QLatin1Char('\n')), 3) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.section(QLatin1Char('\n'), 1, 1).contains(ShaOf(tests[1])));
    run = OnDb({"archive", "list", "--vehicle", "VOLVO"});
    EXPECT_TRUE(run.Out.contains(ShaOf(tests[0])));
    EXPECT_FALSE(run.Out.contains(ShaOf(tests[1])));
    EXPECT_EQ(OnDb({"archive", "list", "--from", "2026-02-30"}).Exit, 64);

    const qint64 id = rows[0][QStringLiteral("id")].toInteger();
    const QString out = Dir.filePath(QStringLiteral("back.PED"));
    ASSERT_EQ(OnDb({"archive", "get", QString::number(id), out}).Exit, 0);
    EXPECT_EQ(Read(out), tests[0]);
    EXPECT_TRUE(Read(out + QStringLiteral(".json")).contains("Volvo")) << "the details come back beside it";
    ASSERT_EQ(OnDb({"archive", "get", ShaOf(tests[2]).toUpper(), out}).Exit, 0);
    EXPECT_EQ(Read(out), tests[2]);
    run = OnDb({"archive", "get", "9999", out});
    EXPECT_EQ(run.Exit, 18);
    EXPECT_TRUE(run.Err.contains(Db));

    run = OnDb({"archive", "verify"});
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Out, QStringLiteral("3 tests checked, 0 changed\n"));
    Exec(QStringLiteral("UPDATE ped_files SET bytes = x'00' WHERE test_id = %1").arg(id));
    run = OnDb({"archive", "verify"});
    EXPECT_EQ(run.Exit, 12);
    EXPECT_TRUE(run.Err.startsWith(QStringLiteral("%1 %2: ").arg(id).arg(ShaOf(tests[0]))))
        << run.Err.toStdString();
}

TEST_F(ArchiveCli, TrendDrawsTheFigureToEachGraphType) {
    for (int i = 0; i < 3; ++i)
        WritePed(QStringLiteral("runs/run%1.PED").arg(i),
                 PedOfBrakeTest(1 + i % 2, 2026, 1, 10 + i, 250 + 50 * i));
    ASSERT_EQ(OnDb({"archive", "add", Dir.filePath(QStringLiteral("runs"))}).Exit, 0);
    const std::pair<const char*, QByteArray> types[] = {
        {"png", "\x89PNG"}, {"svg", "<?xml"}, {"pdf", "%PDF"}};
    for (const auto& [extension, start] : types) {
        const QString out = Dir.filePath(QStringLiteral("trend.") + QLatin1String(extension));
        const TProgramRun run = OnDb({"archive", "trend", "peak", out, "--serial", "1", "--profile",
                                      ":/profiles/example-service-brake.json"});
        EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
        EXPECT_TRUE(Read(out).startsWith(start)) << extension;
    }
    const struct {
        QStringList Args;
        int Exit;
    } refused[] = {{{"archive", "trend", "speed", Dir.filePath("t.png")}, 64},
                   {{"archive", "trend", "peak", Dir.filePath("t.gif")}, 64},
                   {{"archive", "trend", "peak"}, 64},
                   {{"archive", "trend", "peak", Dir.filePath("t.png"), "--sort", "peak_n"}, 64},
                   {{"archive", "trend", "peak", Dir.filePath("none/t.png")}, 5}};
    for (const auto& c : refused)
        EXPECT_EQ(OnDb(c.Args).Exit, c.Exit) << c.Args.join(' ').toStdString();
}

enum class TSetUp { None, NewerSchema, Damaged };
struct TFailureCase {
    const char* name;
    TSetUp setUp;
    QStringList args;
    int exit;
    const char* says;      // on standard error; %1 is the test's archive file
    const char* neverSays; // never on standard error
};

class ArchiveFailures : public ArchiveCli, public testing::WithParamInterface<TFailureCase> {};

TEST_P(ArchiveFailures, AreToldWithTheirExitCode) {
    const TFailureCase& c = GetParam();
    QByteArray before;
    if (c.setUp == TSetUp::NewerSchema) {
        // Reading commands make no archive: a register entry does.
        ASSERT_EQ(OnDb({"sensors", "set", "1", "--calibrated", "2026-01-01", "--due", "2027-01-01"}).Exit, 0);
        Exec(QStringLiteral("UPDATE schema_version SET version = 99"));
    } else if (c.setUp == TSetUp::Damaged) {
        before = QByteArray(4096, '\x42');
        WritePed(QStringLiteral("archive.sqlite"), before);
    }
    QStringList args = c.args;
    args.replaceInStrings(QStringLiteral("%DB%"), Db);
    args.replaceInStrings(QStringLiteral("%DIR%"), Dir.path());
    const TProgramRun run = Tarvix(args);
    EXPECT_EQ(run.Exit, c.exit) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QString::fromUtf8(c.says).arg(Db))) << run.Err.toStdString();
    if (c.neverSays) {
        EXPECT_FALSE(run.Err.contains(QString::fromUtf8(c.neverSays)));
    }
    if (!before.isEmpty()) {
        EXPECT_EQ(Read(Db), before) << "a damaged archive is left as it is";
    }
}

const TFailureCase FailureCases[] = {
    {"ServerNotThere",
     TSetUp::None,
     {"archive", "list", "--database", "postgresql://ann:s3cret@127.0.0.1:1/tests"},
     15,
     "The test archive \"postgresql://ann@127.0.0.1:1/tests\" cannot be reached",
     "s3cret"},
    {"FolderNotThere",
     TSetUp::None,
     {"archive", "list", "--database", "%DIR%/gone/archive.sqlite"},
     15,
     "/gone/archive.sqlite\" cannot be opened or created: No such file or directory",
     "server"},
    {"NewerSchema",
     TSetUp::NewerSchema,
     {"archive", "add", "--database", "%DB%", "%DIR%"},
     16,
     "The test archive \"%1\" was made by a later version of the program (schema version 99",
     nullptr},
    {"Damaged",
     TSetUp::Damaged,
     {"archive", "list", "--database", "%DB%"},
     17,
     "The test archive \"%1\" is damaged or is no test archive; it was left as it is.",
     nullptr},
    {"DamagedForSensors",
     TSetUp::Damaged,
     {"sensors", "set", "42", "--calibrated", "2026-01-01", "--due", "2027-01-01", "--database", "%DB%"},
     17,
     "is damaged",
     nullptr},
    {"UnknownKindOfDatabase",
     TSetUp::None,
     {"archive", "list", "--database", "mysql://ann:s3cret@db/tests"},
     64,
     "unknown kind of database \"mysql\"",
     "s3cret"},
    {"NoSuchSensor",
     TSetUp::None,
     {"sensors", "remove", "42", "--database", "%DB%"},
     18,
     "has no sensor 42",
     nullptr},
    {"DueBeforeCalibrated",
     TSetUp::None,
     {"sensors", "set", "42", "--calibrated", "2026-01-01", "--due", "2025-01-01", "--database", "%DB%"},
     64,
     "must be due after",
     nullptr},
    {"DueTheDayItWasMade",
     TSetUp::None,
     {"sensors", "set", "42", "--calibrated", "2026-01-01", "--due", "2026-01-01", "--database", "%DB%"},
     64,
     "must be due after",
     nullptr},
    {"DayWithATime",
     TSetUp::None,
     {"sensors", "set", "42", "--calibrated", "2026-01-01T00:00", "--due", "2027-01-01", "--database",
      "%DB%"},
     64,
     "\"2026-01-01T00:00\": A calibration day must be a date written YYYY-MM-DD.",
     nullptr},
    {"SerialWithASign",
     TSetUp::None,
     {"sensors", "set", "+5", "--calibrated", "2026-01-01", "--due", "2027-01-01", "--database", "%DB%"},
     64,
     "\"+5\": The serial number must be",
     nullptr},
    {"RemarkOverTwoLines",
     TSetUp::None,
     {"sensors", "set", "5", "--calibrated", "2026-01-01", "--due", "2027-01-01", "--remarks",
      "ok\nVerdict: Pass", "--database", "%DB%"},
     64,
     "one line of text",
     nullptr},
};
INSTANTIATE_TEST_SUITE_P(Cases, ArchiveFailures, testing::ValuesIn(FailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder with a download made twice, a "no data" download and details holding a NUL: one
// entry for the test, a line for the empty one, the details file named and refused; then a
// removal with its reason, and the record of it.
TEST_F(ArchiveCli, OneEntryPerTestRemovalsAndOddDetails) {
    WritePed(QStringLiteral("runs/a.PED"), PedOfBrakeTest(7, 2026, 1, 10, 250));
    WritePed(QStringLiteral("runs/b.PED"), PedOfBrakeTest(7, 2026, 1, 11, 250)); // downloaded again
    const QString empty = WritePed(QStringLiteral("runs/c.PED"), PedOfEqualSamples(0));
    const QString odd = WritePed(QStringLiteral("odd/d.PED"), PedOfBrakeTest(8, 2026, 1, 12, 250));
    QFile details(odd + QStringLiteral(".json"));
    ASSERT_TRUE(details.open(QIODevice::WriteOnly));
    details.write(R"({"operator": "Ann\u0000; DROP TABLE tests"})");
    details.close();

    TProgramRun run = OnDb({"archive", "add", Dir.filePath(QStringLiteral("runs"))});
    EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains(empty + QStringLiteral(": no samples, not archived")))
        << run.Out.toStdString();
    EXPECT_TRUE(
        run.Out.endsWith(QStringLiteral("1 added, 1 already present, 0 unreadable, 1 without samples\n")))
        << run.Out.toStdString();
    run = OnDb({"archive", "add", odd});
    EXPECT_EQ(run.Exit, 4) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(odd + QStringLiteral(".json"))) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QStringLiteral("U+0000"))) << run.Err.toStdString();
    run = OnDb({"archive", "list", "--format", "csv"});
    EXPECT_EQ(run.Out.count(QLatin1Char('\n')), 2) << run.Out.toStdString();

    const struct {
        QStringList args;
        int exit;
        const char* says; // in standard output or error
    } steps[] = {
        {{"archive", "remove", "1"}, 64, "reason"},
        {{"archive", "remove", "1", "--reason", " "}, 64, "reason"},
        {{"archive", "remove", "x", "--reason", "wrong"}, 64, "archive id"},
        {{"archive", "remove", "9", "--reason", "wrong"}, 18, "no test \"9\""},
        {{"archive", "remove", "1", "--reason", "Wrong vehicle"}, 0, ": removed"},
        {{"archive", "remove", "1", "--reason", "Wrong vehicle"}, 18, "no test \"1\""},
        {{"archive", "removed", "--format", "json"}, 0, "\"reason\": \"Wrong vehicle\""},
        {{"archive", "list", "--text", QString(201, QLatin1Char('a'))}, 64, "at most 200 characters"},
        {{"archive", "list", "--text", QString(200, QLatin1Char('a'))}, 0, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.args.join(QLatin1Char(' ')).left(60).toStdString());
        run = OnDb(step.args);
        EXPECT_EQ(run.Exit, step.exit) << run.Err.toStdString();
        EXPECT_TRUE((run.Out + run.Err).contains(QString::fromUtf8(step.says)))
            << run.Out.toStdString() << run.Err.toStdString();
    }
    const QJsonArray removed =
        QJsonDocument::fromJson(OnDb({"archive", "removed", "--format", "json"}).Out.toUtf8()).array();
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0][QStringLiteral("sha256")].toString(), ShaOf(PedOfBrakeTest(7, 2026, 1, 10, 250)));
    EXPECT_EQ(removed[0][QStringLiteral("id")].toInt(), 1);
    run = OnDb({"archive", "list", "--format", "csv"});
    EXPECT_EQ(run.Out.count(QLatin1Char('\n')), 1) << "the removed test is listed no more";
}

TEST_F(ArchiveCli, FullDiskUndoesTheAddAndKeepsWhatWasArchived) {
    for (int i = 1; i <= 3; ++i)
        WritePed(QStringLiteral("runs/run%1.PED").arg(i), PedOfBrakeTest(i, 2026, 1, i, 200));
    ASSERT_EQ(OnDb({"archive", "add", Dir.filePath(QStringLiteral("runs"))}).Exit, 0);
    const QString big = WritePed(QStringLiteral("big.PED"), PedOfBrakeTest(9, 2026, 2, 1, 200, 400000));
    const qint64 limit = QFileInfo(Db).size() + 64 * 1024;
    TProgramRun run = OnDb({"archive", "add", big}, limit);
    EXPECT_EQ(run.Exit, 5) << run.Err.toStdString();
    EXPECT_TRUE(
        run.Err.contains(QStringLiteral("could not be written; nothing of the operation under way was kept")))
        << run.Err.toStdString();
    EXPECT_TRUE(run.Out.endsWith(QStringLiteral("0 added, 0 already present, 0 unreadable\n")));
    run = OnDb({"archive", "list", "--format", "csv"});
    EXPECT_EQ(run.Out.count(QLatin1Char('\n')), 4) << run.Out.toStdString();
    EXPECT_FALSE(run.Out.contains(QStringLiteral("big.PED")));
    EXPECT_EQ(OnDb({"archive", "verify"}).Out, QStringLiteral("3 tests checked, 0 changed\n"));
    EXPECT_EQ(OnDb({"archive", "add", big}).Exit, 0) << "with room again the test is archived";
}

TEST_F(ArchiveCli, TwoProgramsArchiveAtOnceWithoutLoss) {
    for (int folder = 0; folder < 2; ++folder)
        for (int i = 0; i < 500; ++i)
            WritePed(QStringLiteral("station%1/t%2.PED").arg(folder).arg(i, 3, 10, QLatin1Char('0')),
                     PedOfBrakeTest(1000 * folder + i, 2026, 1 + i % 12, 1 + i % 28, 100 + i % 300));
    QProcess stations[2];
    for (int folder = 0; folder < 2; ++folder)
        stations[folder].start(Tool, {"archive", "add", Dir.filePath(QStringLiteral("station%1").arg(folder)),
                                      "--database", Db});
    for (QProcess& station : stations) {
        ASSERT_TRUE(station.waitForFinished(120000));
        EXPECT_EQ(station.exitCode(), 0) << station.readAllStandardError().toStdString();
        EXPECT_TRUE(station.readAllStandardOutput().endsWith("500 added, 0 already present, 0 unreadable\n"));
    }
    const TProgramRun listed = OnDb({"archive", "list", "--format", "csv"});
    EXPECT_EQ(listed.Out.count(QLatin1Char('\n')), 1001);
    EXPECT_EQ(OnDb({"archive", "verify"}).Out, QStringLiteral("1000 tests checked, 0 changed\n"));
}

TEST_F(ArchiveCli, InfoAndReportGiveTheCalibrationTheRegisterKnows) {
    // Serial 42, downloaded 2026-03-05; the default archive of the test's data folder.
    const QString ped = WritePed(QStringLiteral("run.PED"), PedOfBrakeTest(42, 2026, 3, 5, 250));
    const QString defaultArchive = Dir.filePath(QStringLiteral("data/tarvix/archive.sqlite"));
    EXPECT_FALSE(Tarvix({"info", ped}).Out.contains(QStringLiteral("Calibration")));
    EXPECT_FALSE(QFile::exists(defaultArchive)) << "info makes no archive";

    const struct {
        QStringList set;
        const char* line; // nullptr: no calibration line
    } steps[] = {
        {{"set", "42", "--calibrated", "2026-03-01", "--due", "2027-03-01", "--certificate", "K-1234",
          "--lab", "Lab A"},
         "Calibration: Calibrated 2026-03-01, certificate K-1234, due 2027-03-01\n"},
        {{"set", "42", "--calibrated", "2025-01-01", "--due", "2026-03-04"},
         "Calibration: Calibration overdue since 2026-03-04\n"},
        {{"set", "7", "--calibrated", "2025-01-01", "--due", "2027-01-01"},
         "Calibration: Calibration overdue since 2026-03-04\n"},
        {{"remove", "42"}, "Calibration: Sensor not in the register\n"}, // a register in use lacks it
        {{"remove", "7"}, nullptr},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.set.join(' ').toStdString());
        ASSERT_EQ(Tarvix(QStringList{"sensors"} + step.set).Exit, 0);
        const TProgramRun info = Tarvix({"info", ped});
        EXPECT_EQ(info.Exit, 0);
        if (step.line) {
            EXPECT_TRUE(info.Out.endsWith(QString::fromUtf8(step.line))) << info.Out.toStdString();
        } else {
            EXPECT_FALSE(info.Out.contains(QStringLiteral("Calibration")));
        }
    }
    EXPECT_TRUE(QFile::exists(defaultArchive));
    const TProgramRun listed = Tarvix({"sensors", "list", "--format", "csv"});
    EXPECT_EQ(listed.Out, QStringLiteral("Serial No.,Calibrated,Due,Certificate,Laboratory,Remarks\n"
                                         ""));

    if (!HavePdfTools())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_EQ(Tarvix({"sensors", "set", "42", "--calibrated", "2026-03-01", "--due", "2027-03-01"}).Exit, 0);
    const QString pdf = Dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_EQ(Tarvix({"report", ped, pdf}).Exit, 0);
    EXPECT_TRUE(
        ReadPdfPages(pdf).join('\n').contains(QStringLiteral("Calibrated 2026-03-01, due 2027-03-01")));
}

// Damage SQLite sees stops every write with 17 before anything is written; reading goes on, and
// verify names the damage. A schema version past int is refused at once with 16.
TEST_F(ArchiveCli, DamagedOrNewerArchiveIsNotWritten) {
    const QString ped = WritePed(QStringLiteral("run.PED"), PedOfBrakeTest(1, 2026, 1, 10, 250));
    ASSERT_EQ(OnDb({"archive", "add", ped}).Exit, 0);
    ASSERT_EQ(OnDb({"sensors", "set", "1", "--calibrated", "2026-01-01", "--due", "2027-01-01"}).Exit, 0);
    qint64 page = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(Db);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'sensors'")) &&
                    q.next());
        page = q.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    {
        QFile file(Db);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek((page - 1) * 4096));
        file.write(QByteArray(16, '\xff'));
    }
    const QByteArray damaged = Read(Db);
    const QString other = WritePed(QStringLiteral("other.PED"), PedOfBrakeTest(2, 2026, 1, 11, 250));
    TProgramRun run = OnDb({"archive", "add", other});
    EXPECT_EQ(run.Exit, 17) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QStringLiteral("damaged")));
    EXPECT_EQ(OnDb({"sensors", "set", "2", "--calibrated", "2026-01-01", "--due", "2027-01-01"}).Exit, 17);
    EXPECT_EQ(Read(Db), damaged) << "nothing is written into a damaged archive";
    EXPECT_EQ(OnDb({"archive", "list", "--format", "csv"}).Out.count(QLatin1Char('\n')), 2);
    run = OnDb({"archive", "verify"});
    EXPECT_EQ(run.Exit, 17);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("integrity check: "))) << run.Err.toStdString();

    QFile::remove(Db);
    ASSERT_EQ(OnDb({"archive", "add", ped}).Exit, 0);
    Exec(QStringLiteral("UPDATE schema_version SET version = 2147483648"));
    QElapsedTimer took;
    took.start();
    for (const char* command : {"add", "list"}) {
        run = OnDb(QStringList{"archive", command} +
                   (command == QLatin1String("add") ? QStringList{other} : QStringList{}));
        EXPECT_EQ(run.Exit, 16) << command;
        EXPECT_TRUE(run.Err.contains(QStringLiteral("schema version 2147483648")));
    }
    EXPECT_LT(took.elapsed(), 5000);
}

// An archive on a read-only medium (a bindfs -r mount) is read by every reading command, info's
// calibration line included; writing into it is refused.
TEST_F(ArchiveCli, ReadOnlyArchiveIsRead) {
    if (QStandardPaths::findExecutable(QStringLiteral("bindfs")).isEmpty())
        GTEST_SKIP() << "bindfs is not installed";
    const QString ped = WritePed(QStringLiteral("run.PED"), PedOfBrakeTest(42, 2026, 3, 5, 250));
    const QString source = Dir.filePath(QStringLiteral("source/archive.sqlite"));
    QDir().mkpath(QFileInfo(source).path());
    ASSERT_EQ(Tarvix({"archive", "add", ped, "--database", source}).Exit, 0);
    ASSERT_EQ(Tarvix({"sensors", "set", "42", "--calibrated", "2026-03-01", "--due", "2027-03-01",
                      "--database", source})
                  .Exit,
              0);
    // Mounted where the default archive is, so info finds it.
    const QString mount = Dir.filePath(QStringLiteral("data/tarvix"));
    QDir().mkpath(mount);
    if (QProcess::execute(QStringLiteral("bindfs"),
                          {QStringLiteral("-r"), QFileInfo(source).path(), mount}) != 0)
        GTEST_SKIP() << "bindfs cannot mount here";
    const std::unique_ptr<void, std::function<void(void*)>> unmount(this, [&](void*) {
        QProcess::execute(QStringLiteral("fusermount"), {QStringLiteral("-u"), mount});
    });
    const QString db = mount + QStringLiteral("/archive.sqlite");
    const QString out = Dir.filePath(QStringLiteral("back.PED"));
    const QStringList reading[] = {
        {"archive", "list"}, {"archive", "get", "1", out}, {"archive", "verify"}, {"sensors", "list"}};
    for (const QStringList& command : reading) {
        const TProgramRun run = Tarvix(QStringList(command) << QStringLiteral("--database") << db);
        EXPECT_EQ(run.Exit, 0) << command.join(' ').toStdString() << run.Err.toStdString();
    }
    EXPECT_EQ(Read(out), Read(ped));
    EXPECT_TRUE(Tarvix({"info", ped}).Out.contains(QStringLiteral("Calibration: Calibrated 2026-03-01")));
    const TProgramRun add = Tarvix({"archive", "add", ped, "--database", db});
    EXPECT_NE(add.Exit, 0);
    EXPECT_FALSE(add.Err.contains(QStringLiteral("server"))) << add.Err.toStdString();
}

// A server that stops answering ends the command with 15 after the settings' connect time-out.
TEST_F(ArchiveCli, SilentServerEndsTheCommand) {
    TPostgresServer server;
    if (!server.Start())
        GTEST_SKIP() << server.Problem.toStdString();
    ASSERT_TRUE(server.CreateDatabase(QStringLiteral("silent"))) << server.Problem.toStdString();
    QDir().mkpath(Dir.filePath(QStringLiteral("config/Kelmor")));
    QFile ini(Dir.filePath(QStringLiteral("config/Kelmor/Varento Pedal Effort Sensor.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Archive]\nDatabase=" + server.Url(QStringLiteral("silent")).toUtf8() +
              "\nConnectTimeout=2\nStatementTimeout=1\n");
    ini.close();
    ASSERT_EQ(
        Tarvix({"archive", "add", WritePed(QStringLiteral("a.PED"), PedOfBrakeTest(1, 2026, 1, 1, 250))})
            .Exit,
        0);
    server.Pause();
    QElapsedTimer took;
    took.start();
    const TProgramRun run =
        Tarvix({"archive", "add", WritePed(QStringLiteral("b.PED"), PedOfBrakeTest(2, 2026, 1, 2, 250))});
    EXPECT_EQ(run.Exit, 15) << run.Err.toStdString();
    EXPECT_LT(took.elapsed(), 8000);
    server.Resume();
}

TEST_F(ArchiveCli, DetailsAreSetAsTheDialogSetsThem) {
    const QByteArray bytes = PedOfBrakeTest(42, 2026, 3, 5, 250);
    const QString ped = WritePed(QStringLiteral("run.PED"), bytes);
    TProgramRun run = Tarvix({"details", ped});
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Out, ped + QStringLiteral(": no test details recorded\n"));
    ASSERT_EQ(Tarvix({"archive", "add", ped}).Exit, 0);

    run = Tarvix(
        {"details", ped, "--set", "make=Volvo", "--set=odometer_km=81000.5", "--set", "notes=two\nlines"});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    for (const char* line : {"Make: Volvo\n", "Odometer (km): 81000.5\n", "Notes: two\n    lines\n",
                             "Test data: matches its details\n", "Test archive: details updated in "})
        EXPECT_TRUE(run.Out.contains(QString::fromUtf8(line))) << line << run.Out.toStdString();
    const QJsonObject record = QJsonDocument::fromJson(Read(ped + QStringLiteral(".json"))).object();
    EXPECT_EQ(record[QStringLiteral("ped_sha256")].toString(), ShaOf(bytes));
    EXPECT_EQ(Tarvix({"verify", ped}).Exit, 0);
    EXPECT_TRUE(Tarvix({"archive", "list", "--vehicle", "volvo"}).Out.contains(ShaOf(bytes)));

    for (const char* refused : {"colour=red", "odometer_km=12,5", "ped_sha256=00", "make"})
        EXPECT_EQ(Tarvix({"details", ped, "--set", refused}).Exit, 64) << refused;
    EXPECT_EQ(QJsonDocument::fromJson(Read(ped + QStringLiteral(".json"))).object(), record)
        << "a refused change writes nothing";

    // The test data changed: editing keeps the recorded hash, so the change still shows.
    WritePed(QStringLiteral("run.PED"), PedOfBrakeTest(42, 2026, 3, 5, 300));
    run = Tarvix({"details", ped, "--set", "site=Bay 2"});
    EXPECT_EQ(run.Exit, 0);
    EXPECT_TRUE(run.Out.contains(QStringLiteral("Site: Bay 2\n")));
    EXPECT_EQ(Tarvix({"verify", ped}).Exit, 12);
}

TEST_F(ArchiveCli, GetLeavesOnlyTheDetailsOfTheTestWrittenBesideIt) {
    const QByteArray with = PedOfBrakeTest(1, 2026, 1, 10, 250),
                     without = PedOfBrakeTest(2, 2026, 2, 10, 350);
    WritePed(QStringLiteral("runs/with.PED"), with);
    WritePed(QStringLiteral("runs/with.PED.json"), R"({"make": "Volvo"})");
    WritePed(QStringLiteral("runs/without.PED"), without);
    ASSERT_EQ(OnDb({"archive", "add", Dir.filePath(QStringLiteral("runs"))}).Exit, 0);
    const QString out = Dir.filePath(QStringLiteral("back.PED")), details = out + QStringLiteral(".json");

    ASSERT_EQ(OnDb({"archive", "get", ShaOf(with), out}).Exit, 0);
    EXPECT_TRUE(Read(details).contains("Volvo"));
    TProgramRun run = OnDb({"archive", "get", ShaOf(without), out});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(Read(out), without);
    EXPECT_FALSE(QFileInfo::exists(details)) << "the earlier test's details are gone";
    run = Tarvix({"info", out});
    EXPECT_FALSE(run.Out.contains(QStringLiteral("Volvo"))) << run.Out.toStdString();
    ASSERT_EQ(OnDb({"archive", "get", ShaOf(with), out}).Exit, 0);
    EXPECT_TRUE(Read(details).contains("Volvo"));
}

TEST_F(ArchiveCli, AddGoesOnPastATestItCannotArchiveAndNamesEachOneLeftOut) {
    for (int i = 1; i <= 3; ++i)
        WritePed(QStringLiteral("runs/run%1.PED").arg(i), PedOfBrakeTest(i, 2026, 1, i, 200));
    // QDir leaves a name that is not valid UTF-8 out of its listing without a word.
    const QByteArray unnamed = QFile::encodeName(Dir.filePath(QStringLiteral("runs"))) + "/bad\xff.PED";
    std::FILE* raw = std::fopen(unnamed.constData(), "wb");
    ASSERT_NE(raw, nullptr);
    std::fputs("PED", raw);
    std::fclose(raw);
    // Reading commands make no archive: a register entry does.
    ASSERT_EQ(OnDb({"sensors", "set", "9", "--calibrated", "2026-01-01", "--due", "2027-01-01"}).Exit, 0);
    // The database refuses the second test's statement, as PostgreSQL refuses one with a NUL.
    Exec(QStringLiteral("CREATE TRIGGER refuse_two BEFORE INSERT ON tests WHEN NEW.serial_no = 2 "
                        "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));

    const TProgramRun run = OnDb({"archive", "add", Dir.filePath(QStringLiteral("runs"))});
    EXPECT_EQ(run.Exit, 17) << run.Err.toStdString();
    for (const char* added : {"run1.PED: added", "run3.PED: added"})
        EXPECT_TRUE(run.Out.contains(QLatin1String(added))) << added << run.Out.toStdString();
    EXPECT_TRUE(
        run.Out.endsWith(QStringLiteral("2 added, 0 already present, 1 unreadable, 1 not archived\n")))
        << run.Out.toStdString();
    EXPECT_TRUE(run.Err.contains(QStringLiteral("run2.PED was not archived"))) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QStringLiteral("refused by the test"))) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QStringLiteral("bad\uFFFD.PED: the name is not valid UTF-8")))
        << run.Err.toStdString();
    EXPECT_EQ(OnDb({"archive", "verify"}).Out, QStringLiteral("2 tests checked, 0 changed\n"));
}

} // namespace
