#pragma once
// The Archive window's table: one row per archived test as the archive lists it (no samples are
// read), in the order the archive sorted them.

#include "archive/Archive.h"
#include "toolkit/Texts.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <vector>

class TArchiveTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<archive::TListRow> rows);
    const std::vector<archive::TListRow>& Rows() const { return Listed; }
    const archive::TListRow& Row(int row) const { return Listed[size_t(row)]; }

    // The archive's sort column for a column of the table.
    static archive::TColumn SortColumn(int column);
    static int ColumnCount();
    // The table's headings and a row's texts as shown; the CSV list's in English.
    static QStringList Headings(toolkit::TTextFor reader = toolkit::TTextFor::People);
    static QString Text(const archive::TListRow& row, int column,
                        toolkit::TTextFor reader = toolkit::TTextFor::People);
    static QStringList Texts(const archive::TListRow& row,
                             toolkit::TTextFor reader = toolkit::TTextFor::People);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<archive::TListRow> Listed;
};

// "Pass", ... for a verdict key; "" stays "" (archived without a profile).
// For people, with the sensor's calibration where it limits the verdict ("Pass, sensor calibration overdue").
QString VerdictTextOfKey(const QString& key, toolkit::TTextFor reader = toolkit::TTextFor::People,
                         analysis::TCalibrationState calibration = analysis::TCalibrationState::NotRecorded);

// The file name column's cells, elided at their start: the name itself is what tells two tests
// apart, not the folders above it.
class TElideStartDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
