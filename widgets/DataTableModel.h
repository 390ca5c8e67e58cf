#pragma once
// The data table's contents and its grid interface. The model shares the record it was last
// given (no copy) and formats every cell text when the view asks for it, so a test of a
// million samples costs no per-cell storage. Grid row 0 is the heading row,
// shown as the view's header; grid row i + 1 is sample i.

#include "data/ForceUnit.h"
#include "data/Tarvixdata.h"
#include "widgets/StringGrid.h"

#include <QAbstractTableModel>
#include <memory>

class QTableView;

class TDataTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDataTableModel(QObject* parent = nullptr);

    // Data shape: two columns, the heading row and one row per sample, forces in the unit.
    void ShowTest(std::shared_ptr<const TTarvixData> test, TForceUnit unit = TForceUnit::Newton);
    // The same test in another unit: the force heading and cells change, the rows and the
    // selection stay.
    void SetForceUnit(TForceUnit unit);
    TForceUnit ForceUnit() const { return Unit; }
    // Empty shape: one column, one row, one empty cell, no heading row.
    void ShowNoData();

    // The grid as the rest of the program reads it (row 0 the headings in the data shape).
    int GridColCount() const { return Test ? 2 : 1; }
    int GridRowCount() const;
    int FixedRows() const { return Test ? 1 : 0; }
    QString GridCell(int col, int row) const;

    // A rate of 0 gives no times: the first column then counts samples instead.
    bool ShowsSampleIndex() const { return Test && Test->SampleRate == 0; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The test shown (null in the empty shape); only its samples, rate and sample count are read.
    std::shared_ptr<const TTarvixData> Test;
    TForceUnit Unit = TForceUnit::Newton;
};

// The grid interface over the table view and its model: cell texts, counts and the selection
// in grid rows (the first data row is row 1).
class TDataGrid : public TStringGrid {
public:
    TDataGrid(QTableView& view, TDataTableModel& model) : View(view), Model(model) {}

    int ColCount() const override { return Model.GridColCount(); }
    int RowCount() const override { return Model.GridRowCount(); }
    QString Cells(int col, int row) const override { return Model.GridCell(col, row); }
    // Whole rows; with nothing selected, the current row, else the first data row. A shape
    // without data rows gives Top > Bottom.
    TGridRect Selection() const override;
    // Selects the rows Top..Bottom (clamped to the data rows); Top > Bottom clears it.
    void SetSelection(const TGridRect& rect) override;

private:
    QTableView& View;
    TDataTableModel& Model;
};
