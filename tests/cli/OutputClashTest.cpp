// No output of tarvix-cli replaces a file the same run reads or writes: the archive, the
// settings, the input and its details, another output; links, side files and the default
// archive included. Each case is refused with 64 before anything is written.
#include "CliTool.h"
#include "support/PdfCheck.h"
#include "support/PedBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One clash case. Links are made before the run, Args and Guarded are expanded like every other
// placeholder, and Says must appear on standard error together with the general refusal text.
struct TClashCase {
    const char* Name;
    // Links made before the run: link name -> target, both in the test's folder terms.
    std::vector<std::pair<const char*, const char*>> Links;
    QStringList Args;
    const char* Says;    // on standard error
    // The guarded file must exist and hold bytes before the run, so each case names a file the
    // test body creates: in.PED, runs/a.PED, the settings file, the archive or one of its copies.
    const char* Guarded; // the file that must keep its bytes
};

class OutputClash : public testing::TestWithParam<TClashCase> {
protected:
    // The data and config homes point into this test's folder, so %DEFAULT% and %SETTINGS% name
    // the places the tool resolves on its own.
    void SetUp() override {
        qputenv("XDG_DATA_HOME", Dir.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", Dir.filePath(QStringLiteral("config")).toLocal8Bit());
    }
    // %DIR% is replaced last, after the longer placeholders. A suffix survives the expansion:
    // "%DB%-wal" becomes "<dir>/archive.sqlite-wal", the journal beside the archive.
    QString Expand(QString text) const {
        text.replace(QStringLiteral("%DEFAULT%"), Dir.filePath(QStringLiteral("data/tarvix/archive.sqlite")));
        text.replace(QStringLiteral("%SETTINGS%"),
                     Dir.filePath(QStringLiteral("config/Kelmor/Varento Pedal Effort Sensor.ini")));
        text.replace(QStringLiteral("%DB%"), Dir.filePath(QStringLiteral("archive.sqlite")));
        return text.replace(QStringLiteral("%DIR%"), Dir.path());
    }
    // A missing or unreadable file reads as an empty array. The non-empty check before the run
    // therefore also catches a guarded file that is absent.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Parent folders are made first because runs/ and the settings path under config/ don't exist
    // yet. A failed ASSERT returns from Write only, not from the test body.
    void Write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A new temporary folder for each parameter, removed with the fixture.
    QTemporaryDir Dir;
};

TEST_P(OutputClash, IsRefusedBeforeAnythingIsWritten) {
    const TClashCase& c = GetParam();
    const QString in = Expand(QStringLiteral("%DIR%/in.PED"));
    Write(in, PedOfBrakeTest(7, 2026, 1, 10, 250));
    Write(Expand(QStringLiteral("%DIR%/runs/a.PED")), PedOfBrakeTest(8, 2026, 1, 11, 260));
    Write(Expand(QStringLiteral("%SETTINGS%")), "[Ports]\nCOM1=/dev/null\n");
    // The test's own archive, copied as the default one and as one named like a drawing.
    const QString db = Expand(QStringLiteral("%DB%"));
    // The tool builds the archive itself, so it holds a test with number 1 for the "archive get 1"
    // cases.
    const TProgramRun added = RunProgram(Tool, {"archive", "add", in, "--database", db});
    ASSERT_EQ(added.Exit, 0) << added.Err.toStdString();
    QDir().mkpath(Expand(QStringLiteral("%DIR%/data/tarvix")));
    // The copies give the default-archive cases and the trend case a real archive to read, at the
    // same path they are told to write.
    for (const char* copy : {"%DEFAULT%", "%DIR%/trend.pdf"})
        ASSERT_TRUE(QFile::copy(db, Expand(QLatin1String(copy))));
    // Links are made after the copies so their targets exist. Each link points an output name at a
    // guarded file, or at the archive's journal.
    for (const auto& [link, target] : c.Links)
        ASSERT_TRUE(QFile::link(Expand(QLatin1String(target)), Expand(QLatin1String(link))));
    const QString guarded = Expand(QLatin1String(c.Guarded));
    const QByteArray before = Read(guarded);
    // An empty guarded file would compare equal to a truncated one, so the check needs content to
    // be meaningful.
    ASSERT_FALSE(before.isEmpty());

    QStringList args = c.Args;
    for (QString& arg : args)
        arg = Expand(arg);
    const TProgramRun run = RunProgram(Tool, args);
    EXPECT_EQ(run.Exit, 64) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QLatin1String(c.Says))) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QLatin1String("nothing was written"))) << run.Err.toStdString();
    // A byte-for-byte comparison shows the guarded file was neither truncated nor replaced, not
    // just that the exit status was 64.
    EXPECT_EQ(Read(guarded), before);
}

