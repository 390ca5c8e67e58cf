#include "sensor/ComPortTable.h"

#include "files/Registrysettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace {

// A path under /dev as it lies under the roots' device folder (a test's tree).
QString UnderRoot(const QString& path, const TSystemRoots& roots) {
    static const QString dev = QStringLiteral("/dev/");
    if (roots.Dev == QLatin1String("/dev") || !path.startsWith(dev))
        return path;
    return roots.Dev + path.mid(dev.size() - 1);
}

QString ReadLine(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readLine(256)).trimmed();
}

// The USB device's own words, found a few levels above the tty's device folder (the
// interface sits between them for ttyUSB and ttyACM).
QString SysfsAdapter(const QString& ttyFolder) {
    QString folder = QFileInfo(ttyFolder + QStringLiteral("/device")).canonicalFilePath();
    for (int level = 0; level < 4 && !folder.isEmpty() && folder != QLatin1String("/"); ++level) {
        const QString product = ReadLine(folder + QStringLiteral("/product"));
        if (!product.isEmpty()) {
            const QString maker = ReadLine(folder + QStringLiteral("/manufacturer"));
            return maker.isEmpty() || product.startsWith(maker) ? product
                                                                : maker + QLatin1Char(' ') + product;
        }
        folder = QFileInfo(folder).path();
    }
    return QString();
}

// "usb-FTDI_FT232R_USB_UART_A1B2C3-if00-port0" -> "FTDI FT232R USB UART": udev's bus prefix,
// interface suffix and serial number dropped.
QString AdapterFromById(QString name) {
    const int bus = name.indexOf(QLatin1Char('-'));
    if (bus > 0)
        name = name.mid(bus + 1);
    const int iface = name.lastIndexOf(QStringLiteral("-if"));
    if (iface > 0)
        name = name.left(iface);
    QStringList words = name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (words.size() >= 3)
        words.removeLast();
    return words.join(QLatin1Char(' '));
}

QString ByIdAdapter(const QString& canonicalDevice, const TSystemRoots& roots) {
    const QDir byId(roots.Dev + QStringLiteral("/serial/by-id"));
    const QFileInfoList links =
        byId.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& link : links) {
        if (link.canonicalFilePath() == canonicalDevice)
            return AdapterFromById(link.fileName());
    }
    return QString();
}

} // namespace

QString DefaultComPortDevicePath(uint32_t portNo) {
    if (portNo < 1 || portNo > ComPortCount)
        return QString();
    if (portNo <= 4)
        return QStringLiteral("/dev/ttyS%1").arg(portNo - 1);
    if (portNo <= 12)
        return QStringLiteral("/dev/ttyUSB%1").arg(portNo - 5);
    return QStringLiteral("/dev/ttyACM%1").arg(portNo - 13);
}

QString ComPortDevicePath(uint32_t portNo) {
    if (portNo < 1 || portNo > ComPortCount)
        return QString();
    const QString configured = LoadSettingText(QStringLiteral("Ports/COM%1").arg(portNo));
    return configured.isEmpty() ? DefaultComPortDevicePath(portNo) : configured;
}

TComPortEntry DescribeComPort(uint32_t portNo, const TSystemRoots& roots) {
    TComPortEntry entry;
    entry.PortNo = portNo;
    entry.Device = ComPortDevicePath(portNo);
    entry.Configured = !entry.Device.isEmpty() && entry.Device != DefaultComPortDevicePath(portNo);
    const QFileInfo device(UnderRoot(entry.Device, roots));
    const QString canonical = device.canonicalFilePath(); // empty when it (or a link's target) is gone
    if (canonical.isEmpty())
        return entry;
    const QString ttyFolder = roots.Sys + QStringLiteral("/class/tty/") + QFileInfo(canonical).fileName();
    if (QFileInfo::exists(ttyFolder)) {
        // The kernel keeps ttyS0-3 whether or not a UART answers; type 0 means none does.
        entry.Present = ReadLine(ttyFolder + QStringLiteral("/type")) != QLatin1String("0");
        entry.Adapter = SysfsAdapter(ttyFolder);
    } else {
        entry.Present = true; // a device sysfs does not list (a pseudo-terminal)
    }
    if (entry.Present && entry.Adapter.isEmpty())
        entry.Adapter = ByIdAdapter(canonical, roots);
    return entry;
}

std::vector<TComPortEntry> ListComPorts(const TSystemRoots& roots) {
    std::vector<TComPortEntry> entries;
    entries.reserve(ComPortCount);
    for (uint32_t portNo = 1; portNo <= ComPortCount; ++portNo)
        entries.push_back(DescribeComPort(portNo, roots));
    return entries;
}

QString ComPortName(uint32_t portNo) {
    return QStringLiteral("COM%1").arg(portNo);
}

QString ComPortEntryText(const TComPortEntry& entry, int deviceWidth) {
    //: Whether a serial port's device is there now.
    QString state = entry.Present ? QCoreApplication::translate("ComPortTable", "present")
                                  : QCoreApplication::translate("ComPortTable", "not present");
    if (entry.Present && !entry.Adapter.isEmpty())
        state += QStringLiteral(": ") + entry.Adapter;
    // Lined up in columns only when asked (the command line's list); the wizard's proportional
    // font would not line them up anyway.
    // In one step: a device path is the user's text and may hold "%3".
    const QString name = ComPortName(entry.PortNo);
    return QStringLiteral("%1  %2  %3")
        .arg(deviceWidth > 0 ? name.leftJustified(5) : name, entry.Device.leftJustified(deviceWidth), state);
}

uint32_t ParseComPortNumber(const QString& text) {
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        digits = digits.mid(3);
    if (digits.isEmpty() || !std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c.isDigit(); }))
        return 0;
    bool ok = false;
    const uint portNo = digits.toUInt(&ok);
    return ok && portNo >= 1 && portNo <= ComPortCount ? portNo : 0;
}
