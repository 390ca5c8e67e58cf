#pragma once
// Small equivalents of the classic toolkit routines the program is written against:
// number and date formatting, date arithmetic on TDateTime, strict integer parsing and
// file-name helpers. Everything here is pure (Qt Core only) and safe to call from tests.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string_view>

namespace toolkit {

// Days since 30 December 1899; the fraction is the time of day (local time).
using TDateTime = double;

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

// ffNumber / ffFixed: the value is first taken to `precision` significant digits, then rounded
// half away from zero to `digits` decimals. ffNumber adds the locale's thousands separators.
// Uses the given locale's decimal and group separators and an ASCII '-' for negatives.
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                    const QLocale& locale = QLocale());

// The program's "figure text": FloatToStrF(value, ffNumber, 15, 1) in the default locale.
QString FigureText(double value);

// FigureText for many values at once, with the locale's separators looked up once: a value that
// is exactly the double nearest to a number of tenths (every force and every time at 10 samples
// per second) is formatted from that integer directly; any other value takes FigureText's road.
// The texts are the same as FigureText's.
class TFigureFormatter {
public:
    explicit TFigureFormatter(const QLocale& locale = QLocale());
    void Append(QString& out, double value) const;
    QString Text(double value) const;
    // The number scaled / 10^decimals (decimals 1 to 17) as FloatToStrF(ffNumber) writes it.
    void AppendScaled(QString& out, long long scaled, int decimals) const;

private:
    QLocale Locale;
    QString Group;
    QString Decimal;
};

// The locale's short date with a four-digit year (a two-digit year field is widened: 3/5/2011,
// 05.03.2011).
QString ShortDateText(const QDate& date, const QLocale& locale = QLocale());

// ShortDateText, a blank, long time without its time zone; the time is left out when the value
// is exactly midnight.
QString DateTimeToStr(TDateTime value, const QLocale& locale = QLocale());

// ISO 8601 without a zone, as the sensor's clock gave it: "2024-06-03T09:15:00" (milliseconds
// only when there are any: "…T09:15:00.250").
QString DateTimeToIso(TDateTime value);

TDateTime Now();

// Fail (return false, leave the output alone) for anything that is no date of the years 1..9999
// or no time of day; they never throw.
bool TryEncodeDate(unsigned year, unsigned month, unsigned day, TDateTime& date);
bool TryEncodeTime(unsigned hour, unsigned min, unsigned sec, unsigned msec, TDateTime& time);
void DecodeDate(TDateTime value, unsigned& year, unsigned& month, unsigned& day);
void DecodeTime(TDateTime value, unsigned& hour, unsigned& min, unsigned& sec, unsigned& msec);

// Strict conversions: the whole text must be an integer (optional sign, decimal digits; a
// leading '$' or "0x" hexadecimal form is also taken). Out of range or anything else: false.
bool TryStrToInt(std::string_view text, int32_t& value);
bool TryStrToInt64(std::string_view text, int64_t& value);

// A number as a user types it into a field: an optional '-', digits and at most one decimal
// mark, which is the locale's or a point (a point is taken everywhere); no group separators,
// no exponent, no blanks inside. Partial is a text that typing on can still make a number
// ("", "-", "12,"): a field may hold it while the user types, but it is no value.
enum class TDecimalInput { Number, Partial, Invalid };
TDecimalInput ReadDecimalInput(const QString& text, const QLocale& locale, double& value);
// How such a field shows a number: the locale's decimal mark, no grouping, no exponent.
QString DecimalInputText(double value, const QLocale& locale);

// Everything after the last path delimiter ('/').
// One CSV field (RFC 4180): in double quotes, inner quotes doubled, when it holds the
// separator, a quote or a line end, or always when asked. The one quoting of every CSV the
// programs write (series, analysis and comparison tables).
QString CsvField(const QString& text, QChar separator = QLatin1Char(','), bool alwaysQuote = false);
// The fields of one line joined by the separator, each as CsvField makes it; no line end.
QString CsvLine(const QStringList& cells, QChar separator = QLatin1Char(','));

QString ExtractFileName(const QString& path);
// From the last '.' after the last delimiter, the dot included; empty when there is none.
QString ExtractFileExt(const QString& path);
// ExtractFileName without ExtractFileExt: "run.2.PED" gives "run.2".
QString FileNameWithoutExt(const QString& path);
// False for a file name (bytes as the system gives them) that QString cannot carry: bytes that
// are not valid UTF-8 would silently become another name.
bool FileNameIsText(const QByteArray& name);

// A text from a file, the register, the settings or a file name as a person's output shows it:
// control characters escaped (a line break as \n, ESC as \x1b, NEL as \u0085; also the line and
// paragraph separators and the bidirectional overrides), so such a text can neither move the
// terminal's cursor nor print lines that pass for the program's own. With `keepLineBreaks` only
// '\n' and '\t' stay (for the program's own texts of several lines).
QString ShownText(const QString& text, bool keepLineBreaks = false);

} // namespace toolkit
