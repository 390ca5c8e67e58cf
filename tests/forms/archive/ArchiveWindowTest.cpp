// The archive's wiring in the windows: what the main window's commands put into the archive, an
// archive that cannot be opened, the calibration warning and the report's line, and the Archive
// window's filters, sort, open, compare, exports, folder and trend. What the archive stores and
// lists is the archive library's tests' business; here only the way there is checked.
#include "archive/Archive.h"
#include "archive/PendingQueue.h"
#include "data/Tarvixdata.h"
#include "files/PedFile.h"
#include "files/Registrysettings.h"
#include "files/TestRecordFile.h"
#include "forms/AnalysisPanel.h"
#include "forms/ArchiveFolderJob.h"
#include "forms/ArchiveForm.h"
#include "forms/ArchiveLink.h"
#include "forms/ArchiveTableModel.h"
#include "forms/CompareForm.h"
#include "forms/MainForm.h"
#include "forms/SensorRegisterForm.h"
#include "report/ReportSource.h"
#include "support/PdfCheck.h"
#include "support/PedBytes.h"
#include "support/PostgresServer.h"
#include "support/ScriptedDialogs.h"
#include "support/TestForms.h"
#include "widgets/TrendView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Three tests of sensors 7, 7 and 9, the last two days apart, peaks 300, 500 and 400 N.
const struct {
    uint32_t Serial;
    int Day;
    double Peak;
    const char* Make;
} Tests[] = {{7, 1, 300, "Varda"}, {7, 2, 500, "Oskar"}, {9, 3, 400, "Varda"}};

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ArchiveWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        // Tests waiting for the archive go to this test's own data folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(Dir.filePath(QStringLiteral("data"))));
        ArchivePath = Dir.filePath(QStringLiteral("archive.sqlite"));
        ASSERT_TRUE(SaveSettingText(QStringLiteral("Archive/Database"), ArchivePath));
        // The settings last for the process: a case that turned automatic archiving off must not
        // leave it off for the next one when the cases run in one program.
        ASSERT_TRUE(SaveSettingFlag(QStringLiteral("Archive/Automatic"), true));
        CreateForms();
    }
    void TearDown() override { DestroyForms(); }

    // Waits until the archive's thread has answered everything asked so far.
    void Settle() { QTRY_COMPARE_WITH_TIMEOUT(Main->Archive().Pending(), 0, 20000); }

    std::unique_ptr<archive::TArchive> Store() {
        std::unique_ptr<archive::TArchive> store;
        EXPECT_TRUE(archive::TArchive::Open(ArchivePath, store));
        return store;
    }
    std::vector<archive::TListRow> Listed() {
        std::vector<archive::TListRow> rows;
        if (auto store = Store()) {
            EXPECT_TRUE(store->List({}, rows));
        }
        return rows;
    }
    // Writes the tests as PED files and archives them (the third with a profile's verdict).
    QStringList Fill() {
        QStringList paths;
        auto store = Store();
        for (const auto& t : Tests) {
            paths << Dir.filePath(QStringLiteral("run%1.PED").arg(t.Day));
            const QByteArray ped = PedOfBrakeTest(t.Serial, 2026, 3, t.Day, t.Peak);
            QFile file(paths.back());
            EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(ped) == ped.size());
            TTestRecord details;
            details.Make = QString::fromLatin1(t.Make);
            archive::TArchiveEntry entry;
            archive::TAddOutcome outcome;
            EXPECT_TRUE(archive::MakeEntry(ped, paths.back(), details, {}, std::nullopt, entry));
            EXPECT_TRUE(store->Add(entry, outcome));
        }
        return paths;
    }
    TArchiveForm& Window() {
        TArchiveForm& form = Main->OpenArchiveWindow();
        Settle();
        return form;
    }
    void Select(TArchiveForm& form, std::initializer_list<int> rows) {
        form.Table().clearSelection();
        for (int row : rows)
            form.Table().selectionModel()->select(form.Model().index(row, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QTemporaryDir Dir;
    QString ArchivePath;
};

TTarvixData Downloaded(uint32_t serial) {
    TTarvixData record;
    EXPECT_TRUE(ped::Decode(PedOfBrakeTest(serial, 2026, 3, 5, 350), record));
    return record; // not saved: as the wizard hands it over
}

// Each command that brings a test in, with the setting on and off (and then with the download
// added by hand: its entry follows the details and the file it is saved to).
struct TArrivalCase {
    const char* Name;
    bool Automatic;
    bool AddedByHand;
    size_t Archived;
};
class Arrival : public ArchiveWindow, public testing::WithParamInterface<TArrivalCase> {};

TEST_P(Arrival, DownloadOpenSaveAndDetailsReachTheArchive) {
    // Set either way: the settings file is the test program's, and an earlier case may have
    // turned it off.
    ASSERT_TRUE(SaveSettingFlag(QStringLiteral("Archive/Automatic"), GetParam().Automatic));
    TScriptedDialogsScope dialogs;
    // A download, then its Save As with details: one entry, the details brought up to date.
    Main->ShownTest().ShowTest(Downloaded(11));
    Main->ArchiveShownTest(TMain::TArchiveStep::Downloaded);
    if (GetParam().AddedByHand) {
        dialogs->ExpectMessage(mb::IdOk);
        Main->AddToArchiveClick();
        Settle();
    }
    TTestRecord details;
    details.Operator = QStringLiteral("Ines");
    Main->ApplyTestDetails(details);
    const QString saved = Dir.filePath(QStringLiteral("saved.PED"));
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(saved));
    Main->bbSaveAsClick();
    // A file opened: a second entry.
    const QString other = Dir.filePath(QStringLiteral("other.PED"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PedOfBrakeTest(12, 2026, 3, 6, 450));
    file.close();
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(other));
    Main->bbOpenClick();
    Settle();
    EXPECT_TRUE(dialogs->AllUsed());
    EXPECT_EQ(dialogs->Messages().size(), GetParam().AddedByHand ? 1u : 0u);
    const std::vector<archive::TListRow> rows = Listed();
    ASSERT_EQ(rows.size(), GetParam().Archived);
    if (rows.empty())
        return;
    EXPECT_EQ(rows[0].SerialNo, 11u);
    EXPECT_EQ(rows[0].Operator, QStringLiteral("Ines"));
    EXPECT_EQ(rows[0].FileName, saved) << "the download's entry names the file it was saved to";
    archive::TArchiveEntry entry;
    ASSERT_TRUE(Store()->Get(rows[0].Sha256, entry));
    EXPECT_EQ(entry.Ped, FileBytes(saved)) << "the download's bytes are those its file holds";
    if (rows.size() > 1) {
        EXPECT_EQ(rows[1].SerialNo, 12u);
    }
}

INSTANTIATE_TEST_SUITE_P(Setting, Arrival,
                         testing::Values(TArrivalCase{"Automatic", true, false, 2},
                                         TArrivalCase{"Manual", false, false, 0},
                                         TArrivalCase{"ManualAddedByHand", false, true, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A download archived without a profile takes the verdict of the profile chosen afterwards.
TEST_F(ArchiveWindow, AProfileChosenLaterBringsItsVerdictToTheEntry) {
    Main->ChooseProfile(QString());
    Main->ShownTest().ShowTest(Downloaded(16));
    Main->ArchiveShownTest(TMain::TArchiveStep::Downloaded);
    Settle();
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_EQ(Listed()[0].Verdict, QString());
    Main->ChooseProfile(QStringLiteral(":/profiles/example-service-brake.json"));
    Settle();
    const analysis::TAnalysis& shown = Main->ShownTest().Analysis();
    ASSERT_TRUE(shown.Evaluation && shown.Profile);
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_EQ(Listed()[0].Verdict, analysis::VerdictKey(shown.Evaluation->Overall));
    EXPECT_EQ(Listed()[0].Profile, shown.Profile->Name);
}

// The list shows the verdict of a test made after its sensor's due day with the calibration.
TEST_F(ArchiveWindow, TheListMarksAVerdictGivenWithAnOverdueSensor) {
    analysis::TProfile profile;
    ASSERT_TRUE(analysis::ParseProfile(R"({"name": "p", "rules": [{"metric": "peak", "application": "each",
        "comparison": "<=", "limit": 500, "unit": "N"}]})",
                                       QStringLiteral("p.json"), profile));
    {
        auto store = Store();
        for (const uint32_t serial : {7u, 8u}) {
            archive::TArchiveEntry entry;
            archive::TAddOutcome outcome;
            ASSERT_TRUE(
                archive::MakeEntry(PedOfBrakeTest(serial, 2026, 3, 5, 300), {}, {}, {}, profile, entry));
            ASSERT_TRUE(store->Add(entry, outcome));
        }
        ASSERT_TRUE(store->SetSensor({7, QDate(2025, 1, 1), QDate(2026, 3, 1), {}, {}, {}}));
        ASSERT_TRUE(store->SetSensor({8, QDate(2026, 1, 1), QDate(2027, 1, 1), {}, {}, {}}));
    }
    TArchiveForm& form = Window();
    ASSERT_EQ(form.Model().rowCount(), 2);
    QStringList verdicts;
    for (int row = 0; row < 2; ++row)
        verdicts << form.Model().index(row, 6).data().toString();
    verdicts.sort();
    EXPECT_EQ(verdicts, QStringList({"Pass", "Pass, sensor calibration overdue"}));
}

