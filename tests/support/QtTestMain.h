#pragma once
// The GoogleTest entry point of every Qt test program: the application object of the given
// type, the offscreen platform, a settings folder of this process alone and, unless a program
// asks otherwise, an English locale so that figure texts read 1,000.0.

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

struct TQtTestMain {
    bool EnglishLocale = true;
    std::function<void()> BeforeRun{}; // after the application object exists
    std::function<void()> AfterRun{};  // while it still exists
};

template <typename TApplication> int RunQtTests(int argc, char** argv, const TQtTestMain& options = {}) {
    // Listing the tests happens without the tests' environment: never look for a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // CTest runs the cases of one program side by side: each process gets its own settings
    // folder, so one case's remembered port never leaks into another.
    QTemporaryDir settingsFolder;
    if (!settingsFolder.isValid() || !qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit()))
        return 1;
    if (options.EnglishLocale)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (options.BeforeRun)
        options.BeforeRun();
    const int result = RUN_ALL_TESTS();
    if (options.AfterRun)
        options.AfterRun();
    return result;
}
