// The test details in the real main window, offscreen: the record read on Open (matching,
// changed test data, unreadable), written beside the PED file when edited or saved, and the
// Test Details dialog's recent operators and sites.
#include "data/TestRecord.h"
#include "files/TestRecordFile.h"
#include "forms/Dialogs.h"
#include "forms/MainForm.h"
#include "forms/TestDetailsForm.h"
#include "support/ScriptedDialogs.h"
#include "support/TestForms.h"

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A small PED file used only for its bytes and hash; several tests flip one bit of its
// second-to-last byte to get data whose hash differs.
const QByteArray Ped = QByteArray::fromHex("5045441A01002A0000000503DB070E0709FA00020000000A007B00FCFF");

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// A failed ASSERT here only returns from this helper; the calling test carries on.
void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
// toHex gives lowercase hex, the form compared with the record's ped_sha256.
QString Sha(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}
// The recorded hash as an independent reader of the JSON sees it.
QString RecordedSha(const QString& pedPath) {
    // Gives an empty string when the record file is missing, is not valid JSON, or has no string
    // ped_sha256.
    return QJsonDocument::fromJson(Bytes(pedPath + QStringLiteral(".json")))
        .object()
        .value(QStringLiteral("ped_sha256"))
        .toString();
}

class Details : public testing::Test {
protected:
    QTemporaryDir Dir;
    // Dir is declared before PedPath, so it is constructed first; swapping the two would call
    // filePath on an unconstructed directory.
    QString PedPath = Dir.filePath(QStringLiteral("run.PED"));
    void SetUp() override {
        CreateForms();
        Main->show();
    }
    void TearDown() override {
        // The shown test is cleared before the forms are destroyed.
        Main->ShownTest().Clear();
        DestroyForms();
    }
};

// The kinds of record file written beside the PED file before Open.
enum class TRecord { Matching, FlippedPedByte, BadJson, WrongType };
struct OpenCase {
    const char* name;
    TRecord record;
    const char* message; // how the one message starts, %1 the record's path; empty: no message
    // Whether the window's record warning contains the changed-data text afterwards.
    bool warning;
};

class OpenDetails : public Details, public testing::WithParamInterface<OpenCase> {};

TEST_P(OpenDetails, OpensTheTestAndWarnsWhenItsDetailsDoNotMatch) {
    const OpenCase& c = GetParam();
    QByteArray ped = Ped;
    // Changes the PED bytes while the record below still carries the hash of the original Ped, so
    // the two no longer match.
    if (c.record == TRecord::FlippedPedByte)
        ped[ped.size() - 2] = char(ped[ped.size() - 2] ^ 0x10);
    Write(PedPath, ped);
    // BadJson is cut off before its closing brace, and WrongType puts a string where a number
    // belongs; the other two rows get a record hashing the unmodified Ped.
    const QByteArray json = c.record == TRecord::BadJson ? QByteArray("{\"make\": \"Volvo\"")
                            : c.record == TRecord::WrongType
                                ? QByteArray("{\"odometer_km\": \"many\"}")
                                : R"({"make":"Volvo","ped_sha256":")" + Sha(Ped).toLatin1() + "\"}";
    Write(PedPath + QStringLiteral(".json"), json);

    TScriptedDialogsScope dialogs;
    // Tests the first character, so an empty message means no message box is expected.
    if (*c.message)
        dialogs->ExpectMessage(mb::IdOk);
    Main->OpenFileAtStart(PedPath);

    if (*c.message) {
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        const QString shown = dialogs->Messages().front().Text;
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.message).arg(PedPath + QStringLiteral(".json"))))
            << shown.toStdString();
    }
    EXPECT_TRUE(Main->ShownTest().Record().HasTest) << "the test opens whatever its details";
    EXPECT_EQ(Main->RecordWarningShown().contains(TestDataChangedText()), c.warning);
    // A mismatching hash still leaves the record readable, so its details are shown alongside the
    // warning.
    const bool readable = c.record == TRecord::Matching || c.record == TRecord::FlippedPedByte;
    EXPECT_EQ(Main->ShownTest().Details().Make, readable ? QStringLiteral("Volvo") : QString());
    // Open never rewrites the PED file, whatever the record holds.
    EXPECT_EQ(Bytes(PedPath), ped);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OpenDetails,
    testing::Values(OpenCase{"Matching", TRecord::Matching, "", false},
                    OpenCase{"OneFlippedPedByte", TRecord::FlippedPedByte,
                             "The test details in file \"%1\" do not match the test: "
                             "the test data was changed after its details "
                             "were recorded.",
                             true},
                    OpenCase{"BadJson", TRecord::BadJson,
                             "The test details in file \"%1\" could not be read: ", false},
                    OpenCase{"WrongType", TRecord::WrongType,
                             "The test details in file \"%1\" could not be read: field "
                             "\"odometer_km\" is not a number.\nThe test "
                             "is shown without its details.",
                             false}),
    [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST_F(Details, EditingTheDetailsOfASavedTestLeavesItsPedBytesAlone) {
    Write(PedPath, Ped);
    TScriptedDialogsScope dialogs;
    Main->OpenFileAtStart(PedPath);
    TTestRecord record;
    record.Make = QStringLiteral("Volvo");
    record.Operator = QStringLiteral("Ann");
    Main->ApplyTestDetails(record);

    // Writing the record beside the saved file leaves the PED bytes alone and stores the hash of
    // exactly those bytes.
    EXPECT_EQ(Bytes(PedPath), Ped);
    EXPECT_EQ(RecordedSha(PedPath), Sha(Ped));
    Main->OpenFileAtStart(PedPath); // no message: the details match
    EXPECT_EQ(Main->ShownTest().Details().Operator, QStringLiteral("Ann"));
    EXPECT_TRUE(Main->RecordWarningShown().isEmpty());
}

TEST_F(Details, SaveAsWritesTheDetailsOfADownloadedTestBesideTheNewFile) {
    Write(PedPath, Ped);
    {
        TScriptedDialogsScope dialogs;
        Main->OpenFileAtStart(PedPath);
    }
    TTarvixData downloaded = Main->ShownTest().Record();
    // Saved false and an empty FileName make the shown test look like an unsaved download, so the
    // details stay in the window and are not written beside the file it came from.
    downloaded.Saved = false; // as a download is
    downloaded.FileName.clear();
    Main->ShownTest().ShowTest(std::move(downloaded));
    TTestRecord record;
    record.Site = QStringLiteral("Bay 2");
    Main->ApplyTestDetails(record);
    EXPECT_FALSE(QFile::exists(PedPath + QStringLiteral(".json"))) << "kept until the test is saved";

    const QString target = Dir.filePath(QStringLiteral("saved.PED"));
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(target));
    Main->bbSaveAsClick();
    // The new record must hash the bytes actually written to the new file.
    EXPECT_EQ(RecordedSha(target), Sha(Bytes(target)));
    TTestRecord read;
    ASSERT_TRUE(LoadTestRecord(target, read));
    EXPECT_EQ(read.Site, QStringLiteral("Bay 2"));
    // Only validity is checked, since the write time is the time of the save.
    EXPECT_TRUE(read.WrittenAt.isValid());
}

