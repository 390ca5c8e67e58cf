// tarvix --help and --version, run as a user runs them: answered on standard output with exit
// status 0, without a display or a Qt platform to start; and its --language.
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

struct TCommandLineRow {
    const char* Name;
    const char* Argument;
    const char* Expected; // what standard output holds
};

class GuiCommandLine : public testing::TestWithParam<TCommandLineRow> {};

TEST_P(GuiCommandLine, AnswersWithoutADisplay) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TARVIX_BINARY_DIR "/app/tarvix"), {QLatin1String(GetParam().Argument)});
    ASSERT_TRUE(program.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(QLatin1String(GetParam().Expected))) << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Options, GuiCommandLine,
    testing::Values(TCommandLineRow{"Help", "--help", "Usage: tarvix [options] [FILE.PED]"},
                    TCommandLineRow{"ShortHelp", "-h", "--version"},
                    TCommandLineRow{"HelpNamesCompare", "--help", "--compare"},
                    TCommandLineRow{"Version", "--version", "tarvix " TARVIX_VERSION "\n"},
                    TCommandLineRow{"ShortVersion", "-v", "tarvix " TARVIX_VERSION "\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

// --language anywhere on the line: the help in that language (Qt's own words as Qt's translation
// has them), and a language the program does not speak told on standard error, the window then
// in English.
TEST(GuiLanguage, HelpFollowsTheOptionAndAnUnknownLanguageIsTold) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVIX_EXIT_ON_FIRST_PAINT"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    const QString tarvix = QStringLiteral(TARVIX_BINARY_DIR "/app/tarvix");
    program.start(tarvix, {QStringLiteral("--help"), QStringLiteral("--language=de")});
    ASSERT_TRUE(program.waitForFinished(30000));
    QTranslator qt;
    const QString usage =
        qt.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            ? qt.translate("QCommandLineParser", "Usage: %1")
            : QString();
    EXPECT_TRUE(
        QString::fromLocal8Bit(program.readAllStandardOutput())
            .startsWith(
                (usage.isEmpty() ? QStringLiteral("Usage: %1") : usage).arg(QStringLiteral("tarvix"))));

    program.start(tarvix, {QStringLiteral("--language"), QStringLiteral("xx")});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(
        QString::fromLocal8Bit(program.readAllStandardError()).section(QLatin1Char('\n'), 0, 0),
        QStringLiteral("tarvix: unknown language \"xx\" (de, en, es, fr); the program speaks English."));
}

} // namespace
