// The PED file on display changes on disk between Open and Save As (another program rewrites,
// cuts or deletes it, or its folder goes away): Save As writes the test as it is on display,
// never what is now on disk; where the file cannot be written the user is told and the test
// stays held, and it can still be saved elsewhere.
#include "FaultSupport.h"
#include "files/PedFile.h"
#include "forms/MainForm.h"
#include "support/ScriptedDialogs.h"
#include "support/TestForms.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace faults;

// What happens to the opened file, or its folder, while the test is on display.
enum class TChange { RewrittenWithAnotherTest, CutShort, Deleted, FolderDeleted, FolderReplacedByAFile };
// SaveAs drives bbSaveAsClick with the file dialog's first filter. ExportCsv drives bbExportClick
// and chooses filter 2, and the result is then read back as CSV lines.
enum class TWriteCommand { SaveAs, ExportCsv };

// One case of the table. Fails means the write must be refused with exactly one error message, and
// the test must stay under its opened name and caption.
struct TChangedRow {
    const char* Name;
    TChange Change;
    TWriteCommand Command;
    bool SameName; // the command writes to the opened file's own name (else another name beside it)
    bool Fails;
};
// Lets GoogleTest show a case by its Name instead of dumping the struct's bytes in failure output.
void PrintTo(const TChangedRow& row, std::ostream* os) {
    *os << row.Name;
}

// Changes the disk after Open and before the write. An ASSERT_ failing here returns from Apply
// only; the failure is still recorded for the test.
void Apply(TChange change, const QString& folder, const QString& file) {
    switch (change) {
    case TChange::RewrittenWithAnotherTest: {
        TTarvixData other = DownloadedTest(1, 5);
        ASSERT_TRUE(SavePedFile(other, file));
        break;
    }
    case TChange::CutShort:
        // Forty bytes is past the 25-byte header but far short of the 1225 bytes that 600 samples
        // take.
        ASSERT_TRUE(QFile::resize(file, 40));
        break;
    case TChange::Deleted:
        ASSERT_TRUE(QFile::remove(file));
        break;
    case TChange::FolderDeleted:
        ASSERT_TRUE(QDir(folder).removeRecursively());
        break;
    case TChange::FolderReplacedByAFile:
        // After this the folder's path names a regular file, so writing inside it fails with "Not
        // a directory" rather than "No such file or directory".
        ASSERT_TRUE(QDir(folder).removeRecursively());
        ASSERT_TRUE(WriteFile(folder, "a file where the folder was"));
        break;
    }
}

class ChangedOnDisk : public testing::TestWithParam<TChangedRow> {
protected:
    // The forms are shared by all cases and created by the first case that needs them.
    void SetUp() override {
        if (!Main)
            CreateForms();
        ASSERT_NE(Main, nullptr);
    }
};

TEST_P(ChangedOnDisk, SaveAsWritesTheTestOnDisplayOrSaysWhyItCannot) {
    const TChangedRow& row = GetParam();
    // Only the tests folder below this root is deleted or replaced, so the root remains for the
    // rescue save.
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("tests"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString opened = folder + QStringLiteral("/run 7.PED");
    TTarvixData original = DownloadedTest(4242, 600);
    ASSERT_TRUE(SavePedFile(original, opened));

    {
        TScriptedDialogsScope dialogs;
        dialogs->ExpectFileDialog(TScriptedDialogs::Choose(opened));
        // The display is cleared before Open so that only the file dialog needs scripting for it.
        Main->ShownTest().Clear();
        Main->bbOpenClick();
    }
    ASSERT_EQ(Main->ShownTest().Record().Samples, original.Samples);
    const QString caption = Main->windowTitle();
    // The caption is kept here so that a failed write or a CSV export can be checked to leave it
    // unchanged.
    ASSERT_EQ(caption, QStringLiteral("run 7 - ") + Title);

    Apply(row.Change, folder, opened);
    // Example: SaveAs with SameName writes "run 7.PED" itself, and without it "run 7 copy.PED"
    // beside it. ExportCsv writes "run 7.CSV" whatever SameName says.
    const QString target = row.Command == TWriteCommand::SaveAs
                               ? (row.SameName ? opened : folder + QStringLiteral("/run 7 copy.PED"))
                               : folder + QStringLiteral("/run 7.CSV");
    const QByteArray folderBytes = FileBytes(folder); // the file that replaced the folder, if any

    std::vector<TShownMessage> shown;
    {
        TScriptedDialogsScope dialogs;
        dialogs->ExpectFileDialog(
            TScriptedDialogs::Choose(target, row.Command == TWriteCommand::ExportCsv ? 2 : 0));
        // These are the system's error texts: a missing folder gives the first, and a file
        // standing where the folder was gives "Not a directory".
        const char* reason =
            row.Change == TChange::FolderReplacedByAFile ? "Not a directory" : "No such file or directory";
        // Only failing cases script a message; the other cases then require that none was shown.
        if (row.Fails)
            dialogs->ExpectMessage(mb::IdOk, row.Command == TWriteCommand::SaveAs
                                                 ? SaveFailureText(target, reason)
                                                 : ExportFailureText(target, reason));
        if (row.Command == TWriteCommand::SaveAs)
            Main->bbSaveAsClick();
        else
            Main->bbExportClick();
        shown = dialogs->Messages();
    }

    // The test on display is the one opened, whatever happened on disk.
    EXPECT_EQ(Main->ShownTest().Record().Samples, original.Samples);
    EXPECT_EQ(Main->ShownTest().Record().SerialNo, original.SerialNo);
    // Saved stays true in every case, because the test was opened from a file and is either
    // written again or not written at all.
    EXPECT_TRUE(Main->ShownTest().Record().Saved);
    if (row.Fails) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Caption, Title);
        EXPECT_EQ(shown[0].Flags, mb::OK | mb::IconError);
        EXPECT_EQ(Main->ShownTest().Record().FileName, opened);
        EXPECT_EQ(Main->windowTitle(), caption);
        // A refused write must not leave a partial target behind.
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_EQ(FileBytes(folder), folderBytes) << "the file where the folder was has changed";
        // Nothing is lost: the test can still be saved elsewhere.
        const QString elsewhere = root.filePath(QStringLiteral("run 7 rescued.PED"));
        // A second scope scripts the rescue's own file dialog. The target is the root, which still
        // exists in every failing case.
        TScriptedDialogsScope again;
        again->ExpectFileDialog(TScriptedDialogs::Choose(elsewhere));
        Main->bbSaveAsClick();
        TTarvixData back;
        ASSERT_EQ(ReadPedFile(elsewhere, back), TPedCode::PedOk);
        EXPECT_EQ(back.Samples, original.Samples);
        return;
    }
    EXPECT_TRUE(shown.empty());
    if (row.Command == TWriteCommand::SaveAs) {
        TTarvixData back;
        ASSERT_EQ(ReadPedFile(target, back), TPedCode::PedOk);
        EXPECT_EQ(back.SerialNo, original.SerialNo);
        EXPECT_EQ(back.Samples, original.Samples);
        // Compared exactly: the written file keeps the download time of the opened test, not the
        // time of the save.
        EXPECT_EQ(back.DownloadTime, original.DownloadTime);
        EXPECT_EQ(Main->ShownTest().Record().FileName, target);
        // For example, "run 7 copy.PED" gives the caption "run 7 copy - " followed by the title.
        EXPECT_EQ(Main->windowTitle(), QFileInfo(target).completeBaseName() + QStringLiteral(" - ") + Title);
    } else {
        // trimmed drops the final line ending, so the split yields the heading plus one line for
        // each of the 600 samples.
        const QList<QByteArray> lines = FileBytes(target).trimmed().split('\n');
        EXPECT_EQ(lines.size(), 601) << "a heading and one line per sample";
        EXPECT_EQ(Main->windowTitle(), caption);
    }
}