TEST_F(Details, SaveAsOfAChangedTestWritesAConsistentRecordAndLeavesTheOriginalAlone) {
    QByteArray tampered = Ped;
    tampered[tampered.size() - 2] = char(tampered[tampered.size() - 2] ^ 0x10);
    Write(PedPath, tampered);
    const QByteArray originalRecord = R"({"make":"Volvo","ped_sha256":")" + Sha(Ped).toLatin1() + "\"}";
    Write(PedPath + QStringLiteral(".json"), originalRecord);
    {
        TScriptedDialogsScope dialogs;
        dialogs->ExpectMessage(mb::IdOk); // the data was changed
        Main->OpenFileAtStart(PedPath);
    }
    ASSERT_FALSE(Main->RecordWarningShown().isEmpty());

    const QString target = Dir.filePath(QStringLiteral("copy.PED"));
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(TScriptedDialogs::Choose(target));
    Main->bbSaveAsClick();
    ASSERT_EQ(dialogs->FileDialogs().size(), 1u);
    // The file dialog is first offered the path of the file on display.
    EXPECT_EQ(dialogs->FileDialogs().front().FileName, PedPath) << "Save As proposes the file on display";
    EXPECT_EQ(RecordedSha(target), Sha(Bytes(target)));
    EXPECT_TRUE(Main->RecordWarningShown().isEmpty()) << "the file on display now matches its details";
    TTestRecord read;
    ASSERT_TRUE(LoadTestRecord(target, read));
    EXPECT_EQ(read.Make, QStringLiteral("Volvo"));
    // The new record names the original file in DataChangedBefore, carrying the mismatch found on
    // Open into the copy's record.
    EXPECT_TRUE(read.DataChangedBefore.contains(PedPath)) << read.DataChangedBefore.toStdString();
    EXPECT_EQ(Bytes(PedPath + QStringLiteral(".json")), originalRecord) << "the original record is untouched";
}

struct TReplacedCase {
    const char* name;
    // The reply to the first message, which names the replaced file.
    int Answer;
    bool Reopened; // the window shows the file as it is now
};

class DetailsOfAReplacedFile : public Details, public testing::WithParamInterface<TReplacedCase> {};

