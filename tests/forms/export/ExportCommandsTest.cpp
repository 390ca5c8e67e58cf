// Export on the real main window with scripted dialogs: the dialog as shown, the proposed name,
// the type kept between exports, the files written, and failures that show the message with
// the full path and change nothing.
#include "FormsTestSupport.h"
#include "files/Registrysettings.h"
#include "support/ScriptedDialogs.h"
#include "support/Translations.h"
#include "support/WriteFaults.h"
#include "translations/Language.h"
#include "widgets/Chart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <optional>

#ifdef TARVIX_HAVE_FREEXL
#include <freexl.h>
#endif

using namespace exportforms;

namespace {

// The three types, each written as a caption and a pattern separated by '|', are counted from 1 in
// this order: 1 is the workbook, 2 is comma-separated text and 3 is semicolon-separated text,
// which is how the filter index in the tests below is read.
const QString ExportFilterText =
    QStringLiteral("Excel file (*.XLS)|*.XLS|Comma-Separated Values file (*.CSV)|*.CSV|"
                   "CSV, semicolon separated (*.CSV)|*.CSV");

// The system's reason follows on a line of its own.
QString ExportFailureText(const QString& path, const char* reason = "No such file or directory") {
    // The expected text must match the shown message exactly: the path is in quotes, and the
    // reason goes in parentheses on the last line. The default reason fits an answer whose folder
    // does not exist, as in the relative-path test.
    return QStringLiteral("Failed to export data to file \"") + path +
           QStringLiteral("\", check that it is not already in use and you have write permission on the "
                          "file/folder.\n(") +
           QLatin1String(reason) + QLatin1Char(')');
}

// A file that cannot be opened reads as "<missing>", so a comparison can never take a missing file
// for one that exists with the expected content.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Hidden entries are listed too, in name order and without "." and "..", so a comparison taken
// before and after an export also sees a leftover temporary or partial file.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Each test gets a fresh temporary folder, and QTemporaryDir removes it with everything in it when
// the fixture is destroyed.
class Export : public FormsFixture {
protected:
    // Only joins the folder and the name and checks nothing, so tests can also name files in
    // folders that do not exist.
    QString Path(const QString& name) const { return Dir.path() + QLatin1Char('/') + name; }
    QTemporaryDir Dir;
};

// The scripted dialog records the settings the window gave it before it is cancelled, so these
// checks see the dialog exactly as bbExportClick set it up.
TEST_F(Export, TheDialogIsSetUpAndANeverSavedTestProposesNoName) {
    ShowExampleTest();
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::CancelDialog());
    Main->bbExportClick();
    // Asserted before the indexing below, so a dialog that never showed fails here instead of
    // reading past the end.
    ASSERT_EQ(dialogs->FileDialogs().size(), 1u);
    const TShownFileDialog& shown = dialogs->FileDialogs()[0];
    EXPECT_EQ(shown.Kind, TFileDialog::TKind::Save);
    EXPECT_EQ(shown.Title, QStringLiteral("Export As"));
    EXPECT_EQ(shown.Filter, ExportFilterText);
    EXPECT_EQ(shown.DefaultExt, QStringLiteral("XLS"));
    EXPECT_EQ(shown.FilterIndex, 1);
    EXPECT_TRUE(shown.OverwritePrompt);
    EXPECT_EQ(shown.FileName, QString());
    EXPECT_TRUE(dialogs->Messages().empty()) << "cancelling shows nothing";
}

// One row of the table: the PED path the record is marked as saved under, and the name the dialog
// must propose for it.
struct TNameCase {
    const char* Name;
    const char* FileName; // the record's PED file
    const char* Proposed;
};

class ProposedName : public Export, public testing::WithParamInterface<TNameCase> {};

