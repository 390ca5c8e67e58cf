/*
 * The archive window. It has two rows of filters, a table of archived tests, a trend tab and
 * buttons to open, compare, export, remove, add a folder or show the sensor register. Every change
 * of filter or sort goes through Refresh, which lists anew and redraws the trend. Work is queued
 * on the archive's thread with Link.Run and answered here in callbacks. The callbacks compare a
 * generation counter, so only the latest request's answer is shown. A timer asks the archive for
 * its newest id and lists anew when that id has changed.
 */
#include "forms/ArchiveForm.h"

#include "archive/Calibration.h"

#include "analysis/Criteria.h"
#include "archive/Trend.h"
#include "data/Messages.h"
#include "data/Tarvixdata.h"
#include "files/AtomicFile.h"
#include "files/CsvTable.h"
#include "files/TestRecordFile.h"
#include "forms/AnalysisPanel.h"
#include "forms/ArchiveFolderJob.h"
#include "forms/ArchiveLink.h"
#include "forms/ArchiveTableModel.h"
#include "forms/PrintDocument.h"
#include "report/GraphFile.h"
#include "report/TrendReport.h"
#include "widgets/TrendView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The verdict list's entries after "Any": the archive's key of each ("" for no profile).
const char* const VerdictKeys[] = {"pass", "conditional_pass", "not_verifiable", "conditional_fail", "fail",
                                   ""};

// A PED file's name for an archived test: its own file name, else its download time and serial
// number; a name taken already gets the archive id.
QString ExportName(const archive::TArchiveEntry& entry, const QDir& folder) {
    // completeBaseName drops only the last suffix, so an archived "a.b.PED" gives "a.b"; a test
    // archived without a file name falls back to its download time and serial number.
    QString base = QFileInfo(entry.FileName).completeBaseName();
    if (base.isEmpty())
        base = DownloadFileBase(entry.Downloaded, entry.SerialNo);
    // Only the plain name is checked: when "X.PED" already exists in the folder, test 42 is
    // written as "X-42.PED".
    QString name = base + QStringLiteral(".PED");
    if (QFileInfo::exists(folder.filePath(name)))
        name = QStringLiteral("%1-%2.PED").arg(base).arg(entry.Id);
    return folder.filePath(name);
}

// How often the list asks whether other programs added tests: a local file costs next to
// nothing; a server shared by many stations is asked less often.
constexpr int FollowLocalMs = 2000;
// Chosen in the constructor: a database URL that parses as Postgres gets FollowServerMs, and
// anything else, an unparsable URL included, gets FollowLocalMs.
constexpr int FollowServerMs = 15000;

// A list of the archive and how it went, made on the archive's thread.
using TListed = std::pair<archive::TArchiveResult, std::vector<archive::TListRow>>;
// done receives the archive's result with the rows, or no value at all, which List shows as an
// archive that cannot be opened.
void ListOn(TArchiveLink& link, QObject* receiver, const archive::TListFilter& filter,
            std::function<void(std::optional<TListed>)> done) {
    link.Run<TListed>(
        receiver,
        [filter](archive::TArchive& store) {
            TListed listed;
            // List returns the result and fills the rows in place; a failed result leaves them for
            // the callers to discard.
            listed.first = store.List(filter, listed.second);
            // Verdicts of tests made with an uncalibrated sensor are marked so.
            std::vector<archive::TSensor> sensors;
            // The marking needs both a good list and a readable sensor register; when Sensors
            // fails, the rows come back unmarked rather than failing the list.
            if (listed.first && store.Sensors(sensors))
                archive::MarkCalibration(listed.second, sensors);
            return listed;
        },
        std::move(done));
}

// The tests written before the first failure; export stops at that failure, so Written counts only
// the files that precede it.
struct TExport {
    int Written = 0;
    QString Failure; // the first one, as the user reads it
};

} // namespace

