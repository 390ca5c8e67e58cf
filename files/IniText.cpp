/*
 * Reads and edits INI text as a list of lines, not a parsed tree. SplitLines breaks the bytes at
 * '\n', and Classify tags each line as heading, entry or other and carries the current section
 * down, index for index. Values decodes the text after each entry's '=' and keeps only text
 * values. WithValue rewrites, removes or inserts only the lines of one key and joins the rest back
 * unchanged. Names pass through EscapeName/UnescapeName, values through EncodeValue/DecodeValue,
 * and a leading UTF-8 byte order mark is set aside first.
 */
#include "files/IniText.h"

#include <QList>

namespace ini {

namespace {

// What one line of the text is.
struct TLine {
    // Other covers blank and comment lines, '[' lines with no closing ']', and lines with no '='
    // after their first byte; only Section and Entry lines are looked up.
    enum class TKind { Other, Section, Entry };
    TKind Kind = TKind::Other;
    QString Section;       // for a section line its name, for an entry the section it is in
    QString Name;          // an entry's name, unescaped
    qsizetype ValueAt = 0; // an entry's value starts after this many bytes (past "=")
};

bool HexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool Plain(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'_' || c == u'.';
}

// Each UTF-16 unit is escaped on its own: '/' becomes a backslash, a unit up to 0xFF becomes %HH
// and a wider one %UHHHH, so "a b" gives "a%20b" and U+00E9 gives "%E9".
QByteArray EscapeName(const QString& name) {
    QByteArray out;
    for (const QChar ch : name) {
        const char16_t c = ch.unicode();
        if (c == u'/')
            out += '\\';
        else if (Plain(c))
            out += char(c);
        else if (c <= 0xFF)
            out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        else
            out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
    }
    return out;
}

// Trims the written name, turns a backslash back into '/', and reads '%U' with four hex digits or
// '%' with two; a '%' without enough digits stays as written, so "50%" stays "50%".
QString UnescapeName(const QByteArray& written) {
    QString out;
    const QString text = QString::fromUtf8(written.trimmed());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'\\') {
            out += u'/';
            continue;
        }
        if (ch == u'%') {
            const bool wide = i + 1 < text.size() && text.at(i + 1) == u'U';
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype from = i + (wide ? 2 : 1);
            bool ok = false;
            const uint code = text.mid(from, digits).toUInt(&ok, 16);
            // The size check refuses a short tail such as "%A" at the end, which toUInt alone
            // would accept as 10.
            if (ok && text.mid(from, digits).size() == digits) {
                out += QChar(char16_t(code));
                i = from + digits - 1;
                continue;
            }
        }
        out += ch;
    }
    return out;
}

// "[General]" holds the keys outside any section; a section really called General is written
// "[%General]".
QString SectionOf(const QByteArray& written) {
    const QByteArray name = written.trimmed();
    if (name == "General")
        return QString();
    if (name == "%General")
        return QStringLiteral("General");
    return UnescapeName(name);
}

QByteArray SectionLine(const QString& section) {
    if (section.isEmpty())
        return "[General]";
    if (section == u"General")
        return "[%General]";
    return '[' + EscapeName(section) + ']';
}

QList<QByteArray> SplitLines(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    // split leaves an empty piece after a final '\n'; dropping it lets WithValue's one '\n' per
    // line give the same bytes back.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the final line break
    return lines;
}

// An entry belongs to the last heading above it, and entries before any heading belong to the
// empty section.
std::vector<TLine> Classify(const QList<QByteArray>& lines) {
    std::vector<TLine> kinds;
    kinds.reserve(size_t(lines.size()));
    QString section;
    for (const QByteArray& raw : lines) {
        TLine line;
        const QByteArray text = raw.trimmed();
        // Blank and comment tests use the trimmed text, but '=' is searched in the raw line, so
        // ValueAt indexes raw bytes: for "  a=1" it is 4.
        if (text.isEmpty() || text.startsWith(';') || text.startsWith('#')) {
        } else if (text.startsWith('[')) {
            // The last ']' ends the name, so "[a]b]" names section "a]b", and "[]" names the empty
            // section.
            const qsizetype end = text.lastIndexOf(']');
            if (end > 0) {
                section = SectionOf(text.mid(1, end - 1));
                line.Kind = TLine::TKind::Section;
                line.Section = section;
            }
        } else if (const qsizetype equals = raw.indexOf('='); equals > 0) {
            line.Kind = TLine::TKind::Entry;
            line.Section = section;
            line.Name = UnescapeName(raw.left(equals));
            line.ValueAt = equals + 1;
        }
        kinds.push_back(line);
    }
    return kinds;
}

