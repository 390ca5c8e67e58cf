/*
 * Checks how the downloaded-test record TTarvixData parses the sensor's texts, formats its serial
 * number and file name, and derives forces and figures, mostly through table-driven GoogleTest
 * cases. Each parameterised suite pairs a table of named cases with a TEST_P body and an
 * INSTANTIATE_TEST_SUITE_P call whose lambda turns the case's name into the test's name. The
 * decode tests first seed the record with a sentinel (serial 777, sample 7). A refused text must
 * then leave the record as it was, and an accepted one must set DataReceived. The last tests cover
 * Clear, assignment and SetDownloadTime.
 */
#include "data/Tarvixdata.h"

#include <gtest/gtest.h>

namespace {

// One text given to DecodeSerialNo, whether it must be accepted, and the serial number it should
// leave behind; value is ignored for refused cases.
struct SerialCase {
    const char* name;
    const char* text;
    bool accepted;
    uint32_t value;
};

// The edges of uint32_t: 4294967295 is the largest accepted and one more is refused. A sign, an
// empty text and any non-digit, a trailing colon included, are refused too.
const SerialCase SerialCases[] = {
    {"ZeroIsAccepted", "0", true, 0},
    {"LargestIsAccepted", "4294967295", true, 4294967295u},
    {"PlainNumberIsAccepted", "12345", true, 12345},
    {"OneAboveLargestIsRefused", "4294967296", false, 0},
    {"MinusOneIsRefused", "-1", false, 0},
    {"EmptyIsRefused", "", false, 0},
    {"LetterIsRefused", "12A45", false, 0},
    {"TrailingColonIsRefused", "12345:", false, 0},
};

class DecodeSerialNoTest : public testing::TestWithParam<SerialCase> {};

TEST_P(DecodeSerialNoTest, TakesOnlySerialNumbersThatFit) {
    const SerialCase& c = GetParam();
    TTarvixData record;
    // A sentinel that a refused text must leave in place, checked against 777 below.
    record.SerialNo = 777;
    // ASSERT stops a case whose accept/refuse answer is wrong before the field checks, which would
    // only repeat that failure.
    ASSERT_EQ(record.DecodeSerialNo(c.text), c.accepted);
    EXPECT_EQ(record.SerialNo, c.accepted ? c.value : 777u);
    EXPECT_EQ(record.DataReceived, c.accepted);
}

// The lambda makes each case's name the test's name, so names within a table must stay unique and
// valid GoogleTest identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, DecodeSerialNoTest, testing::ValuesIn(SerialCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SampleCase {
    const char* name;
    const char* text;
    bool accepted;
    int16_t stored;
};

// Texts from -32768 up to 65535 are accepted and keep their low 16 bits: 40000 - 65536 = -25536
// and -40000 + 65536 = 25536. 65536, a fraction and a blank are refused.
const SampleCase SampleCases[] = {
    {"PositiveIsStoredUnchanged", "123", true, 123},
    {"NegativeIsStoredUnchanged", "-5", true, -5},
    {"LargestSigned", "32767", true, 32767},
    {"SmallestSigned", "-32768", true, -32768},
    {"HighestAcceptedWrapsToMinusOne", "65535", true, -1},
    {"FortyThousandWraps", "40000", true, -25536},
    {"MinusFortyThousandKeepsLowBits", "-40000", true, 25536},
    {"AboveHighestIsRefused", "65536", false, 0},
    {"EmptyIsRefused", "", false, 0},
    {"FractionIsRefused", "1.5", false, 0},
    {"BlankIsRefused", " ", false, 0},
};

class DecodeSampleTest : public testing::TestWithParam<SampleCase> {};

