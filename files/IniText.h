#pragma once
// The settings' INI text, read and changed by the store itself so that a value is always one
// text (a comma in a password is not a list) and a change keeps everything else of the file as
// the user wrote it: comments, blank lines, unknown keys and sections, their order.
//
// The format is the one the store has always written: "[Section]" lines, "name=value" lines,
// keys outside a section under "[General]", a key "Ports/COM3" as "COM3" in "[Ports]". Names
// are percent-escaped beyond letters, digits, '-', '_' and '.'; a value is quoted when it holds
// ',', ';' or '=' or starts or ends with a space, with C escapes ("\n", "\"", "\\", "\xHHHH")
// for the rest. Lines starting with ';' or '#' are comments, and so is an unquoted ';' and what
// follows it on a line.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace ini {

// Every key of the text with its value ("Ports/COM3" -> "/dev/ttyUSB0"); a later line wins over
// an earlier one of the same key. A value of another type than text ("@Variant(...)") is left
// out.
QHash<QString, QString> Values(const QByteArray& text);

// The text with the key set to value, or with no value removed. The key's line is changed in
// place (others of the same key go); a new key goes at the end of its section, a new section at
// the end of the text. Every other line is kept byte for byte.
QByteArray WithValue(const QByteArray& text, const QString& key, const std::optional<QString>& value);

// One value as it is written after "=", and read back.
QByteArray EncodeValue(const QString& value);
QString DecodeValue(const QByteArray& written);

} // namespace ini
