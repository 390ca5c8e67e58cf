// The forms on a real X server (Xvfb): the title bars read exactly the windows' captions (as
// the window system holds them, WM_NAME and _NET_WM_NAME read back with xprop), and the README's
// screenshots, taken from the server with the stock Debian fonts and checked for cut captions.
// TARVIX_UPDATE_SCREENSHOTS=1 also writes them to docs/screenshots/.
#include "FormFit.h"

#include "archive/Archive.h"
#include "data/Messages.h"
#include "data/Tarvixdata.h"
#include "files/PedFile.h"
#include "files/Registrysettings.h"
#include "forms/AboutForm.h"
#include "forms/ArchiveForm.h"
#include "forms/ArchiveLink.h"
#include "forms/CompareForm.h"
#include "forms/Dialogs.h"
#include "forms/DownloadWizardForm.h"
#include "forms/MainForm.h"
#include "forms/PrintForm.h"
#include "support/QtTestMain.h"
#include "support/TestForms.h"
#include "support/XvfbServer.h"
#include "translations/Language.h"
#include "widgets/Chart.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

TXvfbServer XServer;

class OnX : public testing::Test {
protected:
    void SetUp() override {
        // Skips instead of failing when the server is unusable, and the skip message carries the
        // server's own reason.
        if (!XServer.Problem.isEmpty())
            GTEST_SKIP() << "no X server for this test: " << XServer.Problem.toStdString();
        // Requires Qt's xcb platform; on any other platform the title and grab checks would not
        // look at a window the X server holds.
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // The forms are made fresh for each test, after Screenshot::SetUp has installed the case's
        // language, and destroyed in TearDown.
        CreateForms();
    }
    void TearDown() override { DestroyForms(); }
};

// The title as the window system holds it: "WM_NAME | _NET_WM_NAME".
QString TitleOnServer(QWidget* window) {
    // Waits until the server has exposed the window, so its title properties are set before xprop
    // reads them by window id.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("WM_NAME"), QStringLiteral("_NET_WM_NAME")});
    // A ten-second limit keeps a hung xprop from stalling the run; the returned text then matches
    // no caption, so the test fails with a readable reason.
    if (!xprop.waitForFinished(10000))
        return QStringLiteral("(xprop did not answer)");
    QStringList titles;
    for (const QString& line : QString::fromUtf8(xprop.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // Takes the text between the first and the last quote, so quotes inside a title stay in
        // it; lines with fewer than two quotes, such as a property that is not set, are ignored.
        const qsizetype first = line.indexOf(QLatin1Char('"'));
        const qsizetype last = line.lastIndexOf(QLatin1Char('"'));
        if (first >= 0 && last > first)
            titles << line.mid(first + 1, last - first - 1);
    }
    // With both properties set this gives, for example, "Print | Print"; a missing property leaves
    // a single title, which the caller's comparison rejects.
    return titles.join(QStringLiteral(" | "));
}

// Runs `modal`, which shows a modal window and waits for it; `inspect` sees that window, which
// is then closed.
void WithModal(const std::function<void()>& modal, const std::function<void(QWidget*)>& inspect) {
    QTimer poll;
    poll.setInterval(20);
    // The timer is started before `modal` because `modal` blocks in its own event loop; inside
    // that loop the timer fires every 20 ms until a modal widget is active.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* window = QApplication::activeModalWidget()) {
            poll.stop();
            // `inspect` sees the window while it is still shown; closing it afterwards ends the
            // modal loop, so `modal` returns.
            inspect(window);
            window->close();
        }
    });
    poll.start();
    modal();
}

// One title check: the case name, the caption expected, and a function that shows the window,
// hands it to the check and closes it again.
struct TTitleCase {
    const char* Name;
    const char* Title;
    std::function<void(const std::function<void(QWidget*)>&)> Show;
};

// For modeless windows: shown, inspected while visible, then hidden so the next case starts
// without it.
void Shown(QWidget* window, const std::function<void(QWidget*)>& inspect) {
    window->show();
    inspect(window);
    window->hide();
}

