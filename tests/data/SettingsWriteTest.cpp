// The settings' own INI reader and writer: every value one text, a program's write keeping the
// user's lines, and writers in other processes that neither lose each other's keys nor leave
// the file readable by others.
#include "files/IniText.h"
#include "files/Registrysettings.h"
#include "support/SettingsFolders.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

mode_t ModeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// What a line of the file gives for its key.
struct TReadCase {
    const char* Name;
    const char* Text;
    const char* Key;
    const char* Expected; // nullptr: the key is not there
};

const TReadCase ReadCases[] = {
    {"comma_in_a_password", "[Archive]\nDatabase=postgresql://u:a,b@host/db\n", "Archive/Database",
     "postgresql://u:a,b@host/db"},
    {"quoted_as_written_before", "[Archive]\nDatabase=\"postgresql://u:a,b@host/db\"\n", "Archive/Database",
     "postgresql://u:a,b@host/db"},
    {"general_section_is_top_level", "[General]\nSerialPort=3\n", "SerialPort", "3"},
    {"section_called_general", "[%General]\nx=1\n", "General/x", "1"},
    {"escaped_name", "[Ports]\nCOM%20A=/dev/ttyS0\n", "Ports/COM A", "/dev/ttyS0"},
    {"comment_after_the_value", "[Display]\nLanguage=de ; the team's\n", "Display/Language", "de"},
    {"semicolon_in_quotes", "[A]\nb=\"x;y\"\n", "A/b", "x;y"},
    {"escapes", "[A]\nb=\"tab\\there\\\\\\\"\\x41\"\n", "A/b", "tab\there\\\"A"},
    {"spaces_around", "[A]\nb =  two words  \n", "A/b", "two words"},
    {"crlf_lines", "[A]\r\nb=1\r\n", "A/b", "1"},
    {"byte_order_mark", "\xEF\xBB\xBF[A]\nb=1\n", "A/b", "1"},
    {"string_marked", "[A]\nb=@String(x,y)\n", "A/b", "x,y"},
    {"at_sign_doubled", "[A]\nb=@@home\n", "A/b", "@home"},
    {"other_type_left_out", "[A]\nb=@Variant(\\0\\0\\0\\x7f)\n", "A/b", nullptr},
    {"comment_line", "[A]\n;b=1\n#c=2\n", "A/b", nullptr},
    {"later_line_wins", "[A]\nb=1\nb=2\n", "A/b", "2"},
    {"other_section", "[B]\nb=1\n", "A/b", nullptr},
};

class IniRead : public testing::TestWithParam<TReadCase> {};

