// Criteria profiles on disk: files that are no profile say what they are, and the shipped
// examples and the user's folder are listed and found by name or file name.

#include "files/ProfileFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

enum class TFileKind { Folder, Fifo, TooLarge };
struct TRefusedFileCase {
    const char* Name;
    TFileKind Kind;
    const char* Problem;
};

class RefusedFile : public testing::TestWithParam<TRefusedFileCase> {};

// Found by its path, a profile that is no readable file says what it is, at once (a FIFO
// would otherwise be waited on for ever).
TEST_P(RefusedFile, SaysWhatTheFileIsWithoutWaiting) {
    const TRefusedFileCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("limits.json"));
    if (c.Kind == TFileKind::Folder) {
        ASSERT_TRUE(QDir().mkdir(path));
    } else if (c.Kind == TFileKind::Fifo) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(R"({"name": "x", "rules": []})") + QByteArray(2 << 20, ' '));
    }
    analysis::TProfile profile;
    const analysis::TProfileResult read = files::FindProfile(path, profile);
    EXPECT_EQ(read.Code, analysis::TProfileCode::ReadFailed);
    const std::string message = analysis::ProfileMessage(path, read).toStdString();
    EXPECT_NE(message.find(c.Problem), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFile,
    testing::Values(TRefusedFileCase{"Folder", TFileKind::Folder, "it is a folder, not a file"},
                    TRefusedFileCase{"Fifo", TFileKind::Fifo, "it is a named pipe (FIFO), not a file"},
                    TRefusedFileCase{"OverOneMebibyte", TFileKind::TooLarge, "too large for a profile"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Profiles, ExamplesAndTheUsersFolderAreListedAndFoundByNameOrFileName) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    ASSERT_TRUE(QDir().mkpath(files::ProfilesFolder()));
    QFile mine(files::ProfilesFolder() + QStringLiteral("/mine.json"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write(
        R"({"name": "Workshop check", "rules": [{"metric": "peak", "comparison": "<=", "limit": 5, "unit": "N"}]})");
    mine.close();

    QStringList names;
    for (const files::TProfileEntry& entry : files::AvailableProfiles())
        names << entry.Name;
    ASSERT_EQ(names.size(), 4) << names.join(QLatin1Char('|')).toStdString();
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_TRUE(names[i].startsWith(QStringLiteral("Example — "))) << names[i].toStdString();
    EXPECT_EQ(names[3], QStringLiteral("Workshop check"));

    analysis::TProfile profile;
    EXPECT_TRUE(files::FindProfile(QStringLiteral("workshop CHECK"), profile).Ok());
    EXPECT_EQ(profile.Path, mine.fileName());
    EXPECT_TRUE(files::FindProfile(QStringLiteral("example-parking-brake"), profile).Ok());
    EXPECT_EQ(profile.Rules.size(), 3u);
    EXPECT_EQ(files::FindProfile(QStringLiteral("nothing"), profile).Code, analysis::TProfileCode::NotFound);
}

} // namespace
