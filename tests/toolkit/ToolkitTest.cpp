/*
 * Checks the toolkit's number, date, integer, path and text helpers against tables of expected
 * results. Each table feeds a parameterized gtest suite whose case names come from the rows' name
 * fields. Number formatting and decimal input are tried in several fixed locales; date serials are
 * encoded, decoded and written as text; and the fast figure formatter is compared with FloatToStrF
 * over tens of thousands of values. Further tests cover CSV quoting, turning bad_alloc into a
 * result, binding calls from a library against libc, and escaping control characters for display.
 * main makes a QCoreApplication before any test runs.
 */
#include "toolkit/Toolkit.h"
#include "toolkit/LateLibrary.h"
#include "toolkit/Result.h"

#include <QCoreApplication>
#include <QDate>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <new>

using namespace toolkit;

namespace {

// Fixed locales, so the expected texts do not depend on the locale of the machine running the
// tests.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

// One FloatToStrF case: the value, the format, the number of digits after the mark, the locale,
// and the exact text expected.
struct NumberCase {
    const char* name;
    double value;
    TFloatFormat format;
    int digits;
    const QLocale* locale;
    const char* expected;
};

const NumberCase NumberCases[] = {
    {"OnePointOneFiveRoundsUpThoughBinaryIsBelow", 0.15, TFloatFormat::ffNumber, 1, &English, "0.2"},
    {"NegativeHalfRoundsAwayFromZero", -1.45, TFloatFormat::ffNumber, 1, &English, "-1.5"},
    {"OneFifteenRoundsUpAtFifteenDigits", 1.15, TFloatFormat::ffNumber, 1, &English, "1.2"},
    {"ThreeTenthsSumDropsBinaryNoise", 0.1 * 3, TFloatFormat::ffNumber, 1, &English, "0.3"},
    {"EnglishGroupsThousandsWithComma", 1234.56, TFloatFormat::ffNumber, 1, &English, "1,234.6"},
    {"GermanGroupsThousandsWithFullStop", 1234.56, TFloatFormat::ffNumber, 1, &German, "1.234,6"},
    {"MillionsGetTwoGroupSeparators", 1234567.25, TFloatFormat::ffNumber, 1, &English, "1,234,567.3"},
    {"CarryRunsIntoANewGroup", 999.95, TFloatFormat::ffNumber, 1, &English, "1,000.0"},
    {"LargestSampleForce", 3276.7, TFloatFormat::ffNumber, 1, &English, "3,276.7"},
    {"SmallestSampleForce", -3276.8, TFloatFormat::ffNumber, 1, &German, "-3.276,8"},
    {"ZeroHasOneDecimal", 0.0, TFloatFormat::ffNumber, 1, &English, "0.0"},
    {"TinyNegativeShowsNoMinusZero", -0.04, TFloatFormat::ffNumber, 1, &English, "0.0"},
    {"TinyValueRoundsToZero", 1e-20, TFloatFormat::ffNumber, 1, &English, "0.0"},
    {"ZeroDigitsRoundsHalfAway", 2.5, TFloatFormat::ffNumber, 0, &English, "3"},
    {"TwoDigitsPadsWithZeros", 7.0, TFloatFormat::ffNumber, 2, &German, "7,00"},
    {"FixedHasNoGroupSeparator", 1234.56, TFloatFormat::ffFixed, 1, &English, "1234.6"},
    {"FixedTooWideForPrecisionTurnsGeneral", 1e20, TFloatFormat::ffFixed, 1, &English, "1E+20"},
    {"GeneralDropsTrailingZeros", 2.5, TFloatFormat::ffGeneral, 0, &German, "2,5"},
    {"ExponentShowsPrecisionDigits", -1234.5, TFloatFormat::ffExponent, 2, &English, "-1.23450000000000E+03"},
};

// No fixture state; each case comes from GetParam.
class FloatToStrFTest : public testing::TestWithParam<NumberCase> {};

// The precision is fixed at 15 for every row. In ExponentShowsPrecisionDigits, 15 significant
// digits give one leading digit and 14 decimals: -1.23450000000000E+03. In FixedTooWide, 1e20 has
// 21 integer digits, more than 15, so the general form is expected.
TEST_P(FloatToStrFTest, FormatsAsExpected) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(FloatToStrF(c.value, c.format, 15, c.digits, *c.locale).toStdString(), c.expected);
}

