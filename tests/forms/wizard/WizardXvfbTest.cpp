// The download flow once on a real X server (Xvfb), ending with a screenshot of the finished
// page taken from the server. Skipped, with a message, where Xvfb is not installed.
// TARVIX_UPDATE_SCREENSHOTS=1 also writes the picture to docs/images/wizard-finished.png.
#include "WizardTestSupport.h"

#include "SimulatorProcess.h"
#include "support/ScriptedDialogs.h"
#include "support/XvfbServer.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>

#include <cstring>

namespace {

using namespace wizardtest;

// Started by main() before the application object, so that Qt connects to it.
TXvfbServer XServer;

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
    EXPECT_EQ(Main->ShownTest().Record().SampleCount(), 124u);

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
    XServer.StartUnlessListing(argc, argv, "800x600x24");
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
    XServer.Stop();
    return result;
}
