#pragma once
// The one CSV writer: a header line, then rows; each field as toolkit::CsvField makes it (quoted,
// inner quotes doubled, when it holds the separator, a quote, a carriage return or a line feed),
// fields joined by the separator, every line ended by the table's line end. The text is UTF-8 and
// kept in Bytes() until the caller takes it, so a long table can be written out piece by piece.

#include <QChar>
#include <QList>
#include <QStringList>
#include <string>
#include <string_view>

namespace files {

class TCsvTable {
public:
    explicit TCsvTable(QChar separator = QLatin1Char(','), std::string_view lineEnd = "\r\n");

    // Fields of the data rows in these columns are always quoted (a file name that looks like a
    // number stays text); the header follows the rule alone.
    QList<int> QuotedColumns;

    void Header(const QStringList& names);
    void Row(const QStringList& cells);
    // A row of two fields already in UTF-8 (the series' numbers): the same rule, without a QString
    // for each of millions of rows.
    void Row(std::string_view first, std::string_view second) {
        Field(first);
        Text.append(Separator);
        Field(second);
        Text.append(LineEnd);
    }

    // Everything written since the last Clear().
    const std::string& Bytes() const { return Text; }
    void Clear() { Text.clear(); }

private:
    void Field(std::string_view field) {
        for (const char c : field) {
            if (c == '"' || c == '\r' || c == '\n' || c == Separator.front()) {
                QuotedField(field);
                return;
            }
        }
        Text.append(field);
    }
    void QuotedField(std::string_view field);

    QChar SeparatorChar;
    std::string Separator; // as UTF-8
    std::string LineEnd;
    std::string Text;
};

} // namespace files
