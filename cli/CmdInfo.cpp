// tarvix-cli info FILE.PED: the test in a PED file, one labelled line per item, then the test
// details recorded beside it, if any, and whether the test data still matches them, and the
// calibration status of its sensor when the archive's register knows it.

#include "cli/ArchiveCli.h"
#include "cli/Cli.h"

#include "data/Tarvixdata.h"
#include "files/TestRecordFile.h"

namespace cli {

bool PrintTestDetails(const QString& path, const QString& command) {
    TTestRecord details;
    const TRecordReadResult read = LoadTestRecord(path, details);
    if (read == TRecordReadCode::Missing)
        return false;
    if (!read) {
        PrintError(QStringLiteral("tarvix-cli: %1: %2").arg(command, RecordReadFailureMessage(path, read)));
        return true;
    }
    //: %1 is the file of the test details.
    PrintOut(Cli::tr("Test details: %1").arg(toolkit::ShownText(TestRecordPath(path))));
    for (const TTestRecordLine& line : TestRecordLines(details))
        PrintOut(TestRecordLineText(line));
    const std::optional<QString> sha = FileSha256(path);
    //: %1 says whether the test data still matches its details.
    PrintOut(
        Cli::tr("Test data: %1")
            .arg(sha && *sha == details.PedSha256 ? Cli::tr("matches its details") : TestDataChangedText()));
    return true;
}

int RunInfo(const QStringList& arguments) {
    QStringList args = arguments;
    TForceUnit unit = TForceUnit::Newton;
    if (const int refused = TakeForceUnitOption(QStringLiteral("info"), args, unit); refused != ExitOk)
        return refused;
    if (args.size() != 1)
        return UsageError(QStringLiteral("info"), Cli::tr("expects exactly one PED file"));
    const QString path = FullPath(args.first());
    TTarvixData record;
    if (const int result = LoadPed(path, record); result != ExitOk)
        return result;

    const uint32_t count = record.SampleCount();
    // No duration without samples, nor for a rate of 0 that only a foreign file can bring.
    const QString duration = count == 0 || record.SampleRate == 0
                                 ? QString()
                                 : toolkit::FigureText(static_cast<double>(count - 1) / record.SampleRate);
    const QString symbol = forceunit::Symbol(unit);
    const std::pair<QString, QString> lines[] = {
        {Cli::tr("File:"), toolkit::ShownText(path)},
        {Cli::tr("Serial No.:"), record.SerialNoText()},
        //: The date and time the test was downloaded from the sensor.
        {Cli::tr("Downloaded:"), toolkit::DateTimeToStr(record.DownloadTime)},
        {Cli::tr("Sample rate:"), QString::number(record.SampleRate)},
        {Cli::tr("Samples:"), QString::number(count)},
        {Cli::tr("Duration (s):"), duration},
        //: %1 is the force unit's symbol.
        {Cli::tr("Average (%1):").arg(symbol), forceunit::FigureText(record.Average(), unit)},
        //: The test's highest force; %1 is the force unit's symbol.
        {Cli::tr("Peak (%1):").arg(symbol), forceunit::FigureText(record.Peak(), unit)},
    };
    for (const auto& [label, value] : lines)
        PrintOut(label + QLatin1Char(' ') + value);
    PrintTestDetails(path, QStringLiteral("info"));
    if (const std::optional<QString> calibration = CalibrationStatus(record))
        //: %1 is the sensor's calibration status.
        PrintOut(Cli::tr("Calibration: %1").arg(toolkit::ShownText(*calibration)));
    return ExitOk;
}

} // namespace cli
