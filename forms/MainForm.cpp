// The main window as a display of one test: construction from the form layout, the two display
// states, the logo centring and the wiring of every control to its handler.
#include "forms/MainForm.h"
#include "forms/AboutForm.h"
#include "forms/ArchiveLink.h"
#include "forms/BackgroundJob.h"
#include "forms/CompareForm.h"
#include "forms/DownloadWizardForm.h"
#include "forms/PrintForm.h"
#include "ui_MainForm.h"

#include "data/ForceSeries.h"
#include "data/Messages.h"
#include "files/Registrysettings.h"
#include "forms/Resources.h"
#include "plot/ForceScale.h"
#include "widgets/Chart.h"
#include "widgets/DataTableModel.h"
#include "widgets/FocusFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <algorithm>

namespace {
constexpr int RowHeight = 16;
} // namespace

TMain::TMain(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TMain>()) {
    InitTarvixResources();
    ui->setupUi(this);
    SetUpControls();
    SetUpAnalysis();
    SetUpCompare();
    SetUpArchive();
    SetUpStartScreen();
    SetUpForceUnit(); // its submenu ends the popup menus
    SetUpFileDialogs();
    SetUpGraphAndExportTypes();
    SetUpShortcuts();
    ConnectEvents();
    connect(&Shown, &TShownTest::Changed, this, &TMain::ShownTestChanged);

    // The title is kept for message boxes, not given to Qt as the display name, which would
    // append it to every dialog's title bar.
    const QString title = QString::fromLatin1(ApplicationTitleText);
    setWindowTitle(title);
    SetApplicationTitle(title);
}

void TMain::SetUpControls() {
    setWindowIcon(TarvixWindowIcon());
    const std::pair<QPushButton*, TGlyph> glyphs[] = {
        {ui->bbDownload, TGlyph::Download}, {ui->bbOpen, TGlyph::Open},   {ui->bbSaveAs, TGlyph::SaveAs},
        {ui->bbExport, TGlyph::Export},     {ui->bbPrint, TGlyph::Print}, {ui->bbAbout, TGlyph::About},
    };
    for (const auto& [button, glyph] : glyphs)
        button->setIcon(GlyphIcon(glyph));
    ui->iKelmorLogo->setPixmap(KelmorLogoPixmap(ui->iKelmorLogo->size(), devicePixelRatioF()));
    ui->iKelmorLogo->setAttribute(Qt::WA_TranslucentBackground);

    // The table: texts formatted on demand, fixed row height, user-sized columns.
    DataModel = new TDataTableModel(this);
    QTableView& table = *ui->sgDataTable;
    table.setModel(DataModel);
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setMinimumSectionSize(RowHeight);
    table.verticalHeader()->setDefaultSectionSize(RowHeight);
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table.horizontalHeader()->setFixedHeight(RowHeight + 1);
    table.horizontalHeader()->setStretchLastSection(false);
    table.setTextElideMode(Qt::ElideNone);
    Grid = std::make_unique<TDataGrid>(table, *DataModel);
    RestoreColumnWidths();

    // The popup menus.
    pmDataTable = new QMenu(this);
    pmDataTable->setObjectName(QStringLiteral("pmDataTable"));
    pmDataTable->addAction(ui->pmDataTable_Copy);
    pmDataTable->addSeparator();
    pmDataTable->addAction(ui->pmDataTable_SelectAll);
    pmGraph = new QMenu(this);
    pmGraph->setObjectName(QStringLiteral("pmGraph"));
    pmGraph->addAction(ui->pmGraph_CopyGraph);
    pmGraph_SaveGraphAs = new QAction(tr("Save Graph As\u2026"), this);
    pmGraph_SaveGraphAs->setObjectName(QStringLiteral("pmGraph_SaveGraphAs"));
    pmGraph->addAction(pmGraph_SaveGraphAs);
    pmGraph_FitForceAxis = new QAction(tr("Fit Force Axis to Test"), this);
    pmGraph_FitForceAxis->setObjectName(QStringLiteral("pmGraph_FitForceAxis"));
    pmGraph_FitForceAxis->setCheckable(true);
    pmGraph_FitForceAxis->setChecked(LoadFitForceAxis());
    ui->cGraph->SetFitForceAxis(pmGraph_FitForceAxis->isChecked());
    pmGraph->addAction(pmGraph_FitForceAxis);
    // The same, one click away on the graph itself while a test's forces leave the fixed axis
    // (a 300-450 N test would otherwise look broken at first sight).
    bbFitForceAxis = new QToolButton(ui->cGraph);
    bbFitForceAxis->setObjectName(QStringLiteral("bbFitForceAxis"));
    bbFitForceAxis->setText(tr("Fit force axis"));
    bbFitForceAxis->setToolTip(tr("The test's forces leave the scale: fit the force axis to the test "
                                  "(Fit Force Axis to Test in the graph's popup menu)"));
    bbFitForceAxis->setCursor(Qt::ArrowCursor);
    bbFitForceAxis->hide();
    connect(bbFitForceAxis, &QToolButton::clicked, pmGraph_FitForceAxis,
            [this] { pmGraph_FitForceAxis->setChecked(true); });
    ShowFocusFrame(table);
    // The table's shortcuts work while it has the focus.
    table.addAction(ui->pmDataTable_Copy);
    table.addAction(ui->pmDataTable_SelectAll);

    // The edits' captions take the layout's first column, right-aligned beside their edits
    // (where the labelled edit itself places them), so a wider font widens the column.
    LayOutEditLabels(*ui->loFigures, {ui->leSerialNo, ui->leAverage, ui->lePeak});
    GrowButtonsToCaptions(*this);
    FitFigureEdits();
    ui->pNoData->installEventFilter(this);
}

