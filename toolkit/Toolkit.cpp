/*
 * Implements the toolkit's date, number, path and text helpers. TDateTime counts days from
 * 1899-12-30, with the fraction as the time of day, and converts through the civil-day algorithms.
 * Decoding goes through toTimeStamp, so the date and the time come from one rounded millisecond
 * count. Numbers are formatted by first rounding the value to significant decimal digits with
 * snprintf. Those digits then become fixed, grouped, general or exponent text using the locale's
 * separators. Integer parsing, locale decimal input, CSV quoting, file name splitting and escaping
 * of invisible characters complete the set.
 */
#include "toolkit/Toolkit.h"

#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace toolkit {

namespace {

constexpr int64_t MSecsPerDay = 86'400'000;
constexpr int64_t EpochShift = 25'569; // days from 1899-12-30 to 1970-01-01

// Howard Hinnant's civil calendar algorithms (proleptic Gregorian), days relative to 1970-01-01.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Worked example for 1970-01-01: y becomes 1969, era 4, yoe 369, doy 306, doe 135080, and
    // 4*146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil: day 0 decodes back to 1970-01-01, and negative counts reach dates
// before 1970 through the floored era.
void civilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

bool isLeapYear(unsigned y) {
    // 1900 is not a leap year (divisible by 100), while 2000 is (divisible by 400).
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

unsigned daysInMonth(unsigned y, unsigned m) {
    static constexpr unsigned days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Expects month 1..12; TryEncodeDate checks the month before it calls this, so the table index
    // stays in range.
    return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}

// TDateTime as whole days (sign of the value) and milliseconds into the day. The time of a
// negative value is its absolute fraction, as in the classic convention; date and time are taken
// from one rounded millisecond count so that 23:59:59.9999 rolls over consistently.
struct TimeStamp {
    int64_t days = 0;
    int64_t msec = 0;
    bool valid = false;
};

TimeStamp toTimeStamp(TDateTime value) {
    TimeStamp ts;
    // Beyond year 9999 either way there is no date to decode.
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6)
        return ts;
    // Example: -1.25 gives total 108,000,000 ms, which is day 1 and 21,600,000 ms (06:00), and
    // then day -1. Because the rounding is done once, a value a hair below the next day lands on
    // that day's 00:00 rather than 24:00.
    const int64_t total = std::llround(std::fabs(value) * static_cast<double>(MSecsPerDay));
    ts.days = total / MSecsPerDay;
    ts.msec = total % MSecsPerDay;
    if (value < 0)
        ts.days = -ts.days;
    ts.valid = true;
    return ts;
}

// ---- number formatting ----

// The value's decimal digits rounded to `precision` significant digits: digits "d1d2...dp" and the
// decimal exponent of d1 (value = 0.d1d2... x 10^(exp+1)).
struct Decimal {
    bool negative = false;
    std::string digits; // exactly `precision` digits, first non-zero unless the value is zero
    int exponent = 0;   // power of ten of the first digit
    bool zero = true;
};

// "%.*e" with precision - 1 fraction digits yields exactly `precision` significant digits.
// Example: 0.0456 at precision 2 prints "4.6e-02", giving digits "46" and exponent -2.
Decimal toDecimal(double value, int precision) {
    Decimal d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, value);
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    }
    if (*p == 'e')
        d.exponent = std::atoi(p + 1);
    d.zero = d.digits.find_first_not_of('0') == std::string::npos;
    if (d.zero)
        d.exponent = 0;
    return d;
}

