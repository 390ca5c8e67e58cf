// tarvix --help and --version, run as a user runs them: answered on standard output with exit
// status 0, without a display or a Qt platform to start.
#include <QProcess>
#include <QProcessEnvironment>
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

} // namespace
