// The test record's JSON: a full record read back as written (keys of a later version kept), and
// refused records with the reason naming the field.
#include "data/TestRecord.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every field is set, with text that needs JSON escaping (a quote, a line break, non-ASCII), a
// negative temperature, milliseconds in WrittenAt and one unknown key. A round trip must lose none
// of them.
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
    // Unknown holds keys the reader has no field for; the round trip expects them written back
    // unchanged.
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
    // An empty json selects the encoded FullRecord, so the round trip runs from the same table as
    // the refusals.
    const TTestRecordResult result =
        DecodeTestRecord(c.json.isEmpty() ? EncodeTestRecord(FullRecord()) : c.json, read);
    EXPECT_EQ(result.Code, c.code);
    // With a detail, the reason must start with it. Without one, an accepted result must carry no
    // reason and a refused one must carry some, as for BadJson on broken JSON.
    EXPECT_TRUE(*c.detail ? result.Detail.startsWith(QLatin1String(c.detail))
                          : result.Ok() == result.Detail.isEmpty())
        << result.Detail.toStdString();
    // The round trip must equal FullRecord. An accepted partial document replaces the whole
    // record, so even the "untouched" Make is cleared and the record is Empty. A refusal must
    // leave the record as it was.
    if (c.code == TTestRecordCode::Ok && c.json.isEmpty()) {
        EXPECT_EQ(read, FullRecord());
    } else if (c.code == TTestRecordCode::Ok) {
        EXPECT_TRUE(read.Empty());
    } else {
        EXPECT_EQ(read.Make, QStringLiteral("untouched")) << "a refused record leaves the record alone";
    }
}

// Any text field refuses a control character and names its code point: NUL, ESC, DEL, a C1
// control, and a line break outside the notes.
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
                              "field \"written_at\" is not a date and time"},
                    CodecCase{"NulInNotes", R"({"notes":"a\u0000b"})", TTestRecordCode::WrongType,
                              "field \"notes\" holds the control character U+0000"},
                    CodecCase{"EscapeInOperator", R"({"operator":"\u001b[2J"})", TTestRecordCode::WrongType,
                              "field \"operator\" holds the control character U+001B"},
                    CodecCase{"LineBreakInSite", R"({"site":"Bay 1\nVerdict: Pass"})",
                              TTestRecordCode::WrongType,
                              "field \"site\" holds the control character U+000A"},
                    CodecCase{"DeleteInMake", R"({"make":"a\u007f"})", TTestRecordCode::WrongType,
                              "field \"make\" holds the control character U+007F"},
                    CodecCase{"C1InNotes", R"({"notes":"\u0085"})", TTestRecordCode::WrongType,
                              "field \"notes\" holds the control character U+0085"}),
    [](const testing::TestParamInfo<CodecCase>& info) { return std::string(info.param.name); });

// Typed text keeps its tabs anywhere and the notes their lines.
TEST(RecordTexts, KeepTabsAnywhereAndTheNotesLines) {
    TTestRecord read;
    // Tabs pass in any field, and CR/LF pass in the notes, although the refusals above catch other
    // control characters.
    ASSERT_TRUE(DecodeTestRecord(R"({"operator":"Ann\tB","notes":"one\r\ntwo\tthree\nfour"})", read));
    EXPECT_EQ(read.Operator, QStringLiteral("Ann\tB"));
    EXPECT_EQ(read.Notes, QStringLiteral("one\r\ntwo\tthree\nfour"));
    EXPECT_TRUE(TestRecordTextProblem(read).isEmpty());
    // A line break outside the notes gets the same message from TestRecordTextProblem as from the
    // decoder's refusal.
    read.Registration = QStringLiteral("AB\n12");
    EXPECT_EQ(TestRecordTextProblem(read),
              QStringLiteral("field \"registration\" holds the control character U+000A"));
}

// The kinds of non-file placed where the record of a PED file is looked for.
enum class TBeside { Fifo, Folder, Device };
struct TBesideCase {
    const char* name;
    TBeside Kind;
    const char* Reason;
};

class RecordNoFile : public testing::TestWithParam<TBesideCase> {};

// What lies beside a PED file by the record's name but is no file is refused at once, with what
// it is; a FIFO is never waited on, /dev/zero never read for ever.
TEST_P(RecordNoFile, IsRefusedWithWhatItIs) {
    const TBesideCase& c = GetParam();
    QTemporaryDir dir;
    const QString ped = dir.filePath(QStringLiteral("run.PED"));
    // mkfifo and symlink need the path as local 8-bit bytes, hence QFile::encodeName.
    const QByteArray record = QFile::encodeName(TestRecordPath(ped));
    if (c.Kind == TBeside::Fifo)
        ASSERT_EQ(::mkfifo(record.constData(), 0644), 0);
    else if (c.Kind == TBeside::Folder)
        ASSERT_TRUE(QDir().mkdir(TestRecordPath(ped)));
    else
        ASSERT_EQ(::symlink("/dev/zero", record.constData()), 0);
    TTestRecord read;
    const TRecordReadResult result = LoadTestRecord(ped, read);
    EXPECT_EQ(result.Code, TRecordReadCode::ReadFailed);
    EXPECT_EQ(result.Reason(), QString::fromUtf8(c.Reason));
    int error = 0;
    // Hashing the same path must fail too, rather than block or read without end.
    EXPECT_FALSE(FileSha256(TestRecordPath(ped), &error)) << "nothing to hash either";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordNoFile,
    testing::Values(TBesideCase{"Fifo", TBeside::Fifo, "it is a named pipe (FIFO), not a file"},
                    TBesideCase{"Folder", TBeside::Folder, "it is a folder, not a file"},
                    TBesideCase{"LinkToADevice", TBeside::Device, "it is a device, not a file"}),
    [](const testing::TestParamInfo<TBesideCase>& info) { return std::string(info.param.name); });