// Forms are shown through Shown, while dialogs and message boxes go through WithModal because they
// block until closed.
const TTitleCase TitleCases[] = {
    {"MainWindow", ApplicationTitleText, [](const auto& inspect) { Shown(Main, inspect); }},
    {"DownloadWizard", "Download Wizard", [](const auto& inspect) { Shown(DownloadWizard, inspect); }},
    {"PrintDialog", "Print", [](const auto& inspect) { Shown(Print, inspect); }},
    {"AboutBox", "About", [](const auto& inspect) { Shown(About, inspect); }},
    {"SaveAsDialog", "Save As",
     [](const auto& inspect) { WithModal([] { Main->SaveDialog.Execute(Main); }, inspect); }},
    {"ExportDialog", "Export As",
     [](const auto& inspect) { WithModal([] { Main->ExportDialog.Execute(Main); }, inspect); }},
    {"WizardMessage", "Download Wizard",
     [](const auto& inspect) {
         // The wizard is shown first so the message box has a visible parent; its caption is the
         // wizard's own title.
         DownloadWizard->show();
         WithModal(
             [] {
                 DialogSeam().MessageBox(DownloadWizard, QStringLiteral("Please select a serial port."),
                                         DownloadWizard->windowTitle(), mb::OK | mb::IconInformation);
             },
             inspect);
         DownloadWizard->hide();
     }},
    {"ApplicationMessage", ApplicationTitleText,
     [](const auto& inspect) {
         WithModal([] { ApplicationMessageBox(Main, QStringLiteral("text"), mb::OK | mb::IconError); },
                   inspect);
     }},
};

class TitleBar : public OnX, public testing::WithParamInterface<TTitleCase> {};

TEST_P(TitleBar, ReadsExactlyTheCaption) {
    QString title;
    GetParam().Show([&](QWidget* window) { title = TitleOnServer(window); });
    const QString caption = QString::fromUtf8(GetParam().Title);
    // Both WM_NAME and _NET_WM_NAME must carry the caption exactly, hence "caption | caption".
    EXPECT_EQ(title, caption + QStringLiteral(" | ") + caption);
}

