/*
 * Shows the sensor register as a table and edits one sensor at a time in the fields below it.
 * TSensorTableModel holds the listed sensors and the day they were listed against, from which each
 * row's state and colour are derived. Reads and writes go through the link's Run: its first lambda
 * works on the archive, and its second gets the outcome back as an optional that may be empty.
 * Every save or removal ends with Refresh, which relists the sensors, reselects a just-saved
 * sensor and refills the fields. Changed goes out only after the archive accepted a change.
 */
#include "forms/SensorRegisterForm.h"

#include "archive/SensorCheck.h"
#include "forms/ArchiveLink.h"
#include "forms/Dialogs.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace {

//: The Sensor Register window's columns.
const char* const Headings[] = {QT_TRANSLATE_NOOP("TSensorRegisterForm", "Serial No."),
                                QT_TRANSLATE_NOOP("TSensorRegisterForm", "Calibrated"),
                                QT_TRANSLATE_NOOP("TSensorRegisterForm", "Due"),
                                QT_TRANSLATE_NOOP("TSensorRegisterForm", "Calibration"),
                                QT_TRANSLATE_NOOP("TSensorRegisterForm", "Certificate"),
                                QT_TRANSLATE_NOOP("TSensorRegisterForm", "Laboratory"),
                                QT_TRANSLATE_NOOP("TSensorRegisterForm", "Remarks")};

// Looks the text up in the same context QT_TRANSLATE_NOOP marked it in, so headings and states
// follow the installed translator.
QString Translated(const char* text) {
    return QCoreApplication::translate("TSensorRegisterForm", text);
}

// What a stored or removed sensor came to, on the archive's thread.
struct TChange {
    archive::TArchiveResult Result;
    // The archive's own display name, which Tell uses to name the archive in a failure message.
    QString Display;
};

} // namespace

// Resets the whole model rather than inserting rows, so the view's selection is dropped and
// callers reselect afterwards. Today is kept so every row is judged against the same day.
void TSensorTableModel::SetSensors(std::vector<archive::TSensor> sensors, const QDate& today) {
    beginResetModel();
    Listed = std::move(sensors);
    Today = today;
    endResetModel();
}

// Linear search by serial. It returns -1 when the serial is not listed, which Select and the
// duplicate check in bbSaveClick rely on.
int TSensorTableModel::RowOf(uint32_t serial) const {
    for (size_t row = 0; row < Listed.size(); ++row)
        if (Listed[row].SerialNo == serial)
            return int(row);
    return -1;
}

int TSensorTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent would be a child level, which has no rows.
    return parent.isValid() ? 0 : int(Listed.size());
}

int TSensorTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TSensorTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const archive::TSensor& sensor = Listed[size_t(index.row())];
    // Judged against the day stored by SetSensors, so a window left open past midnight keeps the
    // earlier day until the next Refresh.
    const archive::TDueState state = archive::DueState(sensor, Today);
    // The state is in words in its own column; the colour repeats it across the row.
    if (role == Qt::BackgroundRole || role == Qt::ForegroundRole) {
        // Current rows keep the view's own colours. Other rows get black text, so it stays
        // readable on the pale backgrounds whatever the palette.
        if (state == archive::TDueState::Current)
            return {};
        if (role == Qt::ForegroundRole)
            return QColor(Qt::black);
        return state == archive::TDueState::Overdue ? QColor(255, 200, 200) : QColor(255, 232, 170);
    }
    if (role == Qt::TextAlignmentRole)
        return index.column() == SerialColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    // Tool tips repeat the cell's text, which shows it in full where a column is too narrow.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case SerialColumn:
        return QString::number(sensor.SerialNo);
    case CalibratedColumn:
        return sensor.Calibrated.toString(Qt::ISODate);
    case DueColumn:
        return sensor.Due.toString(Qt::ISODate);
    case StateColumn:
        //: A sensor's calibration: past its due day, due within a month, or neither.
        return state == archive::TDueState::Overdue
                   ? Translated(QT_TRANSLATE_NOOP("TSensorRegisterForm", "Overdue"))
               : state == archive::TDueState::DueSoon
                   ? Translated(QT_TRANSLATE_NOOP("TSensorRegisterForm", "Due soon"))
                   : Translated(QT_TRANSLATE_NOOP("TSensorRegisterForm", "Current"));
    case CertificateColumn:
        return sensor.Certificate;
    case LaboratoryColumn:
        return sensor.Laboratory;
    // The remaining column, the last heading, shows the remarks.
    default:
        return sensor.Remarks;
    }
}

