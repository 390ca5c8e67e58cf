#include "data/Messages.h"
#include "data/Tarvixdata.h"
#include "files/Registrysettings.h"
#include "support/SettingsFolders.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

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
    const TWriteResult saved = SaveSettingText(QStringLiteral("Graph/FitForceAxis"), QStringLiteral("true"));
    EXPECT_EQ(saved.Code, TWriteCode::WriteFailed);
    EXPECT_EQ(saved.Error, ENOTDIR) << saved.Reason().toStdString();
}

// What may stand where the user's INI file should be. Reading never waits on it and takes
// nothing from it unless it is a regular file; writing never replaces it unless it is one.
struct TInPlaceCase {
    const char* Name;
    std::function<void(const QString& ini)> Make;
    bool Readable;       // its entries are used
    const char* Problem; // in SettingsProblem's reason, when not readable
    bool Writable;       // a save succeeds
};

const TInPlaceCase InPlaceCases[] = {
    {"fifo", [](const QString& ini) { ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0); },
     false, "FIFO", false},
    {"link_to_a_fifo",
     [](const QString& ini) {
         const QString fifo = ini + QStringLiteral(".fifo");
         ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
         ASSERT_TRUE(QFile::link(fifo, ini));
     },
     false, "FIFO", false},
    {"link_to_a_device",
     [](const QString& ini) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), ini)); }, false, "device",
     false},
    {"folder", [](const QString& ini) { ASSERT_TRUE(QDir().mkpath(ini)); }, false, "folder", false},
    {"too_large",
     [](const QString& ini) {
         QFile f(ini);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("[Graph]\nFitForceAxis=true\n");
         f.write(QByteArray(2 << 20, ';'));
     },
     false, "larger", false},
    {"byte_order_mark",
     [](const QString& ini) {
         QFile f(ini);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("\xEF\xBB\xBF[Graph]\nFitForceAxis=true\n");
     },
     true, "", true},
};

class InPlaceOfTheIni : public TSettingsFolders, public testing::WithParamInterface<TInPlaceCase> {};

TEST_P(InPlaceOfTheIni, IsReadAndWrittenOnlyAsARegularFile) {
    const TInPlaceCase& c = GetParam();
    ASSERT_TRUE(QDir(user.path()).mkpath(QStringLiteral("Kelmor")));
    const QString ini = user.filePath(IniName);
    c.Make(ini);
    ASSERT_FALSE(HasFailure());
    const QFileInfo before(ini);
    EXPECT_EQ(LoadFitForceAxis(), c.Readable);
    const QString problem = SettingsProblem();
    EXPECT_EQ(problem.isEmpty(), c.Readable) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QLatin1String(c.Problem), Qt::CaseInsensitive)) << problem.toStdString();

    const TWriteResult saved = SaveForceUnit(TForceUnit::PoundForce);
    EXPECT_EQ(saved.Ok(), c.Writable) << saved.Reason().toStdString();
    if (!c.Writable) {
        EXPECT_FALSE(saved.Reason().isEmpty());
        const QFileInfo after(ini);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isFile(), before.isFile()) << "replaced by a regular file";
        EXPECT_EQ(after.isDir(), before.isDir());
    } else {
        EXPECT_EQ(LoadForceUnit(), TForceUnit::PoundForce);
        EXPECT_TRUE(LoadFitForceAxis()) << "the other entries are kept";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, InPlaceOfTheIni, testing::ValuesIn(InPlaceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Settings, FitForceAxisIsOffUntilSavedAndFollowsTheSystemWideFile) {
    EXPECT_FALSE(LoadFitForceAxis());
    writeIni(system, "[Graph]\nFitForceAxis=true\n");
    EXPECT_TRUE(LoadFitForceAxis());
    EXPECT_TRUE(SaveFitForceAxis(false));
    EXPECT_FALSE(LoadFitForceAxis());
    EXPECT_TRUE(SaveFitForceAxis(true));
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
