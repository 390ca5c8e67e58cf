#pragma once
// Test helpers for the report layout: a report source with generated rows and a recorded
// chart, and a reading of the recorded canvas back into the table's groups.

#include "data/Messages.h"
#include "report/Report.h"
#include "support/RecordingCanvas.h"

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <stdexcept>
#include <vector>

// Unique cell texts of fixed length: "0042" and "f042" for row 42 with width 4.
inline QString Col0Text(int row, int chars) {
    return QString::number(row).rightJustified(chars, QLatin1Char('0'));
}
inline QString Col1Text(int row, int chars) {
    return QLatin1Char('f') + QString::number(row).rightJustified(chars - 1, QLatin1Char('0'));
}

class TTestSource : public TReportSource {
public:
    // `dataRows` rows below the heading row "T" / "F"; cell texts `chars` long.
    explicit TTestSource(int dataRows = 3, int chars = 3) {
        Rows.push_back({QStringLiteral("T"), QStringLiteral("F")});
        for (int r = 1; r <= dataRows; ++r)
            Rows.push_back({Col0Text(r, chars), Col1Text(r, chars)});
    }

    QString Caption() const override { return CaptionFor(QStringLiteral("/t/run7.PED")); }
    QString FileName() const override { return File; }
    QString File = QStringLiteral("run7.PED"); // empty: a test not saved
    QString SerialNoText() const override { return QStringLiteral("00042"); }
    QString AverageText() const override { return QStringLiteral("2.0"); }
    QString PeakText() const override { return QStringLiteral("3.0"); }
    toolkit::TDateTime DownloadTime() const override { return 45000.5; }
    int RowCount() const override { return static_cast<int>(Rows.size()); }
    QString CellText(int col, int row) const override {
        if (row < 0 || row >= RowCount() || col < 0 || col > 1)
            throw std::out_of_range("cell outside the grid");
        return Rows[row][col];
    }
    TGraph Graph() const override {
        if (ThrowInGraph)
            throw std::runtime_error("printer gone");
        TGraph graph;
        graph.Title = Title;
        return graph;
    }

    std::vector<std::array<QString, 2>> Rows;
    QStringList Title{QStringLiteral("Varento Pedal Effort Sensor S/N: 00042"),
                      QStringLiteral("Data Downloaded on 15/03/2023 12:00:00")};
    bool ThrowInGraph = false;
};

// A recording canvas that stops a runaway layout instead of hanging the test.
class TBoundedCanvas : public TRecordingCanvas {
public:
    using TRecordingCanvas::TRecordingCanvas;
    int MaxPages = 2000;
    void NewPage() override {
        if (PageNumber() >= MaxPages)
            throw std::runtime_error("the report never ends");
        TRecordingCanvas::NewPage();
    }
};

struct TPrintedCell {
    int Page = 0;
    int X = 0;
    int Y = 0;
};

// Where each data row's two cells were drawn; a row drawn twice or never shows as a count.
struct TPrintedTable {
    std::map<int, std::vector<TPrintedCell>> Col0; // row -> every drawing of its first cell
    std::map<int, std::vector<TPrintedCell>> Col1;
    // Per page, the data-row counts of the groups from left to right.
    std::map<int, std::vector<int>> Groups;
};

inline TPrintedTable ReadTable(const TRecordingCanvas& canvas, const TTestSource& source) {
    std::map<QString, int> row0, row1;
    for (int r = 1; r < source.RowCount(); ++r) {
        row0[source.Rows[r][0]] = r;
        row1[source.Rows[r][1]] = r;
    }
    TPrintedTable t;
    std::map<int, std::map<int, int>> perPageX; // page -> x -> rows
    for (const auto& op : canvas.Ops) {
        if (op.Kind != TCanvasOp::TKind::Text)
            continue;
        if (auto it = row0.find(op.Text); it != row0.end()) {
            t.Col0[it->second].push_back({op.Page, op.X, op.Y});
            ++perPageX[op.Page][op.X];
        } else if (auto it1 = row1.find(op.Text); it1 != row1.end()) {
            t.Col1[it1->second].push_back({op.Page, op.X, op.Y});
        }
    }
    for (const auto& [page, xs] : perPageX)
        for (const auto& [x, rows] : xs)
            t.Groups[page].push_back(rows);
    return t;
}