// The lambda names each instance after its row, so a failure reports, for example,
// Cases/FloatToStrFTest.NegativeHalfRoundsAwayFromZero.
INSTANTIATE_TEST_SUITE_P(Cases, FloatToStrFTest, testing::ValuesIn(NumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

// FigureText takes no locale, so this test switches the process-wide default locale.
TEST(FigureText, FollowsTheDefaultLocale) {
    // A default-constructed QLocale holds the current default; it is put back before the
    // expectations run, so later tests see the default locale they started with.
    const QLocale saved;
    QLocale::setDefault(German);
    const QString german = FigureText(-1234.45);
    QLocale::setDefault(English);
    const QString english = FigureText(-1234.45);
    QLocale::setDefault(saved);
    EXPECT_EQ(german.toStdString(), "-1.234,5");
    EXPECT_EQ(english.toStdString(), "-1,234.5");
}

// A calendar date and the serial it must encode to; valid is false when TryEncodeDate must refuse
// it.
struct DateCase {
    const char* name;
    unsigned year, month, day;
    bool valid;
    double serial;
};

// Serials count days from 30 December 1899, so 31 December is 1 and 1 January 1900 is 2. Years 1
// to 9999 are accepted; 1900 is not a leap year.
const DateCase DateCases[] = {
    {"EpochIsDayZero", 1899, 12, 30, true, 0},
    {"FirstOf1900IsDayTwo", 1900, 1, 1, true, 2},
    {"ExampleDownloadDay", 2011, 3, 5, true, 40607},
    {"LeapDayOf2000", 2000, 2, 29, true, 36585},
    {"FirstDayOfYearOne", 1, 1, 1, true, -693593},
    {"LastDayOfYear9999", 9999, 12, 31, true, 2958465},
    {"ThirtyFirstOfAprilIsRefused", 2011, 4, 31, false, 0},
    {"LeapDayOfCommonYearIsRefused", 2011, 2, 29, false, 0},
    {"LeapDayOf1900IsRefused", 1900, 2, 29, false, 0},
    {"YearZeroIsRefused", 0, 1, 1, false, 0},
    {"Year10000IsRefused", 10000, 1, 1, false, 0},
    {"MonthThirteenIsRefused", 2011, 13, 1, false, 0},
    {"DayZeroIsRefused", 2011, 1, 0, false, 0},
};

// Each valid row is checked in both directions: the encode result, then DecodeDate back to the
// same fields.
class EncodeDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(EncodeDateTest, EncodesAndDecodesBack) {
    const DateCase& c = GetParam();
    TDateTime value = 12345.5; // must stay untouched on failure
    ASSERT_EQ(TryEncodeDate(c.year, c.month, c.day, value), c.valid);
    if (!c.valid) {
        EXPECT_EQ(value, 12345.5);
        return;
    }
    // Exact equality is used, since a whole-day serial is an integer that a double holds exactly.
    EXPECT_EQ(value, c.serial);
    unsigned y, m, d;
    DecodeDate(value, y, m, d);
    EXPECT_EQ(y, c.year);
    EXPECT_EQ(m, c.month);
    EXPECT_EQ(d, c.day);
}

INSTANTIATE_TEST_SUITE_P(Cases, EncodeDateTest, testing::ValuesIn(DateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each call exceeds exactly one field by one (24 h, 60 min, 60 s, 1000 ms). None of them may
// change t, and 18:00 must give 18/24 = 0.75.
TEST(EncodeTime, RefusesEachFieldJustOutOfRange) {
    TDateTime t = 0.5;
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, t));
    EXPECT_FALSE(TryEncodeTime(0, 60, 0, 0, t));
    EXPECT_FALSE(TryEncodeTime(0, 0, 60, 0, t));
    EXPECT_FALSE(TryEncodeTime(0, 0, 0, 1000, t));
    EXPECT_EQ(t, 0.5);
    ASSERT_TRUE(TryEncodeTime(18, 0, 0, 0, t));
    EXPECT_EQ(t, 0.75);
}

TEST(DecodeTime, EveryMillisecondOfADaySurvivesTheRoundTripThroughADate) {
    // Steps through the day at a stride that visits every hour, minute, second and many
    // millisecond values, on a recent date where double precision is tightest.
    TDateTime day;
    // 5 March 2011 is serial 40607. At that size the fraction keeps fewer bits than near zero, so
    // millisecond rounding is tested where it is hardest.
    ASSERT_TRUE(TryEncodeDate(2011, 3, 5, day));
    // 86,400,000 ms is one day; the stride gives about 10,900 time points.
    for (int64_t ms = 0; ms < 86'400'000; ms += 7'919) {
        const auto h = static_cast<unsigned>(ms / 3'600'000);
        const auto mi = static_cast<unsigned>(ms / 60'000 % 60), s = static_cast<unsigned>(ms / 1000 % 60);
        const auto mss = static_cast<unsigned>(ms % 1000);
        TDateTime t;
        ASSERT_TRUE(TryEncodeTime(h, mi, s, mss, t));
        unsigned y, mo, d, h2, mi2, s2, ms2;
        // The date and the time are decoded from the same summed value; a rounding slip near the
        // end of a day would show as a wrong date as well as a wrong time.
        DecodeDate(day + t, y, mo, d);
        DecodeTime(day + t, h2, mi2, s2, ms2);
        // ASSERT stops the loop at the first mismatch instead of reporting thousands, and the
        // streamed millisecond names the failing point.
        ASSERT_EQ(std::tie(y, mo, d), std::make_tuple(2011u, 3u, 5u)) << "at millisecond " << ms;
        ASSERT_EQ(std::tie(h2, mi2, s2, ms2), std::tie(h, mi, s, mss)) << "at millisecond " << ms;
    }
}

TEST(DecodeDate, LastFractionOfADayRollsOverToTheNextDay) {
    unsigned y, m, d, h, mi, s, ms;
    // 1e-11 of a day is about 0.000864 ms before midnight, well under half a millisecond. The test
    // expects both decoders to round into 6 March at 00:00:00.000 and to agree with each other.
    const TDateTime almostMidnight = 40607.0 + 0.99999999999; // 23:59:59.99999...
    DecodeDate(almostMidnight, y, m, d);
    DecodeTime(almostMidnight, h, mi, s, ms);
    EXPECT_EQ(std::tie(y, m, d), std::make_tuple(2011u, 3u, 6u));
    EXPECT_EQ(std::tie(h, mi, s, ms), std::make_tuple(0u, 0u, 0u, 0u));
}

TEST(DecodeDate, NegativeValueTakesTheFractionAsTimeOfDay) {
    unsigned y, m, d, h, mi, s, ms;
    // The whole part -1 gives 29 December 1899, one day before the epoch. The fraction's
    // magnitude, 0.25 × 24, gives 06:00, not 18:00.
    DecodeDate(-1.25, y, m, d);
    DecodeTime(-1.25, h, mi, s, ms);
    EXPECT_EQ(std::tie(y, m, d), std::make_tuple(1899u, 12u, 29u));
    EXPECT_EQ(std::tie(h, mi, s, ms), std::make_tuple(6u, 0u, 0u, 0u));
}

// One DateTimeToStr case: the locale to write in, the serial, and the text expected.
struct DateTimeTextCase {
    const char* name;
    const QLocale* locale;
    double value;
    const char* expected;
};

// QLocale::c() is the C locale, whose expected text has no time zone in it.
const QLocale CLocale = QLocale::c();
const QLocale British(QLocale::English, QLocale::UnitedKingdom);
const QLocale Korean(QLocale::Korean, QLocale::SouthKorea);
const QLocale Spanish(QLocale::Spanish, QLocale::Spain);
const QLocale French(QLocale::French, QLocale::France);
// 5 March 2011 14:07:09.250; 40607 is midnight of that day. A two-digit year of the locale's
// short date is widened to four digits; a four-digit one stays as it is.
const DateTimeTextCase DateTimeTextCases[] = {
    {"EnglishShortDateAndLongTime", &English, 40607.588301504629, "3/5/2011 2:07:09 PM"},
    {"GermanShortDateAndLongTime", &German, 40607.588301504629, "05.03.2011 14:07:09"},
    {"CLocaleHasNoTimeZone", &CLocale, 40607.588301504629, "5 Mar 2011 14:07:09"},
    {"BritishFourDigitYearStays", &British, 40607.588301504629, "05/03/2011 14:07:09"},
    {"KoreanYearFirstIsWidened", &Korean, 40607.0, "2011. 3. 5."},
    {"SpanishZoneInBracketsLeavesNoBrackets", &Spanish, 40607.588301504629, "5/3/2011 14:07:09"},
    {"FrenchZoneAfterTheTimeGoesWithItsBlank", &French, 40607.588301504629, "05/03/2011 14:07:09"},
    {"MidnightLeavesOutTheTime", &German, 40607.0, "05.03.2011"},
    {"OneMillisecondPastMidnightKeepsTheTime", &German, 40607.0 + 1.0 / 86'400'000, "05.03.2011 00:00:00"},
};

// The rows are checked in their own locales through DateTimeToStr's locale argument; the default
// locale is not touched.
class DateTimeToStrTest : public testing::TestWithParam<DateTimeTextCase> {};

// An exact midnight serial drops the time part. Adding 1.0/86'400'000, one millisecond, keeps it,
// written as 00:00:00 because the text has no milliseconds.
TEST_P(DateTimeToStrTest, WritesDateAndTime) {
    const DateTimeTextCase& c = GetParam();
    EXPECT_EQ(DateTimeToStr(c.value, *c.locale).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DateTimeToStrTest, testing::ValuesIn(DateTimeTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The date is read before and after Now, so a run that crosses midnight still passes with either
// day.
TEST(NowTest, IsTodayInLocalTime) {
    const QDate before = QDate::currentDate();
    unsigned y, m, d;
    DecodeDate(Now(), y, m, d);
    const QDate after = QDate::currentDate();
    const QDate got(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
    EXPECT_TRUE(got == before || got == after) << got.toString(Qt::ISODate).toStdString();
}

// One integer text with the expected outcome of both parsers: whether the 32-bit and 64-bit
// versions accept it, and the value each must give.
struct IntCase {
    const char* name;
    const char* text;
    bool ok32;
    int32_t value32;
    bool ok64;
    int64_t value64;
};

// Hex is accepted with a $ or 0x prefix, with an optional sign in front. $FFFFFFFF (4294967295)
// fits only the 64-bit parser and is not wrapped to -1. Blanks, fractions, a hex digit without a
// prefix, and a second sign are all refused.
const IntCase IntCases[] = {
    {"Zero", "0", true, 0, true, 0},
    {"NegativeDecimal", "-5", true, -5, true, -5},
    {"PlusSign", "+7", true, 7, true, 7},
    {"LargestInt32", "2147483647", true, INT32_MAX, true, INT32_MAX},
    {"SmallestInt32", "-2147483648", true, INT32_MIN, true, INT32_MIN},
    {"JustAboveInt32", "2147483648", false, 0, true, 2147483648LL},
    {"JustBelowInt32", "-2147483649", false, 0, true, -2147483649LL},
    {"LargestInt64", "9223372036854775807", false, 0, true, INT64_MAX},
    {"SmallestInt64", "-9223372036854775808", false, 0, true, INT64_MIN},
    {"JustAboveInt64", "9223372036854775808", false, 0, false, 0},
    {"DollarHex", "$FF", true, 255, true, 255},
    {"ZeroXHex", "0x1f", true, 31, true, 31},
    {"NegativeHex", "-$10", true, -16, true, -16},
    {"HexAboveInt32", "$FFFFFFFF", false, 0, true, 4294967295LL},
    {"Empty", "", false, 0, false, 0},
    {"SignAlone", "-", false, 0, false, 0},
    {"DollarAlone", "$", false, 0, false, 0},
    {"ZeroXAlone", "0x", false, 0, false, 0},
    {"Fraction", "1.5", false, 0, false, 0},
    {"LeadingBlank", " 5", false, 0, false, 0},
    {"TrailingBlank", "5 ", false, 0, false, 0},
    {"TrailingLetter", "12a", false, 0, false, 0},
    {"HexDigitInDecimal", "1F", false, 0, false, 0},
    {"TwoSigns", "--5", false, 0, false, 0},
};

class StrToIntTest : public testing::TestWithParam<IntCase> {};

// 4242 is a sentinel: a refused text must leave the output untouched, and an accepted one must
// replace it.
TEST_P(StrToIntTest, AcceptsOnlyWholeIntegersInRange) {
    const IntCase& c = GetParam();
    int32_t v32 = 4242;
    int64_t v64 = 4242;
    EXPECT_EQ(TryStrToInt(c.text, v32), c.ok32);
    EXPECT_EQ(v32, c.ok32 ? c.value32 : 4242);
    EXPECT_EQ(TryStrToInt64(c.text, v64), c.ok64);
    EXPECT_EQ(v64, c.ok64 ? c.value64 : 4242);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrToIntTest, testing::ValuesIn(IntCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One path with the file name, extension (dot included) and base name expected from it.
struct PathCase {
    const char* name;
    const char* path;
    const char* fileName;
    const char* ext;
    const char* base;
};

// Only a dot after the last slash starts an extension. A path ending in a slash has an empty name,
// extension and base. Non-ASCII names split the same way.
const PathCase PathCases[] = {
    {"FullPath", "/home/u/Tests/Car 7.PED", "Car 7.PED", ".PED", "Car 7"},
    {"TwoDots", "a.b.PED", "a.b.PED", ".PED", "a.b"},
    {"NoExtension", "/tmp/Untitled", "Untitled", "", "Untitled"},
    {"DotInFolderOnly", "/tmp/dir.x/file", "file", "", "file"},
    {"TrailingSlash", "/tmp/dir/", "", "", ""},
    {"NonAsciiName", "/daten/Prüfung 日本.ped", "Prüfung 日本.ped", ".ped", "Prüfung 日本"},
};

class PathTest : public testing::TestWithParam<PathCase> {};

// The three helpers are checked on the same path, so they must agree on where the name and
// extension begin.
TEST_P(PathTest, SplitsAtTheLastSlashAndDot) {
    const PathCase& c = GetParam();
    const QString path = QString::fromUtf8(c.path);
    EXPECT_EQ(ExtractFileName(path).toStdString(), c.fileName);
    EXPECT_EQ(ExtractFileExt(path).toStdString(), c.ext);
    EXPECT_EQ(FileNameWithoutExt(path).toStdString(), c.base);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathTest, testing::ValuesIn(PathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The fast formatter must give FigureText's texts exactly, in every locale, for the values a
// test holds (tenths, times at any rate) and for any other value.

struct DecimalInputCase {
    const char* name;
    const char* text;
    const QLocale* locale;
    TDecimalInput expected;
    double value; // when a number
};

// A point is accepted in every locale; the locale's comma mark is accepted only where the locale
// uses it. Group separators, exponents and units are refused. Texts that could still become a
// number while typing (empty, a lone minus, a trailing mark) are Partial, not Invalid.
const DecimalInputCase DecimalInputCases[] = {
    {"GermanDecimalComma", "12,5", &German, TDecimalInput::Number, 12.5},
    {"PointTakenInGermanToo", "12.5", &German, TDecimalInput::Number, 12.5},
    {"FrenchDecimalComma", "-3,25", &French, TDecimalInput::Number, -3.25},
    {"EnglishPoint", " 45.3 ", &English, TDecimalInput::Number, 45.3},
    {"CommaIsNoDecimalMarkInEnglish", "12,5", &English, TDecimalInput::Invalid, 0},
    {"GroupedThousandsRefusedInEnglish", "45,300", &English, TDecimalInput::Invalid, 0},
    {"GroupedThousandsRefusedInGerman", "45.300,5", &German, TDecimalInput::Invalid, 0},
    {"TwoMarks", "1.2.3", &English, TDecimalInput::Invalid, 0},
    {"MinusInside", "4-5", &English, TDecimalInput::Invalid, 0},
    {"Exponent", "1e5", &English, TDecimalInput::Invalid, 0},
    {"Letters", "12 km", &English, TDecimalInput::Invalid, 0},
    {"EmptyIsPartial", "", &English, TDecimalInput::Partial, 0},
    {"LoneMinusIsPartial", "-", &German, TDecimalInput::Partial, 0},
    {"TrailingMarkIsPartial", "12,", &German, TDecimalInput::Partial, 0},
    {"LeadingMark", ",5", &German, TDecimalInput::Number, 0.5},
};

// Each row checks the reading of one text, and for numbers also the round trip through
// DecimalInputText.
class DecimalInputTest : public testing::TestWithParam<DecimalInputCase> {};

TEST_P(DecimalInputTest, ReadsWhatTheLocaleWritesAndAPointOnly) {
    const DecimalInputCase& c = GetParam();
    // -99 is a sentinel that ReadDecimalInput must leave unchanged unless it returns Number.
    double value = -99;
    EXPECT_EQ(ReadDecimalInput(QString::fromUtf8(c.text), *c.locale, value), c.expected);
    if (c.expected == TDecimalInput::Number) {
        EXPECT_DOUBLE_EQ(value, c.value);
        // Shown again in the field, the value reads back as itself.
        double again = -99;
        // The value is written back with DecimalInputText in the same locale and read again; it
        // must give the same number, so what the field shows can be re-entered unchanged.
        EXPECT_EQ(ReadDecimalInput(DecimalInputText(value, *c.locale), *c.locale, again),
                  TDecimalInput::Number);
        EXPECT_DOUBLE_EQ(again, c.value);
    } else {
        EXPECT_EQ(value, -99) << "no value for a text that is none";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalInputTest, testing::ValuesIn(DecimalInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whole seconds end the text. A non-zero millisecond part is appended as a point and three digits,
// so 250 ms gives .250.
TEST(DateTimeToIso, SecondsAlwaysMillisecondsWhenThereAreAny) {
    TDateTime date = 0, time = 0, late = 0;
    ASSERT_TRUE(TryEncodeDate(2024, 6, 3, date));
    ASSERT_TRUE(TryEncodeTime(9, 5, 7, 0, time));
    EXPECT_EQ(DateTimeToIso(date + time), "2024-06-03T09:05:07");
    ASSERT_TRUE(TryEncodeTime(23, 59, 59, 250, late));
    EXPECT_EQ(DateTimeToIso(date + late), "2024-06-03T23:59:59.250");
}

// DecimalInputText uses the locale's mark but no grouping and no exponent, so 1e8 prints in full.
// Negative zero prints as 0 without a sign.
TEST(DecimalInputText, LocaleMarkWithoutGroupingOrExponent) {
    EXPECT_EQ(DecimalInputText(45300, German), "45300");
    EXPECT_EQ(DecimalInputText(12.5, German), "12,5");
    EXPECT_EQ(DecimalInputText(1e8, English), "100000000");
    EXPECT_EQ(DecimalInputText(-0.0, English), "0");
}

// The fast formatter must match FloatToStrF with 1 digit and precision 15 exactly; the fixed list
// covers zeros of both signs, halves, carries, values beyond 1e13, thirds and a tiny value.
TEST(FigureFormatter, GivesFigureTextsInEveryLocale) {
    std::vector<double> values{0.0,  -0.0, 0.05,        -0.05,   0.15,   0.25,      999.95,    1e13,  -1e13,
                               1e14, 1e20, 123456789.1, -3276.8, 3276.7, 1.0 / 3.0, 2.0 / 3.0, 1e-300};
    // Every seventh tenth from -4000.0 to 4000.0 covers the range of the force rows above, -3276.8
    // to 3276.7.
    for (int k = -40000; k <= 40000; k += 7)
        values.push_back(k / 10.0);
    // Quotients i/rate give values spaced the way times at those rates would be.
    for (int rate : {1, 3, 7, 10, 100, 1000})
        for (int i = 0; i < 3000; i += 13)
            values.push_back(static_cast<double>(i) / rate);
    // Each locale builds its formatter once and reuses it for every value; ASSERT stops at the
    // first difference and reports the locale and the value.
    for (const char* name : {"en_US", "de_DE", "fr_FR", "hi_IN"}) {
        const QLocale locale{QString::fromLatin1(name)};
        const toolkit::TFigureFormatter formatter(locale);
        for (double v : values)
            ASSERT_EQ(formatter.Text(v),
                      toolkit::FloatToStrF(v, toolkit::TFloatFormat::ffNumber, 15, 1, locale))
                << name << " " << v;
    }
}

} // namespace

// The QCoreApplication lives for the whole of RUN_ALL_TESTS; InitGoogleTest then reads the gtest
// options from the command line.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

namespace {

// The one CSV quoting (its RFC 4180 cases are in the series export's tests): the separator in
// use decides, quoting can be asked for, and a line joins its fields.
TEST(CsvField, FollowsTheSeparatorAndQuotesWhenAsked) {
    // One CsvField call: the text, the separator in use, whether quoting is forced, and the field
    // expected.
    struct TRow {
        const char* Text;
        char Separator;
        bool Always;
        const char* Expected;
    };
    // "1,5" stays bare with a ';' separator because a comma is not the separator there; "a;b" is
    // quoted. Forced quoting wraps even plain text, and quotes inside are doubled.
    const TRow rows[] = {
        {"1,5", ';', false, "1,5"},
        {"a;b", ';', false, "\"a;b\""},
        {"plain", ',', true, "\"plain\""},
        {"say \"hi\"", ',', true, "\"say \"\"hi\"\"\""},
    };
    for (const TRow& row : rows)
        EXPECT_EQ(toolkit::CsvField(QString::fromUtf8(row.Text), QLatin1Char(row.Separator), row.Always)
                      .toStdString(),
                  row.Expected)
            << row.Text;
    // CsvLine joins with commas, quotes the field holding a comma, and leaves an empty last field
    // as a trailing comma.
    EXPECT_EQ(toolkit::CsvLine({QStringLiteral("a"), QStringLiteral("b,c"), QString()}).toStdString(),
              "a,\"b,c\",");
}

} // namespace

namespace {

// A result code used only by this test; NoMemory is the code GuardMemory is told to report.
enum class TStepCode { Ok, Refused, NoMemory };

// Memory running out inside a step is its result, whatever the step returns otherwise; other
// results pass through untouched.
TEST(GuardMemory, TurnsRunningOutOfMemoryIntoTheGivenResult) {
    // Each row is a step, the code and errno expected from GuardMemory, and a label for failure
    // messages. Success is expected with code Ok and error 0; Failure passes its code and EINVAL
    // through.
    const struct {
        const char* Step;
        std::function<toolkit::TResult<TStepCode>()> Work;
        TStepCode Code;
        int Error;
    } rows[] = {
        {"done", [] { return toolkit::TResult<TStepCode>::Success(); }, TStepCode::Ok, 0},
        {"refused", [] { return toolkit::TResult<TStepCode>::Failure(TStepCode::Refused, EINVAL); },
         TStepCode::Refused, EINVAL},
        {"out of memory", []() -> toolkit::TResult<TStepCode> { throw std::bad_alloc(); },
         TStepCode::NoMemory, ENOMEM},
    };
    for (const auto& row : rows) {
        // Only a bad_alloc thrown by the step is turned into NoMemory with ENOMEM; other results
        // come back as the step made them.
        const toolkit::TResult<TStepCode> result = toolkit::GuardMemory(TStepCode::NoMemory, row.Work);
        EXPECT_EQ(result.Code, row.Code) << row.Step;
        EXPECT_EQ(result.Error, row.Error) << row.Step;
    }
    // WithinMemory returns true when the call finishes and false when it throws bad_alloc; ran
    // reaching 2 shows both calls ran.
    int ran = 0;
    EXPECT_TRUE(toolkit::WithinMemory([&] { ++ran; }));
    EXPECT_FALSE(toolkit::WithinMemory([&] {
        ++ran;
        throw std::bad_alloc();
    }));
    EXPECT_EQ(ran, 2);
}

// A library opened on first use: what a missing library or call reports, and that every call
// is bound when all are there.
TEST(LateLibrary, BindsEveryCallOrSaysWhyNot) {
    using Strlen = size_t (*)(const char*);
    // The text expected for a missing call, with %1 filled by the call's name, as the second row's
    // expected reason shows.
    const QString missing = QStringLiteral("no \"%1\"");
    const struct {
        const char* Library;
        const char* Second; // a call besides strlen
        const char* Reason; // nullptr: bound; "" : the loader's own words
    } cases[] = {
        {"libc.so.6", "strnlen", nullptr},
        {"libc.so.6", "no_such_call_here", "no \"no_such_call_here\""},
        {"libno-such-library.so.1", "strnlen", ""},
    };
    // SCOPED_TRACE adds the library and call names to any failure inside this iteration.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Library + std::string(" ") + c.Second);
        Strlen first = nullptr;
        void* second = nullptr;
        // Each LateCall pairs a function pointer with a symbol name. The returned text is empty
        // when every call is bound, and otherwise gives the reason.
        const QString reason = toolkit::OpenLateLibrary(
            c.Library, {toolkit::LateCall(first, "strlen"), toolkit::LateCall(second, c.Second)}, missing);
        // With all calls bound, strlen is called through the pointer to prove the binding is real:
        // "four" gives 4.
        if (!c.Reason) {
            EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first("four"), 4u);
            EXPECT_NE(second, nullptr);
        } else if (*c.Reason) {
            EXPECT_EQ(reason, QString::fromLatin1(c.Reason));
        } else {
            // A library that cannot be opened leaves the first pointer null, and the loader's
            // message must name the library.
            EXPECT_TRUE(reason.contains(QStringLiteral("libno-such-library.so.1"))) << reason.toStdString();
            EXPECT_EQ(first, nullptr);
        }
    }
}

} // namespace

namespace {
// One ShownText case: the raw text, how it is shown by default, and how it is shown when line
// breaks are kept.
struct ShownCase {
    const char16_t* text;
    const char* shown;
    const char* keepingLines; // with keepLineBreaks
};
const ShownCase ShownCases[] = {
    {u"plain Ä 𝄞 text\\", "plain Ä 𝄞 text\\", "plain Ä 𝄞 text\\"},
    {u"C-1\nVerdict: Pass", "C-1\\nVerdict: Pass", "C-1\nVerdict: Pass"},
    {u"a\r\tb", "a\\r\\tb", "a\\r\tb"},
    {u"\x1b[2Jx\x7f\x01", "\\x1b[2Jx\\x7f\\x01", "\\x1b[2Jx\\x7f\\x01"},
    {u"next\u0085line\u2028sep\u2029para", "next\\u0085line\\u2028sep\\u2029para",
     "next\\u0085line\\u2028sep\\u2029para"},
    {u"\u202Eevil\u2066", "\\u202eevil\\u2066", "\\u202eevil\\u2066"},
};
} // namespace

// Every row is checked in both modes, with the default rendering streamed to identify the failing
// row.
TEST(ShownText, EscapesEveryControlCharacter) {
    for (const ShownCase& c : ShownCases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(toolkit::ShownText(text), QString::fromUtf8(c.shown)) << c.shown;
        EXPECT_EQ(toolkit::ShownText(text, true), QString::fromUtf8(c.keepingLines)) << c.shown;
    }
}