// Builds the widgets, connects them, starts the follow timer and lists once, so the window opens
// filled with tests.
TArchiveForm::TArchiveForm(TArchiveLink& link, QWidget* parent) : QWidget(parent, Qt::Window), Link(link) {
    setObjectName(QStringLiteral("ArchiveForm"));
    //: The title of the window of archived tests.
    setWindowTitle(tr("Archive"));

    // The file dialogs are only configured here and run later by the buttons; each filter string
    // is a label and a pattern joined by '|'.
    PedFolderDialog.Kind = TFileDialog::TKind::Folder;
    PedFolderDialog.Title = tr("Export PED Files to Folder");
    CsvDialog.Kind = TFileDialog::TKind::Save;
    CsvDialog.Title = tr("Export List");
    CsvDialog.Filter = tr("CSV files (*.csv)") + QStringLiteral("|*.csv");
    CsvDialog.DefaultExt = QStringLiteral("csv");
    CsvDialog.OverwritePrompt = true;
    AddFolderDialog.Kind = TFileDialog::TKind::Folder;
    AddFolderDialog.Title = tr("Add Folder to Archive");
    TrendDialog.Kind = TFileDialog::TKind::Save;
    TrendDialog.Title = tr("Save Graph As");
    TrendDialog.Filter = GraphFileFilter();
    TrendDialog.DefaultExt = QStringLiteral("png");
    TrendDialog.OverwritePrompt = true;
    TrendPdfDialog.Kind = TFileDialog::TKind::Save;
    TrendPdfDialog.Title = tr("Print to PDF File");
    TrendPdfDialog.Filter = tr("PDF files (*.pdf)|*.pdf");
    TrendPdfDialog.DefaultExt = QStringLiteral("pdf");
    TrendPdfDialog.OverwritePrompt = true;

    // The filters, in two rows above the table.
    TextFilter = new QLineEdit;
    TextFilter->setObjectName(QStringLiteral("edText"));
    //: What the search field looks in.
    TextFilter->setPlaceholderText(tr("vehicle, operator, site, notes, file\u2026"));
    TextFilter->setClearButtonEnabled(true);
    SerialFilter = new QLineEdit;
    SerialFilter->setObjectName(QStringLiteral("edSerial"));
    // Ten digits is the widest value toUInt can accept in Filter; the 16 pixels leave room for the
    // frame.
    SerialFilter->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 16);
    VehicleFilter = new QLineEdit;
    VehicleFilter->setObjectName(QStringLiteral("edVehicle"));
    VehicleFilter->setClearButtonEnabled(true);
    // The archive looks for no longer text (UTF-16 units here are never fewer than characters).
    for (QLineEdit* edit : {TextFilter, VehicleFilter}) {
        // The same limit goes into the tooltip, so the field and its help cannot disagree.
        edit->setMaxLength(archive::MaxSearchCharacters);
        //: %1 is the longest search text, in characters.
        edit->setToolTip(tr("Found in any case, within one field; at most %1 characters.")
                             .arg(archive::MaxSearchCharacters));
    }
    FromOn = new QCheckBox(tr("Fro&m"));
    ToOn = new QCheckBox(tr("&To"));
    // A month back to today by default, but both stay disabled and ignored by Filter until their
    // boxes are checked.
    FromDay = new QDateEdit(QDate::currentDate().addMonths(-1));
    ToDay = new QDateEdit(QDate::currentDate());
    for (QDateEdit* day : {FromDay, ToDay}) {
        day->setCalendarPopup(true);
        day->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        day->setEnabled(false);
    }
    VerdictFilter = new QComboBox;
    VerdictFilter->setObjectName(QStringLiteral("cbVerdict"));
    //: Any verdict: the list is not filtered by it.
    VerdictFilter->addItem(tr("Any"));
    // Index 0 is "Any"; index i from 1 to 6 stands for VerdictKeys[i - 1], which is how Filter
    // reads it back. The empty last key is shown as "No profile".
    for (const char* key : VerdictKeys)
        VerdictFilter->addItem(*key ? VerdictTextOfKey(QLatin1String(key)) : tr("No profile"));
    SensorFilter = new QComboBox;
    SensorFilter->setObjectName(QStringLiteral("cbSensor"));
    //: The sensor's calibration: any, calibrated when the test was made, overdue then, or a sensor
    //: not in the register.
    SensorFilter->addItems({tr("Any"), tr("Calibrated"), tr("Overdue"), tr("Not in the register")});

    // An eight-column grid: labels in even columns, fields beside them, and the search and vehicle
    // fields spanning three columns each.
    auto* filters = new QGridLayout;
    // Each label's underlined letter (Alt with it) goes to its field.
    const auto label = [](const QString& text, QWidget* buddy) {
        auto* made = new QLabel(text);
        made->setBuddy(buddy);
        return made;
    };
    filters->addWidget(label(tr("&Search:"), TextFilter), 0, 0);
    filters->addWidget(TextFilter, 0, 1, 1, 3);
    filters->addWidget(label(tr("&Vehicle:"), VehicleFilter), 0, 4);
    filters->addWidget(VehicleFilter, 0, 5, 1, 3);
    filters->addWidget(label(tr("Serial &No.:"), SerialFilter), 1, 0);
    filters->addWidget(SerialFilter, 1, 1);
    auto* days = new QHBoxLayout;
    days->addWidget(FromOn);
    days->addWidget(FromDay);
    days->addWidget(ToOn);
    days->addWidget(ToDay);
    filters->addLayout(days, 1, 2, 1, 2);
    filters->addWidget(label(tr("Ver&dict:"), VerdictFilter), 1, 4);
    filters->addWidget(VerdictFilter, 1, 5);
    filters->addWidget(label(tr("Senso&r:"), SensorFilter), 1, 6);
    filters->addWidget(SensorFilter, 1, 7);
    // Only the search and vehicle columns grow with the window; the serial, date, verdict and
    // sensor fields keep their size.
    filters->setColumnStretch(3, 1);
    filters->setColumnStretch(5, 1);

    // The table: the archive sorts, the header shows by what.
    Rows = new TArchiveTableModel(this);
    TableView = new QTableView;
    TableView->setObjectName(QStringLiteral("tvTests"));
    TableView->setModel(Rows);
    TableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableView->setAlternatingRowColors(true);
    TableView->setWordWrap(false);
    TableView->setTextElideMode(Qt::ElideMiddle); // the ends of registrations tell most
    // The last column, the file path, is elided at its start by its own delegate, so the file name
    // stays visible.
    TableView->setItemDelegateForColumn(TArchiveTableModel::ColumnCount() - 1,
                                        new TElideStartDelegate(TableView));
    // Lets eventFilter turn Return and Enter in the table into Open.
    TableView->installEventFilter(this);
    TableView->verticalHeader()->setVisible(false);
    // Rows of one height: the view never measures 100,000 of them.
    TableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    TableView->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = TableView->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Newest first by default; Filter reads this indicator, so the archive, not the view, does the
    // sorting.
    header->setSortIndicator(0, Qt::DescendingOrder);
    header->setStretchLastSection(true);
    // The date and the figures read whole; the texts share what is left.
    const QFontMetrics metrics = TableView->fontMetrics();
    const int pad = 3 * metrics.averageCharWidth();
    // Column 0 holds a full date and time and column 1 as wide as its heading; pad adds three
    // average characters.
    header->resizeSection(0, metrics.horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + pad);
    header->resizeSection(1, metrics.horizontalAdvance(TArchiveTableModel::Headings()[1]) + pad);
    // Widths in average characters for columns 2 to 7, in that order; the last section still
    // stretches to the window.
    const int texts[] = {22, 13, 13, 9, 12, 20}; // vehicle, operator, site, peak, verdict, profile
    for (int c = 0; c < int(std::size(texts)); ++c)
        header->resizeSection(c + 2, texts[c] * metrics.averageCharWidth() + pad);

    // The trend: a figure of the listed tests over time.
    Figure = new QComboBox;
    Figure->setObjectName(QStringLiteral("cbFigure"));
    // Combo index i is archive::TrendFigures[i]; DrawTrend indexes the same table, so the two must
    // list the same figures.
    for (const archive::TTrendFigureName& name : archive::TrendFigures)
        Figure->addItem(archive::TrendTitle(name));
    TrendGraph = new TTrendView;
    TrendGraph->setObjectName(QStringLiteral("cTrend"));
    auto* copyTrend = new QPushButton(tr("Copy Grap&h"));
    auto* saveTrend = new QPushButton(tr("Save Graph &As\u2026"));
    auto* printTrend = new QPushButton(tr("&Print\u2026"));
    printTrend->setObjectName(QStringLiteral("bbPrintTrend"));
    auto* trendTop = new QHBoxLayout;
    trendTop->addWidget(label(tr("F&igure:"), Figure));
    trendTop->addWidget(Figure);
    trendTop->addStretch();
    trendTop->addWidget(copyTrend);
    trendTop->addWidget(saveTrend);
    trendTop->addWidget(printTrend);
    auto* trendPage = new QWidget;
    auto* trendLayout = new QVBoxLayout(trendPage);
    trendLayout->addLayout(trendTop);
    trendLayout->addWidget(TrendGraph, 1);

    // The trend page must stay at index 1, which is the index DrawTrend checks.
    Pages = new QTabWidget;
    Pages->addTab(TableView, tr("Tests"));
    Pages->addTab(trendPage, tr("Trend"));

    Count = new QLabel;
    Count->setObjectName(QStringLiteral("lCount"));
    Open = new QPushButton(tr("&Open"));
    Compare = new QPushButton(tr("&Compare"));
    ExportPed = new QPushButton(tr("&Export PED Files\u2026"));
    ExportCsv = new QPushButton(tr("Export &List as CSV\u2026"));
    auto* addFolder = new QPushButton(tr("Add &Folder\u2026"));
    auto* sensors = new QPushButton(tr("Sensor Re&gister\u2026"));
    Remove = new QPushButton(tr("Remove Entr&y\u2026"));
    Remove->setObjectName(QStringLiteral("bbRemove"));
    sensors->setObjectName(QStringLiteral("bbSensorRegister"));
    Open->setObjectName(QStringLiteral("bbOpen"));
    Compare->setObjectName(QStringLiteral("bbCompare"));
    ExportPed->setObjectName(QStringLiteral("bbExportPed"));
    ExportCsv->setObjectName(QStringLiteral("bbExportCsv"));
    addFolder->setObjectName(QStringLiteral("bbAddFolder"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Count, 1);
    for (QPushButton* button : {Open, Compare, ExportPed, ExportCsv, Remove, addFolder, sensors})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(Pages, 1);
    layout->addLayout(buttons);

    // Text and date changes restart this 250 ms single shot, so a word typed quickly lists once;
    // Refresh stops it, so a refresh made another way is not repeated.
    Typing = new QTimer(this);
    Typing->setSingleShot(true);
    Typing->setInterval(250);
    connect(Typing, &QTimer::timeout, this, &TArchiveForm::Refresh);
    for (QLineEdit* edit : {TextFilter, SerialFilter, VehicleFilter})
        connect(edit, &QLineEdit::textChanged, Typing, qOverload<>(&QTimer::start));
    connect(FromOn, &QCheckBox::toggled, FromDay, &QWidget::setEnabled);
    connect(ToOn, &QCheckBox::toggled, ToDay, &QWidget::setEnabled);
    // Boxes, combos and the header list at once, since each is one deliberate click.
    for (QCheckBox* box : {FromOn, ToOn})
        connect(box, &QCheckBox::toggled, this, &TArchiveForm::Refresh);
    for (QDateEdit* day : {FromDay, ToDay})
        connect(day, &QDateEdit::dateChanged, Typing, qOverload<>(&QTimer::start));
    for (QComboBox* box : {VerdictFilter, SensorFilter})
        connect(box, &QComboBox::currentIndexChanged, this, &TArchiveForm::Refresh);
    // A click on a heading changes the sort indicator, and the archive lists again in that order.
    connect(header, &QHeaderView::sortIndicatorChanged, this, &TArchiveForm::Refresh);
    connect(Figure, &QComboBox::currentIndexChanged, this, &TArchiveForm::DrawTrend);
    connect(Pages, &QTabWidget::currentChanged, this, &TArchiveForm::DrawTrend);
    connect(TableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TArchiveForm::UpdateButtons);
    connect(TableView, &QTableView::doubleClicked, this, &TArchiveForm::bbOpenClick);
    connect(Open, &QPushButton::clicked, this, &TArchiveForm::bbOpenClick);
    connect(Compare, &QPushButton::clicked, this, &TArchiveForm::bbCompareClick);
    connect(ExportPed, &QPushButton::clicked, this, &TArchiveForm::bbExportPedClick);
    connect(ExportCsv, &QPushButton::clicked, this, &TArchiveForm::bbExportCsvClick);
    connect(addFolder, &QPushButton::clicked, this, &TArchiveForm::bbAddFolderClick);
    connect(sensors, &QPushButton::clicked, this, &TArchiveForm::bbSensorRegisterClick);
    connect(Remove, &QPushButton::clicked, this, &TArchiveForm::bbRemoveClick);
    connect(copyTrend, &QPushButton::clicked, this, &TArchiveForm::bbCopyTrendClick);
    connect(saveTrend, &QPushButton::clicked, this, &TArchiveForm::bbSaveTrendClick);
    connect(printTrend, &QPushButton::clicked, this, &TArchiveForm::bbPrintTrendClick);

    // Follow runs on every tick, but asks nothing while the window is hidden or the archive still
    // has work pending.
    Following = new QTimer(this);
    archive::TDatabaseUrl url;
    QString problem;
    Following->setInterval(archive::ParseDatabaseUrl(Link.Url(), url, problem) &&
                                   url.Kind == archive::TDatabaseUrl::TKind::Postgres
                               ? FollowServerMs
                               : FollowLocalMs);
    connect(Following, &QTimer::timeout, this, &TArchiveForm::Follow);
    Following->start();

    // The count keeps room for a six-digit number of tests in the language shown; the window is
    // as wide as its buttons and the count need.
    Count->setMinimumWidth(std::max(Count->fontMetrics().horizontalAdvance(CountText(888888)),
                                    Count->fontMetrics().horizontalAdvance(tr("Listing\u2026"))));
    // At least 1040 by 640 pixels, wider when the buttons need it.
    resize(std::max(1040, sizeHint().width()), 640);
    // Sets the buttons for the empty table before the first list answers.
    UpdateButtons();
    Refresh();
}

