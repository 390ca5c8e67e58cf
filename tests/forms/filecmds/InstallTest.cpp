// `cmake --install` of the desktop integration into a private prefix: the menu entry, the
// icon and the PED file type land where desktops look for them, the entry is valid, and the
// installed type really claims PED files, by name in any case and by their signature.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <ostream>

#include <map>

namespace {

// The type name every check below expects: in the menu entry's MimeType list, as the only
// mime-type in the installed XML, in the built globs2 file, and as the detection result for PED
// files.
const QString PedType = QStringLiteral("application/x-tarvix-ped");

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one; callers that must tell the two apart check existence or emptiness themselves.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ExitCode stays -1 and Output stays empty when the program did not finish normally, so a check
// for exit code 0 fails on a timeout, a crash or a failed start.
struct TRun {
    int ExitCode = -1;
    QString Output;
};

// Merging the channels puts stderr into Output as well, and Output is what failing assertions
// print. The wait is capped at 120000 ms (two minutes); on a timeout the partial output is dropped
// and the default TRun is returned.
TRun RunProgram(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    TRun run;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = p.exitCode();
    run.Output = QString::fromLocal8Bit(p.readAll());
    return run;
}

// The installed prefix, made once for the whole executable.
class Installed {
public:
    // The function-local static runs the install at most once per process, on the first call (from
    // main, before any test). Every later call, including each fixture's SetUp, sees the same
    // result, failure included.
    static Installed& Get() {
        static Installed instance;
        return instance;
    }
    bool Ok = false;
    // Holds either the reason cmake is missing or cmake's whole output, which is kept even when
    // the install succeeds.
    QString Error;
    QString Prefix() const { return Dir.path(); }

private:
    // Installs only the "desktop" component of the build tree into the temporary directory. Dir is
    // a member, so it is constructed before this body runs even though it is declared last.
    Installed() {
        const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
        if (cmake.isEmpty()) {
            Error = QStringLiteral("cmake is not installed");
            return;
        }
        const TRun run = RunProgram(cmake, {QStringLiteral("--install"), QStringLiteral(TARVIX_BINARY_DIR),
                                            QStringLiteral("--prefix"), Dir.path(),
                                            QStringLiteral("--component"), QStringLiteral("desktop")});
        Ok = run.ExitCode == 0;
        Error = run.Output;
    }
    // Removed when the static instance is destroyed at process exit, so the prefix outlives every
    // test.
    QTemporaryDir Dir;
};

class DesktopInstall : public testing::Test {
protected:
    // Repeats the constructor's cmake check so a machine without cmake skips these tests; a failed
    // install instead fails each test and prints cmake's output.
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("cmake")).isEmpty())
            GTEST_SKIP() << "cmake is not installed";
        ASSERT_TRUE(Installed::Get().Ok) << Installed::Get().Error.toStdString();
    }
    // Takes a path relative to the prefix, without a leading slash.
    static QString InPrefix(const QString& relative) {
        return Installed::Get().Prefix() + QLatin1Char('/') + relative;
    }
};

// Name labels the test row, Installed is relative to the prefix, and Source is relative to
// forms/resources in the source tree.
struct TFileCase {
    const char* Name;
    const char* Installed;
    const char* Source;
};
// gtest calls this to print the parameter in failure messages, showing the row name instead of raw
// struct bytes.
void PrintTo(const TFileCase& row, std::ostream* os) {
    *os << row.Name;
}

class InstalledFile : public DesktopInstall, public testing::WithParamInterface<TFileCase> {};

// Requires a byte-for-byte copy, so an install that rewrote or configured the file would fail
// here.
TEST_P(InstalledFile, LandsWhereDesktopsLookAndEqualsItsSource) {
    const QString installed = InPrefix(QString::fromUtf8(GetParam().Installed));
    ASSERT_TRUE(QFileInfo::exists(installed)) << installed.toStdString();
    const QByteArray source =
        ReadAll(QStringLiteral(TARVIX_SOURCE_DIR "/forms/resources/") + GetParam().Source);
    // Without this check, an installed file that could not be read and a missing source would both
    // read as empty and compare equal.
    ASSERT_FALSE(source.isEmpty());
    EXPECT_EQ(ReadAll(installed), source);
}

