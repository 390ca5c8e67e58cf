#pragma once
// The one CSV writer: a header line, then rows; each field as toolkit::CsvField makes it (quoted,
// inner quotes doubled, when it holds the separator, a quote, a carriage return or a line feed),
// fields joined by the separator, every line ended by the table's line end. The text is UTF-8 and
// kept in Bytes() until the caller clears it, so a long table can be written out piece by piece.

#include <QChar>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace files {

class TCsvTable {
public:
    explicit TCsvTable(QChar separator = QLatin1Char(','), std::string_view lineEnd = "\r\n");

    // Fields of the data rows in these columns are always quoted (a file name that looks like a
    // number stays text); the header follows the rule alone.
    QList<int> QuotedColumns;

    void Header(const QStringList& names);
    void Row(const QStringList& cells);
    // A row of two fields already in UTF-8 (the series' numbers), copied as they are unless one
    // needs quoting: millions of rows without a QString each.
    void Row(std::string_view first, std::string_view second) {
        char* const start = Room(first.size() + second.size() + Separator.size() + LineEnd.size());
        bool special = false;
        char* out = Copy(start, first, special);
        out = Copy(out, Separator);
        out = Copy(out, second, special);
        out = Copy(out, LineEnd);
        if (special)
            QuotedRow(first, second); // writes over what was copied
        else
            Used = size_t(out - Buffer.data());
    }

    // A row of two fields the caller knows need no quoting (numbers beside a separator no number
    // text holds), each made in place by write(out) -> end in at most `most` bytes.
    template <typename TFirst, typename TSecond>
    void PlainRow(size_t most, TFirst&& first, TSecond&& second) {
        char* out = Room(2 * most + Separator.size() + LineEnd.size());
        out = Copy(second(Copy(first(out), Separator)), LineEnd);
        Used = size_t(out - Buffer.data());
    }

    // Everything written since the last Clear().
    std::string_view Bytes() const { return {Buffer.data(), Used}; }
    void Clear() { Used = 0; }

private:
    // Room for n more bytes after Bytes(); returns where they go.
    char* Room(size_t n) {
        if (Buffer.size() - Used < n)
            Buffer.resize(std::max(2 * Buffer.size(), Used + n));
        return Buffer.data() + Used;
    }
    static char* Copy(char* out, std::string_view text) {
        if (text.size() <= 2) { // a separator or line end: no call for a byte or two
            for (size_t i = 0; i < text.size(); ++i)
                out[i] = text[i];
            return out + text.size();
        }
        std::memcpy(out, text.data(), text.size());
        return out + text.size();
    }
    // Copies and notes whether a byte may call for quoting (the first byte of the separator).
    char* Copy(char* out, std::string_view field, bool& special) const {
        for (const char c : field) {
            *out++ = c;
            special |= Special[static_cast<unsigned char>(c)];
        }
        return out;
    }
    void Append(std::string_view text) { Used = size_t(Copy(Room(text.size()), text) - Buffer.data()); }
    void QuotedRow(std::string_view first, std::string_view second);

    QChar SeparatorChar;
    std::string_view Separator; // into SeparatorBytes, as UTF-8
    std::array<char, 4> SeparatorBytes{};
    std::string_view LineEnd;
    std::array<bool, 256> Special{};
    std::vector<char> Buffer;
    size_t Used = 0;
};

} // namespace files
