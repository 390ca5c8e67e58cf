// The decoders and number texts on any input. The first byte picks what is tried:
// - text: TryStrToInt and TryStrToInt64 against an independent reading of the integer syntax
//   (sign, decimal digits, or '$' / "0x" hexadecimal), and DecodeSerialNo and DecodeSample
//   against their ranges (refused text leaves the record unchanged; the serial number's text
//   reads back as the number);
// - a tenth count: the figure text of k * 0.1 is exactly k / 10 with one decimal, in the
//   English and the German number format, for every |k| below 10^15;
// - any double with any format, precision and digits: no crash, and the fixed forms round to
//   the asked decimals within half a unit of the last one;
// - any date and time fields: encoding and decoding give the fields back.

#include "FuzzSupport.h"
#include "data/Tarvixdata.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

using namespace toolkit;

// The integer syntax read with a wide accumulator. Empty: not an integer.
struct TParsed {
    bool Ok = false;
    __int128 Value = 0;
};

TParsed ParseInteger(std::string_view t) {
    TParsed p;
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        negative = t[i++] == '-';
    int base = 10;
    if (i < t.size() && t[i] == '$') {
        base = 16, ++i;
    } else if (t.size() - i >= 2 && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        base = 16, i += 2;
    }
    if (i == t.size())
        return p;
    const __int128 cap = static_cast<__int128>(1) << 70; // well past every range of interest
    __int128 v = 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return p;
        v = std::min(cap, v * base + digit);
    }
    p.Ok = true;
    p.Value = negative ? -v : v;
    return p;
}

void CheckText(std::string_view text) {
    const TParsed p = ParseInteger(text);
    const bool fits32 = p.Ok && p.Value >= std::numeric_limits<int32_t>::min() &&
                        p.Value <= std::numeric_limits<int32_t>::max();
    const bool fits64 = p.Ok && p.Value >= std::numeric_limits<int64_t>::min() &&
                        p.Value <= std::numeric_limits<int64_t>::max();

    int32_t v32 = 12345;
    FUZZ_CHECK(TryStrToInt(text, v32) == fits32);
    FUZZ_CHECK(fits32 ? v32 == p.Value : v32 == 12345);
    int64_t v64 = 12345;
    FUZZ_CHECK(TryStrToInt64(text, v64) == fits64);
    FUZZ_CHECK(fits64 ? v64 == p.Value : v64 == 12345);

    TTarvixData record;
    record.SerialNo = 77;
    record.Samples = {5};
    const TTarvixData before = record;
    const bool serialOk = fits64 && p.Value >= 0 && p.Value <= 4294967295LL;
    FUZZ_CHECK(record.DecodeSerialNo(text) == serialOk);
    if (serialOk) {
        FUZZ_CHECK(record.SerialNo == static_cast<uint32_t>(p.Value) && record.DataReceived);
        const QString shown = record.SerialNoText();
        FUZZ_CHECK(shown.size() >= 5 && shown.toULongLong() == record.SerialNo);
        FUZZ_CHECK(shown.size() == 5 || !shown.startsWith(QLatin1Char('0')));
    } else {
        FUZZ_CHECK(record.SerialNo == before.SerialNo && record.DataReceived == before.DataReceived);
    }

    const bool sampleOk = fits32 && p.Value <= 65535;
    FUZZ_CHECK(record.DecodeSample(text) == sampleOk);
    if (sampleOk) {
        FUZZ_CHECK(record.SampleCount() == 2);
        FUZZ_CHECK(record.Samples[1] == static_cast<int16_t>(static_cast<uint16_t>(p.Value & 0xFFFF)));
        FUZZ_CHECK(record.Sample(1) == record.Samples[1] / 10.0); // the double nearest to the tenths
    } else {
        FUZZ_CHECK(record.Samples == before.Samples);
    }
}

// k / 10 written out: the digits of |k| with a point before the last one, grouped by three.
QString Tenths(int64_t k, QChar point, const QString& group) {
    const uint64_t m = k < 0 ? 0 - static_cast<uint64_t>(k) : static_cast<uint64_t>(k);
    const std::string whole = std::to_string(m / 10);
    QString out;
    if (k < 0)
        out += QLatin1Char('-');
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out += group;
        out += QLatin1Char(whole[i]);
    }
    out += point;
    out += QLatin1Char(static_cast<char>('0' + m % 10));
    return out;
}

void CheckTenths(fuzz::TInput& in) {
    const int64_t k = in.Int<int64_t>(-999'999'999'999'999, 999'999'999'999'999);
    const double v = static_cast<double>(k) * 0.1;
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    static const QLocale german(QLocale::German, QLocale::Germany);
    FUZZ_CHECK(FloatToStrF(v, TFloatFormat::ffNumber, 15, 1, english) ==
               Tenths(k, QLatin1Char('.'), QStringLiteral(",")));
    FUZZ_CHECK(FloatToStrF(v, TFloatFormat::ffNumber, 15, 1, german) ==
               Tenths(k, QLatin1Char(','), QStringLiteral(".")));
    FUZZ_CHECK(FloatToStrF(v, TFloatFormat::ffFixed, 15, 1, english) ==
               Tenths(k, QLatin1Char('.'), QString()));
}

