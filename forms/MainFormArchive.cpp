// The main window's test archive: every test archived as it arrives (downloaded, opened, saved),
// its details kept up to date, "Add to Archive", the Archive window and what it asks of the main
// window (open a test, compare tests), and the calibration warning of the shown test's sensor.
// All archive work runs on the archive's thread; answers for a test no longer shown are dropped.
#include "archive/Calibration.h"
#include "forms/ArchiveFolderJob.h"
#include "forms/ArchiveForm.h"
#include "forms/ArchiveLink.h"
#include "forms/CompareForm.h"
#include "forms/MainForm.h"
#include "ui_MainForm.h"

#include "data/Messages.h"
#include "files/Registrysettings.h"
#include "files/TestRecordFile.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

namespace {

struct TAdded {
    archive::TArchiveResult Result;
    archive::TAddOutcome Outcome = archive::TAddOutcome::Added;
    bool Kept = false; // the archive is out of reach: the test waits to be sent
    QString Problem;   // the test could not be read or stored
    QString Display;
};

// What the window knows of the test shown, copied for the archive's thread.
struct TShownCopy {
    std::shared_ptr<const TTarvixData> Record;
    QString Path; // the file it was opened from or saved to; empty for a test not in a file
    TTestRecord Details;
    analysis::TApplicationSettings Settings;
    std::optional<analysis::TProfile> Profile;
};

// Adds the test to store, or keeps it for later when the archive is out of reach (store is
// nullptr when it could not be opened).
TAdded AddTest(archive::TArchive* store, archive::TPendingQueue& pending, const TShownCopy& shown) {
    TAdded added;
    if (store)
        added.Display = store->Display();
    archive::TArchiveEntry entry;
    // A file's own bytes as read now; a download's as a PED file would hold them.
    // The details file is not needed: the window's details take its place.
    TPedResult made = shown.Path.isEmpty()
                          ? TPedResult()
                          : archive::ReadEntry(shown.Path, shown.Settings, shown.Profile, entry).Ped;
    if (shown.Path.isEmpty()) {
        const std::optional<QByteArray> bytes = shown.Record->PedBytes();
        made =
            bytes ? archive::MakeEntry(*bytes, QString(), shown.Details, shown.Settings, shown.Profile, entry)
                  : TPedResult::Failure(TPedCode::PedInvalidData);
    }
    if (!made) {
        added.Problem =
            PedResultMessage(made.Code, shown.Path.isEmpty() ? TMain::tr("Untitled") : shown.Path);
        return added;
    }
    entry.Details = shown.Details;
    // A test archived before takes the details the window holds now, the file it is in, and the
    // verdict of a profile chosen since.
    const archive::TPendingQueue::TAddOrKeep done = pending.AddOrKeep(store, entry);
    added.Result = done.Result;
    added.Outcome = done.Outcome;
    added.Kept = done.Kept;
    return added;
}

struct TCalibrationAnswer {
    archive::TArchiveResult Result;
    archive::TCalibrationLookup Found;
};

} // namespace

void TMain::SetUpArchive() {
    acAddToArchive = new QAction(tr("Add to Archive"), this);
    acAddToArchive->setObjectName(QStringLiteral("acAddToArchive"));
    acAddToArchive->setEnabled(false);
    acArchive = new QAction(tr("Archive\u2026"), this);
    acArchive->setObjectName(QStringLiteral("acArchive"));
    // Ctrl+Shift+A belongs to the Analysis panel.
    acArchive->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    acArchive->setShortcutContext(Qt::WindowShortcut);
    addAction(acArchive);
    acAddFolderToArchive = new QAction(tr("Add Folder to Archive\u2026"), this);
    acAddFolderToArchive->setObjectName(QStringLiteral("acAddFolderToArchive"));
    for (QMenu* menu : {pmGraph, pmDataTable})
        menu->addActions({acAddToArchive, acArchive, acAddFolderToArchive});
    // Before a test is shown, the empty window's own menu reaches the archive.
    pmStart = new QMenu(this);
    pmStart->setObjectName(QStringLiteral("pmStart"));
    pmStart->addActions({acArchive, acAddFolderToArchive});
    ui->pNoData->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->pNoData, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pmStart->popup(ui->pNoData->mapToGlobal(pos)); });
    connect(acAddToArchive, &QAction::triggered, this, &TMain::AddToArchiveClick);
    connect(acArchive, &QAction::triggered, this, [this] { OpenArchiveWindow(); });
    connect(acAddFolderToArchive, &QAction::triggered, this, &TMain::AddFolderToArchiveClick);
    ArchiveFolderDialog.Kind = TFileDialog::TKind::Folder;
    ArchiveFolderDialog.Title = tr("Add Folder to Archive");

    // Under the record's warning line, hidden while there is nothing to say.
    CalibrationWarning = new QLabel(ui->centralwidget);
    CalibrationWarning->setObjectName(QStringLiteral("lCalibrationWarning"));
    CalibrationWarning->setStyleSheet(QStringLiteral("color: rgb(190, 0, 0); font-weight: bold;"));
    CalibrationWarning->setWordWrap(true);
    CalibrationWarning->hide();
    ui->loMain->insertWidget(2, CalibrationWarning);

    connect(&Shown, &TShownTest::Changed, this, [this](TShownTest::TChanges what) {
        acAddToArchive->setEnabled(Shown.HasTest());
        if (what & TShownTest::TChange::Test)
            LookUpCalibration();
        if (ArchiveForm && (what & TShownTest::TChange::Analysis))
            ArchiveForm->SetProfile(Shown.Profile());
        // A profile chosen (or settings changed) for a test already shown: its entry takes the verdict.
        if ((what & TShownTest::TChange::Analysis) && !(what & TShownTest::TChange::Test))
            ArchiveShownVerdict();
    });
}

