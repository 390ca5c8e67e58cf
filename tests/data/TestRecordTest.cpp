// The test record's JSON: a full record read back as written (keys of a later version kept), and
// refused records with the reason naming the field.
#include "data/TestRecord.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

TTestRecord FullRecord() {
    TTestRecord r;
    r.Make = QStringLiteral("Skoda");
    r.Model = QStringLiteral("Octavia \"RS\"");
    r.Registration = QStringLiteral("TMBJJ7NE5J0123456");
    r.OdometerKm = 123456.5;
    r.LoadCondition = QStringLiteral("laden");
    r.Procedure = QStringLiteral("Service brake");
    r.BrakeCondition = QStringLiteral("after repair");
    r.Operator = QStringLiteral("Jürgen");
    r.Site = QStringLiteral("Bay 2");
    r.AmbientTemperatureC = -3.5;
    r.Notes = QStringLiteral("line 1\nline 2");
    r.PedSha256 = Sha256Hex("PED");
    r.DataChangedBefore = QStringLiteral("the test data of /x/run.PED had been changed");
    r.WrittenAt = QDateTime(QDate(2026, 12, 7), QTime(9, 30, 0, 125), Qt::UTC);
    r.ChangedAt = QDateTime(QDate(2026, 12, 7), QTime(10, 0), Qt::UTC);
    r.Unknown.insert(QStringLiteral("axle_loads"), QJsonArray{710, 690});
    return r;
}

struct CodecCase {
    const char* name;
    QByteArray json; // empty: the encoded FullRecord
    TTestRecordCode code;
    const char* detail; // the start of the reason; empty for none
};

class Codec : public testing::TestWithParam<CodecCase> {};

TEST_P(Codec, ReadsWhatItWroteAndNamesWhatItRefuses) {
    const CodecCase& c = GetParam();
    TTestRecord read;
    read.Make = QStringLiteral("untouched");
    const TTestRecordResult result =
        DecodeTestRecord(c.json.isEmpty() ? EncodeTestRecord(FullRecord()) : c.json, read);
    EXPECT_EQ(result.Code, c.code);
    EXPECT_TRUE(*c.detail ? result.Detail.startsWith(QLatin1String(c.detail))
                          : result.Ok() == result.Detail.isEmpty())
        << result.Detail.toStdString();
    if (c.code == TTestRecordCode::Ok && c.json.isEmpty()) {
        EXPECT_EQ(read, FullRecord());
    } else if (c.code == TTestRecordCode::Ok) {
        EXPECT_TRUE(read.Empty());
    } else {
        EXPECT_EQ(read.Make, QStringLiteral("untouched")) << "a refused record leaves the record alone";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Codec,
    testing::Values(CodecCase{"RoundTrip", {}, TTestRecordCode::Ok, ""},
                    CodecCase{"NullsAndMissingKeysAreEmpty", R"({"odometer_km":null,"make":null})",
                              TTestRecordCode::Ok, ""},
                    CodecCase{"NotJson", R"({"make":"Skoda",)", TTestRecordCode::BadJson, ""},
                    CodecCase{"NotAnObject", R"(["make"])", TTestRecordCode::BadJson, "not a JSON object"},
                    CodecCase{"OdometerAsText", R"({"odometer_km":"12 000"})", TTestRecordCode::WrongType,
                              "field \"odometer_km\" is not a number"},
                    CodecCase{"OperatorAsNumber", R"({"operator":7})", TTestRecordCode::WrongType,
                              "field \"operator\" is not a text"},
                    CodecCase{"TimeThatIsNoTime", R"({"written_at":"yesterday"})", TTestRecordCode::WrongType,
                              "field \"written_at\" is not a date and time"}),
    [](const testing::TestParamInfo<CodecCase>& info) { return std::string(info.param.name); });

struct TNewFileCase {
    const char* name;
    bool DataChanged;
    QString Before;  // DataChangedBefore of the shown record
    QString From;    // the file the shown data came from
    QString Note;    // DataChangedBefore written; empty for none
};

class NewFile : public testing::TestWithParam<TNewFileCase> {};

TEST_P(NewFile, HoldsTheNewHashAndNotesDataThatWasChangedBefore) {
    const TNewFileCase& c = GetParam();
    TTestRecord shown = FullRecord();
    shown.PedSha256 = QStringLiteral("old");
    shown.DataChangedBefore = c.Before;
    const TTestRecord written = RecordForNewFile(shown, c.DataChanged, c.From, QStringLiteral("new"));
    EXPECT_EQ(written.PedSha256, QStringLiteral("new")) << "the new file's record matches it";
    EXPECT_EQ(written.DataChangedBefore, c.Note);
    TTestRecord rest = written;
    rest.PedSha256 = shown.PedSha256;
    rest.DataChangedBefore = shown.DataChangedBefore;
    EXPECT_EQ(rest, shown) << "every other detail as shown";
}

const QString Note = QStringLiteral(
    "the test data of /t/run.PED had been changed after its details were recorded (recorded SHA-256 old)");
INSTANTIATE_TEST_SUITE_P(
    Cases, NewFile,
    testing::Values(TNewFileCase{"MatchingDataLeavesNoNote", false, {}, QStringLiteral("/t/run.PED"), {}},
                    TNewFileCase{"ChangedDataIsNoted", true, {}, QStringLiteral("/t/run.PED"), Note},
                    TNewFileCase{"AnEarlierNoteIsKept", true, QStringLiteral("earlier"),
                                 QStringLiteral("/t/run.PED"), QStringLiteral("earlier; ") + Note},
                    TNewFileCase{"AnEarlierNoteOfMatchingDataStays", false, QStringLiteral("earlier"),
                                 QStringLiteral("/t/run.PED"), QStringLiteral("earlier")}),
    [](const testing::TestParamInfo<TNewFileCase>& info) { return std::string(info.param.name); });

} // namespace
