// tarvix-cli graph IN.PED OUT.png|svg|pdf: the graph of a PED file as the window draws it over
// the whole test, optionally with the analysis' marks, as an image, a drawing or a PDF page.

#include "cli/Cli.h"

#include "analysis/Criteria.h"
#include "analysis/Texts.h"
#include "data/Messages.h"
#include "plot/AnalysisOverlay.h"
#include "report/GraphFile.h"
#include "report/RecordSource.h"

#include <QRegularExpression>

namespace cli {

namespace {

// "WxH" with both sides in 1..GraphFileMaxSide; an invalid size otherwise.
QSize ParseSize(const QString& text) {
    // The pattern allows at most five digits a side, so toInt cannot overflow, and accepts "x" or
    // "X". "800x600" captures 800 and 600, while "0x600" matches the pattern but fails the range
    // check below.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    // An empty or out-of-range side gives the default QSize, whose isValid() is false. The caller
    // relies on that to reject the text.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < 1 || size.height() < 1 || size.width() > GraphFileMaxSide ||
        size.height() > GraphFileMaxSide)
        return {};
    return size;
}

} // namespace

// The force unit option is taken out first. The remaining arguments are parsed and cross-checked,
// and the touched files are refused before anything is loaded. Then the graph is drawn and
// written.
int RunGraph(const QStringList& arguments) {
    const QString command = QStringLiteral("graph");
    QStringList args = arguments;
    TForceUnit unit = TForceUnit::Newton;
    // This runs before the loop, which would reject the unit option as unknown because it starts
    // with "--".
    if (const int refused = TakeForceUnitOption(command, args, unit); refused != ExitOk)
        return refused;
    QStringList files;
    QSize size = DefaultGraphSize;
    bool analysed = false;
    QString profileName;
    // "--name VALUE" or "--name=VALUE"; false when the value is missing.
    const auto valueOf = [&args](qsizetype& i, QString& value) {
        const QString& arg = args[i];
        if (arg.contains(QLatin1Char('=')))
            value = arg.section(QLatin1Char('='), 1);
        else if (++i < args.size())
            value = args[i];
        // An empty value counts as missing, so "--profile=" and a trailing "--profile" are both
        // refused.
        return !value.isEmpty();
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Options and files may come in any order, so "--analysis" is only recorded here and
        // checked against "--profile" after the loop.
        if (arg == QLatin1String("--analysis")) {
            analysed = true;
        } else if (arg == QLatin1String("--profile") || arg.startsWith(QLatin1String("--profile="))) {
            if (!valueOf(i, profileName))
                return UsageError(command, Cli::tr("\"--profile\" needs a value"));
        } else if (arg == QLatin1String("--size") || arg.startsWith(QLatin1String("--size="))) {
            QString text;
            if (!valueOf(i, text))
                return UsageError(command, Cli::tr("\"--size\" needs a value"));
            size = ParseSize(text);
            if (!size.isValid())
                return UsageError(command, Cli::tr("\"--size\" takes WIDTHxHEIGHT in pixels, each 1 to %1, "
                                                   "not \"%2\"")
                                               .arg(GraphFileMaxSide)
                                               .arg(text));
        } else if (arg.startsWith(QLatin1String("--"))) {
            return UsageError(command, Cli::tr("unknown option \"%1\"").arg(arg));
        } else {
            files << arg;
        }
    }
    // The first positional argument is always the input and the second the output.
    if (files.size() != 2)
        return UsageError(command, Cli::tr("expects an input PED file and an output PNG, SVG or PDF file"));
    if (!profileName.isEmpty() && !analysed)
        return UsageError(command, Cli::tr("\"--profile\" goes with \"--analysis\""));
    const QString in = FullPath(files[0]);
    const QString out = FullPath(files[1]);
    // The output's name alone decides the format; an unrecognised name is refused before any file
    // is read.
    const std::optional<TGraphFileFormat> format = GraphFileFormatOf(out);
    if (!format)
        return UsageError(command,
                          Cli::tr("the output \"%1\" names no graph type; use .png, .svg or .pdf").arg(out));
    std::optional<analysis::TProfile> profile;
    if (const int found = FindProfileOption(command, profileName, profile); found != ExitOk)
        return found;
    // The constructor has already registered the settings file. Refuse() then stops with a usage
    // error if the output is the input, its test details, the profile or the settings file, so
    // nothing is overwritten.
    TCommandFiles touched(command);
    touched.Input(in);
    touched.Profile(profile);
    touched.Output(out);
    if (const int refused = touched.Refuse(); refused != ExitOk)
        return refused;
    TTarvixData record;
    if (const int result = LoadPed(in, record); result != ExitOk)
        return result;

    // The report's source holds the points the graph refers to.
    TRecordReportSource source(record, CaptionFor(in));
    source.SetForceUnit(unit);
    TGraph graph = source.Graph();
    if (analysed) {
        // Analyse runs with an empty second argument and the chosen profile, if any. Its marks are
        // laid against the graph's X axis in the chosen unit.
        graph.Overlay = chart::AnalysisOverlay(*graph.X, analysis::Analyse(record, {}, profile), unit);
        // The view is widened so the overlay's limits stay inside the drawing.
        chart::WidenForLimits(graph.View, graph.Overlay.Limits);
    }
    const TWriteResult result = WriteGraphFile(graph, size, out, *format);
    return result ? ExitOk : ReportWriteFailure(result, TNoMemoryFor::DrawGraph, out);
}

} // namespace cli
