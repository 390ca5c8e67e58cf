// The CSV export: exact text of small series, quoting, separators, number texts against
// std::to_chars, a large file read back by Python's csv module, and the semicolon type read
// back by LibreOffice Calc under a German locale.
#include "ExportTestSupport.h"
#include "files/CsvTable.h"
#include "files/Formats.h"
#include "files/SeriesDataText.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace exporttest;

namespace {

// Builds a series with the fixed column names "Time (s)" and "Force (N)", which the exact-text
// expectations below rely on; an empty list gives the names and no points.
TForceSeries SeriesOf(std::initializer_list<std::pair<double, double>> points) {
    TForceSeries series;
    series.TimeName = QStringLiteral("Time (s)");
    series.ForceName = QStringLiteral("Force (N)");
    for (const auto& [x, y] : points)
        AddPoint(series, x, y);
    return series;
}

// The reference text: std::to_chars with no format or precision writes the shortest text that
// reads back to the same double, as %f or %e, whichever is shorter, taking %f on a tie; 64 bytes
// hold any such text, and ptr marks its end.
std::string ToChars(double value) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Appending to an empty string leaves exactly the exporter's text for one number, with nothing
// before or after it.
std::string Formatted(double value) {
    std::string out;
    TSeriesDataText::AppendNumber(out, value);
    return out;
}

// The temporary folder is removed when this returns, so the bytes are read before that. A failed
// save is reported with its reason, and the comparison then fails on whatever ReadAll gives back.
QByteArray Export(const TForceSeries& series, char16_t separator, bool header, bool decimalComma = false) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    TSeriesDataText exporter(series);
    exporter.FieldSeparator = separator;
    exporter.DecimalComma = decimalComma;
    exporter.IncludeHeader = header;
    const TWriteResult result = exporter.SaveToFile(path);
    EXPECT_TRUE(result.Ok()) << result.Reason().toStdString();
    return ReadAll(path);
}

} // namespace

// Builds the points as i / 10 and sample / 10: times 0, 0.1, 0.2 and forces 1, 2, 3.
TEST(CsvExport, TheThreeSampleExampleIsTheHeaderAndThreeLines) {
    // Samples of 10, 20 and 30 tenths at 10 samples per second, as the display fills the series.
    TForceSeries series = SeriesOf({});
    const int16_t samples[] = {10, 20, 30};
    for (int i = 0; i < 3; ++i)
        AddPoint(series, double(i) / 10.0, double(samples[i]) / 10.0);
    // Whole values are written bare ("1", not "1.0"), and every line, the last one included, ends
    // in CR LF.
    EXPECT_EQ(Export(series, u',', true).toStdString(), "Time (s),Force (N)\r\n0,1\r\n0.1,2\r\n0.2,3\r\n");
}

// DecimalComma comes last and has a default, so only the two decimal-comma cases give it.
struct TLayoutCase {
    const char* Name;
    char16_t Separator;
    bool Header;
    const char* Expected;
    bool DecimalComma = false;
};

class CsvLayout : public testing::TestWithParam<TLayoutCase> {};

TEST_P(CsvLayout, WritesExactly) {
    // A zero, a negative fraction and a value with four whole digits: 1234.5 must come out with no
    // grouping mark.
    const TForceSeries series = SeriesOf({{0.0, -0.5}, {0.25, 1234.5}});
    EXPECT_EQ(Export(series, GetParam().Separator, GetParam().Header, GetParam().DecimalComma).toStdString(),
              GetParam().Expected);
}

// A field is quoted only when it holds the separator. With '.' as separator, "0" stays bare but
// "-0.5" is quoted. With '5', "-0.5" holds a 5 and is quoted. With a space, only the header names
// are quoted. With a decimal comma beside a comma separator, every number holding a comma is
// quoted and "0" stays bare.
INSTANTIATE_TEST_SUITE_P(
    Separators, CsvLayout,
    testing::Values(
        TLayoutCase{"CommaWithHeader", u',', true, "Time (s),Force (N)\r\n0,-0.5\r\n0.25,1234.5\r\n"},
        TLayoutCase{"CommaWithoutHeaderStartsWithTheFirstPoint", u',', false, "0,-0.5\r\n0.25,1234.5\r\n"},
        TLayoutCase{"TabByDefault", u'\t', true, "Time (s)\tForce (N)\r\n0\t-0.5\r\n0.25\t1234.5\r\n"},
        TLayoutCase{"SemicolonLeavesNumbersBare", u';', true,
                    "Time (s);Force (N)\r\n0;-0.5\r\n0.25;1234.5\r\n"},
        TLayoutCase{"PointSeparatorQuotesNumbersHoldingIt", u'.', true,
                    "Time (s).Force (N)\r\n0.\"-0.5\"\r\n\"0.25\".\"1234.5\"\r\n"},
        TLayoutCase{"DigitSeparatorQuotesNumbersHoldingIt", u'5', true,
                    "Time (s)5Force (N)\r\n05\"-0.5\"\r\n\"0.25\"5\"1234.5\"\r\n"},
        TLayoutCase{"SpaceSeparatorQuotesTheHeaderNames", u' ', true,
                    "\"Time (s)\" \"Force (N)\"\r\n0 -0.5\r\n0.25 1234.5\r\n"},
        TLayoutCase{"DecimalCommaBesideTheSemicolon", u';', true,
                    "Time (s);Force (N)\r\n0;-0,5\r\n0,25;1234,5\r\n", true},
        TLayoutCase{"DecimalCommaQuotesNumbersBesideTheComma", u',', false,
                    "0,\"-0,5\"\r\n\"0,25\",\"1234,5\"\r\n", true}),
    [](const testing::TestParamInfo<TLayoutCase>& info) { return std::string(info.param.Name); });

