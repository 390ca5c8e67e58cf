#pragma once
// Text that runs over a report's pages: paragraphs broken between words at the right margin,
// and tables of figures whose heading is repeated on every page they run onto. Both reports
// (the test's and the comparison's) print through these.

#include "analysis/Texts.h"
#include "report/Canvas.h"

#include <QString>
#include <functional>

struct TPageText {
    TCanvas& Canvas;
    int Left = 0, Right = 0, Bottom = 0;
    // y where something `height` high goes: y itself, or the top of a new page.
    std::function<int(int y, int height)> RoomFor;

    // The text in lines broken between words at the right margin, from x; a word longer than
    // the line stands alone (clipped). Returns the y below it.
    int Wrapped(int y, int x, const QString& text);

    struct TTableStyle {
        int GapSpaces = 3;      // between columns
        int MinPoints = 6;      // the smallest size tried to fit the width (from 10 points down)
        int LeftAligned = 0;    // the first columns set left-aligned (names), the rest right
        bool GroupGaps = false; // half a line before each of the table's GroupStarts
    };
    // The table under a heading of two lines (the name above its unit, so that the columns stay
    // narrow), at the largest size that fits the width. Returns the y below its last row.
    int Table(int y, const analysis::TTextTable& table, const TTableStyle& style);
};