TArchiveLink& TMain::Archive() {
    if (!ArchiveConnection) {
        ArchiveConnection = std::make_unique<TArchiveLink>(archive::ChosenArchive(QString()));
        // Told once; the test shown stays and the window goes on without the archive.
        connect(ArchiveConnection.get(), &TArchiveLink::Unavailable, this, [this](const QString& message) {
            ApplicationMessageBox(this,
                                  //: %1 says why the test archive cannot be used.
                                  tr("%1\nThe window goes on without the test archive until it can be opened "
                                     "again; tests to be "
                                     "archived meanwhile are kept on this computer and go into it then.")
                                      .arg(message),
                                  mb::OK | mb::IconWarning);
        });
        connect(ArchiveConnection.get(), &TArchiveLink::PendingSent, this, [this] {
            if (ArchiveForm)
                ArchiveForm->Refresh();
        });
    }
    return *ArchiveConnection;
}

void TMain::TellAboutArchivingOnce() {
    const QString told = QStringLiteral("Archive/AutomaticTold");
    if (!LoadAutomaticArchiving() || LoadSettingFlag(told))
        return;
    // Remembered before it shows: a second window opened meanwhile does not tell again. A
    // store that cannot keep it tells again at the next start, which is no harm.
    (void)SaveSettingFlag(told, true);
    const QString archive = Archive().Display();
    ApplicationMessageBox(
        this,
        //: %1 names the test archive, %2 the settings file.
        tr("Every test this window downloads, opens or saves is kept in the test archive \"%1\", with your "
           "user "
           "name and the computer's name.\nTo keep tests only when you choose Add to Archive, set "
           "Automatic=false under [Archive] in the settings file \"%2\".")
            .arg(archive.isEmpty() ? archive::ChosenArchive(QString()) : archive, SettingsFilePath()),
        mb::OK | mb::IconInformation);
}

QString TMain::ShownSha256() const {
    if (!TestFileSha256.isEmpty())
        return TestFileSha256;
    const std::optional<QByteArray> bytes = Shown.Record().PedBytes();
    return bytes ? Sha256Hex(*bytes) : QString();
}

void TMain::ArchiveShownTest(TArchiveStep step) {
    if (!Shown.HasTest())
        return;
    const bool automatic = LoadAutomaticArchiving();
    if (step != TArchiveStep::DetailsChanged && automatic) {
        AddShownTest(false);
        return;
    }
    // Only an entry already there is brought up to date: its details (empty ones are only
    // written by Test Details), and after Save As or Open the file it is in.
    if (step == TArchiveStep::Downloaded)
        return;
    const bool filed = step != TArchiveStep::DetailsChanged && Shown.Record().Saved;
    const QString path = filed ? Shown.Record().FileName : QString();
    const std::optional<TTestRecord> details = Shown.Details().Empty() && step != TArchiveStep::DetailsChanged
                                                   ? std::nullopt
                                                   : std::optional(Shown.Details());
    if (!details && path.isEmpty())
        return;
    const QString sha = ShownSha256(), content = archive::ContentSha256(Shown.Record());
    Archive().Run<archive::TArchiveResult>(
        this,
        [sha, details, path, content](archive::TArchive& store) {
            return store.UpdateDetails(sha, details, path, content);
        },
        [this](std::optional<archive::TArchiveResult> updated) {
            if (updated && *updated != archive::TArchiveCode::NotFound)
                Archive().Tell(*updated, QString());
            if (ArchiveForm)
                ArchiveForm->Refresh();
        });
}

