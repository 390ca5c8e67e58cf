#include "files/CsvTable.h"

#include "toolkit/Toolkit.h"

namespace files {

TCsvTable::TCsvTable(QChar separator, std::string_view lineEnd)
    : SeparatorChar(separator), Separator(QString(separator).toStdString()), LineEnd(lineEnd) {}

void TCsvTable::Header(const QStringList& names) {
    Text.append(toolkit::CsvLine(names, SeparatorChar).toStdString());
    Text.append(LineEnd);
}

void TCsvTable::Row(const QStringList& cells) {
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            Text.append(Separator);
        Text.append(toolkit::CsvField(cells[i], SeparatorChar, QuotedColumns.contains(int(i))).toStdString());
    }
    Text.append(LineEnd);
}

void TCsvTable::QuotedField(std::string_view field) {
    // A first byte of a longer separator alone is no separator: the rule decides on the whole text.
    Text.append(toolkit::CsvField(QString::fromUtf8(field.data(), qsizetype(field.size())), SeparatorChar)
                    .toStdString());
}

} // namespace files
