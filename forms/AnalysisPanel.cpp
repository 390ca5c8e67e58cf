/*
 * Builds the Analysis panel from three group boxes side by side and fills them from what the
 * window passes in. The first holds the applications table with the details, compare and archive
 * buttons; the second the profile box, rule tree and verdict label; the third the read-out table,
 * hint and copy button. SetProfiles fills the profile box and sets ChosenIndex, so picking the
 * "Profile File…" entry can put the box back while ProfileFileWanted is emitted. ShowAnalysis
 * refills the applications and rebuilds the rule tree. ShowReadout keeps its table in Shown, which
 * ReadoutText and the Copy button read, and lays it out as two label-value pairs per row.
 */
#include "forms/AnalysisPanel.h"

#include "files/Registrysettings.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Column indexes of the rule tree, shared by the header setup in the constructor and by
// ShowAnalysis.
constexpr int RuleVerdictColumn = 0;
constexpr int RuleSubjectColumn = 1;
constexpr int RuleLimitColumn = 2;

// Makes a read-only table that selects whole rows, with no row numbers and no wrapping, and rows
// one font height plus 4 pixels tall; the parent owns the new table.
QTableWidget* MakeTable(QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->setWordWrap(false);
    // Tab leaves the table for the next control, as in the data table (arrows move in it).
    table->setTabKeyNavigation(false);
    return table;
}

// numbersRight: every column after the first is right-aligned; otherwise every second one (the
// values of label-value pairs).
void Fill(QTableWidget& table, const analysis::TTextTable& text, bool numbersRight) {
    // clear() drops the items and the header labels of the previous text; the counts are then set
    // again, so a longer earlier table leaves no rows behind.
    table.clear();
    table.setColumnCount(int(text.Heading.size()));
    table.setRowCount(int(text.Rows.size()));
    table.setHorizontalHeaderLabels(text.Heading);
    for (int r = 0; r < int(text.Rows.size()); ++r) {
        for (int c = 0; c < int(text.Rows[r].size()); ++c) {
            auto* item = new QTableWidgetItem(text.Rows[r][c]);
            // Example: in the paired read-out (numbersRight false) columns 1 and 3 are
            // right-aligned; in the applications table, columns 1, 2, 3 and on.
            if (numbersRight ? c > 0 : c % 2 == 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table.setItem(r, c, item);
        }
    }
    // Sized after filling, so the widths follow the new texts.
    table.resizeColumnsToContents();
}

} // namespace

// A value outside the five cases falls through to black.
QColor VerdictColor(analysis::TVerdict verdict) {
    switch (verdict) {
    case analysis::TVerdict::Pass:
        return QColor(0, 128, 0);
    case analysis::TVerdict::ConditionalPass:
        return QColor(150, 120, 0);
    case analysis::TVerdict::NotVerifiable:
        return QColor(100, 100, 100);
    case analysis::TVerdict::ConditionalFail:
        return QColor(200, 90, 0);
    case analysis::TVerdict::Fail:
        return QColor(190, 0, 0);
    }
    return Qt::black;
}

analysis::TApplicationSettings ApplicationSettingsFromStore() {
    analysis::TApplicationSettings settings;
    // Reads "Analysis/<key>" as text and replaces the default only when the text parses as a
    // finite number of at least low; text that does not parse, "inf", or "-5" for a key with low 0
    // keeps the default.
    const auto read = [](const char* key, double& value, double low) {
        bool ok = false;
        const double number = LoadSettingText(QStringLiteral("Analysis/") + QLatin1String(key)).toDouble(&ok);
        if (ok && std::isfinite(number) && number >= low)
            value = number;
    };
    // Force thresholds may be negative down to -1e6; the duration and the plateau band must be
    // zero or more.
    read("OnsetN", settings.OnsetN, -1e6);
    read("ReleaseN", settings.ReleaseN, -1e6);
    read("MinDurationS", settings.MinDurationS, 0);
    read("PlateauBand", settings.PlateauBand, 0);
    // Example: OnsetN 50 with ReleaseN 80 gives ReleaseN 50.
    if (settings.ReleaseN > settings.OnsetN) // hysteresis needs release at or below onset
        settings.ReleaseN = settings.OnsetN;
    return settings;
}