// The proposal keeps only the file's base name, dropping the folder and just the last extension.
// For example, "/data/run.2.PED" loses "/data/" and ".PED" and proposes "run.2".
TEST_P(ProposedName, IsTheRecordsFileNameWithoutExtension) {
    ShowExampleTest();
    Main->ShownTest().MarkSaved(QString::fromUtf8(GetParam().FileName));
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::CancelDialog());
    Main->bbExportClick();
    ASSERT_EQ(dialogs->FileDialogs().size(), 1u);
    EXPECT_EQ(dialogs->FileDialogs()[0].FileName, QString::fromUtf8(GetParam().Proposed));
}

// The lambda makes each row's Name the test's name, so a failure names its case.
INSTANTIATE_TEST_SUITE_P(Rows, ProposedName,
                         testing::Values(TNameCase{"NeverSavedProposesNothing", "", ""},
                                         TNameCase{"SavedTestProposesItsName", "/Tests/Car 7.PED", "Car 7"},
                                         TNameCase{"OnlyTheLastExtensionGoes", "/data/run.2.PED", "run.2"},
                                         TNameCase{"ANameWithoutExtensionStaysWhole", "/data/run", "run"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The name is typed without an extension, so ".CSV" comes from type 2's default extension. In the
// expected bytes the example samples appear as forces 1, 2 and 3 at times 0, 0.1 and 0.2, with
// CRLF line ends and a heading row first.
TEST_F(Export, CsvTypeGivesACsvFileAndIsKeptForTheNextExport) {
    ShowExampleTest();
    // The caption is taken before the export so it can be checked as unchanged afterwards, along
    // with the record's Saved flag.
    const QString caption = Main->windowTitle();
    {
        TScriptedDialogsScope dialogs;
        // The user picks the CSV type and types a name without extension.
        dialogs->ExpectFileDialog(TScriptedDialogs::Choose(Path(QStringLiteral("Car 7")), 2));
        Main->bbExportClick();
        EXPECT_TRUE(dialogs->Messages().empty());
    }
    EXPECT_EQ(FileBytes(Path(QStringLiteral("Car 7.CSV"))),
              QByteArray("Time (s),Force (N)\r\n0,1\r\n0.1,2\r\n0.2,3\r\n"));
    EXPECT_FALSE(Main->ShownTest().Record().Saved) << "an export is no save";
    EXPECT_EQ(Main->windowTitle(), caption);

    // A second export in the same window must open on the type the first one chose, with that
    // type's extension.
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::CancelDialog());
    Main->bbExportClick();
    ASSERT_EQ(dialogs->FileDialogs().size(), 1u);
    EXPECT_EQ(dialogs->FileDialogs()[0].FilterIndex, 2);
    EXPECT_EQ(dialogs->FileDialogs()[0].DefaultExt, QStringLiteral("CSV"));
}

// The headings are English for the programs that read the file, unless the dialog's box asks
// for the program's language; the box starts unticked and is remembered for the next export.
TEST_F(Export, HeadingsFollowTheProgramsLanguageOnlyWhenTheBoxIsTicked) {
    ShowExampleTest();
    // German is installed so that localized headings differ from the English ones, and the built
    // translation supplies the exact German strings to expect.
    language::Install(QStringLiteral("de"));
    const TBuiltTranslation german{QStringLiteral("de")};
    // The script sets the box before choosing. The value returned is the one recorded when the
    // dialog was shown, which is the state the previous export left.
    const auto exportTo = [&](const QString& name, bool ticked) {
        TScriptedDialogsScope dialogs;
        dialogs->ExpectFileDialog([&](TFileDialog& d) {
            d.OptionChecked = ticked;
            return TScriptedDialogs::Choose(Path(name), 2)(d);
        });
        Main->bbExportClick();
        EXPECT_EQ(dialogs->FileDialogs().at(0).OptionText,
                  QStringLiteral("Headings in the program's language"));
        return dialogs->FileDialogs().at(0).OptionChecked;
    };
    // The heading is the file's first line, everything before its first '\r'.
    const auto heading = [&](const QString& name) { return FileBytes(Path(name)).split('\r').value(0); };
    EXPECT_FALSE(exportTo(QStringLiteral("ticked.CSV"), true)) << "unticked at first";
    EXPECT_EQ(heading(QStringLiteral("ticked.CSV")),
              (german.Text("ForceSeries", "Time (s)") + QLatin1Char(',') +
               german.Text("ForceUnit", "Force (%1)").arg(QStringLiteral("N")))
                  .toUtf8());
    // The box's state is remembered as a setting, which the next export's dialog then shows as its
    // start.
    EXPECT_TRUE(LoadLocalizedHeadings());
    EXPECT_TRUE(exportTo(QStringLiteral("unticked.CSV"), false)) << "as the last export left it";
    EXPECT_EQ(heading(QStringLiteral("unticked.CSV")), QByteArray("Time (s),Force (N)"));
    EXPECT_FALSE(LoadLocalizedHeadings());
    // English is restored so that tests running after this one see English text.
    language::Install(QStringLiteral("en"));
}

// Type 3 separates fields with ';' and writes decimals with a comma, so the time 0.1 becomes
// "0,1".
TEST_F(Export, SemicolonTypeWritesADecimalComma) {
    ShowExampleTest();
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(Path(QStringLiteral("Car 7")), 3));
    Main->bbExportClick();
    EXPECT_TRUE(dialogs->Messages().empty());
    EXPECT_EQ(FileBytes(Path(QStringLiteral("Car 7.CSV"))),
              QByteArray("Time (s);Force (N)\r\n0;1\r\n0,1;2\r\n0,2;3\r\n"));
}

// The handler is driven directly, without showing the dialog. The rows include indices 0 and 4,
// which are outside the list, and both give XLS just as index 1 does.
TEST_F(Export, TypeChangeSetsTheDefaultExtensionOfTheChosenType) {
    ShowExampleTest();
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::CancelDialog());
    Main->bbExportClick(); // sets the dialog up
    const std::pair<int, const char*> rows[] = {{2, "CSV"}, {1, "XLS"}, {3, "CSV"}, {1, "XLS"},
                                                {4, "XLS"}, {0, "XLS"}, {2, "CSV"}};
    for (const auto& [index, extension] : rows) {
        // The handler reads FilterIndex, so the index must be set before the handler is called.
        Main->ExportDialog.FilterIndex = index;
        ASSERT_TRUE(Main->ExportDialog.OnTypeChange);
        Main->ExportDialog.OnTypeChange();
        EXPECT_EQ(Main->ExportDialog.DefaultExt, QString::fromLatin1(extension)) << "filter index " << index;
    }
}