TEST_P(IniRead, GivesOneText) {
    const TReadCase& c = GetParam();
    const QHash<QString, QString> values = ini::Values(c.Text);
    const auto found = values.find(QString::fromUtf8(c.Key));
    if (!c.Expected) {
        EXPECT_EQ(found, values.end());
        return;
    }
    ASSERT_NE(found, values.end());
    EXPECT_EQ(found->toStdString(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, IniRead, testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A change and the whole text after it.
struct TChangeCase {
    const char* Name;
    const char* Before;
    const char* Key;
    const char* Value; // nullptr: removed
    const char* After;
};

const TChangeCase ChangeCases[] = {
    {"into_an_empty_file", "", "Ports/COM3", "/dev/ttyUSB0", "[Ports]\nCOM3=/dev/ttyUSB0\n"},
    {"comments_and_unknown_keys_kept",
     "; station 4\n[Ports]\n# USB hub\nCOM1=/dev/ttyS0\nOwn=x\n\n[Mine]\nk=v\n", "Ports/COM3", "/dev/ttyUSB0",
     "; station 4\n[Ports]\n# USB hub\nCOM1=/dev/ttyS0\nOwn=x\nCOM3=/dev/ttyUSB0\n\n[Mine]\nk=v\n"},
    {"line_changed_in_place", "[Ports]\nCOM3 = /dev/ttyS2 \n; keep\n", "Ports/COM3", "/dev/ttyUSB0",
     "[Ports]\nCOM3 = /dev/ttyUSB0\n; keep\n"},
    {"top_level_key", "[Ports]\nCOM1=a\n", "SerialPort", "2", "[Ports]\nCOM1=a\n\n[General]\nSerialPort=2\n"},
    {"comma_quoted", "", "Archive/Database", "postgresql://u:a,b@h/d",
     "[Archive]\nDatabase=\"postgresql://u:a,b@h/d\"\n"},
    {"removed_with_its_twins", "[A]\nb=1\n;x\nb=2\nc=3\n", "A/b", nullptr, "[A]\n;x\nc=3\n"},
    {"removing_what_is_not_there", "; only this\n", "A/b", nullptr, "; only this\n"},
    {"byte_order_mark_kept", "\xEF\xBB\xBF[A]\nb=1\n", "A/b", "2", "\xEF\xBB\xBF[A]\nb=2\n"},
};

class IniChange : public testing::TestWithParam<TChangeCase> {};

TEST_P(IniChange, KeepsEveryOtherLine) {
    const TChangeCase& c = GetParam();
    const std::optional<QString> value = c.Value ? std::optional(QString::fromUtf8(c.Value)) : std::nullopt;
    EXPECT_EQ(ini::WithValue(c.Before, QString::fromUtf8(c.Key), value).toStdString(), c.After);
}

INSTANTIATE_TEST_SUITE_P(Cases, IniChange, testing::ValuesIn(ChangeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Values a user or the program may store come back as they were, from this reader and from
// QSettings (which older versions of the program read the file with).
TEST(IniValue, HostileTextsComeBackWhole) {
    const QString texts[] = {
        QStringLiteral("a,b"),
        QStringLiteral("x;y=z"),
        QStringLiteral("  spaced  "),
        QStringLiteral("quote\"back\\slash"),
        QStringLiteral("line\nbreak\ttab"),
        QString(QChar(1)) + QStringLiteral("1f"),
        QStringLiteral("@home"),
        QStringLiteral("\U0001F600 \u00E9"),
        QString(),
    };
    QTemporaryDir folder;
    for (const QString& text : texts) {
        const QByteArray file = ini::WithValue({}, QStringLiteral("A/b"), text);
        EXPECT_EQ(ini::Values(file).value(QStringLiteral("A/b")), text) << file.toStdString();
        const QString path = folder.filePath(QStringLiteral("t.ini"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(file);
        f.close();
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("A/b")).toString(), text)
            << file.toStdString();
    }
}

using SettingsFile = TSettingsFolders;

TEST_F(SettingsFile, CommaInTheArchiveUrlIsKept) {
    writeIni(user, "[Archive]\nDatabase=postgresql://tarvix:se,cret@db.example/tests\n");
    EXPECT_EQ(LoadSettingText(QStringLiteral("Archive/Database")).toStdString(),
              "postgresql://tarvix:se,cret@db.example/tests");
}

TEST_F(SettingsFile, WriteKeepsTheUsersCommentsAndIsForTheOwnerOnly) {
    writeIni(user, "; archive of station 4\n[Archive]\nDatabase=/srv/a.db\n");
    const QString ini = user.filePath(IniName);
    ASSERT_EQ(::chmod(QFile::encodeName(ini).constData(), 0644), 0);
    ASSERT_TRUE(SaveFitForceAxis(true));
    EXPECT_EQ(ReadAll(ini).toStdString(),
              "; archive of station 4\n[Archive]\nDatabase=/srv/a.db\n\n[Graph]\nFitForceAxis=true\n");
    EXPECT_EQ(ModeOf(ini), mode_t(0600));

    // A new file, under the usual umask, is the owner's alone from the start.
    ASSERT_TRUE(QFile::remove(ini));
    const mode_t old = ::umask(022);
    const TWriteResult saved = SaveForceUnit(TForceUnit::PoundForce);
    ::umask(old);
    ASSERT_TRUE(saved) << saved.Reason().toStdString();
    EXPECT_EQ(ModeOf(ini), mode_t(0600));
}

TEST_F(SettingsFile, LinkIsWrittenThroughAndALinkToNothingIsLeftAlone) {
    ASSERT_TRUE(QDir(user.path()).mkpath(QStringLiteral("Kelmor")));
    const QString ini = user.filePath(IniName);
    const QString target = user.filePath(QStringLiteral("shared.ini"));
    ASSERT_TRUE(QFile::link(target, ini));

    const TWriteResult dangling = SaveFitForceAxis(true);
    EXPECT_EQ(dangling.Code, TWriteCode::WriteFailed);
    EXPECT_TRUE(dangling.Reason().contains(target)) << dangling.Reason().toStdString();
    EXPECT_TRUE(QFileInfo(ini).isSymLink()) << "the link was replaced";
    EXPECT_FALSE(QFile::exists(target));

    QFile made(target);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.write("; shared by the team\n");
    made.close();
    ASSERT_TRUE(SaveFitForceAxis(true));
    EXPECT_TRUE(QFileInfo(ini).isSymLink());
    EXPECT_EQ(ReadAll(target).toStdString(), "; shared by the team\n\n[Graph]\nFitForceAxis=true\n");
}

// Twenty programs saving a key each at the same moment: every key is there afterwards.
TEST_F(SettingsFile, TwentyWritersAtOnceKeepEveryKey) {
    constexpr int Writers = 20;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < Writers; ++i) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(start[1]);
            char go = 0;
            // All wait for the same moment: the parent closing the pipe.
            const bool ok =
                ::read(start[0], &go, 1) == 0 && SaveSettingText(QStringLiteral("Ports/COM%1").arg(i + 1),
                                                                 QStringLiteral("/dev/ttyS%1").arg(i));
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const QHash<QString, QString> values = ini::Values(ReadAll(user.filePath(IniName)));
    for (int i = 0; i < Writers; ++i)
        EXPECT_EQ(values.value(QStringLiteral("Ports/COM%1").arg(i + 1)),
                  QStringLiteral("/dev/ttyS%1").arg(i));
    EXPECT_EQ(values.size(), Writers);
    // QSettings, which older versions and tools write with, would wait for ever on a file of its
    // own lock's name that holds no process id.
    EXPECT_FALSE(QFile::exists(user.filePath(IniName) + QStringLiteral(".lock")));
    QSettings other(user.filePath(IniName), QSettings::IniFormat);
    other.setValue(QStringLiteral("Ports/COM1"), QStringLiteral("/dev/ttyACM0"));
    other.sync();
    EXPECT_EQ(other.status(), QSettings::NoError);
}

} // namespace
