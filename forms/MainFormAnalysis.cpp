// The main window's analysis: the Analysis panel and its button, the criteria profile, the
// graph's analysis marks, and cursors A and B kept in step with the table's selection.
#include "forms/AnalysisPanel.h"
#include "forms/MainForm.h"
#include "ui_MainForm.h"

#include "analysis/Criteria.h"
#include "files/ProfileFiles.h"
#include "files/Registrysettings.h"
#include "forms/Dialogs.h"
#include "plot/AnalysisOverlay.h"
#include "widgets/Chart.h"
#include "widgets/DataTableModel.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <algorithm>

namespace {

const QString PanelKey = QStringLiteral("Analysis/Panel");
const QString ProfileKey = QStringLiteral("Analysis/Profile");
constexpr int PanelWidth = 880; // the window's width that shows the panel's columns

// A small force curve over a shaded application, for the Analysis button.
QIcon AnalysisIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(9, 4, 14, 24), QColor(255, 170, 0, 110));
    painter.setPen(QPen(QColor(0, 64, 128), 2.5));
    const QPointF curve[] = {{2, 27}, {9, 27}, {13, 8}, {19, 9}, {23, 27}, {30, 27}};
    painter.drawPolyline(curve, 6);
    painter.setPen(QPen(QColor(200, 0, 120), 1.5, Qt::DashLine));
    painter.drawLine(QPointF(2, 6), QPointF(30, 6));
    return QIcon(pixmap);
}

} // namespace

void TMain::SetUpAnalysis() {
    // A button on the graph's corner rather than in the button row, which has no room left.
    bbAnalysis = new QToolButton(ui->cGraph);
    bbAnalysis->setObjectName(QStringLiteral("bbAnalysis"));
    bbAnalysis->setText(tr("A&nalysis"));
    bbAnalysis->setCheckable(true);
    bbAnalysis->setIcon(AnalysisIcon());
    bbAnalysis->setIconSize(QSize(16, 16));
    bbAnalysis->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bbAnalysis->setCursor(Qt::ArrowCursor);
    ui->cGraph->installEventFilter(this);
    PlaceAnalysisButton();

    pmGraph_Cursors = new QAction(tr("Cursors"), this);
    pmGraph_Cursors->setObjectName(QStringLiteral("pmGraph_Cursors"));
    pmGraph_Cursors->setCheckable(true);
    pmGraph_Cursors->setShortcut(QKeySequence(Qt::Key_C)); // named in the menu; the graph takes the key
    pmGraph_Cursors->setShortcutContext(Qt::WidgetShortcut);
    pmGraph->addAction(pmGraph_Cursors);

    // The remembered profile; one that can no longer be read is quietly left unchosen.
    const QString remembered = LoadSettingText(ProfileKey);
    std::optional<analysis::TProfile> chosen;
    if (analysis::TProfile profile; !remembered.isEmpty() && files::LoadProfile(remembered, profile))
        chosen = std::move(profile);
    Shown.SetAnalysisSettings(ApplicationSettingsFromStore(), std::move(chosen));

    connect(bbAnalysis, &QToolButton::toggled, this, [this](bool on) {
        SetAnalysisPanelShown(on);
        ReportSettingNotSaved(SaveSettingFlag(PanelKey, on));
    });
    connect(ui->cGraph, &TChart::CursorsChanged, this, &TMain::CursorsMovedOnGraph);
    connect(pmGraph_Cursors, &QAction::triggered, this, [this](bool on) {
        ui->cGraph->SetCursorsShown(on);
        CursorsMovedOnGraph();
    });
    connect(ui->sgDataTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMain::TableSelectionChanged);

    SetUpDetails();
    bbAnalysis->setChecked(LoadSettingFlag(PanelKey));
}

bool TMain::PanelShown() const {
    return AnalysisPanel && !AnalysisPanel->isHidden();
}

