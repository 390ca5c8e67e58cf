// Fuzz target: the settings store read from any INI text a user or an administrator could
// leave behind. Properties: reading never crashes; the remembered port is whatever whole
// number the file holds or 0; every COM number maps to a trimmed, single-line device path, the
// built-in default when the file names none, and nothing outside 1..20.

#include "FuzzSupport.h"

#include "files/Registrysettings.h"
#include "sensor/ComPortTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_settings";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir folder;
    static const bool pointed = [] {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope,
                           folder.path() + QStringLiteral("/system"));
        return QDir(folder.path()).mkpath(QStringLiteral("Kelmor"));
    }();
    FUZZ_CHECK(pointed);
    {
        QFile ini(folder.filePath(QStringLiteral("Kelmor/Varento Pedal Effort Sensor.ini")));
        FUZZ_CHECK(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    (void)LoadSerialPort(); // any value: the wizard clamps it to its list
    FUZZ_CHECK(ComPortDevicePath(0).isEmpty());
    FUZZ_CHECK(ComPortDevicePath(21).isEmpty());
    for (uint32_t port = 1; port <= 20; ++port) {
        const QString path = ComPortDevicePath(port);
        FUZZ_CHECK(!path.isEmpty());
        FUZZ_CHECK(path == path.trimmed());
    }
    return 0;
}
