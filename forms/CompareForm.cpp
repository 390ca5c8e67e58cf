/*
 * A window that lines up the force traces of several tests on one chart and lists their figures in
 * a table below it. Each test has one entry at the same index in Tests, Points, Shown and Colors;
 * BaselineIndex and the chosen alignment apply to both the chart and the table. Every change ends
 * in RebuildList, which refills the list with its check boxes, and UpdateView, which redraws the
 * traces and remakes the table from these vectors. Files that could not be read are kept in
 * SkippedFiles and listed under the tests. The window's place and its alignment are stored in the
 * settings.
 */
#include "forms/CompareForm.h"
#include "files/TestFiles.h"
#include "forms/PrintDocument.h"
#include "forms/ShownTest.h"

#include "data/Messages.h"
#include "files/AnalysisFiles.h"
#include "files/AtomicFile.h"
#include "files/Registrysettings.h"
#include "plot/GraphPainter.h"
#include "report/CompareReport.h"
#include "toolkit/Result.h"
#include "widgets/Chart.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <new>

namespace {

constexpr int MessageLines = 10; // skipped files named in the message; the list has them all
const QColor StatisticsRow(240, 240, 240);
const QColor DifferenceRow(232, 240, 250);

// A line sample in the trace's colour: a 14 by 6 bar on a transparent 16 by 16 pixmap.
QPixmap Swatch(const QColor& color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(1, 5, 14, 6), color);
    return pixmap;
}

// Keeps local files only; a drop that has none is refused in dragEnterEvent.
QStringList LocalPaths(const QMimeData* data) {
    QStringList paths;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                paths << url.toLocalFile();
    return paths;
}

} // namespace