void CheckAnyDouble(fuzz::TInput& in) {
    double v;
    const uint64_t bits = in.Int<uint64_t>(0, UINT64_MAX);
    std::memcpy(&v, &bits, sizeof v);
    const auto format = static_cast<TFloatFormat>(in.Int<int>(0, 3));
    const int precision = in.Int<int>(-3, 24);
    const int digits = in.Int<int>(-3, 24);
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::French, QLocale::France)};
    const QLocale& locale = locales[in.Int<int>(0, 2)];
    const QString text = FloatToStrF(v, format, precision, digits, locale);
    FUZZ_CHECK(!text.isEmpty());

    // Fixed forms of values the precision can hold: exactly the asked decimals, rounded.
    const bool fixed = format == TFloatFormat::ffFixed || format == TFloatFormat::ffNumber;
    if (!fixed || !std::isfinite(v) || precision < 1 || precision > 15 || digits < 0 || digits > 15 ||
        std::fabs(v) >= std::pow(10.0, precision - 1))
        return;
    QString plain = text;
    if (format == TFloatFormat::ffNumber)
        plain.remove(locale.groupSeparator());
    const qsizetype point = plain.indexOf(locale.decimalPoint());
    FUZZ_CHECK(digits == 0 ? point < 0 : plain.size() - point - 1 == digits);
    plain.replace(locale.decimalPoint(), QStringLiteral("."));
    bool ok = false;
    const double back = plain.toDouble(&ok);
    FUZZ_CHECK(ok);
    // Half a unit of the last decimal, plus what taking `precision` significant digits first
    // may move the value.
    const double tolerance =
        0.5 * std::pow(10.0, -digits) + std::fabs(v) * (std::pow(10.0, 1 - precision) + 1e-15);
    FUZZ_CHECK(std::fabs(back - v) <= tolerance);
    FUZZ_CHECK(back != 0.0 || !text.startsWith(QLatin1Char('-'))); // no "-0.0"
}

void CheckDates(fuzz::TInput& in) {
    const unsigned year = in.Int<unsigned>(0, 10000), month = in.Int<unsigned>(0, 13),
                   day = in.Int<unsigned>(0, 32), hour = in.Int<unsigned>(0, 24),
                   minute = in.Int<unsigned>(0, 60), second = in.Int<unsigned>(0, 60),
                   msec = in.Int<unsigned>(0, 1000);
    TDateTime date = -1.5, time = -1.5;
    const bool dateOk = TryEncodeDate(year, month, day, date);
    const bool timeOk = TryEncodeTime(hour, minute, second, msec, time);
    FUZZ_CHECK(timeOk == (hour <= 23 && minute <= 59 && second <= 59 && msec <= 999));
    FUZZ_CHECK(dateOk || date == -1.5);
    FUZZ_CHECK(timeOk || time == -1.5);
    if (!dateOk || !timeOk)
        return;
    // Before 30 December 1899 the day count is negative and the time is its fraction's size.
    const TDateTime value = date < 0 ? date - time : date + time;
    unsigned y, mo, d, h, mi, s, ms;
    DecodeDate(value, y, mo, d);
    DecodeTime(value, h, mi, s, ms);
    FUZZ_CHECK(y == year && mo == month && d == day);
    FUZZ_CHECK(h == hour && mi == minute && s == second && ms == msec);
    FUZZ_CHECK(!DateTimeToStr(value).isEmpty());
}

void CheckAnyDate(fuzz::TInput& in) {
    double v;
    const uint64_t bits = in.Int<uint64_t>(0, UINT64_MAX);
    std::memcpy(&v, &bits, sizeof v);
    unsigned y, mo, d, h, mi, s, ms;
    DecodeDate(v, y, mo, d);
    DecodeTime(v, h, mi, s, ms);
    FUZZ_CHECK(y <= 9999 && mo <= 12 && d <= 31 && h <= 23 && mi <= 59 && s <= 59 && ms <= 999);
    FUZZ_CHECK((y == 0) == (mo == 0) && (y == 0) == (d == 0));
    (void)DateTimeToStr(v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::TInput in(data, size);
    switch (in.Byte() % 5) {
    case 0:
        CheckText(in.Rest());
        break;
    case 1:
        CheckTenths(in);
        break;
    case 2:
        CheckAnyDouble(in);
        break;
    case 3:
        CheckDates(in);
        break;
    default:
        CheckAnyDate(in);
        break;
    }
    return 0;
}
