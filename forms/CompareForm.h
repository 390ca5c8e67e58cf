#pragma once
// "Compare Tests": several tests in one graph, each in its own colour with a legend entry, and
// the table of their figures with mean, SD and CV % and each test's difference from a
// baseline. Tests come from PED files, folders (Add Files…, Add Folder…, dropped on the
// window) or the main window; files that cannot be read are listed with their reason. The
// loading, the alignment and the table are analysis/Compare.h's; this window shows them.

#include "analysis/Compare.h"
#include "files/Registrysettings.h"
#include "forms/Dialogs.h"

#include <QColor>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class TChart;

class TShownTest;

class TCompareForm : public QWidget {
    Q_OBJECT
public:
    explicit TCompareForm(QWidget* parent = nullptr);
    ~TCompareForm() override;

    // Loads the files and the folders' PED files and adds them after the tests already listed
    // (a file listed already is not added twice). Files that cannot be read are listed with
    // their reason and told in one message. Returns the number of tests added.
    int AddPaths(const QStringList& filesOrFolders);
    // Adds a test already in memory (the main window's).
    void AddTest(analysis::TCompareTest test);
    // The profile whose verdicts the table shows and the analysis' thresholds of tests loaded
    // from now on; none: no verdict column.
    void SetAnalysisSettings(const analysis::TApplicationSettings& settings,
                             std::optional<analysis::TProfile> profile);
    // Takes the main window's unit and analysis settings, now and whenever they change.
    void Follow(const TShownTest& shown);

    // Whether the window took the place and size an earlier one was closed with.
    bool OpensWhereLastClosed() const { return PlacedBefore; }
    int TestCount() const { return static_cast<int>(Tests.size()); }
    const analysis::TCompareTest& Test(int index) const { return Tests[static_cast<size_t>(index)]; }
    QColor TestColor(int index) const { return Colors[static_cast<size_t>(index)]; }
    bool TestShown(int index) const { return Shown[static_cast<size_t>(index)]; }
    void SetTestShown(int index, bool shown);
    void RemoveTest(int index);
    // The baseline's index, or none. Setting the baseline on the baseline clears it.
    std::optional<int> Baseline() const { return BaselineIndex; }
    void SetBaseline(std::optional<int> index);
    // The unit of the forces in the graph and the table; the main window's, which tells of changes.
    TForceUnit ForceUnit() const { return Unit; }
    void SetForceUnit(TForceUnit unit);
    analysis::TAlignment Alignment() const;
    void SetAlignment(analysis::TAlignment alignment);
    // What the table and the print-out show: shown tests, baseline, alignment.
    analysis::TCompareView View() const;
    // The table as shown, and the files skipped so far with their reasons.
    const analysis::TTextTable& TableShown() const { return Table; }
    const std::vector<analysis::TCompareSkip>& Skipped() const { return SkippedFiles; }

    // Event handlers, named after the control and the event.
    void bbAddFilesClick();
    void bbAddFolderClick();
    void bbRemoveClick();
    void bbBaselineClick();
    void bbCopyTableClick();
    void bbExportCsvClick();
    void bbCopyGraphClick();
    void bbPrintClick();

    // The dialogs, kept between showings so they start where the user left them.
    TFileDialog FilesDialog;
    TFileDialog FolderDialog;
    TFileDialog CsvDialog;
    TFileDialog PdfDialog; // the PDF file the print-out goes to when the printer set-up names none

    // The parts, for tests.
    QListWidget& TestList() { return *List; }
    QListWidget& SkippedList() { return *SkippedView; }
    QComboBox& AlignBox() { return *Align; }
    TChart& Chart() { return *Graph; }
    QTableWidget& FigureTable() { return *TableView; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Append(analysis::TCompareTest test);
    void RebuildList(); // the list's rows from the tests
    void UpdateView();  // the graph's traces and the table
    void UpdateButtons();
    void ShowSkipped();
    int SelectedRow() const;
    QString LabelOf(int index) const;

    std::vector<analysis::TCompareTest> Tests;
    // The tests' points, each held apart so the graph's pointers stay valid as tests come and go.
    std::vector<std::unique_ptr<analysis::TComparePoints>> Points;
    std::vector<bool> Shown;
    std::vector<QColor> Colors;
    int ColorsUsed = 0; // a new test takes the next colour; a removed one leaves the others theirs
    std::optional<int> BaselineIndex;
    std::vector<analysis::TCompareSkip> SkippedFiles;
    analysis::TApplicationSettings Settings;
    std::optional<analysis::TProfile> Profile;
    analysis::TTextTable Table;
    bool Filling = false;                 // the window, not the user, is changing the list
    bool PlacedBefore = false;            // opened where an earlier Compare window was closed
    TForceUnit Unit = TForceUnit::Newton; // the main window's, which it tells when it opens the window

    QListWidget* List = nullptr;
    QLabel* SkippedLabel = nullptr;
    QListWidget* SkippedView = nullptr;
    QComboBox* Align = nullptr;
    TChart* Graph = nullptr;
    QTableWidget* TableView = nullptr;
    QPushButton* Remove = nullptr;
    QPushButton* BaselineButton = nullptr;
    QPushButton* CopyTable = nullptr;
    QPushButton* ExportCsv = nullptr;
    QPushButton* CopyGraph = nullptr;
    QPushButton* Print = nullptr;
};

// The settings keys of the window's geometry and alignment ([Compare] Geometry, Alignment).
inline constexpr char CompareGeometryKey[] = "Compare/Geometry";
inline constexpr char CompareAlignmentKey[] = "Compare/Alignment";
// The folder the last comparison was printed to as a PDF file, where the next one is proposed.
inline constexpr char ComparePdfFolderKey[] = "Compare/PdfFolder";
