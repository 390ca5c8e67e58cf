// tarvix-cli in each language, run as a user runs it: its usage, a file it cannot read and an
// option it does not know, said as the built translation has them (the source text where it has
// none yet); the language from --language before or after the command, from the settings and
// from the system; and what files and programs read stays as it is in every language.
#include "support/Translations.h"

#include "data/Tarvixdata.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

const QString Tool = QStringLiteral(TARVIX_BINARY_DIR "/cli/tarvix-cli");

struct TRun {
    int Exit = -1;
    QByteArray Out, Err;
    QString FirstErrorLine() const { return QString::fromLocal8Bit(Err).section(QLatin1Char('\n'), 0, 0); }
};

// The tool with an environment of the test's own: LANGUAGE, LC_ALL and LANG as given (the
// harness's English otherwise) and the settings folder `config`.
TRun RunTool(const QStringList& args, const QString& config, const QString& language = QStringLiteral("en")) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(Tool, args);
    TRun run;
    if (tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit)
        run.Exit = tool.exitCode();
    run.Out = tool.readAllStandardOutput();
    run.Err = tool.readAllStandardError();
    return run;
}

// One press of the pedal to 300 N, at 10 samples a second.
QByteArray PressedTest() {
    TTarvixData test;
    test.SerialNo = 42;
    test.DownloadTime = 40607.5;
    for (int i = 0; i < 60; ++i)
        test.Samples.push_back(int16_t(i < 10 || i > 40 ? 0 : 3000));
    return *test.PedBytes();
}

class Languages : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile ped(dir.filePath(QStringLiteral("run.PED")));
        ASSERT_TRUE(ped.open(QIODevice::WriteOnly) && ped.write(PressedTest()) > 0);
        Ped = ped.fileName();
    }
    QString Language() const { return QString::fromLatin1(GetParam()); }
    QString Config() const { return dir.filePath(QStringLiteral("config")); }
    QTemporaryDir dir;
    QString Ped;
    const TBuiltTranslation Translation{Language()};
};

TEST_P(Languages, UsageMessagesAndUnknownOptionsAreInTheLanguage) {
    ASSERT_EQ(Translation.Found, Language() != QLatin1String("en"));
    const QString usage = Translation.Text("Cli", "Usage: tarvix-cli COMMAND [ARGUMENTS]");
    // Before the command and after it.
    EXPECT_EQ(QString::fromLocal8Bit(
                  RunTool({QStringLiteral("--language"), Language(), QStringLiteral("--help")}, Config()).Out)
                  .section(QLatin1Char('\n'), 0, 0),
              usage);
    EXPECT_EQ(QString::fromLocal8Bit(RunTool({QStringLiteral("info"), QStringLiteral("--help"),
                                              QStringLiteral("--language=") + Language()},
                                             Config())
                                         .Out)
                  .section(QLatin1Char('\n'), 0, 0),
              usage);

    const QString missing = dir.filePath(QStringLiteral("missing.PED"));
    const TRun unreadable =
        RunTool({QStringLiteral("--language"), Language(), QStringLiteral("info"), missing}, Config());
    EXPECT_EQ(unreadable.Exit, 1);
    EXPECT_TRUE(QString::fromLocal8Bit(unreadable.Err)
                    .contains(Translation
                                  .Text("Messages",
                                        "Failed to read from file \"%1\", check that it is not already in "
                                        "use and you have read permission on the file/folder.")
                                  .arg(missing)))
        << unreadable.Err.toStdString();

    const TRun unknown = RunTool({QStringLiteral("analyse"), Ped, QStringLiteral("--frobnicate"),
                                  QStringLiteral("--language=") + Language()},
                                 Config());
    EXPECT_EQ(unknown.Exit, 64);
    EXPECT_EQ(unknown.FirstErrorLine(),
              QStringLiteral("tarvix-cli: analyse: ") +
                  Translation.Text("Cli", "unknown option \"%1\"").arg(QStringLiteral("--frobnicate")));
}

