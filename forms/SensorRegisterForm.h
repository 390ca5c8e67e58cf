#pragma once
// "Sensor Register": the archive's register of sensors and their calibration as a table, each
// sensor marked current, due soon (within archive::DueSoonDays) or overdue in words and colour;
// the selected sensor's fields beneath it to edit, a new one added, one removed after asking.
// The rules for what may be stored are archive/SensorCheck.h; every archive operation runs on
// the archive's thread (TArchiveLink).

#include "archive/Archive.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <optional>
#include <vector>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;
class TArchiveLink;

// The register's rows as the table shows them, judged on Today.
class TSensorTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetSensors(std::vector<archive::TSensor> sensors, const QDate& today);
    const std::vector<archive::TSensor>& Sensors() const { return Listed; }
    // The row of a serial number; -1 when the register lacks it.
    int RowOf(uint32_t serial) const;

    enum TColumn {
        SerialColumn,
        CalibratedColumn,
        DueColumn,
        StateColumn,
        CertificateColumn,
        LaboratoryColumn,
        RemarksColumn,
        ColumnCount
    };
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<archive::TSensor> Listed;
    QDate Today;
};

class TSensorRegisterForm : public QWidget {
    Q_OBJECT
public:
    explicit TSensorRegisterForm(TArchiveLink& link, QWidget* parent = nullptr);

    // Reads the register anew; Listed follows.
    void Refresh();

    // Event handlers, named after the control and the event.
    void bbNewClick();    // empty fields for a sensor to add
    void bbSaveClick();   // checks the fields and stores the sensor (added or replaced); Saved follows
    void bbRemoveClick(); // asks, then removes the selected sensor; Removed follows

    // The parts, for tests.
    QTableView& Table() { return *TableView; }
    TSensorTableModel& Model() { return *Rows; }
    QLineEdit& SerialEdit() { return *Serial; }
    QDateEdit& CalibratedEdit() { return *Calibrated; }
    QDateEdit& DueEdit() { return *Due; }
    QLineEdit& CertificateEdit() { return *Certificate; }
    QLineEdit& LaboratoryEdit() { return *Laboratory; }
    QLineEdit& RemarksEdit() { return *Remarks; }
    // The selected sensor's row; -1 when none is selected.
    int SelectedRow() const;

signals:
    void Listed();
    void Saved();   // a sensor was stored, or the attempt failed and was told
    void Removed(); // a sensor was removed, or the attempt failed and was told
    void Changed(); // the register holds something else than before

private:
    void ShowSelected(); // the selected sensor's fields
    void Select(uint32_t serial);
    void Tell(const archive::TArchiveResult& result, QString display);

    TArchiveLink& Link;
    TSensorTableModel* Rows = nullptr;
    QTableView* TableView = nullptr;
    QLineEdit *Serial = nullptr, *Certificate = nullptr, *Laboratory = nullptr, *Remarks = nullptr;
    QDateEdit *Calibrated = nullptr, *Due = nullptr;
    QPushButton* Remove = nullptr;
    std::optional<uint32_t> SelectAfterListing;
};