TArchiveForm::~TArchiveForm() = default;

// Builds the list request from the widgets and the header. Untouched fields add nothing: empty
// texts, unchecked days and "Any" impose no condition.
archive::TListFilter TArchiveForm::Filter() const {
    archive::TListFilter filter;
    filter.Text = TextFilter->text().trimmed();
    filter.Vehicle = VehicleFilter->text().trimmed();
    bool ok = false;
    // toUInt fails on empty, negative or non-numeric text and on values beyond uint, so "12a"
    // means no serial filter rather than serial 12.
    const uint serial = SerialFilter->text().trimmed().toUInt(&ok);
    if (ok)
        filter.SerialNo = serial;
    if (FromOn->isChecked())
        filter.From = FromDay->date();
    if (ToOn->isChecked())
        filter.To = ToDay->date();
    if (const int verdict = VerdictFilter->currentIndex(); verdict > 0)
        filter.Verdict = QLatin1String(VerdictKeys[verdict - 1]);
    if (const int sensor = SensorFilter->currentIndex(); sensor > 0)
        filter.Calibration = static_cast<archive::TCalibration>(sensor - 1);
    const QHeaderView* header = TableView->horizontalHeader();
    // The model maps the view's column to the archive's sort column.
    filter.SortBy = TArchiveTableModel::SortColumn(header->sortIndicatorSection());
    filter.Descending = header->sortIndicatorOrder() == Qt::DescendingOrder;
    return filter;
}