TAnalysisPanel::TAnalysisPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pAnalysis"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The test's details (vehicle, conditions) under the applications, where the table has room.
    Details = new QPushButton(tr("&Test Details…"), this);
    Details->setObjectName(QStringLiteral("bbTestDetails"));
    Details->setAutoDefault(false);
    Compare = new QPushButton(tr("Co&mpare Tests…"), this);
    Compare->setObjectName(QStringLiteral("bbCompareTests"));
    Compare->setAutoDefault(false);
    Archive = new QPushButton(tr("Add to Arc&hive"), this);
    Archive->setObjectName(QStringLiteral("bbAddToArchive"));
    Archive->setAutoDefault(false);

    auto* applications = new QGroupBox(tr("Brake applications"), this);
    auto* applicationsLayout = new QVBoxLayout(applications);
    Applications = MakeTable(applications);
    Applications->setObjectName(QStringLiteral("sgApplications"));
    Applications->setToolTip(tr("Double-click an application to put the cursors on it"));
    applicationsLayout->addWidget(Applications);
    auto* applicationButtons = new QHBoxLayout;
    applicationButtons->addWidget(Details);
    applicationButtons->addWidget(Compare);
    applicationButtons->addWidget(Archive);
    applicationButtons->addStretch(1);
    applicationsLayout->addLayout(applicationButtons);
    // Stretch 4 here against 3 and 3 for the other boxes splits spare width 4:3:3.
    layout->addWidget(applications, 4);

    auto* criteria = new QGroupBox(tr("Criteria"), this);
    auto* criteriaLayout = new QVBoxLayout(criteria);
    Profiles = new QComboBox(criteria);
    Profiles->setObjectName(QStringLiteral("cbProfile"));
    // With this policy the box sizes to 16 characters, not to its longest profile name, so a long
    // name does not widen the panel.
    Profiles->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Profiles->setMinimumContentsLength(16);
    criteriaLayout->addWidget(Profiles);
    Rules = new QTreeWidget(criteria);
    Rules->setObjectName(QStringLiteral("lvRules"));
    // Verdict, what the rule measures, its limit: a narrow panel shortens the description,
    // never the verdict or the limit (the whole rule is the row's tooltip).
    Rules->setColumnCount(3);
    Rules->setHeaderHidden(true);
    Rules->setRootIsDecorated(true);
    Rules->setWordWrap(false);
    Rules->header()->setStretchLastSection(false);
    Rules->header()->setSectionResizeMode(RuleVerdictColumn, QHeaderView::ResizeToContents);
    Rules->header()->setSectionResizeMode(RuleSubjectColumn, QHeaderView::Stretch);
    Rules->header()->setSectionResizeMode(RuleLimitColumn, QHeaderView::ResizeToContents);
    Rules->setTextElideMode(Qt::ElideRight);
    // Stretch 1 lets the rule tree take the height, leaving the verdict label at its own size.
    criteriaLayout->addWidget(Rules, 1);
    Verdict = new QLabel(criteria);
    Verdict->setObjectName(QStringLiteral("lVerdict"));
    criteriaLayout->addWidget(Verdict);
    layout->addWidget(criteria, 3);

    auto* cursors = new QGroupBox(tr("Cursors"), this);
    auto* cursorsLayout = new QVBoxLayout(cursors);
    Readout = MakeTable(cursors);
    Readout->setObjectName(QStringLiteral("sgCursors"));
    Readout->horizontalHeader()->hide();
    Readout->setSelectionMode(QAbstractItemView::NoSelection);
    Readout->setShowGrid(false);
    Readout->setFrameShape(QFrame::NoFrame);
    // The minimum section size is lowered too, so the compact row height is not raised to the
    // header's default minimum.
    Readout->verticalHeader()->setMinimumSectionSize(Readout->fontMetrics().height() + 1);
    Readout->verticalHeader()->setDefaultSectionSize(Readout->fontMetrics().height() + 1);
    // Longer words (German, French, Spanish) need more room than a narrow window gives: the
    // read-out then scrolls rather than cutting its figures off.
    Readout->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ReadoutHint = new QLabel(tr("Press C on the graph to show cursors A and B."), cursors);
    ReadoutHint->setWordWrap(true);
    ReadoutHint->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Copy = new QPushButton(tr("&Copy Read-out"), cursors);
    Copy->setObjectName(QStringLiteral("bbCopyReadout"));
    Copy->setAutoDefault(false);
    // The table and the hint share the same stretch; ShowReadout shows only one of them at a time.
    cursorsLayout->addWidget(Readout, 1);
    cursorsLayout->addWidget(ReadoutHint, 1);
    cursorsLayout->addWidget(Copy, 0, Qt::AlignRight);
    layout->addWidget(cursors, 3);
    // Starts with the hint shown, the table hidden and Copy disabled.
    ShowReadout({});

    // activated is emitted only on the user's choice, not on setCurrentIndex, so putting the index
    // back here does not run this handler again.
    connect(Profiles, &QComboBox::activated, this, [this](int index) {
        // "?" is the data of the "Profile File…" entry that SetProfiles adds last.
        if (Profiles->itemData(index).toString() == QLatin1String("?")) {
            Profiles->setCurrentIndex(ChosenIndex); // until a file is chosen
            emit ProfileFileWanted();
        } else {
            ChosenIndex = index;
            emit ProfileChosen(ProfilePath());
        }
    });
    // The row number is emitted as the application index; the column is ignored.
    connect(Applications, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { emit ApplicationActivated(row); });
    connect(Details, &QPushButton::clicked, this, &TAnalysisPanel::DetailsWanted);
    connect(Compare, &QPushButton::clicked, this, &TAnalysisPanel::CompareWanted);
    connect(Archive, &QPushButton::clicked, this, &TAnalysisPanel::ArchiveWanted);
    // Copies ReadoutText, the unpaired read-out; with no cursors the text is empty and the
    // clipboard is left as it is.
    connect(Copy, &QPushButton::clicked, this, [this] {
        if (QClipboard* clipboard = QApplication::clipboard(); clipboard && !ReadoutText().isEmpty())
            clipboard->setText(ReadoutText());
    });
}