// Rounds the decimal text half away from zero to `decimals` places; returns the integer digits
// (at least "0") and exactly `decimals` fraction digits.
void roundFixed(const Decimal& d, int decimals, std::string& intPart, std::string& fracPart) {
    // Place the digits on a fixed grid: position of the units digit inside `all`.
    std::string all;
    // Example: digits "46", exponent -2 and 2 decimals give all "0046" with unitsIndex 0. keep is
    // 3, the dropped '6' rounds "004" up to "005", and the result is int "0", frac "05", so 0.05.
    int unitsIndex; // index in `all` of the units digit
    if (d.exponent >= 0) {
        all = d.digits;
        if (static_cast<int>(all.size()) < d.exponent + 1)
            all.append(static_cast<size_t>(d.exponent + 1) - all.size(), '0');
        unitsIndex = d.exponent;
    } else {
        all = std::string(static_cast<size_t>(-d.exponent), '0') + d.digits;
        unitsIndex = 0;
    }
    const int keep = unitsIndex + 1 + decimals; // digits kept
    if (static_cast<int>(all.size()) < keep)
        all.append(static_cast<size_t>(keep) - all.size(), '0');
    // Only the first dropped digit decides the rounding; the digits are already rounded to the
    // precision by snprintf.
    const bool roundUp = static_cast<int>(all.size()) > keep && all[static_cast<size_t>(keep)] >= '5';
    all.resize(static_cast<size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        // A carry through all nines grows the number by one digit: "999" becomes "000", then
        // "1000" with the units moved one place right (9.96 at one decimal gives 10.0).
        while (i >= 0 && all[static_cast<size_t>(i)] == '9') {
            all[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++all[static_cast<size_t>(i)];
        } else {
            all.insert(all.begin(), '1');
            ++unitsIndex;
        }
    }
    intPart = all.substr(0, static_cast<size_t>(unitsIndex) + 1);
    fracPart = all.substr(static_cast<size_t>(unitsIndex) + 1);
    const size_t nz = intPart.find_first_not_of('0');
    // Leading zeros from the padding are dropped, but a zero integer part keeps a single "0".
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
}

QString groupDigits(const std::string& intPart, const QString& separator) {
    QString out;
    const size_t n = intPart.size();
    // A separator goes before each digit whose remaining count is a multiple of three: "1234567"
    // becomes "1,234,567".
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += QLatin1Char(intPart[i]);
    }
    return out;
}

// Prints d1, then the decimal point and the remaining digits, then E, a sign and the exponent
// padded to minExpDigits. Digits "123" with exponent 3 and minExpDigits 2 give "1.23E+03", and
// zero prints no minus sign.
QString exponentText(const Decimal& d, int precision, int minExpDigits, const QLocale& locale) {
    std::string mant = d.digits.substr(0, static_cast<size_t>(precision));
    QString out;
    if (d.negative && !d.zero)
        out += QLatin1Char('-');
    out += QLatin1Char(mant[0]);
    if (mant.size() > 1) {
        out += locale.decimalPoint();
        out += QString::fromLatin1(mant.data() + 1, static_cast<qsizetype>(mant.size() - 1));
    }
    const int e = d.zero ? 0 : d.exponent;
    QString digits = QString::number(std::abs(e));
    while (digits.size() < minExpDigits)
        digits.prepend(QLatin1Char('0'));
    out += QLatin1Char('E');
    out += QLatin1Char(e < 0 ? '-' : '+');
    out += digits;
    return out;
}

QString generalText(const Decimal& d, int precision, const QLocale& locale) {
    // Fixed notation when the digits fit, else exponent; trailing zeros dropped.
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (d.zero)
        return QStringLiteral("0");
    // Exponent form is chosen when the integer digits would exceed the precision or the value is
    // below 1e-5. At precision 15, 1e-6 gives "1E-6", since the trimmed mantissa has one digit and
    // the exponent is not padded.
    if (d.exponent >= precision || d.exponent < -5) {
        Decimal trimmed = d;
        trimmed.digits = digits;
        QString t = exponentText(trimmed, static_cast<int>(digits.size()), 0, locale);
        return t;
    }
    std::string intPart, fracPart;
    if (d.exponent >= 0) {
        intPart = digits.substr(0, std::min(digits.size(), static_cast<size_t>(d.exponent) + 1));
        if (static_cast<int>(intPart.size()) < d.exponent + 1)
            intPart.append(static_cast<size_t>(d.exponent + 1) - intPart.size(), '0');
        if (digits.size() > static_cast<size_t>(d.exponent) + 1)
            fracPart = digits.substr(static_cast<size_t>(d.exponent) + 1);
    } else {
        intPart = "0";
        // Example: 0.00123 has exponent -3, so two zeros go before "123", giving "0.00123".
        fracPart = std::string(static_cast<size_t>(-d.exponent - 1), '0') + digits;
    }
    QString out;
    if (d.negative)
        out += QLatin1Char('-');
    out += QString::fromStdString(intPart);
    if (!fracPart.empty()) {
        out += locale.decimalPoint();
        out += QString::fromStdString(fracPart);
    }
    return out;
}