// Each case is named after its Name field, so those names must stay unique and made of letters,
// digits or underscores for GoogleTest.
INSTANTIATE_TEST_SUITE_P(
    Faults, ChangedOnDisk,
    testing::Values(
        TChangedRow{"RewrittenByAnotherProgramThenSavedOverIt", TChange::RewrittenWithAnotherTest,
                    TWriteCommand::SaveAs, true, false},
        TChangedRow{"RewrittenByAnotherProgramThenSavedBesideIt", TChange::RewrittenWithAnotherTest,
                    TWriteCommand::SaveAs, false, false},
        TChangedRow{"CutShortThenSavedOverIt", TChange::CutShort, TWriteCommand::SaveAs, true, false},
        TChangedRow{"DeletedThenSavedUnderItsName", TChange::Deleted, TWriteCommand::SaveAs, true, false},
        TChangedRow{"DeletedThenExported", TChange::Deleted, TWriteCommand::ExportCsv, true, false},
        TChangedRow{"FolderDeletedThenSavedIntoIt", TChange::FolderDeleted, TWriteCommand::SaveAs, true,
                    true},
        TChangedRow{"FolderDeletedThenExportedIntoIt", TChange::FolderDeleted, TWriteCommand::ExportCsv, true,
                    true},
        TChangedRow{"FolderReplacedByAFileThenSavedIntoIt", TChange::FolderReplacedByAFile,
                    TWriteCommand::SaveAs, true, true}),
    [](const testing::TestParamInfo<TChangedRow>& info) { return std::string(info.param.Name); });

// The opened file is damaged on disk and opened again: the message names the file and the
// test on display stays.
TEST(ChangedOnDiskOpen, ReopeningAFileCutShortKeepsTheTestOnDisplay) {
    if (!Main)
        CreateForms();
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("run 8.PED"));
    TTarvixData original = DownloadedTest(88, 300);
    ASSERT_TRUE(SavePedFile(original, path));
    {
        TScriptedDialogsScope dialogs;
        dialogs->ExpectFileDialog(TScriptedDialogs::Choose(path));
        Main->ShownTest().Clear();
        Main->bbOpenClick();
    }
    // Cut to the header plus 100 of the 300 samples: 225 of the 625 bytes, as the expected message
    // says.
    ASSERT_TRUE(QFile::resize(path, 25 + 2 * 100));
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(path));
    dialogs->ExpectMessage(
        mb::IdOk, QStringLiteral("Failed to read from file ") + Quoted(path) +
                      QStringLiteral(", check that it is not already in use and you have read "
                                     "permission on the file/folder.\n(the file ends after 225 of 625 "
                                     "bytes)"));
    // The second Open of the damaged file must show only that message and leave the copy loaded
    // earlier on display, still under the same file name.
    Main->bbOpenClick();
    EXPECT_EQ(Main->ShownTest().Record().Samples, original.Samples);
    EXPECT_EQ(Main->ShownTest().Record().FileName, path);
}

} // namespace
