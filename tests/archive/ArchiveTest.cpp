// The test archive: every case of the Backends suite runs on an SQLite file and on a private
// PostgreSQL server (skipped with a message where the server is not installed).

#include "archive/Archive.h"
#include "archive/Calibration.h"
#include "support/PedBytes.h"
#include "support/PostgresServer.h"
#include "support/QtTestMain.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <thread>
#include <unistd.h>

namespace {

using namespace archive;

// The one PostgreSQL server of this program. main destroys it after the run, and SharedServer
// starts a new one whenever it is missing or stopped.
std::unique_ptr<TPostgresServer> Server;

// The one server of this test program, started by the first case that needs it (again after a
// case stopped it).
TPostgresServer* SharedServer(QString& problem) {
    // A server stopped by ServerGoingAwayBetweenTwoAddsIsTold reports that it is not running, so
    // the next case gets a new one.
    if (!Server || !Server->IsRunning()) {
        Server = std::make_unique<TPostgresServer>();
        if (!Server->Start()) {
            // The reason is copied before the reset destroys the server that holds it.
            problem = Server->Problem;
            // Keeping no failed server lets a later case try to start one again.
            Server.reset();
            return nullptr;
        }
    }
    return Server.get();
}

// Bytes of one brake test for a sensor serial, a test day and a peak in newtons.
QByteArray PedBytes(uint32_t serial, const QDate& day, double peakN) {
    return PedOfBrakeTest(serial, day.year(), day.month(), day.day(), peakN);
}

// A one-rule profile, each application's peak at most 300 N, used to judge archived tests. Its
// name is what an entry's Profile field must read back.
analysis::TProfile PeakProfile() {
    analysis::TProfile profile;
    const analysis::TProfileResult parsed = analysis::ParseProfile(
        R"({"name": "Peak at most 300 N", "rules": [{"metric": "peak", "application": "each",
            "comparison": "<=", "limit": 300, "unit": "N"}]})",
        QStringLiteral("peak.json"), profile);
    // Only EXPECTed: a parse failure is reported, but the profile is still returned.
    EXPECT_TRUE(parsed) << parsed.Reason().toStdString();
    return profile;
}

// Makes an archive entry from a generated test filed as "/tests/<serial>.PED". A judged entry
// carries the PeakProfile verdict, so a peak above 300 N fails; an unjudged entry has no verdict
// or profile.
TArchiveEntry Entry(uint32_t serial, const QDate& day, double peakN, const QString& make = {},
                    const QString& op = {}, bool judged = true) {
    TTestRecord details;
    details.Make = make;
    details.Operator = op;
    TArchiveEntry entry;
    const TPedResult made =
        MakeEntry(PedBytes(serial, day, peakN), QStringLiteral("/tests/%1.PED").arg(serial), details, {},
                  judged ? std::optional(PeakProfile()) : std::nullopt, entry);
    EXPECT_TRUE(made);
    return entry;
}

// Each TEST_P runs twice: with parameter false on SQLite and with true on PostgreSQL.
class Backends : public testing::TestWithParam<bool> {
protected:
    bool Postgres() const { return GetParam(); }

    // Every case gets a new, empty archive, so no case sees another case's entries.
    void SetUp() override { Url = NewArchiveUrl(); }

    // A new, empty archive's URL.
    QString NewArchiveUrl() {
        // The counter is shared by all cases in the program, so file and database names never
        // repeat, even when one case asks for several archives.
        static int count = 0;
        ++count;
        // SQLite: a new file in this fixture's temporary folder.
        if (!Postgres())
            return Dir.filePath(QStringLiteral("archive%1.sqlite").arg(count));
        QString problem;
        TPostgresServer* server = SharedServer(problem);
        // No server here: remember why, and return an empty URL. Every case checks Skipped first,
        // through SKIP_WITHOUT_SERVER.
        if (!server) {
            Skipped = problem;
            return {};
        }
        // The process id and the counter together make the database name distinct.
        const QString name = QStringLiteral("archive_%1_%2").arg(::getpid()).arg(count);
        EXPECT_TRUE(server->CreateDatabase(name)) << server->Problem.toStdString();
        return server->Url(name);
    }

    // An empty url means the case's own archive. A failed open is reported with its ArchiveMessage
    // and leaves the returned pointer empty.
    std::unique_ptr<TArchive> OpenArchive(const TOpenOptions& options = {}, const QString& url = {}) {
        std::unique_ptr<TArchive> opened;
        const TArchiveResult result = TArchive::Open(url.isEmpty() ? Url : url, opened, options);
        EXPECT_TRUE(result) << ArchiveMessage(result, Url).toStdString() << " "
                            << result.Reason().toStdString();
        return opened;
    }

