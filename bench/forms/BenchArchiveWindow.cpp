// The Archive window's budgets, measured once each and printed beside the budget:
//   - the window opened on 100,000 archived tests, from the click to the painted table: at most
//     300 ms;
//   - a trend of 10,000 of them, from choosing the tab to the painted graph: at most 200 ms.
// Usage: bench_archive_window [--tests N] [--archive FILE]   (an archive FILE made before is
// used as it is; N tests are archived into a new one otherwise, which takes a few minutes)
// Exit status 1 when a budget is exceeded.

#include "archive/Archive.h"
#include "forms/ArchiveForm.h"
#include "forms/ArchiveLink.h"
#include "forms/ArchiveTableModel.h"
#include "support/PedBytes.h"
#include "widgets/TrendView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

namespace {

// Tests of 200 sensors over ten years (about 10,000 a year at 100,000), each its own bytes.
bool Fill(const QString& path, int count) {
    std::unique_ptr<archive::TArchive> store;
    if (!archive::TArchive::Open(path, store))
        return false;
    std::mt19937 random(7);
    const char* makes[] = {"Varda Tern", "Oskar Lyra", "Halden V4", "Brem 3"};
    for (int i = 0; i < count; ++i) {
        const QDate date = QDate(2016, 1, 1).addDays(int(random() % 3650));
        QByteArray ped = PedOfBrakeTest(1 + i % 200, date.year(), date.month(), date.day(),
                                        100 + random() % 4000 / 10.0, 200);
        ped[16] = char(i / 1000 % 60);
        ped[17] = char(i % 1000 % 256);
        ped[18] = char(i % 1000 / 256);
        TTestRecord details;
        details.Make = QString::fromLatin1(makes[i % 4]);
        details.Operator = QStringLiteral("Operator %1").arg(i % 17);
        archive::TArchiveEntry entry;
        archive::TAddOutcome outcome;
        if (!archive::MakeEntry(ped, QStringLiteral("/srv/tests/t%1.PED").arg(i), details, {}, std::nullopt,
                                entry) ||
            !store->Add(entry, outcome))
            return false;
        if (i % 10000 == 9999)
            std::fprintf(stderr, "%d tests archived\n", i + 1);
    }
    return true;
}

// Runs the event loop until `done` or 60 s.
template <typename TDone> bool Await(TDone done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return done();
}

bool Report(const char* what, double ms, double budget) {
    std::printf("%-58s %8.1f ms   (budget %.0f ms)  %s\n", what, ms, budget, ms <= budget ? "ok" : "OVER");
    return ms <= budget;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int count = 100000;
    QString path;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--tests"))
            count = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--archive"))
            path = args[i + 1];
    }
    QTemporaryDir dir;
    if (path.isEmpty())
        path = dir.filePath(QStringLiteral("archive.sqlite"));
    if (!QFileInfo::exists(path) && !Fill(path, count)) {
        std::fprintf(stderr, "the archive could not be filled\n");
        return 2;
    }
    bool ok = true;
    {
        std::unique_ptr<archive::TArchive> store;
        std::vector<archive::TListRow> rows;
        QElapsedTimer listing;
        if (archive::TArchive::Open(path, store)) {
            listing.start();
            (void)store->List({}, rows);
            std::printf("%-58s %8.1f ms\n", "the archive's list of them all (no budget)",
                        double(listing.nsecsElapsed()) / 1e6);
        }
    }
    TArchiveLink link(path);
    // Opened once before: the connection and the file's pages are ready, as in a session.
    link.Run<int>(nullptr, [](archive::TArchive&) { return 0; }, {});
    Await([&] { return link.Pending() == 0; });

    QElapsedTimer timer;
    timer.start();
    auto* form = new TArchiveForm(link);
    bool first = false, listed = false;
    QObject::connect(form, &TArchiveForm::FirstRowsListed, [&] { first = true; });
    QObject::connect(form, &TArchiveForm::Listed, [&] { listed = true; });
    form->show();
    Await([&] { return first || listed; });
    form->Table().viewport()->repaint();
    const double table = double(timer.nsecsElapsed()) / 1e6;
    Await([&] { return listed; });
    form->Table().viewport()->repaint();
    const double whole = double(timer.nsecsElapsed()) / 1e6;
    std::printf("%d tests listed\n", form->Model().rowCount());
    ok &= Report("Archive window: click to painted table", table, 300);
    std::printf("%-58s %8.1f ms\n", "  ... and to the whole list painted (no budget)", whole);

    // A year of them: the trend's filter.
    form->FromEdit().setDate(QDate(2020, 1, 1));
    form->ToEdit().setDate(QDate(2020, 12, 31));
    form->FromCheck().setChecked(true);
    form->ToCheck().setChecked(true);
    Await([&] { return link.Pending() == 0; });
    bool drawn = false;
    QObject::connect(form, &TArchiveForm::TrendDrawn, [&] { drawn = true; });
    timer.restart();
    form->Tabs().setCurrentIndex(1);
    Await([&] { return drawn; });
    form->Trend().repaint();
    const double trend = double(timer.nsecsElapsed()) / 1e6;
    std::printf("%zu tests in the trend\n", form->Trend().Trend() ? form->Trend().Trend()->Count() : 0);
    ok &= Report("Trend: tab chosen to painted graph", trend, 200);
    delete form;
    return ok ? 0 : 1;
}