void TMain::SetUpForceUnit() {
    Shown.RestoreUnit(); // before the window follows the model: nothing is shown yet
    pmForceUnit = new QMenu(tr("Force Unit"), this);
    pmForceUnit->setObjectName(QStringLiteral("pmForceUnit"));
    auto* group = new QActionGroup(pmForceUnit);
    group->setExclusive(true);
    for (TForceUnit unit : forceunit::All) {
        QAction* item = pmForceUnit->addAction(forceunit::Symbol(unit));
        item->setObjectName(QStringLiteral("pmForceUnit_") + forceunit::Symbol(unit));
        item->setCheckable(true);
        item->setChecked(unit == Shown.Unit());
        item->setData(static_cast<int>(unit));
        group->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, unit] { ReportSettingNotSaved(Shown.SetUnit(unit)); });
    }
    pmGraph->addMenu(pmForceUnit);
    pmDataTable->addSeparator();
    pmDataTable->addMenu(pmForceUnit);
    DataModel->SetForceUnit(Shown.Unit());
    ShowForceFigures();
}

QAction* TMain::ForceUnitAction(TForceUnit unit) const {
    for (QAction* item : pmForceUnit->actions()) {
        if (item->data().toInt() == static_cast<int>(unit))
            return item;
    }
    return nullptr;
}

void TMain::ShownTestChanged(TShownTest::TChanges what) {
    if (what & TShownTest::TChange::Test) {
        // Another test: its details are read or written anew, against its own file.
        TestFileSha256.clear();
        RecordMismatch = false;
        DisplayData();
        return;
    }
    if (what & TShownTest::TChange::Unit)
        ShowUnitChange();
    if (what & TShownTest::TChange::Analysis)
        ShowAnalysis();
    if (what & TShownTest::TChange::Details)
        ShowTestRecordState();
}

