// tarvix-cli report IN.PED OUT.PDF: the printed report of a PED file as an A4 PDF file,
// laid out exactly as the print dialog prints it.

#include "cli/Cli.h"
#include "cli/Progress.h"

#include "data/Messages.h"
#include "data/Tarvixdata.h"
#include "report/PdfReport.h"

namespace cli {

int RunReport(const QStringList& args) {
    const QString command = QStringLiteral("report");
    TPdfReportOptions options;
    QStringList files;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--landscape"))
            options.Orientation = TPrinterOrientation::poLandscape;
        else if (arg == QLatin1String("--no-summary"))
            options.Content.ResultSummary = false;
        else if (arg == QLatin1String("--no-table"))
            options.Content.DataTable = false;
        else if (arg == QLatin1String("--no-graph"))
            options.Content.Graph = false;
        else if (arg.startsWith(QLatin1String("--")))
            return UsageError(command, QStringLiteral("unknown option \"%1\"").arg(arg));
        else
            files << arg;
    }
    if (files.size() != 2)
        return UsageError(command, QStringLiteral("expects an input PED file and an output PDF file"));
    if (!options.Content.ResultSummary && !options.Content.DataTable && !options.Content.Graph)
        return UsageError(command, QStringLiteral("Please select at least one content type."));

    const QString in = FullPath(files[0]);
    const QString out = FullPath(files[1]);
    if (const int refused = RefuseOutputOverInput(command, in, out); refused != ExitOk)
        return refused;
    TTarvixData record;
    if (const int result = LoadPed(in, record); result != ExitOk)
        return result;
    // The job title the main window would give: the file's name, then the program's title.
    options.Caption = CaptionFor(in);
    TWriteResult result;
    {
        TTerminalProgress progress(
            QStringLiteral("Writing the report \"%1\"").arg(out)); // cleared before any message
        result = PrintReportToPdf(record, out, options, nullptr,
                                  [&progress](double done) { return progress(done); });
    }
    if (!result)
        PrintError(WithReason(result.Code == TWriteCode::OutOfMemory
                                  ? NoMemoryMessage(QStringLiteral("print the report to"), out)
                                  : WriteFailureMessage(out),
                              result.Reason()));
    return ExitCodeOf(result.Code);
}

} // namespace cli