void TMain::ArchiveShownVerdict() {
    const analysis::TAnalysis& analysis = Shown.Analysis();
    if (!Shown.HasTest() || !analysis.Profile || !analysis.Evaluation)
        return;
    const QString sha = ShownSha256(), content = archive::ContentSha256(Shown.Record());
    const archive::TJudgement judgement{analysis::VerdictKey(analysis.Evaluation->Overall),
                                        analysis.Profile->Name};
    Archive().Run<archive::TArchiveResult>(
        this,
        [sha, content, judgement](archive::TArchive& store) {
            return store.UpdateVerdict(sha, content, judgement);
        },
        [this](std::optional<archive::TArchiveResult> updated) {
            if (updated && *updated != archive::TArchiveCode::NotFound)
                Archive().Tell(*updated, QString());
            if (ArchiveForm)
                ArchiveForm->Refresh();
            emit VerdictArchived();
        });
}

void TMain::AddToArchiveClick() {
    AddShownTest(true);
}

void TMain::AddShownTest(bool tell) {
    if (!Shown.HasTest())
        return;
    const TTarvixData& record = Shown.Record();
    TShownCopy copy{Shown.SharedRecord(),
                    record.Saved && !record.FileName.isEmpty() && !TestFileSha256.isEmpty() &&
                            QFileInfo(record.FileName).isFile()
                        ? record.FileName
                        : QString(),
                    Shown.Details(), Shown.Settings(), Shown.Profile()};
    Archive().RunKeeping<TAdded>(
        this,
        [copy](archive::TArchive* store, archive::TPendingQueue& pending) {
            return AddTest(store, pending, copy);
        },
        [this, tell](std::optional<TAdded> added) {
            if (added && !added->Problem.isEmpty())
                ApplicationMessageBox(this, added->Problem, mb::OK | mb::IconError);
            else if (added && added->Kept && tell)
                ApplicationMessageBox(
                    this,
                    //: %1 names the test archive.
                    tr("The test archive \"%1\" cannot be reached now. The test is kept on this computer and "
                       "goes "
                       "into the archive when it can be reached again.")
                        .arg(added->Display.isEmpty() ? Archive().Display() : added->Display),
                    mb::OK | mb::IconWarning);
            else if (added && !added->Result)
                Archive().Tell(added->Result, added->Display);
            else if (added && tell)
                ApplicationMessageBox(this,
                                      added->Outcome == archive::TAddOutcome::Empty
                                          ? tr("The test holds no samples; it is not archived.")
                                          : (added->Outcome == archive::TAddOutcome::Added
                                                 ? tr("The test was added to the test archive \"%1\".")
                                                 : tr("The test is in the test archive \"%1\" already."))
                                                .arg(added->Display),
                                      mb::OK | mb::IconInformation);
            if (ArchiveForm)
                ArchiveForm->Refresh();
            if (tell)
                emit AddedToArchive();
        });
}

void TMain::LookUpCalibration() {
    const int lookup = ++CalibrationLookup;
    Calibration.reset();
    CalibrationWarning->hide();
    CalibrationWarning->clear();
    if (!Shown.HasTest())
        return;
    const uint32_t serial = Shown.Record().SerialNo;
    const QDate recorded = archive::DownloadedOf(Shown.Record()).date();
    Archive().Run<TCalibrationAnswer>(
        this,
        [serial, recorded](archive::TArchive& store) {
            TCalibrationAnswer answer;
            answer.Result = archive::LookUpCalibration(store, serial, recorded, answer.Found);
            return answer;
        },
        [this, lookup, recorded](std::optional<TCalibrationAnswer> answer) {
            if (lookup != CalibrationLookup)
                return; // another test is shown by now
            if (answer && answer->Result) {
                const archive::TCalibrationLookup& found = answer->Found;
                if (found.Sensor)
                    Calibration = archive::CalibrationStatusText(found.Sensor, recorded);
                // A register nobody keeps says nothing of a sensor missing from it.
                if (!analysis::ConformityStatable(found.State)) {
                    CalibrationWarning->setText(
                        tr("Warning: %1.").arg(archive::CalibrationStatusText(found.Sensor, recorded)));
                    CalibrationWarning->show();
                }
                Shown.SetCalibration(found.State);
            } else if (answer)
                Archive().Tell(answer->Result, QString());
            emit CalibrationChecked();
        });
}

QString TMain::CalibrationWarningShown() const {
    return CalibrationWarning && !CalibrationWarning->isHidden() ? CalibrationWarning->text() : QString();
}

void TMain::AddFolderToArchiveClick() {
    if (ArchiveFolderDialog.Execute(this))
        AddFolderToArchive(ArchiveFolderDialog.FileName);
}

