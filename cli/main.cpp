// tarvix-cli: scripting and batch work on the program's own code. One row per command below;
// each command lives in its own Cmd*.cpp file.

#include "analysis/Criteria.h"
#include "cli/Cli.h"

#include "data/Messages.h"
#include "data/Tarvixdata.h"
#include "data/TestRecord.h"
#include "files/AtomicFile.h"
#include "files/PedFile.h"
#include "files/ProfileFiles.h"
#include "files/Registrysettings.h"
#include "translations/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <string_view>
#include <sys/stat.h>

namespace {

// The arguments and summaries are source texts, translated where the usage text shows them.
const cli::Command Commands[] = {
    //: A command's arguments in the usage text: keep the option names (--unit) and the words
    //: between | (text|json) as they are; the placeholders in capitals may be translated.
    {"info", QT_TRANSLATE_NOOP("Cli", "FILE.PED [--unit U]"),
     //: What a command does, in the usage text.
     QT_TRANSLATE_NOOP("Cli", "print the test held in a PED file"), false, cli::RunInfo},
    {"convert", QT_TRANSLATE_NOOP("Cli", "IN.PED OUT [--semicolon] [--unit U] [--localized-headings]"),
     QT_TRANSLATE_NOOP(
         "Cli", "read a PED file and write it to OUT; the type follows OUT's extension (.PED, .CSV, .XLS); "
                "--semicolon: CSV with ';' and a decimal comma; --unit: the forces of a CSV or XLS output"),
     false, cli::RunConvert},
    {"download", QT_TRANSLATE_NOOP("Cli", "(--port N | --device PATH) --out FILE.PED [--timeout SECONDS]"),
     QT_TRANSLATE_NOOP("Cli", "download a test from the sensor and save it"), false, cli::RunDownload},
    {"ports", QT_TRANSLATE_NOOP("Cli", "[set N DEVICE | reset N]"),
     QT_TRANSLATE_NOOP("Cli", "list COM1 to COM20 with their devices, or set or reset the device of COMN"),
     false, cli::RunPorts},
    {"report",
     QT_TRANSLATE_NOOP("Cli",
                       "IN.PED OUT.PDF [--landscape] [--no-summary] [--no-table] [--no-graph] [--details] "
                       "[--analysis [--profile NAME|FILE]] [--unit U]"),
     QT_TRANSLATE_NOOP("Cli", "print the report of a PED file to an A4 PDF file"), true, cli::RunReport},
    {"graph",
     QT_TRANSLATE_NOOP("Cli",
                       "IN.PED OUT.png|svg|pdf [--size WxH] [--analysis [--profile NAME|FILE]] [--unit U]"),
     QT_TRANSLATE_NOOP(
         "Cli",
         "draw the graph of a PED file to an image, an SVG drawing or a PDF page (800x500 by default)"),
     true, cli::RunGraph},
    {"analyse",
     QT_TRANSLATE_NOOP("Cli", "FILE.PED... [--profile NAME|FILE] [--onset N] [--release N] [--format "
                              "text|json|csv] [--unit U]"),
     QT_TRANSLATE_NOOP("Cli", "the brake applications of each test, their figures and the profile's verdicts "
                              "(--unit: the text's forces; JSON and CSV stay in newtons)"),
     false, cli::RunAnalyse},
    {"verify", QT_TRANSLATE_NOOP("Cli", "FILE.PED..."),
     QT_TRANSLATE_NOOP("Cli",
                       "check that each PED file still has the data its test details were recorded for"),
     false, cli::RunVerify},
    {"compare",
     QT_TRANSLATE_NOOP("Cli", "FILE.PED|FOLDER... [--out REPORT.PDF] [--align start|onset|peak] [--baseline "
                              "FILE|N] [--profile NAME|FILE] [--unit U]"),
     QT_TRANSLATE_NOOP("Cli",
                       "compare tests: the table of their figures with mean, SD, CV % and the differences "
                       "from the baseline, or with --out the printed comparison as an A4 PDF file"),
     true, cli::RunCompare},
    {"archive",
     QT_TRANSLATE_NOOP("Cli",
                       "add FILE.PED|FOLDER... [--profile NAME|FILE] | list [--serial N] [--vehicle TEXT] "
                       "[--text TEXT] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--verdict V] "
                       "[--sensor calibrated|overdue|unregistered] [--sort COLUMN [--descending]] "
                       "[--limit N] [--format text|csv|json] | get ID|SHA256 OUT.PED | verify | trend "
                       "peak|average|plateau_mean|duration|rise_rate OUT.png|svg|pdf [the list's filters] "
                       "[--profile NAME|FILE] | remove ID --reason TEXT | removed [--format text|csv|json]  "
                       "[--database URL]"),
     QT_TRANSLATE_NOOP("Cli",
                       "the test archive: add tests whole (once each), list them with their archive id and "
                       "SHA-256, get one back byte for byte, check every entry against its hash, draw a "
                       "figure of the listed tests over time with the profile's limits, take a test out "
                       "for a reason and show the tests taken out"),
     false, cli::RunArchive},
    {"sensors",
     QT_TRANSLATE_NOOP("Cli",
                       "[list [--format text|csv|json] | set SERIAL --calibrated YYYY-MM-DD --due "
                       "YYYY-MM-DD [--certificate TEXT] [--lab TEXT] [--remarks TEXT] | remove SERIAL]  "
                       "[--database URL]"),
     QT_TRANSLATE_NOOP("Cli", "the register of sensors and their calibration, in the archive's database"),
     false, cli::RunSensors},
    {"details", QT_TRANSLATE_NOOP("Cli", "FILE.PED [--set KEY=VALUE]... [--database URL]"),
     QT_TRANSLATE_NOOP("Cli", "print or set the test details beside a PED file (make, model, registration, "
                              "odometer_km, load_condition, procedure, brake_condition, operator, site, "
                              "ambient_temperature_c, notes); an archived test gets them too"),
     false, cli::RunDetails},
};

const cli::Command* findCommand(const QString& name) {
    for (const cli::Command& c : Commands) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

QString usageText() {
    QString text = Cli::tr("Usage: tarvix-cli COMMAND [ARGUMENTS]") + QStringLiteral("\n\n") +
                   Cli::tr("Commands:") + QLatin1Char('\n');
    for (const cli::Command& c : Commands) {
        const QString call = QStringLiteral("%1 %2").arg(QLatin1String(c.name), Cli::tr(c.arguments));
        text += QStringLiteral("  %1  %2\n").arg(call, -28).arg(Cli::tr(c.summary));
    }
    const auto option = [](const QString& name, const QString& what) {
        return QStringLiteral("  %1  %2\n").arg(name, -28).arg(what);
    };
    text += QLatin1Char('\n') + Cli::tr("Options:") + QLatin1Char('\n');
    text += option(QStringLiteral("-h, --help"), Cli::tr("print this text"));
    text += option(QStringLiteral("--unit U"),
                   Cli::tr("show forces in N (default), lbf, kgf or daN; files keep newtons"));
    //: %1 names the languages; without the option the program speaks the settings' or the system's.
    text += option(QStringLiteral("--language L"),
                   Cli::tr("the language of the messages: %1").arg(language::SupportedList()));
    text += QLatin1Char('\n');
    text += Cli::tr(
        "Exit status: 0 success; 1 a file could not be read, 2 no PED signature, 3 PED file of a later\n"
        "version, 4 invalid data in the PED file; 5 a file could not be written; 6 the port could not be\n"
        "opened; 7 invalid data from the sensor; 8 time-out; 9 connection to the sensor lost; 10 a rule of\n"
        "the profile failed (analyse, compare); 11 a rule could not be verified (analyse, compare);\n"
        "12 test details missing or the test data changed after they were recorded (verify); 13 not enough\n"
        "memory; 14 data from the sensor lost in a full receive buffer; 15 the test archive cannot be\n"
        "opened or reached, or its server went away; 16 the test archive is of a later version of the\n"
        "program; 17 the test archive is damaged, no archive, or stayed locked by another program; 18 no\n"
        "such test in the archive or sensor in the register; 64 wrong usage (also an output that is a\n"
        "file the command reads or writes: the input, the archive, the settings; a name that is not\n"
        "valid UTF-8).");
    text += QStringLiteral("\n\n");
    text += Cli::tr(
        "Archive: --database sqlite:///PATH, a plain PATH or postgresql://USER[:PASSWORD]@HOST[:PORT]/DB;\n"
        "without it [Archive] Database of the settings, else the program's own archive.sqlite.");
    return text;
}

bool isHelp(const QString& arg) {
    return arg == QLatin1String("-h") || arg == QLatin1String("--help");
}

} // namespace

namespace cli {

namespace {
// The first errno writing standard output gave; 0 while all went out.
int StandardOutputError = 0;
} // namespace

void PrintData(const QString& line) {
    errno = 0;
    if ((std::fputs(line.toLocal8Bit().append('\n').constData(), stdout) < 0 || std::fflush(stdout) != 0) &&
        StandardOutputError == 0)
        StandardOutputError = errno ? errno : EIO;
}

void PrintOut(const QString& line) {
    // The tool's own texts hold no control character but line breaks and tabs: any other came
    // with a name or a text from a file and is shown escaped.
    PrintData(toolkit::ShownText(line, true));
}

bool StandardOutputFailed() {
    errno = 0;
    if (std::fflush(stdout) != 0 && StandardOutputError == 0)
        StandardOutputError = errno ? errno : EIO;
    return StandardOutputError != 0 || std::ferror(stdout);
}

void PrintError(const QString& line) {
    std::fputs(toolkit::ShownText(line, true).toLocal8Bit().append('\n').constData(), stderr);
    std::fflush(stderr);
}

int UsageError(const QString& command, const QString& problem) {
    PrintError(QStringLiteral("tarvix-cli: %1%2")
                   .arg(command.isEmpty() ? QString() : command + QStringLiteral(": "), problem));
    PrintError(usageText());
    return ExitUsage;
}

int ReadOption(const QString& command, const QStringList& args, qsizetype& i, const QStringList& valued,
               QString& name, QString& value) {
    name = args[i];
    value.clear();
    if (const qsizetype eq = name.indexOf(QLatin1Char('=')); name.startsWith(QLatin1String("--")) && eq > 0) {
        value = name.mid(eq + 1);
        name = name.left(eq);
    } else if (valued.contains(name)) {
        if (++i >= args.size())
            return UsageError(command, Cli::tr("\"%1\" needs a value").arg(name));
        value = args[i];
    }
    // "--profile ''" is no profile: refused, never taken as the option left out.
    if (valued.contains(name) && value.isEmpty())
        return UsageError(command, Cli::tr("\"%1\" needs a value").arg(name));
    return ExitOk;
}

QString FullPath(const QString& path) {
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

int ExitCodeOf(TPedCode code) {
    switch (code) {
    case TPedCode::PedOk:
        return ExitOk;
    case TPedCode::PedReadFailed:
        return ExitReadFailed;
    case TPedCode::PedBadSignature:
        return ExitBadSignature;
    case TPedCode::PedLaterVersion:
        return ExitLaterVersion;
    case TPedCode::PedInvalidData:
        return ExitInvalidData;
    case TPedCode::PedNoMemory:
        return ExitNoMemory;
    }
    return ExitInternalError;
}

int ExitCodeOf(TWriteCode code) {
    switch (code) {
    case TWriteCode::Ok:
        return ExitOk;
    case TWriteCode::WriteFailed:
    case TWriteCode::NotWritable:
    case TWriteCode::MissingLibrary:
    case TWriteCode::Cancelled:
        return ExitWriteFailed;
    case TWriteCode::OutOfMemory:
        return ExitNoMemory;
    }
    return ExitInternalError;
}

QString FailureText(const QString& path, const QString& message, const QString& reason) {
    return reason.isEmpty()
               ? message
               : QStringLiteral("tarvix-cli: %1: %2\n%3").arg(toolkit::ShownText(path), reason, message);
}

int LoadPed(const QString& path, TTarvixData& record) {
    const TPedResult result = ReadPedFile(path, record);
    if (!result)
        PrintError(
            FailureText(path, PedResultMessage(result.Code, toolkit::ShownText(path)), result.Reason()));
    return ExitCodeOf(result.Code);
}

int ReportWriteFailure(const TWriteResult& result, TNoMemoryFor doing, const QString& out) {
    PrintError(FailureText(
        out, result.Code == TWriteCode::OutOfMemory ? NoMemoryMessage(doing, out) : WriteFailureMessage(out),
        result.Reason()));
    return ExitCodeOf(result.Code);
}

int FindProfileOption(const QString& command, const QString& name,
                      std::optional<analysis::TProfile>& profile) {
    if (name.isEmpty())
        return ExitOk;
    analysis::TProfile found;
    if (const analysis::TProfileResult read = files::FindProfile(name, found); !read)
        return UsageError(command, analysis::ProfileMessage(name, read));
    profile = found;
    return ExitOk;
}

} // namespace cli

namespace {

// Everything the tool printed must have reached standard output (a full disk, a closed pipe).
int CheckStandardOutput(int exitCode) {
    errno = 0;
    if (std::fflush(stdout) != 0 && cli::StandardOutputError == 0)
        cli::StandardOutputError = errno ? errno : EIO;
    if (cli::StandardOutputError == 0 && !std::ferror(stdout))
        return exitCode;
    cli::PrintError(
        //: %1 is the system's reason.
        Cli::tr("tarvix-cli: cannot write to standard output (%1)")
            .arg(toolkit::SystemReason(cli::StandardOutputError ? cli::StandardOutputError : EIO)));
    return exitCode == cli::ExitOk ? cli::ExitWriteFailed : exitCode;
}

int Run(int argc, char** argv);

} // namespace

int main(int argc, char** argv) {
    // A file-size limit fails a write with an error (exit 5), it does not kill the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ctrl+C, kill and a closed terminal leave no unfinished file behind.
    RemoveUnfinishedFilesOnSignals();
    int exitCode = cli::ExitInternalError;
    try {
        exitCode = Run(argc, argv);
    } catch (const std::bad_alloc&) {
        cli::PrintError(Cli::tr("tarvix-cli: not enough memory"));
        exitCode = cli::ExitNoMemory;
    } catch (const std::exception& e) {
        cli::PrintError(QStringLiteral("tarvix-cli: %1").arg(QString::fromLocal8Bit(e.what())));
        exitCode = cli::ExitInternalError;
    }
    return CheckStandardOutput(exitCode);
}

namespace {

int Run(int argc, char** argv) {
    // The command decides which application object it needs, so find it before creating one;
    // --language may stand before or after it.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    const language::TOption languageOption = language::TakeOption(given);
    const cli::Command* command = given.isEmpty() ? nullptr : findCommand(given.first());
    std::unique_ptr<QCoreApplication> app;
    // Of the archive's actions only the trend draws (with fonts).
    const bool drawsTrend = command && std::string_view(command->name) == "archive" &&
                            given.mid(1).contains(QLatin1String("trend"));
    if (command && (command->needsGui || drawsTrend)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("tarvix-cli"));
    // The language before any message; a language the tool does not speak is told in English.
    const QString languageCode =
        languageOption.Given
            ? (languageOption.Usable() ? languageOption.Code : QStringLiteral("en"))
            : language::Choose(QString(), LoadLanguage(), language::TEnvironment::OfProcess());
    language::Install(languageCode);
    language::InstallLocale(languageCode); // figures and dates as the language writes them
    if (languageOption.Given && languageOption.Code.isEmpty())
        return cli::UsageError(QString(), Cli::tr("\"%1\" needs a value").arg(QStringLiteral("--language")));
    if (languageOption.Given && !languageOption.Usable())
        return cli::UsageError(
            QString(),
            Cli::tr("unknown language \"%1\" (%2)").arg(languageOption.Code, language::SupportedList()));

    for (int i = 1; i < argc; ++i) {
        if (!toolkit::FileNameIsText(QByteArray(argv[i])))
            return cli::UsageError(QString(), Cli::tr("the name \"%1\" is not valid UTF-8; rename the file")
                                                  .arg(QFile::decodeName(argv[i])));
    }
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    language::TakeOption(args);
    if (args.isEmpty())
        return cli::UsageError(QString(), Cli::tr("no command given"));
    if (isHelp(args.first()) || args.first() == QLatin1String("help")) {
        cli::PrintOut(usageText());
        return cli::ExitOk;
    }
    if (!command)
        return cli::UsageError(QString(), Cli::tr("unknown command \"%1\"").arg(args.first()));
    args.removeFirst();
    if (std::any_of(args.cbegin(), args.cend(), isHelp)) {
        cli::PrintOut(usageText());
        return cli::ExitOk;
    }
    return command->run(args);
}

} // namespace