void TAnalysisPanel::SetProfiles(const std::vector<files::TProfileEntry>& profiles, const QString& current,
                                 const QString& currentName) {
    Profiles->clear();
    // Entry 0 carries an empty path, which ProfilePath returns for "no profile".
    Profiles->addItem(tr("No criteria profile"), QString());
    for (const files::TProfileEntry& entry : profiles)
        Profiles->addItem(entry.Name, entry.Path);
    // findData gives -1 when current is not among the listed paths; it is then appended under
    // currentName, or its path. Example: profiles A and B plus an unlisted current give entries
    // none, A, B, current at index 3, the separator at 4 and "Profile File…" at 5.
    int index = current.isEmpty() ? 0 : Profiles->findData(current);
    if (index < 0 && !current.isEmpty()) {
        Profiles->addItem(currentName.isEmpty() ? current : currentName, current);
        index = Profiles->count() - 1;
    }
    Profiles->insertSeparator(Profiles->count());
    Profiles->addItem(tr("Profile File…"), QStringLiteral("?"));
    ChosenIndex = std::max(index, 0);
    Profiles->setCurrentIndex(ChosenIndex);
}

QString TAnalysisPanel::ProfilePath() const {
    return Profiles->currentData().toString();
}

void TAnalysisPanel::ShowAnalysis(const analysis::TAnalysis& analysis, TForceUnit unit) {
    // The applications table is filled even when there is no profile, with every column after the
    // first right-aligned.
    Fill(*Applications, analysis::ApplicationTable(analysis.Applications, unit), true);
    Rules->clear();
    // Without a profile or an evaluation the tree stays empty and the label says why; the empty
    // style sheet drops the colour and bold of an earlier verdict.
    if (!analysis.Profile || !analysis.Evaluation) {
        Verdict->setText(analysis.Applications.empty() ? tr("No brake application found.")
                                                       : tr("No criteria profile chosen."));
        Verdict->setStyleSheet(QString());
        return;
    }
    const analysis::TProfile& profile = *analysis.Profile;
    const analysis::TEvaluation& evaluation = *analysis.Evaluation;
    // Outcome i belongs to rule i; the loop stops at the shorter of the two lists.
    for (size_t i = 0; i < profile.Rules.size() && i < evaluation.Rules.size(); ++i) {
        const analysis::TRuleOutcome& outcome = evaluation.Rules[i];
        auto* item = new QTreeWidgetItem(Rules);
        item->setText(RuleVerdictColumn, analysis::VerdictText(outcome.Verdict) + QLatin1Char(':'));
        item->setText(RuleSubjectColumn, analysis::RuleSubject(profile.Rules[i]));
        item->setText(RuleLimitColumn, analysis::RuleLimit(profile.Rules[i]));
        const QString whole = QStringLiteral("%1: %2").arg(analysis::VerdictText(outcome.Verdict),
                                                           analysis::RuleText(profile.Rules[i]));
        // Each column gets the verdict colour and the whole rule as tooltip, because the subject
        // column may be elided.
        for (int column : {RuleVerdictColumn, RuleSubjectColumn, RuleLimitColumn}) {
            item->setForeground(column, VerdictColor(outcome.Verdict));
            item->setToolTip(column, whole);
        }
        // One child per measure, spanning all columns and coloured by its own verdict, which can
        // differ from the rule's.
        for (const analysis::TRuleMeasure& measure : outcome.Measures) {
            auto* child = new QTreeWidgetItem(item);
            child->setText(0, analysis::MeasureText(profile.Rules[i], measure, unit));
            child->setForeground(0, VerdictColor(measure.Verdict));
            child->setFirstColumnSpanned(true);
        }
    }
    if (!profile.Citation.isEmpty())
        Rules->setToolTip(profile.Citation + QStringLiteral("\n\n") + analysis::DecisionRuleText(profile));
    // The overall verdict's words also depend on the analysis's calibration.
    Verdict->setText(tr("Verdict: %1").arg(analysis::VerdictText(evaluation.Overall, analysis.Calibration)));
    Verdict->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: %1; }")
                               .arg(VerdictColor(evaluation.Overall).name()));
}