// From the popup menus and from the Analysis panel.
TEST_F(ArchiveWindow, AddToArchiveStoresTheTestShownWhateverTheSetting) {
    ASSERT_TRUE(SaveSettingFlag(QStringLiteral("Archive/Automatic"), false));
    TScriptedDialogsScope dialogs;
    EXPECT_FALSE(Main->acAddToArchive->isEnabled());
    const std::function<void()> ways[] = {[&] { Main->acAddToArchive->trigger(); },
                                          [&] { Main->Analysis_Panel().ArchiveButton().click(); }};
    for (uint32_t serial : {13u, 14u}) {
        Main->ShownTest().ShowTest(Downloaded(serial));
        ASSERT_TRUE(Main->acAddToArchive->isEnabled());
        dialogs->ExpectMessage(mb::IdOk);
        ways[serial - 13]();
        Settle();
        ASSERT_EQ(dialogs->Messages().size(), serial - 12);
        EXPECT_TRUE(
            dialogs->Messages().back().Text.contains(QStringLiteral("was added to the test archive")));
        ASSERT_EQ(Listed().size(), serial - 12);
        EXPECT_EQ(Listed().back().SerialNo, serial);
    }
}

// Ctrl+R opens the Archive window; Ctrl+Shift+A stays with the Analysis panel.
TEST_F(ArchiveWindow, KeysReachTheArchiveAndTheAnalysisApart) {
    Main->ShownTest().ShowTest(Downloaded(15));
    Main->show();
    Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main));
    auto* analysis = Main->findChild<QToolButton*>(QStringLiteral("bbAnalysis"));
    ASSERT_NE(analysis, nullptr);
    const bool panel = analysis->isChecked();
    QTest::keySequence(Main, QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    EXPECT_NE(analysis->isChecked(), panel);
    EXPECT_EQ(Main->ArchiveWindow(), nullptr);
    QTest::keySequence(Main, QKeySequence(QStringLiteral("Ctrl+R")));
    EXPECT_NE(Main->ArchiveWindow(), nullptr);
    Settle();
}

