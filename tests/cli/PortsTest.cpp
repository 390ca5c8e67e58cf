// tarvix-cli ports: the COM table listed, changed and reset in a settings store of the test's own.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// ExitCode stays -1 when the process times out or ends abnormally; Out and Err then stay empty.
struct TPortsRun {
    int ExitCode = -1;
    QString Out, Err;
};

class Ports : public testing::Test {
protected:
    // config is the folder handed to the tool as XDG_CONFIG_HOME; ini() is the settings file
    // beneath it.
    QTemporaryDir config;
    QString ini() const { return config.filePath(QStringLiteral("Kelmor/Varento Pedal Effort Sensor.ini")); }

    // "ports" is put before the given arguments. An empty configHome selects the fixture's folder,
    // and any other value replaces it, as the unwritable-settings test does.
    TPortsRun run(const QStringList& args, const QString& configHome = QString()) const {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome.isEmpty() ? config.path() : configHome);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TARVIX_BINARY_DIR "/cli/tarvix-cli"),
                QStringList{QStringLiteral("ports")} + args);
        TPortsRun r;
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
            return r;
        r.ExitCode = p.exitCode();
        r.Out = QString::fromLocal8Bit(p.readAllStandardOutput());
        r.Err = QString::fromLocal8Bit(p.readAllStandardError());
        return r;
    }
    // Returns an empty array when the file can't be opened, so a "does not contain" check also
    // passes when no file exists.
    QByteArray iniText() const {
        QFile f(ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The listing has one line per port, COM1 to COM20. Index 4 is COM5 and index 19 is COM20, and the
// port name column is padded, so COM5 is followed by three spaces.
TEST_F(Ports, SetShowsInTheListAndResetGoesBackToTheDefault) {
    TPortsRun listed = run({});
    ASSERT_EQ(listed.ExitCode, 0) << listed.Err.toStdString();
    QStringList lines = listed.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 20);
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("COM5   /dev/ttyUSB0 "))) << lines[4].toStdString();
    EXPECT_TRUE(lines[19].startsWith(QStringLiteral("COM20  /dev/ttyACM7 "))) << lines[19].toStdString();

    // set takes the port case-insensitively here ("com5") and as a bare number in reset ("5"). Its
    // reply uses two-space columns and ends with whether the device exists.
    const TPortsRun set = run({QStringLiteral("set"), QStringLiteral("com5"), QStringLiteral("/dev/null")});
    ASSERT_EQ(set.ExitCode, 0) << set.Err.toStdString();
    EXPECT_EQ(set.Out, QStringLiteral("COM5  /dev/null  present\n"));
    EXPECT_TRUE(iniText().contains("COM5=/dev/null")) << iniText().toStdString();
    lines = run({}).Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 20);
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("COM5   /dev/null ")));
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral(" present")));

    const TPortsRun reset = run({QStringLiteral("reset"), QStringLiteral("5")});
    ASSERT_EQ(reset.ExitCode, 0) << reset.Err.toStdString();
    EXPECT_TRUE(reset.Out.startsWith(QStringLiteral("COM5  /dev/ttyUSB0  "))) << reset.Out.toStdString();
    // reset removes the key instead of writing the default, so the default path comes back in the
    // listing.
    EXPECT_FALSE(iniText().contains("COM5=")) << iniText().toStdString();
}

// A regular file named "file" makes "file/config/..." unreachable, so any attempt to create the
// settings path fails with "Not a directory".
TEST_F(Ports, SettingsThatCannotBeWrittenExitWithFive) {
    // The configuration folder lies under a regular file.
    QFile blocker(config.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const TPortsRun r = run({QStringLiteral("set"), QStringLiteral("5"), QStringLiteral("/dev/null")},
                            blocker.fileName() + QStringLiteral("/config"));
    // Exit 5 signals a settings store that can't be written; the message names the full settings
    // path after the tool's prefix.
    EXPECT_EQ(r.ExitCode, 5);
    EXPECT_TRUE(
        r.Err.startsWith(QStringLiteral("tarvix-cli: ") + blocker.fileName() +
                         QStringLiteral("/config/Kelmor/Varento Pedal Effort Sensor.ini: Not a directory\n")))
        << r.Err.toStdString();
    EXPECT_TRUE(r.Out.isEmpty());
}

// The command's side of the settings store's file checks (their cases are the store's tests):
// a FIFO warns and exits 5 without waiting or being replaced; a byte-order mark is no failure.
TEST_F(Ports, TheIniFileIsOnlyEverAFileOfItsOwn) {
    // SetExit is what set must exit with. SetSays must appear on standard error when SetExit is
    // non-zero and on standard output otherwise; the listing always exits 0.
    struct TRow {
        const char* Name;
        std::function<void(const QString&)> Make;
        int SetExit;
        const char* SetSays; // in stderr (exit 5) or stdout (exit 0)
    };
    const TRow rows[] = {
        {"fifo",
         [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }, 5,
         "FIFO"},
        {"byte_order_mark",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("\xEF\xBB\xBF[Ports]\nCOM6=/dev/null\n");
         },
         0, "COM5  /dev/null"},
    };
    // Each row starts from a removed settings file and a recreated folder, so one row's file never
    // reaches the next.
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        QFile::remove(ini());
        ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("Kelmor")));
        row.Make(ini());
        // Taken after Make, so the later check sees whether the same kind of file still sits at
        // the path.
        const QFileInfo before(ini());
        const TPortsRun listed = run({});
        EXPECT_EQ(listed.ExitCode, 0);
        // Both rows still list all 20 ports, counted as 20 newline characters.
        EXPECT_EQ(listed.Out.count(QLatin1Char('\n')), 20);
        // Only the FIFO row makes the listing warn on standard error, while the listing still
        // exits 0.
        EXPECT_EQ(listed.Err.contains(QLatin1String(row.SetSays)), row.SetExit != 0)
            << listed.Err.toStdString();
        const TPortsRun set = run({QStringLiteral("set"), QStringLiteral("5"), QStringLiteral("/dev/null")});
        EXPECT_EQ(set.ExitCode, row.SetExit) << set.Err.toStdString();
        EXPECT_TRUE((row.SetExit ? set.Err : set.Out).contains(QLatin1String(row.SetSays)))
            << set.Err.toStdString() << set.Out.toStdString();
        const QFileInfo after(ini());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isFile(), before.isFile()) << "the INI's place was replaced";
        if (row.SetExit == 0) {
            // COM6 comes from the file written after the byte-order mark, so its [Ports] group
            // survived the set of COM5.
            EXPECT_TRUE(iniText().contains("COM6=/dev/null")) << iniText().toStdString();
        }
    }
}

} // namespace