// Another program replaces the file after Open: editing the details never stamps the record with
// the new file's hash (the user checked the old data); the user chooses first.
TEST_P(DetailsOfAReplacedFile, AreNeverStampedWithTheNewFilesHash) {
    const TReplacedCase& c = GetParam();
    Write(PedPath, Ped);
    const QByteArray record = R"({"make":"Volvo","ped_sha256":")" + Sha(Ped).toLatin1() + "\"}";
    Write(PedPath + QStringLiteral(".json"), record);
    {
        TScriptedDialogsScope dialogs;
        Main->OpenFileAtStart(PedPath);
    }
    QByteArray other = Ped;
    other[other.size() - 2] = char(other[other.size() - 2] ^ 0x10);
    // Replaces the file on disk after Open with different bytes, as another program would.
    Write(PedPath, other);

    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(c.Answer);
    if (c.Reopened)
        dialogs->ExpectMessage(mb::IdOk); // Open: the data was changed after its details
    TTestRecord edited = Main->ShownTest().Details();
    edited.Operator = QStringLiteral("Ann");
    Main->ApplyTestDetails(edited);
    ASSERT_EQ(dialogs->Messages().size(), c.Reopened ? 2u : 1u);
    EXPECT_TRUE(dialogs->Messages().front().Text.contains(PedPath));
    EXPECT_EQ(Bytes(PedPath + QStringLiteral(".json")), record) << "the record is left as it was";
    // The last sample differs from 0xFFFC exactly when the window reloaded the replaced data.
    EXPECT_EQ(Main->ShownTest().Record().Samples.back() != int16_t(0xFFFC), c.Reopened);
}

INSTANTIATE_TEST_SUITE_P(Details, DetailsOfAReplacedFile,
                         testing::Values(TReplacedCase{"CancelKeepsTheDetailsInTheWindowOnly", mb::IdCancel,
                                                       false},
                                         TReplacedCase{"NoOpensTheFileAsItIsNow", mb::IdNo, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Details, AreReachableFromTheWindowItselfOnceThereIsATest) {
    auto* action = Main->findChild<QAction*>(QStringLiteral("acTestDetails"));
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->isEnabled()) << "no test, no details";
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_TRUE(Main->actions().contains(action)) << "the shortcut works anywhere in the window";
    Write(PedPath, Ped);
    TScriptedDialogsScope dialogs;
    Main->OpenFileAtStart(PedPath);
    EXPECT_TRUE(action->isEnabled());
    // At least three associated objects are required, not exactly three.
    EXPECT_GE(action->associatedObjects().size(), 3) << "the window and both popup menus";
}

TEST_F(Details, TheDialogOffersTheOperatorsAndSitesEnteredBefore) {
    TTestRecord record;
    record.Operator = QStringLiteral("Ann");
    record.Site = QStringLiteral("Bay 2");
    record.OdometerKm = 81000;
    {
        // The inner scope destroys this form before the second one is built, so the second can
        // only see what RememberRecentValues stored.
        TTestDetailsForm form(Main);
        form.SetRecord(record);
        // Checks that the record round-trips through the form's fields unchanged.
        EXPECT_EQ(form.Record(), record);
        form.RememberRecentValues();
    }
    TTestDetailsForm again(Main);
    EXPECT_GE(again.OperatorBox().findText(QStringLiteral("Ann")), 0);
    EXPECT_GE(again.SiteBox().findText(QStringLiteral("Bay 2")), 0);
    // The record never set "after repair", so the brake condition box offers it regardless of
    // remembered values.
    EXPECT_GE(again.BrakeConditionBox().findText(QStringLiteral("after repair")), 0);
}

struct TNumberCase {
    const char* name;
    QLocale::Language Language;
    const char* Typed;            // keys typed into the temperature field
    std::optional<double> Stored; // the record's temperature after OK (when not refused)
    bool Refused;                 // OK shows a message and the dialog stays
};

class DetailsNumbers : public Details, public testing::WithParamInterface<TNumberCase> {};

TEST_P(DetailsNumbers, TypedNumbersAreStoredOrRefusedNeverDropped) {
    const TNumberCase& c = GetParam();
    TTestDetailsForm form(Main);
    // The locale is set before the field is filled and typed into, so the keys are read under that
    // language's number rules.
    form.setLocale(QLocale(c.Language));
    form.SetRecord({});
    form.show();
    QTest::keyClicks(&form.TemperatureEdit(), QString::fromUtf8(c.Typed));
    TScriptedDialogsScope dialogs;
    if (c.Refused)
        dialogs->ExpectMessage(mb::IdOk);
    form.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(form.result() == QDialog::Accepted, !c.Refused);
    if (c.Refused) {
        // A refused value keeps the dialog open and puts focus back on the temperature field.
        EXPECT_EQ(form.focusWidget(), static_cast<QWidget*>(&form.TemperatureEdit()));
    } else {
        // Compared only when accepted; Stored is empty on the refused rows.
        EXPECT_EQ(form.Record().AmbientTemperatureC, c.Stored);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Details, DetailsNumbers,
    testing::Values(TNumberCase{"GermanComma", QLocale::German, "12,5", 12.5, false},
                    TNumberCase{"PointInGerman", QLocale::German, "12.5", 12.5, false},
                    TNumberCase{"CommaKeyRefusedInEnglish", QLocale::English, "1,5", 15, false},
                    TNumberCase{"LoneMinusRefusedAtOk", QLocale::English, "-", {}, true},
                    TNumberCase{"OutOfRangeRefusedAtOk", QLocale::English, "250", {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
