#pragma once
// The main window: a display of one test (graph, table, serial number, average, peak, or the
// maker's logo while no test is held) and the commands that replace, store and pass it on.
// The display lives in MainForm.cpp, the file commands and save prompt in
// MainFormFileCommands.cpp, export, clipboard, Print and About in MainFormExport.cpp.

#include "analysis/Texts.h"
#include "data/ForceSeries.h"
#include "data/Tarvixdata.h"
#include "data/TestRecord.h"
#include "files/Formats.h"
#include "forms/Dialogs.h"
#include "forms/ShownTest.h"
#include "widgets/StringGrid.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class TMain;
}
class TAnalysisPanel;
class TArchiveForm;
class TArchiveLink;
class TBackgroundJob;
class TChart;
class TCompareForm;
class TDownloadWizard;
class TAbout;
class TPrint;
class TSensorRegisterForm;
class QAbstractButton;
class QToolButton;
class TDataTableModel;
class TReportSource;
class QMenu;

class TMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TMain(QWidget* parent = nullptr);
    ~TMain() override;

    // The test on display: the one way to show another is ShownTest().ShowTest(...); the window
    // follows every change of it.
    TShownTest& ShownTest() { return Shown; }
    const TShownTest& ShownTest() const { return Shown; }
    // "Test Details…": edits the details in the dialog; ApplyTestDetails stores what was accepted.
    void bbTestDetailsClick();
    void ApplyTestDetails(const TTestRecord& record);
    // Reads the details beside a PED file just opened (messages included) / writes them beside a
    // file just saved (writtenFrom: the file the shown test was opened from or last saved to,
    // empty for a download; justWritten: false when only the details change).
    void ReadTestRecord(const QString& pedPath);
    void WriteTestRecord(const QString& pedPath, const QString& writtenFrom, bool justWritten = true);
    // The warning line shown while the details do not match the PED file; empty when hidden.
    QString RecordWarningShown() const;

    // Non-visual members: the three file dialogs.
    TFileDialog OpenDialog;
    TFileDialog SaveDialog;
    TFileDialog ExportDialog;
    // Sets the three dialogs' titles, filters and options; the constructor calls it once.
    void SetUpFileDialogs();
    // "Save Graph As..." from the graph's popup menu: PNG, SVG or PDF.
    TFileDialog GraphDialog;
    // Sets GraphDialog up; the constructor calls it after SetUpFileDialogs.
    void SetUpGraphAndExportTypes();

    // Sets the caption from a path: "<name without extension> - <title>".
    void UpdateCaption(const QString& path);
    // Offers to save the test shown; true when the caller may go on.
    bool QuerySave();
    // Opens a PED file given on the command line, as Open would (messages included).
    void OpenFileAtStart(const QString& path);

    // What the print report and the tests read.
    TStringGrid& DataGrid();
    TChart& Graph();
    QString SerialNoTextShown() const;
    QString AverageTextShown() const;
    QString PeakTextShown() const;

    // Event handlers, named after the control and the event.
    void FormShow();
    bool FormCloseQuery(); // true: the window may close
    void pNoDataResize();
    void bbDownloadClick();
    void bbOpenClick();
    void bbSaveAsClick();
    void bbExportClick();
    void ExportDialogTypeChange();
    void pmDataTablePopup();
    void pmDataTable_CopyClick();
    void pmDataTable_SelectAllClick();
    void pmGraph_CopyGraphClick();
    void pmGraph_SaveGraphAsClick();
    void GraphDialogTypeChange();
    void bbPrintClick();
    // The report of the test as the window holds it now (its record, unit, analysis, details
    // and the graph's view), over a copy of its own.
    std::unique_ptr<TReportSource> MakeReportSource() const;
    void bbAboutClick();

    // The two popup menus; their items are the actions ui->pmDataTable_Copy,
    // ui->pmDataTable_SelectAll and ui->pmGraph_CopyGraph. Owned by the window.
    QMenu* pmDataTable = nullptr;
    QMenu* pmGraph = nullptr;
    // pmGraph's item "Save Graph As...": the graph as drawn, cursors and analysis marks included.
    QAction* pmGraph_SaveGraphAs = nullptr;
    // pmGraph's check item "Fit Force Axis to Test", remembered in the settings store.
    QAction* pmGraph_FitForceAxis = nullptr;
    // "Fit force axis" on the graph, shown while the test's forces leave the fixed axis.
    QToolButton* bbFitForceAxis = nullptr;
    void UpdateFitForceAxisButton();
    // pmGraph's check item "Cursors" (key C on the graph): cursors A and B.
    QAction* pmGraph_Cursors = nullptr;
    // The submenu "Force Unit" of pmGraph and pmDataTable: one radio item per unit (N, lbf, kgf,
    // daN), remembered in the settings store ([Display] ForceUnit).
    QMenu* pmForceUnit = nullptr;
    QAction* ForceUnitAction(TForceUnit unit) const;

    // The Analysis panel under the graph and table, opened and closed by the checkable button
    // bbAnalysis in the graph's top right corner (so the window keeps its layout) and remembered in the
    // settings store ([Analysis] Panel). While it is open the graph shows the applications and the profile's
    // limits.
    TAnalysisPanel& Analysis_Panel() { return Panel(); }
    QToolButton& AnalysisButton() { return *bbAnalysis; }
    void SetAnalysisPanelShown(bool shown);
    // Chooses a criteria profile by its path (empty: none), as the panel's list does; a profile
    // that cannot be read is reported and the choice stays as it was.
    void ChooseProfile(const QString& path);

    // "Compare Tests…" in the graph's popup menu and the Analysis panel: the Compare window
    // (MainFormCompare.cpp), one for the main window, raised when it is open already; the test
    // on display is added to it unless listed. OpenCompareWindow opens it with files and
    // folders instead (tarvix --compare).
    void CompareTestsClick();
    TCompareForm& OpenCompareWindow(const QStringList& filesOrFolders = {});
    TCompareForm* CompareWindow() const;
    // The window's dialogs, made on first use.
    TDownloadWizard& DownloadWizard();
    TAbout& AboutBox();
    TPrint& PrintDialog();
    // Places a window of the program's over this one, whole on the screen.
    void CentreOnWindow(QWidget& window) const;
    QAction* pmGraph_CompareTests = nullptr;

    // The test archive (MainFormArchive.cpp). With [Archive] Automatic (the default) every test
    // downloaded, opened or saved goes in at once; Save As, Open and Test Details bring the
    // archived details up to date. The work runs on the archive's own thread; an archive that
    // cannot be opened is told once and the window goes on without it.
    enum class TArchiveStep { Downloaded, Opened, Saved, DetailsChanged };
    void ArchiveShownTest(TArchiveStep step);
    // The shown test's verdict under the profile now chosen, into its archive entry when it has one.
    void ArchiveShownVerdict();
    // "Add to Archive" in the popup menus: the test shown, whatever the setting.
    void AddToArchiveClick();
    // "Archive…" (Ctrl+R): the Archive window, one for the main window, made on first use.
    TArchiveForm& OpenArchiveWindow();
    TArchiveForm* ArchiveWindow() const;
    // "Add Folder to Archive…": the PED files of a folder and its subfolders, behind a progress
    // dialog, with a summary at the end (ArchiveFolderJob.h); FolderAddedToArchive follows.
    void AddFolderToArchiveClick();
    void AddFolderToArchive(const QString& folder);
    TFileDialog ArchiveFolderDialog;
    // The archive's link, made on first use with the configured archive.
    TArchiveLink& Archive();
    // Tells the user, once for good ([Archive] AutomaticTold in the settings), that every test
    // goes into the archive and how to turn that off; nothing while the setting is off. The
    // program calls it when the window first shows.
    void TellAboutArchivingOnce();
    QAction* acAddToArchive = nullptr;
    QAction* acArchive = nullptr;
    QAction* acAddFolderToArchive = nullptr;
    // The popup menu of the empty window (before a test is shown): the archive's commands.
    QMenu* pmStart = nullptr;
    // "Sensor Register…" in the popup menus, the start screen and the Archive window: the
    // register's window (MainFormStart.cpp), one for the main window; a change to the register
    // checks the shown test's calibration again and lists the Archive window anew.
    TSensorRegisterForm& OpenSensorRegister();
    TSensorRegisterForm* SensorRegisterWindow() const;
    QAction* acSensorRegister = nullptr;
    // The start screen's buttons under the logo, so the archive, Compare and the register are
    // there without the popup menu.
    QWidget* StartButtons = nullptr;
    // The calibration warning shown under the buttons ("Calibration overdue since …", "Sensor not
    // in the register"); empty when hidden.
    QString CalibrationWarningShown() const;
    // The sensor's calibration as the register knows it, for the report; none when it does not.
    const std::optional<QString>& CalibrationShown() const { return Calibration; }

    // A long export runs on a worker thread behind a progress dialog with Cancel, so the window
    // stays responsive; true while one runs. ExportFinished is emitted when it has ended,
    // however it ended (written, failed and reported, or cancelled).
    bool ExportRunning() const { return ExportJob != nullptr; }
    // A Copy of many rows is made the same way; true while one runs. CopyFinished is emitted
    // when a Copy has ended (on the clipboard, failed and reported, or cancelled).
    bool CopyRunning() const { return CopyJob != nullptr; }