QString KeyOf(const TLine& line) {
    return line.Section.isEmpty() ? line.Name : line.Section + u'/' + line.Name;
}

// A key is split at its first '/': the section, then the name within it.
std::pair<QString, QString> Split(const QString& key) {
    // Only the first '/' splits, so "a/b/c" is name "b/c" in section "a", and EscapeName writes
    // that name's '/' as a backslash.
    const qsizetype slash = key.indexOf(u'/');
    if (slash < 0)
        return {QString(), key};
    return {key.left(slash), key.mid(slash + 1)};
}

} // namespace

// Skips leading blanks, drops a CRLF's '\r', toggles quotes without copying them, stops at an
// unquoted ';', and cuts blanks after the last kept character: `  "x " ; c` decodes to "x ".
QString DecodeValue(const QByteArray& written) {
    QByteArray bytes = written;
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    const QString text = QString::fromUtf8(bytes);
    QString out;
    qsizetype kept = 0; // out's length up to its last character that is not an unquoted space
    bool quoted = false;
    qsizetype i = 0;
    while (i < text.size() && !quoted && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    for (; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'"') {
            quoted = !quoted;
            kept = out.size();
            continue;
        }
        if (ch == u';' && !quoted)
            break; // a comment to the end of the line
        if (ch == u'\\' && i + 1 < text.size()) {
            const QChar next = text.at(++i);
            switch (next.unicode()) {
            case u'a':
                out += u'\a';
                break;
            case u'b':
                out += u'\b';
                break;
            case u'f':
                out += u'\f';
                break;
            case u'n':
                out += u'\n';
                break;
            case u'r':
                out += u'\r';
                break;
            case u't':
                out += u'\t';
                break;
            case u'v':
                out += u'\v';
                break;
            case u'x': {
                // \x takes up to four hex digits, so "\x41g" gives 'A' and then 'g'.
                qsizetype end = i + 1;
                while (end < text.size() && end < i + 5 && HexDigit(text.at(end)))
                    ++end;
                out += QChar(char16_t(text.mid(i + 1, end - i - 1).toUInt(nullptr, 16)));
                i = end - 1;
                break;
            }
            case u'0':
            case u'1':
            case u'2':
            case u'3':
            case u'4':
            case u'5':
            case u'6':
            case u'7': {
                // Octal takes up to three digits, counting the first, so "\101" gives 'A' and
                // "\08" gives a NUL unit and then '8'.
                qsizetype end = i;
                while (end < text.size() && end < i + 3 && text.at(end) >= u'0' && text.at(end) <= u'7')
                    ++end;
                out += QChar(char16_t(text.mid(i, end - i).toUInt(nullptr, 8)));
                i = end - 1;
                break;
            }
            default:
                out += next;
                break;
            }
            // An escaped character always counts as kept, so an escaped trailing blank survives
            // the final truncate.
            kept = out.size();
            continue;
        }
        out += ch;
        if (quoted || (ch != u' ' && ch != u'\t'))
            kept = out.size();
    }
    out.truncate(kept);
    return out;
}