// An archive that cannot be opened is told once, naming it without the password; the test stays.
TEST_F(ArchiveWindow, AnArchiveThatCannotBeOpenedIsToldOnceAndTheTestStays) {
    QFile blocker(Dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DestroyForms();
    for (const QString& url : {Dir.filePath(QStringLiteral("file/archive.sqlite")),
                               QStringLiteral("postgresql://tester:secret@127.0.0.1:1/tests")}) {
        ASSERT_TRUE(SaveSettingText(QStringLiteral("Archive/Database"), url));
        CreateForms();
        TScriptedDialogsScope dialogs;
        dialogs->ExpectMessage(mb::IdOk);
        for (uint32_t serial : {21u, 22u}) {
            Main->ShownTest().ShowTest(Downloaded(serial));
            Main->ArchiveShownTest(TMain::TArchiveStep::Downloaded);
            Settle();
        }
        ASSERT_EQ(dialogs->Messages().size(), 1u) << url.toStdString();
        const QString text = dialogs->Messages()[0].Text;
        EXPECT_TRUE(
            text.contains(url.startsWith(QLatin1Char('/')) ? url : QStringLiteral("tester@127.0.0.1:1")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("secret")));
        // The server's or the file system's own reason, and advice for the kind of archive.
        const bool file = url.startsWith(QLatin1Char('/'));
        EXPECT_TRUE(text.contains(file ? QStringLiteral("No such file or directory")
                                       : QStringLiteral("Connection refused")))
            << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("server")), !file) << text.toStdString();
        EXPECT_EQ(Main->ShownTest().Record().SerialNo, 22u);
        DestroyForms();
    }
}

// The user learns once that every test goes into the archive, and where to turn that off.
TEST_F(ArchiveWindow, EveryTestInTheArchiveIsToldOnce) {
    const struct {
        const char* Automatic; // the setting; nullptr: absent
        bool ToldBefore;
        size_t Messages;
    } cases[] = {{nullptr, false, 1}, {"true", false, 1}, {"false", false, 0}, {nullptr, true, 0}};
    for (const auto& c : cases) {
        if (c.Automatic)
            ASSERT_TRUE(
                SaveSettingText(QStringLiteral("Archive/Automatic"), QString::fromLatin1(c.Automatic)));
        else
            ASSERT_TRUE(RemoveSetting(QStringLiteral("Archive/Automatic")));
        ASSERT_TRUE(SaveSettingFlag(QStringLiteral("Archive/AutomaticTold"), c.ToldBefore));
        TScriptedDialogsScope dialogs;
        if (c.Messages)
            dialogs->ExpectMessage(mb::IdOk);
        Main->TellAboutArchivingOnce();
        Main->TellAboutArchivingOnce();
        ASSERT_EQ(dialogs->Messages().size(), c.Messages) << (c.Automatic ? c.Automatic : "absent");
        if (c.Messages) {
            const QString text = dialogs->Messages()[0].Text;
            EXPECT_TRUE(text.contains(ArchivePath)) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Automatic=false"))) << text.toStdString();
            EXPECT_TRUE(text.contains(SettingsFilePath())) << text.toStdString();
            EXPECT_TRUE(LoadSettingFlag(QStringLiteral("Archive/AutomaticTold")));
        }
    }
}

// A restarted server is taken up again by the next test; tests that come while it is down are
// kept, told once, and go in when it is back.
TEST_F(ArchiveWindow, RestartedServerIsReconnectedAndTestsKeptMeanwhileGoIn) {
    TPostgresServer server;
    if (!server.Start())
        GTEST_SKIP() << server.Problem.toStdString();
    ASSERT_TRUE(server.CreateDatabase(QStringLiteral("window"))) << server.Problem.toStdString();
    DestroyForms();
    ArchivePath = server.Url(QStringLiteral("window"));
    ASSERT_TRUE(SaveSettingText(QStringLiteral("Archive/Database"), ArchivePath));
    CreateForms();
    TScriptedDialogsScope dialogs;
    const auto arrive = [&](uint32_t serial) {
        Main->ShownTest().ShowTest(Downloaded(serial));
        Main->ArchiveShownTest(TMain::TArchiveStep::Downloaded);
        Settle();
    };
    arrive(31);
    ASSERT_TRUE(server.Restart()) << server.Problem.toStdString();
    arrive(32);
    EXPECT_EQ(dialogs->Messages().size(), 0u) << "a restart under the window is not the user's concern";
    ASSERT_EQ(Listed().size(), 2u);

    server.Stop();
    dialogs->ExpectMessage(mb::IdOk);
    arrive(33);
    arrive(34);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_TRUE(dialogs->Messages()[0].Text.contains(QStringLiteral("tarvix@127.0.0.1")))
        << dialogs->Messages()[0].Text.toStdString();
    EXPECT_EQ(archive::TPendingQueue().Count(), 2);

    ASSERT_TRUE(server.Restart()) << server.Problem.toStdString();
    QSignalSpy sent(&Main->Archive(), &TArchiveLink::PendingSent);
    arrive(35);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0][0].toInt(), 2);
    EXPECT_EQ(archive::TPendingQueue().Count(), 0);
    std::vector<uint32_t> serials;
    for (const archive::TListRow& row : Listed())
        serials.push_back(row.SerialNo);
    std::sort(serials.begin(), serials.end());
    EXPECT_EQ(serials, (std::vector<uint32_t>{31, 32, 33, 34, 35}));
    EXPECT_EQ(dialogs->Messages().size(), 1u);
    DestroyForms();
}