// Removes the time-zone field ('t' runs outside quotes) from a Qt time format.
QString withoutTimeZone(const QString& format) {
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
        } else if (!quoted && c == QLatin1Char('t')) {
            // A zone in brackets ("H:mm:ss (zzzz)" in Spanish) leaves no empty "()" behind.
            qsizetype next = i + 1;
            while (next < format.size() && format[next] == QLatin1Char('t'))
                ++next;
            const qsizetype close = next;
            while (next < format.size() && format[next] == QLatin1Char(' '))
                ++next;
            // When the zone sat inside brackets, the "(" already written is dropped, and i jumps
            // to the ")" so the loop's ++i skips it too. Otherwise only the run of 't' is skipped,
            // and any spaces left over are collapsed below.
            QString before = out;
            while (before.endsWith(QLatin1Char(' ')))
                before.chop(1);
            if (before.endsWith(QLatin1Char('(')) && next < format.size() &&
                format[next] == QLatin1Char(')')) {
                before.chop(1);
                out = before;
                i = next;
            } else {
                i = close - 1;
            }
        } else {
            out += c;
        }
    }
    // Removing a field can leave doubled or edge spaces: "HH:mm:ss t" ends as "HH:mm:ss".
    while (out.contains(QLatin1String("  ")))
        out.replace(QLatin1String("  "), QLatin1String(" "));
    return out.trimmed();
}

// Widens a two-digit year field ("yy" outside quotes) of a Qt date format to four digits: the
// short formats of en_US ("M/d/yy") and de_DE ("dd.MM.yy") otherwise drop the century.
QString withFourDigitYear(const QString& format) {
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
            ++i;
            continue;
        }
        // Whole runs of one letter are measured, so "yyyy" and a lone 'y' pass through unchanged
        // and only a run of exactly two is widened.
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        if (!quoted && c == QLatin1Char('y') && run == 2)
            out += QLatin1String("yyyy");
        else
            out += format.mid(i, run);
        i += run;
    }
    return out;
}

// Accepts an optional sign, then a "$" or "0x"/"0X" prefix for hexadecimal, then digits only.
// Spaces, an empty text or a bare prefix make it false, and value is left untouched on failure.
template <typename Int> bool tryStrToInteger(std::string_view text, Int& value) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size())
        return false;
    // Magnitude limit: |min| for negatives, max for positives.
    using U = std::make_unsigned_t<Int>;
    const U limit = negative ? static_cast<U>(std::numeric_limits<Int>::max()) + 1u
                             : static_cast<U>(std::numeric_limits<Int>::max());
    U magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        // Checks magnitude*base + digit <= limit without overflowing. For int32 "2147483648", the
        // last step has magnitude 214748364 against (2147483647 - 8) / 10 = 214748363, so it
        // fails; "-2147483648" passes because its limit is one higher.
        if (magnitude > (limit - digit) / base)
            return false;
        magnitude = static_cast<U>(magnitude * base + digit);
    }
    // The most negative value is set directly, because negating its magnitude as a signed Int
    // would overflow.
    if (negative)
        value = magnitude == static_cast<U>(std::numeric_limits<Int>::max()) + 1u
                    ? std::numeric_limits<Int>::min()
                    : static_cast<Int>(-static_cast<Int>(magnitude));
    else
        value = static_cast<Int>(magnitude);
    return true;
}

} // namespace

