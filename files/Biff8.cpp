#include "files/Biff8.h"

#include <bit>
#include <cmath>

namespace biff8 {
namespace {

void U8(std::string& out, uint8_t v) {
    out += char(v);
}
void U16(std::string& out, uint16_t v) {
    out += char(v & 0xFF);
    out += char(v >> 8);
}
void U32(std::string& out, uint32_t v) {
    U16(out, uint16_t(v & 0xFFFF));
    U16(out, uint16_t(v >> 16));
}
void F64(std::string& out, double v) {
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    U32(out, uint32_t(bits & 0xFFFFFFFFu));
    U32(out, uint32_t(bits >> 32));
}

void Record16(std::string& out, uint16_t type, uint16_t value) {
    std::string body;
    U16(body, value);
    AppendRecord(out, type, body);
}

bool FitsOneByte(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// Character data without a header: one byte per character when every character fits,
// otherwise UTF-16LE.
void AppendChars(std::string& out, const QString& text, bool compressed) {
    for (QChar c : text) {
        if (compressed)
            U8(out, uint8_t(c.unicode()));
        else
            U16(out, c.unicode());
    }
}

// ShortXLUnicodeString: 8-bit length, flags, characters (sheet and font names).
void AppendShortString(std::string& out, const QString& text) {
    const QString t = text.left(255);
    const bool compressed = FitsOneByte(t);
    U8(out, uint8_t(t.size()));
    U8(out, compressed ? 0 : 1);
    AppendChars(out, t, compressed);
}

void AppendFont(std::string& out) {
    std::string body;
    U16(body, 200);    // height in twips: 10 points
    U16(body, 0);      // attributes
    U16(body, 0x7FFF); // automatic colour
    U16(body, 400);    // normal weight
    U16(body, 0);      // no super/subscript
    U8(body, 0);       // no underline
    U8(body, 0);       // family
    U8(body, 0);       // character set
    U8(body, 0);       // reserved
    AppendShortString(body, QStringLiteral("Arial"));
    AppendRecord(out, 0x0031, body);
}

void AppendXF(std::string& out, uint16_t font, bool style, uint8_t usedAttributes) {
    std::string body;
    U16(body, font);
    U16(body, 0);                       // number format: General
    U16(body, style ? 0xFFF5 : 0x0001); // locked; style XF (parent 0xFFF) or cell XF of style 0
    U8(body, 0x20);                     // general alignment, bottom
    U8(body, 0);                        // rotation
    U8(body, 0);                        // indent, shrink, reading order
    U8(body, usedAttributes);
    U32(body, 0);      // borders
    U32(body, 0);      // border colours, fill pattern
    U16(body, 0x20C0); // pattern colours: system foreground, background
    AppendRecord(out, 0x00E0, body);
}

} // namespace

void AppendRecord(std::string& out, uint16_t type, const std::string& body) {
    U16(out, type);
    U16(out, uint16_t(body.size()));
    out += body;
}

void AppendNumber(std::string& out, uint16_t row, uint16_t col, double value) {
    if (!std::isfinite(value)) {
        U16(out, rtBOOLERR);
        U16(out, 8);
        U16(out, row);
        U16(out, col);
        U16(out, DefaultCellXF);
        U8(out, 0x24); // #NUM!
        U8(out, 1);    // an error, not a boolean
        return;
    }
    U16(out, rtNUMBER);
    U16(out, 14);
    U16(out, row);
    U16(out, col);
    U16(out, DefaultCellXF);
    F64(out, value);
}

void AppendLabelSst(std::string& out, uint16_t row, uint16_t col, uint32_t stringIndex) {
    U16(out, rtLABELSST);
    U16(out, 10);
    U16(out, row);
    U16(out, col);
    U16(out, DefaultCellXF);
    U32(out, stringIndex);
}

void AppendSharedStrings(std::string& out, size_t streamOffset, const QStringList& strings,
                         uint32_t totalRefs) {
    struct TBucketStart {
        uint32_t Position;
        uint16_t OffsetInRecord;
    };
    std::vector<TBucketStart> buckets;
    constexpr int stringsPerBucket = 8;

    // Records are collected as bodies, then framed.
    std::vector<std::pair<uint16_t, std::string>> records;
    records.push_back({rtSST, {}});
    U32(records.back().second, totalRefs);
    U32(records.back().second, uint32_t(strings.size()));

    // Stream position of the body byte `at` of the last record so far.
    const auto positionOf = [&](size_t at) {
        size_t position = streamOffset;
        for (size_t r = 0; r + 1 < records.size(); ++r)
            position += 4 + records[r].second.size();
        return position + 4 + at;
    };

    for (int s = 0; s < strings.size(); ++s) {
        const QString text = strings[s].left(MaxCellText);
        const bool compressed = FitsOneByte(text);
        const size_t charSize = compressed ? 1 : 2;
        // The header (length, flags) and the first character never part.
        const size_t headerNeeds = 3 + (text.isEmpty() ? 0 : charSize);
        if (MaxRecordData - records.back().second.size() < headerNeeds)
            records.push_back({rtCONTINUE, {}});
        std::string* body = &records.back().second;
        if (s % stringsPerBucket == 0)
            buckets.push_back({uint32_t(positionOf(body->size())), uint16_t(4 + body->size())});
        U16(*body, uint16_t(text.size()));
        U8(*body, compressed ? 0 : 1);
        qsizetype next = 0;
        while (next < text.size()) {
            const size_t room = (MaxRecordData - body->size()) / charSize;
            if (room == 0) {
                // The characters go on in a CONTINUE record that starts with their flags.
                records.push_back({rtCONTINUE, {}});
                body = &records.back().second;
                U8(*body, compressed ? 0 : 1);
                continue;
            }
            const qsizetype count = std::min<qsizetype>(qsizetype(room), text.size() - next);
            AppendChars(*body, text.mid(next, count), compressed);
            next += count;
        }
    }
    for (const auto& [type, body] : records)
        AppendRecord(out, type, body);

    std::string ext;
    U16(ext, stringsPerBucket);
    for (const TBucketStart& bucket : buckets) {
        U32(ext, bucket.Position);
        U16(ext, bucket.OffsetInRecord);
        U16(ext, 0);
    }
    AppendRecord(out, rtEXTSST, ext);
}

std::string Globals(const QStringList& sheetNames, const std::vector<uint32_t>& sheetOffsets,
                    const QStringList& sharedStrings, uint32_t sharedStringRefs) {
    std::string out;
    std::string body;
    U16(body, 0x0600); // BIFF8
    U16(body, 0x0005); // workbook globals
    U16(body, 0x0DBB); // build
    U16(body, 0x07CC); // year
    U32(body, 0);      // file history
    U32(body, 0x0006); // lowest version that can read it
    AppendRecord(out, rtBOF, body);

    Record16(out, 0x00E1, 0x04B0); // INTERFACEHDR: UTF-16
    Record16(out, 0x00C1, 0);      // MMS
    AppendRecord(out, 0x00E2, {}); // INTERFACEEND
    Record16(out, 0x0042, 0x04B0); // CODEPAGE: UTF-16
    Record16(out, 0x0161, 0);      // DSF: no double stream
    body.clear();                  // TABID: sheet ids 1..n
    for (int i = 0; i < sheetNames.size(); ++i)
        U16(body, uint16_t(i + 1));
    AppendRecord(out, 0x013D, body);
    Record16(out, 0x0019, 0); // WINDOWPROTECT
    Record16(out, 0x0012, 0); // PROTECT
    Record16(out, 0x0013, 0); // PASSWORD
    Record16(out, 0x0040, 0); // BACKUP
    Record16(out, 0x008D, 0); // HIDEOBJ: show all

    body.clear(); // WINDOW1
    U16(body, 0x0168);
    U16(body, 0x001E);
    U16(body, 0x3FCF);
    U16(body, 0x2A4E);
    U16(body, 0x0038); // horizontal and vertical scroll bars, sheet tabs
    U16(body, 0);      // active sheet
    U16(body, 0);      // first visible tab
    U16(body, 1);      // selected sheets
    U16(body, 0x0258); // tab bar width ratio
    AppendRecord(out, 0x003D, body);

    Record16(out, 0x0022, 0); // DATEMODE: 1900
    Record16(out, 0x000E, 1); // PRECISION: full precision
    Record16(out, 0x01B7, 0); // REFRESHALL
    Record16(out, 0x00DA, 0); // BOOKBOOL

    for (int i = 0; i < 4; ++i)
        AppendFont(out);
    // Fifteen style XFs and the default cell XF 15, as every workbook has them.
    AppendXF(out, 0, true, 0x00);
    for (uint16_t font : {1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
        AppendXF(out, font, true, 0xF4);
    AppendXF(out, 0, false, 0x00);
    body.clear(); // STYLE: built-in "Normal" on XF 0
    U16(body, 0x8000);
    U8(body, 0);
    U8(body, 0xFF);
    AppendRecord(out, 0x0293, body);

    for (int i = 0; i < sheetNames.size(); ++i) {
        body.clear();
        U32(body, i < int(sheetOffsets.size()) ? sheetOffsets[size_t(i)] : 0);
        U8(body, 0); // visible
        U8(body, 0); // worksheet
        AppendShortString(body, sheetNames[i]);
        AppendRecord(out, rtBOUNDSHEET, body);
    }
    body.clear(); // COUNTRY: United States
    U16(body, 1);
    U16(body, 1);
    AppendRecord(out, 0x008C, body);

    if (!sharedStrings.isEmpty())
        AppendSharedStrings(out, out.size(), sharedStrings, sharedStringRefs);
    AppendRecord(out, rtEOF, {});
    return out;
}

std::string SheetHead(uint32_t rows, uint16_t cols) {
    std::string out;
    std::string body;
    U16(body, 0x0600);
    U16(body, 0x0010); // worksheet
    U16(body, 0x0DBB);
    U16(body, 0x07CC);
    U32(body, 0);
    U32(body, 0x0006);
    AppendRecord(out, rtBOF, body);

    Record16(out, 0x000D, 1);   // CALCMODE: automatic
    Record16(out, 0x000C, 100); // CALCCOUNT
    Record16(out, 0x000F, 1);   // REFMODE: A1
    Record16(out, 0x0011, 0);   // ITERATION: off
    body.clear();               // DELTA
    F64(body, 0.001);
    AppendRecord(out, 0x0010, body);
    Record16(out, 0x005F, 1); // SAVERECALC
    Record16(out, 0x002A, 0); // PRINTHEADERS
    Record16(out, 0x002B, 0); // PRINTGRIDLINES
    Record16(out, 0x0082, 1); // GRIDSET
    body.clear();             // GUTS: no outline
    U32(body, 0);
    U32(body, 0);
    AppendRecord(out, 0x0080, body);
    body.clear(); // DEFAULTROWHEIGHT
    U16(body, 0);
    U16(body, 0x00FF);
    AppendRecord(out, 0x0225, body);
    Record16(out, 0x0081, 0x04C1); // WSBOOL
    Record16(out, 0x0055, 8);      // DEFCOLWIDTH
    body.clear();                  // COLINFO: both columns wide enough for 15 digits
    U16(body, 0);
    U16(body, 1);
    U16(body, 20 * 256);
    U16(body, DefaultCellXF);
    U16(body, 0);
    U16(body, 0);
    AppendRecord(out, 0x007D, body);

    body.clear(); // DIMENSIONS: first used row, last used row + 1, first column, last column + 1
    U32(body, 0);
    U32(body, rows);
    U16(body, 0);
    U16(body, cols);
    U16(body, 0);
    AppendRecord(out, rtDIMENSIONS, body);
    return out;
}

std::string SheetTail(bool activeSheet) {
    std::string out;
    std::string body; // WINDOW2
    // Grid lines, headings, zeros, automatic grid colour, outline symbols; the first sheet
    // is also selected and shown.
    U16(body, activeSheet ? 0x06B6 : 0x00B6);
    U16(body, 0);  // top row
    U16(body, 0);  // left column
    U16(body, 64); // grid line colour: automatic
    U16(body, 0);
    U16(body, 0); // zoom in page break preview: default
    U16(body, 0); // zoom in normal view: default
    U32(body, 0);
    AppendRecord(out, 0x023E, body);
    AppendRecord(out, rtEOF, {});
    return out;
}

} // namespace biff8