// The warning line and the report's line follow what the register says of the sensor.
struct TCalibrationCase {
    const char* Name;
    std::optional<archive::TSensor> Registered; // a sensor of the register; none: an empty register
    uint32_t Serial;
    const char* Warning;
    const char* ReportLine;            // "" for none
    analysis::TCalibrationState State; // what the verdict is shown with
};
class Calibration : public ArchiveWindow, public testing::WithParamInterface<TCalibrationCase> {};

TEST_P(Calibration, WarningLineAndReport) {
    const TCalibrationCase& c = GetParam();
    if (c.Registered) {
        ASSERT_TRUE(Store()->SetSensor(*c.Registered));
    }
    TScriptedDialogsScope dialogs;
    Main->ShownTest().ShowTest(Downloaded(c.Serial)); // recorded on 2026-03-05
    Settle();
    EXPECT_EQ(Main->CalibrationWarningShown(), QString::fromUtf8(c.Warning));
    QString line;
    for (const TTestRecordLine& shown : Main->MakeReportSource()->DetailLines())
        if (shown.Label == QLatin1String("Calibration:"))
            line = shown.Value;
    EXPECT_EQ(line, QString::fromUtf8(c.ReportLine));
    EXPECT_EQ(Main->ShownTest().Analysis().Calibration, c.State);
    EXPECT_EQ(Main->MakeReportSource()->Analysis()->Calibration, c.State);
    Main->ShownTest().Clear();
    EXPECT_TRUE(Main->CalibrationWarningShown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Register, Calibration,
    testing::Values(
        TCalibrationCase{"Overdue", archive::TSensor{31, QDate(2025, 1, 1), QDate(2026, 3, 1), {}, {}, {}},
                         31, "Warning: Calibration overdue since 2026-03-01.",
                         "Calibration overdue since 2026-03-01", analysis::TCalibrationState::Overdue},
        TCalibrationCase{"Calibrated",
                         archive::TSensor{31, QDate(2026, 1, 1), QDate(2027, 1, 1), "K-7", {}, {}}, 31, "",
                         "Calibrated 2026-01-01, certificate K-7, due 2027-01-01",
                         analysis::TCalibrationState::Calibrated},
        TCalibrationCase{
            "NotInRegister", archive::TSensor{32, QDate(2026, 1, 1), QDate(2027, 1, 1), {}, {}, {}}, 31,
            "Warning: Sensor not in the register.", "", analysis::TCalibrationState::NotInRegister},
        TCalibrationCase{"NoRegister", std::nullopt, 31, "", "", analysis::TCalibrationState::NotRecorded},
        TCalibrationCase{"BeforeTheFirstCalibration",
                         archive::TSensor{31, QDate(2026, 3, 10), QDate(2027, 3, 10), {}, {}, {}}, 31,
                         "Warning: No calibration on record for the test's day (calibrated 2026-03-10).",
                         "No calibration on record for the test's day (calibrated 2026-03-10)",
                         analysis::TCalibrationState::NotYetCalibrated}),
    [](const auto& info) { return std::string(info.param.Name); });

// The controls make the archive's filter.
TEST_F(ArchiveWindow, ControlsMakeTheFilter) {
    TArchiveForm& form = Window();
    form.TextEdit().setText(QStringLiteral(" brake "));
    form.SerialEdit().setText(QStringLiteral("7"));
    form.VehicleEdit().setText(QStringLiteral("Varda"));
    form.FromCheck().setChecked(true);
    form.FromEdit().setDate(QDate(2026, 3, 2));
    form.VerdictBox().setCurrentIndex(5); // fail
    form.SensorBox().setCurrentIndex(2);  // overdue
    form.Table().horizontalHeader()->setSortIndicator(5, Qt::AscendingOrder);
    const archive::TListFilter filter = form.Filter();
    EXPECT_EQ(filter.Text, QStringLiteral("brake"));
    EXPECT_EQ(filter.SerialNo, std::optional<uint32_t>(7));
    EXPECT_EQ(filter.Vehicle, QStringLiteral("Varda"));
    EXPECT_EQ(filter.From, std::optional<QDate>(QDate(2026, 3, 2)));
    EXPECT_FALSE(filter.To);
    EXPECT_EQ(filter.Verdict, std::optional<QString>(QStringLiteral("fail")));
    EXPECT_EQ(filter.Calibration, std::optional<archive::TCalibration>(archive::TCalibration::Overdue));
    EXPECT_EQ(filter.SortBy, archive::TColumn::Peak);
    EXPECT_FALSE(filter.Descending);
    form.VerdictBox().setCurrentIndex(6);
    EXPECT_EQ(form.Filter().Verdict, std::optional<QString>(QString())) << "no profile";
}

TEST_F(ArchiveWindow, TableFollowsTheFilterAndTheSort) {
    Fill();
    TArchiveForm& form = Window();
    ASSERT_EQ(form.Model().rowCount(), 3);
    EXPECT_EQ(form.Model().Row(0).SerialNo, 9u) << "newest first";
    form.Table().horizontalHeader()->setSortIndicator(5, Qt::AscendingOrder);
    Settle();
    ASSERT_EQ(form.Model().rowCount(), 3);
    EXPECT_EQ(form.Model().index(0, 5).data().toString(), QStringLiteral("300.0"));
    form.SerialEdit().setText(QStringLiteral("7"));
    QTest::qWait(300); // typing pauses
    Settle();
    EXPECT_EQ(form.Model().rowCount(), 2);
    EXPECT_EQ(form.CountLabel().text(), QStringLiteral("2 tests"));
    form.SerialEdit().setText(QStringLiteral("9"));
    QTest::qWait(300);
    Settle();
    EXPECT_EQ(form.CountLabel().text(), QStringLiteral("1 test"));
    EXPECT_EQ(TArchiveForm::CountText(0), QStringLiteral("0 tests"));
    // File names lose their start, not their name; the other columns their middle.
    const int last = form.Model().columnCount() - 1;
    ASSERT_EQ(form.Model().headerData(last, Qt::Horizontal).toString(), QStringLiteral("File Name"));
    auto* names = dynamic_cast<TElideStartDelegate*>(form.Table().itemDelegateForColumn(last));
    ASSERT_TRUE(names);
    QStyleOptionViewItem option;
    names->initStyleOption(&option, form.Model().index(0, last));
    EXPECT_EQ(option.textElideMode, Qt::ElideLeft);
    EXPECT_EQ(option.text, form.Model().Row(0).FileName);
    EXPECT_FALSE(form.Table().itemDelegateForColumn(last - 1));
}

TEST_F(ArchiveWindow, OpenAsksAboutTheUnsavedTestThenShowsTheArchivedOne) {
    const QStringList paths = Fill();
    TArchiveForm& form = Window();
    Main->ShownTest().ShowTest(Downloaded(40));
    Settle();
    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(mb::IdCancel, QStringLiteral("Do you want to save the data?"));
    dialogs->ExpectMessage(mb::IdNo, QStringLiteral("Do you want to save the data?"));
    Select(form, {2}); // the oldest: run1.PED
    form.bbOpenClick();
    Settle();
    EXPECT_EQ(Main->ShownTest().Record().SerialNo, 40u) << "kept on Cancel";
    form.bbOpenClick();
    Settle();
    EXPECT_TRUE(dialogs->AllUsed());
    EXPECT_EQ(Main->ShownTest().Record().SerialNo, 7u);
    EXPECT_EQ(Main->ShownTest().Record().FileName, paths[0]);
    EXPECT_EQ(Main->ShownTest().Details().Make, QStringLiteral("Varda"));
    EXPECT_TRUE(Main->windowTitle().startsWith(QStringLiteral("run1 - ")));
}

TEST_F(ArchiveWindow, CompareAddsTheSelectedTestsOnce) {
    Fill();
    TArchiveForm& form = Window();
    Select(form, {0, 2});
    form.bbCompareClick();
    Settle();
    form.bbCompareClick();
    Settle();
    ASSERT_NE(Main->CompareWindow(), nullptr);
    ASSERT_EQ(Main->CompareWindow()->TestCount(), 2);
    EXPECT_EQ(Main->CompareWindow()->Test(0).Record.SerialNo, 9u);
    EXPECT_EQ(Main->CompareWindow()->Test(1).Record.SerialNo, 7u);
}

TEST_F(ArchiveWindow, ExportsWriteTheSelectedTestsAndTheList) {
    const QStringList paths = Fill();
    TArchiveForm& form = Window();
    const QTemporaryDir out;
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(out.path()));
    Select(form, {0, 1});
    form.bbExportPedClick();
    Settle();
    EXPECT_EQ(FileBytes(out.filePath(QStringLiteral("run3.PED"))), FileBytes(paths[2]));
    EXPECT_EQ(FileBytes(out.filePath(QStringLiteral("run2.PED"))), FileBytes(paths[1]));
    EXPECT_TRUE(QFile::exists(TestRecordPath(out.filePath(QStringLiteral("run2.PED"))))) << "details beside";
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("run1.PED"))));
    // The list as shown, and a folder that is not there told.
    const QString csv = out.filePath(QStringLiteral("list.csv"));
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(csv));
    form.bbExportCsvClick();
    const QList<QByteArray> lines = FileBytes(csv).split('\n');
    ASSERT_EQ(lines.size(), 5); // heading, three rows, the end
    EXPECT_TRUE(lines[0].startsWith("Date,Serial No.,Vehicle,"));
    EXPECT_TRUE(lines[1].contains(",9,Varda,"));
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(out.filePath(QStringLiteral("missing"))));
    dialogs->ExpectMessage(mb::IdOk);
    form.bbExportPedClick();
    Settle();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_TRUE(dialogs->Messages()[0].Text.contains(out.filePath(QStringLiteral("missing"))));
}