TEST_P(DecodeSampleTest, AppendsTheLow16Bits) {
    const SampleCase& c = GetParam();
    TTarvixData record;
    // A sample already present shows that decoding appends rather than replaces, and that a
    // refused text appends nothing.
    record.Samples = {7};
    ASSERT_EQ(record.DecodeSample(c.text), c.accepted);
    const std::vector<int16_t> expected =
        c.accepted ? std::vector<int16_t>{7, c.stored} : std::vector<int16_t>{7};
    EXPECT_EQ(record.Samples, expected);
    EXPECT_EQ(record.DataReceived, c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeSampleTest, testing::ValuesIn(SampleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeSample, ShownForceOfTheWrappedValueIsMinusOneTenth) {
    TTarvixData record;
    ASSERT_TRUE(record.DecodeSample("65535"));
    ASSERT_TRUE(record.DecodeSample("-5"));
    // Sample(i) scales the stored count by a tenth, so the wrapped 65535 reads as -0.1 N, not
    // 6553.5 N.
    EXPECT_EQ(record.Sample(0), -1 * 0.1);
    EXPECT_EQ(record.Sample(1), -5 * 0.1);
}

struct SerialTextCase {
    const char* name;
    uint32_t serial;
    const char* text;
};

// Serials below five digits are zero-padded to five and longer ones are written in full. The
// largest uint32_t must come out unsigned.
const SerialTextCase SerialTextCases[] = {
    {"ZeroIsFiveZeros", 0, "00000"},
    {"TwoDigitsArePadded", 42, "00042"},
    {"FiveDigitsStay", 12345, "12345"},
    {"SixDigitsStay", 123456, "123456"},
    {"LargestIsNeverNegative", 4294967295u, "4294967295"},
};

class SerialNoTextTest : public testing::TestWithParam<SerialTextCase> {};

TEST_P(SerialNoTextTest, PadsToFiveDigits) {
    TTarvixData record;
    record.SerialNo = GetParam().serial;
    EXPECT_EQ(record.SerialNoText().toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, SerialNoTextTest, testing::ValuesIn(SerialTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FigureCase {
    const char* name;
    std::vector<int16_t> samples;
    double average;
    double peak;
};

// Forces are counts times 0.1. For {5, 50, 50, -50} the sum is 55 counts, so 55 / 4 * 0.1 = 1.375,
// and the largest count 50 gives a peak of 5.0. An empty record gives 0 for both instead of
// dividing by zero.
const FigureCase FigureCases[] = {
    {"EmptyRecordHasZeroFigures", {}, 0.0, 0.0},
    {"RisingSamples", {10, 20, 30}, 2.0, 3.0},
    {"AllNegativePeakIsClosestToZero", {-30, -10}, -2.0, -1.0},
    {"PeakIsFirstOfEqualMaxima", {5, 50, 50, -50}, 1.375, 5.0},
    {"ExtremeCounts", {32767, -32768}, -0.05, 3276.7},
};

class FiguresTest : public testing::TestWithParam<FigureCase> {};

TEST_P(FiguresTest, AverageAndPeakInNewtons) {
    const FigureCase& c = GetParam();
    TTarvixData record;
    record.Samples = c.samples;
    EXPECT_EQ(record.SampleCount(), c.samples.size());
    EXPECT_NEAR(record.Average(), c.average, 1e-9);
    // The average gets a tolerance because it adds tenths one by one, as the next test pins down.
    // The peak is one scaled count, compared within a few ULPs.
    EXPECT_DOUBLE_EQ(record.Peak(), c.peak);
}

INSTANTIATE_TEST_SUITE_P(Cases, FiguresTest, testing::ValuesIn(FigureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Average, AddsTheTenthsInIndexOrderLikeTheDisplay) {
    // Three samples of 1 tenth: summing 0.1 three times gives 0.30000000000000004, not 0.3.
    TTarvixData record;
    record.Samples = {1, 1, 1};
    // Exact equality with index-order addition of 0.1 is required. Adding the counts first and
    // scaling once could differ in the last bit and fail here.
    EXPECT_EQ(record.Average(), (0.1 + 0.1 + 0.1) / 3);
}

// A test not saved yet is named by its download time and serial number, seconds included, so two
// downloads of one sensor never share a name.
TEST(DownloadFileName, IsTheDownloadTimeAndTheSerialNumber) {
    TTarvixData test;
    test.SerialNo = 4294967295u;
    test.DownloadTime = 45000.5 + 7.0 / 86400; // 15 March 2023, 12:00:07
    EXPECT_EQ(DownloadFileName(test).toStdString(), "20230315-120007-4294967295.PED");
    test.SerialNo = 42;
    test.DownloadTime = 45000.0;
    // Unlike SerialNoText, the file name takes the serial unpadded: 42 stays 42. A whole day
    // number gives 000000 as the time of day.
    EXPECT_EQ(DownloadFileName(test).toStdString(), "20230315-000000-42.PED");
    // A report names the same test alike from the serial number as shown.
    EXPECT_EQ(DownloadFileBase(45000.0, QStringLiteral("00042")).toStdString(), "20230315-000000-42");
    // The archive window names an exported test by the same rule.
    EXPECT_EQ(DownloadFileBase(QDateTime(QDate(2023, 3, 15), QTime(0, 0)), 42).toStdString(),
              "20230315-000000-42");
}

TEST(Record, ClearEmptiesAllButTheDownloadTime) {
    TTarvixData record;
    record.DataReceived = record.HasTest = record.Saved = true;
    record.SerialNo = 9;
    record.SampleRate = 50;
    record.Samples = {1, 2};
    record.DownloadTime = 40607.5;
    record.FileName = QStringLiteral("/tmp/x.PED");
    record.Clear();
    EXPECT_FALSE(record.DataReceived || record.HasTest || record.Saved);
    EXPECT_EQ(record.SerialNo, 0u);
    // A cleared record goes back to a rate of 10, not to zero.
    EXPECT_EQ(record.SampleRate, 10);
    EXPECT_TRUE(record.Samples.empty());
    EXPECT_TRUE(record.FileName.isEmpty());
    EXPECT_EQ(record.DownloadTime, 40607.5);
}

TEST(Record, CopyCarriesTheSavedFlagAndEveryField) {
    TTarvixData downloaded;
    downloaded.DecodeSerialNo("42");
    downloaded.DecodeSample("10");
    downloaded.SetDownloadTime();
    TTarvixData shown;
    shown.Saved = true;
    shown.FileName = QStringLiteral("/old.PED");
    // Assigning a fresh download over a saved record must carry Saved and FileName across too, so
    // the shown test counts as unsaved and unnamed.
    shown = downloaded;
    EXPECT_FALSE(shown.Saved);
    // HasTest comes from SetDownloadTime on the source record.
    EXPECT_TRUE(shown.HasTest);
    EXPECT_TRUE(shown.FileName.isEmpty());
    EXPECT_EQ(shown.SerialNo, 42u);
    EXPECT_EQ(shown.Samples, std::vector<int16_t>{10});
    EXPECT_EQ(shown.DownloadTime, downloaded.DownloadTime);
}

TEST(Record, SetDownloadTimeStampsNowAndCompletesTheTest) {
    TTarvixData record;
    // Nothing fixes the stamp's value, so it is bounded by two reads of toolkit::Now taken around
    // the call.
    const double before = toolkit::Now();
    record.SetDownloadTime();
    const double after = toolkit::Now();
    EXPECT_TRUE(record.HasTest);
    EXPECT_GE(record.DownloadTime, before);
    EXPECT_LE(record.DownloadTime, after);
}

} // namespace