TCompareForm::TCompareForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("CompareForm"));
    setWindowTitle(tr("Compare Tests"));
    setAcceptDrops(true);

    FilesDialog.Kind = TFileDialog::TKind::OpenMany;
    FilesDialog.Title = tr("Add Tests");
    // The filter text pairs each description with its patterns, separated by |.
    FilesDialog.Filter = tr("Test files (*.PED)") + QStringLiteral("|*.PED;*.ped|") + tr("All files (*.*)") +
                         QStringLiteral("|*");
    FilesDialog.FileMustExist = true;
    FolderDialog.Kind = TFileDialog::TKind::Folder;
    FolderDialog.Title = tr("Add Folder");
    CsvDialog.Kind = TFileDialog::TKind::Save;
    CsvDialog.Title = tr("Export Table");
    CsvDialog.Filter = tr("CSV files (*.csv)") + QStringLiteral("|*.csv");
    CsvDialog.DefaultExt = QStringLiteral("csv");
    CsvDialog.OverwritePrompt = true;
    PdfDialog.Kind = TFileDialog::TKind::Save;
    PdfDialog.Title = tr("Print to PDF File");
    PdfDialog.Filter = tr("PDF files (*.pdf)") + QStringLiteral("|*.pdf");
    PdfDialog.DefaultExt = QStringLiteral("pdf");
    PdfDialog.OverwritePrompt = true;

    // Left: the tests, their buttons and the skipped files. Right: the alignment and the graph.
    List = new QListWidget;
    List->setObjectName(QStringLiteral("lbTests"));
    List->setContextMenuPolicy(Qt::CustomContextMenu);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setWordWrap(true); // file name and vehicle read whole in a narrow list
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List->setResizeMode(QListView::Adjust);
    auto* addFiles = new QPushButton(tr("Add Files\u2026"));
    auto* addFolder = new QPushButton(tr("Add Folder\u2026"));
    Remove = new QPushButton(tr("Remove"));
    BaselineButton = new QPushButton(tr("Set as Baseline"));
    auto* listButtons = new QGridLayout;
    listButtons->addWidget(addFiles, 0, 0);
    listButtons->addWidget(addFolder, 0, 1);
    listButtons->addWidget(Remove, 1, 0);
    listButtons->addWidget(BaselineButton, 1, 1);
    SkippedLabel = new QLabel(tr("Skipped files:"));
    SkippedView = new QListWidget;
    SkippedView->setObjectName(QStringLiteral("lbSkipped"));
    SkippedView->setWordWrap(true);
    SkippedView->setMaximumHeight(90);
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(new QLabel(tr("Tests:")));
    leftLayout->addWidget(List, 1);
    leftLayout->addLayout(listButtons);
    leftLayout->addWidget(SkippedLabel);
    leftLayout->addWidget(SkippedView);

    Align = new QComboBox;
    Align->setObjectName(QStringLiteral("cbAlign"));
    //: Where the tests are lined up: at their start, their first onset or their first peak.
    Align->addItem(tr("Start"), QVariant::fromValue(static_cast<int>(analysis::TAlignment::Start)));
    Align->addItem(tr("First onset"), QVariant::fromValue(static_cast<int>(analysis::TAlignment::Onset)));
    Align->addItem(tr("First peak"), QVariant::fromValue(static_cast<int>(analysis::TAlignment::Peak)));
    auto* alignLabel = new QLabel(tr("Align at:"));
    alignLabel->setBuddy(Align);
    Graph = new TChart;
    Graph->setObjectName(QStringLiteral("cGraph"));
    Graph->SetFitForceAxis(true); // tests of any force side by side
    Graph->setMinimumSize(360, 240);
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* alignRow = new QHBoxLayout;
    alignRow->addWidget(alignLabel);
    alignRow->addWidget(Align);
    alignRow->addStretch(1);
    rightLayout->addLayout(alignRow);
    rightLayout->addWidget(Graph, 1);

    auto* top = new QSplitter(Qt::Horizontal);
    top->addWidget(left);
    top->addWidget(right);
    top->setStretchFactor(1, 1);
    top->setSizes({290, 710});

    TableView = new QTableWidget;
    TableView->setObjectName(QStringLiteral("sgFigures"));
    TableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableView->verticalHeader()->hide();
    TableView->verticalHeader()->setDefaultSectionSize(TableView->fontMetrics().height() + 6);
    TableView->setSelectionMode(QAbstractItemView::ContiguousSelection);
    CopyTable = new QPushButton(tr("Copy Table"));
    ExportCsv = new QPushButton(tr("Export CSV\u2026"));
    CopyGraph = new QPushButton(tr("Copy Graph"));
    Print = new QPushButton(tr("Print\u2026"));
    auto* bottom = new QWidget;
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addWidget(TableView, 1);
    auto* tableButtons = new QHBoxLayout;
    for (QPushButton* button : {CopyTable, ExportCsv, CopyGraph, Print})
        tableButtons->addWidget(button);
    tableButtons->addStretch(1);
    bottomLayout->addLayout(tableButtons);

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(top);
    split->addWidget(bottom);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({430, 250});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);

    connect(addFiles, &QPushButton::clicked, this, &TCompareForm::bbAddFilesClick);
    connect(addFolder, &QPushButton::clicked, this, &TCompareForm::bbAddFolderClick);
    connect(Remove, &QPushButton::clicked, this, &TCompareForm::bbRemoveClick);
    connect(BaselineButton, &QPushButton::clicked, this, &TCompareForm::bbBaselineClick);
    connect(CopyTable, &QPushButton::clicked, this, &TCompareForm::bbCopyTableClick);
    connect(ExportCsv, &QPushButton::clicked, this, &TCompareForm::bbExportCsvClick);
    connect(CopyGraph, &QPushButton::clicked, this, &TCompareForm::bbCopyGraphClick);
    connect(Print, &QPushButton::clicked, this, &TCompareForm::bbPrintClick);
    // RebuildList sets check states on new items, and each one fires itemChanged; Filling keeps
    // those signals from being taken as user clicks.
    connect(List, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!Filling)
            SetTestShown(List->row(item), item->checkState() == Qt::Checked);
    });
    connect(List, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(List, &QListWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // No menu is shown when no test is selected.
        if (SelectedRow() < 0)
            return;
        // Shown without a loop of its own; it deletes itself once closed.
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(tr("Remove"), this, &TCompareForm::bbRemoveClick);
        menu->addAction(BaselineButton->text(), this, &TCompareForm::bbBaselineClick);
        menu->popup(List->viewport()->mapToGlobal(pos));
    });
    // Also fires when the constructor sets the alignment from the settings, which writes the same
    // value back.
    connect(Align, &QComboBox::currentIndexChanged, this, [this] {
        // The window's look is remembered when it can be; the main window tells of a settings file it cannot
        // write.
        (void)SaveSettingText(QString::fromLatin1(CompareAlignmentKey), analysis::AlignmentKey(Alignment()));
        UpdateView();
    });

    resize(1000, 720);
    // The geometry is stored as Base64 text; PlacedBefore records whether it could be restored.
    const QByteArray geometry =
        QByteArray::fromBase64(LoadSettingText(QString::fromLatin1(CompareGeometryKey)).toLatin1());
    if (!geometry.isEmpty())
        PlacedBefore = restoreGeometry(geometry);
    // A missing or unknown key gives no alignment, and the combo box keeps its first item, Start.
    if (const auto alignment =
            analysis::AlignmentFromKey(LoadSettingText(QString::fromLatin1(CompareAlignmentKey))))
        SetAlignment(*alignment);
    // Hides the empty skipped list and disables the table buttons while no test is listed.
    ShowSkipped();
    UpdateView();
}

