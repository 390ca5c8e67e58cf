// The main window's test details: the "Test Details…" dialog, the record beside the PED file on
// Open and Save As, and the warning line while the record was written for other test data.
//
// Details edited for a test that has a file are written beside it at once; for a downloaded
// test they are kept until Save As writes them. The recorded SHA-256 is the PED file's as it was
// opened or saved, so a record that no longer matches keeps its old value (and its warning)
// until it is written for new data.
#include "forms/AnalysisPanel.h"
#include "forms/MainForm.h"
#include "forms/TestDetailsForm.h"
#include "ui_MainForm.h"

#include "data/Messages.h"
#include "files/TestRecordFile.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

QString MismatchMessage(const QString& pedPath) {
    //: %2 says how: "the test data was changed after its details were recorded".
    return TMain::tr("The test details in file \"%1\" do not match the test: %2.")
        .arg(TestRecordPath(pedPath), TestDataChangedText());
}

} // namespace

void TMain::SetUpDetails() {
    // Hidden, the line takes no room: the window looks as ever while the details match.
    RecordWarning = new QLabel(ui->centralwidget);
    RecordWarning->setObjectName(QStringLiteral("lRecordWarning"));
    RecordWarning->setStyleSheet(QStringLiteral("color: rgb(190, 0, 0); font-weight: bold;"));
    RecordWarning->setWordWrap(true);
    RecordWarning->hide();
    ui->loMain->insertWidget(1, RecordWarning); // under the buttons
    // Also from the window itself: the graph's and the table's popup menus and Ctrl+T.
    acTestDetails = new QAction(tr("Test Details\u2026"), this);
    acTestDetails->setObjectName(QStringLiteral("acTestDetails"));
    acTestDetails->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    acTestDetails->setShortcutContext(Qt::WindowShortcut);
    acTestDetails->setEnabled(false);
    addAction(acTestDetails);
    pmGraph->addAction(acTestDetails);
    pmDataTable->addAction(acTestDetails);
    connect(acTestDetails, &QAction::triggered, this, &TMain::bbTestDetailsClick);
}

void TMain::ShowTestRecordState() {
    if (!RecordWarning)
        return;
    if (AnalysisPanel)
        AnalysisPanel->DetailsButton().setEnabled(Shown.HasTest());
    acTestDetails->setEnabled(Shown.HasTest());
    const bool warn = Shown.HasTest() && RecordMismatch;
    RecordWarning->setText(warn ? tr("Warning: %1.").arg(TestDataChangedText()) : QString());
    RecordWarning->setVisible(warn);
}

QString TMain::RecordWarningShown() const {
    return RecordWarning && !RecordWarning->isHidden() ? RecordWarning->text() : QString();
}

void TMain::bbTestDetailsClick() {
    if (!Shown.HasTest())
        return;
    TTestDetailsForm form(this);
    TTestRecord shown = Shown.Details();
    if (shown.Procedure.isEmpty())
        shown.Procedure =
            Panel().ProfileBox().currentIndex() > 0 ? Panel().ProfileBox().currentText() : QString();
    form.SetRecord(shown);
    if (form.exec() != QDialog::Accepted)
        return;
    form.RememberRecentValues();
    ApplyTestDetails(form.Record());
}

void TMain::ApplyTestDetails(const TTestRecord& record) {
    Shown.SetDetails(record);
    if (!Shown.Record().Saved || Shown.Record().FileName.isEmpty()) {
        ArchiveShownTest(TArchiveStep::DetailsChanged);
        return;
    }
    const QString path = Shown.Record().FileName;
    // The record must describe the data on display. When another program changed the file since
    // it was opened, stamping it with the new file's hash would vouch for data nobody has seen.
    if (FileSha256(path).value_or(QString()) != TestFileSha256) {
        const int answer = ApplicationMessageBox(
            this,
            //: Yes, No and Cancel name the message box's buttons.
            tr("The file \"%1\" was changed by another program after it was opened, so the "
               "details were not written to it: they describe the test shown here, not what "
               "the file holds now.\n\n"
               "Yes: save the test shown, with these details, as a new file.\n"
               "No: open the file again as it is now (the details just entered are not "
               "kept).\n"
               "Cancel: keep the details in the window only.")
                .arg(path),
            mb::YesNoCancel | mb::IconWarning);
        if (answer == mb::IdYes)
            bbSaveAsClick(); // the test shown, with these details, as a new file
        else if (answer == mb::IdNo)
            OpenFileAtStart(path);
        return;
    }
    WriteTestRecord(path, path, false);
    ArchiveShownTest(TArchiveStep::DetailsChanged);
}

void TMain::ReadTestRecord(const QString& pedPath) {
    RecordMismatch = false;
    TestFileSha256 = FileSha256(pedPath).value_or(QString());
    TTestRecord read;
    const TRecordReadResult result = LoadTestRecord(pedPath, read);
    if (result == TRecordReadCode::Missing) {
        ShowTestRecordState();
        return;
    }
    if (!result) {
        // The test stands without its details; the file is left for the user to look at.
        ShowTestRecordState();
        ApplicationMessageBox(
            this,
            //: %1 says that and why the test details could not be read.
            tr("%1\nThe test is shown without its details.").arg(RecordReadFailureMessage(pedPath, result)),
            mb::OK | mb::IconWarning);
        return;
    }
    RecordMismatch = TestFileSha256.isEmpty() || read.PedSha256 != TestFileSha256;
    Shown.SetDetails(read);
    if (RecordMismatch)
        ApplicationMessageBox(this, MismatchMessage(pedPath), mb::OK | mb::IconWarning);
}

void TMain::WriteTestRecord(const QString& pedPath, const QString& writtenFrom, bool justWritten) {
    // The hash of the bytes the window holds: those just written, or those read at Open.
    if (justWritten)
        TestFileSha256 = FileSha256(pedPath).value_or(QString());
    if (Shown.Details().Empty() && Shown.Details().Unknown.isEmpty()) {
        // Nothing to record: a record left from a test this save replaced would only mislead.
        QFile::remove(TestRecordPath(pedPath));
        return;
    }
    TTestRecord record = Shown.Details();
    // A new file written from the data on display is a new, consistent record; the file the
    // data came from keeps its own record as it is.
    if (pedPath != writtenFrom)
        record = RecordForNewFile(record, RecordMismatch, writtenFrom, TestFileSha256);
    else if (!RecordMismatch)
        record.PedSha256 = TestFileSha256;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!record.WrittenAt.isValid())
        record.WrittenAt = now;
    record.ChangedAt = now;
    const TWriteResult saved = SaveTestRecord(pedPath, record);
    if (!saved) {
        ApplicationMessageBox(this, WithReason(WriteFailureMessage(TestRecordPath(pedPath)), saved.Reason()),
                              mb::OK | mb::IconError);
        return;
    }
    RecordMismatch = record.PedSha256 != TestFileSha256;
    Shown.SetDetails(record);
}