    // Runs SQL on the archive behind the program's back (to change it as another program might).
    void Exec(const QString& sql, const QString& url = {}) {
        // Opens a separate Qt SQL connection named "raw" on the same archive, bypassing TArchive.
        TDatabaseUrl parsed;
        QString problem;
        ASSERT_TRUE(ParseDatabaseUrl(url.isEmpty() ? Url : url, parsed, problem));
        {
            QSqlDatabase db = AddConnection(parsed, QStringLiteral("raw"), 1000);
            ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }

    // Holds the SQLite files and deletes them together with the fixture.
    QTemporaryDir Dir;
    QString Url;
    QString Skipped; // why the PostgreSQL half cannot run here
};

// Meant as the first statement of each Backends case; it skips only when the PostgreSQL half has
// no server. It expands to an unbraced if, so it must stand alone as a full statement.
#define SKIP_WITHOUT_SERVER()                                                                                \
    if (!Skipped.isEmpty())                                                                                  \
    GTEST_SKIP() << "PostgreSQL half skipped: " << Skipped.toStdString()

TEST_P(Backends, KeepsEachTestWholeAndOnce) {
    SKIP_WITHOUT_SERVER();
    std::unique_ptr<TArchive> store = OpenArchive();
    ASSERT_TRUE(store);
    // A new archive is created at the current schema.
    EXPECT_EQ(store->SchemaVersion(), CurrentSchemaVersion);
    TArchiveEntry first = Entry(42, QDate(2026, 3, 5), 250, QStringLiteral("Volvo"), QStringLiteral("Ann"));
    TAddOutcome outcome{};
    ASSERT_TRUE(store->Add(first, outcome));
    EXPECT_EQ(outcome, TAddOutcome::Added);
    // The same test with different details: the second Add must report it as present and change
    // nothing.
    TArchiveEntry again = Entry(42, QDate(2026, 3, 5), 250, QStringLiteral("Saab"));
    ASSERT_TRUE(store->Add(again, outcome));
    EXPECT_EQ(outcome, TAddOutcome::AlreadyPresent);
    // The repeated Add is given the Id of the entry already stored.
    EXPECT_EQ(again.Id, first.Id);

    // A second TArchive on the same URL stands for another program, so the reads below come from
    // the database and not from the first object's state.
    std::unique_ptr<TArchive> other = OpenArchive(); // another program on the same archive
    for (const bool bySha : {false, true}) {
        TArchiveEntry got;
        ASSERT_TRUE(bySha ? other->Get(first.Sha256, got) : other->Get(first.Id, got));
        EXPECT_EQ(got.Ped, first.Ped) << "the bytes come back exactly";
        // The stored hash must match the hash of the bytes returned.
        EXPECT_EQ(got.Sha256, Sha256Hex(got.Ped));
        // The "Saab" of the second Add is not stored.
        EXPECT_EQ(got.Details.Make, QStringLiteral("Volvo")) << "the first archiving's details stay";
        EXPECT_EQ(got.Figures, first.Figures);
        EXPECT_EQ(got.Figures.Applications, 1);
        EXPECT_NEAR(got.Figures.PeakN, 250, 1e-9);
        EXPECT_EQ(got.Verdict, QStringLiteral("pass"));
        EXPECT_EQ(got.Profile, QStringLiteral("Peak at most 300 N"));
        EXPECT_EQ(got.Downloaded, QDateTime(QDate(2026, 3, 5), QTime(9, 30), Qt::UTC));
        EXPECT_EQ(got.ArchivedBy, first.ArchivedBy);
        EXPECT_FALSE(got.ArchivedOn.isEmpty());
        EXPECT_EQ(got.ArchivedAt.toMSecsSinceEpoch(), first.ArchivedAt.toMSecsSinceEpoch());
    }
    TArchiveEntry missing;
    // An Id past any that was assigned and a hash of 64 zeros: neither is present.
    EXPECT_EQ(other->Get(first.Id + 1000, missing), TArchiveCode::NotFound);
    EXPECT_EQ(other->Get(QString(64, QLatin1Char('0')), missing), TArchiveCode::NotFound);

    // A later Save or Test Details replaces the details, and the list follows.
    TTestRecord later = first.Details;
    later.Make = QStringLiteral("Scania");
    later.Site = QStringLiteral("Bay 3");
    // The change is made through the other object, yet it shows in store's lists below.
    ASSERT_TRUE(other->UpdateDetails(first.Sha256, later));
    EXPECT_EQ(other->UpdateDetails(QString(64, QLatin1Char('1')), later), TArchiveCode::NotFound);
    std::vector<TListRow> rows;
    // The Vehicle filter matches part of the make in any case, so "scan" finds "Scania".
    ASSERT_TRUE(store->List({.Vehicle = QStringLiteral("scan")}, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Site, QStringLiteral("Bay 3"));
    ASSERT_TRUE(store->List({.Text = QStringLiteral("bay 3")}, rows));
    EXPECT_EQ(rows.size(), 1u);
    // Neither filter finds the make that was replaced.
    for (const TListFilter& before :
         {TListFilter{.Text = QStringLiteral("volvo")}, TListFilter{.Vehicle = QStringLiteral("volvo")}}) {
        ASSERT_TRUE(store->List(before, rows));
        EXPECT_TRUE(rows.empty()) << "the details replaced are no longer found";
    }
    // Saved elsewhere: the file name follows, the details stay.
    ASSERT_TRUE(other->UpdateDetails(first.Sha256, std::nullopt, QStringLiteral("/saved/Run 7.PED")));
    ASSERT_TRUE(store->List({.Text = QStringLiteral("run 7")}, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].FileName, QStringLiteral("/saved/Run 7.PED"));
    EXPECT_EQ(rows[0].Site, QStringLiteral("Bay 3"));
}

// A profile chosen after the test was archived: the entry takes its verdict and profile, the
// Verdict filter finds it, the details stay.
TEST_P(Backends, AVerdictChosenLaterReachesTheEntry) {
    SKIP_WITHOUT_SERVER();
    std::unique_ptr<TArchive> store = OpenArchive();
    ASSERT_TRUE(store);
    // Not judged: the entry has no verdict and no profile.
    TArchiveEntry entry = Entry(9, QDate(2026, 3, 5), 468.6, QStringLiteral("Volvo"), {}, false);
    TAddOutcome outcome{};
    ASSERT_TRUE(store->Add(entry, outcome));
    std::vector<TListRow> rows;
    // An entry without a verdict does not match the "fail" filter.
    ASSERT_TRUE(store->List({.Verdict = QStringLiteral("fail")}, rows));
    EXPECT_TRUE(rows.empty());
    // Sets the verdict "fail" and the profile's name on the entry found by its hash. An unknown
    // hash gives NotFound.
    ASSERT_TRUE(store->UpdateVerdict(entry.Sha256, {},
                                     {QStringLiteral("fail"), QStringLiteral("Peak at most 300 N")}));
    EXPECT_EQ(store->UpdateVerdict(QString(64, QLatin1Char('2')), {},
                                   {QStringLiteral("fail"), QStringLiteral("p")}),
              TArchiveCode::NotFound);
    ASSERT_TRUE(store->List({.Verdict = QStringLiteral("fail")}, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Profile, QStringLiteral("Peak at most 300 N"));
    // An empty QString as the Verdict filter asks for entries that have no verdict.
    ASSERT_TRUE(store->List({.Verdict = QString()}, rows));
    EXPECT_TRUE(rows.empty()) << "no longer a test without a verdict";
    // The text filter also searches the profile's name.
    ASSERT_TRUE(store->List({.Text = QStringLiteral("at most 300")}, rows));
    EXPECT_EQ(rows.size(), 1u) << "the profile's name is found";
    TArchiveEntry got;
    ASSERT_TRUE(store->Get(entry.Id, got));
    EXPECT_EQ(got.Verdict, QStringLiteral("fail"));
    EXPECT_EQ(got.Details.Make, QStringLiteral("Volvo"));
    // Details updated later keep the verdict.
    TTestRecord later = got.Details;
    later.Site = QStringLiteral("Bay 2");
    // UpdateDetails leaves the verdict as it was.
    ASSERT_TRUE(store->UpdateDetails(entry.Sha256, later));
    ASSERT_TRUE(store->Get(entry.Id, got));
    EXPECT_EQ(got.Verdict, QStringLiteral("fail"));
}

// The calibration a verdict is given with: the register's sensor on the test's day, a register
// in use without the sensor, none in use; a test before the first calibration has none on record.
TEST(Calibration, StateOnTheTestsDay) {
    using analysis::TCalibrationState;
    QTemporaryDir dir;
    std::unique_ptr<TArchive> store;
    // SQLite only; Open creates the file.
    ASSERT_TRUE(TArchive::Open(dir.filePath(QStringLiteral("a.sqlite")), store));
    TCalibrationLookup found;
    ASSERT_TRUE(LookUpCalibration(*store, 7, QDate(2026, 3, 1), found));
    // With no sensor in the register at all, the state is NotRecorded rather than NotInRegister.
    EXPECT_EQ(found.State, TCalibrationState::NotRecorded) << "no register in use";
    // Sensor 7, due one year after its calibration, with certificate K-1; the last two fields are
    // left empty.
    ASSERT_TRUE(store->SetSensor({7, QDate(2026, 1, 10), QDate(2027, 1, 10), QStringLiteral("K-1"), {}, {}}));
    // The due day itself is still Calibrated and the day after it Overdue. A test before the
    // calibration day is NotYetCalibrated. Another serial, while the register is in use, is
    // NotInRegister.
    const struct {
        uint32_t Serial;
        QDate Recorded;
        TCalibrationState State;
        const char* Text;
    } cases[] = {
        {7, QDate(2026, 3, 1), TCalibrationState::Calibrated,
         "Calibrated 2026-01-10, certificate K-1, due 2027-01-10"},
        {7, QDate(2027, 1, 10), TCalibrationState::Calibrated,
         "Calibrated 2026-01-10, certificate K-1, due 2027-01-10"},
        {7, QDate(2027, 1, 11), TCalibrationState::Overdue, "Calibration overdue since 2027-01-10"},
        {7, QDate(2025, 12, 1), TCalibrationState::NotYetCalibrated,
         "No calibration on record for the test's day (calibrated 2026-01-10)"},
        {8, QDate(2026, 3, 1), TCalibrationState::NotInRegister, "Sensor not in the register"},
    };
    std::vector<TSensor> sensors;
    // The register as MarkCalibration takes it.
    ASSERT_TRUE(store->Sensors(sensors));
    std::vector<TListRow> rows;
    for (const auto& c : cases) {
        ASSERT_TRUE(LookUpCalibration(*store, c.Serial, c.Recorded, found));
        EXPECT_EQ(found.State, c.State) << c.Recorded.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(CalibrationStatusText(found.Sensor, c.Recorded), QString::fromUtf8(c.Text));
        rows.push_back({});
        rows.back().SerialNo = c.Serial;
        // Each row gets its case's serial and day, at 23:59 UTC. MarkCalibration must then give
        // each row the state LookUpCalibration gave for that case.
        rows.back().Downloaded = QDateTime(c.Recorded, QTime(23, 59), Qt::UTC);
    }
    // The list marks each row alike.
    MarkCalibration(rows, sensors);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].Calibration, cases[i].State) << i;
}

TEST_P(Backends, ListsFilterAndSortWithoutTheSamples) {
    SKIP_WITHOUT_SERVER();
    std::unique_ptr<TArchive> store = OpenArchive();
    ASSERT_TRUE(store);
    // serial, day, peak (> 300 N fails), make, operator
    const std::tuple<uint32_t, QDate, double, const char*, const char*> tests[] = {
        {1, QDate(2026, 1, 10), 200, "Volvo FH", "Ann"},  {2, QDate(2026, 2, 10), 350, "Volvo FM", "Bo"},
        {1, QDate(2026, 3, 10), 320, "Scania R", "Ann"},  {3, QDate(2026, 4, 10), 100, "MAN TGX", "Cy"},
        {2, QDate(2026, 5, 10), 280, "scania s", "100%"},
    };
    for (const auto& [serial, day, peak, make, op] : tests) {
        TArchiveEntry e = Entry(serial, day, peak, QString::fromUtf8(make), QString::fromUtf8(op));
        TAddOutcome outcome{};
        ASSERT_TRUE(store->Add(e, outcome));
    }
    // Unjudged, with an empty operator.
    TArchiveEntry unjudged = Entry(4, QDate(2026, 6, 10), 150, {}, {}, false);
    TAddOutcome outcome{};
    ASSERT_TRUE(store->Add(unjudged, outcome));
    // Sensor 1 due 2026-02-01: its March test is overdue; sensor 2 due in 2027; 3 and 4 unknown.
    ASSERT_TRUE(store->SetSensor({1, QDate(2025, 2, 1), QDate(2026, 2, 1), {}, {}, {}}));
    ASSERT_TRUE(store->SetSensor({2, QDate(2026, 1, 1), QDate(2027, 1, 1), {}, {}, {}}));

    struct TCase {
        const char* name;
        TListFilter filter;
        std::vector<double> peaks; // in the order listed
    };
    // AllByDate lists in date order. DaysIncluded includes both end days. Calibrated covers sensor
    // 1's January test and both of sensor 2's tests; sensors 3 and 4 are not in the register. In
    // SortByOperatorLimited the unjudged test's empty operator sorts before "100%", so the limit
    // of 2 gives 150 then 280. Combined joins all three conditions.
    const TCase cases[] = {
        {"AllByDate", {}, {200, 350, 320, 100, 280, 150}},
        {"Serial", {.SerialNo = 1}, {200, 320}},
        {"VehicleAnyCase", {.Vehicle = QStringLiteral("SCANIA")}, {320, 280}},
        {"TextInOperator", {.Text = QStringLiteral("ann")}, {200, 320}},
        {"PercentIsNoWildcard", {.Text = QStringLiteral("100%")}, {280}},
        {"DaysIncluded", {.From = QDate(2026, 2, 10), .To = QDate(2026, 4, 10)}, {350, 320, 100}},
        {"Fail", {.Verdict = QStringLiteral("fail")}, {350, 320}},
        {"NoProfile", {.Verdict = QString()}, {150}},
        {"Calibrated", {.Calibration = TCalibration::Calibrated}, {200, 350, 280}},
        {"Overdue", {.Calibration = TCalibration::Overdue}, {320}},
        {"NotInRegister", {.Calibration = TCalibration::NotInRegister}, {100, 150}},
        {"SortByPeakDescending",
         {.SortBy = TColumn::Peak, .Descending = true},
         {350, 320, 280, 200, 150, 100}},
        {"SortByOperatorLimited", {.SortBy = TColumn::Operator, .Limit = 2}, {150, 280}},
        {"Combined", {.SerialNo = 2, .To = QDate(2026, 3, 1), .Verdict = QStringLiteral("fail")}, {350}},
    };
    for (const TCase& c : cases) {
        // Failures inside the loop name the case.
        SCOPED_TRACE(c.name);
        std::vector<TListRow> rows;
        const TArchiveResult listed = store->List(c.filter, rows);
        ASSERT_TRUE(listed) << listed.Reason().toStdString();
        std::vector<double> peaks;
        for (const TListRow& r : rows)
            peaks.push_back(r.PeakN);
        EXPECT_EQ(peaks, c.peaks);
    }

    std::vector<TTrendPoint> trend;
    // The same filter fields select the trend: sensor 2's two tests in date order, each valued by
    // its peak.
    ASSERT_TRUE(store->Trend({.SerialNo = 2}, TTrendFigure::Peak, trend));
    ASSERT_EQ(trend.size(), 2u);
    EXPECT_EQ(trend[0].Downloaded.date(), QDate(2026, 2, 10));
    EXPECT_DOUBLE_EQ(trend[1].Value, 280);
}

// The text filter finds the typed text, lower-cased, as it is anywhere in the searched texts:
// the same on both back ends, through the trigram index or along the list.
TEST_P(Backends, TextFilterFindsTheTextAsTyped) {
    SKIP_WITHOUT_SERVER();
    std::unique_ptr<TArchive> store = OpenArchive();
    ASSERT_TRUE(store);
    // One test a day, each with its operator; all of them have "/tests/" in their file name.
    const char* const operators[] = {"Jürgen Müller", "JÜRGEN MUELLER", "Muller",      "50% load",
                                     "a_b test",      "axb test",       "O'Brien",     "say \"hi\" twice",
                                     "x\\y",          "Ärger",          "car 🚗 crash", "Ann"};
    // Serial i + 1 and day i belong to operator i, so the rows found map back to operator indexes.
    for (int i = 0; i < int(std::size(operators)); ++i) {
        TArchiveEntry e =
            Entry(uint32_t(i + 1), QDate(2026, 1, 1).addDays(i), 200, {}, QString::fromUtf8(operators[i]));
        TAddOutcome outcome{};
        ASSERT_TRUE(store->Add(e, outcome));
    }
    // "%", "_" and "\" are matched as the characters themselves, not as wildcards or escapes.
    // "müller" and "MÜLLER" both find only index 0, and "ll" finds all three spellings.
    const struct {
        const char* text;
        std::vector<int> found; // the operators' indexes, in date order
    } cases[] = {
        {"müller", {0}},
        {"MÜLLER", {0}},
        {"muller", {2}}, // accents are kept
        {"ll", {0, 1, 2}},
        {"50%", {3}},
        {"%", {3}},
        {"0% l", {3}},
        {"a_b", {4}},
        {"_", {4}},
        {"o'brien", {6}},
        {"\"hi\"", {7}},
        {"x\\y", {8}},
        {"\\", {8}},
        {"ärger", {9}},
        {"🚗 c", {10}},
        {"/tests/", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"zzz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        std::vector<TListRow> rows;
        ASSERT_TRUE(store->List({.Text = text}, rows));
        std::vector<int> found;
        for (const TListRow& row : rows)
            found.push_back(int(row.SerialNo) - 1);
        EXPECT_EQ(found, c.found);
        // A short list of a common text is looked for along the dates instead: the same rows.
        std::vector<TListRow> first;
        // With Limit 1 the single row must be the first row of the full list, whichever way the
        // back end searches.
        ASSERT_TRUE(store->List({.Text = text, .Limit = 1}, first));
        ASSERT_EQ(first.size(), std::min<size_t>(1, rows.size()));
        if (!first.empty()) {
            EXPECT_EQ(first[0].Id, rows[0].Id);
        }
        std::vector<TTrendPoint> trend;
        // The trend must find one point for each row the list found.
        ASSERT_TRUE(store->Trend({.Text = text}, TTrendFigure::Peak, trend));
        EXPECT_EQ(trend.size(), rows.size());
    }
}

// Texts that break statements built by hand are archived, found and read back as they were.
TEST_P(Backends, HostileTextsAreKeptAndFound) {
    SKIP_WITHOUT_SERVER();
    std::unique_ptr<TArchive> store = OpenArchive();
    ASSERT_TRUE(store);
    // 5,000 characters, some outside the BMP.
    const QList<uint> pattern = QString::fromUtf8("🚗xé'\\;$$%_🚀").toUcs4();
    QString longText;
    // The characters outside the BMP take two UTF-16 units each, so the QString is longer than
    // 5000 units.
    for (int i = 0; i < 5000; ++i) {
        const char32_t c = pattern[i % pattern.size()];
        longText += QString::fromUcs4(&c, 1);
    }
    // SearchLength counts characters, not UTF-16 units.
    ASSERT_EQ(SearchLength(longText), 5000);
    const QString texts[] = {
        QStringLiteral("O'Brien'); DROP TABLE tests; --"),
        QStringLiteral("back\\slash\\"),
        QStringLiteral("$$ dollar $$ $1 $tag$"),
        QStringLiteral("100% _x_ :name ? @p"),
        QString::fromUtf8("𝄞 outside the BMP 🚗"),
        QStringLiteral("\"quoted\" `ticks`"),
        longText,
    };
    std::vector<TArchiveEntry> entries;
    for (const QString& text : texts) {
        // The text goes into both the make and the operator, and twice, joined by a newline, into
        // the notes.
        TArchiveEntry e = Entry(uint32_t(entries.size() + 1), QDate(2026, 1, 1), 200, text, text);
        e.Details.Notes = text + QStringLiteral("\n") + text;
        TAddOutcome outcome{};
        const TArchiveResult added = store->Add(e, outcome);
        ASSERT_TRUE(added) << added.Reason().toStdString();
        entries.push_back(e);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        TArchiveEntry got;
        ASSERT_TRUE(store->Get(entries[i].Id, got));
        EXPECT_EQ(got.Details.Operator, texts[i]);
        EXPECT_EQ(got.Details.Notes, entries[i].Details.Notes);
        // The whole text where it fits the limit, else its last part.
        QString wanted = SearchLength(texts[i]) > MaxSearchCharacters ? texts[i].right(150) : texts[i];
        // If the cut falls inside a surrogate pair, the lone low surrogate is dropped, so the
        // search holds whole characters.
        if (wanted.front().isLowSurrogate())
            wanted.remove(0, 1);
        // The entry must be found both by the general text filter and by the Vehicle filter, since
        // the make holds the same text.
        for (const TListFilter& filter : {TListFilter{.Text = wanted}, TListFilter{.Vehicle = wanted}}) {
            std::vector<TListRow> rows;
            const TArchiveResult listed = store->List(filter, rows);
            ASSERT_TRUE(listed) << listed.Reason().toStdString();
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0].Id, entries[i].Id);
            EXPECT_EQ(rows[0].Operator, texts[i]);
        }
    }
    // A NUL or another control character never reaches the database; the archive goes on.
    for (const QString& odd :
         {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("\x1b[2J")}) {
        TArchiveEntry e = Entry(99, QDate(2026, 2, 1), 200, {}, odd);
        TAddOutcome outcome{};
        const TArchiveResult refused = store->Add(e, outcome);
        // Refused as Failed, with a detail that names the "operator" field.
        EXPECT_EQ(refused, TArchiveCode::Failed);
        EXPECT_TRUE(refused.Detail.contains(QStringLiteral("\"operator\""))) << refused.Detail.toStdString();
        TTestRecord details;
        details.Site = odd;
        // The same text in Site is refused by UpdateDetails as well.
        EXPECT_EQ(store->UpdateDetails(entries[0].Sha256, details), TArchiveCode::Failed);
    }
    TArchiveEntry after = Entry(100, QDate(2026, 2, 2), 200, {}, QStringLiteral("after"));
    TAddOutcome outcome{};
    EXPECT_TRUE(store->Add(after, outcome));
    std::vector<TListRow> rows;
    ASSERT_TRUE(store->List({}, rows));
    // The seven texts plus the one added after; the refused entries were not stored.
    EXPECT_EQ(rows.size(), entries.size() + 1);
}

