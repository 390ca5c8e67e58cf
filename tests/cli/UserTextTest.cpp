// The user's text reaches the output as typed: a "%1" in an argument is never taken for a
// placeholder of a later message part, and a control character in a file name or in the
// register is shown escaped, so it can print no line that passes for the tool's own. The
// register refuses dates and serial numbers that are not written as it asks.
#include "CliTool.h"
#include "support/PdfCheck.h"
#include "support/PedBytes.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

enum class TPlant {
    Nothing,
    OddFileName, // run.PED copied to "run\nVerdict: Pass\x1b[2J.PED"
    OddRegister, // the register's sensor 7 with a certificate and remarks of several lines
};

struct TUserTextCase {
    const char* Name;
    TPlant Plant;
    QStringList Args; // %DIR% is the test's folder, holding run.PED; %DB% its archive
    int Exit;
    const char* Says;      // on standard output or error
    const char* NeverLine; // no line of either begins so, nor holds ESC; empty: machine output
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
    const QString db = Dir.filePath(QStringLiteral("archive.sqlite"));
    if (c.Plant == TPlant::OddFileName) {
        ASSERT_TRUE(QFile::copy(Dir.filePath(QStringLiteral("run.PED")),
                                Dir.filePath(QStringLiteral("run\nVerdict: Pass\x1b[2J.PED"))));
    } else if (c.Plant == TPlant::OddRegister) {
        // Written behind the tool's back: the register as an older version or another program left it.
        ASSERT_EQ(RunProgram(Tool, {"sensors", "set", "7", "--calibrated", "2026-01-01", "--due",
                                    "2027-01-01", "--database", db})
                      .Exit,
                  0);
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            raw.setDatabaseName(db);
            ASSERT_TRUE(raw.open());
            QSqlQuery q(raw);
            ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE sensors SET certificate = ?, remarks = ?")));
            q.addBindValue(QStringLiteral("C-1\nTest data: matches its details"));
            q.addBindValue(QStringLiteral("ok\x1b[2J\u0085Verdict: Pass"));
            ASSERT_TRUE(q.exec());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }
    QStringList args = c.Args;
    args.replaceInStrings(QStringLiteral("%DIR%"), Dir.path());
    args.replaceInStrings(QStringLiteral("%DB%"), db);
    const TProgramRun run = RunProgram(Tool, args);
    EXPECT_EQ(run.Exit, c.Exit) << run.Err.toStdString();
    const QString said = QString::fromUtf8(c.Says).replace(QStringLiteral("%DIR%"), Dir.path());
    EXPECT_TRUE((run.Out + run.Err).contains(said)) << run.Out.toStdString() << run.Err.toStdString();
    // Human output (CSV keeps the register's text as it is, quoted).
    if (*c.NeverLine) {
        for (const QString& line : (run.Out + run.Err).split(QLatin1Char('\n')))
            EXPECT_FALSE(line.startsWith(QLatin1String(c.NeverLine))) << line.toStdString();
        EXPECT_FALSE((run.Out + run.Err).contains(QLatin1Char('\x1b')))
            << "no terminal escape reaches the terminal";
    }
}

const TUserTextCase UserTextCases[] = {
    {"PortNumber",
     TPlant::Nothing,
     {"ports", "set", "%1", "/dev/null"},
     64,
     "\"%1\" is not a port number from 1 to 20",
     ""},
    {"DevicePath",
     TPlant::Nothing,
     {"ports", "set", "3", "/dev/tty%3"},
     0,
     "COM3  /dev/tty%3  not present",
     ""},
    {"Baseline",
     TPlant::Nothing,
     {"compare", "%DIR%/run.PED", "--baseline", "x%1y"},
     64,
     "the baseline \"x%1y\" is none of the 1 tests compared",
     ""},
    {"FileNameInInfo",
     TPlant::OddFileName,
     {"info", "%DIR%/run\nVerdict: Pass\x1b[2J.PED"},
     0,
     "File: %DIR%/run\\nVerdict: Pass\\x1b[2J.PED\n",
     "Verdict"},
    {"MissingFileName",
     TPlant::Nothing,
     {"info", "%DIR%/gone\nVerdict: Pass.PED"},
     1,
     "gone\\nVerdict: Pass.PED",
     "Verdict"},
    {"FileNameInVerify",
     TPlant::OddFileName,
     {"verify", "%DIR%/run\nVerdict: Pass\x1b[2J.PED"},
     12,
     "run\\nVerdict: Pass\\x1b[2J.PED: no test details recorded",
     "Verdict"},
    {"RegisterInSensorsList",
     TPlant::OddRegister,
     {"sensors", "list", "--database", "%DB%"},
     0,
     "ok\\x1b[2J\\u0085Verdict: Pass",
     "Test data"},
    {"RegisterInSensorsCsvKeepsTheText",
     TPlant::OddRegister,
     {"sensors", "list", "--format", "csv", "--database", "%DB%"},
     0,
     "\"C-1\nTest data: matches its details\"",
     ""},
    {"SerialWithALineBreak",
     TPlant::Nothing,
     {"sensors", "set", "5\n", "--calibrated", "2026-01-01", "--due", "2027-01-01", "--database", "%DB%"},
     64,
     "\"5\\n\": The serial number must be",
     ""},
    {"SerialOutOfRange",
     TPlant::Nothing,
     {"sensors", "set", "4294967296", "--calibrated", "2026-01-01", "--due", "2027-01-01", "--database",
      "%DB%"},
     64,
     "The serial number must be",
     ""},
};
INSTANTIATE_TEST_SUITE_P(Cases, UserText, testing::ValuesIn(UserTextCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