namespace {
void SaveGeometry(const QWidget& window) {
    (void)SaveSettingText(QString::fromLatin1(CompareGeometryKey),
                          QString::fromLatin1(window.saveGeometry().toBase64()));
}
} // namespace

TCompareForm::~TCompareForm() {
    // Still open when the main window goes: its place is kept as if it had been closed.
    if (isVisible())
        SaveGeometry(*this);
    Graph->SetTraces({}); // the points go with the window
}

// Closing saves the place, so the destructor needs to save it only for a window that is still
// shown.
void TCompareForm::closeEvent(QCloseEvent* event) {
    SaveGeometry(*this);
    QWidget::closeEvent(event);
}

void TCompareForm::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TCompareForm::dropEvent(QDropEvent* event) {
    const QStringList paths = LocalPaths(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    AddPaths(paths);
}

// The settings are used for tests read later. The profile is also used for the table, which
// UpdateView makes again at once.
void TCompareForm::SetAnalysisSettings(const analysis::TApplicationSettings& settings,
                                       std::optional<analysis::TProfile> profile) {
    Settings = settings;
    Profile = std::move(profile);
    UpdateView();
}

// Takes the shown test's analysis and unit now, then again on each Changed signal, and only the
// parts that the signal's flags name.
void TCompareForm::Follow(const TShownTest& shown) {
    const auto take = [this, &shown](TShownTest::TChanges what) {
        if (what & TShownTest::TChange::Analysis)
            SetAnalysisSettings(shown.Settings(), shown.Profile());
        if (what & TShownTest::TChange::Unit)
            SetForceUnit(shown.Unit());
    };
    take(TShownTest::TChange::Analysis | TShownTest::TChange::Unit);
    connect(&shown, &TShownTest::Changed, this, take);
}

// All files are read inside WithinMemory; if memory runs out, nothing is added and 0 is returned.
// A path already listed is not added again. A skipped path replaces its earlier record, so each
// file appears once. For example, a folder with three files, one already listed and one
// unreadable, returns 1 and adds one skip.
int TCompareForm::AddPaths(const QStringList& filesOrFolders) {
    analysis::TCompareLoad load;
    if (!toolkit::WithinMemory([&] {
            load = analysis::CompareTestsOf(ReadTestFiles(filesOrFolders), Settings,
                                            Profile ? &*Profile : nullptr);
        })) {
        ApplicationMessageBox(this, NoMemoryMessage(TNoMemoryFor::OpenFiles), mb::OK | mb::IconError);
        return 0;
    }
    int added = 0;
    for (analysis::TCompareTest& test : load.Tests) {
        const bool listed = std::any_of(Tests.begin(), Tests.end(),
                                        [&](const analysis::TCompareTest& t) { return t.Path == test.Path; });
        if (listed)
            continue;
        Append(std::move(test));
        ++added;
    }
    for (const analysis::TCompareSkip& skip : load.Skipped) {
        std::erase_if(SkippedFiles, [&](const analysis::TCompareSkip& s) { return s.Path == skip.Path; });
        SkippedFiles.push_back(skip);
    }
    RebuildList();
    UpdateView();
    ShowSkipped();
    if (!load.Skipped.empty()) {
        QStringList lines;
        // At most MessageLines reasons are shown: with 13 skipped files, 10 reasons are followed
        // by "and 3 more".
        for (size_t i = 0; i < load.Skipped.size() && i < MessageLines; ++i)
            lines << load.Skipped[i].Reason;
        if (load.Skipped.size() > MessageLines)
            lines << tr("and %1 more (listed under the tests)").arg(load.Skipped.size() - MessageLines);
        const QString head =
            load.Skipped.size() == 1
                ? tr("1 file could not be read and was skipped:")
                : tr("%1 files could not be read and were skipped:").arg(load.Skipped.size());
        // Each file's message has lines of its own (the sentence, its cause): a blank line
        // between two files keeps them apart.
        ApplicationMessageBox(this, head + QStringLiteral("\n\n") + lines.join(QStringLiteral("\n\n")),
                              mb::OK | mb::IconWarning);
    }
    return added;
}

void TCompareForm::AddTest(analysis::TCompareTest test) {
    Append(std::move(test));
    RebuildList();
    UpdateView();
}

// Keeps the four vectors in step. Points are held through unique_ptr, so the X and Y pointers the
// graph keeps stay valid when the vector grows. ColorsUsed only grows, so the colour of a removed
// test goes to no later test: after three adds and one removal, the next test takes the last
// colour of a palette of four.
void TCompareForm::Append(analysis::TCompareTest test) {
    Points.push_back(std::make_unique<analysis::TComparePoints>(analysis::ComparePoints(test, Unit)));
    Tests.push_back(std::move(test));
    Shown.push_back(true);
    Colors.push_back(TracePalette(ColorsUsed + 1).back());
    ++ColorsUsed;
}

void TCompareForm::SetTestShown(int index, bool shown) {
    // An out-of-range index, or a state that is already set, changes nothing and causes no redraw.
    if (index < 0 || index >= TestCount() || Shown[static_cast<size_t>(index)] == shown)
        return;
    Shown[static_cast<size_t>(index)] = shown;
    RebuildList();
    UpdateView();
}

void TCompareForm::RemoveTest(int index) {
    if (index < 0 || index >= TestCount())
        return;
    // Removes the entry from all four vectors at once. A later baseline moves down by one: with
    // the baseline at 3, removing 1 puts it at 2.
    Tests.erase(Tests.begin() + index);
    Points.erase(Points.begin() + index);
    Shown.erase(Shown.begin() + index);
    Colors.erase(Colors.begin() + index);
    if (BaselineIndex == index)
        BaselineIndex.reset();
    else if (BaselineIndex && *BaselineIndex > index)
        --*BaselineIndex;
    UpdateView(); // the graph's traces no longer name the removed points
    RebuildList();
    // Selects the entry now at the removed place, or the last one if the removed entry was last.
    if (TestCount() > 0)
        List->setCurrentRow(std::min(index, TestCount() - 1));
}

// Works as a toggle: choosing the current baseline clears it. An index out of range also clears
// it.
void TCompareForm::SetBaseline(std::optional<int> index) {
    if (index && (*index < 0 || *index >= TestCount()))
        index.reset();
    BaselineIndex = BaselineIndex == index ? std::nullopt : index;
    RebuildList();
    UpdateView();
}

analysis::TAlignment TCompareForm::Alignment() const {
    return static_cast<analysis::TAlignment>(Align->currentData().toInt());
}

void TCompareForm::SetAlignment(analysis::TAlignment alignment) {
    // An alignment the combo box does not hold (findData gives -1) leaves the current choice.
    const int index = Align->findData(static_cast<int>(alignment));
    if (index >= 0)
        Align->setCurrentIndex(index);
}

void TCompareForm::SetForceUnit(TForceUnit unit) {
    if (unit == Unit)
        return;
    Unit = unit;
    for (size_t i = 0; i < Tests.size(); ++i)
        *Points[i] = analysis::ComparePoints(Tests[i], Unit); // in place: the graph keeps its pointers
    UpdateView();
}

// One snapshot of the shown flags, baseline, alignment and unit, so the table, the copied text,
// the CSV file and the print all agree.
analysis::TCompareView TCompareForm::View() const {
    analysis::TCompareView view;
    view.Shown = Shown;
    view.Baseline = BaselineIndex;
    view.Alignment = Alignment();
    view.Unit = Unit;
    return view;
}

QString TCompareForm::LabelOf(int index) const {
    //: The baseline test's entry in the list and the legend: %1 names the test.
    return BaselineIndex == index ? tr("%1 (baseline)").arg(analysis::LegendText(Test(index)))
                                  : analysis::LegendText(Test(index));
}

// Remembers the current row, builds every item again, and restores the row if it still exists.
// Each tooltip gives the path, the details note and, for a test that has no point to align at, the
// note that it is drawn from its start.
void TCompareForm::RebuildList() {
    Filling = true;
    const int current = List->currentRow();
    List->clear();
    for (int i = 0; i < TestCount(); ++i) {
        auto* item = new QListWidgetItem(QIcon(Swatch(TestColor(i))), LabelOf(i), List);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(TestShown(i) ? Qt::Checked : Qt::Unchecked);
        QFont font = item->font();
        font.setBold(BaselineIndex == i);
        item->setFont(font);
        QStringList tip{Test(i).Path};
        if (!Test(i).DetailsNote.isEmpty())
            tip << Test(i).DetailsNote;
        if (!analysis::Aligned(Test(i), Alignment()))
            tip << tr("No brake application: drawn from its start.");
        item->setToolTip(tip.join(QLatin1Char('\n')));
    }
    if (current >= 0 && current < TestCount())
        List->setCurrentRow(current);
    Filling = false;
    UpdateButtons();
}

void TCompareForm::UpdateView() {
    const analysis::TAlignment alignment = Alignment();
    std::vector<TGraphTrace> traces;
    for (int i = 0; i < TestCount(); ++i) {
        // Hidden tests get no trace, but they keep their colours for when they are shown again.
        if (!TestShown(i))
            continue;
        const analysis::TComparePoints& points = *Points[static_cast<size_t>(i)];
        TGraphTrace trace;
        trace.X = &points.X;
        trace.Y = &points.Y;
        // The alignment point is moved to x = 0: a first onset at 1.2 s gives an XOffset of -1.2.
        trace.XOffset = -analysis::AlignmentOffset(Test(i), alignment);
        trace.Color = TestColor(i);
        trace.Label = LabelOf(i);
        trace.Bold = BaselineIndex == i;
        traces.push_back(trace);
    }
    Graph->SetTraces(std::move(traces));
    Graph->UndoZoom(); // the whole of the tests as now lined up
    // The axis headings are set on series 0 and follow the alignment chosen.
    Graph->GetSeries(0).XValuesName = alignment == analysis::TAlignment::Start ? forceseries::TimeHeading()
                                      : alignment == analysis::TAlignment::Onset
                                          ? tr("Time from the first onset (s)")
                                          : tr("Time from the first peak (s)");
    Graph->GetSeries(0).YValuesName = forceunit::ForceHeading(Unit);

    Table = analysis::CompareTable(Tests, View(), Profile ? &*Profile : nullptr);
    TableView->clear();
    TableView->setColumnCount(static_cast<int>(Table.Heading.size()));
    TableView->setHorizontalHeaderLabels(Table.Heading);
    TableView->setRowCount(static_cast<int>(Table.Rows.size()));
    // The table's rows come in bands: one per shown test, then three statistics rows, then the
    // difference rows. With 4 tests shown, rows 0 to 3 stay plain, rows 4 to 6 are grey and rows
    // from 7 on are blue.
    const int testRows = static_cast<int>(std::count(Shown.begin(), Shown.end(), true));
    for (int r = 0; r < static_cast<int>(Table.Rows.size()); ++r) {
        const QStringList& row = Table.Rows[static_cast<size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            auto* cell = new QTableWidgetItem(row[c]);
            // Columns from the third onward are right-aligned.
            if (c >= 2)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (r >= testRows)
                cell->setBackground(r < testRows + 3 ? StatisticsRow : DifferenceRow);
            TableView->setItem(r, c, cell);
        }
    }
    TableView->resizeColumnsToContents();
    UpdateButtons();
}

void TCompareForm::UpdateButtons() {
    const bool any = TestCount() > 0;
    const int row = SelectedRow();
    Remove->setEnabled(row >= 0);
    BaselineButton->setEnabled(row >= 0);
    // The button's text, which the context menu copies, says which way the toggle will go for the
    // selected test.
    BaselineButton->setText(row >= 0 && BaselineIndex == row ? tr("Clear Baseline") : tr("Set as Baseline"));
    for (QPushButton* button : {CopyTable, ExportCsv, CopyGraph, Print})
        button->setEnabled(any);
}

void TCompareForm::ShowSkipped() {
    SkippedView->clear();
    for (const analysis::TCompareSkip& skip : SkippedFiles) {
        auto* item = new QListWidgetItem(QFileInfo(skip.Path).fileName(), SkippedView);
        item->setToolTip(skip.Reason);
        // The tooltip repeats the reason, so a long reason can be read whole when the line is cut.
        item->setText(QFileInfo(skip.Path).fileName() + QStringLiteral(": ") + skip.Reason);
    }
    SkippedLabel->setVisible(!SkippedFiles.empty());
    SkippedView->setVisible(!SkippedFiles.empty());
}

int TCompareForm::SelectedRow() const {
    const int row = List->currentRow();
    return row >= 0 && row < TestCount() ? row : -1;
}

void TCompareForm::bbAddFilesClick() {
    // A cancelled dialog adds nothing.
    if (FilesDialog.Execute(this))
        AddPaths(FilesDialog.FileNames);
}

void TCompareForm::bbAddFolderClick() {
    if (FolderDialog.Execute(this))
        AddPaths({FolderDialog.FileName});
}

void TCompareForm::bbRemoveClick() {
    RemoveTest(SelectedRow());
}

void TCompareForm::bbBaselineClick() {
    const int row = SelectedRow();
    if (row >= 0)
        SetBaseline(row);
}

void TCompareForm::bbCopyTableClick() {
    // Nothing is copied when there is no clipboard.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(analysis::CompareTableText(Tests, View(), Profile ? &*Profile : nullptr));
}

void TCompareForm::bbExportCsvClick() {
    if (!CsvDialog.Execute(this))
        return;
    const QString path = CsvDialog.FileName;
    // The CSV file is written atomically; on failure the message gives the path and the reason.
    const TWriteResult written =
        SaveAtomically(path, files::CompareCsv(Tests, View(), Profile ? &*Profile : nullptr));
    if (!written)
        ApplicationMessageBox(this, WithReason(WriteFailureMessage(path), written.Reason()),
                              mb::OK | mb::IconError);
}

void TCompareForm::bbCopyGraphClick() {
    Graph->CopyToClipboardBitmap();
}

// The report is laid out with the same view, profile, skipped files and colours as the window.
// PrintDocument offers comparison.pdf in the folder stored under ComparePdfFolderKey.
void TCompareForm::bbPrintClick() {
    TCompareReportOptions options;
    options.View = View();
    options.Profile = Profile;
    options.Skipped = SkippedFiles;
    options.Colors = Colors;
    options.Caption = windowTitle();
    PrintDocument(this, PdfDialog,
                  {windowTitle(), QString::fromLatin1(ComparePdfFolderKey), QStringLiteral("comparison.pdf"),
                   tr("The comparison could not be printed."), CompareReportLayout(Tests, options)});
}
