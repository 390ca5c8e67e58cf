/*
 * Presents a test's samples to Qt item views as a table model and converts between grid rows,
 * which count the fixed header rows, and model rows. TDataTableModel holds the shown test and
 * force unit: ShowTest and ShowNoData reset the whole model, while SetForceUnit only refreshes
 * column 1 and its header. TDataGrid turns the view's selection into a grid rectangle spanning all
 * columns, and back, offsetting by FixedRows.
 */
#include "widgets/DataTableModel.h"

#include "data/ForceSeries.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>
#include <limits>

TDataTableModel::TDataTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TDataTableModel::ShowTest(std::shared_ptr<const TTarvixData> test, TForceUnit unit) {
    if (!test)
        test = std::make_shared<const TTarvixData>(); // the data shape without rows
    beginResetModel();
    Test = std::move(test);
    Unit = unit;
    endResetModel();
}

void TDataTableModel::SetForceUnit(TForceUnit unit) {
    // The same unit again changes no text, so no signals are sent.
    if (unit == Unit)
        return;
    Unit = unit;
    if (!Test)
        return;
    // Only column 1 is signalled as changed, header and cells, so views ask again for just those
    // texts.
    emit headerDataChanged(Qt::Horizontal, 1, 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 1), index(rowCount() - 1, 1), {Qt::DisplayRole});
}

void TDataTableModel::ShowNoData() {
    beginResetModel();
    Test.reset();
    endResetModel();
}

int TDataTableModel::GridRowCount() const {
    // Without a test the grid keeps a single row.
    if (!Test)
        return 1;
    // Views count rows in int; a test beyond that (years of samples) shows its first rows.
    constexpr uint32_t MaxRows = static_cast<uint32_t>(std::numeric_limits<int>::max());
    // Capping at MaxRows - 1 keeps the extra row within int; for example, 3 samples give 4 grid
    // rows.
    return static_cast<int>(std::min(Test->SampleCount(), MaxRows - 1) + 1);
}

QString TDataTableModel::GridCell(int col, int row) const {
    if (!Test || col < 0 || col > 1 || row < 0 || row >= GridRowCount())
        return QString();
    return TableCellText(*Test, col, row, Unit);
}

int TDataTableModel::rowCount(const QModelIndex& parent) const {
    // Model rows leave out the fixed rows, which headerData serves from grid row 0.
    return parent.isValid() ? 0 : GridRowCount() - FixedRows();
}

int TDataTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : GridColCount();
}

QVariant TDataTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    // Model row r is grid row r + FixedRows().
    return GridCell(index.column(), index.row() + FixedRows());
}

QVariant TDataTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || FixedRows() == 0)
        return QVariant();
    return GridCell(section, 0);
}

TGridRect TDataGrid::Selection() const {
    const int fixed = Model.FixedRows();
    const int dataRows = Model.GridRowCount() - fixed;
    const int right = Model.GridColCount() - 1;
    // With no data rows the rect is empty: Bottom lies one row above Top.
    if (dataRows <= 0)
        return TGridRect{0, fixed, right, fixed - 1};
    int top = -1;
    int bottom = -1;
    if (const QItemSelectionModel* selection = View.selectionModel()) {
        // Takes the union of the rows of all ranges; their columns are ignored, since the rect
        // always spans every column.
        for (const QItemSelectionRange& range : selection->selection()) {
            top = top < 0 ? range.top() : std::min(top, range.top());
            bottom = std::max(bottom, range.bottom());
        }
        // With nothing selected, the current row is used, and failing that the first data row.
        if (top < 0 && selection->currentIndex().isValid())
            top = bottom = selection->currentIndex().row();
    }
    if (top < 0)
        top = bottom = 0;
    return TGridRect{0, top + fixed, right, bottom + fixed};
}

void TDataGrid::SetSelection(const TGridRect& rect) {
    QItemSelectionModel* selection = View.selectionModel();
    if (!selection)
        return;
    const int fixed = Model.FixedRows();
    const int dataRows = Model.GridRowCount() - fixed;
    // Grid rows become model rows clamped to the data rows; with one fixed row, a rect of rows
    // 0..5 selects model rows 0..4.
    const int top = std::max(rect.Top - fixed, 0);
    const int bottom = std::min(rect.Bottom - fixed, dataRows - 1);
    if (top > bottom) {
        selection->clearSelection();
        return;
    }
    const QItemSelection rows(Model.index(top, 0), Model.index(bottom, Model.GridColCount() - 1));
    // Whole rows replace any earlier selection.
    selection->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