signals:
    void ExportFinished();
    void CopyFinished();
    // The archive has answered for the test shown: its calibration is known (or not to be had).
    void CalibrationChecked();
    // "Add to Archive" has ended (added, there already, or failed and told).
    void AddedToArchive();
    // The archive has answered for the verdict of a profile chosen for the test shown.
    void VerdictArchived();
    // "Add Folder to Archive…" has ended and told what came of the files.
    void FolderAddedToArchive();

public:
protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void StartBackgroundExport(TForceSeries series, const QString& path, TExportFormat format);
    void CancelLongWork(); // stops a running export or copy and waits for its thread (closing, end)
    void ReportExportFailure(const TWriteResult& result, const QString& path);
    std::unique_ptr<TBackgroundJob> ExportJob;
    void ReportCopyFailure(int error);
    std::unique_ptr<TBackgroundJob> CopyJob;

    void ConnectEvents(); // every signal-to-handler connection, in one place
    TShownTest Shown;     // made first: the controls below follow it
    void ShownTestChanged(TShownTest::TChanges what);
    void DisplayData();    // the whole display rebuilt for another test
    void ShowUnitChange(); // the forces in the unit now chosen, the rows and cursors kept
    void ShowAnalysis();   // the panel, the graph's marks and the read-out
    std::unique_ptr<Ui::TMain> ui;
    std::unique_ptr<TStringGrid> Grid;

    // Display helpers (MainForm.cpp).
    void SetUpControls();
    void SetUpForceUnit();
    void ShowForceFigures(); // the average and peak with their captions in the unit shown
    void SetUpShortcuts();   // the command keys, also named in the buttons' tooltips
    void FitFigureEdits();   // the figure edits' minimum width for the font in use
    void RestoreColumnWidths();
    TDataTableModel* DataModel = nullptr; // owned by the window
    int ColumnWidths[2] = {67, 64};       // kept across tests, as the user left them
    bool ShownBefore = false;
    // A choice the settings file cannot keep is told once; it lasts while the window is open.
    void ReportSettingNotSaved(const TWriteResult& saved);
    void KeepOnScreen(const QRect& free); // moves the window so its frame lies within free
    bool SettingsFailureShown = false;
    QSize SizeWithoutPanel; // the window's size before the Analysis panel opened, restored when it closes

    // Analysis (MainFormAnalysis.cpp).
    void SetUpAnalysis();
    void CursorsMovedOnGraph();   // the user moved, showed or hid the cursors
    void TableSelectionChanged(); // the user selected rows
    void UpdateReadout();
    void ShowProfiles();     // fills the panel's list with the chosen profile
    TAnalysisPanel& Panel(); // made when first needed, not at start
    bool PanelShown() const;
    TAnalysisPanel* AnalysisPanel = nullptr; // owned by the window
    QToolButton* bbAnalysis = nullptr;
    void PlaceAnalysisButton();       // in the graph's top right corner
    bool SelectingForCursors = false; // the window, not the user, is selecting rows

    void SetUpCompare();
    void SetUpStartScreen();  // after SetUpArchive and SetUpCompare: the start screen's buttons
    void PlaceStartButtons(); // under the logo, centred
    QPointer<TSensorRegisterForm> SensorRegisterForm;
    QPointer<TCompareForm> CompareForm;
    // The dialogs the window owns, made when first used (the first paint needs none of them).
    std::unique_ptr<TDownloadWizard> WizardDialog;
    std::unique_ptr<TAbout> AboutDialog;
    std::unique_ptr<TPrint> PrintForm;

    // The archive (MainFormArchive.cpp).
    void SetUpArchive();
    void OpenArchivedTest(qint64 id);
    void CompareArchivedTests(const QList<qint64>& ids);
    void AddShownTest(bool tell); // the test shown (its file's bytes when it has one); tell: say how it went
    void LookUpCalibration();     // for the test shown, after the work queued so far
    QString ShownSha256() const;  // the archive's key of the test shown
    std::unique_ptr<TArchiveLink> ArchiveConnection;
    QPointer<TArchiveForm> ArchiveForm;
    std::optional<QString> Calibration;
    int CalibrationLookup = 0;                  // the latest asked for; older answers are dropped
    class QLabel* CalibrationWarning = nullptr; // owned by the window

    // Test details (MainFormDetails.cpp).
    void SetUpDetails();
    QAction* acTestDetails = nullptr;      // "Test Details…" in the popup menus, Ctrl+T
    void ShowTestRecordState();            // the warning line and the Details button
    QString TestFileSha256;                // of the PED file when opened or saved; empty until then
    bool RecordMismatch = false;           // the details were recorded for other data
    class QLabel* RecordWarning = nullptr; // owned by the window
};