void TMain::ShowUnitChange() {
    const TForceUnit unit = Shown.Unit();
    if (QAction* item = ForceUnitAction(unit))
        item->setChecked(true);
    DataModel->SetForceUnit(unit); // the rows and the selection stay
    RestoreColumnWidths();
    ShowForceFigures();
    if (!Shown.HasTest())
        return;
    // The graph's values change: it shows the whole test again, the cursors stay on their samples.
    TChart& chart = *ui->cGraph;
    chart.UndoZoom();
    chart.GetSeries(0).Assign(Shown.SharedRecord(), unit);
    ShowAnalysis();
    UpdateFitForceAxisButton();
}

void TMain::ShowForceFigures() {
    const TForceUnit unit = Shown.Unit();
    const QString symbol = forceunit::Symbol(unit);
    //: %1 is the force unit's symbol (N, lbf, kgf, daN).
    ui->leAverage->setLabelText(tr("Average (%1):").arg(symbol));
    //: The test's highest force; %1 is the force unit's symbol.
    ui->lePeak->setLabelText(tr("Peak (%1):").arg(symbol));
    if (Shown.HasTest()) {
        ui->leAverage->setText(forceunit::FigureText(Shown.Record().Average(), unit));
        ui->lePeak->setText(forceunit::FigureText(Shown.Record().Peak(), unit));
    }
}

void TMain::FitFigureEdits() {
    // Wide enough for the widest figure the sensor can give, in the font in use.
    for (TLabeledEdit* edit : {ui->leSerialNo, ui->leAverage, ui->lePeak})
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-3,276.8")) + 12);
}

void TMain::SetUpShortcuts() {
    // Each button's tooltip names its keys.
    // The desktop's standard keys, led by the usual one in case the platform names none.
    const auto keysFor = [](QKeySequence::StandardKey key, const char* usual) {
        QList<QKeySequence> keys{QKeySequence(QString::fromLatin1(usual))};
        for (const QKeySequence& standard : QKeySequence::keyBindings(key))
            if (!keys.contains(standard))
                keys << standard;
        return keys;
    };
    const std::pair<QAbstractButton*, QList<QKeySequence>> keys[] = {
        {ui->bbDownload, {QKeySequence(Qt::CTRL | Qt::Key_D)}},
        {ui->bbOpen, keysFor(QKeySequence::Open, "Ctrl+O")},
        {ui->bbSaveAs, keysFor(QKeySequence::SaveAs, "Ctrl+Shift+S") + keysFor(QKeySequence::Save, "Ctrl+S")},
        {ui->bbExport, {QKeySequence(Qt::CTRL | Qt::Key_E)}},
        {ui->bbPrint, keysFor(QKeySequence::Print, "Ctrl+P")},
        {ui->bbAbout, keysFor(QKeySequence::HelpContents, "F1")},
        {bbAnalysis, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)}},
    };
    for (const auto& [button, sequences] : keys) {
        auto* action = new QAction(button->text(), this);
        action->setObjectName(button->objectName() + QStringLiteral("_Shortcut"));
        action->setShortcuts(sequences);
        action->setShortcutContext(Qt::WindowShortcut);
        // click() does nothing on a disabled button, as a click with the mouse.
        connect(action, &QAction::triggered, button, &QAbstractButton::click);
        addAction(action);
        QStringList names;
        for (const QKeySequence& sequence : sequences)
            names << sequence.toString(QKeySequence::NativeText);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(button->text().remove(QLatin1Char('&')),
                                                         names.join(QStringLiteral(", "))));
    }
    auto* quit = new QAction(tr("Quit"), this);
    quit->setObjectName(QStringLiteral("acQuit"));
    quit->setShortcuts(keysFor(QKeySequence::Quit, "Ctrl+Q"));
    quit->setShortcutContext(Qt::WindowShortcut);
    connect(quit, &QAction::triggered, this, &QWidget::close); // asks to save first, as closing does
    addAction(quit);
}

