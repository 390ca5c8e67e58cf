// The test archive's budgets, measured once each and printed beside the budget:
//   - archiving 10,000 tests of 600 samples into a new SQLite archive (each in its own
//     transaction, analysis and hashing included): at most 15 s;
//   - filtered lists over 100,000 archived tests: at most 50 ms each;
//   - the same lists on a private PostgreSQL server (measured and reported; no budget).
// Usage: bench_archive [--tests N] [--no-postgres] [--archive FILE]   (N archived tests for the
// lists, 100,000; an SQLite archive FILE filled before is measured as it is, a new one is kept)
// Exit status 1 when a budget is exceeded.

#include "archive/Archive.h"
#include "support/PedBytes.h"
#include "support/PostgresServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>

namespace {

using namespace archive;

// Twenty entries, matching the random() % 20 index in FleetTest.
const char* const Makes[] = {"Volvo FH",      "Volvo FM",      "Scania R",        "Scania S",
                             "MAN TGX",       "MAN TGS",       "DAF XF",          "DAF CF",
                             "Iveco S",       "Renault T",     "Mercedes Actros", "Mercedes Arocs",
                             "Ford F-Max",    "Isuzu N",       "Fuso Canter",     "Tatra Phoenix",
                             "Kenworth T680", "Peterbilt 579", "Freightliner M2", "Mack Anthem"};

// The i-th test of a reproducible fleet: 200 sensors, ten years, peaks of 100 to 500 N.
TArchiveEntry FleetTest(int i, std::mt19937& random, const std::optional<analysis::TProfile>& profile) {
    // Days 0 to 3649 after 2016-01-01 spread the tests over about ten years. The last of them
    // falls in 2025, the year the lists filter on.
    const int day = int(random() % 3650);
    const QDate date = QDate(2016, 1, 1).addDays(day);
    // random() % 4000 gives 0 to 3999, and divided by ten 0 to 399.9, so peaks run from 100 to
    // 499.9 N.
    const double peak = 100 + random() % 4000 / 10.0;
    // Serial numbers run from 1 to 200 and repeat every 200 tests, so sensor 17 gets every 200th
    // test.
    QByteArray ped = PedOfBrakeTest(1 + i % 200, date.year(), date.month(), date.day(), peak);
    // Seconds and milliseconds of the download time: every test's bytes differ.
    ped[16] = char(i / 1000 % 60);
    ped[17] = char(i % 1000 % 256);
    ped[18] = char(i % 1000 / 256);
    TTestRecord details;
    // Each test takes six random() draws, always in the same order. A generator with the same seed
    // therefore reproduces the same fleet, and main relies on this for the PostgreSQL archive.
    details.Make = QString::fromUtf8(Makes[random() % 20]);
    details.Registration = QStringLiteral("REG-%1").arg(random() % 5000);
    // These are the texts the lists search: operators 0 to 29 and sites 0 to 7, so "site" matches
    // every test.
    details.Operator = QStringLiteral("Operator %1").arg(random() % 30);
    details.Site = QStringLiteral("Site %1").arg(random() % 8);
    TArchiveEntry entry;
    // A failed entry is reported but still returned, and Fill then tries to archive it.
    if (!MakeEntry(ped, QStringLiteral("/data/tests/t%1.PED").arg(i), details, {}, profile, entry))
        std::fprintf(stderr, "test %d is no PED file\n", i);
    return entry;
}

std::optional<analysis::TProfile> PeakProfile() {
    analysis::TProfile profile;
    // The single rule limits every application's peak to 300 N. If parsing fails, there is no
    // profile and the tests are archived without one.
    if (!analysis::ParseProfile(R"({"name": "Peak at most 300 N", "rules": [{"metric": "peak",
            "application": "each", "comparison": "<=", "limit": 300, "unit": "N"}]})",
                                QStringLiteral("peak.json"), profile))
        return std::nullopt;
    return profile;
}