// The Archive window's Add Folder and the main window's Add Folder to Archive run one job: the
// PED files of subfolders too, told as added, already present or unreadable; Cancel stops it.
// Remove asks for a reason, takes the one selected test out with it, and lists anew.
TEST_F(ArchiveWindow, RemoveTakesTheSelectedTestOutWithItsReason) {
    Fill();
    TArchiveForm& form = Window();
    auto* remove = form.findChild<QPushButton*>(QStringLiteral("bbRemove"));
    ASSERT_NE(remove, nullptr);
    Select(form, {0, 1});
    EXPECT_FALSE(remove->isEnabled()) << "one test at a time";
    Select(form, {1});
    ASSERT_TRUE(remove->isEnabled());
    const qint64 id = form.SelectedIds().front();
    // Cancelled: nothing happens.
    remove->click();
    ASSERT_NE(form.RemoveDialog(), nullptr);
    EXPECT_FALSE(remove->isEnabled()) << "one question at a time";
    form.RemoveDialog()->reject();
    EXPECT_EQ(form.RemoveDialog(), nullptr);
    EXPECT_TRUE(remove->isEnabled());
    remove->click();
    QDialog* dialog = form.RemoveDialog();
    ASSERT_NE(dialog, nullptr);
    auto* reason = dialog->findChild<QLineEdit*>(QStringLiteral("edRemoveReason"));
    QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ASSERT_TRUE(reason && ok);
    EXPECT_FALSE(ok->isEnabled()) << "no removal without a reason";
    reason->setText(QStringLiteral("   "));
    EXPECT_FALSE(ok->isEnabled());
    reason->setText(QStringLiteral("Wrong vehicle"));
    ASSERT_TRUE(ok->isEnabled());
    QSignalSpy removed(&form, &TArchiveForm::Removed);
    ok->click();
    ASSERT_TRUE(removed.wait(20000));
    Settle();
    const std::vector<archive::TListRow> rows = Listed();
    ASSERT_EQ(rows.size(), std::size(Tests) - 1);
    for (const archive::TListRow& row : rows)
        EXPECT_NE(row.Id, id);
    EXPECT_EQ(form.Model().rowCount(), int(rows.size()));
    std::vector<archive::TRemoval> removals;
    ASSERT_TRUE(Store()->Removals(removals));
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].TestId, id);
    EXPECT_EQ(removals[0].Reason, QStringLiteral("Wrong vehicle"));
}

