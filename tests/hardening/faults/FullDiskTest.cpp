// The disk fills while Save As or Export writes: the user is told, the file that stood at the
// path before is intact, no temporary file is left beside it, and the test on display stays
// as it was (unsaved after a download). The same command without the fault then succeeds, so
// the failure came from the full disk and from nothing else.
#include "FaultSupport.h"
#include "files/PedFile.h"
#include "forms/MainForm.h"
#include "support/ScriptedDialogs.h"
#include "support/TestForms.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace faults;

constexpr int Samples = 20000;    // 40 KB as PED, more as XLS or CSV
constexpr qint64 RoomLeft = 8192; // what the full disk still takes

enum class TCommand { SaveAs, ExportXls, ExportCsv };
enum class TFault { FileSizeLimit, SmallFileSystemFull };

struct TFullDiskRow {
    const char* Name;
    TCommand Command;
    TFault Fault;
};
void PrintTo(const TFullDiskRow& row, std::ostream* os) {
    *os << row.Name;
}

class FullDisk : public testing::TestWithParam<TFullDiskRow> {
protected:
    void SetUp() override {
        if (!Main)
            CreateForms();
        ASSERT_NE(Main, nullptr);
    }

    // The command as the user runs it, choosing `path` in its file dialog.
    static void Run(TCommand command, const QString& path) {
        TScriptedDialogsScope dialogs;
        dialogs->ExpectFileDialog(TScriptedDialogs::Choose(path, command == TCommand::ExportCsv ? 2 : 1));
        if (command == TCommand::SaveAs)
            Main->bbSaveAsClick();
        else
            Main->bbExportClick();
        EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages()[0].Text.toStdString();
    }
};

TEST_P(FullDisk, TellsTheUserKeepsTheEarlierFileLeavesNothingAndKeepsTheTestUnsaved) {
    const TFullDiskRow& row = GetParam();
    QTemporaryDir plainFolder;
    std::optional<TSmallFileSystem> small;
    QString folder = plainFolder.path();
    if (row.Fault == TFault::SmallFileSystemFull) {
        small.emplace(4 * 1024 * 1024); // room for every file of this test when empty
        if (!small->Mounted)
            GTEST_SKIP() << "no private mount table here: a tmpfs cannot be mounted";
        folder = small->Path();
    }
    const char* extension = row.Command == TCommand::SaveAs      ? "PED"
                            : row.Command == TCommand::ExportXls ? "XLS"
                                                                 : "CSV";
    const QString path = folder + QStringLiteral("/brake test.") + QLatin1String(extension);
    const QByteArray earlier("the file that was there before, written yesterday");
    ASSERT_TRUE(WriteFile(path, earlier));

    Main->ShownTest().ShowTest(DownloadedTest(4242, Samples));
    Main->UpdateCaption(QStringLiteral("Untitled"));
    const QString caption = Main->windowTitle();
    if (small) {
        ASSERT_TRUE(small->FillLeaving(RoomLeft));
    }
    const QStringList before = Listing(folder);

    {
        TScriptedDialogsScope dialogs;
        dialogs->ExpectFileDialog(TScriptedDialogs::Choose(path, row.Command == TCommand::ExportCsv ? 2 : 1));
        const char* reason =
            row.Fault == TFault::FileSizeLimit ? "File too large" : "No space left on device";
        dialogs->ExpectMessage(mb::IdOk, row.Command == TCommand::SaveAs ? SaveFailureText(path, reason)
                                                                         : ExportFailureText(path, reason));
        {
            std::optional<TFileSizeLimit> limit;
            if (row.Fault == TFault::FileSizeLimit) {
                limit.emplace(RoomLeft);
                ASSERT_TRUE(limit->Applied);
            }
            if (row.Command == TCommand::SaveAs)
                Main->bbSaveAsClick();
            else
                Main->bbExportClick();
        }
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_EQ(dialogs->Messages()[0].Caption, Title);
        EXPECT_EQ(dialogs->Messages()[0].Flags, mb::OK | mb::IconError);
    }
    EXPECT_EQ(FileBytes(path), earlier) << "the earlier file was damaged";
    EXPECT_EQ(Listing(folder), before) << "a temporary or partial file was left behind";
    EXPECT_FALSE(Main->ShownTest().Record().Saved);
    EXPECT_TRUE(Main->ShownTest().Record().FileName.isEmpty());
    EXPECT_EQ(Main->windowTitle(), caption);
    EXPECT_EQ(Main->ShownTest().Record().SampleCount(), static_cast<uint32_t>(Samples));

    // With room again, the same command writes the whole file.
    if (small) {
        ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/filler")));
    }
    Run(row.Command, path);
    const QByteArray written = FileBytes(path);
    EXPECT_NE(written, earlier);
    EXPECT_GT(written.size(), RoomLeft);
    if (row.Command == TCommand::SaveAs) {
        EXPECT_TRUE(Main->ShownTest().Record().Saved);
        TTarvixData back;
        ASSERT_EQ(ReadPedFile(path, back), TPedCode::PedOk);
        EXPECT_EQ(back.Samples, Main->ShownTest().Record().Samples);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FullDisk,
    testing::Values(
        TFullDiskRow{"SaveAsPastTheFileSizeLimit", TCommand::SaveAs, TFault::FileSizeLimit},
        TFullDiskRow{"SaveAsOntoAFullFileSystem", TCommand::SaveAs, TFault::SmallFileSystemFull},
        TFullDiskRow{"ExcelExportPastTheFileSizeLimit", TCommand::ExportXls, TFault::FileSizeLimit},
        TFullDiskRow{"ExcelExportOntoAFullFileSystem", TCommand::ExportXls, TFault::SmallFileSystemFull},
        TFullDiskRow{"CsvExportPastTheFileSizeLimit", TCommand::ExportCsv, TFault::FileSizeLimit},
        TFullDiskRow{"CsvExportOntoAFullFileSystem", TCommand::ExportCsv, TFault::SmallFileSystemFull}),
    [](const testing::TestParamInfo<TFullDiskRow>& info) { return std::string(info.param.Name); });

} // namespace