bool Line(const char* what, double value, const char* unit, double budget) {
    // A budget of zero or less means none: the line prints without a budget and always counts as
    // within.
    const bool within = budget <= 0 || value <= budget;
    if (budget > 0)
        std::printf("%-62s %10.1f %s   budget %6.0f %s  %s\n", what, value, unit, budget, unit,
                    within ? "ok" : "OVER");
    else
        std::printf("%-62s %10.1f %s\n", what, value, unit);
    return within;
}

// Archives tests first..last-1; false on the first failure.
bool Fill(TArchive& store, int first, int last, std::mt19937& random) {
    // The profile is parsed once per fill, not once per test.
    const std::optional<analysis::TProfile> profile = PeakProfile();
    for (int i = first; i < last; ++i) {
        TArchiveEntry entry = FleetTest(i, random, profile);
        TAddOutcome outcome{};
        // The first failure prints the archive's message and reason and stops the fill, which main
        // turns into exit status 2.
        if (const TArchiveResult added = store.Add(entry, outcome); !added) {
            std::fprintf(
                stderr, "archiving failed: %s\n",
                qPrintable(ArchiveMessage(added, store.Display()) + QLatin1Char(' ') + added.Reason()));
            return false;
        }
    }
    return true;
}

// The median of five runs of each list, in milliseconds.
bool MeasureLists(TArchive& store, const char* where, double budgetMs) {
    const struct {
        const char* name;
        TListFilter filter;
    } lists[] = {
        {"one sensor, one year", {.SerialNo = 17, .From = QDate(2025, 1, 1), .To = QDate(2025, 12, 31)}},
        {"failed tests of one month",
         {.From = QDate(2025, 6, 1), .To = QDate(2025, 6, 30), .Verdict = QStringLiteral("fail")}},
        {"vehicle text in one year",
         {.Vehicle = QStringLiteral("scania r"), .From = QDate(2024, 1, 1), .To = QDate(2024, 12, 31)}},
        {"text anywhere, first 1,000", {.Text = QStringLiteral("operator 7"), .Limit = 1000}},
        {"text anywhere, all", {.Text = QStringLiteral("operator 7")}},
        {"text in every test, first 1,000", {.Text = QStringLiteral("site"), .Limit = 1000}},
        {"two letters anywhere, first 1,000", {.Text = QStringLiteral("t5"), .Limit = 1000}},
        {"vehicle text anywhere", {.Vehicle = QStringLiteral("scania r")}},
        {"newest 1,000 by date", {.Descending = true, .Limit = 1000}},
        {"overdue sensors, by peak",
         {.Calibration = TCalibration::Overdue, .SortBy = TColumn::Peak, .Limit = 1000}},
    };
    bool within = true;
    for (const auto& list : lists) {
        std::vector<double> times;
        size_t rows = 0;
        // Each list runs five times. After sorting, times[2] is the median, so one slow run such
        // as a cold first one does not decide the line.
        for (int run = 0; run < 5; ++run) {
            std::vector<TListRow> found;
            QElapsedTimer timer;
            timer.start();
            // A failed list ends the measurement with false, which main counts like an exceeded
            // budget.
            if (!store.List(list.filter, found))
                return false;
            times.push_back(timer.nsecsElapsed() / 1e6);
            rows = found.size();
        }
        std::sort(times.begin(), times.end());
        const QByteArray what = QStringLiteral("%1 list: %2 (%3 rows)")
                                    .arg(QLatin1String(where), QLatin1String(list.name))
                                    .arg(rows)
                                    .toUtf8();
        // Line comes before the && so every list is printed even after one was over budget.
        within = Line(what.constData(), times[2], "ms", budgetMs) && within;
    }
    std::vector<TTrendPoint> points;
    QElapsedTimer timer;
    timer.start();
    // The trend is timed once, not as a median of five runs.
    if (!store.Trend({.SerialNo = 17}, TTrendFigure::Peak, points))
        return false;
    const QByteArray what = QStringLiteral("%1 trend: peak of one sensor (%2 points)")
                                .arg(QLatin1String(where))
                                .arg(points.size())
                                .toUtf8();
    return Line(what.constData(), timer.nsecsElapsed() / 1e6, "ms", budgetMs) && within;
}