QByteArray EncodeValue(const QString& value) {
    // A doubled leading '@' lets Values tell text from typed values: "@home" is written "@@home"
    // and read back by dropping one '@'.
    const QString text = value.startsWith(u'@') ? u'@' + value : value; // "@" marks other types
    QString out;
    // Quotes are needed here because DecodeValue drops unquoted blanks at both ends.
    bool quote = !text.isEmpty() && (text.front() == u' ' || text.back() == u' ');
    bool hexBefore = false; // a hex digit right after "\xHH" would be read as part of it
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u';' || c == u',' || c == u'=')
            quote = true;
        if (hexBefore && HexDigit(ch)) {
            // hexBefore stays set, so a run of hex digits is escaped unit by unit: U+0001 then
            // "ab" gives "\x1\x61\x62", and DecodeValue reads each escape back as one unit.
            out += QStringLiteral("\\x") + QString::number(c, 16);
            continue;
        }
        hexBefore = false;
        switch (c) {
        case u'\a':
            out += QStringLiteral("\\a");
            break;
        case u'\b':
            out += QStringLiteral("\\b");
            break;
        case u'\f':
            out += QStringLiteral("\\f");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        case u'\v':
            out += QStringLiteral("\\v");
            break;
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        default:
            // Other control units and DEL become \x with as few digits as needed: 0x1B gives
            // "\x1b".
            if (c < 0x20 || c == 0x7F) {
                out += QStringLiteral("\\x") + QString::number(c, 16);
                hexBefore = true;
            } else {
                out += ch;
            }
        }
    }
    const QByteArray bytes = out.toUtf8();
    return quote ? '"' + bytes + '"' : bytes;
}

QHash<QString, QString> Values(const QByteArray& text) {
    QByteArray bytes = text;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QHash<QString, QString> values;
    const QList<QByteArray> lines = SplitLines(bytes);
    const std::vector<TLine> kinds = Classify(lines);
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i].Kind != TLine::TKind::Entry)
            continue;
        QString value = DecodeValue(lines[qsizetype(i)].mid(kinds[i].ValueAt));
        if (value.startsWith(u"@@"))
            value.remove(0, 1);
        else if (value.startsWith(u"@String(") && value.endsWith(u')'))
            value = value.mid(8, value.size() - 9);
        else if (value.startsWith(u'@'))
            continue; // a number, a list or a binary value: not text
        values.insert(KeyOf(kinds[i]), value);
    }
    return values;
}

QByteArray WithValue(const QByteArray& text, const QString& key, const std::optional<QString>& value) {
    QByteArray bytes = text;
    QByteArray mark;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        mark = bytes.left(3);
        bytes.remove(0, 3);
    }
    QList<QByteArray> lines = SplitLines(bytes);
    const std::vector<TLine> kinds = Classify(lines);
    const auto [section, name] = Split(key);
    const QByteArray entry = value ? EscapeName(name) + '=' + EncodeValue(*value) : QByteArray();

    // From the end, so removing a line leaves the indices before it as they were.
    bool placed = !value;
    qsizetype sectionEnd = -1; // after the last entry (or the heading) of the key's section
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const TLine& line = kinds[size_t(i)];
        if (line.Kind == TLine::TKind::Entry && line.Section == section && line.Name == name) {
            if (!placed) {
                // Keeps the name as the user wrote it, and any spaces before the value.
                qsizetype at = line.ValueAt;
                while (at < lines[i].size() && (lines[i].at(at) == ' ' || lines[i].at(at) == '\t'))
                    ++at;
                // Everything after the kept blanks is replaced, a trailing comment included: "pw =
                // old ; note" becomes "pw = new".
                lines[i] = lines[i].left(at) + EncodeValue(*value);
                placed = true;
            } else {
                lines.removeAt(i);
            }
        }
    }
    if (!placed) {
        const std::vector<TLine> now = Classify(lines);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const TLine& line = now[size_t(i)];
            // Every heading or entry of the section moves sectionEnd past it, so a new key goes
            // after the section's last entry, or right after a heading with none. If a section is
            // headed twice, the key goes in its last part.
            if (line.Kind != TLine::TKind::Other && line.Section == section)
                sectionEnd = i + 1;
        }
        if (sectionEnd >= 0) {
            lines.insert(sectionEnd, entry);
        } else {
            // A blank line separates the new section from a last line that has text. The heading
            // comes from SectionLine, so a section named General is written "[%General]".
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines.append(QByteArray());
            lines.append(SectionLine(section));
            lines.append(entry);
        }
    }
    QByteArray out = mark;
    // Every line gets '\n', so a text that had no final line break ends with one.
    for (const QByteArray& line : lines)
        out += line + '\n';
    return out;
}

} // namespace ini
