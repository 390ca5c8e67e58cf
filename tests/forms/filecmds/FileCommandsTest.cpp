// The main window's file commands on the real TMain, offscreen, with scripted dialogs: the
// save prompt wherever a test would be dropped, Open of good and bad files, Save As that
// fails, the caption, and opening a file given at start.
#include "ModalDriver.h"
#include "data/Messages.h"
#include "data/Tarvixdata.h"
#include "files/PedFile.h"
#include "forms/MainForm.h"
#include "support/ScriptedDialogs.h"
#include "support/TestForms.h"

#include "forms/DownloadWizardForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

#include <variant>

namespace {

// Drives the real main window offscreen and checks each file command: closing, Open, Save As,
// Download and a file given at start. Every dialog the window would show is answered by a script
// queued in a TScriptedDialogsScope, and each test then checks the recorded message boxes and file
// dialogs, the caption, and the shown test's record. The FileCommands fixture builds the forms,
// shows the window and owns a temporary folder that holds every file path used. Parameterised
// suites feed rows of scripted steps, file bytes or target paths through the same test body. The
// expected message texts are rebuilt here in full, so the checks compare whole strings.
const QString Title = QString::fromLatin1(ApplicationTitleText);
const QString SavePrompt = QStringLiteral("Do you want to save the data?");

// Wraps a path in double quotes, the way the failure messages show it.
QString Quoted(const QString& path) {
    return QLatin1Char('"') + path + QLatin1Char('"');
}

// The texts as the user must read them, written out here so a fault in either the texts or
// the choice of text shows.
// The system's reason follows on a line of its own.
QString WriteFailureText(const QString& path, const char* reason = "No such file or directory") {
    // The default reason is the system text for a path whose folder does not exist, which is what
    // the "missing/..." targets produce in a fresh temporary folder.
    return QStringLiteral("Failed to write to file ") + Quoted(path) +
           QStringLiteral(
               ", check that it is not already in use and you have write permission on the file/folder.\n(") +
           QLatin1String(reason) + QLatin1Char(')');
}
QString OpenFailureText(int result, const QString& path) {
    // The result code picks the text: 1 is a read failure, 2 a bad signature, 3 a later version,
    // and any other value falls to the invalid-data text. For example, the rows that pass 4 get
    // the default branch.
    switch (result) {
    case 1:
        return QStringLiteral("Failed to read from file ") + Quoted(path) +
               QStringLiteral(
                   ", check that it is not already in use and you have read permission on the file/folder.");
    case 2:
        return QStringLiteral("The file ") + Quoted(path) +
               QStringLiteral(" does not contain a valid PED file signature, it is either corrupted or not a "
                              "valid PED file.");
    case 3:
        return QStringLiteral("The PED file ") + Quoted(path) +
               QStringLiteral(
                   " is generated with a later version of this software, please download the latest "
                   "version from https://www.kelmor.example or contact Kelmor to obtain the latest "
                   "version.");
    default:
        return QStringLiteral("The file ") + Quoted(path) +
               QStringLiteral(" contains invalid data, it is either corrupted or not a valid PED file.");
    }
}

QString ShownCaption(const QString& name) {
    // The caption is the shown name, then " - ", then the application title; for "run.2" this
    // gives "run.2 - " followed by the title.
    return name + QStringLiteral(" - ") + Title;
}

TTarvixData DownloadedTest(const char* serial, std::initializer_list<const char*> samples) {
    TTarvixData data;
    // EXPECT rather than ASSERT, so a string that fails to decode marks the test failed but still
    // returns the partly filled data.
    EXPECT_TRUE(data.DecodeSerialNo(serial));
    for (const char* s : samples)
        EXPECT_TRUE(data.DecodeSample(s));
    // Setting the download time marks the record as a fresh download rather than one read from a
    // file.
    data.SetDownloadTime();
    return data;
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    // An unreadable or missing file yields an empty array, which a comparison then reports as
    // different.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A fatal assertion here returns only from this helper, and the calling test goes on with
    // whatever was written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// One scripted step: a message-box answer or a file-dialog script.
struct TAnswer {
    // The button result the scripted message box returns, such as mb::IdYes.
    int Id;
};
struct TChoose {
    QString RelativePath; // inside the test folder; empty: cancel the dialog
};
using TStep = std::variant<TAnswer, TChoose>;

class FileCommands : public testing::Test {
protected:
    void SetUp() override {
        // Every path used by the tests lives under this folder, so nothing can run without it.
        ASSERT_TRUE(Dir.isValid());
        CreateForms();
        ASSERT_NE(Main, nullptr);
        // The window must be shown so that the close tests can check it became hidden, or stayed
        // visible when the close was refused.
        Main->show();
    }
    void TearDown() override {
        // Nothing unsaved may hold the window open at the end.
        Main->ShownTest().Clear();
        DestroyForms();
    }

    QString Path(const QString& relative) const { return Dir.path() + QLatin1Char('/') + relative; }

    // A test as the wizard hands it over: unsaved, caption Untitled.
    void ShowDownloadedTest() {
        // Serial 42 and samples 10, 20 and 30 are the values that the save tests later read back
        // from the written file.
        Main->ShownTest().ShowTest(DownloadedTest("42", {"10", "20", "30"}));
        Main->UpdateCaption(QStringLiteral("Untitled"));
    }
    // A saved test opened from a file of this folder.
    void ShowOpenedTest(const QString& name) {
        // Save a serial-777 test first, then open it through the Open command. This leaves a test
        // that is saved and has a file name, and the Open asks nothing else because no test is
        // shown yet.
        TTarvixData source = DownloadedTest("777", {"5", "-4"});
        ASSERT_TRUE(SavePedFile(source, Path(name)));
        TScriptedDialogsScope dialogs;
        dialogs->ExpectFileDialog(TScriptedDialogs::Choose(Path(name)));
        Main->bbOpenClick();
        ASSERT_EQ(Main->ShownTest().Record().SerialNo, 777u);
    }
    void Script(TScriptedDialogs& dialogs, const std::vector<TStep>& steps) {
        // Steps are queued in the order given, one expectation each. An empty relative path
        // cancels the file dialog, and any other path is made full under the test folder.
        for (const TStep& step : steps) {
            if (const auto* answer = std::get_if<TAnswer>(&step))
                dialogs.ExpectMessage(answer->Id);
            else if (std::get<TChoose>(step).RelativePath.isEmpty())
                dialogs.ExpectFileDialog(TScriptedDialogs::CancelDialog());
            else
                dialogs.ExpectFileDialog(
                    TScriptedDialogs::Choose(Path(std::get<TChoose>(step).RelativePath)));
        }
    }

    QTemporaryDir Dir;
};

// ---- Caption ------------------------------------------------------------------------------

struct TCaptionCase {
    // Used both as the printed row name and as the generated test name.
    const char* Name;
    const char* Path;
    const char* Shown;
};
// googletest calls this to print a parameter in failure output, so only the row name appears
// instead of raw bytes.
void PrintTo(const TCaptionCase& row, std::ostream* os) {
    *os << row.Name;
}

class Caption : public FileCommands, public testing::WithParamInterface<TCaptionCase> {};

TEST_P(Caption, NamesTheFileWithoutItsExtension) {
    // UpdateCaption takes a full path and shows it without its last extension. "/data/run.2.PED"
    // shows as "run.2", while "Untitled" has no extension and stays whole.
    Main->UpdateCaption(QString::fromUtf8(GetParam().Path));
    EXPECT_EQ(Main->windowTitle(), ShownCaption(QString::fromUtf8(GetParam().Shown)));
}

INSTANTIATE_TEST_SUITE_P(Rows, Caption,
                         testing::Values(TCaptionCase{"only_the_last_extension_goes", "/data/run.2.PED",
                                                      "run.2"},
                                         TCaptionCase{"blanks_stay", "/tests/Car 7.PED", "Car 7"},
                                         TCaptionCase{"a_name_without_dot_stays_whole", "/tests/run", "run"},
                                         TCaptionCase{"a_dot_in_a_folder_is_no_extension", "/t.x/run", "run"},
                                         TCaptionCase{"untitled_after_a_download", "Untitled", "Untitled"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FileCommands, StartsWithTheTitleAloneAndNoDialogs) {
    TScriptedDialogsScope dialogs;
    EXPECT_EQ(Main->windowTitle(), Title);
    // With no test shown there is nothing to save, so close succeeds with an empty script.
    EXPECT_TRUE(Main->close()) << "closing without a test asks nothing";
}

// ---- The save prompt when closing ---------------------------------------------------------

struct TCloseCase {
    const char* Name;
    // Scripted answers in order: the save prompt's button, then optionally the Save As dialog's
    // choice.
    std::vector<TStep> Steps;
    // Whether close() should return true and hide the window.
    bool Closes;
    const char* SavedAs; // file written, or nullptr
    // When set, a failure box is expected after the steps and answered with OK.
    bool WriteFailure;
};
void PrintTo(const TCloseCase& row, std::ostream* os) {
    *os << row.Name;
}

class CloseWithUnsavedTest : public FileCommands, public testing::WithParamInterface<TCloseCase> {};

TEST_P(CloseWithUnsavedTest, PromptsAndTheAnswerDecides) {
    const TCloseCase& c = GetParam();
    ShowDownloadedTest();
    TScriptedDialogsScope dialogs;
    Script(*dialogs, c.Steps);
    // The failure box comes after the scripted steps, so its OK answer is queued last.
    if (c.WriteFailure)
        dialogs->ExpectMessage(mb::IdOk);

    EXPECT_EQ(Main->close(), c.Closes);

    ASSERT_GE(dialogs->Messages().size(), 1u);
    // Whatever the answer, the first box shown must be the save prompt with the application title.
    EXPECT_EQ(dialogs->Messages()[0].Text, SavePrompt);
    EXPECT_EQ(dialogs->Messages()[0].Caption, Title);
    EXPECT_EQ(dialogs->Messages()[0].Flags, 0x33u);
    if (c.SavedAs) {
        const QString path = Path(QString::fromUtf8(c.SavedAs));
        TTarvixData back;
        ASSERT_EQ(ReadPedFile(path, back), TPedCode::PedOk) << "the file written must open again";
        EXPECT_EQ(back.SerialNo, 42u);
        EXPECT_EQ(back.Samples, (std::vector<int16_t>{10, 20, 30}));
        EXPECT_TRUE(Main->ShownTest().Record().Saved);
        // completeBaseName drops only the last suffix, matching the caption rule: "run.PED" gives
        // "run".
        EXPECT_EQ(Main->windowTitle(), ShownCaption(QFileInfo(path).completeBaseName()));
    } else {
        EXPECT_FALSE(Main->ShownTest().Record().Saved);
        EXPECT_EQ(Main->windowTitle(), ShownCaption(QStringLiteral("Untitled")));
    }
    if (c.WriteFailure) {
        ASSERT_EQ(dialogs->Messages().size(), 2u);
        // Only the failing row's path is checked here; the message carries the default
        // missing-folder reason.
        const QString failed = Path(QStringLiteral("missing/run.PED"));
        EXPECT_EQ(dialogs->Messages()[1].Text, WriteFailureText(failed));
        EXPECT_EQ(dialogs->Messages()[1].Flags, 0x10u);
        // A failed save must not adopt the target path as the test's file name.
        EXPECT_TRUE(Main->ShownTest().Record().FileName.isEmpty());
    } else {
        EXPECT_EQ(dialogs->Messages().size(), 1u);
    }
    EXPECT_EQ(Main->isVisible(), !c.Closes);
    // The prompt's save dialog is the Save As dialog with its name cleared.
    for (const TShownFileDialog& shown : dialogs->FileDialogs()) {
        EXPECT_EQ(shown.Title.toStdString(), "Save As");
        EXPECT_TRUE(shown.FileName.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CloseWithUnsavedTest,
    testing::Values(
        TCloseCase{"cancel_keeps_the_window_open", {TAnswer{mb::IdCancel}}, false, nullptr, false},
        TCloseCase{"no_closes_without_saving", {TAnswer{mb::IdNo}}, true, nullptr, false},
        TCloseCase{"yes_then_cancelling_the_save_dialog_keeps_it_open",
                   {TAnswer{mb::IdYes}, TChoose{QString()}},
                   false,
                   nullptr,
                   false},
        TCloseCase{"yes_and_a_good_path_saves_then_closes",
                   {TAnswer{mb::IdYes}, TChoose{QStringLiteral("run.PED")}},
                   true,
                   "run.PED",
                   false},
        TCloseCase{"yes_and_a_failed_save_reports_and_keeps_it_open",
                   {TAnswer{mb::IdYes}, TChoose{QStringLiteral("missing/run.PED")}},
                   false,
                   nullptr,
                   true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FileCommands, ClosingWithASavedTestAsksNothing) {
    ShowOpenedTest(QStringLiteral("kept.PED"));
    TScriptedDialogsScope dialogs;
    EXPECT_TRUE(Main->close());
}

TEST_F(FileCommands, AnAnswerTheBoxShouldNeverGiveKeepsTheTest) {
    ShowDownloadedTest();
    TScriptedDialogsScope dialogs;
    // The dialog expectations queued after this fixed 0 must not result in the close being
    // allowed.
    dialogs->ExpectMessage(0); // what a box that could not be shown returns
    EXPECT_FALSE(Main->FormCloseQuery());
}

// ---- Open ---------------------------------------------------------------------------------

QByteArray GoodPed() {
    // Serial 42, 5 March 2011 14:07:09.250, rate 10, samples 123 and -4.
    return QByteArray::fromHex("5045441A01002A0000000503DB070E0709FA00020000000A007B00FCFF");
}

struct TBadFileCase {
    const char* Name;
    // Contents written to "bad file.PED"; the blank in the name checks that the full path is
    // quoted whole.
    QByteArray Bytes;
    // The code passed to OpenFailureText to build the expected message.
    int Result;
    const char* Reason = ""; // on a line of its own after the message
};
void PrintTo(const TBadFileCase& row, std::ostream* os) {
    *os << row.Name;
}

QByteArray Patched(int offset, char value) {
    // Copies the good file and overwrites one byte at the given offset; everything else stays
    // valid.
    QByteArray b = GoodPed();
    b[offset] = value;
    return b;
}

class OpenBadFile : public FileCommands, public testing::WithParamInterface<TBadFileCase> {};

TEST_P(OpenBadFile, NamesTheFullPathAndKeepsTheDisplayAndCaption) {
    ShowOpenedTest(QStringLiteral("good.PED"));
    // Captured before the bad Open, so that the check afterwards shows a failed Open leaves the
    // display untouched.
    const QString serialShown = Main->SerialNoTextShown();
    const QString peakShown = Main->PeakTextShown();
    const QString bad = Path(QStringLiteral("bad file.PED"));
    WriteBytes(bad, GetParam().Bytes);

    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(bad));
    const QString reason = QString::fromLatin1(GetParam().Reason);
    // The reason, when a row gives one, goes on its own line in parentheses after the message, as
    // the "\n(%1)" format shows.
    dialogs->ExpectMessage(mb::IdOk,
                           OpenFailureText(GetParam().Result, bad) +
                               (reason.isEmpty() ? QString() : QStringLiteral("\n(%1)").arg(reason)));
    Main->bbOpenClick();

    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Flags, 0x10u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, Title);
    EXPECT_EQ(Main->windowTitle(), ShownCaption(QStringLiteral("good")));
    EXPECT_EQ(Main->ShownTest().Record().SerialNo, 777u);
    EXPECT_EQ(Main->ShownTest().Record().FileName, Path(QStringLiteral("good.PED")));
    EXPECT_EQ(Main->SerialNoTextShown(), serialShown);
    EXPECT_EQ(Main->PeakTextShown(), peakShown);
}

INSTANTIATE_TEST_SUITE_P(Rows, OpenBadFile,
                         testing::Values(TBadFileCase{"cut_off_inside_the_samples_is_a_read_failure",
                                                      GoodPed().left(27), 1,
                                                      "the file ends after 27 of 29 bytes"},
                                         TBadFileCase{"an_empty_file_is_a_read_failure", QByteArray(), 1,
                                                      "the file ends after 0 of 25 bytes"},
                                         TBadFileCase{"a_wrong_signature", Patched(3, 0x1B), 2},
                                         TBadFileCase{"a_later_version", Patched(4, 2), 3},
                                         TBadFileCase{"day_zero_is_invalid_data", Patched(10, 0), 4},
                                         TBadFileCase{"thirtieth_of_february_is_invalid_data",
                                                      Patched(10, 30).replace(11, 1, "\x02"), 4}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FileCommands, OpenOfAFileThatVanishedIsAReadFailure) {
    ShowDownloadedTest();
    // Marking the test saved avoids the save prompt. The caption is not updated, so it stays
    // "Untitled".
    Main->ShownTest().MarkSaved(Path(QStringLiteral("downloaded.PED"))); // no prompt in this test
    const QString gone = Path(QStringLiteral("gone.PED"));
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(gone));
    // A path that was never created fails at reading, so it gets code 1 with the missing-file
    // reason.
    dialogs->ExpectMessage(mb::IdOk,
                           OpenFailureText(1, gone) + QStringLiteral("\n(No such file or directory)"));
    Main->bbOpenClick();
    // The failed Open keeps the earlier caption and the serial-42 test.
    EXPECT_EQ(Main->windowTitle(), ShownCaption(QStringLiteral("Untitled")));
    EXPECT_EQ(Main->ShownTest().Record().SerialNo, 42u);
}

TEST_F(FileCommands, OpenShowsTheFileAndNamesItWithoutTheLastExtension) {
    const QString path = Path(QStringLiteral("run.2.PED"));
    WriteBytes(path, GoodPed());
    // A leftover name is planted so that the test can show Open clears it before the dialog shows.
    Main->OpenDialog.FileName = QStringLiteral("/stale/name.PED");
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(path));
    Main->bbOpenClick();

    EXPECT_EQ(Main->windowTitle(), ShownCaption(QStringLiteral("run.2")));
    // Serial 42 is shown padded to five digits, and the largest sample, 123, shows as "12.3".
    EXPECT_EQ(Main->SerialNoTextShown().toStdString(), "00042");
    EXPECT_EQ(Main->PeakTextShown().toStdString(), "12.3");
    EXPECT_TRUE(Main->ShownTest().Record().Saved);
    ASSERT_EQ(dialogs->FileDialogs().size(), 1u);
    const TShownFileDialog& shown = dialogs->FileDialogs()[0];
    EXPECT_TRUE(shown.FileName.isEmpty()) << "the name is cleared before the dialog";
    EXPECT_EQ(shown.Kind, TFileDialog::TKind::Open);
    EXPECT_EQ(shown.Filter.toStdString(), "Pedal Effort Sensor Data file (*.PED)|*.PED|All files (*.*)|*.*");
    EXPECT_EQ(shown.DefaultExt.toStdString(), "PED");
    EXPECT_TRUE(shown.FileMustExist);
}

TEST_F(FileCommands, OpenOverAnUnsavedTestPromptsFirstAndSavesBeforeTheOpenDialog) {
    ShowDownloadedTest();
    const QString other = Path(QStringLiteral("other.PED"));
    WriteBytes(other, GoodPed());
    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(mb::IdYes, SavePrompt);
    // The first file dialog is the prompt's Save As, answered by setting the path directly instead
    // of with Choose.
    dialogs->ExpectFileDialog([this](TFileDialog& d) {
        // The prompt's save must be done before the Open dialog shows.
        EXPECT_EQ(d.Title.toStdString(), "Save As");
        d.FileName = Path(QStringLiteral("first.PED"));
        return true;
    });
    // The second script runs when the Open dialog shows, so its checks see the state after the
    // prompt's save: the caption is "first" and the file exists.
    dialogs->ExpectFileDialog([this, other](TFileDialog& d) {
        EXPECT_EQ(Main->windowTitle(), ShownCaption(QStringLiteral("first")));
        EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("first.PED"))));
        d.FileName = other;
        return true;
    });
    Main->bbOpenClick();
    // The order proves the prompt came first, then its save, then Open.
    EXPECT_EQ(dialogs->Sequence(), (std::vector<std::string>{"message", "file", "file"}));
    EXPECT_EQ(Main->windowTitle(), ShownCaption(QStringLiteral("other")));
}

struct TAbandonCase {
    const char* Name;
    std::vector<TStep> Steps;
    // When set, an OK answer is queued for the write-failure box that follows the failed save.
    bool WriteFailure;
};
void PrintTo(const TAbandonCase& row, std::ostream* os) {
    *os << row.Name;
}

class OpenAbandoned : public FileCommands, public testing::WithParamInterface<TAbandonCase> {};

TEST_P(OpenAbandoned, ByThePromptShowsNoOpenDialogAndChangesNothing) {
    ShowDownloadedTest();
    TScriptedDialogsScope dialogs;
    Script(*dialogs, GetParam().Steps);
    if (GetParam().WriteFailure)
        dialogs->ExpectMessage(mb::IdOk, WriteFailureText(Path(QStringLiteral("missing/x.PED"))));
    Main->bbOpenClick();
    // The save prompt may show a Save As dialog, but no dialog of the Open kind may follow.
    for (const TShownFileDialog& shown : dialogs->FileDialogs())
        EXPECT_NE(shown.Kind, TFileDialog::TKind::Open);
    EXPECT_FALSE(Main->ShownTest().Record().Saved);
    EXPECT_EQ(Main->ShownTest().Record().SerialNo, 42u);
    EXPECT_EQ(Main->windowTitle(), ShownCaption(QStringLiteral("Untitled")));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OpenAbandoned,
    testing::Values(TAbandonCase{"cancel_in_the_prompt", {TAnswer{mb::IdCancel}}, false},
                    TAbandonCase{"cancelled_save_dialog", {TAnswer{mb::IdYes}, TChoose{QString()}}, false},
                    TAbandonCase{
                        "failed_save", {TAnswer{mb::IdYes}, TChoose{QStringLiteral("missing/x.PED")}}, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Save As ------------------------------------------------------------------------------

struct TSaveAsFailureCase {
    const char* Name;
    // "plain" is created as a file in each run, so "plain/run.PED" fails because a path part is
    // not a folder.
    const char* Target; // inside the test folder; "plain" is a regular file
    // The system text expected in parentheses at the end of the failure message.
    const char* Reason;
};
void PrintTo(const TSaveAsFailureCase& row, std::ostream* os) {
    *os << row.Name;
}

class SaveAsFailure : public FileCommands, public testing::WithParamInterface<TSaveAsFailureCase> {};

TEST_P(SaveAsFailure, ReportsAndLeavesTheTestUnsavedSoClosingStillPrompts) {
    // Written before every row so the regular-file row has its blocking file; the other row does
    // not use it.
    WriteBytes(Path(QStringLiteral("plain")), "not a folder");
    ShowDownloadedTest();
    const QString target = Path(QString::fromUtf8(GetParam().Target));
    {
        TScriptedDialogsScope dialogs;
        dialogs->ExpectFileDialog(TScriptedDialogs::Choose(target));
        dialogs->ExpectMessage(mb::IdOk, WriteFailureText(target, GetParam().Reason));
        Main->bbSaveAsClick();
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_EQ(dialogs->Messages()[0].Flags, 0x10u);
        ASSERT_EQ(dialogs->FileDialogs().size(), 1u);
        EXPECT_EQ(dialogs->FileDialogs()[0].Title.toStdString(), "Save As");
        // The Save As dialog is set to ask before overwriting an existing file.
        EXPECT_TRUE(dialogs->FileDialogs()[0].OverwritePrompt);
    }
    EXPECT_EQ(Main->windowTitle(), ShownCaption(QStringLiteral("Untitled")));
    EXPECT_FALSE(Main->ShownTest().Record().Saved);
    EXPECT_TRUE(Main->ShownTest().Record().FileName.isEmpty());
    // Nothing may be left at the target after a failed write.
    EXPECT_FALSE(QFileInfo::exists(target));

    TScriptedDialogsScope dialogs;
    // The test is still unsaved, so closing prompts again, and Cancel keeps the window open.
    dialogs->ExpectMessage(mb::IdCancel, SavePrompt);
    EXPECT_FALSE(Main->close());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SaveAsFailure,
    testing::Values(TSaveAsFailureCase{"a_missing_folder", "missing/run.PED", "No such file or directory"},
                    TSaveAsFailureCase{"a_path_through_a_regular_file", "plain/run.PED", "Not a directory"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FileCommands, SaveAsFailureOfASavedTestKeepsItsFileAndCaption) {
    // Unlike the fixture's downloaded test, this one already has a file name and is saved before
    // the failed Save As.
    ShowOpenedTest(QStringLiteral("kept.PED"));
    const QString target = Path(QStringLiteral("missing/run.PED"));
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(target));
    dialogs->ExpectMessage(mb::IdOk, WriteFailureText(target));
    Main->bbSaveAsClick();
    EXPECT_EQ(Main->windowTitle(), ShownCaption(QStringLiteral("kept")));
    EXPECT_TRUE(Main->ShownTest().Record().Saved);
    EXPECT_EQ(Main->ShownTest().Record().FileName, Path(QStringLiteral("kept.PED")));
}

TEST_F(FileCommands, SaveAsWritesTheTestAndTakesItsNameWithTheDefaultExtension) {
    ShowDownloadedTest();
    TScriptedDialogsScope dialogs;
    // The chosen name has no extension; the dialog's default extension adds ".PED".
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(Path(QStringLiteral("brake test"))));
    Main->bbSaveAsClick();
    const QString written = Path(QStringLiteral("brake test.PED"));
    TTarvixData back;
    // The written file must read back with the downloaded samples, and it becomes the test's file
    // name.
    ASSERT_EQ(ReadPedFile(written, back), TPedCode::PedOk);
    EXPECT_EQ(back.Samples, (std::vector<int16_t>{10, 20, 30}));
    EXPECT_EQ(Main->windowTitle(), ShownCaption(QStringLiteral("brake test")));
    EXPECT_TRUE(Main->ShownTest().Record().Saved);
    EXPECT_EQ(Main->ShownTest().Record().FileName, written);
}

// A download is proposed the name the archive's Export PED Files gives it.
TEST_F(FileCommands, SaveAsOfADownloadProposesItsDownloadTimeAndSerialNumber) {
    TTarvixData test = DownloadedTest("42", {"10", "20", "30"});
    test.DownloadTime = 45000.5; // 15 March 2023, 12:00
    // ShowTest is used without UpdateCaption, because only the proposed file name is checked here.
    Main->ShownTest().ShowTest(test);
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::CancelDialog());
    Main->bbSaveAsClick();
    ASSERT_EQ(dialogs->FileDialogs().size(), 1u);
    // The proposed name joins the download date, time and serial number with hyphens.
    EXPECT_EQ(dialogs->FileDialogs()[0].FileName.toStdString(), "20230315-120000-42.PED");
}

TEST_F(FileCommands, SaveAsOfAnAlreadySavedTestAsksNothingFirst) {
    ShowOpenedTest(QStringLiteral("a.PED"));
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(Path(QStringLiteral("b.PED"))));
    Main->bbSaveAsClick();
    // A test that is already saved goes straight to the Save As dialog, with no prompt first.
    EXPECT_EQ(dialogs->Sequence(), (std::vector<std::string>{"file"}));
    // Both files hold the same test, so they must match from the seventh byte on.
    EXPECT_EQ(FileBytes(Path(QStringLiteral("a.PED"))).mid(6),
              FileBytes(Path(QStringLiteral("b.PED"))).mid(6));
    EXPECT_EQ(Main->windowTitle(), ShownCaption(QStringLiteral("b")));
}

TEST_F(FileCommands, SaveAsWithoutATestWritesNothing) {
    // With no test shown, Save As must do nothing visible, and the caption keeps the bare title.
    TScriptedDialogsScope dialogs; // any dialog fails the test
    Main->bbSaveAsClick();
    EXPECT_EQ(Main->windowTitle(), Title);
}

// ---- Opening a file given at start -------------------------------------------------------

TEST_F(FileCommands, AFileGivenAtStartIsOpenedAsOpenWould) {
    const QString path = Path(QStringLiteral("start.PED"));
    WriteBytes(path, GoodPed());
    TScriptedDialogsScope dialogs;
    // No dialogs are scripted: a good file given at start opens without any prompt or file dialog.
    Main->OpenFileAtStart(path);
    EXPECT_EQ(Main->windowTitle(), ShownCaption(QStringLiteral("start")));
    EXPECT_EQ(Main->SerialNoTextShown().toStdString(), "00042");
    EXPECT_EQ(Main->ShownTest().Record().FileName, path);
}

TEST_F(FileCommands, ABadFileGivenAtStartByARelativeNameIsReportedWithItsFullPath) {
    // "JUNK" lacks the file signature, so opening it gives result code 2.
    WriteBytes(Path(QStringLiteral("bad.PED")), "JUNK");
    const QString before = QDir::currentPath();
    // The current folder is switched so that the relative name "bad.PED" resolves to the file in
    // the test folder.
    ASSERT_TRUE(QDir::setCurrent(Dir.path()));
    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(mb::IdOk,
                           OpenFailureText(2, QFileInfo(Path(QStringLiteral("bad.PED"))).absoluteFilePath()));
    Main->OpenFileAtStart(QStringLiteral("bad.PED"));
    // Restored before the checks, so the later tests keep their original current folder.
    QDir::setCurrent(before);
    EXPECT_EQ(Main->windowTitle(), Title);
    // A bad file given at start leaves no test shown and the caption at the bare title.
    EXPECT_FALSE(Main->ShownTest().Record().HasTest);
}

// ---- Download -----------------------------------------------------------------------------

TEST_F(FileCommands, DownloadOverAnUnsavedTestCancelledInThePromptNeverShowsTheWizard) {
    ShowDownloadedTest();
    TModalDriver driver; // the wizard showing would be an unexpected dialog
    TScriptedDialogsScope dialogs;
    // Cancel in the prompt must stop the Download command before the wizard would open.
    dialogs->ExpectMessage(mb::IdCancel, SavePrompt);
    Main->bbDownloadClick();
    EXPECT_TRUE(driver.Unexpected().empty());
    EXPECT_EQ(Main->ShownTest().Record().SerialNo, 42u);
}

TEST_F(FileCommands, DownloadOverASavedTestAsksNothingAndACancelledWizardChangesNothing) {
    ShowOpenedTest(QStringLiteral("kept.PED"));
    TModalDriver driver;
    bool shown = false;
    // The callback receives the wizard when it shows, records that it was shown, and closes it as
    // rejected, which acts as the user cancelling it.
    driver.Then([&shown](QDialog* wizard) {
        shown = true;
        wizard->done(QDialog::Rejected);
    });
    TScriptedDialogsScope dialogs;
    Main->bbDownloadClick();
    EXPECT_TRUE(shown);
    // A saved test asks nothing before the wizard, and a cancelled wizard keeps its caption,
    // serial and saved state.
    EXPECT_EQ(Main->windowTitle(), ShownCaption(QStringLiteral("kept")));
    EXPECT_EQ(Main->ShownTest().Record().SerialNo, 777u);
    EXPECT_TRUE(Main->ShownTest().Record().Saved);
}

} // namespace
