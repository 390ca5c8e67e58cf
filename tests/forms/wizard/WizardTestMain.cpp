// GoogleTest entry point with the application object the widgets need, in a fixed locale so
// that figure texts are known.
#include "Forms.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Listing the tests happens without the tests' environment: never look for a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // CTest runs the cases of this program side by side: each process gets its own settings
    // folder, so one case's remembered port never leaks into another.
    QTemporaryDir settingsFolder;
    if (settingsFolder.isValid())
        qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Varento Pedal Effort Sensor Data Logger"));
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    DestroyForms();
    return result;
}
