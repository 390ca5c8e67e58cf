// tarvix-cli ports: the COM table as the wizard lists it, and changes to it in the settings
// store, so nobody edits the INI file by hand.
#include "cli/Cli.h"

#include "data/Messages.h"
#include "files/Registrysettings.h"
#include "sensor/ComPortTable.h"

#include <QFile>
#include <algorithm>
#include <sys/stat.h>

namespace cli {

namespace {

int PrintTable() {
    // A settings file that cannot be read leaves its entries out; say so rather than list defaults as if set.
    if (const QString problem = SettingsProblem(); !problem.isEmpty())
        //: %1 says why the settings file cannot be read.
        PrintError(Cli::tr("tarvix-cli: warning: %1; its settings are not used").arg(problem));
    const std::vector<TComPortEntry> entries = ListComPorts();
    int width = 0;
    for (const TComPortEntry& entry : entries)
        width = std::max(width, static_cast<int>(entry.Device.size()));
    for (const TComPortEntry& entry : entries)
        PrintOut(ComPortEntryText(entry, width).trimmed());
    return ExitOk;
}

// Empty when path can name a serial device; else what is wrong with it. A device that is not
// there now is accepted (an adapter is plugged in later).
QString DeviceProblem(const QString& path) {
    if (path != path.trimmed())
        return Cli::tr("the device \"%1\" begins or ends with a blank").arg(path);
    if (!path.startsWith(QLatin1Char('/')))
        return Cli::tr("the device \"%1\" is not an absolute path (for example /dev/ttyUSB0)").arg(path);
    if (std::any_of(path.cbegin(), path.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return Cli::tr("the device name holds a control character");
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISCHR(info.st_mode))
        return Cli::tr("\"%1\" is not a character device").arg(path);
    return QString();
}

int Store(uint32_t portNo, const QString* device) {
    const QString key = QStringLiteral("Ports/") + ComPortName(portNo);
    if (const TWriteResult saved = device ? SaveSettingText(key, *device) : RemoveSetting(key); !saved)
        return ReportWriteFailure(saved, TNoMemoryFor::WriteSettings, SettingsFilePath());
    PrintOut(ComPortEntryText(DescribeComPort(portNo)).trimmed());
    return ExitOk;
}

} // namespace

int RunPorts(const QStringList& args) {
    const QString command = QStringLiteral("ports");
    if (args.isEmpty())
        return PrintTable();
    const QString action = args.first();
    if (action != QLatin1String("set") && action != QLatin1String("reset"))
        return UsageError(command, Cli::tr("unknown action \"%1\"; use set or reset").arg(action));
    const bool set = action == QLatin1String("set");
    if (args.size() != (set ? 3 : 2))
        return UsageError(command, set ? Cli::tr("set takes a port number and a device")
                                       : Cli::tr("reset takes a port number"));
    const uint32_t portNo = ParseComPortNumber(args.at(1));
    if (portNo == 0)
        return UsageError(command, Cli::tr("\"%1\" is not a port number from 1 to %2")
                                       .arg(args.at(1), QString::number(ComPortCount)));
    if (!set)
        return Store(portNo, nullptr);
    const QString device = args.at(2);
    if (const QString problem = DeviceProblem(device); !problem.isEmpty())
        return UsageError(command, problem);
    return Store(portNo, &device);
}

} // namespace cli
