// The user's text reaches the output as typed: a "%1" in an argument is never taken for a
// placeholder of a later message part.
#include "CliTool.h"
#include "support/PdfCheck.h"
#include "support/PedBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TUserTextCase {
    const char* Name;
    QStringList Args; // %DIR% is the test's folder, holding run.PED
    int Exit;
    const char* Says; // on standard output or error
};

class UserText : public testing::TestWithParam<TUserTextCase> {
protected:
    void SetUp() override {
        qputenv("XDG_DATA_HOME", Dir.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", Dir.filePath(QStringLiteral("config")).toLocal8Bit());
        QFile ped(Dir.filePath(QStringLiteral("run.PED")));
        ASSERT_TRUE(ped.open(QIODevice::WriteOnly));
        ped.write(PedOfBrakeTest(7, 2026, 1, 10, 250));
    }
    QTemporaryDir Dir;
};

TEST_P(UserText, IsShownAsTyped) {
    const TUserTextCase& c = GetParam();
    QStringList args = c.Args;
    args.replaceInStrings(QStringLiteral("%DIR%"), Dir.path());
    const TProgramRun run = RunProgram(Tool, args);
    EXPECT_EQ(run.Exit, c.Exit) << run.Err.toStdString();
    const QString said = QString::fromUtf8(c.Says).replace(QStringLiteral("%DIR%"), Dir.path());
    EXPECT_TRUE((run.Out + run.Err).contains(said)) << run.Out.toStdString() << run.Err.toStdString();
}

const TUserTextCase UserTextCases[] = {
    {"PortNumber", {"ports", "set", "%1", "/dev/null"}, 64, "\"%1\" is not a port number from 1 to 20"},
    {"DevicePath", {"ports", "set", "3", "/dev/tty%3"}, 0, "COM3  /dev/tty%3  not present"},
    {"Baseline",
     {"compare", "%DIR%/run.PED", "--baseline", "x%1y"},
     64,
     "the baseline \"x%1y\" is none of the 1 tests compared"},
};
INSTANTIATE_TEST_SUITE_P(Cases, UserText, testing::ValuesIn(UserTextCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