void TMain::ConnectEvents() {
    connect(ui->bbDownload, &QPushButton::clicked, this, &TMain::bbDownloadClick);
    connect(ui->bbOpen, &QPushButton::clicked, this, &TMain::bbOpenClick);
    connect(ui->bbSaveAs, &QPushButton::clicked, this, &TMain::bbSaveAsClick);
    connect(ui->bbExport, &QPushButton::clicked, this, &TMain::bbExportClick);
    connect(ui->bbPrint, &QPushButton::clicked, this, &TMain::bbPrintClick);
    connect(ui->bbAbout, &QPushButton::clicked, this, &TMain::bbAboutClick);

    connect(pmDataTable, &QMenu::aboutToShow, this, &TMain::pmDataTablePopup);
    connect(ui->pmDataTable_Copy, &QAction::triggered, this, &TMain::pmDataTable_CopyClick);
    connect(ui->pmDataTable_SelectAll, &QAction::triggered, this, &TMain::pmDataTable_SelectAllClick);
    connect(ui->pmGraph_CopyGraph, &QAction::triggered, this, &TMain::pmGraph_CopyGraphClick);
    connect(pmGraph_SaveGraphAs, &QAction::triggered, this, &TMain::pmGraph_SaveGraphAsClick);
    connect(pmGraph_FitForceAxis, &QAction::toggled, this, [this](bool fit) {
        ui->cGraph->SetFitForceAxis(fit); // Copy Graph and the report draw the chart's view
        ReportSettingNotSaved(SaveFitForceAxis(fit));
        UpdateFitForceAxisButton();
    });

    connect(ui->sgDataTable, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pmDataTable->popup(ui->sgDataTable->viewport()->mapToGlobal(pos)); });
    connect(ui->cGraph, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pmGraph->popup(ui->cGraph->mapToGlobal(pos)); });
    connect(ui->sgDataTable->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                if (column >= 0 && column < 2)
                    ColumnWidths[column] = size;
            });
}

TStringGrid& TMain::DataGrid() {
    return *Grid;
}

TChart& TMain::Graph() {
    return *ui->cGraph;
}

QString TMain::SerialNoTextShown() const {
    return ui->leSerialNo->text();
}

QString TMain::AverageTextShown() const {
    return ui->leAverage->text();
}

QString TMain::PeakTextShown() const {
    return ui->lePeak->text();
}

void TMain::FormShow() {
    DisplayData();
}

void TMain::DisplayData() {
    QTableView& table = *ui->sgDataTable;
    TChart& chart = *ui->cGraph;
    TLineSeries& series = chart.GetSeries(0);
    QWidget* const dataControls[] = {ui->leSerialNo, ui->leAverage, ui->lePeak, ui->sgDataTable, ui->cGraph};
    QWidget* const dataButtons[] = {ui->bbSaveAs, ui->bbExport, ui->bbPrint};

    const TTarvixData& test = Shown.Record();
    if (!test.HasTest) {
        ui->leSerialNo->setText(QString());
        DataModel->ShowNoData();
        table.horizontalHeader()->hide();
        RestoreColumnWidths();
        chart.TitleClear();
        series.Clear();
        chart.ClearCursors();
        ShowAnalysis();
        for (QWidget* button : dataButtons)
            button->setEnabled(false);
        for (QWidget* control : dataControls) {
            control->setEnabled(false);
            control->hide();
        }
        ui->pNoData->show();
        return;
    }

    const QString serialNo = test.SerialNoText();
    ui->leSerialNo->setText(serialNo);
    ShowForceFigures();

    DataModel->ShowTest(Shown.SharedRecord(), Shown.Unit());
    table.horizontalHeader()->show();
    RestoreColumnWidths();
    table.scrollToTop();
    if (DataModel->rowCount() > 0)
        Grid->SetSelection(TGridRect{0, 1, 1, 1});

    chart.UndoZoom();
    chart.TitleClear();
    for (const QString& line : GraphTitleLines(test))
        chart.TitleAdd(line);

    series.Assign(Shown.SharedRecord(), Shown.Unit());
    chart.ClearCursors(); // a new test starts without cursors
    ShowAnalysis();
    UpdateFitForceAxisButton();

    for (QWidget* button : dataButtons)
        button->setEnabled(true);
    for (QWidget* control : dataControls) {
        control->setEnabled(true);
        control->show();
    }
    ui->pNoData->hide();
}