struct TNumberLinesCase {
    const char* name;
    QLocale Locale;
    const char* Odometer;
    const char* Temperature;
};

class NumberLines : public testing::TestWithParam<TNumberLinesCase> {};

// The report and the details window write a figure alike: in the program's locale.
TEST_P(NumberLines, FollowTheProgramsLocale) {
    const TNumberLinesCase& c = GetParam();
    // A default-constructed QLocale copies the current default. It is restored right after the two
    // calls, before any check runs, so a failure cannot leave the locale changed for later tests.
    const QLocale saved;
    QLocale::setDefault(c.Locale);
    // The report lines (flag false, as given) and the details-window lines are gathered into one
    // list and checked alike.
    std::vector<TTestRecordLine> lines = TestRecordReportLines(FullRecord(), false);
    const std::vector<TTestRecordLine> kept = TestRecordLines(FullRecord());
    QLocale::setDefault(saved);
    lines.insert(lines.end(), kept.begin(), kept.end());
    int found = 0;
    for (const TTestRecordLine& line : lines) {
        if (line.Label == QLatin1String("Odometer (km):")) {
            EXPECT_EQ(line.Value.toStdString(), c.Odometer);
            ++found;
        } else if (line.Label == QStringLiteral("Ambient temperature (°C):")) {
            EXPECT_EQ(line.Value.toStdString(), c.Temperature);
            ++found;
        }
    }
    // Four lines: odometer and temperature in each list. A line missing from either list, or
    // written twice, changes the count.
    EXPECT_EQ(found, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberLines,
    testing::Values(
        TNumberLinesCase{"German", QLocale(QLocale::German, QLocale::Germany), "123456,5", "-3,5"},
        TNumberLinesCase{"French", QLocale(QLocale::French, QLocale::France), "123456,5", "-3,5"},
        TNumberLinesCase{"English", QLocale(QLocale::English, QLocale::UnitedStates), "123456.5", "-3.5"}),
    [](const testing::TestParamInfo<TNumberLinesCase>& info) { return std::string(info.param.name); });

struct TLineTextCase {
    const char* name;
    QString Value;
    QString Text;
};

class LineText : public testing::TestWithParam<TLineTextCase> {};

TEST_P(LineText, FreeTextCannotImitateAnotherLine) {
    const TLineTextCase& c = GetParam();
    const QString text = TestRecordLineText({QStringLiteral("Notes:"), c.Value});
    EXPECT_EQ(text, c.Text);
    // Every line after the first must start with four spaces, so free text cannot begin a line
    // that passes for another label.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(QLatin1String("    "))) << "line " << i << " starts at the margin";
}

// CR/LF and a lone CR each start a new indented line. ESC and U+2028 are replaced by U+FFFD
// instead of being kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineText,
    testing::Values(
        TLineTextCase{"OneLine", QStringLiteral("front axle"), QStringLiteral("Notes: front axle")},
        TLineTextCase{"ForgedStatusLineIsIndented", QStringLiteral("ok\nTest data: matches its details"),
                      QStringLiteral("Notes: ok\n    Test data: matches its details")},
        TLineTextCase{"CarriageReturnsToo", QStringLiteral("a\r\nb\rc"),
                      QStringLiteral("Notes: a\n    b\n    c")},
        TLineTextCase{"ControlCharactersShowAsReplacement", QStringLiteral("a\x1b[2Kb\u2028c"),
                      QStringLiteral("Notes: a\uFFFD[2Kb\uFFFDc")}),
    [](const testing::TestParamInfo<TLineTextCase>& info) { return std::string(info.param.name); });

struct TNewFileCase {
    const char* name;
    bool DataChanged;
    QString Before; // DataChangedBefore of the shown record
    QString From;   // the file the shown data came from
    QString Note;   // DataChangedBefore written; empty for none
};

class NewFile : public testing::TestWithParam<TNewFileCase> {};

TEST_P(NewFile, HoldsTheNewHashAndNotesDataThatWasChangedBefore) {
    const TNewFileCase& c = GetParam();
    // The shown record carries the hash "old", which the note must quote.
    TTestRecord shown = FullRecord();
    shown.PedSha256 = QStringLiteral("old");
    shown.DataChangedBefore = c.Before;
    const TTestRecord written = RecordForNewFile(shown, c.DataChanged, c.From, QStringLiteral("new"));
    EXPECT_EQ(written.PedSha256, QStringLiteral("new")) << "the new file's record matches it";
    EXPECT_EQ(written.DataChangedBefore, c.Note);
    // Putting the two expected changes back must give the shown record again, so RecordForNewFile
    // may change only PedSha256 and DataChangedBefore.
    TTestRecord rest = written;
    rest.PedSha256 = shown.PedSha256;
    rest.DataChangedBefore = shown.DataChangedBefore;
    EXPECT_EQ(rest, shown) << "every other detail as shown";
}

// The note names the file the data came from and the hash recorded before, here "old".
const QString Note = QStringLiteral(
    "the test data of /t/run.PED had been changed after its details were recorded (recorded SHA-256 old)");
// A note is added only when the data changed, after any earlier note with "; " between. An earlier
// note stays when the data matches.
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
