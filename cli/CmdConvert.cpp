// tarvix-cli convert IN.PED OUT: reads a PED file and writes its test to OUT, in the format that
// OUT's extension names (compared without regard to case). --semicolon makes a CSV output the
// export's "CSV, semicolon separated" type.

#include "cli/Cli.h"
#include "cli/Progress.h"

#include "data/ForceSeries.h"
#include "data/Messages.h"
#include "data/Tarvixdata.h"
#include "files/Export.h"
#include "files/PedFile.h"

#include <QFile>
#include <sys/stat.h>

namespace cli {

namespace {

// Each writer returns ExitOk or prints its own message and returns the exit code.
int writePed(const TTarvixData& record, const QString& path) {
    const TWriteResult result = SavePedFile(record, path);
    if (!result)
        PrintError(FailureText(path, WriteFailureMessage(path), result.Reason()));
    return ExitCodeOf(result.Code);
}

// CSV and XLS go through the program's own exporters, header first.
// The unit of the exports' forces (--unit); a PED file keeps newtons whatever it is.
TForceUnit ExportUnit = TForceUnit::Newton;

int writeExport(const TTarvixData& record, const QString& path, TExportFormat format) {
    TWriteResult result;
    {
        TTerminalProgress progress(QStringLiteral("Writing \"%1\"").arg(path)); // cleared before any message
        result = ExportForceSeries(ForceSeriesOf(record, ExportUnit), path, format,
                                   [&progress](size_t done, size_t total) {
                                       return progress(total ? double(done) / double(total) : 1.0);
                                   });
    }
    if (!result)
        PrintError(FailureText(path, ExportFailureMessage(path), result.Reason()));
    return ExitCodeOf(result.Code);
}
int writeCsv(const TTarvixData& record, const QString& path) {
    return writeExport(record, path, TExportFormat::Csv);
}
int writeXls(const TTarvixData& record, const QString& path) {
    return writeExport(record, path, TExportFormat::Xls);
}
int writeCsvSemicolon(const TTarvixData& record, const QString& path) {
    return writeExport(record, path, TExportFormat::CsvSemicolon);
}

struct Target {
    const char* extension; // lower case, with the dot
    int (*write)(const TTarvixData& record, const QString& path);
};

// Output formats: one row per extension.
bool IsStream(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode) &&
           !S_ISDIR(info.st_mode);
}

const Target Targets[] = {
    {".ped", writePed},
    {".csv", writeCsv},
    {".xls", writeXls},
};

} // namespace

int RunConvert(const QStringList& arguments) {
    QStringList args = arguments;
    const bool semicolon = args.removeAll(QStringLiteral("--semicolon")) > 0;
    ExportUnit = TForceUnit::Newton;
    if (const int refused = TakeForceUnitOption(QStringLiteral("convert"), args, ExportUnit);
        refused != ExitOk)
        return refused;
    if (args.size() != 2)
        return UsageError(QStringLiteral("convert"),
                          QStringLiteral("expects an input PED file and an output file"));
    const QString in = FullPath(args[0]);
    const QString out = FullPath(args[1]);
    const QString extension = toolkit::ExtractFileExt(out).toLower();
    const Target* target = nullptr;
    for (const Target& t : Targets) {
        if (extension == QLatin1String(t.extension))
            target = &t;
    }
    // A device or a FIFO ("/dev/null", a pipe to another program) has no extension to go by:
    // it gets the text export, which streams.
    if (!target && IsStream(out))
        target = &Targets[1];
    if (!target)
        return UsageError(
            QStringLiteral("convert"),
            QStringLiteral("cannot write files of type \"%1\"").arg(toolkit::ExtractFileExt(out)));
    if (semicolon) {
        if (target != &Targets[1])
            return UsageError(QStringLiteral("convert"),
                              QStringLiteral("\"--semicolon\" is for CSV outputs"));
        static const Target semicolonCsv{".csv", writeCsvSemicolon};
        target = &semicolonCsv;
    }

    if (const int refused = RefuseOutputOverInput(QStringLiteral("convert"), in, out); refused != ExitOk)
        return refused;
    TTarvixData record;
    if (const int result = LoadPed(in, record); result != ExitOk)
        return result;
    return target->write(record, out);
}

} // namespace cli