TAnalysisPanel& TMain::Panel() {
    if (AnalysisPanel)
        return *AnalysisPanel;
    AnalysisPanel = new TAnalysisPanel(ui->centralwidget);
    AnalysisPanel->setFixedHeight(AnalysisPanel->fontMetrics().height() * 14); // the graph keeps the rest
    AnalysisPanel->hide();
    ui->loMain->addWidget(AnalysisPanel);
    connect(AnalysisPanel, &TAnalysisPanel::ProfileChosen, this, &TMain::ChooseProfile);
    connect(AnalysisPanel, &TAnalysisPanel::ProfileFileWanted, this, [this] {
        TFileDialog dialog;
        dialog.Kind = TFileDialog::TKind::Open;
        dialog.Title = tr("Open Criteria Profile");
        dialog.Filter = tr("Criteria Profiles (*.json)") + QStringLiteral("|*.json|") + tr("All Files (*)") +
                        QStringLiteral("|*");
        dialog.FileMustExist = true;
        dialog.FileName = files::ProfilesFolder() + QLatin1Char('/');
        if (dialog.Execute(this))
            ChooseProfile(dialog.FileName);
    });
    connect(AnalysisPanel, &TAnalysisPanel::ApplicationActivated, this, [this](int index) {
        const std::vector<analysis::TApplication>& applications = Shown.Analysis().Applications;
        if (index < 0 || size_t(index) >= applications.size())
            return;
        const analysis::TApplication& a = applications[size_t(index)];
        ui->cGraph->SetCursorPoints(a.FirstSample, a.LastSample);
        CursorsMovedOnGraph();
    });
    connect(AnalysisPanel, &TAnalysisPanel::CompareWanted, this, &TMain::CompareTestsClick);
    connect(AnalysisPanel, &TAnalysisPanel::ArchiveWanted, this, &TMain::AddToArchiveClick);
    connect(AnalysisPanel, &TAnalysisPanel::DetailsWanted, this, &TMain::bbTestDetailsClick);
    // The profile list reads the profiles folder: now, not at start.
    ShowProfiles();
    AnalysisPanel->ShowAnalysis(Shown.Analysis(), Shown.Unit());
    ShowTestRecordState();
    UpdateReadout();
    return *AnalysisPanel;
}

void TMain::PlaceAnalysisButton() {
    bbAnalysis->adjustSize();
    const QRect inside = ui->cGraph->contentsRect();
    // Beside the time axis' title, under the labels: the one free corner at every size.
    bbAnalysis->move(inside.right() - bbAnalysis->width() - 2, inside.bottom() - bbAnalysis->height() - 1);
}

void TMain::SetAnalysisPanelShown(bool shown) {
    if (bbAnalysis->isChecked() != shown) {
        bbAnalysis->setChecked(shown); // toggled comes back here
        return;
    }
    if (PanelShown() == shown)
        return;
    TAnalysisPanel& panel = Panel();
    // The window grows by the panel's height, so the graph keeps its size where the screen has
    // room, and gives it back when the panel closes; a narrow window widens for the tables.
    const int extra = panel.height() + ui->loMain->spacing();
    if (shown)
        SizeWithoutPanel = size();
    panel.setVisible(shown);
    // The window's smallest size with or without the panel, now rather than at the next turn,
    // so the sizes below are not bent by the old one.
    ui->loMain->activate();
    layout()->activate();
    if (!isMaximized() && !isFullScreen()) {
        const QScreen* screen = this->screen();
        const QRect free = screen ? screen->availableGeometry() : QRect();
        const int down =
            isVisible() && screen ? std::clamp(free.bottom() - frameGeometry().bottom(), 0, extra) : extra;
        const int wide = std::max(width(), PanelWidth);
        const QSize frame = frameGeometry().size() - size(); // the title bar and borders
        if (shown) {
            resize(screen ? std::min(wide, free.width() - frame.width()) : wide, height() + down);
            // What the panel needs beyond the screen's edge moves the window back onto it.
            if (isVisible() && screen)
                KeepOnScreen(free);
        } else {
            resize(SizeWithoutPanel.isValid() ? SizeWithoutPanel.expandedTo(minimumSize())
                                              : QSize(width(), std::max(minimumHeight(), height() - extra)));
        }
    }
    ShowAnalysis();
}

