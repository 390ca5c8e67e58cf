/*
 * Adds every *.ped file under a folder, subfolders included, to the archive through the link, with
 * each step run as a separate Run call on the archive's thread. The constructor starts the search;
 * Listed takes the sorted list, and AddNext queues the next file only when the previous file's
 * result has arrived, tallying outcomes in Count. Cancel sets the shared Stop flag, which the
 * search loop and AddNext both check. Finish removes the progress dialog, shows the Summary when
 * asked, emits Finished and deletes the job; a failed Run ends the job without a summary.
 */
#include "forms/ArchiveFolderJob.h"

#include "archive/Archive.h"
#include "data/Messages.h"
#include "forms/ArchiveLink.h"
#include "forms/Dialogs.h"

#include <QDirIterator>
#include <QProgressDialog>
#include <QWidget>

namespace {

// One value per file; the reply handler counts each into Count, and Skipped, the default, is
// counted by none.
enum class TOutcome { Added, Present, Unreadable, NotStored, Empty, Skipped };
// What the archive-thread work returns for one file; Problem stays empty when the file went well.
struct TOne {
    TOutcome Outcome = TOutcome::Skipped;
    QString Problem; // "path: reason"
};

} // namespace

TArchiveFolderJob::TArchiveFolderJob(TArchiveLink& link, QWidget* window, const QString& folder,
                                     const analysis::TApplicationSettings& settings,
                                     const std::optional<analysis::TProfile>& profile)
    : QObject(window), Link(link), Window(window), Folder(folder), Settings(settings), Profile(profile) {
    // Shown once the work takes a moment; it runs no loop of its own, the files go one by one.
    Progress = new QProgressDialog(tr("Looking for PED files in \"%1\"\u2026").arg(folder), tr("Cancel"), 0,
                                   0, window);
    Progress->setWindowModality(Qt::WindowModal);
    // The dialog appears only when the work lasts over 300 ms.
    Progress->setMinimumDuration(300);
    connect(Progress, &QProgressDialog::canceled, this, &TArchiveFolderJob::Cancel);
    // A folder on a slow share is searched on the archive's thread too.
    Link.Run<QStringList>(
        this,
        [folder, stop = Stop](archive::TArchive&) {
            QStringList files;
            QDirIterator found(folder, {QStringLiteral("*.ped")}, QDir::Files, QDirIterator::Subdirectories);
            while (found.hasNext() && !*stop)
                files << found.next();
            // Sorted, so files are added in path order whatever order the search found them in.
            files.sort();
            return files;
        },
        [this](std::optional<QStringList> files) { Listed(std::move(files)); });
}

TArchiveFolderJob::~TArchiveFolderJob() {
    delete Progress;
}

void TArchiveFolderJob::Cancel() {
    *Stop = true;
    // Summary reads this to report how far the job got.
    Count.Cancelled = true;
}

void TArchiveFolderJob::Listed(std::optional<QStringList> files) {
    if (!files) { // the archive cannot be opened, and the link has said so
        Finish(false);
        return;
    }
    Files = std::move(*files);
    Count.Total = int(Files.size());
    if (Progress) {
        Progress->setLabelText(tr("Adding %1 PED files to the archive\u2026").arg(Count.Total));
        // Replaces the busy indicator of range 0 to 0 with a count of the files.
        Progress->setRange(0, Count.Total);
    }
    AddNext();
}

// One file at a time, so a cancel takes effect at once and other archive work gets its turn.
void TArchiveFolderJob::AddNext() {
    // Count.Done() is the number of files answered so far and the index of the next one; example:
    // with Total 3, after the third reply it is 3 and the job finishes.
    if (*Stop || Count.Done() >= Count.Total) {
        Finish(true);
        return;
    }
    // Copied, with the settings and profile below, so the work needs nothing of the job.
    const QString path = Files[Count.Done()];
    Link.Run<TOne>(
        this,
        [path, settings = Settings, profile = Profile](archive::TArchive& store) {
            TOne one;
            archive::TArchiveEntry entry;
            archive::TAddOutcome outcome{};
            if (const archive::TEntryRead read = archive::ReadEntry(path, settings, profile, entry); !read) {
                one.Outcome = TOutcome::Unreadable;
                one.Problem = QStringLiteral("%1: %2").arg(path, read.Message(path));
            } else if (const archive::TArchiveResult added = store.Add(entry, outcome); !added) {
                one.Outcome = TOutcome::NotStored;
                one.Problem =
                    QStringLiteral("%1: %2").arg(path, archive::ArchiveMessage(added, store.Display()));
            } else
                one.Outcome = outcome == archive::TAddOutcome::Added   ? TOutcome::Added
                              : outcome == archive::TAddOutcome::Empty ? TOutcome::Empty
                                                                       : TOutcome::Present;
            return one;
        },
        [this](std::optional<TOne> one) {
            // No result means the archive could not be used for this file; the job stops without a
            // summary.
            if (!one) {
                Finish(false);
                return;
            }
            // Each comparison adds 1 to the matching count and 0 to the others.
            Count.Added += one->Outcome == TOutcome::Added;
            Count.Present += one->Outcome == TOutcome::Present;
            Count.Unreadable += one->Outcome == TOutcome::Unreadable;
            Count.NotStored += one->Outcome == TOutcome::NotStored;
            Count.Empty += one->Outcome == TOutcome::Empty;
            if (!one->Problem.isEmpty())
                Count.Problems << one->Problem;
            if (Progress)
                Progress->setValue(Count.Done());
            AddNext();
        });
}

QString TArchiveFolderJob::Summary() const {
    // With no files found and no cancel, only the no-PED-files sentence is given.
    if (Count.Total == 0 && !Count.Cancelled)
        return tr("The folder \"%1\" holds no PED files.").arg(Folder);
    QString text;
    if (Count.Cancelled)
        text =
            tr("Cancelled after %1 of %2 PED files.").arg(Count.Done()).arg(Count.Total) + QLatin1Char(' ');
    text += tr("%1 added, %2 already present, %3 unreadable.")
                .arg(Count.Added)
                .arg(Count.Present)
                .arg(Count.Unreadable);
    if (Count.Empty > 0)
        text += QLatin1Char(' ') + tr("%1 without samples, not archived.").arg(Count.Empty);
    if (Count.NotStored > 0)
        text += QLatin1Char(' ') + tr("%1 could not be stored.").arg(Count.NotStored);
    if (!Count.Problems.isEmpty()) {
        constexpr int shown = 10;
        text += QStringLiteral("\n\n") + QStringList(Count.Problems.mid(0, shown)).join(QLatin1Char('\n'));
        // At most 10 problems are listed; example: 13 problems give 10 lines and "and 3 more".
        if (Count.Problems.size() > shown)
            text += QLatin1Char('\n') + tr("and %1 more").arg(Count.Problems.size() - shown);
    }
    return text;
}

void TArchiveFolderJob::Finish(bool tell) {
    // The progress dialog goes before the message box so it is not left over it.
    delete Progress;
    if (tell && Window)
        ApplicationMessageBox(Window, Summary(),
                              mb::OK | (Count.Problems.isEmpty() ? mb::IconInformation : mb::IconWarning));
    emit Finished();
    // deleteLater, since Finish runs inside the job's own handlers; the job is deleted once
    // control is back in the event loop.
    deleteLater();
}