// Case-insensitive as Unicode folds case, within one field, and no longer than a search is.
TEST_P(Backends, TextFilterFoldsCaseWithinOneField) {
    SKIP_WITHOUT_SERVER();
    std::unique_ptr<TArchive> store = OpenArchive();
    ASSERT_TRUE(store);
    // make, operator, notes
    const std::tuple<const char*, const char*, const char*> tests[] = {
        {"ΣΊΣΥΦΟΣ", "Ann", ""},
        {"Volvo", "Bo", "first line\nsecond line"},
        {"Straße", "ﬁsh", ""},
    };
    for (size_t i = 0; i < std::size(tests); ++i) {
        const auto& [make, op, notes] = tests[i];
        TArchiveEntry e =
            Entry(uint32_t(i + 1), QDate(2026, 1, 1), 200, QString::fromUtf8(make), QString::fromUtf8(op));
        e.Details.Notes = QString::fromUtf8(notes);
        TAddOutcome outcome{};
        ASSERT_TRUE(store->Add(e, outcome));
    }
    // Final ς and σ fold alike, so "σίσυφοσ" matches. "STRASSE" matches "Straße" because full
    // folding turns ß into "ss", and "FISH" matches the ﬁ ligature. "volvo\nbo" and "o bo" find
    // nothing because make and operator are searched separately. Both a newline and a space find
    // the newline inside the notes.
    const struct {
        const char* text;
        std::vector<uint32_t> serials;
    } cases[] = {
        {"σίσυφος", {1}}, {"ΣΊΣΥΦΟΣ", {1}}, {"σίσυφοσ", {1}},      {"STRASSE", {3}},
        {"straße", {3}},  {"FISH", {3}},    {"volvo", {2}},        {"volvo\nbo", {}},
        {"o bo", {}},     {"ann\n", {}},    {"line\nsecond", {2}}, {"line second", {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<TListRow> rows;
        ASSERT_TRUE(store->List({.Text = QString::fromUtf8(c.text)}, rows));
        std::vector<uint32_t> serials;
        for (const TListRow& row : rows)
            serials.push_back(row.SerialNo);
        EXPECT_EQ(serials, c.serials);
    }
    std::vector<TListRow> rows;
    ASSERT_TRUE(store->List({.Vehicle = QString::fromUtf8("σίσυφος")}, rows));
    EXPECT_EQ(rows.size(), 1u);
    // Characters, not UTF-16 units, are counted.
    const QString longest = QString::fromUtf8("🚗").repeated(MaxSearchCharacters);
    EXPECT_TRUE(store->List({.Text = longest}, rows));
    // One character over the limit, in the Text or the Vehicle filter, is refused with the limit
    // named in the detail. Trend refuses the same filter.
    for (const TListFilter& tooLong :
         {TListFilter{.Text = longest + QLatin1Char('x')},
          TListFilter{.Vehicle = QString(MaxSearchCharacters + 1, QLatin1Char('a'))}}) {
        const TArchiveResult refused = store->List(tooLong, rows);
        EXPECT_EQ(refused, TArchiveCode::Failed);
        EXPECT_TRUE(refused.Detail.contains(QString::number(MaxSearchCharacters)));
        std::vector<TTrendPoint> points;
        EXPECT_EQ(store->Trend(tooLong, TTrendFigure::Peak, points), TArchiveCode::Failed);
    }
    // The longest search over a megabyte of notes is answered at once.
    TArchiveEntry big = Entry(9, QDate(2026, 1, 2), 200);
    // About a million 'a' characters in the notes.
    big.Details.Notes = QString(1 << 20, QLatin1Char('a'));
    TAddOutcome outcome{};
    ASSERT_TRUE(store->Add(big, outcome));
    QElapsedTimer timer;
    timer.start();
    // 'a' × (limit − 1) followed by 'b' nearly matches everywhere in the notes but never fully.
    // The search must give no row within 2 s.
    ASSERT_TRUE(
        store->List({.Text = QString(MaxSearchCharacters - 1, QLatin1Char('a')) + QLatin1Char('b')}, rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_LT(timer.elapsed(), 2000);
}

// The same test downloaded twice is one entry; a test without samples none; a removal is recorded.
TEST_P(Backends, OneEntryPerTestAndRemovalsAreRecorded) {
    SKIP_WITHOUT_SERVER();
    std::unique_ptr<TArchive> store = OpenArchive();
    ASSERT_TRUE(store);
    TArchiveEntry first = Entry(42, QDate(2026, 3, 5), 250, QStringLiteral("Volvo"));
    TAddOutcome outcome{};
    ASSERT_TRUE(store->Add(first, outcome));
    // Downloaded again a day later: other bytes, the same samples of the same sensor.
    TArchiveEntry again = Entry(42, QDate(2026, 3, 6), 250, QStringLiteral("Saab"));
    ASSERT_NE(again.Sha256, first.Sha256);
    ASSERT_TRUE(store->Add(again, outcome));
    EXPECT_EQ(outcome, TAddOutcome::AlreadyPresent);
    EXPECT_EQ(again.Id, first.Id);
    // Add overwrites again.Sha256 with the hash of the entry already stored.
    EXPECT_EQ(again.Sha256, first.Sha256) << "the entry there is named";
    // Details given to the second download reach the entry by the test's content.
    TTestRecord later;
    later.Make = QStringLiteral("Volvo FH");
    // The second download's own hash names no entry.
    EXPECT_EQ(store->UpdateDetails(Sha256Hex(again.Ped), later), TArchiveCode::NotFound);
    // Passing its ContentSha256 reaches the entry that holds the same test.
    ASSERT_TRUE(store->UpdateDetails(Sha256Hex(again.Ped), later, {}, again.ContentSha256));
    TArchiveEntry kept;
    ASSERT_TRUE(store->Get(first.Id, kept));
    EXPECT_EQ(kept.Details.Make, QStringLiteral("Volvo FH"));
    EXPECT_EQ(kept.Ped, first.Ped) << "the first download's bytes stay";
    // Another sensor, or other samples, is another test.
    TArchiveEntry otherSensor = Entry(43, QDate(2026, 3, 5), 250),
                  otherSamples = Entry(42, QDate(2026, 3, 5), 251);
    for (TArchiveEntry* e : {&otherSensor, &otherSamples}) {
        ASSERT_TRUE(store->Add(*e, outcome));
        EXPECT_EQ(outcome, TAddOutcome::Added);
    }
    TArchiveEntry empty;
    ASSERT_TRUE(
        MakeEntry(PedOfEqualSamples(0), QStringLiteral("/tests/empty.PED"), {}, {}, std::nullopt, empty));
    ASSERT_TRUE(store->Add(empty, outcome));
    EXPECT_EQ(outcome, TAddOutcome::Empty);
    std::vector<TListRow> rows;
    ASSERT_TRUE(store->List({}, rows));
    // first, otherSensor and otherSamples.
    ASSERT_EQ(rows.size(), 3u);

    // A reason that is empty, only blanks, or more than one line is refused.
    for (const QString& blank : {QString(), QStringLiteral("  "), QStringLiteral("two\nlines")}) {
        TRemoval removal;
        EXPECT_EQ(store->Remove(first.Id, blank, removal), TArchiveCode::Failed);
    }
    TRemoval removal;
    ASSERT_TRUE(store->Remove(first.Id, QStringLiteral(" Wrong vehicle; test repeated "), removal));
    EXPECT_EQ(removal.Sha256, first.Sha256);
    // Blanks around the reason are trimmed before it is recorded.
    EXPECT_EQ(removal.Reason, QStringLiteral("Wrong vehicle; test repeated"));
    // A second removal of the same Id finds nothing.
    EXPECT_EQ(store->Remove(first.Id, QStringLiteral("again"), removal), TArchiveCode::NotFound);
    TArchiveEntry gone;
    EXPECT_EQ(store->Get(first.Id, gone), TArchiveCode::NotFound);
    ASSERT_TRUE(store->List({.Text = QStringLiteral("volvo")}, rows));
    // The removed test's texts no longer match.
    EXPECT_TRUE(rows.empty()) << "its texts are out of the index";
    // The removal log is read through another object, so it must be stored in the archive.
    std::unique_ptr<TArchive> other = OpenArchive();
    std::vector<TRemoval> removals;
    ASSERT_TRUE(other->Removals(removals));
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].TestId, first.Id);
    EXPECT_EQ(removals[0].Sha256, first.Sha256);
    EXPECT_EQ(removals[0].SerialNo, 42u);
    EXPECT_EQ(removals[0].Downloaded, first.Downloaded);
    EXPECT_EQ(removals[0].Reason, removal.Reason);
    EXPECT_EQ(removals[0].RemovedBy, CurrentUserName());
    EXPECT_FALSE(removals[0].RemovedOn.isEmpty());
    EXPECT_EQ(removals[0].RemovedAt.toMSecsSinceEpoch(), removal.RemovedAt.toMSecsSinceEpoch());
    // Archived again, the test is a new entry.
    TArchiveEntry back = Entry(42, QDate(2026, 3, 6), 250);
    ASSERT_TRUE(store->Add(back, outcome));
    EXPECT_EQ(outcome, TAddOutcome::Added);
    // Added again after its removal, the test gets a new Id.
    EXPECT_NE(back.Id, first.Id);
}

TEST_P(Backends, SensorRegisterGivesTheCalibrationStatus) {
    SKIP_WITHOUT_SERVER();
    std::unique_ptr<TArchive> store = OpenArchive();
    ASSERT_TRUE(store);
    // Sensor 42 with a certificate and a lab, and an empty last field.
    const TSensor sensor{42,
                         QDate(2026, 3, 1),
                         QDate(2027, 3, 1),
                         QStringLiteral("K-1234"),
                         QStringLiteral("Lab A"),
                         QStringLiteral("")};
    // An earlier record for sensor 42, which the next call replaces.
    ASSERT_TRUE(store->SetSensor({42, QDate(2025, 1, 1), QDate(2025, 6, 1), {}, {}, {}}));
    ASSERT_TRUE(store->SetSensor(sensor)); // replaces
    ASSERT_TRUE(store->SetSensor({7, QDate(2026, 1, 1), QDate(2026, 7, 1), {}, {}, QStringLiteral("spare")}));
    std::vector<TSensor> all;
    ASSERT_TRUE(store->Sensors(all));
    // Two sensors, 7 and 42; the replaced record for 42 is gone.
    ASSERT_EQ(all.size(), 2u);
    // Sensor 42 comes second, although it was set first.
    EXPECT_EQ(all[1], sensor);
    std::optional<TSensor> found;
    ASSERT_TRUE(store->FindSensor(42, found));
    EXPECT_EQ(found, sensor);
    EXPECT_EQ(store->RemoveSensor(7), TArchiveCode::Ok);
    // Removing sensor 7 again gives NotFound.
    EXPECT_EQ(store->RemoveSensor(7), TArchiveCode::NotFound);
    ASSERT_TRUE(store->FindSensor(7, found));
    // FindSensor succeeds with no result for a serial that is not registered.
    EXPECT_FALSE(found);

    // The due day itself still counts as calibrated. The certificate part is left out when it is
    // empty, as sensor 7 shows. nullopt means the sensor is not in the register.
    const struct {
        std::optional<TSensor> sensor;
        QDate recorded;
        const char* text;
    } statuses[] = {
        {sensor, QDate(2026, 6, 1), "Calibrated 2026-03-01, certificate K-1234, due 2027-03-01"},
        {sensor, QDate(2027, 3, 1), "Calibrated 2026-03-01, certificate K-1234, due 2027-03-01"},
        {sensor, QDate(2027, 3, 2), "Calibration overdue since 2027-03-01"},
        {TSensor{7, QDate(2026, 1, 1), QDate(2026, 7, 1), {}, {}, {}}, QDate(2026, 2, 1),
         "Calibrated 2026-01-01, due 2026-07-01"},
        {std::nullopt, QDate(2026, 6, 1), "Sensor not in the register"},
    };
    for (const auto& s : statuses)
        EXPECT_EQ(CalibrationStatusText(s.sensor, s.recorded), QString::fromUtf8(s.text));
}

TEST_P(Backends, VerifyFindsBytesThatNoLongerHaveTheirHash) {
    SKIP_WITHOUT_SERVER();
    std::unique_ptr<TArchive> store = OpenArchive();
    ASSERT_TRUE(store);
    std::vector<TArchiveEntry> entries;
    for (uint32_t serial : {1u, 2u, 3u}) {
        entries.push_back(Entry(serial, QDate(2026, 1, 1), 200));
        TAddOutcome outcome{};
        ASSERT_TRUE(store->Add(entries.back(), outcome));
    }
    std::vector<TVerifyFailure> failures;
    qint64 checked = 0;
    ASSERT_TRUE(store->Verify(failures, checked));
    EXPECT_EQ(checked, 3);
    EXPECT_TRUE(failures.empty());
    // Replaces the second test's stored bytes directly in the database. The blob literal differs
    // by back end: a bytea cast on PostgreSQL, an x'…' literal on SQLite.
    Exec(QStringLiteral("UPDATE ped_files SET bytes = %1 WHERE test_id = %2")
             .arg(Postgres() ? QStringLiteral("'\\x5045441a'::bytea") : QStringLiteral("x'5045441a'"))
             .arg(entries[1].Id));
    ASSERT_TRUE(store->Verify(failures, checked));
    // Only that test fails; the failure gives its Id, its stored hash and the hash of the bytes
    // now found.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Id, entries[1].Id);
    EXPECT_EQ(failures[0].Sha256, entries[1].Sha256);
    EXPECT_EQ(failures[0].Actual, Sha256Hex(QByteArray::fromHex("5045441a")));
}

TEST_P(Backends, OlderSchemasComeForward) {
    SKIP_WITHOUT_SERVER();
    // Covers every older schema from version 1 up.
    for (int version = 1; version < CurrentSchemaVersion; ++version) {
        SCOPED_TRACE(version);
        const QString url = NewArchiveUrl();
        TArchiveEntry entry = Entry(42, QDate(2026, 3, 5), 250, QString::fromUtf8("ΣΊΣΥΦΟΣ"));
        // The same test twice, from before one entry per test: both stay.
        TArchiveEntry twice = Entry(42, QDate(2026, 3, 6), 250);
        {
            // Opening at an explicit older version creates the archive at that schema.
            std::unique_ptr<TArchive> old = OpenArchive({.SchemaVersion = version}, url);
            ASSERT_TRUE(old);
            EXPECT_EQ(old->SchemaVersion(), version);
            TAddOutcome outcome{};
            ASSERT_TRUE(old->Add(entry, outcome));
            ASSERT_TRUE(old->Add(twice, outcome));
            // The older schemas keep both downloads as separate entries.
            ASSERT_EQ(outcome, TAddOutcome::Added);
            std::optional<TSensor> sensor;
            // FindSensor succeeds with nothing found on a schema that has no register.
            ASSERT_TRUE(old->FindSensor(42, sensor)) << "an archive without a register knows no sensor";
            EXPECT_FALSE(sensor);
        }
        std::unique_ptr<TArchive> readOnly = OpenArchive({.ReadOnly = true}, url);
        ASSERT_TRUE(readOnly);
        // A read-only open must leave the schema as it is.
        EXPECT_EQ(readOnly->SchemaVersion(), version) << "reading never changes the schema";
        std::unique_ptr<TArchive> current = OpenArchive({}, url);
        ASSERT_TRUE(current);
        // An ordinary open brings the schema up to CurrentSchemaVersion.
        EXPECT_EQ(current->SchemaVersion(), CurrentSchemaVersion);
        TArchiveEntry kept;
        ASSERT_TRUE(current->Get(entry.Sha256, kept));
        EXPECT_EQ(kept.Ped, entry.Ped);
        std::vector<TListRow> rows;
        // "42.ped" is found, lower-cased, in both older entries' file names, so the upgrade
        // indexed their texts.
        ASSERT_TRUE(current->List({.Text = QStringLiteral("42.ped")}, rows));
        EXPECT_EQ(rows.size(), 2u) << "the tests archived before are found by their texts";
        ASSERT_TRUE(current->List({.Text = QString::fromUtf8("σίσυφος")}, rows));
        ASSERT_EQ(rows.size(), 1u) << "and their texts are folded";
        EXPECT_EQ(rows[0].Id, entry.Id);
        TArchiveEntry third = Entry(42, QDate(2026, 3, 7), 250);
        TAddOutcome outcome{};
        ASSERT_TRUE(current->Add(third, outcome));
        EXPECT_EQ(outcome, TAddOutcome::AlreadyPresent);
        // After the upgrade a third download counts as present and is joined to the first of the
        // two entries.
        EXPECT_EQ(third.Id, entry.Id) << "the first of the two has the test's content";
        // The sensor register can be used after the upgrade.
        ASSERT_TRUE(current->SetSensor({42, QDate(2026, 1, 1), QDate(2027, 1, 1), {}, {}, {}}));
    }
}

TEST_P(Backends, NewerSchemaIsRefusedNamingTheArchive) {
    SKIP_WITHOUT_SERVER();
    ASSERT_TRUE(OpenArchive());
    // Sets a version newer than this program knows.
    Exec(QStringLiteral("UPDATE schema_version SET version = %1").arg(CurrentSchemaVersion + 1));
    // A password in the URL is never shown (the test server trusts every connection).
    const QString url =
        Postgres() ? QString(Url).replace(QStringLiteral("tarvix@"), QStringLiteral("tarvix:s3cret@")) : Url;
    for (const bool readOnly : {false, true}) {
        std::unique_ptr<TArchive> opened;
        const TArchiveResult result = TArchive::Open(url, opened, {.ReadOnly = readOnly});
        EXPECT_EQ(result, TArchiveCode::NewerSchema);
        EXPECT_FALSE(opened);
        TDatabaseUrl parsed;
        QString problem;
        ASSERT_TRUE(ParseDatabaseUrl(url, parsed, problem));
        // Display() of the parsed URL leaves out the password. The message must still quote the
        // archive as Url, give the version found, and never contain "s3cret".
        const QString message = ArchiveMessage(result, parsed.Display());
        EXPECT_TRUE(message.contains(QStringLiteral("\"%1\"").arg(Url))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("schema version %1").arg(CurrentSchemaVersion + 1)));
        EXPECT_FALSE(message.contains(QStringLiteral("s3cret")));
    }
}

TEST_P(Backends, LockedArchiveIsWaitedForThenRefused) {
    SKIP_WITHOUT_SERVER();
    // A 300 ms busy time-out keeps the wait short.
    std::unique_ptr<TArchive> store = OpenArchive({.BusyTimeoutMs = 300});
    ASSERT_TRUE(store);
    // Another program holds the write lock for longer than the wait.
    TDatabaseUrl parsed;
    QString problem;
    ASSERT_TRUE(ParseDatabaseUrl(Url, parsed, problem));
    {
        QSqlDatabase holder = AddConnection(parsed, QStringLiteral("holder"), 100);
        ASSERT_TRUE(holder.open());
        QSqlQuery lock(holder);
        // BEGIN IMMEDIATE takes SQLite's write lock at once. On PostgreSQL a plain BEGIN followed
        // by an exclusive table lock keeps other writers out of tests.
        ASSERT_TRUE(lock.exec(Postgres() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE")));
        if (Postgres()) {
            ASSERT_TRUE(lock.exec(QStringLiteral("LOCK TABLE tests IN EXCLUSIVE MODE")));
        }
        TArchiveEntry entry = Entry(1, QDate(2026, 1, 1), 200);
        TAddOutcome outcome{};
        QElapsedTimer waited;
        waited.start();
        const TArchiveResult locked = store->Add(entry, outcome);
        EXPECT_EQ(locked, TArchiveCode::Busy) << locked.Reason().toStdString();
        // 250 rather than 300 leaves a margin for timer granularity.
        EXPECT_GE(waited.elapsed(), 250) << "the busy time-out is waited for";
        EXPECT_TRUE(ArchiveMessage(locked, store->Display()).contains(QStringLiteral("locked")));
        // Releasing the lock makes the next Add succeed.
        ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
        EXPECT_TRUE(store->Add(entry, outcome)) << "the archive is usable once the lock is gone";
    }
    // Done after the block, so no handle to "holder" remains.
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
}

TEST_P(Backends, ServerGoingAwayBetweenTwoAddsIsTold) {
    if (!Postgres())
        GTEST_SKIP() << "a file does not go away";
    SKIP_WITHOUT_SERVER();
    std::unique_ptr<TArchive> store = OpenArchive();
    ASSERT_TRUE(store);
    TArchiveEntry first = Entry(1, QDate(2026, 1, 1), 200), second = Entry(2, QDate(2026, 1, 2), 200);
    TAddOutcome outcome{};
    ASSERT_TRUE(store->Add(first, outcome));
    // Stops the shared server; SharedServer will start a new one for the next case.
    Server->Stop();
    const TArchiveResult lost = store->Add(second, outcome);
    // An archive that is already open reports ConnectionLost; a new Open reports Unreachable.
    EXPECT_EQ(lost, TArchiveCode::ConnectionLost) << lost.Reason().toStdString();
    EXPECT_TRUE(ArchiveMessage(lost, store->Display()).contains(store->Display()));
    std::unique_ptr<TArchive> again;
    EXPECT_EQ(TArchive::Open(Url, again), TArchiveCode::Unreachable);
}

// The two instances are named SQLite and PostgreSQL.
INSTANTIATE_TEST_SUITE_P(On, Backends, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "PostgreSQL" : "SQLite"; });

// Faults of the file itself: SQLite only.
class SqliteFile : public testing::Test {
protected:
    // Declared before Path, whose initialiser uses it; members are initialised in declaration
    // order.
    QTemporaryDir Dir;
    QString Path = Dir.filePath(QStringLiteral("archive.sqlite"));
};

TEST_F(SqliteFile, DamagedFileIsRefusedAndLeftAsItIs) {
    // Two unusable files: 8 KiB of a single byte value, and the 16-byte SQLite header text
    // followed by bytes that cannot form a valid header.
    const QByteArray contents[] = {
        QByteArray(8192, '\x5a'),
        QByteArray("SQLite format 3", 16) + QByteArray(4080, '\xff'),
    };
    for (const QByteArray& bytes : contents) {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        for (const bool readOnly : {false, true}) {
            std::unique_ptr<TArchive> opened;
            // Refused as Damaged in both modes.
            EXPECT_EQ(TArchive::Open(Path, opened, {.ReadOnly = readOnly}), TArchiveCode::Damaged);
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file is unchanged, and no write-ahead log file has appeared beside it.
        EXPECT_EQ(file.readAll(), bytes);
        EXPECT_FALSE(QFile::exists(Path + QStringLiteral("-wal")));
    }
}

TEST_F(SqliteFile, UnreachableFilesAreTold) {
    // An empty regular file named "plain".
    QFile plain(Dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString urls[] = {
        Dir.filePath(QStringLiteral("missing/archive.sqlite")),         // a folder that is not there
        Dir.filePath(QStringLiteral("plain/archive.sqlite")),           // a path through a regular file
        QStringLiteral("sqlite://") + Dir.filePath(QStringLiteral("")), // a folder
    };
    for (const QString& url : urls) {
        std::unique_ptr<TArchive> opened;
        EXPECT_EQ(TArchive::Open(url, opened), TArchiveCode::Unreachable) << url.toStdString();
    }
    std::unique_ptr<TArchive> opened;
    // A missing file opened read-only, or without Create, is NotFound.
    EXPECT_EQ(TArchive::Open(Path, opened, {.ReadOnly = true}), TArchiveCode::NotFound);
    EXPECT_EQ(TArchive::Open(Path, opened, {.Create = false}), TArchiveCode::NotFound);
    EXPECT_FALSE(QFile::exists(Path)) << "no archive is made where none is to be made";
}

// The text index is written with the tests' texts: it finds what it would find if built anew
// from them, after adds and after the details changed twice.
TEST_F(SqliteFile, TextIndexKeepsInStepWithTheTests) {
    std::unique_ptr<TArchive> store;
    ASSERT_TRUE(TArchive::Open(Path, store));
    std::vector<TArchiveEntry> entries;
    for (const char* make : {"Volvo", "Scania", "MAN"}) {
        entries.push_back(
            Entry(uint32_t(entries.size() + 1), QDate(2026, 1, 1), 200, QString::fromUtf8(make)));
        TAddOutcome outcome{};
        ASSERT_TRUE(store->Add(entries.back(), outcome));
    }
    TTestRecord details = entries[0].Details;
    details.Make = QStringLiteral("Tatra");
    // The make is replaced, then the operator in a second update.
    ASSERT_TRUE(store->UpdateDetails(entries[0].Sha256, details));
    details.Operator = QStringLiteral("Zoe");
    ASSERT_TRUE(store->UpdateDetails(entries[0].Sha256, details));
    // Closes the archive before the file is opened directly below.
    store.reset();

    // A separate connection named "index" on the same file.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("index"));
    db.setDatabaseName(Path);
    ASSERT_TRUE(db.open());
    // "vol" comes from the replaced make, "tat" and "zoe" from the new details, "sca" and "man"
    // from the untouched entries, and ".pe" from every file name.
    const QStringList trigrams = {QStringLiteral("vol"), QStringLiteral("tat"), QStringLiteral("zoe"),
                                  QStringLiteral("sca"), QStringLiteral("man"), QStringLiteral(".pe")};
    const auto found = [&] {
        QList<QList<qint64>> rows;
        for (const QString& trigram : trigrams) {
            QSqlQuery q(db);
            // A quoted phrase in MATCH searches the FTS table for that trigram; the rowids are
            // test Ids, as the "zoe" check shows.
            EXPECT_TRUE(
                q.exec(QStringLiteral("SELECT rowid FROM tests_search WHERE tests_search MATCH '\"%1\"'"
                                      " ORDER BY rowid")
                           .arg(trigram)));
            rows.emplaceBack();
            while (q.next())
                rows.back() << q.value(0).toLongLong();
        }
        return rows;
    };
    const QList<QList<qint64>> kept = found();
    EXPECT_TRUE(kept[0].isEmpty()) << "the replaced make is out of the index";
    EXPECT_EQ(kept[2], QList<qint64>{entries[0].Id});
    QSqlQuery rebuild(db);
    // FTS5's 'rebuild' command rebuilds the index from its content. The same rowids after it show
    // the index was kept in step.
    ASSERT_TRUE(rebuild.exec(QStringLiteral("INSERT INTO tests_search (tests_search) VALUES ('rebuild')")));
    EXPECT_EQ(found(), kept);
    db.close();
    // The handle is released before removeDatabase.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("index"));
}

// A PED file rewritten in place while it is archived: what is stored is what was read, and it has
// the hash stored with it.
TEST_F(SqliteFile, FileChangingWhileArchivedKeepsBytesAndHashTogether) {
    std::unique_ptr<TArchive> store;
    ASSERT_TRUE(TArchive::Open(Path, store));
    const QString ped = Dir.filePath(QStringLiteral("busy.PED"));
    // Two versions of the same test that differ only in their peak.
    const QByteArray versions[] = {PedBytes(1, QDate(2026, 1, 1), 200), PedBytes(1, QDate(2026, 1, 1), 400)};
    {
        QFile file(ped);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(versions[0]);
    }
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        QFile file(ped);
        // Unbuffered, so each 64-byte piece reaches the file at once.
        if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            return;
        for (int i = 0; !stop; ++i) {
            const QByteArray& bytes = versions[i % 2];
            for (qsizetype at = 0; at < bytes.size() && !stop;
                 at += 64) { // in small pieces: reads see halves
                file.seek(at);
                file.write(bytes.mid(at, 64));
            }
        }
    });
    int added = 0;
    for (int i = 0; i < 200; ++i) {
        TArchiveEntry entry;
        // A read that fails, for example of a half-written file, is skipped.
        if (!ReadEntry(ped, {}, std::nullopt, entry))
            continue;
        TAddOutcome outcome{};
        ASSERT_TRUE(store->Add(entry, outcome));
        // Only new entries are counted; AlreadyPresent adds nothing.
        added += outcome == TAddOutcome::Added;
    }
    // The writer is stopped and joined before the checks.
    stop = true;
    writer.join();
    EXPECT_GT(added, 1) << "the file did change while it was archived";
    std::vector<TVerifyFailure> failures;
    qint64 checked = 0;
    ASSERT_TRUE(store->Verify(failures, checked));
    // Every stored entry verifies: the bytes kept are the bytes that were hashed.
    EXPECT_EQ(checked, added);
    EXPECT_TRUE(failures.empty());
}

TEST(DatabaseUrls, AreReadOrRefused) {
    const struct {
        const char* text;
        bool ok;
        TDatabaseUrl::TKind kind;
        const char* display;
    } cases[] = {
        {"/var/lib/a.sqlite", true, TDatabaseUrl::TKind::Sqlite, "/var/lib/a.sqlite"},
        {"sqlite:///var/lib/a.sqlite", true, TDatabaseUrl::TKind::Sqlite, "/var/lib/a.sqlite"},
        {"postgresql://ann:pw@db.example:5433/tests", true, TDatabaseUrl::TKind::Postgres,
         "postgresql://ann@db.example:5433/tests"},
        {"postgres://ann@db.example/tests?sslmode=require", true, TDatabaseUrl::TKind::Postgres,
         "postgresql://ann@db.example/tests?sslmode=require"},
        {"postgresql://ann:pw@db.example/tests?sslmode=x;host=evil", false, {}, nullptr},
        {"postgresql://ann:pw@db.example/tests?options=-c", false, {}, nullptr},
        {"postgresql://ann:pw@db.example/", false, {}, nullptr},
        {"mysql://ann@db.example/tests", false, {}, nullptr},
        {"", false, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TDatabaseUrl url;
        QString problem;
        ASSERT_EQ(ParseDatabaseUrl(QString::fromUtf8(c.text), url, problem), c.ok);
        if (!c.ok) {
            // The refusal message must not contain the password "pw".
            EXPECT_FALSE(problem.contains(QStringLiteral("pw"))) << problem.toStdString();
            continue;
        }
        EXPECT_EQ(url.Kind, c.kind);
        EXPECT_EQ(url.Display(), QString::fromUtf8(c.display));
    }
}

} // namespace

int main(int argc, char** argv) {
    // Runs under a QCoreApplication; AfterRun destroys the shared PostgreSQL server before the
    // program exits.
    return RunQtTests<QCoreApplication>(argc, argv, {.AfterRun = [] { Server.reset(); }});
}