// The answer "out" gets the workbook's extension, so the file written is out.XLS.
TEST_F(Export, XlsTypeWritesAWorkbookOfTheSeries) {
    ShowExampleTest();
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(Path(QStringLiteral("out"))));
    Main->bbExportClick();
    EXPECT_TRUE(dialogs->Messages().empty());
    const QString path = Path(QStringLiteral("out.XLS"));
    ASSERT_TRUE(QFile::exists(path));
#ifdef TARVIX_HAVE_FREEXL
    const void* book = nullptr;
    // The workbook is read back with the library, and a failure to open it stops the test before
    // any cell is read.
    ASSERT_EQ(freexl_open(QFile::encodeName(path).constData(), &book), FREEXL_OK);
    unsigned rows = 0;
    unsigned short cols = 0;
    ASSERT_EQ(freexl_select_active_worksheet(book, 0), FREEXL_OK);
    ASSERT_EQ(freexl_worksheet_dimensions(book, &rows, &cols), FREEXL_OK);
    // Four rows, one heading row and the three samples, by two columns: time and force.
    EXPECT_EQ(rows, 4u);
    EXPECT_EQ(cols, 2);
    FreeXL_CellValue cell{};
    freexl_get_cell_value(book, 0, 1, &cell);
    EXPECT_STREQ(cell.value.text_value, "Force (N)");
    const TLineSeries& series = Main->Graph().GetSeries(0);
    // Row 1 holds sample 0, so each row is compared with the series point row - 1. The comparison
    // is exact because the cells hold the doubles the series gives.
    for (unsigned row = 1; row < 4; ++row) {
        freexl_get_cell_value(book, row, 0, &cell);
        EXPECT_EQ(cell.value.double_value, series.XValue(row - 1));
        freexl_get_cell_value(book, row, 1, &cell);
        EXPECT_EQ(cell.value.double_value, series.YValue(row - 1));
    }
    freexl_close(book);