void TAnalysisPanel::ShowReadout(const analysis::TTextTable& readout) {
    Shown = readout;
    // Two label-value pairs side by side: the points and differences, then the span's figures.
    analysis::TTextTable paired;
    // Four empty headings make the four columns of two label-value pairs; the header itself is
    // hidden.
    paired.Heading = QStringList{QString(), QString(), QString(), QString()};
    // Up to 10 rows all go on the left ((n+1)/2 is then below 6); from 11 rows the first 6 go left
    // and the rest right. Example: 14 rows give 8 paired rows, left rows 0 to 5 then two empty
    // pairs, right rows 6 to 13.
    const size_t half = (readout.Rows.size() + 1) / 2 < 6 ? readout.Rows.size() : 6;
    for (size_t r = 0; r < std::max(half, readout.Rows.size() - half); ++r) {
        QStringList row = r < half ? readout.Rows[r] : QStringList{QString(), QString()};
        row += half + r < readout.Rows.size() ? readout.Rows[half + r] : QStringList{QString(), QString()};
        paired.Rows.push_back(row);
    }
    Fill(*Readout, paired, false);
    Readout->setVisible(!readout.Rows.empty());
    ReadoutHint->setVisible(readout.Rows.empty());
    Copy->setEnabled(!readout.Rows.empty());
}

QString TAnalysisPanel::ReadoutText() const {
    // Built from Shown in its original row order, not the paired layout.
    return analysis::CursorReadoutText(Shown);
}
