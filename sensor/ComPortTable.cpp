#include "sensor/ComPortTable.h"

#include "data/Registrysettings.h"

QString ComPortDevicePath(uint32_t portNo) {
    if (portNo < 1 || portNo > 20)
        return QString();
    const QString configured = LoadSettingText(QStringLiteral("Ports/COM%1").arg(portNo));
    if (!configured.isEmpty())
        return configured;
    if (portNo <= 4)
        return QStringLiteral("/dev/ttyS%1").arg(portNo - 1);
    if (portNo <= 12)
        return QStringLiteral("/dev/ttyUSB%1").arg(portNo - 5);
    return QStringLiteral("/dev/ttyACM%1").arg(portNo - 13);
}