// Text is the field as UTF-16, and Expected is the UTF-8 bytes of that one field as it must be
// written.
struct TFieldCase {
    const char* Name;
    const char16_t* Text;
    const char* Expected;
};

class CsvField : public testing::TestWithParam<TFieldCase> {};

// The one CSV writer: a text field and the same bytes given as a number field quote alike.
TEST_P(CsvField, IsQuotedOnlyWhenNeeded) {
    // The QStringList row and the two-string row must give the same line, so both overloads are
    // checked against one expectation.
    const QString text = QString::fromUtf16(GetParam().Text);
    files::TCsvTable table;
    table.Row(QStringList{text, text});
    const std::string utf8 = text.toStdString();
    table.Row(utf8, utf8);
    // Each row is the expected field twice, joined by a comma and ended by CR LF, which is the
    // separator and line end that TCsvTable is expected to use.
    const std::string line = std::string(GetParam().Expected) + "," + GetParam().Expected + "\r\n";
    EXPECT_EQ(table.Bytes(), line + line);
}

// A quote inside a field is doubled and the whole field quoted: say "N" becomes "say ""N""". An
// empty field stays empty, with no quotes, so its row is ",\r\n".
INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CsvField,
    testing::Values(TFieldCase{"PlainNameStaysBare", u"Time (s)", "Time (s)"},
                    TFieldCase{"CommaIsQuoted", u"Force, peak", "\"Force, peak\""},
                    TFieldCase{"QuoteIsDoubledInsideQuotes", u"say \"N\"", "\"say \"\"N\"\"\""},
                    TFieldCase{"LineFeedIsQuoted", u"a\nb", "\"a\nb\""},
                    TFieldCase{"CarriageReturnIsQuoted", u"a\rb", "\"a\rb\""},
                    TFieldCase{"EmptyNameStaysEmpty", u"", ""},
                    TFieldCase{"NonAsciiIsUtf8", u"Kraft (\u00b5N) \u529b",
                               "Kraft (\xc2\xb5N) \xe5\x8a\x9b"}),
    [](const testing::TestParamInfo<TFieldCase>& info) { return std::string(info.param.Name); });

struct TNumberCase {
    const char* Name;
    double Value;
};

class CsvNumber : public testing::TestWithParam<TNumberCase> {};

// The text must equal to_chars, and each finite value is also parsed back and compared bit for
// bit, so -0 written as "0" would fail. Infinities and NaN are compared as text only.
TEST_P(CsvNumber, IsTheShortestRoundTripText) {
    const double value = GetParam().Value;
    const std::string text = Formatted(value);
    EXPECT_EQ(text, ToChars(value));
    if (std::isfinite(value)) {
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_TRUE(SameDouble(back, value)) << text;
    }
}

