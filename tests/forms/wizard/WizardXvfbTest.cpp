// The download flow once on a real X server (Xvfb), ending with a screenshot of the finished
// page taken from the server. Skipped, with a message, where Xvfb is not installed.
// TARVIX_UPDATE_SCREENSHOTS=1 also writes the picture to docs/images/wizard-finished.png.
#include "WizardTestSupport.h"

#include "SimulatorProcess.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace wizardtest;

// Started by main() before the application object, so that Qt connects to it.
struct TXServer {
    pid_t Pid = -1;
    QString Display;
    QString Problem; // why there is none
};
TXServer XServer;

QString FindXvfb() {
    for (const QString& dir : qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString candidate = dir + QStringLiteral("/Xvfb");
        if (::access(candidate.toLocal8Bit().constData(), X_OK) == 0)
            return candidate;
    }
    return QString();
}

// Xvfb picks a free display itself and writes its number to the descriptor given.
void StartXvfb() {
    const QString program = FindXvfb();
    if (program.isEmpty()) {
        XServer.Problem = QStringLiteral("Xvfb is not installed (Debian package xvfb)");
        return;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        XServer.Problem = QStringLiteral("no pipe");
        return;
    }
    const QByteArray path = program.toLocal8Bit();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (fds[1] != 3) {
            ::dup2(fds[1], 3);
            ::close(fds[1]);
        }
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        ::execl(path.constData(), "Xvfb", "-displayfd", "3", "-screen", "0", "800x600x24", "-nolisten", "tcp",
                "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        XServer.Problem = QStringLiteral("fork failed");
        return;
    }
    XServer.Pid = pid;
    QByteArray number;
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, 10000) <= 0)
            break;
        char c = 0;
        if (::read(fds[0], &c, 1) != 1 || c == '\n')
            break;
        number.append(c);
    }
    ::close(fds[0]);
    if (number.isEmpty()) {
        XServer.Problem = QStringLiteral("Xvfb did not start");
        return;
    }
    XServer.Display = QStringLiteral(":") + QString::fromLatin1(number);
}

void StopXvfb() {
    if (XServer.Pid > 0) {
        ::kill(XServer.Pid, SIGTERM);
        ::waitpid(XServer.Pid, nullptr, 0);
        XServer.Pid = -1;
    }
}

class WizardOnX : public WizardFixture {
protected:
    void SetUp() override {
        if (!XServer.Problem.isEmpty())
            GTEST_SKIP() << "no X server for this test: " << XServer.Problem.toStdString();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        WizardFixture::SetUp();
    }
};

TEST_F(WizardOnX, DownloadOnARealXServerEndsOnTheFinishedPage) {
    TSimulatorProcess sim({"--serial", "2604", "--count", "124", "--pace", "full"});
    ASSERT_TRUE(sim.Started());
    WriteSetting(QStringLiteral("Ports/COM5"), sim.Link());
    Main->show();
    TScriptedDialogsScope dialogs;
    QImage shot;
    QRect frame;
    OnPage(QStringLiteral("tsFinished"), [&] {
        // Give the server a moment to draw the page, then take it from the screen itself.
        Later(300, [&] {
            QApplication::processEvents();
            frame = DownloadWizard->geometry();
            shot = DownloadWizard->screen()->grabWindow(DownloadWizard->winId()).toImage();
            Click("bbFinish");
        });
    });
    EXPECT_EQ(RunDownload(ChooseCom5AndNext), QDialog::Accepted);
    EXPECT_EQ(Main->TestData.SampleCount(), 124u);

    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size() / shot.devicePixelRatio(), QSize(353, 257));
    // A drawn page, not a blank: many colours, and the dark text of the labels among them.
    QSet<QRgb> colours;
    int dark = 0;
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x < shot.width(); x += 2) {
            const QRgb c = shot.pixel(x, y);
            colours.insert(c);
            if (qGray(c) < 80)
                ++dark;
        }
    }
    EXPECT_GT(colours.size(), 8);
    EXPECT_GT(dark, 100);
    const QString saved = QDir::temp().filePath(QStringLiteral("wizard-finished.png"));
    EXPECT_TRUE(shot.save(saved));
    std::printf("[ SCREENSHOT ] %s\n", qPrintable(saved));
    if (qEnvironmentVariable("TARVIX_UPDATE_SCREENSHOTS") == QLatin1String("1")) {
        const QString target = QStringLiteral(TARVIX_SOURCE_DIR "/docs/images/wizard-finished.png");
        QDir().mkpath(QFileInfo(target).path());
        EXPECT_TRUE(shot.save(target));
    }
    Main->hide();
}

} // namespace

int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
    if (!listing)
        StartXvfb();
    else
        XServer.Problem = QStringLiteral("listing only");
    if (XServer.Display.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", XServer.Display.toLocal8Bit());
    }
    QTemporaryDir settingsFolder;
    if (settingsFolder.isValid())
        qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    int result = 0;
    {
        QApplication app(argc, argv);
        testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
        DestroyForms();
    }
    StopXvfb();
    return result;
}