TEST_F(ArchiveWindow, AddFolderTellsWhatCameOfEachFile) {
    TArchiveForm& form = Window();
    const QTemporaryDir in;
    QDir(in.path()).mkdir(QStringLiteral("sub"));
    const std::pair<const char*, QByteArray> files[] = {{"a.PED", PedOfBrakeTest(5, 2026, 4, 1, 200)},
                                                        {"sub/b.ped", PedOfBrakeTest(6, 2026, 4, 2, 210)},
                                                        {"bad.PED", "not a test"}};
    for (const auto& [name, bytes] : files) {
        QFile file(in.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(in.path()));
    dialogs->ExpectMessage(mb::IdOk);
    form.bbAddFolderClick();
    Settle();
    EXPECT_FALSE(form.Adding());
    EXPECT_EQ(form.Model().rowCount(), 2);
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(in.path()));
    dialogs->ExpectMessage(mb::IdOk);
    Main->acAddFolderToArchive->trigger();
    Settle();
    ASSERT_EQ(dialogs->Messages().size(), 2u);
    EXPECT_TRUE(
        dialogs->Messages()[0].Text.startsWith(QStringLiteral("2 added, 0 already present, 1 unreadable.")))
        << dialogs->Messages()[0].Text.toStdString();
    EXPECT_TRUE(
        dialogs->Messages()[1].Text.startsWith(QStringLiteral("0 added, 2 already present, 1 unreadable.")))
        << dialogs->Messages()[1].Text.toStdString();
    for (const TShownMessage& message : dialogs->Messages())
        EXPECT_TRUE(message.Text.contains(in.filePath(QStringLiteral("bad.PED"))));

    dialogs->ExpectMessage(mb::IdOk);
    Main->AddFolderToArchive(in.path());
    auto* job = Main->findChild<TArchiveFolderJob*>();
    ASSERT_NE(job, nullptr);
    job->Cancel(); // before any file: the files are looked for on the archive's thread
    Settle();
    ASSERT_EQ(dialogs->Messages().size(), 3u);
    EXPECT_TRUE(dialogs->Messages()[2].Text.startsWith(QStringLiteral("Cancelled after 0 of")))
        << dialogs->Messages()[2].Text.toStdString();
    EXPECT_EQ(Listed().size(), 2u);
    EXPECT_TRUE(dialogs->AllUsed());
}

TEST_F(ArchiveWindow, TrendDrawsTheListedTestsWithTheProfilesLimit) {
    Fill();
    Main->ChooseProfile(QStringLiteral(":/profiles/example-service-brake.json"));
    TArchiveForm& form = Window();
    EXPECT_EQ(form.Trend().Trend(), nullptr) << "drawn only when on view";
    form.Tabs().setCurrentIndex(1);
    Settle();
    ASSERT_NE(form.Trend().Trend(), nullptr);
    const TGraph& graph = form.Trend().Trend()->Graph();
    ASSERT_EQ(graph.Y->size(), 3u);
    EXPECT_EQ(*graph.Y, (std::vector<double>{300, 500, 400}));
    // Days since the first test's day; each was at 09:30.
    ASSERT_EQ(graph.X->size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR((*graph.X)[i], double(i) + 9.5 / 24, 1e-9);
    EXPECT_FALSE(graph.Overlay.Limits.empty()) << "the profile limits the peak";
    form.FigureBox().setCurrentIndex(1); // the average: no profile limits it
    Settle();
    EXPECT_TRUE(form.Trend().Trend()->Graph().Overlay.Limits.empty());
    form.FigureBox().setCurrentIndex(2); // the plateau mean the profile judges on the highest peak
    Settle();
    EXPECT_EQ(form.Trend().Trend()->Graph().YTitle,
              QStringLiteral("Plateau mean of the application with the highest peak (N)"));
    form.SerialEdit().setText(QStringLiteral("9"));
    form.Refresh();
    Settle();
    EXPECT_EQ(form.Trend().Trend()->Count(), 1u);
    EXPECT_FALSE(form.Trend().ToImage().isNull());

    // Print goes through the printer set-up, here to the PDF file it names, saying what is drawn.
    if (!HavePdfTools())
        return;
    TScriptedDialogsScope dialogs;
    const QString pdf = Dir.filePath(QStringLiteral("trend.pdf"));
    dialogs->ExpectPrinterSetup([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    form.bbPrintTrendClick();
    const QString text = ReadPdfPages(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("serial no. 9"))) << text.toStdString();
    EXPECT_TRUE(text.contains(form.Trend().Trend()->Graph().Title.front())) << text.toStdString();
}

} // namespace

namespace {

// The underlined letters of a window's shown buttons, check boxes and labels that lead to a field;
// a button without one counts as a blank.
QString Mnemonics(const QWidget& window) {
    QString letters;
    const auto letterOf = [](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar(u' ');
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window) && !button->text().isEmpty() &&
            button->text() != QLatin1String("Close") && !qobject_cast<const QToolButton*>(button))
            letters += letterOf(button->text());
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() && label->isVisibleTo(&window))
            letters += letterOf(label->text());
    return letters;
}