#else
    // Without the reader library, only the file's leading signature is checked.
    EXPECT_EQ(FileBytes(path).left(8), QByteArray::fromHex("d0cf11e0a1b11ae1")) << "a Compound File";
#endif
}

// One failure row: the fault to set up, the type chosen in the dialog (1 for the workbook, 2 for
// text), and the record's Saved flag before the export.
struct TFailureCase {
    const char* Name;
    TWriteFault Fault;
    int FilterIndex;
    bool Saved; // the record's flag before the export
};

class ExportFailure : public Export, public testing::WithParamInterface<TFailureCase> {};

TEST_P(ExportFailure, ShowsTheMessageWithTheFullPathAndChangesNothing) {
    const TFailureCase& c = GetParam();
    // A long test, so the file-size limit is reached.
    TTarvixData data;
    ASSERT_TRUE(data.DecodeSerialNo("42"));
    for (int i = 0; i < 30000; ++i)
        ASSERT_TRUE(data.DecodeSample(std::to_string(i % 2000)));
    data.SetDownloadTime();
    data.Saved = c.Saved;
    Main->ShownTest().ShowTest(data);
    const QString caption = Main->windowTitle();

    const QByteArray older = "an older export\r\n";
    const QString name = c.FilterIndex == 1 ? QStringLiteral("out.XLS") : QStringLiteral("out.CSV");
    // Prepares the fault for the given name, writing the older content where the fault leaves a
    // file in place, and returns the path the dialog will answer. An empty result stops the test.
    const QString target = FailingWriteTarget(QDir(Dir.path()), c.Fault, name, older);
    ASSERT_FALSE(target.isEmpty());
    // The listing is taken after the fault is prepared, so any difference afterwards can only come
    // from the export.
    const QStringList before = Entries(Dir.path());

    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(target, c.FilterIndex));
    // The message must name the full target path and give the reason that matches the fault.
    dialogs->ExpectMessage(mb::IdOk, ExportFailureText(target, ReasonFor(c.Fault)));
    {
        // The limit applies only inside this block, which is only for the file-size fault, and it
        // ends before the checks, so they can read the folder freely. 16 * 1024 is 16384 bytes.
        std::optional<TFileSizeLimit> limit;
        if (c.Fault == TWriteFault::FileSizeLimit)
            limit.emplace(16 * 1024);
        Main->bbExportClick();
    }
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Flags, mb::OK | mb::IconError);
    EXPECT_EQ(dialogs->Messages()[0].Caption, Title);
    // The same entries as before: the failed export neither added a partial file nor removed one.
    EXPECT_EQ(Entries(Dir.path()), before);
    if (c.Fault == TWriteFault::FileSizeLimit) {
        // Under the size limit, the older export must keep its content byte for byte.
        EXPECT_EQ(FileBytes(target), older);
    }
    EXPECT_EQ(Main->ShownTest().Record().Saved, c.Saved);
    EXPECT_EQ(Main->windowTitle(), caption);
}

