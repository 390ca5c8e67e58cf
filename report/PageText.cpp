/*
 * Lays out report text on a TCanvas and leaves page breaks to the RoomFor callback. Wrapped fills
 * each line greedily, word by word, and prints it when the next word would pass Right. Table first
 * picks a font size and column positions, then prints a two-line heading and the rows. The heading
 * is printed again each time a row would reach Bottom.
 */
#include "report/PageText.h"

#include <QStringList>
#include <algorithm>
#include <vector>

int TPageText::Wrapped(int y, int x, const QString& text) {
    const int width = Right - x;
    QString line;
    const auto flush = [&] {
        const int height = Canvas.TextHeight(line);
        y = RoomFor(y, height);
        Canvas.TextOut(x, y, line);
        y += height;
    };
    // Runs of spaces collapse, and the first word of a line is kept even when it is wider than the
    // line.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && Canvas.TextWidth(longer) > width) {
            flush();
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        flush();
    return y;
}

int TPageText::Table(int y, const analysis::TTextTable& table, const TTableStyle& style) {
    const qsizetype columns = table.Heading.size();
    QStringList names, units;
    for (const QString& heading : table.Heading) {
        // "Force (N)" splits into "Force" and "(N)"; cut > 0 keeps a heading that starts with " ("
        // whole.
        const qsizetype cut = heading.lastIndexOf(QStringLiteral(" ("));
        names << (cut > 0 ? heading.left(cut) : heading);
        units << (cut > 0 ? heading.mid(cut + 1) : QString());
    }
    std::vector<int> lefts(columns), widths(columns);
    // From 10 points down, the first size whose columns fit is kept; at MinPoints the table is
    // printed even if it is too wide.
    for (int size = 10;; --size) {
        Canvas.SetFontSize(size);
        std::fill(widths.begin(), widths.end(), 0);
        Canvas.SetFontStyle(TFontStyle::fsBold);
        for (qsizetype c = 0; c < columns; ++c)
            widths[c] = std::max(Canvas.TextWidth(names[c]), Canvas.TextWidth(units[c]));
        Canvas.SetFontStyle(TFontStyle::fsRegular);
        for (const QStringList& row : table.Rows)
            for (qsizetype c = 0; c < std::min(columns, row.size()); ++c)
                widths[c] = std::max(widths[c], Canvas.TextWidth(row[c]));
        const int gap = Canvas.TextWidth(QString(style.GapSpaces, QLatin1Char(' ')));
        int x = Left;
        for (qsizetype c = 0; c < columns; ++c) {
            lefts[c] = x;
            x += widths[c] + gap;
        }
        // The last column has no gap after it, hence x - gap.
        if (x - gap <= Right || size <= style.MinPoints)
            break;
    }
    const int line = Canvas.TextHeight(table.Heading.join(QString()));
    const auto printRow = [&](int top, const QStringList& row) {
        for (qsizetype c = 0; c < std::min(columns, row.size()); ++c) {
            // Right-aligned cells end at the column's right edge: left 100, width 60 and text 20
            // wide give x = 140.
            const int x = c < style.LeftAligned ? lefts[c] : lefts[c] + widths[c] - Canvas.TextWidth(row[c]);
            Canvas.TextOut(x, top, row[c]);
        }
    };
    const auto printHeading = [&](int top) {
        top = RoomFor(top, 3 * line); // the heading never stands alone at a page's foot
        Canvas.SetFontStyle(TFontStyle::fsBold);
        printRow(top, names);
        printRow(top + line, units);
        Canvas.SetFontStyle(TFontStyle::fsRegular);
        return top + 2 * line;
    };
    y = printHeading(y);
    for (size_t r = 0; r < table.Rows.size(); ++r) {
        // A row that would reach Bottom goes to a new page under a repeated heading.
        if (y + line >= Bottom)
            y = printHeading(RoomFor(y, line));
        if (style.GroupGaps &&
            std::find(table.GroupStarts.begin(), table.GroupStarts.end(), r) != table.GroupStarts.end())
            y += line / 2;
        printRow(y, table.Rows[r]);
        y += line;
    }
    return y;
}