// Stops a pending typing timer first, so the list is not asked for twice.
void TArchiveForm::Refresh() {
    Typing->stop();
    ListNow();
    DrawTrend();
}

// Polling only when the queue is empty keeps slow servers from piling up polls behind a long list.
void TArchiveForm::Follow() {
    // Nothing is asked while the window is hidden or the archive still works on earlier work.
    if (isVisible() && Link.Pending() == 0)
        AskNewest(true);
}

// Asks for one row, the highest id, and compares it with the one last seen. Another station adding
// test 42 when Newest was 41 gives a new id, so the list is refreshed; a removal of the newest
// test changes it too. An empty archive counts as id 0.
void TArchiveForm::AskNewest(bool listAnew) {
    archive::TListFilter newest;
    newest.SortBy = archive::TColumn::Id;
    newest.Descending = true;
    newest.Limit = 1;
    ListOn(Link, this, newest, [this, listAnew](std::optional<TListed> found) {
        // A failed poll leaves Newest as it was, so the next good poll still sees the change.
        if (found && found->first) {
            const qint64 id = found->second.empty() ? 0 : found->second.front().Id;
            const bool added = id != Newest;
            Newest = id;
            if (listAnew && added)
                Refresh();
        }
        // Followed is emitted after every poll, successful or not, and never for the call made by
        // ListNow.
        if (listAnew)
            emit Followed();
    });
}

