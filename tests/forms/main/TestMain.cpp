// GoogleTest entry point with the program's own application object (its exception display is
// under test) and an English locale, so figure texts read 1,000.0.
#include "TarvixApplication.h"

#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Test discovery runs this program without the test environment: stay offscreen anyway.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TTarvixApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Varento Pedal Effort Sensor Data Logger"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