// A CSV's headings are English for the programs that read it, unless asked for.
TEST_P(Languages, ExportHeadingsFollowTheLanguageOnlyWhenAsked) {
    const QString csv = dir.filePath(QStringLiteral("run.csv"));
    const auto heading = [&](const QStringList& extra) {
        if (RunTool(
                QStringList{QStringLiteral("--language"), Language(), QStringLiteral("convert"), Ped, csv} +
                    extra,
                Config())
                .Exit != 0)
            return QString();
        QFile file(csv);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readLine()).trimmed() : QString();
    };
    EXPECT_EQ(heading({}), QStringLiteral("Time (s),Force (N)"));
    EXPECT_EQ(heading({QStringLiteral("--localized-headings")}),
              Translation.Text("ForceSeries", "Time (s)") + QLatin1Char(',') +
                  Translation.Text("ForceUnit", "Force (%1)").arg(QStringLiteral("N")));
}

// The analysis as JSON and a PED file are the same bytes in every language.
TEST_P(Languages, FilesForProgramsAreTheSameInEveryLanguage) {
    const QStringList json = {QStringLiteral("analyse"),   Ped,
                              QStringLiteral("--format"),  QStringLiteral("json"),
                              QStringLiteral("--profile"), QStringLiteral("example-service-brake")};
    const TRun english = RunTool(json, Config());
    ASSERT_FALSE(english.Out.isEmpty()) << english.Err.toStdString();
    EXPECT_EQ(RunTool(QStringList{QStringLiteral("--language"), Language()} + json, Config()).Out,
              english.Out);

    const QString copy = dir.filePath(QStringLiteral("copy.PED"));
    ASSERT_EQ(
        RunTool({QStringLiteral("--language"), Language(), QStringLiteral("convert"), Ped, copy}, Config())
            .Exit,
        0);
    QFile in(Ped), out(copy);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), in.readAll());
}

// Dates are written as the language writes them, whatever the system's locale (here C): German
// under LANG=C has no English month names, Spanish no empty brackets where the zone was.
TEST_P(Languages, DatesAreInTheLanguageNotTheSystemsLocale) {
    const std::map<QString, QString> expected = {
        {QStringLiteral("de"), QStringLiteral("05.03.2011 12:00:00")},
        {QStringLiteral("en"), QStringLiteral("5 Mar 2011 12:00:00")},
        {QStringLiteral("es"), QStringLiteral("5/3/2011 12:00:00")},
        {QStringLiteral("fr"), QStringLiteral("05/03/2011 12:00:00")}};
    ASSERT_EQ(expected.count(Language()), 1u);
    const TRun info =
        RunTool({QStringLiteral("--language"), Language(), QStringLiteral("info"), Ped}, Config());
    ASSERT_EQ(info.Exit, 0) << info.Err.toStdString();
    const QString downloaded =
        Translation.Text("Cli", "Downloaded:") + QLatin1Char(' ') + expected.at(Language());
    EXPECT_TRUE(QString::fromLocal8Bit(info.Out).split(QLatin1Char('\n')).contains(downloaded))
        << info.Out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Each, Languages, testing::ValuesIn(ProgramLanguages),
                         [](const auto& info) { return std::string(info.param); });

// Without the option the settings' language counts, before the system's; a language the tool
// does not speak is a usage error that names the ones it does.
TEST(LanguageChoice, SettingsBeforeSystemAndUnknownLanguagesRefused) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/Kelmor")));
    QFile settings(config + QStringLiteral("/Kelmor/Varento Pedal Effort Sensor.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly) && settings.write("[Display]\nLanguage=fr\n") > 0);
    settings.close();
    const auto usage = [&](const QString& system) {
        return QString::fromLocal8Bit(RunTool({QStringLiteral("--help")}, config, system).Out)
            .section(QLatin1Char('\n'), 0, 0);
    };
    const char* source = "Usage: tarvix-cli COMMAND [ARGUMENTS]";
    EXPECT_EQ(usage(QStringLiteral("de")), TBuiltTranslation(QStringLiteral("fr")).Text("Cli", source));
    ASSERT_TRUE(settings.remove());
    EXPECT_EQ(usage(QStringLiteral("de")), TBuiltTranslation(QStringLiteral("de")).Text("Cli", source));

    const TRun refused =
        RunTool({QStringLiteral("--language"), QStringLiteral("xx"), QStringLiteral("--help")}, config);
    EXPECT_EQ(refused.Exit, 64);
    EXPECT_EQ(refused.FirstErrorLine(),
              QStringLiteral("tarvix-cli: unknown language \"xx\" (de, en, es, fr)"));
    EXPECT_TRUE(refused.Out.isEmpty());
}

} // namespace
