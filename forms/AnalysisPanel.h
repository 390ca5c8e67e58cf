#pragma once
// The main window's Analysis panel: the test's brake applications, the criteria profile with a
// verdict per rule and overall, and the cursors' read-out. It shows what it is given and tells
// what the user chose; the window computes the analysis (analysis/Texts.h) and moves the
// cursors.

#include "analysis/Texts.h"
#include "files/ProfileFiles.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;

class TAnalysisPanel : public QWidget {
    Q_OBJECT
public:
    explicit TAnalysisPanel(QWidget* parent = nullptr);

    // The profiles offered: none, the available ones, the current one when it is a file of
    // elsewhere (named currentName), and last an entry that asks for a profile file.
    void SetProfiles(const std::vector<files::TProfileEntry>& profiles, const QString& current,
                     const QString& currentName = {});
    QString ProfilePath() const; // empty for "None"

    void ShowAnalysis(const analysis::TAnalysis& analysis, TForceUnit unit = TForceUnit::Newton);
    // The cursors' read-out, or the hint how to show cursors when readout has no rows.
    void ShowReadout(const analysis::TTextTable& readout);
    QString ReadoutText() const; // what Copy puts on the clipboard; empty without cursors

    // The parts, for the window's tests.
    QTableWidget& ApplicationsTable() { return *Applications; }
    QTreeWidget& RulesList() { return *Rules; }
    QLabel& VerdictLabel() { return *Verdict; }
    QComboBox& ProfileBox() { return *Profiles; }
    QTableWidget& ReadoutTable() { return *Readout; }
    QPushButton& CopyButton() { return *Copy; }
    QPushButton& DetailsButton() { return *Details; }
    QPushButton& CompareButton() { return *Compare; }
    QPushButton& ArchiveButton() { return *Archive; }

signals:
    void ProfileChosen(const QString& path); // empty: none
    void ProfileFileWanted();                // "Profile File…" was chosen
    void ApplicationActivated(int index);    // a row of the table was double-clicked
    void DetailsWanted();                    // "Test Details…" was clicked
    void CompareWanted();                    // "Compare Tests…" was clicked
    void ArchiveWanted();                    // "Add to Archive" was clicked

private:
    QTableWidget* Applications = nullptr;
    QComboBox* Profiles = nullptr;
    QTreeWidget* Rules = nullptr;
    QLabel* Verdict = nullptr;
    QTableWidget* Readout = nullptr;
    QLabel* ReadoutHint = nullptr;
    QPushButton* Copy = nullptr;
    QPushButton* Details = nullptr;
    QPushButton* Compare = nullptr;
    QPushButton* Archive = nullptr;
    analysis::TTextTable Shown; // the read-out on view
    int ChosenIndex = 0;        // where the list goes back to when the file entry is left
};

// The colour a verdict is shown in, beside its word: green, amber, grey, orange, red.
QColor VerdictColor(analysis::TVerdict verdict);

// The thresholds of the applications from the settings store ([Analysis] OnsetN, ReleaseN,
// MinDurationS, PlateauBand); a missing or unusable value keeps its default.
analysis::TApplicationSettings ApplicationSettingsFromStore();