void TMain::KeepOnScreen(const QRect& free) {
    const QRect frame = frameGeometry();
    const QPoint shift(std::min(0, free.right() - frame.right()),
                       std::min(0, free.bottom() - frame.bottom()));
    if (!shift.isNull())
        move(std::max(free.left(), frame.left() + shift.x()), std::max(free.top(), frame.top() + shift.y()));
}

void TMain::ShowProfiles() {
    if (!AnalysisPanel)
        return; // the panel fills its list when it is made
    const std::optional<analysis::TProfile>& profile = Shown.Profile();
    AnalysisPanel->SetProfiles(files::AvailableProfiles(), profile ? profile->Path : QString(),
                               profile ? profile->Name : QString());
}

void TMain::ChooseProfile(const QString& path) {
    std::optional<analysis::TProfile> chosen;
    if (!path.isEmpty()) {
        analysis::TProfile profile;
        if (const analysis::TProfileResult read = files::LoadProfile(path, profile); !read) {
            ApplicationMessageBox(this, analysis::ProfileMessage(path, read), mb::OK | mb::IconError);
            ShowProfiles();
            return;
        }
        chosen = std::move(profile);
    }
    ReportSettingNotSaved(SaveSettingText(ProfileKey, path));
    Shown.SetProfile(std::move(chosen));
    ShowProfiles();
}

void TMain::ShowAnalysis() {
    // Without a test the panel stays hidden (its button is on the hidden graph); it comes back
    // with the next test as the button left it.
    if (const bool wanted = bbAnalysis->isChecked() && Shown.HasTest(); PanelShown() != wanted)
        Panel().setVisible(wanted);
    if (AnalysisPanel)
        AnalysisPanel->ShowAnalysis(Shown.Analysis(), Shown.Unit());
    ShowTestRecordState();
    TChart& chart = *ui->cGraph;
    // The marks belong to the panel: without it the graph stays as it always was.
    chart.SetOverlay(!PanelShown()
                         ? TGraphOverlay{}
                         : chart::AnalysisOverlay(chart.GetSeries(0).Line(), Shown.Analysis(), Shown.Unit()));
    UpdateReadout();
}

void TMain::UpdateReadout() {
    const TChart& chart = *ui->cGraph;
    pmGraph_Cursors->setChecked(chart.CursorsShown());
    if (!AnalysisPanel)
        return;
    if (!chart.CursorsShown() || !Shown.HasTest()) {
        AnalysisPanel->ShowReadout({});
        return;
    }
    AnalysisPanel->ShowReadout(
        analysis::CursorReadout(Shown.Record(), chart.CursorPoint(0), chart.CursorPoint(1), Shown.Unit()));
}

void TMain::CursorsMovedOnGraph() {
    const TChart& chart = *ui->cGraph;
    if (chart.CursorsShown()) {
        if (!PanelShown())
            SetAnalysisPanelShown(true); // the read-out is there
        const qsizetype a = chart.CursorPoint(0), b = chart.CursorPoint(1);
        SelectingForCursors = true;
        Grid->SetSelection(TGridRect{0, int(std::min(a, b)) + 1, 1, int(std::max(a, b)) + 1});
        SelectingForCursors = false;
        const QModelIndex moved = ui->sgDataTable->model()->index(int(b), 0);
        ui->sgDataTable->scrollTo(moved);
    }
    UpdateReadout();
}

void TMain::TableSelectionChanged() {
    if (SelectingForCursors || !Shown.HasTest())
        return;
    // The selection's ranges, not its rows: a million selected rows are one range.
    const QItemSelection selection = ui->sgDataTable->selectionModel()->selection();
    if (selection.isEmpty())
        return;
    int first = selection.front().top(), last = selection.front().bottom();
    for (const QItemSelectionRange& range : selection) {
        first = std::min(first, range.top());
        last = std::max(last, range.bottom());
    }
    TChart& chart = *ui->cGraph;
    // Only a span of two or more rows places the cursors (shown, or while the panel is open): a
    // single click, left or right, must not collapse placed cursors onto one row.
    if (first == last || (!chart.CursorsShown() && !PanelShown()))
        return;
    chart.SetCursorPoints(first, last);
    UpdateReadout();
}