// NaN and infinities get fixed words before any digits are made. Precision is clamped to 1..17 and
// decimals to 0..18. Example: FigureText(1234.56) gives digits "123456000000000" with exponent 3.
// Kept to five digits "12345", the next '6' rounds up, and en_US prints "1,234.6".
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits, const QLocale& locale) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    precision = std::clamp(precision, 1, 17);
    digits = std::clamp(digits, 0, 18);
    const Decimal d = toDecimal(value, precision);

    switch (format) {
    case TFloatFormat::ffExponent:
        return exponentText(d, precision, std::min(digits, 4), locale);
    case TFloatFormat::ffGeneral:
        return generalText(d, precision, locale);
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber:
        break;
    }
    // More integer digits than the precision holds: fall back to the general form.
    if (!d.zero && d.exponent >= precision)
        return generalText(d, precision, locale);

    std::string intPart, fracPart;
    roundFixed(d, digits, intPart, fracPart);
    // -0.04 at one decimal rounds to "0.0", so no minus sign is printed.
    const bool allZero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
    QString out;
    if (d.negative && !allZero) // no "-0.0"
        out += QLatin1Char('-');
    if (format == TFloatFormat::ffNumber)
        out += groupDigits(intPart, locale.groupSeparator());
    else
        out += QString::fromStdString(intPart);
    if (digits > 0) {
        out += locale.decimalPoint();
        out += QString::fromStdString(fracPart);
    }
    return out;
}

QString FigureText(double value) {
    return FloatToStrF(value, TFloatFormat::ffNumber, 15, 1, QLocale());
}

TFigureFormatter::TFigureFormatter(const QLocale& locale)
    : Locale(locale), Group(locale.groupSeparator()), Decimal(locale.decimalPoint()) {}

void TFigureFormatter::Append(QString& out, double value) const {
    // Below 10^14 tenths every such double prints its 15 significant digits as exactly k / 10.
    constexpr double limit = 1e14;
    // The fast path is used only when value is exactly some k/10. 12.5 gives k = 125 and prints
    // "12.5", and 0.1 passes because 1/10.0 == 0.1. 0.15 gives k = 2, whose 0.2 differs, so it
    // takes FloatToStrF.
    const double scaled = value * 10.0;
    if (!(std::fabs(scaled) < limit)) {
        out += FloatToStrF(value, TFloatFormat::ffNumber, 15, 1, Locale);
        return;
    }
    const long long k = std::llround(scaled);
    if (static_cast<double>(k) / 10.0 != value) {
        out += FloatToStrF(value, TFloatFormat::ffNumber, 15, 1, Locale);
        return;
    }
    AppendScaled(out, k, 1);
}

void TFigureFormatter::AppendScaled(QString& out, long long scaled, int decimals) const {
    // Negating in unsigned arithmetic also works for the most negative long long, whose magnitude
    // a signed negation could not hold.
    unsigned long long magnitude =
        scaled < 0 ? 0ULL - static_cast<unsigned long long>(scaled) : static_cast<unsigned long long>(scaled);
    if (scaled < 0)
        out += QLatin1Char('-'); // 0 has no sign: no "-0.0"
    unsigned long long unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    char digits[24];
    int n = 0;
    unsigned long long whole = magnitude / unit;
    do {
        digits[n++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole);
    // The digits are kept least significant first, so index i % 3 == 0 marks a group boundary:
    // scaled 1234567 with 1 decimal gives whole 123456 and prints "123,456.7".
    for (int i = n - 1; i >= 0; --i) {
        out += QLatin1Char(digits[i]);
        if (i > 0 && i % 3 == 0)
            out += Group;
    }
    out += Decimal;
    for (unsigned long long fraction = magnitude % unit, place = unit / 10; place > 0; place /= 10)
        out += QLatin1Char(char('0' + fraction / place % 10));
}

QString TFigureFormatter::Text(double value) const {
    QString out;
    Append(out, value);
    return out;
}

QString ShortDateText(const QDate& date, const QLocale& locale) {
    return locale.toString(date, withFourDigitYear(locale.dateFormat(QLocale::ShortFormat)));
}

QString DateTimeToStr(TDateTime value, const QLocale& locale) {
    unsigned y, mo, d, h, mi, s, ms;
    DecodeDate(value, y, mo, d);
    DecodeTime(value, h, mi, s, ms);
    const QDate date(static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d));
    QString text = ShortDateText(date, locale);
    // Exactly midnight prints the date alone; any other time appends the long time format with its
    // zone field removed.
    if (h == 0 && mi == 0 && s == 0 && ms == 0)
        return text;
    const QTime time(static_cast<int>(h), static_cast<int>(mi), static_cast<int>(s), static_cast<int>(ms));
    text += QLatin1Char(' ');
    text += locale.toString(time, withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
    return text;
}

TDateTime Now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    TDateTime day = 0;
    TDateTime tod = 0;
    TryEncodeDate(static_cast<unsigned>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), day);
    TryEncodeTime(static_cast<unsigned>(time.hour()), static_cast<unsigned>(time.minute()),
                  static_cast<unsigned>(time.second()), static_cast<unsigned>(time.msec()), tod);
    return day + tod;
}