void TMain::AddFolderToArchive(const QString& folder) {
    auto* job = new TArchiveFolderJob(Archive(), this, folder, Shown.Settings(), Shown.Profile());
    connect(job, &TArchiveFolderJob::Finished, this, [this] {
        if (ArchiveForm)
            ArchiveForm->Refresh();
        emit FolderAddedToArchive();
    });
}

TArchiveForm& TMain::OpenArchiveWindow() {
    if (!ArchiveForm) {
        ArchiveForm = new TArchiveForm(Archive(), this);
        ArchiveForm->setAttribute(Qt::WA_DeleteOnClose);
        CentreOnWindow(*ArchiveForm);
        ArchiveForm->SetProfile(Shown.Profile());
        connect(ArchiveForm, &TArchiveForm::OpenRequested, this, &TMain::OpenArchivedTest);
        connect(ArchiveForm, &TArchiveForm::SensorRegisterRequested, this, [this] { OpenSensorRegister(); });
        connect(ArchiveForm, &TArchiveForm::CompareRequested, this, &TMain::CompareArchivedTests);
    }
    ArchiveForm->show();
    ArchiveForm->raise();
    ArchiveForm->activateWindow();
    return *ArchiveForm;
}

TArchiveForm* TMain::ArchiveWindow() const {
    return ArchiveForm;
}

namespace {

struct TArchivedTest {
    archive::TArchiveResult Result;
    TTarvixData Record;
    TTestRecord Details;
    QString Sha256;
    QString Display;
    bool Decoded = false;
};

TArchivedTest GetTest(archive::TArchive& store, qint64 id) {
    TArchivedTest got;
    got.Display = store.Display();
    archive::TArchiveEntry entry;
    got.Result = store.Get(id, entry);
    if (!got.Result)
        return got;
    got.Decoded = bool(ped::Decode(entry.Ped, got.Record));
    got.Details = entry.Details;
    got.Sha256 = entry.Sha256;
    // The file it came from, when it still holds this test; else a test kept in the archive only.
    if (!entry.FileName.isEmpty() && FileSha256(entry.FileName).value_or(QString()) == entry.Sha256)
        got.Record.FileName = entry.FileName;
    got.Record.Saved = true; // kept in the archive: nothing is lost when it is dropped
    return got;
}

QString ArchivedName(const TTarvixData& record, qint64 id) {
    return record.FileName.isEmpty() ? TMain::tr("Archived test %1").arg(id) : record.FileName;
}

} // namespace

void TMain::OpenArchivedTest(qint64 id) {
    // The same guard as closing: a test not saved is offered for saving first.
    if (!FormCloseQuery())
        return;
    Archive().Run<TArchivedTest>(
        this, [id](archive::TArchive& store) { return GetTest(store, id); },
        [this, id](std::optional<TArchivedTest> got) {
            if (!got)
                return;
            if (!got->Result) {
                Archive().Tell(got->Result, got->Display);
                return;
            }
            if (!got->Decoded) {
                ApplicationMessageBox(
                    this, PedResultMessage(TPedCode::PedInvalidData, ArchivedName(got->Record, id)),
                    mb::OK | mb::IconError);
                return;
            }
            const QString name = ArchivedName(got->Record, id);
            Shown.ShowTest(std::move(got->Record), got->Details);
            TestFileSha256 = got->Sha256; // the archive's key: Test Details update this entry
            UpdateCaption(name);
            raise();
            activateWindow();
        });
}

void TMain::CompareArchivedTests(const QList<qint64>& ids) {
    TCompareForm& form = OpenCompareWindow();
    const analysis::TApplicationSettings settings = Shown.Settings();
    const std::optional<analysis::TProfile> profile = Shown.Profile();
    using TTests = std::vector<analysis::TCompareTest>;
    Archive().Run<TTests>(
        &form,
        [ids, settings, profile](archive::TArchive& store) {
            TTests tests;
            for (qint64 id : ids) {
                TArchivedTest got = GetTest(store, id);
                if (!got.Result || !got.Decoded)
                    continue;
                const QString path = ArchivedName(got.Record, id);
                analysis::TCompareTest test = analysis::MakeCompareTest(std::move(got.Record), path, settings,
                                                                        profile ? &*profile : nullptr);
                test.Details = got.Details;
                tests.push_back(std::move(test));
            }
            return tests;
        },
        [form = QPointer<TCompareForm>(&form)](std::optional<TTests> tests) {
            if (!tests || !form)
                return;
            for (analysis::TCompareTest& test : *tests) {
                bool listed = false;
                for (int i = 0; i < form->TestCount() && !listed; ++i)
                    listed = form->Test(i).Path == test.Path;
                if (!listed)
                    form->AddTest(std::move(test));
            }
        });
}