INSTANTIATE_TEST_SUITE_P(Windows, TitleBar, testing::ValuesIn(TitleCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A brake test as the sensor records one: a press to about 220 N, held, released.
TTarvixData BrakeTest() {
    TTarvixData test;
    test.SerialNo = 12345;
    test.SampleRate = 10;
    // 600 samples at 10 per second make 60 s.
    for (int i = 0; i < 600; ++i) {
        const double t = i / 10.0;
        double force = 0; // in tenths of a newton; released at 52 s
        // The rise is a quarter sine from 0 to 2200 over 4 s, two small sines ride around 2200 up
        // to 48 s, and a straight fall reaches 0 at 52 s; the last 8 s stay 0.
        if (t < 4)
            force = 2200 * std::sin(t / 4 * M_PI / 2);
        else if (t < 48)
            force = 2200 - 40 * std::sin(t * 1.3) + 30 * std::sin(t * 7.1);
        else if (t < 52)
            force = 2200 * (52 - t) / 4;
        // lround before the cast rounds to the nearest tenth of a newton instead of truncating
        // toward zero.
        test.Samples.push_back(static_cast<int16_t>(std::lround(force)));
    }
    EXPECT_TRUE(toolkit::TryEncodeDate(2024, 5, 14, test.DownloadTime));
    test.DownloadTime += 10.5 / 24;
    test.DataReceived = test.HasTest = true;
    return test;
}

// Three stops of a service-brake test: a rise, a hold with a little tremor, a release.
TTarvixData ThreeStops() {
    // Keeps BrakeTest's serial number, rate, time and flags; only the samples are replaced.
    TTarvixData test = BrakeTest();
    test.Samples.clear();
    const double peaks[] = {2800, 4200, 3300};
    // Each stop has 12 idle samples, 8 rising, 28 held within 1 % of the peak and 4 falling, which
    // is 52 samples; three stops plus 12 idle give 168.
    for (double peak : peaks) {
        for (int i = 0; i < 12; ++i)
            test.Samples.push_back(3);
        for (int i = 1; i <= 8; ++i)
            test.Samples.push_back(int16_t(std::lround(peak * i / 8)));
        for (int i = 0; i < 28; ++i)
            test.Samples.push_back(int16_t(std::lround(peak * (1 + 0.01 * std::sin(i * 0.9)))));
        for (int i = 4; i >= 1; --i)
            test.Samples.push_back(int16_t(std::lround(peak * i / 5)));
    }
    for (int i = 0; i < 12; ++i)
        test.Samples.push_back(3);
    return test;
}

// Three runs of one car's pedal on the same day, saved with their details: pressed after a
// different wait each time, to a different peak.
QStringList ThreeRuns(const QTemporaryDir& dir) {
    QStringList paths;
    const double peaks[] = {2350, 2650, 2500};
    const char* registrations[] = {"KM-4411", "KM-4411", "KM-5820"};
    for (int run = 0; run < 3; ++run) {
        TTarvixData test = BrakeTest();
        test.Samples.clear();
        // The waits are 8, 17 and 26 idle samples, so at 10 samples/s the runs start 0.9 s apart.
        for (int i = 0; i < 8 + 9 * run; ++i)
            test.Samples.push_back(2);
        for (int i = 1; i <= 12; ++i)
            test.Samples.push_back(int16_t(std::lround(peaks[run] * std::sin(i / 12.0 * M_PI / 2))));
        for (int i = 0; i < 60; ++i)
            test.Samples.push_back(
                int16_t(std::lround(peaks[run] * (1 + 0.012 * std::sin(i * (0.7 + run * 0.2)))) - i * 3));
        for (int i = 7; i >= 1; --i)
            test.Samples.push_back(int16_t(std::lround((peaks[run] - 180) * i / 8)));
        // Padding gives each run 140 samples: run 1 has 8 + 12 + 60 + 7 = 87 before it.
        while (test.Samples.size() < 140)
            test.Samples.push_back(2);
        paths << dir.filePath(QStringLiteral("pedal-run%1.PED").arg(run + 1));
        EXPECT_TRUE(SavePedFile(test, paths.back()));
        // The file just saved is read back so the details' hash matches its bytes; the details are
        // written beside it as "<name>.PED.json".
        QFile ped(paths.back());
        EXPECT_TRUE(ped.open(QIODevice::ReadOnly));
        TTestRecord details;
        details.Make = QStringLiteral("Varda");
        details.Model = run == 2 ? QStringLiteral("Tern Estate") : QStringLiteral("Tern");
        details.Registration = QString::fromLatin1(registrations[run]);
        details.PedSha256 = Sha256Hex(ped.readAll());
        QFile json(paths.back() + QStringLiteral(".json"));
        EXPECT_TRUE(json.open(QIODevice::WriteOnly));
        json.write(EncodeTestRecord(details));
    }
    return paths;
}

// An archive of a season's tests at three sites, with rising peaks and a few failed ones,
// shown in the Archive window; `trend` shows its Trend tab.
QWidget* ArchiveShown(bool trend) {
    // Static, so the directory and database outlive the call: both archive cases share one
    // database, filled only by the first.
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("archive.sqlite"));
    EXPECT_TRUE(SaveSettingText(QStringLiteral("Archive/Database"), path));
    static bool filled = false;
    if (!filled) {
        filled = true;
        std::unique_ptr<archive::TArchive> store;
        EXPECT_TRUE(archive::TArchive::Open(path, store));
        const char* vehicles[][3] = {{"Varda", "Tern", "KM-4411"},
                                     {"Oskar", "Lyra", "BT-2090"},
                                     {"Varda", "Tern Estate", "KM-5820"},
                                     {"Halden", "V4", "RS-7313"}};
        const char* operators[] = {"I. Marsh", "D. Okafor", "P. Lind"};
        const char* sites[] = {"Bay 2", "Bay 4", "Test track"};
        std::optional<analysis::TProfile> profile;
        analysis::TProfile read;
        QFile json(QStringLiteral(":/profiles/example-service-brake.json"));
        // The profile stays empty when the resource cannot be opened or parsed, and the entries
        // are then made without it.
        if (json.open(QIODevice::ReadOnly) && analysis::ParseProfile(json.readAll(), json.fileName(), read))
            profile = read;
        for (int i = 0; i < 40; ++i) {
            TTarvixData test = BrakeTest();
            // Every fifth test (i = 4, 9, …) gets a second serial number.
            test.SerialNo = i % 5 == 4 ? 23871 : 12345;
            // Month 1 + i/14 puts tests 0–13 in the first month, 14–27 in the second and 28–39 in
            // the third; the day is 1 + (2i mod 28).
            EXPECT_TRUE(toolkit::TryEncodeDate(2026, 1 + i / 14, 1 + (i * 2) % 28, test.DownloadTime));
            test.DownloadTime += (8 + i % 9) / 24.0;
            // The scale grows by 0.012 per test from 1.55 with a swing of up to 0.12; at i = 0 it
            // is 1.55, taking the 2200 plateau to 3410.
            const double scale = 1.55 + 0.012 * i + 0.12 * std::sin(i * 1.7);
            for (int16_t& sample : test.Samples)
                sample = int16_t(std::lround(sample * scale));
            TTestRecord details;
            details.Make = QString::fromLatin1(vehicles[i % 4][0]);
            details.Model = QString::fromLatin1(vehicles[i % 4][1]);
            details.Registration = QString::fromLatin1(vehicles[i % 4][2]);
            details.Operator = QString::fromLatin1(operators[i % 3]);
            // The site changes every three tests: 0–2 Bay 2, 3–5 Bay 4, 6–8 Test track, and so on
            // round again.
            details.Site = QString::fromLatin1(sites[(i / 3) % 3]);
            archive::TArchiveEntry entry;
            archive::TAddOutcome outcome;
            EXPECT_TRUE(archive::MakeEntry(*test.PedBytes(),
                                           QStringLiteral("/srv/tests/brake-%1.PED").arg(i + 101), details,
                                           {}, profile, entry));
            EXPECT_TRUE(store->Add(entry, outcome));
        }
    }
    Main->ChooseProfile(QStringLiteral(":/profiles/example-service-brake.json"));
    TArchiveForm& form = Main->OpenArchiveWindow();
    if (trend)
        form.Tabs().setCurrentIndex(1);
    // Waits up to 20 s until the archive has nothing pending, so the table is filled before a row
    // is selected and the shot taken.
    EXPECT_TRUE(QTest::qWaitFor([] { return Main->Archive().Pending() == 0; }, 20000));
    form.Table().selectRow(2);
    return &form;
}

// File is the PNG's base name and, without its dashes, the test's name.
struct TShotCase {
    const char* File;
    std::function<QWidget*()> Show;
    const char* Language = "en"; // installed before the forms are made, as the program does
};

QWidget* AnalysisPanelShown() {
    Main->ShownTest().ShowTest(ThreeStops());
    Main->UpdateCaption(QStringLiteral("/home/user/three-stops.PED"));
    Main->SetAnalysisPanelShown(true); // before showing: the window opens at its size
    Main->ChooseProfile(QStringLiteral(":/profiles/example-service-brake.json"));
    Main->show();
    Main->Graph().SetCursorPoints(72, 96); // across the second stop's hold
    // Emitted so the panel follows the cursors just set; in ThreeStops the second stop's hold
    // spans samples 72 to 99 (52 + 12 idle + 8 rising), so 72 to 96 lies inside it.
    emit Main->Graph().CursorsChanged();
    return Main;
}

const TShotCase ShotCases[] = {
    {"main-window",
     [] {
         Main->ShownTest().ShowTest(BrakeTest());
         Main->UpdateCaption(QStringLiteral("/home/user/brake-test.PED"));
         Main->show();
         return static_cast<QWidget*>(Main);
     }},
    {"wizard",
     [] {
         DownloadWizard->show();
         return static_cast<QWidget*>(DownloadWizard);
     }},
    {"print-dialog",
     [] {
         Print->show();
         return static_cast<QWidget*>(Print);
     }},
    {"about-box",
     [] {
         About->show();
         return static_cast<QWidget*>(About);
     }},
    {"analysis-panel", AnalysisPanelShown},
    {"compare-window",
     [] {
         static const QTemporaryDir dir;
         // The three runs start 0.9 s apart, so aligning on onset lays their rises over each
         // other; the first run becomes the baseline.
         TCompareForm& form = Main->OpenCompareWindow(ThreeRuns(dir));
         form.SetAlignment(analysis::TAlignment::Onset);
         form.SetBaseline(0);
         form.TestList().setCurrentRow(0);
         return static_cast<QWidget*>(&form);
     }},
    {"archive-window", [] { return ArchiveShown(false); }},
    {"archive-trend", [] { return ArchiveShown(true); }},
    // The longest texts of the program's languages.
    {"analysis-panel-de", AnalysisPanelShown, "de"},
    {"wizard-de",
     [] {
         DownloadWizard->show();
         return static_cast<QWidget*>(DownloadWizard);
     },
     "de"},
    {"print-dialog-de",
     [] {
         Print->show();
         return static_cast<QWidget*>(Print);
     },
     "de"},
};

class Screenshot : public OnX, public testing::WithParamInterface<TShotCase> {
protected:
    // The language is installed before OnX::SetUp makes the forms; English is installed again
    // after they are destroyed, so later cases start in English.
    void SetUp() override {
        ASSERT_TRUE(language::Install(QString::fromLatin1(GetParam().Language)));
        OnX::SetUp();
    }
    void TearDown() override {
        OnX::TearDown();
        language::Install(QStringLiteral("en"));
    }
};

TEST_P(Screenshot, ShowsEveryCaptionWhole) {
    QWidget* window = GetParam().Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(300); // the server draws
    // Checked before the grab; on failure each problem found in the window is printed on its own
    // line.
    const QStringList problems = formfit::Problems(*window);
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QLatin1Char('\n')));
    // Grabbed from the server's screen, so the picture shows the fonts and frame the X server
    // drew.
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    // The image is in device pixels: the window's size times its pixel ratio.
    ASSERT_EQ(shot.size(), window->size() * window->devicePixelRatio());
    const QString name = QString::fromLatin1(GetParam().File) + QStringLiteral(".png");
    // Every shot is saved in the build directory; it is copied into the docs only when the
    // variable is exactly "1".
    EXPECT_TRUE(shot.save(QDir(QStringLiteral(TARVIX_BINARY_DIR)).filePath(name)));
    if (qEnvironmentVariable("TARVIX_UPDATE_SCREENSHOTS") == QLatin1String("1")) {
        const QDir target(QStringLiteral(TARVIX_SOURCE_DIR "/docs/screenshots"));
        QDir().mkpath(target.path());
        EXPECT_TRUE(shot.save(target.filePath(name)));
    }
}

INSTANTIATE_TEST_SUITE_P(Readme, Screenshot, testing::ValuesIn(ShotCases), [](const auto& info) {
    std::string name = info.param.File;
    // GoogleTest parameter names allow only letters, digits and underscores, so
    // "analysis-panel-de" becomes "analysispanelde".
    std::erase(name, '-');
    return name;
});

} // namespace

int main(int argc, char** argv) {
    // Started before RunQtTests makes the QApplication, so Qt's xcb platform can connect to it;
    // stopped only after all tests have run.
    XServer.StartUnlessListing(argc, argv);
    const int result = RunQtTests<QApplication>(argc, argv);
    XServer.Stop();
    return result;
}