// The lambda turns each row's Name into the test-name suffix, for example
// InstalledFile.LandsWhereDesktopsLookAndEqualsItsSource/icon.
INSTANTIATE_TEST_SUITE_P(
    Rows, InstalledFile,
    testing::Values(TFileCase{"menu_entry", "share/applications/tarvix.desktop", "tarvix.desktop"},
                    TFileCase{"file_type", "share/mime/packages/tarvix-ped.xml", "tarvix-ped.xml"},
                    TFileCase{"icon", "share/icons/hicolor/scalable/apps/tarvix.svg", "icon.svg"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Keeps key=value lines only inside the [Desktop Entry] group. Each group header resets inEntry,
// so keys in later groups are ignored; comment lines and lines without '=' are skipped. The value
// is everything after the first '=', so "Exec=tarvix %f" gives Exec → "tarvix %f", and "a=b=c"
// gives a → "b=c". A repeated key keeps its last value, and localized keys such as Name[de] stay
// separate keys.
std::map<QString, QString> DesktopEntry(const QString& path) {
    std::map<QString, QString> keys;
    bool inEntry = false;
    for (const QByteArray& raw : ReadAll(path).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            keys[line.section(QLatin1Char('='), 0, 0).trimmed()] =
                line.section(QLatin1Char('='), 1).trimmed();
    }
    return keys;
}

TEST_F(DesktopInstall, MenuEntryStartsTheProgramWithTheFileAndClaimsThePedType) {
    const auto keys = DesktopEntry(InPrefix(QStringLiteral("share/applications/tarvix.desktop")));
    // Only Exec is checked for presence first; at() on a missing MimeType, Icon or Name throws,
    // and gtest reports that as a failure of this test.
    ASSERT_TRUE(keys.count(QStringLiteral("Exec")));
    EXPECT_EQ(keys.at(QStringLiteral("Exec")).toStdString(), "tarvix %f")
        << "one local file, as the program takes";
    // MimeType is a semicolon list, usually ending in ';'; the empty last item left by split does
    // not affect contains.
    EXPECT_TRUE(keys.at(QStringLiteral("MimeType")).split(QLatin1Char(';')).contains(PedType));
    // Icon must be the icon file's name without its extension ("tarvix.svg" gives "tarvix"), since
    // icon themes look icons up by that bare name.
    EXPECT_EQ(keys.at(QStringLiteral("Icon")).toStdString(),
              QFileInfo(InPrefix(QStringLiteral("share/icons/hicolor/scalable/apps/tarvix.svg")))
                  .completeBaseName()
                  .toStdString());
    EXPECT_EQ(keys.at(QStringLiteral("Name")).toStdString(), "Varento Pedal Effort Sensor Data Logger");
}

TEST_F(DesktopInstall, MenuEntryPassesTheDesktopValidator) {
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    const TRun run = RunProgram(validator, {InPrefix(QStringLiteral("share/applications/tarvix.desktop"))});
    EXPECT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    // Any output fails the test, so warnings reported with exit code 0 count as failures.
    EXPECT_TRUE(run.Output.trimmed().isEmpty()) << run.Output.toStdString();
}

TEST_F(DesktopInstall, FileTypeIsWellFormedAndDefinesTheTypeTheEntryNames) {
    QFile f(InPrefix(QStringLiteral("share/mime/packages/tarvix-ped.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QStringList types;
    // atEnd also becomes true on a parse error, so the loop always ends; hasError afterwards tells
    // a complete read from a broken one.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("mime-type"))
            types << xml.attributes().value(QLatin1String("type")).toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Requires exactly one mime-type element, and that its type is PedType.
    EXPECT_EQ(types, QStringList{PedType});
}

TEST_F(DesktopInstall, TheMimeDatabaseBuildsFromTheInstalledType) {
    const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (updater.isEmpty())
        GTEST_SKIP() << "update-mime-database is not installed";
    // update-mime-database writes its generated files beside the packages directory, so it runs on
    // a private copy laid out as mime/packages/ to keep the installed prefix unchanged for the
    // other tests.
    QTemporaryDir copy;
    ASSERT_TRUE(QDir().mkpath(copy.path() + QStringLiteral("/mime/packages")));
    ASSERT_TRUE(QFile::copy(InPrefix(QStringLiteral("share/mime/packages/tarvix-ped.xml")),
                            copy.path() + QStringLiteral("/mime/packages/tarvix-ped.xml")));
    const TRun run = RunProgram(updater, {copy.path() + QStringLiteral("/mime")});
    EXPECT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    const QString globs = QString::fromUtf8(ReadAll(copy.path() + QStringLiteral("/mime/globs2")));
    // globs2 lines have the form weight:type:glob, so this match finds the *.ped glob whatever its
    // weight.
    EXPECT_TRUE(globs.contains(PedType + QStringLiteral(":*.ped"))) << globs.toStdString();
    // The signature "PED" and 0x1A as the magic rule.
    EXPECT_TRUE(ReadAll(copy.path() + QStringLiteral("/mime/magic")).contains(QByteArray("PED\x1a", 4)));
}

// How Qt's (and so a file manager's) type detection sees files once the type is installed.
struct TDetectCase {
    const char* Name;
    const char* FileName;
    QByteArray Content;
    bool IsPed;
};
void PrintTo(const TDetectCase& row, std::ostream* os) {
    *os << row.Name;
}

class Detection : public DesktopInstall, public testing::WithParamInterface<TDetectCase> {};

// The result depends on main having pointed XDG_DATA_DIRS at the prefix before the first
// QMimeDatabase use. The file is written into a fresh directory, and close() flushes it before
// detection reads it.
TEST_P(Detection, FindsPedFilesByNameInAnyCaseAndBySignature) {
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1Char('/') + QString::fromUtf8(GetParam().FileName);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(GetParam().Content);
    f.close();
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    EXPECT_EQ(type.name() == PedType, GetParam().IsPed) << type.name().toStdString();
}

// The length is passed explicitly because the literal contains NUL bytes; building it from a bare
// const char* would stop at the first \x00.
const QByteArray
    Signature("PED\x1a\x01\x00\x2a\x00\x00\x00\x05\x03\xdb\x07\x0e\x07\x09\xfa\x00\x00\x00\x00\x00\x0a\x00",
              25);

INSTANTIATE_TEST_SUITE_P(Rows, Detection,
                         testing::Values(TDetectCase{"upper_case_extension", "run.PED", Signature, true},
                                         TDetectCase{"lower_case_extension", "run.ped", Signature, true},
                                         TDetectCase{"mixed_case_extension", "run.Ped", Signature, true},
                                         TDetectCase{"signature_without_extension", "run", Signature, true},
                                         TDetectCase{"other_extension_and_content", "notes.txt",
                                                     QByteArray("brake test notes\n"), false}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    // The installed type is found the way desktops find it, through XDG_DATA_DIRS; set before
    // the first use of the MIME database in this process, which reads it once.
    QTemporaryDir emptyHome;
    // Calling Get here runs the install before any test. The variables are set only when the
    // install succeeded; otherwise every fixture skips or fails in SetUp anyway.
    if (!QStandardPaths::findExecutable(QStringLiteral("cmake")).isEmpty() && Installed::Get().Ok) {
        // An empty data home keeps a user's own MIME data, which is searched before XDG_DATA_DIRS,
        // out of detection. emptyHome lives until main returns, so it covers RUN_ALL_TESTS.
        qputenv("XDG_DATA_HOME", emptyHome.path().toLocal8Bit());
        // The prefix comes first; the standard system directories follow so that base types such
        // as text/plain are still known.
        qputenv(
            "XDG_DATA_DIRS",
            (Installed::Get().Prefix() + QStringLiteral("/share:/usr/local/share:/usr/share")).toLocal8Bit());
    }
    return RUN_ALL_TESTS();
}