// Returns the count with plural forms, whether or not a translation is loaded.
QString TArchiveForm::CountText(int tests) {
    //: The number of tests listed, with the language's plural forms ("1 test", "2 tests").
    QString text = tr("%Ln test(s)", nullptr, tests);
    // English has no translation file: the source's "(s)" is resolved here.
    if (text.endsWith(QLatin1String(" test(s)")))
        text.replace(text.size() - 3, 3, tests == 1 ? QString() : QStringLiteral("s"));
    return text;
}

// The generation is shared by both requests below, so an answer to either is dropped once a newer
// filter is asked for.
void TArchiveForm::ListNow() {
    const int generation = ++Generation;
    // Queued first, so Newest describes the same archive state as the list, and Follow does not
    // relist for tests this list already shows.
    AskNewest(false); // before the list, on the same queue: what Follow compares with
    const archive::TListFilter filter = Filter();
    // The first screenful comes first: a list of 100,000 tests takes the archive a good part of a
    // second, the first rows of it a few milliseconds. The whole list replaces them.
    if (filter.Limit == 0) {
        archive::TListFilter first = filter;
        first.Limit = FirstRows;
        List(first, generation, false);
    }
    List(filter, generation, true);
}

// whole tells which of the two requests of ListNow this is; only the whole list reports errors,
// sets the final count and emits Listed.
void TArchiveForm::List(const archive::TListFilter& filter, int generation, bool whole) {
    ListOn(Link, this, filter, [this, generation, whole](std::optional<TListed> listed) {
        if (generation != Generation)
            return; // a later filter is on its way
        // A failed first screenful is ignored: the whole list that follows will either show its
        // error or its rows.
        if (!whole && (!listed || !listed->first))
            return; // the whole list tells
        // No value means the archive cannot be opened, which the count line says; only a failed
        // result is told in a message.
        if (listed && !listed->first)
            Link.Tell(listed->first, QString());
        // The selection and the place in the list stay over a new list of the same tests.
        const QList<qint64> selected = SelectedIds();
        const int scrolled = TableView->verticalScrollBar()->value();
        // A failed or missing list empties the table, so rows from an earlier filter are never
        // shown under a new one.
        Rows->SetRows(listed && listed->first ? std::move(listed->second) : std::vector<archive::TListRow>{});
        if (!selected.isEmpty()) {
            const QSet<qint64> ids(selected.begin(), selected.end());
            QItemSelection rows;
            for (int row = 0; row < Rows->rowCount(); ++row)
                if (ids.contains(Rows->Row(row).Id))
                    rows.select(Rows->index(row, 0), Rows->index(row, Rows->columnCount() - 1));
            TableView->selectionModel()->select(rows, QItemSelectionModel::Select);
        }
        // Restored after the selection, so selecting rows cannot scroll the view away from where
        // the user was.
        TableView->verticalScrollBar()->setValue(scrolled);
        // A failed whole list that still answered leaves an empty table and reads "0 tests".
        Count->setText(!listed ? tr("The archive cannot be opened.")
                       : whole ? CountText(Rows->rowCount())
                               : tr("Listing\u2026"));
        UpdateButtons();
        emit(whole ? Listed() : FirstRowsListed());
    });
}

