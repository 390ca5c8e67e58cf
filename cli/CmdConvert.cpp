// tarvix-cli convert IN.PED OUT: reads a PED file and writes its test to OUT, as a PED file or in
// the export type (files/Formats.h) that OUT's extension names (compared without regard to case)
// with the options given: --semicolon makes a CSV output the "CSV, semicolon separated" type;
// --localized-headings names an export's columns in the tool's language rather than in English.

#include "cli/Cli.h"
#include "cli/Progress.h"

#include "data/ForceSeries.h"
#include "data/Messages.h"
#include "data/Tarvixdata.h"
#include "files/Formats.h"
#include "files/PedFile.h"
#include "toolkit/Toolkit.h"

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

// The exports go through the program's own exporters (files/Formats.h), header first.
int writeExport(const TTarvixData& record, const QString& path, const files::TExportType& type,
                TForceUnit unit, TTextFor headings) {
    TWriteResult result;
    {
        TTerminalProgress progress(Cli::tr("Writing \"%1\"").arg(path)); // cleared before any message
        result =
            type.Write(ForceSeriesOf(record, unit, headings), path, [&progress](size_t done, size_t total) {
                return progress(total ? double(done) / double(total) : 1.0);
            });
    }
    if (!result)
        PrintError(FailureText(path, ExportFailureText(result, path), result.Reason()));
    return ExitCodeOf(result.Code);
}

bool IsStream(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode) &&
           !S_ISDIR(info.st_mode);
}

} // namespace

int RunConvert(const QStringList& arguments) {
    QStringList args = arguments;
    // The export's "CSV, semicolon separated" type.
    const QString semicolon = QStringLiteral("--semicolon");
    const QString option = args.removeAll(semicolon) > 0 ? semicolon : QString();
    const TTextFor headings =
        args.removeAll(QStringLiteral("--localized-headings")) > 0 ? TTextFor::People : TTextFor::Files;
    // The unit of the exports' forces; a PED file keeps newtons whatever it is.
    TForceUnit unit = TForceUnit::Newton;
    if (const int refused = TakeForceUnitOption(QStringLiteral("convert"), args, unit); refused != ExitOk)
        return refused;
    if (args.size() != 2)
        return UsageError(QStringLiteral("convert"), Cli::tr("expects an input PED file and an output file"));
    const QString in = FullPath(args[0]);
    const QString out = FullPath(args[1]);
    const bool ped = toolkit::ExtractFileExt(out).compare(QLatin1String(".ped"), Qt::CaseInsensitive) == 0;
    // A device or a FIFO ("/dev/null", a pipe to another program) has no extension to go by:
    // it gets the text export, which streams.
    const bool named = ped || files::ExportTypeForPath(out, QString());
    const bool stream = !named && IsStream(out);
    if (!named && !stream)
        return UsageError(QStringLiteral("convert"),
                          Cli::tr("cannot write files of type \"%1\"").arg(toolkit::ExtractFileExt(out)));
    const files::TExportType* type = ped      ? nullptr
                                     : stream ? files::StreamExportType(option)
                                              : files::ExportTypeForPath(out, option);
    if (!option.isEmpty() && !type)
        return UsageError(QStringLiteral("convert"), Cli::tr("\"%1\" is for CSV outputs").arg(option));

    TCommandFiles touched(QStringLiteral("convert"));
    touched.Input(in);
    touched.Output(out);
    if (const int refused = touched.Refuse(); refused != ExitOk)
        return refused;
    TTarvixData record;
    if (const int result = LoadPed(in, record); result != ExitOk)
        return result;
    return type ? writeExport(record, out, *type, unit, headings) : writePed(record, out);
}

} // namespace cli
