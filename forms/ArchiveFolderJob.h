#pragma once
// The PED files of a folder and its subfolders added to the archive from a window: found and
// then read, hashed and stored one by one on the archive's thread, behind a progress dialog whose
// Cancel stops before the next file. At the end a summary tells how many were added, were there
// already or could not be read, and names the files that were not added. The job deletes itself
// once it has told.

#include "analysis/Applications.h"
#include "analysis/Criteria.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>

class QProgressDialog;
class QWidget;
class TArchiveLink;

class TArchiveFolderJob : public QObject {
    Q_OBJECT
public:
    struct TTally {
        int Total = 0; // PED files found
        int Added = 0, Present = 0, Unreadable = 0, NotStored = 0;
        int Empty = 0;        // tests without samples, not archived
        QStringList Problems; // "path: reason" of each file not added
        bool Cancelled = false;
        int Done() const { return Added + Present + Unreadable + NotStored + Empty; }
    };

    // Starts at once; `window` parents the progress dialog and the summary.
    TArchiveFolderJob(TArchiveLink& link, QWidget* window, const QString& folder,
                      const analysis::TApplicationSettings& settings,
                      const std::optional<analysis::TProfile>& profile);
    ~TArchiveFolderJob() override;

    const TTally& Tally() const { return Count; }
    // What the summary says.
    QString Summary() const;
    // Stops before the next file, as the progress dialog's Cancel does.
    void Cancel();

signals:
    void Finished(); // the summary has been told

private:
    void Listed(std::optional<QStringList> files);
    void AddNext();
    void Finish(bool tell);

    TArchiveLink& Link;
    QPointer<QWidget> Window;
    QString Folder;
    analysis::TApplicationSettings Settings;
    std::optional<analysis::TProfile> Profile;
    QStringList Files;
    TTally Count;
    std::shared_ptr<std::atomic<bool>> Stop = std::make_shared<std::atomic<bool>>(false);
    QPointer<QProgressDialog> Progress;
};
