// tarvix-cli info FILE.PED: the test in a PED file, one labelled line per item.

#include "cli/Cli.h"

#include "data/Tarvixdata.h"

namespace cli {

int RunInfo(const QStringList& args) {
    if (args.size() != 1)
        return UsageError(QStringLiteral("info"), QStringLiteral("expects exactly one PED file"));
    const QString path = FullPath(args.first());
    TTarvixData record;
    if (const int result = LoadPed(path, record); result != ExitOk)
        return result;

    const uint32_t count = record.SampleCount();
    // No duration without samples, nor for a rate of 0 that only a foreign file can bring.
    const QString duration = count == 0 || record.SampleRate == 0
                                 ? QString()
                                 : toolkit::FigureText(static_cast<double>(count - 1) / record.SampleRate);
    const std::pair<const char*, QString> lines[] = {
        {"File:", path},
        {"Serial No.:", record.SerialNoText()},
        {"Downloaded:", toolkit::DateTimeToStr(record.DownloadTime)},
        {"Sample rate:", QString::number(record.SampleRate)},
        {"Samples:", QString::number(count)},
        {"Duration (s):", duration},
        {"Average (N):", toolkit::FigureText(record.Average())},
        {"Peak (N):", toolkit::FigureText(record.Peak())},
    };
    for (const auto& [label, value] : lines)
        PrintOut(QLatin1String(label) + QLatin1Char(' ') + value);
    return ExitOk;
}

} // namespace cli
