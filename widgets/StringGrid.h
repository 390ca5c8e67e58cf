#pragma once
// The data table as a text grid: cell texts by column and row (row 0 the headings), the row
// and column counts and the selection as a rectangle. The cell texts are formatted on demand
// from the test record, so a test of a million samples needs no per-cell storage. Copy,
// Select All and the printed report read the table through this interface.

#include <QString>

struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

class TStringGrid {
public:
    virtual ~TStringGrid() = default;
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual QString Cells(int col, int row) const = 0;
    virtual TGridRect Selection() const = 0;
    virtual void SetSelection(const TGridRect& rect) = 0;
};
