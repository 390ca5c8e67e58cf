// tarvix-cli report IN.PED OUT.PDF: the printed report of a PED file as an A4 PDF file,
// laid out exactly as the print dialog prints it.

#include "cli/ArchiveCli.h"
#include "cli/Cli.h"
#include "cli/Progress.h"

#include "analysis/Criteria.h"
#include "data/Messages.h"
#include "data/Tarvixdata.h"
#include "files/TestRecordFile.h"
#include "report/PdfReport.h"

namespace cli {

int RunReport(const QStringList& arguments) {
    const QString command = QStringLiteral("report");
    TPdfReportOptions options;
    QStringList args = arguments;
    if (const int refused = TakeForceUnitOption(command, args, options.Unit); refused != ExitOk)
        return refused;
    QStringList files;
    bool analysed = false;
    bool details = false;
    QString profileName;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--analysis")) {
            analysed = true;
        } else if (arg == QLatin1String("--details")) {
            details = true;
        } else if (arg == QLatin1String("--profile") || arg.startsWith(QLatin1String("--profile="))) {
            if (arg.contains(QLatin1Char('=')))
                profileName = arg.section(QLatin1Char('='), 1);
            else if (++i < args.size())
                profileName = args[i];
            if (profileName.isEmpty())
                return UsageError(command, Cli::tr("\"--profile\" needs a value"));
        } else if (arg == QLatin1String("--landscape"))
            options.Orientation = TPrinterOrientation::poLandscape;
        else if (arg == QLatin1String("--no-summary"))
            options.Content.ResultSummary = false;
        else if (arg == QLatin1String("--no-table"))
            options.Content.DataTable = false;
        else if (arg == QLatin1String("--no-graph"))
            options.Content.Graph = false;
        else if (arg.startsWith(QLatin1String("--")))
            return UsageError(command, Cli::tr("unknown option \"%1\"").arg(arg));
        else
            files << arg;
    }
    if (files.size() != 2)
        return UsageError(command, Cli::tr("expects an input PED file and an output PDF file"));
    if (!profileName.isEmpty() && !analysed)
        return UsageError(command, Cli::tr("\"--profile\" goes with \"--analysis\""));
    std::optional<analysis::TProfile> profile;
    if (const int found = FindProfileOption(command, profileName, profile); found != ExitOk)
        return found;
    options.Content.Analysis = analysed;
    if (!options.Content.ResultSummary && !options.Content.DataTable && !options.Content.Graph && !analysed)
        return UsageError(command, Cli::tr("Please select at least one content type."));

    const QString in = FullPath(files[0]);
    const QString out = FullPath(files[1]);
    // The archive is read for the sensor's calibration.
    TCommandFiles touched(command);
    touched.Input(in);
    touched.Profile(profile);
    touched.Archive(QString());
    touched.Output(out);
    if (const int refused = touched.Refuse(); refused != ExitOk)
        return refused;
    TTarvixData record;
    if (const int result = LoadPed(in, record); result != ExitOk)
        return result;
    if (analysed)
        options.Analysis = analysis::Analyse(record, {}, profile);
    // With --details the details beside the file go on the first page; an unreadable record is
    // named and left out.
    if (details) {
        TTestRecord recorded;
        if (const TRecordReadResult read = LoadTestRecord(in, recorded); read)
            options.Details =
                TestRecordReportLines(recorded, FileSha256(in) != std::optional<QString>(recorded.PedSha256));
        else if (read != TRecordReadCode::Missing)
            PrintError(QStringLiteral("tarvix-cli: report: %1").arg(RecordReadFailureMessage(in, read)));
    }
    // The sensor's calibration, when the archive's register knows it, closes the details.
    analysis::TCalibrationState calibration = analysis::TCalibrationState::NotRecorded;
    if (const std::optional<QString> status = CalibrationStatus(record, &calibration))
        //: The label of the sensor's calibration status among the test's details.
        options.Details.push_back({Cli::tr("Calibration:"), *status});
    if (options.Analysis)
        options.Analysis->Calibration = calibration;
    // The job title the main window would give: the file's name, then the program's title.
    options.Caption = CaptionFor(in);
    TWriteResult result;
    {
        TTerminalProgress progress(
            Cli::tr("Writing the report \"%1\"").arg(out)); // cleared before any message
        result = PrintReportToPdf(record, out, options, nullptr,
                                  [&progress](double done) { return progress(done); });
    }
    return result ? ExitOk : ReportWriteFailure(result, TNoMemoryFor::PrintReport, out);
}

} // namespace cli