// Whether the archive's schema could install pg_trgm and index the texts with it.
bool HasTrigramIndex(const TPostgresServer& server) {
    TDatabaseUrl url;
    QString problem;
    if (!ParseDatabaseUrl(server.Url(QStringLiteral("bench")), url, problem))
        return false;
    bool found = false;
    {
        QSqlDatabase db = AddConnection(url, QStringLiteral("probe"), 1000);
        QSqlQuery q(db);
        found =
            db.open() &&
            q.exec(QStringLiteral("SELECT count(*) FROM pg_indexes WHERE indexname = 'tests_search_trgm'")) &&
            q.next() && q.value(0).toInt() == 1;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return found;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int total = 100000;
    // Index 0 is the program's own name, hence at > 0. Counts under 10,000 are raised to 10,000
    // because the first 10,000 tests are the budgeted fill.
    if (const qsizetype at = args.indexOf(QStringLiteral("--tests")); at > 0 && at + 1 < args.size())
        total = std::max(10000, args[at + 1].toInt());
    // The temporary directory, and the default archive inside it, are deleted when main returns; a
    // FILE given with --archive is kept.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("archive.sqlite"));
    if (const qsizetype at = args.indexOf(QStringLiteral("--archive")); at > 0 && at + 1 < args.size())
        path = args[at + 1];
    // An existing file is measured as it is, with no fill and no sensor register.
    const bool filled = QFileInfo::exists(path);
    std::unique_ptr<TArchive> store;
    if (!TArchive::Open(path, store))
        return 2;
    std::mt19937 random(11);
    bool within = true;

    QElapsedTimer timer;
    if (!filled) {
        timer.start();
        if (!Fill(*store, 0, 10000, random))
            return 2;
        within =
            Line("SQLite: archive 10,000 tests of 600 samples", timer.elapsed() / 1000.0, "s ", 15) && within;
        timer.restart();
        // Continuing with the same generator keeps the fleet identical to a single fill from 0 to
        // total.
        if (!Fill(*store, 10000, total, random))
            return 2;
        Line(QStringLiteral("SQLite: archive %1 more (the list's archive)")
                 .arg(total - 10000)
                 .toUtf8()
                 .constData(),
             timer.elapsed() / 1000.0, "s ", 0);
        // The second date is 2024-01-01 plus five days per serial: 2024-01-06 for serial 1 up to
        // 750 days later for serial 150. Serials 151 to 200 get no entry, and failures are
        // ignored.
        for (uint32_t serial = 1; serial <= 150; ++serial) // a register where some are overdue
            (void)store->SetSensor(
                {serial, QDate(2023, 1, 1), QDate(2024, 1, 1).addDays(serial * 5), {}, {}, {}});
    }
    within = MeasureLists(*store, "SQLite", 50) && within;

    if (args.contains(QStringLiteral("--no-postgres")))
        return within ? 0 : 1;
    TPostgresServer server;
    // A server that cannot start prints why and leaves the exit status to the SQLite budgets.
    if (!server.Start() || !server.CreateDatabase(QStringLiteral("bench"))) {
        std::printf("PostgreSQL: not measured (%s)\n", qPrintable(server.Problem));
        return within ? 0 : 1;
    }
    std::unique_ptr<TArchive> shared;
    if (!TArchive::Open(server.Url(QStringLiteral("bench")), shared))
        return 2;
    // The same seed gives the same tests as the SQLite fill, so both archives hold the same fleet.
    std::mt19937 again(11);
    timer.restart();
    if (!Fill(*shared, 0, total, again))
        return 2;
    Line(QStringLiteral("PostgreSQL: archive %1 tests").arg(total).toUtf8().constData(),
         timer.elapsed() / 1000.0, "s ", 0);
    for (uint32_t serial = 1; serial <= 150; ++serial)
        (void)shared->SetSensor(
            {serial, QDate(2023, 1, 1), QDate(2024, 1, 1).addDays(serial * 5), {}, {}, {}});
    std::printf("PostgreSQL: trigram index on the searched texts: %s\n",
                HasTrigramIndex(server) ? "yes" : "no");
    // The result is ignored because the PostgreSQL lists have no budget.
    MeasureLists(*shared, "PostgreSQL", 0);
    return within ? 0 : 1;
}