void TMain::UpdateFitForceAxisButton() {
    if (!bbFitForceAxis)
        return;
    bool leaves = false;
    const TTarvixData& test = Shown.Record();
    if (test.HasTest && !test.Samples.empty() && !pmGraph_FitForceAxis->isChecked()) {
        const TForceUnit unit = Shown.Unit();
        const auto [low, high] = std::minmax_element(test.Samples.begin(), test.Samples.end());
        const chart::TForceSpan fixed = chart::FixedForceSpan(unit);
        leaves = forceunit::FromNewtons(*high / 10.0, unit) > fixed.Max ||
                 forceunit::FromNewtons(*low / 10.0, unit) < fixed.Min;
    }
    if (leaves) {
        bbFitForceAxis->adjustSize();
        // Beside the Analysis button, under the time labels: over the title it hid the end of a
        // longer language's download line.
        const QRect inside = ui->cGraph->contentsRect();
        const int right = bbAnalysis ? bbAnalysis->x() - 4 : inside.right() - 2;
        bbFitForceAxis->move(right - bbFitForceAxis->width(), inside.bottom() - bbFitForceAxis->height() - 1);
        bbFitForceAxis->raise();
    }
    bbFitForceAxis->setVisible(leaves);
}

void TMain::RestoreColumnWidths() {
    QHeaderView& header = *ui->sgDataTable->horizontalHeader();
    const int columns = std::min(DataModel->columnCount(), 2);
    for (int column = 0; column < columns; ++column) {
        const int width = ColumnWidths[column];
        header.resizeSection(column, width);
        ColumnWidths[column] = width; // resizeSection reports back; keep the wanted width
    }
    // A longer unit than N widens the force column by what its heading needs more, for the
    // display only: the width kept is the user's.
    if (const TForceUnit unit = Shown.Unit(); columns == 2 && unit != TForceUnit::Newton) {
        const QFontMetrics metrics = header.fontMetrics();
        const int more = metrics.horizontalAdvance(forceunit::ForceHeading(unit)) -
                         metrics.horizontalAdvance(forceunit::ForceHeading(TForceUnit::Newton));
        const int width = ColumnWidths[1];
        header.resizeSection(1, width + std::max(0, more));
        ColumnWidths[1] = width;
    }
}

void TMain::pNoDataResize() {
    // Integer division toward zero: a logo wider than the panel gets a negative left edge.
    const QWidget& panel = *ui->pNoData;
    QWidget& logo = *ui->iKelmorLogo;
    logo.move((panel.width() - logo.width()) / 2, (panel.height() - logo.height()) / 2);
    PlaceStartButtons();
}

void TMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    if (!ShownBefore) {
        ShownBefore = true;
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    FormShow();
}

void TMain::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery()) {
        // A running export or copy is cancelled: its target and the clipboard keep what they held.
        CancelLongWork();
        event->accept();
    } else
        event->ignore();
}

void TMain::ReportSettingNotSaved(const TWriteResult& saved) {
    if (saved || SettingsFailureShown)
        return;
    SettingsFailureShown = true;
    ApplicationMessageBox(this,
                          //: %1 is the message that the settings file could not be written.
                          WithReason(tr("%1 The choice applies until the program is closed.")
                                         .arg(WriteFailureMessage(SettingsFilePath())),
                                     saved.Reason()),
                          mb::OK | mb::IconWarning);
}

bool TMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == ui->pNoData)
        pNoDataResize();
    if (event->type() == QEvent::Resize && watched == ui->cGraph) {
        PlaceAnalysisButton();
        UpdateFitForceAxisButton();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitFigureEdits();
}