// The rows cover each fault with both types and both Saved states.
INSTANTIATE_TEST_SUITE_P(
    Faults, ExportFailure,
    testing::Values(
        TFailureCase{"CsvIntoAMissingFolderOfAnUnsavedTest", TWriteFault::MissingFolder, 2, false},
        TFailureCase{"XlsThroughARegularFileOfASavedTest", TWriteFault::PathThroughAFile, 1, true},
        TFailureCase{"CsvOverAFullDiskKeepsTheOlderFile", TWriteFault::FileSizeLimit, 2, false},
        TFailureCase{"XlsOverAFullDiskKeepsTheOlderFile", TWriteFault::FileSizeLimit, 1, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Export, ARelativeChoiceIsNamedByItsFullPath) {
    ShowExampleTest();
    // The relative answer "missing/out.CSV" resolves against the current folder, so that folder is
    // switched to the test's folder and switched back at the end.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Dir.path()));
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(QStringLiteral("missing/out.CSV"), 2));
    // The message must show the absolute path, not the relative answer, and it uses the default
    // reason because the folder does not exist.
    dialogs->ExpectMessage(mb::IdOk, ExportFailureText(Path(QStringLiteral("missing/out.CSV"))));
    Main->bbExportClick();
    QDir::setCurrent(previous);
}

// A long export runs behind a progress dialog: the window's event loop keeps running, Cancel
// stops it leaving the older file, and a finished one writes the whole file.
struct TLongExportCase {
    const char* Name;
    int FilterIndex; // 1 workbook, 2 text
    bool Cancel;
};

class LongExport : public Export, public testing::WithParamInterface<TLongExportCase> {};

TEST_P(LongExport, RunsBehindAProgressDialogAndCancelLeavesTheOlderFile) {
    const TLongExportCase& c = GetParam();
    TTarvixData test = DownloadedTest({"10"});
    // One sample is replaced by 3,000,000 copies of 1234, making an export long enough to cancel
    // while it runs.
    test.Samples.assign(3'000'000, 1234); // seconds of work as a workbook
    Main->ShownTest().ShowTest(test);
    const QString target = Path(c.FilterIndex == 1 ? QStringLiteral("long.XLS") : QStringLiteral("long.CSV"));
    const QByteArray older = "older export\r\n";
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(older);
    file.close();

    TScriptedDialogsScope dialogs; // no message may show
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(target, c.FilterIndex));
    // The spy is attached before the click, so it records the finish signal whenever the export
    // emits it.
    QSignalSpy finished(Main, &TMain::ExportFinished);
    Main->bbExportClick();
    // The click returns while the export is still running, and the export button stays disabled as
    // long as it runs.
    ASSERT_TRUE(Main->ExportRunning()) << "the click returns while the export goes on";
    EXPECT_FALSE(Main->findChild<QPushButton*>(QStringLiteral("bbExport"))->isEnabled());
    if (c.Cancel) {
        auto* progress = Main->findChild<QProgressDialog*>();
        ASSERT_NE(progress, nullptr);
        // The cancel is queued for 100 ms later on the progress dialog, and it is delivered by the
        // event loop that finished.wait runs.
        QTimer::singleShot(100, progress, &QProgressDialog::cancel);
    }
    // wait runs the event loop until the signal arrives, for at most 60 seconds.
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(Main->ExportRunning());
    EXPECT_EQ(Main->findChild<QProgressDialog*>(), nullptr) << "the dialog goes with the export";
    EXPECT_TRUE(Main->findChild<QPushButton*>(QStringLiteral("bbExport"))->isEnabled());
    EXPECT_TRUE(dialogs->Messages().empty());
    if (c.Cancel)
        EXPECT_EQ(FileBytes(target), older);
    else
        EXPECT_GT(QFileInfo(target).size(), 3'000'000);
    // Only the target may remain, so no temporary file is left behind, whether the export finished
    // or was cancelled.
    EXPECT_EQ(Entries(Dir.path()), QStringList{QFileInfo(target).fileName()}) << "no file left behind";
}

INSTANTIATE_TEST_SUITE_P(Rows, LongExport,
                         testing::Values(TLongExportCase{"WorkbookCancelled", 1, true},
                                         TLongExportCase{"WorkbookFinished", 1, false},
                                         TLongExportCase{"TextFinished", 2, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