// Copied, so the window keeps its own profile; the trend is redrawn only when one is shown, since
// its limits and title come from the profile.
void TArchiveForm::SetProfile(const std::optional<analysis::TProfile>& profile) {
    Profile = profile ? std::make_unique<analysis::TProfile>(*profile) : nullptr;
    if (TrendGraph->Trend())
        DrawTrend();
}

// Gathers the filter, figure and profile limits here, then reads the points and builds the graph
// on the archive's thread.
void TArchiveForm::DrawTrend() {
    // Drawn while the tab is on view; a change of filter while it is hidden waits for it.
    if (Pages->currentIndex() != 1)
        return;
    const int generation = ++TrendGeneration;
    const archive::TListFilter filter = Filter();
    // currentIndex is -1 when the combo is empty; std::max falls back to the first figure.
    const archive::TTrendFigureName& name = archive::TrendFigures[std::max(0, Figure->currentIndex())];
    const std::vector<archive::TTrendLimit> limits =
        Profile ? archive::TrendLimits(*Profile, name.Figure) : std::vector<archive::TTrendLimit>{};
    // The application the profile judges, found again in the tests' bytes where the archive keeps
    // no figure of it.
    const std::optional<analysis::TProfile> profile =
        Profile ? std::optional<analysis::TProfile>(*Profile) : std::nullopt;
    const QString title = archive::TrendTitle(name, Profile.get());
    const analysis::TApplicationSettings settings = ApplicationSettingsFromStore();
    Link.Run<std::shared_ptr<const TTrendGraph>>(
        this,
        [filter, name, limits, profile, title,
         settings](archive::TArchive& store) -> std::shared_ptr<const TTrendGraph> {
            std::vector<archive::TTrendPoint> points;
            // A failed read returns a null graph, and the callback clears the view rather than
            // keep a trend of an older filter.
            if (!archive::TrendPoints(store, filter, name.Figure, profile ? &*profile : nullptr, settings,
                                      points))
                return nullptr;
            // The graph is made here too: 10,000 tests cost the window nothing.
            return std::make_shared<const TTrendGraph>(
                MakeTrendSeries(title, QString::fromLatin1(name.Unit), points, limits));
        },
        [this, generation](std::optional<std::shared_ptr<const TTrendGraph>> drawn) {
            // Only the latest request draws; a slower answer to an earlier filter is dropped.
            if (generation != TrendGeneration)
                return;
            TrendGraph->SetTrend(drawn ? *drawn : nullptr);
            emit TrendDrawn();
        });
}