// The clash is named either directly or through a link. For GetWhoseDetailsLinkToTheArchive the
// clash is in the side file: the output out.PED brings out.PED.json, which links to the archive.
const TClashCase ClashCases[] = {
    {"GetOverItsArchive",
     {},
     {"archive", "get", "1", "%DB%", "--database", "%DB%"},
     "is the test archive",
     "%DB%"},
    {"GetToALinkToTheArchive",
     {{"%DIR%/link.PED", "%DB%"}},
     {"archive", "get", "1", "%DIR%/link.PED", "--database", "%DB%"},
     "is the test archive",
     "%DB%"},
    {"GetWhoseDetailsLinkToTheArchive",
     {{"%DIR%/out.PED.json", "%DB%"}},
     {"archive", "get", "1", "%DIR%/out.PED", "--database", "%DB%"},
     "is the test archive",
     "%DB%"},
    {"GetOverTheArchivesJournal",
     {{"%DIR%/wal.PED", "%DB%-wal"}},
     {"archive", "get", "1", "%DIR%/wal.PED", "--database", "%DB%"},
     "is the test archive",
     "%DB%"},
    {"GetOverTheSettings",
     {{"%DIR%/set.PED", "%SETTINGS%"}},
     {"archive", "get", "1", "%DIR%/set.PED", "--database", "%DB%"},
     "is the settings file",
     "%SETTINGS%"},
    {"ReportOverTheDefaultArchiveItReadsForTheCalibration",
     {},
     {"report", "%DIR%/in.PED", "%DEFAULT%"},
     "is the test archive",
     "%DEFAULT%"},
    {"TrendOverItsArchive",
     {},
     {"archive", "trend", "peak", "%DIR%/trend.pdf", "--database", "%DIR%/trend.pdf"},
     "is the test archive",
     "%DIR%/trend.pdf"},
    {"GraphOverTheSettings",
     {{"%DIR%/set.png", "%SETTINGS%"}},
     {"graph", "%DIR%/in.PED", "%DIR%/set.png"},
     "is the settings file",
     "%SETTINGS%"},
    {"ConvertOverTheInput",
     {},
     {"convert", "%DIR%/in.PED", "%DIR%/in.PED"},
     "is the input file",
     "%DIR%/in.PED"},
    {"DownloadOverTheDefaultArchive",
     {},
     {"download", "--device", "%DIR%/no-such-device", "--out", "%DEFAULT%"},
     "is the test archive",
     "%DEFAULT%"},
    {"DetailsThatLinkToTheArchive",
     {{"%DIR%/runs/a.PED.json", "%DB%"}},
     {"details", "%DIR%/runs/a.PED", "--set", "make=Volvo", "--database", "%DB%"},
     "is the test archive",
     "%DB%"},
    {"CompareOverATestOfItsFolder",
     {},
     {"compare", "%DIR%/runs", "--out", "%DIR%/runs/a.PED"},
     "is the input file",
     "%DIR%/runs/a.PED"},
};
// Each case's Name becomes its test name, so names must be unique and valid as gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, OutputClash, testing::ValuesIn(ClashCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