bool TryEncodeDate(unsigned year, unsigned month, unsigned day, TDateTime& date) {
    // Only years 1..9999 and real calendar days are accepted: 2023-02-29 fails, while 2024-02-29
    // passes. 1970-01-01 encodes as 0 + 25569 = 25569.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return false;
    date = static_cast<double>(daysFromCivil(year, month, day) + EpochShift);
    return true;
}

bool TryEncodeTime(unsigned hour, unsigned min, unsigned sec, unsigned msec, TDateTime& time) {
    if (hour > 23 || min > 59 || sec > 59 || msec > 999)
        return false;
    // Example: 12:00:00.000 is 43,200,000 ms, which is 0.5 of a day.
    const int64_t ms = ((static_cast<int64_t>(hour) * 60 + min) * 60 + sec) * 1000 + msec;
    time = static_cast<double>(ms) / static_cast<double>(MSecsPerDay);
    return true;
}

void DecodeDate(TDateTime value, unsigned& year, unsigned& month, unsigned& day) {
    const TimeStamp ts = toTimeStamp(value);
    int64_t y = 0;
    unsigned m = 0, d = 0;
    if (ts.valid)
        civilFromDays(ts.days - EpochShift, y, m, d);
    // Values out of range or not finite, and years outside 1..9999, decode as all zeros instead of
    // a false date.
    if (!ts.valid || y < 1 || y > 9999) {
        year = month = day = 0;
        return;
    }
    year = static_cast<unsigned>(y);
    month = m;
    day = d;
}

