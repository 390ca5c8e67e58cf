// GoogleTest entry point with the application object the widgets need.
#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Offscreen also when CTest lists the tests, which it does without the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Varento Pedal Effort Sensor Data Logger"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