// Sorted by row, so ids come in the table's order, the order Compare and export receive them.
QList<qint64> TArchiveForm::SelectedIds() const {
    QList<int> rows;
    for (const QModelIndex& index : TableView->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    QList<qint64> ids;
    for (int row : rows)
        ids << Rows->Row(row).Id;
    return ids;
}

// Open needs exactly one row; Compare and export need at least one; CSV needs rows; Remove needs
// one row and no reason dialog already open.
void TArchiveForm::UpdateButtons() {
    const qsizetype selected = TableView->selectionModel()->selectedRows().size();
    Open->setEnabled(selected == 1);
    Compare->setEnabled(selected >= 1);
    ExportPed->setEnabled(selected >= 1);
    ExportCsv->setEnabled(Rows->rowCount() > 0);
    Remove->setEnabled(selected == 1 && !RemoveDialog());
}

void TArchiveForm::bbOpenClick() {
    const QList<qint64> ids = SelectedIds();
    if (ids.size() == 1)
        emit OpenRequested(ids.front());
}

void TArchiveForm::bbCompareClick() {
    const QList<qint64> ids = SelectedIds();
    if (!ids.isEmpty())
        emit CompareRequested(ids);
}

// Asks for a folder, then writes each selected test on the archive's thread in table order.
void TArchiveForm::bbExportPedClick() {
    const QList<qint64> ids = SelectedIds();
    if (ids.isEmpty() || !PedFolderDialog.Execute(this))
        return;
    const QDir folder(PedFolderDialog.FileName);
    Link.Run<TExport>(
        this,
        [ids, folder](archive::TArchive& store) {
            // Each test whole: its bytes as archived and its details beside them.
            TExport done;
            for (qint64 id : ids) {
                archive::TArchiveEntry entry;
                // Stops at the first test the archive cannot give; the tests before it stay
                // written.
                if (const archive::TArchiveResult got = store.Get(id, entry); !got) {
                    done.Failure = archive::ArchiveMessage(got, store.Display());
                    break;
                }
                const QString path = ExportName(entry, folder);
                TWriteResult written = SaveAtomically(path, entry.Ped);
                // The record file beside the PED is written only when there are details or a hash
                // to keep; a failure of either write ends the export.
                if (written && (!entry.Details.Empty() || !entry.Details.PedSha256.isEmpty()))
                    written = SaveTestRecord(path, entry.Details);
                if (!written) {
                    done.Failure = WithReason(WriteFailureMessage(path), written.Reason());
                    break;
                }
                ++done.Written;
            }
            return done;
        },
        [this](std::optional<TExport> done) {
            // No value shows nothing here; Exported is emitted in every case, failure included.
            if (done && !done->Failure.isEmpty())
                ApplicationMessageBox(this, done->Failure, mb::OK | mb::IconError);
            emit Exported();
        });
}

// Writes the rows the table holds now, in its order, so a list still showing only the first
// screenful exports only those rows.
void TArchiveForm::bbExportCsvClick() {
    if (Rows->rowCount() == 0 || !CsvDialog.Execute(this))
        return;
    files::TCsvTable table;
    // A CSV file for the programs that read it: headings and verdicts in English.
    table.Header(TArchiveTableModel::Headings(toolkit::TTextFor::Files));
    for (const archive::TListRow& row : Rows->Rows())
        table.Row(TArchiveTableModel::Texts(row, toolkit::TTextFor::Files));
    // The text is converted once; SaveAtomically is meant to leave no half-written file on
    // failure.
    const std::string_view bytes = table.Bytes();
    const TWriteResult written =
        SaveAtomically(CsvDialog.FileName, QByteArray(bytes.data(), qsizetype(bytes.size())));
    if (!written)
        ApplicationMessageBox(this, WithReason(WriteFailureMessage(CsvDialog.FileName), written.Reason()),
                              mb::OK | mb::IconError);
}

// QPointer is null once the dialog deletes itself on close, and a hidden one counts as closed.
QDialog* TArchiveForm::RemoveDialog() const {
    return ReasonDialog && ReasonDialog->isVisible() ? ReasonDialog.data() : nullptr;
}

// One test at a time, with a reason the archive accepts; the dialog is window-modal and this
// method returns at once.
void TArchiveForm::bbRemoveClick() {
    const QList<qint64> ids = SelectedIds();
    if (ids.size() != 1 || RemoveDialog())
        return;
    const qint64 id = ids.front();
    ReasonDialog = new QDialog(this);
    ReasonDialog->setAttribute(Qt::WA_DeleteOnClose);
    ReasonDialog->setWindowTitle(tr("Remove from the Archive"));
    auto* reason = new QLineEdit;
    reason->setObjectName(QStringLiteral("edRemoveReason"));
    auto* answers = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    answers->button(QDialogButtonBox::Ok)->setText(tr("Remove"));
    answers->button(QDialogButtonBox::Ok)->setEnabled(false);
    auto* layout = new QVBoxLayout(ReasonDialog);
    //: %1 is the test's archive id.
    layout->addWidget(
        new QLabel(tr("Test %1 is taken out of the archive. The archive records who removed it, "
                      "when and why. Reason:")
                       .arg(id)));
    layout->addWidget(reason);
    layout->addWidget(answers);
    connect(reason, &QLineEdit::textChanged, answers, [answers](const QString& text) {
        // Remove is enabled only while archive::IsRemovalReason accepts the text, so an empty
        // reason is rejected here, not by the archive.
        answers->button(QDialogButtonBox::Ok)->setEnabled(archive::IsRemovalReason(text));
    });
    connect(answers, &QDialogButtonBox::accepted, ReasonDialog.data(), &QDialog::accept);
    connect(answers, &QDialogButtonBox::rejected, ReasonDialog.data(), &QDialog::reject);
    connect(ReasonDialog.data(), &QDialog::accepted, this,
            [this, id, reason] { RemoveTest(id, reason->text()); });
    // Finished comes on either answer and enables Remove again, since RemoveDialog then no longer
    // finds a visible dialog.
    connect(ReasonDialog.data(), &QDialog::finished, this, &TArchiveForm::UpdateButtons);
    ReasonDialog->open(); // window-modal, no loop of its own
    // Disables Remove while the dialog is open, so a second click cannot open another one.
    UpdateButtons();
}

// Removal runs on the archive's thread; the archive's display name is taken there too, for the
// error message.
void TArchiveForm::RemoveTest(qint64 id, const QString& reason) {
    using TRemoved = std::pair<archive::TArchiveResult, QString>; // and the archive's name
    Link.Run<TRemoved>(
        this,
        [id, reason](archive::TArchive& store) {
            archive::TRemoval removal;
            return TRemoved{store.Remove(id, reason, removal), store.Display()};
        },
        [this](std::optional<TRemoved> removed) {
            if (removed && !removed->first)
                ApplicationMessageBox(this,
                                      WithReason(archive::ArchiveMessage(removed->first, removed->second),
                                                 removed->first.Reason()),
                                      mb::OK | mb::IconError);
            // Lists again on any answer, failure included, so the table matches the archive.
            Refresh();
            emit Removed();
        });
}

void TArchiveForm::bbSensorRegisterClick() {
    emit SensorRegisterRequested();
}

void TArchiveForm::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape closes the window; with a modifier it goes to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TArchiveForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TableView && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter open the selected test as Open does, which needs exactly one row; the
        // key is consumed, so the view does nothing else with it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            bbOpenClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TArchiveForm::bbAddFolderClick() {
    // One folder at a time: while a job runs, the button asks for nothing.
    if (!Adding() && AddFolderDialog.Execute(this))
        AddFolder(AddFolderDialog.FileName);
}