QVariant TSensorTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The section check keeps Headings from being read out of range.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    return Translated(Headings[section]);
}

TSensorRegisterForm::TSensorRegisterForm(TArchiveLink& link, QWidget* parent)
    : QWidget(parent, Qt::Window), Link(link) {
    setObjectName(QStringLiteral("SensorRegisterForm"));
    //: The title of the window of the sensors and their calibration.
    setWindowTitle(tr("Sensor Register"));

    Rows = new TSensorTableModel(this);
    TableView = new QTableView;
    TableView->setObjectName(QStringLiteral("tvSensors"));
    TableView->setModel(Rows);
    TableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableView->setSelectionMode(QAbstractItemView::SingleSelection);
    TableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableView->setWordWrap(false);
    TableView->verticalHeader()->setVisible(false);
    QHeaderView* header = TableView->horizontalHeader();
    // The last column, Remarks, takes whatever width is left.
    header->setStretchLastSection(true);
    const QFontMetrics metrics = TableView->fontMetrics();
    const int pad = 3 * metrics.averageCharWidth();
    const int day = metrics.horizontalAdvance(QStringLiteral("0000-00-00")) + pad;
    // Each column but the last is at least its heading's width plus three average characters. The
    // two date columns also fit an ISO date, and the others twelve characters. Example: with an
    // 8-pixel average width, pad is 24 and a text column is at least 12 * 8 + 24 = 120 pixels.
    for (int column = 0; column < TSensorTableModel::RemarksColumn; ++column) {
        const int heading = metrics.horizontalAdvance(Translated(Headings[column])) + pad;
        header->resizeSection(column, column == TSensorTableModel::CalibratedColumn ||
                                              column == TSensorTableModel::DueColumn
                                          ? std::max(day, heading)
                                          : std::max(12 * metrics.averageCharWidth() + pad, heading));
    }

    // The selected sensor's fields, or a new one's.
    Serial = new QLineEdit;
    Serial->setObjectName(QStringLiteral("edSerial"));
    // Ten characters hold any 32-bit serial, whose largest value 4294967295 has ten digits.
    Serial->setMaxLength(10);
    Calibrated = new QDateEdit;
    Calibrated->setObjectName(QStringLiteral("edCalibrated"));
    Due = new QDateEdit;
    Due->setObjectName(QStringLiteral("edDue"));
    for (QDateEdit* edit : {Calibrated, Due}) {
        edit->setCalendarPopup(true);
        // The same ISO form as the table's date columns.
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    Certificate = new QLineEdit;
    Certificate->setObjectName(QStringLiteral("edCertificate"));
    Laboratory = new QLineEdit;
    Laboratory->setObjectName(QStringLiteral("edLaboratory"));
    Remarks = new QLineEdit;
    Remarks->setObjectName(QStringLiteral("edRemarks"));
    auto* fields = new QFormLayout;
    fields->addRow(tr("&Serial No.:"), Serial);
    fields->addRow(tr("&Calibrated on:"), Calibrated);
    fields->addRow(tr("&Due on:"), Due);
    fields->addRow(tr("Cer&tificate:"), Certificate);
    fields->addRow(tr("&Laboratory:"), Laboratory);
    fields->addRow(tr("Re&marks:"), Remarks);

    auto* add = new QPushButton(tr("&New"));
    add->setObjectName(QStringLiteral("bbNew"));
    auto* save = new QPushButton(tr("S&ave"));
    save->setObjectName(QStringLiteral("bbSave"));
    Remove = new QPushButton(tr("&Remove\u2026"));
    Remove->setObjectName(QStringLiteral("bbRemove"));
    auto* close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("bbClose"));
    auto* buttons = new QHBoxLayout;
    //: How the window marks sensors; %1 is a number of days.
    auto* legend = new QLabel(tr("Due soon: within %1 days.").arg(archive::DueSoonDays));
    legend->setWordWrap(true);
    legend->setObjectName(QStringLiteral("lLegend"));
    // Stretch 1 gives the legend the spare width and pushes the buttons to the right.
    buttons->addWidget(legend, 1);
    for (QPushButton* button : {add, save, Remove, close})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TableView, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(TableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TSensorRegisterForm::ShowSelected);
    connect(add, &QPushButton::clicked, this, &TSensorRegisterForm::bbNewClick);
    connect(save, &QPushButton::clicked, this, &TSensorRegisterForm::bbSaveClick);
    connect(Remove, &QPushButton::clicked, this, &TSensorRegisterForm::bbRemoveClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Enter in any text field saves; the two date edits are not connected.
    for (QLineEdit* edit : {Serial, Certificate, Laboratory, Remarks})
        connect(edit, &QLineEdit::returnPressed, this, &TSensorRegisterForm::bbSaveClick);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // At least 760 pixels wide, or the header's total width plus 40 pixels if that is wider.
    resize(std::max(760, header->length() + 40), 520);
    // Starts on empty fields for a new sensor. Refresh answers later, and with nothing selected it
    // leaves these fields as they are.
    bbNewClick();
    Refresh();
}

void TSensorRegisterForm::Refresh() {
    using TRead = std::pair<archive::TArchiveResult, std::vector<archive::TSensor>>;
    Link.Run<TRead>(
        this,
        [](archive::TArchive& store) {
            TRead read;
            read.first = store.Sensors(read.second);
            return read;
        },
        [this](std::optional<TRead> read) {
            // A refused read is told and the table emptied. An empty optional also empties the
            // table but tells nothing.
            if (read && !read->first)
                Link.Tell(read->first, QString());
            Rows->SetSensors(read && read->first ? std::move(read->second) : std::vector<archive::TSensor>{},
                             QDate::currentDate());
            // Set only by a successful save, so the saved sensor is selected in the new listing.
            // It is reset either way, so a later refresh does not reselect it.
            if (SelectAfterListing)
                Select(*SelectAfterListing);
            SelectAfterListing.reset();
            // Run again so Remove's state and the fields follow the new listing even when no
            // selection signal came.
            ShowSelected();
            emit Listed();
        });
}

int TSensorRegisterForm::SelectedRow() const {
    const QModelIndexList rows = TableView->selectionModel()->selectedRows();
    // The view allows a single selection, so the first selected row is the only one.
    return rows.isEmpty() ? -1 : rows.front().row();
}

void TSensorRegisterForm::Select(uint32_t serial) {
    const int row = Rows->RowOf(serial);
    if (row >= 0) {
        TableView->selectRow(row);
        TableView->scrollTo(Rows->index(row, 0));
    }
}

void TSensorRegisterForm::ShowSelected() {
    const int row = SelectedRow();
    // With nothing selected the fields keep what was typed, so an entry for a new sensor survives
    // a relisting.
    Remove->setEnabled(row >= 0);
    if (row < 0)
        return;
    const archive::TSensor& sensor = Rows->Sensors()[size_t(row)];
    Serial->setText(QString::number(sensor.SerialNo));
    Calibrated->setDate(sensor.Calibrated);
    Due->setDate(sensor.Due);
    Certificate->setText(sensor.Certificate);
    Laboratory->setText(sensor.Laboratory);
    Remarks->setText(sensor.Remarks);
}

void TSensorRegisterForm::bbNewClick() {
    TableView->clearSelection();
    const QDate today = QDate::currentDate();
    Serial->clear();
    Calibrated->setDate(today);
    // addYears on 29 February gives 28 February of the next year, the largest valid day.
    Due->setDate(today.addYears(1));
    for (QLineEdit* edit : {Certificate, Laboratory, Remarks})
        edit->clear();
    Serial->setFocus();
}

void TSensorRegisterForm::bbSaveClick() {
    archive::TSensor sensor;
    // Only a readable serial lets the other fields be gathered and checked together as one sensor.
    archive::TSensorCheck checked = archive::ReadSensorSerial(Serial->text().trimmed(), sensor.SerialNo);
    if (checked) {
        sensor.Calibrated = Calibrated->date();
        sensor.Due = Due->date();
        sensor.Certificate = Certificate->text().trimmed();
        sensor.Laboratory = Laboratory->text().trimmed();
        sensor.Remarks = Remarks->text().trimmed();
        checked = archive::CheckSensor(sensor);
    }
    if (!checked) {
        ApplicationMessageBox(this, archive::SensorFaultMessage(checked), mb::OK | mb::IconWarning);
        // Saved is emitted on every ending of a save, refused ones included, so anything waiting
        // on it is always released.
        emit Saved();
        return;
    }
    // Typing the serial number of another sensor over the selected one's replaces that one.
    const int row = SelectedRow();
    // Example: with sensor 1200 selected, typing 1300 while 1300 is listed asks before overwriting
    // 1300. Typing 1200 saves without asking.
    const bool other = row < 0 || Rows->Sensors()[size_t(row)].SerialNo != sensor.SerialNo;
    // Any answer but Yes, Cancel included, leaves the register unchanged.
    if (other && Rows->RowOf(sensor.SerialNo) >= 0 &&
        ApplicationMessageBox(
            this,
            //: %1 is a sensor's serial number.
            tr("Sensor %1 is in the register already. Replace its calibration?").arg(sensor.SerialNo),
            mb::YesNoCancel | mb::IconQuestion) != mb::IdYes) {
        emit Saved();
        return;
    }
    Link.Run<TChange>(
        this,
        [sensor](archive::TArchive& store) {
            // The lambda stores its own copy of sensor, so edits made in the fields meanwhile are
            // not included.
            return TChange{store.SetSensor(sensor), store.Display()};
        },
        [this, serial = sensor.SerialNo](std::optional<TChange> done) {
            // An empty optional means no answer came back. It is told as Unreachable with no
            // display name, so Tell falls back to the link's address.
            if (!done || !done->Result)
                Tell(done ? done->Result : archive::TArchiveResult(archive::TArchiveCode::Unreachable),
                     done ? done->Display : QString());
            else {
                SelectAfterListing = serial;
                emit Changed();
            }
            // The register is relisted after a failure too, so the table shows what the archive
            // holds.
            Refresh();
            emit Saved();
        });
}

void TSensorRegisterForm::bbRemoveClick() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    // The serial is taken before the box opens, because a relisting answered while the box waits
    // could replace the rows.
    const uint32_t serial = Rows->Sensors()[size_t(row)].SerialNo;
    if (ApplicationMessageBox(this,
                              //: %1 is a sensor's serial number.
                              tr("Remove sensor %1 from the register? Its tests are then shown as made "
                                 "with a sensor not in the register.")
                                  .arg(serial),
                              mb::YesNoCancel | mb::IconQuestion) != mb::IdYes)
        return;
    Link.Run<TChange>(
        this,
        [serial](archive::TArchive& store) {
            return TChange{store.RemoveSensor(serial), store.Display()};
        },
        [this](std::optional<TChange> done) {
            // Gone already (another station took it out): the register shows what is there.
            if (done && done->Result == archive::TArchiveCode::NotFound)
                done->Result = archive::TArchiveCode::Ok;
            if (!done || !done->Result)
                Tell(done ? done->Result : archive::TArchiveResult(archive::TArchiveCode::Unreachable),
                     done ? done->Display : QString());
            else {
                // Clears the fields and the selection, so the removed sensor's data is not left
                // standing in the fields.
                bbNewClick();
                emit Changed();
            }
            Refresh();
            // Removed is emitted however the removal ended, like Saved for a save.
            emit Removed();
        });
}

void TSensorRegisterForm::Tell(const archive::TArchiveResult& result, QString display) {
    // An archive that could not be opened is named as its address shows it, without a password.
    archive::TDatabaseUrl url;
    QString problem;
    // Used only when the archive gave no display name. If the address cannot be parsed, display
    // stays empty.
    if (display.isEmpty() && archive::ParseDatabaseUrl(Link.Url(), url, problem))
        display = url.Display();
    //: %1 says why the archive refused.
    ApplicationMessageBox(
        this, tr("%1\nThe sensor register was not changed.").arg(archive::ArchiveMessage(result, display)),
        mb::OK | mb::IconError);
}