void DecodeTime(TDateTime value, unsigned& hour, unsigned& min, unsigned& sec, unsigned& msec) {
    const TimeStamp ts = toTimeStamp(value);
    // An undecodable value reads as 00:00:00.000.
    const int64_t ms = ts.valid ? ts.msec : 0;
    hour = static_cast<unsigned>(ms / 3'600'000);
    min = static_cast<unsigned>(ms / 60'000 % 60);
    sec = static_cast<unsigned>(ms / 1000 % 60);
    msec = static_cast<unsigned>(ms % 1000);
}

bool TryStrToInt(std::string_view text, int32_t& value) {
    return tryStrToInteger(text, value);
}

bool TryStrToInt64(std::string_view text, int64_t& value) {
    return tryStrToInteger(text, value);
}

QString DateTimeToIso(TDateTime value) {
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    DecodeDate(value, y, mo, d);
    DecodeTime(value, h, mi, s, ms);
    const QLatin1Char zero('0');
    // Example: 25569.5 gives "1970-01-01T12:00:00"; milliseconds are appended as ".mmm" only when
    // they are not zero.
    QString text = QStringLiteral("%1-%2-%3T%4:%5:%6")
                       .arg(y, 4, 10, zero)
                       .arg(mo, 2, 10, zero)
                       .arg(d, 2, 10, zero)
                       .arg(h, 2, 10, zero)
                       .arg(mi, 2, 10, zero)
                       .arg(s, 2, 10, zero);
    if (ms != 0)
        text += QStringLiteral(".%1").arg(ms, 3, 10, zero);
    return text;
}

TDecimalInput ReadDecimalInput(const QString& text, const QLocale& locale, double& value) {
    const QString t = text.trimmed();
    const QString decimal = locale.decimalPoint();
    QString plain; // the number with a point, as the C locale reads it
    bool digits = false, mark = false;
    // Digits, a leading ASCII or U+2212 minus, and one decimal mark (either '.' or the locale's
    // decimal point) are allowed; any other character, group separators included, is Invalid. With
    // de_DE, "3,5" becomes plain "3.5".
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits = true;
            plain += c;
        } else if (i == 0 && (c == QLatin1Char('-') || c == QChar(0x2212))) {
            plain += QLatin1Char('-');
        } else if (!mark && (c == QLatin1Char('.') || t.mid(i, decimal.size()) == decimal)) {
            mark = true;
            plain += QLatin1Char('.');
            // Skips the rest of a decimal point longer than one character, so its tail is not read
            // as a stray character.
            i += c == QLatin1Char('.') ? 0 : decimal.size() - 1;
        } else {
            return TDecimalInput::Invalid;
        }
    }
    // A text still being typed, such as "", "-" or "3.", is Partial rather than Invalid.
    if (!digits || plain.endsWith(QLatin1Char('.')))
        return TDecimalInput::Partial;
    bool ok = false;
    const double read = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(read))
        return TDecimalInput::Invalid;
    value = read;
    return TDecimalInput::Number;
}

QString DecimalInputText(double value, const QLocale& locale) {
    // Twelve fixed decimals with trailing zeros cut off: 0.1 gives "0.1", and -1e-13 gives
    // "-0.000000000000", which trims to "-0" and is then shown as "0".
    QString text = QString::number(value, 'f', 12);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

QString ExtractFileName(const QString& path) {
    // Only '/' separates folders; a path without one is returned whole.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ExtractFileExt(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // The extension keeps its dot and must follow the last '/': "dir.v/file" has none, while
    // ".bashrc" is all extension, leaving FileNameWithoutExt empty.
    return dot > slash ? path.mid(dot) : QString();
}

QString FileNameWithoutExt(const QString& path) {
    const QString name = ExtractFileName(path);
    return name.left(name.size() - ExtractFileExt(name).size());
}

QString CsvField(const QString& text, QChar separator, bool alwaysQuote) {
    // A field is quoted when it holds the separator, a quote, CR or LF, or when alwaysQuote is
    // set, and inner quotes are doubled: a"b becomes "a""b".
    if (!alwaysQuote && !text.contains(separator) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QString CsvLine(const QStringList& cells, QChar separator) {
    QStringList fields;
    fields.reserve(cells.size());
    for (const QString& cell : cells)
        fields << CsvField(cell, separator);
    return fields.join(separator);
}

} // namespace toolkit

namespace toolkit {

bool FileNameIsText(const QByteArray& name) {
    // True when the raw name survives decoding to text and encoding back unchanged, so the QString
    // form names the same file.
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

QString ShownText(const QString& text, bool keepLineBreaks) {
    // Line and paragraph separators, bidi embedding, override and isolate marks, and control
    // characters (Cc) are escaped. A text with none of them is returned as it is.
    const auto escaped = [](char16_t c) {
        return c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
               QChar::category(c) == QChar::Other_Control;
    };
    if (std::none_of(text.cbegin(), text.cend(), [&](QChar c) { return escaped(c.unicode()); }))
        return text;
    QString shown;
    shown.reserve(text.size() + 16);
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (!escaped(c) || (keepLineBreaks && (c == u'\n' || c == u'\t')))
            shown += qc;
        else if (c == u'\n')
            shown += QLatin1String("\\n");
        else if (c == u'\r')
            shown += QLatin1String("\\r");
        else if (c == u'\t')
            shown += QLatin1String("\\t");
        else if (c < 0x80)
            shown += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
        else
            shown += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
    return shown;
}

} // namespace toolkit
