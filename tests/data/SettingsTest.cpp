#include "data/Messages.h"
#include "data/Registrysettings.h"
#include "data/Tarvixdata.h"
#include "support/SettingsFolders.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Settings = TSettingsFolders;

TEST_F(Settings, NothingStoredGivesComOne) {
    EXPECT_EQ(LoadSerialPort(), 0);
}

TEST_F(Settings, SavedIndexComesBackFromTheUsersIniFile) {
    SaveSerialPort(2);
    EXPECT_EQ(LoadSerialPort(), 2);
    QFile f(user.filePath(IniName));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("SerialPort=2"));
}

struct StoredCase {
    const char* name;
    const char* line;
    int32_t expected;
};

const StoredCase StoredCases[] = {
    {"NegativeIsReturnedUnchanged", "SerialPort=-5", -5},
    {"BeyondTheListIsReturnedUnchanged", "SerialPort=40", 40},
    {"TextGivesZero", "SerialPort=COM3", 0},
    {"FractionGivesZero", "SerialPort=2.5", 0},
    {"TooLargeGivesZero", "SerialPort=4294967296", 0},
    {"ListGivesZero", "SerialPort=1, 2", 0},
    {"OtherKeyOnlyGivesZero", "Serial=3", 0},
};

class StoredValue : public Settings, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValue, LoadsAsStoredOrZero) {
    writeIni(user, QByteArray("[General]\n") + GetParam().line + "\n");
    EXPECT_EQ(LoadSerialPort(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredValue, testing::ValuesIn(StoredCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Settings, SystemWideValuePresetsUntilTheUserSavesOne) {
    writeIni(system, "[General]\nSerialPort=7\n");
    EXPECT_EQ(LoadSerialPort(), 7);
    SaveSerialPort(3);
    EXPECT_EQ(LoadSerialPort(), 3);
}

TEST_F(Settings, UnwritableStoreIsSilentAndKeepsTheOlderValue) {
    writeIni(system, "[General]\nSerialPort=4\n");
    QFile blocker(user.filePath(QStringLiteral("Kelmor")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    SaveSerialPort(9);
    EXPECT_EQ(LoadSerialPort(), 4);
}

TEST_F(Settings, FitForceAxisIsOffUntilSavedAndFollowsTheSystemWideFile) {
    EXPECT_FALSE(LoadFitForceAxis());
    writeIni(system, "[Graph]\nFitForceAxis=true\n");
    EXPECT_TRUE(LoadFitForceAxis());
    SaveFitForceAxis(false);
    EXPECT_FALSE(LoadFitForceAxis());
    SaveFitForceAxis(true);
    QFile f(user.filePath(IniName));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("[Graph]\nFitForceAxis=true"));
}

struct MessageCase {
    const char* name;
    TPedCode result;
    const char* text;
};

const MessageCase MessageCases[] = {
    {"ReadFailed", TPedCode::PedReadFailed,
     "Failed to read from file \"/t/a b.PED\", check that it is not already in use and you have read "
     "permission on the file/folder."},
    {"BadSignature", TPedCode::PedBadSignature,
     "The file \"/t/a b.PED\" does not contain a valid PED file signature, it is either corrupted or not a "
     "valid PED file."},
    {"LaterVersion", TPedCode::PedLaterVersion,
     "The PED file \"/t/a b.PED\" is generated with a later version of this software, please download the "
     "latest version from https://www.kelmor.example or contact Kelmor to obtain the latest version."},
    {"InvalidData", TPedCode::PedInvalidData,
     "The file \"/t/a b.PED\" contains invalid data, it is either corrupted or not a valid PED file."},
    {"OkHasNoMessage", TPedCode::PedOk, ""},
    {"NoMemory", TPedCode::PedNoMemory, "Not enough memory to open the file \"/t/a b.PED\"."},
    {"UnknownCodeHasNoMessage", static_cast<TPedCode>(99), ""},
};

class ResultMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(ResultMessage, NamesThePathInQuotes) {
    EXPECT_EQ(PedResultMessage(GetParam().result, QStringLiteral("/t/a b.PED")).toStdString(),
              GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultMessage, testing::ValuesIn(MessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Messages, WriteAndExportFailuresNameThePath) {
    EXPECT_EQ(WriteFailureMessage(QStringLiteral("/x.PED")).toStdString(),
              "Failed to write to file \"/x.PED\", check that it is not already in use and you have write "
              "permission on the file/folder.");
    EXPECT_EQ(ExportFailureMessage(QStringLiteral("/x.CSV")).toStdString(),
              "Failed to export data to file \"/x.CSV\", check that it is not already in use and you have "
              "write permission on the file/folder.");
}

} // namespace
