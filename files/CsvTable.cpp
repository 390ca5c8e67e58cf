/*
 * Fills the table's UTF-8 buffer: the header and QString rows go through toolkit::CsvLine and
 * CsvField, while the fast two-field row falls back to QuotedRow when one of its bytes may call
 * for quoting.
 */
#include "files/CsvTable.h"

#include "toolkit/Toolkit.h"

namespace files {

TCsvTable::TCsvTable(QChar separator, std::string_view lineEnd) : SeparatorChar(separator), LineEnd(lineEnd) {
    const QByteArray utf8 = QString(separator).toUtf8();
    const size_t size = std::min(size_t(utf8.size()), SeparatorBytes.size());
    std::memcpy(SeparatorBytes.data(), utf8.constData(), size);
    Separator = std::string_view(SeparatorBytes.data(), size);
    // Marks the bytes that send the fast row down the quoting path: quote, carriage return, line
    // feed and the separator's first UTF-8 byte (an empty separator marks the quote again).
    for (const char c : {'"', '\r', '\n', Separator.empty() ? '"' : Separator.front()})
        Special[static_cast<unsigned char>(c)] = true;
}

void TCsvTable::Header(const QStringList& names) {
    Append(toolkit::CsvLine(names, SeparatorChar).toStdString());
    Append(LineEnd);
}

void TCsvTable::Row(const QStringList& cells) {
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            Append(Separator);
        Append(toolkit::CsvField(cells[i], SeparatorChar, QuotedColumns.contains(int(i))).toStdString());
    }
    Append(LineEnd);
}

// The fast row left Used where it was, so Row here writes over the bytes it copied.
void TCsvTable::QuotedRow(std::string_view first, std::string_view second) {
    // The first byte of a longer separator alone is no separator: the rule decides on the text.
    Row(QStringList{QString::fromUtf8(first.data(), qsizetype(first.size())),
                    QString::fromUtf8(second.data(), qsizetype(second.size()))});
}

} // namespace files
