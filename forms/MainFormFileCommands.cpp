// The main window's file commands: Download, Open, Save As, closing, the save prompt and the
// caption. They replace or store the test shown; every failure is reported and leaves the test,
// the display and the caption as they were.
#include "forms/MainForm.h"

#include "data/Messages.h"
#include "files/PedFile.h"
#include "files/Registrysettings.h"
#include "forms/DownloadWizardForm.h"
#include "toolkit/Toolkit.h"

#include <QDialog>
#include <QFileInfo>

#include "forms/DownloadWizardForm.h"

namespace {

QString PedFilter() {
    return TMain::tr("Pedal Effort Sensor Data file (*.PED)") + QStringLiteral("|*.PED|") +
           TMain::tr("All files (*.*)") + QStringLiteral("|*.*");
}
// Yes, No and Cancel, Yes the default; shown with the question mark.
constexpr unsigned SavePromptFlags = 0x33;

bool HoldsUnsavedTest(const TTarvixData& data) {
    return data.HasTest && !data.Saved;
}

// The guard in front of every command that would drop the test on display.
bool MayDropTest(TMain& main) {
    return !HoldsUnsavedTest(main.ShownTest().Record()) || main.QuerySave();
}

// Writes the test; on failure says so and leaves caption, Saved and FileName alone.
bool SaveTestTo(TMain& main, const QString& path) {
    const TTarvixData& record = main.ShownTest().Record();
    const QString from = record.Saved ? record.FileName : QString();
    const TWriteResult saved = SavePedFile(record, path);
    if (saved) {
        main.ShownTest().MarkSaved(path);
        main.UpdateCaption(path);
        main.WriteTestRecord(path, from);
        main.ArchiveShownTest(TMain::TArchiveStep::Saved);
        return true;
    }
    ApplicationMessageBox(&main, WithReason(WriteFailureMessage(path), saved.Reason()),
                          mb::OK | mb::IconError);
    return false;
}

// Reads a PED file into the display; any result but PedOk leaves everything as it was.
void OpenTestFrom(TMain& main, const QString& path) {
    TTarvixData record;
    const TPedResult result = ReadPedFile(path, record);
    if (result) {
        main.UpdateCaption(path);
        main.ShownTest().ShowTest(std::move(record));
        main.ReadTestRecord(path);
        main.ArchiveShownTest(TMain::TArchiveStep::Opened);
        return;
    }
    const QString message = PedResultMessage(result.Code, path);
    if (!message.isEmpty())
        ApplicationMessageBox(&main, WithReason(message, result.Reason()), mb::OK | mb::IconError);
}

} // namespace

void TMain::SetUpFileDialogs() {
    OpenDialog.Kind = TFileDialog::TKind::Open;
    //: The title of the dialog that opens a PED file.
    OpenDialog.Title = tr("Open");
    OpenDialog.Filter = PedFilter();
    OpenDialog.DefaultExt = QStringLiteral("PED");
    OpenDialog.FilterIndex = 1;
    OpenDialog.FileMustExist = true;
    OpenDialog.OverwritePrompt = false;

    SaveDialog.Kind = TFileDialog::TKind::Save;
    SaveDialog.Title = tr("Save As");
    SaveDialog.Filter = PedFilter();
    SaveDialog.DefaultExt = QStringLiteral("PED");
    SaveDialog.FilterIndex = 1;
    SaveDialog.FileMustExist = false;
    SaveDialog.OverwritePrompt = true;

    ExportDialog.Kind = TFileDialog::TKind::Save;
    ExportDialog.Title = tr("Export As");
    ExportDialog.Filter = files::ExportFilter();
    ExportDialog.DefaultExt = files::ExportTypes().front().Extension;
    ExportDialog.FilterIndex = 1;
    ExportDialog.FileMustExist = false;
    ExportDialog.OverwritePrompt = true;
    ExportDialog.OnTypeChange = [this] { ExportDialogTypeChange(); };
    // An export's headings are English, for the programs that read the file, unless asked.
    ExportDialog.OptionText = tr("Headings in the program's language");
    ExportDialog.OptionChecked = LoadLocalizedHeadings();
}

void TMain::UpdateCaption(const QString& path) {
    setWindowTitle(CaptionFor(path));
}

bool TMain::QuerySave() {
    const int answer = ApplicationMessageBox(this, tr("Do you want to save the data?"), SavePromptFlags);
    if (answer == mb::IdNo)
        return true;
    // Cancel, closing the box, and any answer the box should never give keep the test.
    if (answer != mb::IdYes)
        return false;
    SaveDialog.FileName.clear();
    if (!SaveDialog.Execute(this))
        return false;
    return SaveTestTo(*this, SaveDialog.FileName);
}

void TMain::OpenFileAtStart(const QString& path) {
    if (path.isEmpty())
        return;
    if (!MayDropTest(*this))
        return;
    // Messages and the record name the full path, also for a name relative to the
    // current folder.
    OpenTestFrom(*this, QFileInfo(path).absoluteFilePath());
}

bool TMain::FormCloseQuery() {
    return MayDropTest(*this);
}

void TMain::bbDownloadClick() {
    if (!MayDropTest(*this))
        return;
    if (DownloadWizard().exec() != QDialog::Accepted)
        return;
    // Finish accepts with the downloaded test; taking it leaves the wizard's record cleared.
    Shown.ShowTest(DownloadWizard().TakeDownloadedData());
    //: The window's caption for a downloaded test not saved yet.
    UpdateCaption(tr("Untitled"));
    // Archived as soon as it arrives: a test never exists only in the window.
    ArchiveShownTest(TArchiveStep::Downloaded);
}

void TMain::bbOpenClick() {
    if (!MayDropTest(*this))
        return;
    OpenDialog.FileName.clear();
    if (!OpenDialog.Execute(this))
        return;
    OpenTestFrom(*this, OpenDialog.FileName);
}

void TMain::bbSaveAsClick() {
    // The button is disabled without a test; a stray call must not write an empty file.
    if (!Shown.HasTest())
        return;
    // The file on display is proposed (its folder and name); a download the name Export PED
    // Files would give it, in the folder saved to last.
    SaveDialog.FileName = Shown.Record().Saved ? Shown.Record().FileName : DownloadFileName(Shown.Record());
    if (!SaveDialog.Execute(this))
        return;
    SaveTestTo(*this, SaveDialog.FileName);
}