// Cases where the form changes. 10000 stays "10000", because "1e+04" is no shorter. 100000 becomes
// "1e+05" (5 characters against 6). 123400000 stays fixed, since "1.234e+08" also has 9
// characters. 0.001 is a tie and stays fixed, while 0.0001 becomes "1e-04". 0.1 + 0.2 needs 17
// significant digits. -3276.8 and 3276.7 are the int16 range in tenths.
INSTANTIATE_TEST_SUITE_P(
    EdgeValues, CsvNumber,
    testing::Values(TNumberCase{"Zero", 0.0}, TNumberCase{"NegativeZero", -0.0}, TNumberCase{"OneTenth", 0.1},
                    TNumberCase{"MinusOneTenth", -0.1}, TNumberCase{"PointThreeFromASum", 0.1 + 0.2},
                    TNumberCase{"LowestSample", -3276.8}, TNumberCase{"HighestSample", 3276.7},
                    TNumberCase{"WholeNumber", 42.0}, TNumberCase{"TenThousandStaysFixed", 10000.0},
                    TNumberCase{"HundredThousandTakesTheExponent", 100000.0},
                    TNumberCase{"MillionSecondsTakesTheExponent", 1e6},
                    TNumberCase{"DigitsBeforeZerosStayFixed", 123400000.0},
                    TNumberCase{"OneThousandth", 0.001}, TNumberCase{"OneTenThousandth", 0.0001},
                    TNumberCase{"Hundredths", 12.34}, TNumberCase{"Thousandths", -0.125},
                    TNumberCase{"OneThird", 1.0 / 3.0}, TNumberCase{"LargeTenths", 112589990684262.3},
                    TNumberCase{"AboveTheFastRange", 1125899906842624.5},
                    TNumberCase{"TwoToTheFiftyTwo", 4503599627370496.0}, TNumberCase{"Huge", 1e300},
                    TNumberCase{"Largest", std::numeric_limits<double>::max()},
                    TNumberCase{"SmallestNormal", std::numeric_limits<double>::min()},
                    TNumberCase{"Subnormal", 5e-324},
                    TNumberCase{"Infinity", std::numeric_limits<double>::infinity()},
                    TNumberCase{"MinusInfinity", -std::numeric_limits<double>::infinity()},
                    TNumberCase{"NotANumber", std::numeric_limits<double>::quiet_NaN()}),
    [](const testing::TestParamInfo<TNumberCase>& info) { return std::string(info.param.Name); });

// A fixed seed gives the same values on each run. The ranges go up to 2^53, the limit up to which
// every integer is exactly a double.
TEST(CsvNumber, DecimalValuesOfEveryScaleMatchToChars) {
    // Values of the kinds a test holds, and their neighbours one bit away (which are not
    // short decimals and must not be written as such).
    std::mt19937_64 random(7);
    int checked = 0;
    for (int scale : {1, 10, 100, 1000, 10000}) {
        for (int64_t range : {int64_t(100), int64_t(100000), int64_t(1) << 40, int64_t(1) << 53}) {
            std::uniform_int_distribution<int64_t> k(-range, range);
            for (int i = 0; i < 20000; ++i) {
                const double value = double(k(random)) / double(scale);
                // nextafter toward ±1e300 steps one unit in the last place up and down, so the
                // value's neighbours are checked as well.
                for (double v : {value, std::nextafter(value, 1e300), std::nextafter(value, -1e300)}) {
                    ASSERT_EQ(Formatted(v), ToChars(v)) << "value " << ToChars(v);
                    ++checked;
                }
            }
        }
    }
    // 5 scales × 4 ranges × 20000 values × 3 neighbours = 1,200,000. The count shows that every
    // loop ran to its end.
    EXPECT_EQ(checked, 5 * 4 * 20000 * 3);
}

TEST(CsvNumber, RandomBitPatternsMatchToChars) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 300000; ++i) {
        // Random 64-bit patterns reach every exponent, subnormals, both zeros, infinities and NaNs
        // of either sign. The failure message prints the raw bits so the case can be rebuilt.
        const double value = std::bit_cast<double>(random());
        ASSERT_EQ(Formatted(value), ToChars(value)) << "bits " << std::bit_cast<uint64_t>(value);
    }
}