bool Unique(const QString& letters) {
    return !letters.contains(QLatin1Char(' ')) &&
           QSet<QChar>(letters.begin(), letters.end()).size() == letters.size();
}

} // namespace

// Enter opens the selected test, Esc closes the window, each command has its own Alt letter.
TEST_F(ArchiveWindow, KeysOpenCloseAndUnderlinedLetters) {
    Fill();
    TArchiveForm& form = Window();
    ASSERT_EQ(form.Model().rowCount(), 3);
    const QString letters = Mnemonics(form);
    EXPECT_GE(letters.size(), 12) << letters.toStdString();
    EXPECT_TRUE(Unique(letters)) << letters.toStdString();
    form.Tabs().setCurrentIndex(1); // the Trend tab's own buttons beside the window's
    EXPECT_TRUE(Unique(Mnemonics(form))) << Mnemonics(form).toStdString();
    form.Tabs().setCurrentIndex(0);
    Settle();
    QSignalSpy opened(&form, &TArchiveForm::OpenRequested);
    Select(form, {1});
    QTest::keyClick(&form.Table(), Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().front().toLongLong(), form.Model().Row(1).Id);
    Settle();
    QPointer<TArchiveForm> shown(&form);
    QTest::keyClick(&form.TextEdit(), Qt::Key_Escape);
    EXPECT_TRUE(!shown || !shown->isVisible());
}

// Tests another program adds come into the list, the selection kept.
TEST_F(ArchiveWindow, ListFollowsTestsOtherProgramsAdd) {
    Fill();
    TArchiveForm& form = Window();
    ASSERT_EQ(form.Model().rowCount(), 3);
    Select(form, {1});
    const qint64 chosen = form.Model().Row(1).Id;
    form.FollowTimer().setInterval(20);
    {
        auto store = Store();
        archive::TArchiveEntry entry;
        archive::TAddOutcome outcome;
        ASSERT_TRUE(archive::MakeEntry(PedOfBrakeTest(12, 2026, 3, 9, 450), {}, {}, {}, std::nullopt, entry));
        ASSERT_TRUE(store->Add(entry, outcome));
    }
    QTRY_COMPARE_WITH_TIMEOUT(form.Model().rowCount(), 4, 10000);
    EXPECT_EQ(form.Model().Row(0).SerialNo, 12u);
    EXPECT_EQ(form.SelectedIds(), QList<qint64>{chosen});
    EXPECT_EQ(form.CountLabel().text(), QStringLiteral("4 tests"));
}

// The start screen reaches the archive, Compare and the register without the popup menu; the
// popup menus and the Archive window reach the one register window.
TEST_F(ArchiveWindow, StartScreenAndMenusReachArchiveCompareAndRegister) {
    Main->resize(800, 560);
    Main->show();
    ASSERT_TRUE(Main->StartButtons->isVisible());
    const QWidget& panel = *Main->StartButtons->parentWidget();
    const QRect buttons = Main->StartButtons->geometry();
    EXPECT_TRUE(QRect(QPoint(), panel.size()).contains(buttons)) << "whole on the start screen";
    const QLabel* logo = panel.findChild<QLabel*>();
    ASSERT_TRUE(logo);
    EXPECT_FALSE(logo->geometry().intersects(buttons)) << "under the logo, not over it";
    EXPECT_TRUE(Unique(Mnemonics(*Main))) << Mnemonics(*Main).toStdString();

    const auto click = [](const char* name) {
        auto* button = Main->StartButtons->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_TRUE(button) << name;
        button->click();
    };
    click("bbStartCompare");
    ASSERT_TRUE(Main->CompareWindow());
    EXPECT_TRUE(Main->CompareWindow()->isVisible());
    click("bbStartSensors");
    ASSERT_TRUE(Main->SensorRegisterWindow());
    TSensorRegisterForm* registerWindow = Main->SensorRegisterWindow();
    click("bbStartArchive");
    ASSERT_TRUE(Main->ArchiveWindow());
    EXPECT_TRUE(Main->ArchiveWindow()->isVisible());
    Settle();
    Main->ArchiveWindow()->findChild<QPushButton*>(QStringLiteral("bbSensorRegister"))->click();
    EXPECT_EQ(Main->SensorRegisterWindow(), registerWindow) << "one register window";
    for (QMenu* menu : {Main->pmStart, Main->pmGraph, Main->pmDataTable})
        EXPECT_TRUE(menu->actions().contains(Main->acSensorRegister));
    registerWindow->close();
    QTRY_VERIFY(!Main->SensorRegisterWindow());
    Main->acSensorRegister->trigger();
    EXPECT_TRUE(Main->SensorRegisterWindow());
    Settle();
}