void TArchiveForm::AddFolder(const QString& folder) {
    // The job starts as soon as it is made and deletes itself once it has told its summary; the
    // settings and profile are copies for its thread.
    AddJob = new TArchiveFolderJob(Link, this, folder, ApplicationSettingsFromStore(),
                                   Profile ? std::optional<analysis::TProfile>(*Profile) : std::nullopt);
    // After the summary the list is refreshed, showing the tests just added.
    connect(AddJob, &TArchiveFolderJob::Finished, this, [this] {
        Refresh();
        emit Added();
    });
}

void TArchiveForm::bbCopyTrendClick() {
    TrendGraph->CopyToClipboard();
}

void TArchiveForm::bbSaveTrendClick() {
    // Held while the dialog is open: a list answered meanwhile may show another trend.
    const std::shared_ptr<const TTrendGraph> trend = TrendGraph->SharedTrend();
    if (!trend || !TrendDialog.Execute(this))
        return;
    // A name whose extension is not a known graph format is written as PNG, at the size of the
    // view.
    const std::optional<TGraphFileFormat> format = GraphFileFormatOf(TrendDialog.FileName);
    const TWriteResult written = WriteGraphFile(trend->Graph(), TrendGraph->size(), TrendDialog.FileName,
                                                format.value_or(TGraphFileFormat::Png));
    if (!written)
        ApplicationMessageBox(this, WithReason(WriteFailureMessage(TrendDialog.FileName), written.Reason()),
                              mb::OK | mb::IconError);
}

// Lines under the printed trend telling what it shows. A serial filter of 1234 and a From day give
// "Tests of the archive "…": serial no. 1234, from …", and without filters "Every test of the
// archive "…"". The limits line is added when a profile is set.
QStringList TArchiveForm::TrendLines() const {
    const archive::TListFilter filter = Filter();
    QStringList filters;
    if (!filter.Text.isEmpty())
        filters << tr("text \"%1\"").arg(filter.Text);
    if (filter.SerialNo)
        filters << tr("serial no. %1").arg(*filter.SerialNo);
    if (!filter.Vehicle.isEmpty())
        filters << tr("vehicle \"%1\"").arg(filter.Vehicle);
    if (filter.From)
        filters << tr("from %1").arg(QLocale().toString(*filter.From, QLocale::ShortFormat));
    if (filter.To)
        filters << tr("to %1").arg(QLocale().toString(*filter.To, QLocale::ShortFormat));
    if (filter.Verdict)
        filters << tr("verdict %1").arg(VerdictFilter->currentText());
    if (filter.Calibration)
        filters << tr("sensor %1").arg(SensorFilter->currentText().toLower());
    archive::TDatabaseUrl url;
    QString problem;
    // An unparsable URL leaves the archive's name empty in the text.
    const QString where = archive::ParseDatabaseUrl(Link.Url(), url, problem) ? url.Display() : QString();
    QStringList lines;
    lines << (filters.isEmpty()
                  ? tr("Every test of the archive \"%1\"").arg(where)
                  : tr("Tests of the archive \"%1\": %2").arg(where, filters.join(QStringLiteral(", "))));
    if (Profile)
        lines << tr("Limits of the profile \"%1\"").arg(Profile->Name);
    return lines;
}

void TArchiveForm::bbPrintTrendClick() {
    // Nothing to print until a trend has been drawn; the graph is held for the whole print.
    const std::shared_ptr<const TTrendGraph> trend = TrendGraph->SharedTrend();
    if (!trend)
        return;
    const QString title = tr("Trend");
    PrintDocument(this, TrendPdfDialog,
                  {title, QString::fromLatin1(TrendPdfFolderKey), QStringLiteral("trend.pdf"),
                   tr("The trend could not be printed."),
                   TrendReportLayout(trend->Graph(), title, TrendLines())});
}