TEST(CsvExport, HundredThousandRandomSamplesReadBackEqualByPythonCsv) {
    const QString python = QStringLiteral("/usr/bin/python3");
    // Python is looked for only at this fixed path. Without it the test is skipped, not failed.
    if (!QFileInfo::exists(python))
        GTEST_SKIP() << "/usr/bin/python3 is missing: the CSV read-back by Python's csv module is skipped";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Full-mantissa forces with wide exponents reach the exponent form and 17-digit texts that
    // tenths never produce.
    const TForceSeries series = MakeSeries(100000, 2024, TValues::FullDouble);
    const QString csvPath = dir.filePath(QStringLiteral("random.csv"));
    TSeriesDataText exporter(series);
    exporter.FieldSeparator = u',';
    exporter.IncludeHeader = true;
    const TWriteResult result = exporter.SaveToFile(csvPath);
    ASSERT_TRUE(result.Ok()) << result.Reason().toStdString();

    // The expected values, as raw little-endian doubles, x then y per point.
    QByteArray expected;
    // Writes the raw bytes of each double, time then force, in the host's byte order; the script
    // unpacks them with '<' as little-endian.
    for (size_t i = 0; i < series.Count(); ++i) {
        for (double v : {series.Time[i], series.Force[i]})
            expected.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    const QString valuesPath = dir.filePath(QStringLiteral("values.bin"));
    ASSERT_TRUE(WriteAll(valuesPath, expected));

    // newline='' lets the csv module handle the CR LF itself. Each field is compared as packed
    // bytes, so -0.0 against 0.0 and any last-bit difference count as mismatches. sys.exit with a
    // text ends the script with a non-zero status at the first mismatch.
    const char* script = R"(
import csv, struct, sys
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))
raw = open(sys.argv[2], 'rb').read()
values = struct.unpack('<%dd' % (len(raw) // 8), raw)
if rows[0] != ['Time (s)', 'Force (N)']:
    sys.exit('header %r' % rows[0])
if len(rows) - 1 != len(values) // 2:
    sys.exit('%d rows for %d points' % (len(rows) - 1, len(values) // 2))
for i, row in enumerate(rows[1:]):
    if len(row) != 2:
        sys.exit('row %d has %d fields' % (i + 1, len(row)))
    for j in range(2):
        if struct.pack('<d', float(row[j])) != struct.pack('<d', values[2 * i + j]):
            sys.exit('row %d field %d: %s is not %r' % (i + 1, j, row[j], values[2 * i + j]))
print('equal', len(rows) - 1)
)";
    QProcess process;
    // The script comes after -c, so the CSV path is sys.argv[1] and the values path is
    // sys.argv[2].
    process.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), csvPath, valuesPath});
    ASSERT_TRUE(process.waitForFinished(120000));
    // stderr is appended because sys.exit writes its message there, and it is shown when the exit
    // code check fails.
    const QString output =
        QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    // The exact output also proves the row count: 100000 points read back.
    EXPECT_EQ(output.trimmed().toStdString(), "equal 100000");
}

namespace {

// The cells of a flat ODF spreadsheet in order: a number as its value ("-0.5"), a text as
// "'" and its text.
QStringList FlatOdsCells(const QByteArray& xml, QString& error) {
    // Visits only the start elements of table:table-cell. A float cell gives its office:value
    // attribute, which is written in point notation whatever the locale, and its displayed text is
    // skipped. Cells of any other type get a leading "'". Cells with no value type (empty ones)
    // add nothing.
    QXmlStreamReader reader(xml);
    QStringList cells;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement ||
            reader.qualifiedName() != QLatin1String("table:table-cell"))
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        const auto type = a.value(QLatin1String("office:value-type"));
        if (type == QLatin1String("float")) {
            cells << a.value(QLatin1String("office:value")).toString();
            reader.skipCurrentElement();
        } else if (!type.isEmpty()) {
            cells << QLatin1Char('\'') +
                         reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    // When the sheet is missing, ReadAll returns text that is not XML, so the error is set and the
    // test stops with Calc's output.
    if (reader.hasError())
        error = reader.errorString();
    return cells;
}

} // namespace

TEST(CsvSemicolon, LibreOfficeUnderAGermanLocaleReadsTheNumbersBack) {
    // The test is skipped when soffice is not on the PATH.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "soffice is missing (apt install libreoffice-calc-nogui)";
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("test.csv"));
    // Whole, tenths, hundredths and thousands: a point would read as a thousands separator.
    const TForceSeries series = SeriesOf({{0.0, -3276.8}, {0.1, 1234.5}, {12.25, 0.5}, {100.0, 3276.7}});
    ASSERT_TRUE(ExportForceSeries(series, csv, TExportFormat::CsvSemicolon).Ok());

    QProcess calc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    // LC_ALL overrides every other LC_ variable, so the German decimal comma governs Calc's
    // reading of the numbers.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    calc.setProcessEnvironment(env);
    // Merged channels let readAll gather both streams for the failure messages.
    calc.setProcessChannelMode(QProcess::MergedChannels);
    // Semicolon, double quote, UTF-8, from line 1; the number format is the locale's.
    calc.start(soffice,
               {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                QStringLiteral("--headless"), QStringLiteral("--norestore"),
                QStringLiteral("--infilter=Text - txt - csv (StarCalc):59,34,76,1"),
                QStringLiteral("--convert-to"), QStringLiteral("fods"), QStringLiteral("--outdir"),
                dir.path(), csv});
    // Allows up to 180 s; a timeout fails the assertion.
    ASSERT_TRUE(calc.waitForFinished(180000));
    const QByteArray output = calc.readAll();
    const QByteArray sheet = ReadAll(dir.filePath(QStringLiteral("test.fods")));
    QString error;
    const QStringList cells = FlatOdsCells(sheet, error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString() << "\n" << output.toStdString();
    // Headers come back as texts and every value as a number equal to the exported one. In a
    // German locale, -3276.8 read as text or as grouped digits would show here.
    EXPECT_EQ(cells.join(QLatin1Char('|')).toStdString(),
              "'Time (s)|'Force (N)|0|-3276.8|0.1|1234.5|12.25|0.5|100|3276.7")
        << output.toStdString();
}