// What the register window's fields hold reaches the archive: added, changed, refused with the
// rule's message, kept when the user declines, removed only after asking.
TEST_F(ArchiveWindow, SensorRegisterWindowEditsTheArchivesRegister) {
    TSensorRegisterForm& form = Main->OpenSensorRegister();
    Settle();
    EXPECT_EQ(form.Model().rowCount(), 0);
    EXPECT_TRUE(Unique(Mnemonics(form))) << Mnemonics(form).toStdString();
    const auto registered = [this] {
        std::vector<archive::TSensor> sensors;
        EXPECT_TRUE(Store()->Sensors(sensors));
        return sensors;
    };
    const auto fill = [&form](const char* serial, QDate made, QDate due, const char* certificate) {
        form.bbNewClick();
        form.SerialEdit().setText(QLatin1String(serial));
        form.CalibratedEdit().setDate(made);
        form.DueEdit().setDate(due);
        form.CertificateEdit().setText(QLatin1String(certificate));
        form.LaboratoryEdit().setText(QStringLiteral("Lab A"));
        form.RemarksEdit().setText(QStringLiteral("spare"));
    };
    const QDate made(2026, 3, 1), due(2027, 3, 1);
    const archive::TSensor seven{
        7, made, due, QStringLiteral("K-1"), QStringLiteral("Lab A"), QStringLiteral("spare")};
    TScriptedDialogsScope dialogs;

    fill("7", made, due, "K-1");
    form.bbSaveClick();
    Settle();
    EXPECT_EQ(registered(), std::vector<archive::TSensor>{seven});
    ASSERT_EQ(form.Model().rowCount(), 1);
    EXPECT_EQ(form.SelectedRow(), 0) << "the sensor stored stays selected";

    // Refused by the register's rules, with their words; nothing stored.
    const struct {
        const char* Serial;
        QDate Due;
        const char* Message;
    } refused[] = {{"+8", due, "The serial number must be a whole number from 0 to 4294967295."},
                   {"4294967296", due, "The serial number must be a whole number from 0 to 4294967295."},
                   {"8", made, "The next calibration must be due after the day of this one."}};
    for (const auto& r : refused) {
        fill(r.Serial, made, r.Due, "K-9");
        dialogs->ExpectMessage(mb::IdOk, QLatin1String(r.Message));
        form.bbSaveClick();
        Settle();
        EXPECT_EQ(registered().size(), 1u) << r.Serial;
    }

    // Edited: the selected sensor's certificate changes, still one sensor.
    form.Table().selectRow(0);
    EXPECT_EQ(form.CertificateEdit().text(), QStringLiteral("K-1")) << "the selected sensor's fields";
    form.CertificateEdit().setText(QStringLiteral("K-2"));
    form.bbSaveClick();
    Settle();
    ASSERT_EQ(registered().size(), 1u);
    EXPECT_EQ(registered().front().Certificate, QStringLiteral("K-2"));

    // A new entry with a registered serial number asks before it replaces.
    fill("7", made, due, "K-3");
    dialogs->ExpectMessage(mb::IdNo,
                           QStringLiteral("Sensor 7 is in the register already. Replace its calibration?"));
    form.bbSaveClick();
    Settle();
    EXPECT_EQ(registered().front().Certificate, QStringLiteral("K-2"));

    // Removed only when the user says Yes.
    form.Table().selectRow(0);
    dialogs->ExpectMessage(mb::IdNo);
    form.bbRemoveClick();
    Settle();
    EXPECT_EQ(registered().size(), 1u);
    dialogs->ExpectMessage(mb::IdYes);
    form.bbRemoveClick();
    Settle();
    EXPECT_TRUE(registered().empty());
    EXPECT_EQ(form.Model().rowCount(), 0);
    EXPECT_TRUE(dialogs->AllUsed());
    ASSERT_EQ(dialogs->Messages().size(), 6u);
    EXPECT_TRUE(
        dialogs->Messages().back().Text.startsWith(QStringLiteral("Remove sensor 7 from the register?")));
}

// Due soon and overdue sensors are told in words and colour; a register change checks the shown
// test's calibration again.
TEST_F(ArchiveWindow, SensorRegisterMarksDueDaysAndTheShownTestFollows) {
    const QDate today = QDate::currentDate();
    const struct {
        uint32_t Serial;
        int DueInDays;
        const char* State;
    } cases[] = {{1, -1, "Overdue"}, {2, 0, "Due soon"}, {3, 30, "Due soon"}, {4, 31, "Current"}};
    {
        auto store = Store();
        for (const auto& c : cases)
            ASSERT_TRUE(
                store->SetSensor({c.Serial, today.addYears(-1), today.addDays(c.DueInDays), {}, {}, {}}));
    }
    TSensorRegisterForm& form = Main->OpenSensorRegister();
    Settle();
    ASSERT_EQ(form.Model().rowCount(), int(std::size(cases)));
    for (int row = 0; row < int(std::size(cases)); ++row) {
        const auto& c = cases[row];
        const QModelIndex state = form.Model().index(row, TSensorTableModel::StateColumn);
        EXPECT_EQ(state.data().toString(), QLatin1String(c.State)) << c.Serial;
        const QVariant colour =
            form.Model().index(row, TSensorTableModel::RemarksColumn).data(Qt::BackgroundRole);
        EXPECT_EQ(colour.isValid(), c.DueInDays <= 30) << c.Serial;
    }
    EXPECT_NE(form.Model().index(0, 0).data(Qt::BackgroundRole),
              form.Model().index(1, 0).data(Qt::BackgroundRole))
        << "overdue and due soon in colours of their own";

    // The test shown (sensor 11, recorded 2026-03-05) is not in the kept register; registered
    // through the window as overdue then, its warning says so.
    Main->ShownTest().ShowTest(Downloaded(11));
    Settle();
    EXPECT_TRUE(Main->CalibrationWarningShown().contains(QStringLiteral("not in the register")));
    TScriptedDialogsScope dialogs;
    form.bbNewClick();
    form.SerialEdit().setText(QStringLiteral("11"));
    form.CalibratedEdit().setDate(QDate(2025, 1, 1));
    form.DueEdit().setDate(QDate(2026, 1, 1));
    QSignalSpy checked(Main, &TMain::CalibrationChecked);
    form.bbSaveClick();
    QTRY_VERIFY_WITH_TIMEOUT(checked.size() > 0, 10000);
    EXPECT_TRUE(Main->CalibrationWarningShown().contains(QStringLiteral("overdue since 2026-01-01")))
        << Main->CalibrationWarningShown().toStdString();
    EXPECT_TRUE(dialogs->AllUsed());
}
