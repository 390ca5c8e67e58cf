// --unit N|lbf|kgf|daN: the display unit of the forces a command prints or writes for people.
// Files keep newtons (PED, the analysis' JSON and CSV).

#include "cli/Cli.h"

namespace cli {

int TakeForceUnitOption(const QString& command, QStringList& args, TForceUnit& unit) {
    for (qsizetype i = 0; i < args.size();) {
        const QString arg = args[i];
        if (arg != QLatin1String("--unit") && !arg.startsWith(QLatin1String("--unit="))) {
            ++i;
            continue;
        }
        QString value;
        if (arg.contains(QLatin1Char('='))) {
            value = arg.section(QLatin1Char('='), 1);
            args.removeAt(i);
        } else {
            if (i + 1 < args.size())
                value = args[i + 1];
            args.remove(i, std::min<qsizetype>(2, args.size() - i));
        }
        if (value.isEmpty())
            return UsageError(command, Cli::tr("\"--unit\" needs a value (N, lbf, kgf, daN)"));
        const std::optional<TForceUnit> parsed = forceunit::Parse(value);
        if (!parsed)
            return UsageError(command, Cli::tr("unknown force unit \"%1\" (N, lbf, kgf, daN)").arg(value));
        unit = *parsed;
    }
    return ExitOk;
}

} // namespace cli
