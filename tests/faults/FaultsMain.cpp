// GoogleTest entry point of the fault-injection tests: the application object in a fixed
// locale, a private settings folder, and (where the system allows it) a private mount table,
// so that the small file systems of the full-disk tests go away with the process.
#include "FaultSupport.h"
#include "Forms.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/statvfs.h>

bool faults::PrivateMounts = false;

qint64 faults::TSmallFileSystem::FreeBytes() const {
    struct statvfs s {};
    if (statvfs(QFile::encodeName(Dir.path()).constData(), &s) != 0)
        return -1;
    return static_cast<qint64>(s.f_bavail) * static_cast<qint64>(s.f_frsize);
}

int main(int argc, char** argv) {
    // Before any thread starts: a process with threads cannot take a mount table of its own.
    faults::PrivateMounts =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    // Listing the tests happens without the tests' environment: never look for a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
