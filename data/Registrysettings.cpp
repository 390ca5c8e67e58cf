#include "Registrysettings.h"

#include "Toolkit.h"

#include <QSettings>

namespace {

// The user's file for writing; QSettings falls back to the system-wide file for reading.
constexpr char Organisation[] = "Kelmor";
constexpr char Application[] = "Varento Pedal Effort Sensor";
constexpr char SerialPortKey[] = "SerialPort";

} // namespace

int32_t LoadSerialPort() {
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QLatin1String(Organisation),
                             QLatin1String(Application));
    const QVariant value = settings.value(QLatin1String(SerialPortKey));
    // Anything but a whole 32-bit integer (text, a fraction, a list) reads as the default.
    if (value.typeId() == QMetaType::Int)
        return value.toInt();
    if (value.typeId() != QMetaType::QString)
        return 0;
    int32_t index = 0;
    const QByteArray text = value.toString().trimmed().toUtf8();
    return toolkit::TryStrToInt(std::string_view(text.constData(), static_cast<size_t>(text.size())), index)
               ? index
               : 0;
}

void SaveSerialPort(int32_t index) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QLatin1String(Organisation),
                       QLatin1String(Application));
    settings.setValue(QLatin1String(SerialPortKey), index);
    settings.sync(); // a failure to write is left silent: the next load gives the older value or 0
}

QString ComPortDevicePath(uint32_t portNo) {
    if (portNo < 1 || portNo > 20)
        return QString();
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QLatin1String(Organisation),
                             QLatin1String(Application));
    const QString configured = settings.value(QStringLiteral("Ports/COM%1").arg(portNo)).toString().trimmed();
    if (!configured.isEmpty())
        return configured;
    if (portNo <= 4)
        return QStringLiteral("/dev/ttyS%1").arg(portNo - 1);
    if (portNo <= 12)
        return QStringLiteral("/dev/ttyUSB%1").arg(portNo - 5);
    return QStringLiteral("/dev/ttyACM%1").arg(portNo - 13);
}
