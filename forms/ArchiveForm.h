#pragma once
// "Archive": the tests of the archive as a table (no samples are read for it), filtered by text,
// serial number, vehicle, download days, verdict and the sensor's calibration, sorted by any
// column; the chosen tests opened in the main window, compared, or written out as PED files;
// the list as a CSV file; folders of PED files added. The Trend tab draws a figure of the
// listed tests over time with the one graph painter. Every archive operation runs on the
// archive's thread (TArchiveLink); the window changes when its results arrive.

#include "archive/Archive.h"
#include "forms/Dialogs.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

namespace analysis {
struct TProfile;
}
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimer;
class TArchiveFolderJob;
class TArchiveLink;
class TArchiveTableModel;
class TTrendView;

// The folder the last trend was printed to as a PDF file, where the next one is proposed.
inline constexpr char TrendPdfFolderKey[] = "Archive/TrendPdfFolder";

class TArchiveForm : public QWidget {
    Q_OBJECT
public:
    explicit TArchiveForm(TArchiveLink& link, QWidget* parent = nullptr);
    ~TArchiveForm() override;

    // The filter and sort order the controls set.
    archive::TListFilter Filter() const;
    // Lists the archive anew (and the trend, while it is shown); Listed follows.
    void Refresh();
    // The main window's profile: its limits on the trend's figure are drawn.
    void SetProfile(const std::optional<analysis::TProfile>& profile);
    // The archive ids of the selected rows, in the table's order.
    QList<qint64> SelectedIds() const;
    // Adds the folder's PED files (subfolders too) behind a progress dialog and tells what came
    // of them (ArchiveFolderJob.h); Added follows.
    void AddFolder(const QString& folder);
    bool Adding() const { return !AddJob.isNull(); }

    // Event handlers, named after the control and the event.
    void bbOpenClick();
    void bbCompareClick();
    void bbExportPedClick();
    void bbExportCsvClick();
    void bbAddFolderClick();
    void bbSensorRegisterClick();
    // Asks for the reason (a dialog of its own, window-modal) and takes the selected test out.
    void bbRemoveClick();
    void bbCopyTrendClick();
    void bbSaveTrendClick();
    void bbPrintTrendClick();

    TFileDialog PedFolderDialog; // where Export PED Files writes
    TFileDialog CsvDialog;
    TFileDialog AddFolderDialog;
    TFileDialog TrendDialog;    // Save Graph As: PNG, SVG or PDF
    TFileDialog TrendPdfDialog; // Print to a PDF file, when the printer set-up names none

    // What the printed trend says of the tests drawn: the archive, the filters, the profile.
    QStringList TrendLines() const;

    // The parts, for tests.
    QTableView& Table() { return *TableView; }
    TArchiveTableModel& Model() { return *Rows; }
    QLineEdit& TextEdit() { return *TextFilter; }
    QLineEdit& SerialEdit() { return *SerialFilter; }
    QLineEdit& VehicleEdit() { return *VehicleFilter; }
    QCheckBox& FromCheck() { return *FromOn; }
    QCheckBox& ToCheck() { return *ToOn; }
    QDateEdit& FromEdit() { return *FromDay; }
    QDateEdit& ToEdit() { return *ToDay; }
    QComboBox& VerdictBox() { return *VerdictFilter; }
    QComboBox& SensorBox() { return *SensorFilter; }
    QComboBox& FigureBox() { return *Figure; }
    QTabWidget& Tabs() { return *Pages; }
    TTrendView& Trend() { return *TrendGraph; }
    QLabel& CountLabel() { return *Count; }
    QDialog* RemoveDialog() const; // while it asks
    // Asks the archive whether a test came in since the list was made (other programs and
    // stations add tests too) and lists anew when one did; the timer does so every few seconds
    // while the window is shown.
    void Follow();
    QTimer& FollowTimer() { return *Following; }
    // "1 test", "2 tests" in the language shown.
    static QString CountText(int tests);

signals:
    void OpenRequested(qint64 id);
    void CompareRequested(QList<qint64> ids);
    void FirstRowsListed(); // the table holds the first rows of the list, the rest to come
    void Listed();          // the table holds the list for the filter set last
    void TrendDrawn();      // the Trend tab shows the figure for the filter set last
    void Exported();        // an export of PED files has ended (written, or failed and told)
    void Added();           // the files of an added folder are all in (or were refused and told)
    void SensorRegisterRequested();
    void Removed();  // a removal has ended (done, or refused and told)
    void Followed(); // the archive answered Follow (and a new list was asked for if it changed)

protected:
    void keyPressEvent(QKeyEvent* event) override;              // Esc closes the window
    bool eventFilter(QObject* watched, QEvent* event) override; // Enter on the table opens the test

private:
    void ListNow();
    void List(const archive::TListFilter& filter, int generation, bool whole);
    static constexpr int FirstRows = 200;
    void DrawTrend();
    void UpdateButtons();
    void RemoveTest(qint64 id, const QString& reason);

    TArchiveLink& Link;
    std::unique_ptr<analysis::TProfile> Profile; // none: no limit lines
    int Generation = 0;                          // the latest list asked for; older answers are dropped
    int TrendGeneration = 0;
    QPointer<TArchiveFolderJob> AddJob;

    TArchiveTableModel* Rows = nullptr;
    QTableView* TableView = nullptr;
    QLineEdit *TextFilter = nullptr, *SerialFilter = nullptr, *VehicleFilter = nullptr;
    QCheckBox *FromOn = nullptr, *ToOn = nullptr;
    QDateEdit *FromDay = nullptr, *ToDay = nullptr;
    QComboBox *VerdictFilter = nullptr, *SensorFilter = nullptr, *Figure = nullptr;
    QTabWidget* Pages = nullptr;
    TTrendView* TrendGraph = nullptr;
    QLabel* Count = nullptr;
    QPushButton *Open = nullptr, *Compare = nullptr, *ExportPed = nullptr, *ExportCsv = nullptr;
    QPushButton* Remove = nullptr;
    QPointer<QDialog> ReasonDialog;
    QTimer* Typing = nullptr; // lists again once typing in a filter pauses
    QTimer* Following = nullptr;
    void AskNewest(bool listAnew); // the archive's newest test; listAnew: list again when it changed
    qint64 Newest = -1;            // the archive's newest test id when last asked; -1 not yet known
};
