// tarvix-cli: scripting and batch work on the program's own code. One row per command below;
// each command lives in its own Cmd*.cpp file.

#include "cli/Cli.h"

#include "data/Messages.h"
#include "data/Tarvixdata.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

const cli::Command Commands[] = {
    {"info", "FILE.PED", "print the test held in a PED file", false, cli::RunInfo},
    {"convert", "IN.PED OUT",
     "read a PED file and write it to OUT; the type follows OUT's extension (.PED, .CSV, .XLS)", false,
     cli::RunConvert},
    {"download", "(--port N | --device PATH) --out FILE.PED [--timeout SECONDS]",
     "download a test from the sensor and save it", false, cli::RunDownload},
    {"report", "IN.PED OUT.PDF [--landscape] [--no-summary] [--no-table] [--no-graph]",
     "print the report of a PED file to an A4 PDF file", true, cli::RunReport},
};

const cli::Command* findCommand(const char* name) {
    for (const cli::Command& c : Commands) {
        if (qstrcmp(c.name, name) == 0)
            return &c;
    }
    return nullptr;
}

QString usageText() {
    QString text = QStringLiteral("Usage: tarvix-cli COMMAND [ARGUMENTS]\n\nCommands:\n");
    for (const cli::Command& c : Commands) {
        const QString call = QStringLiteral("%1 %2").arg(QLatin1String(c.name), QLatin1String(c.arguments));
        text += QStringLiteral("  %1  %2\n").arg(call, -28).arg(QLatin1String(c.summary));
    }
    text += QStringLiteral("\nOptions:\n  %1  print this text\n\n").arg(QStringLiteral("-h, --help"), -28);
    text += QStringLiteral(
        "Exit status: 0 success; 1 a file could not be read, 2 no PED signature, 3 PED file of a later\n"
        "version, 4 invalid data in the PED file; 5 a file could not be written; 6 the port could not be\n"
        "opened; 7 invalid data from the sensor; 8 time-out; 9 connection to the sensor lost; 64 wrong\n"
        "usage.");
    return text;
}

bool isHelp(const QString& arg) {
    return arg == QLatin1String("-h") || arg == QLatin1String("--help");
}

} // namespace

namespace cli {

void PrintOut(const QString& line) {
    std::fputs(line.toLocal8Bit().append('\n').constData(), stdout);
    std::fflush(stdout);
}

void PrintError(const QString& line) {
    std::fputs(line.toLocal8Bit().append('\n').constData(), stderr);
    std::fflush(stderr);
}

int UsageError(const QString& command, const QString& problem) {
    PrintError(QStringLiteral("tarvix-cli: %1%2")
                   .arg(command.isEmpty() ? QString() : command + QStringLiteral(": "), problem));
    PrintError(usageText());
    return ExitUsage;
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
    }
    return ExitInternalError;
}

int ExitCodeOf(TWriteCode code) {
    switch (code) {
    case TWriteCode::Ok:
        return ExitOk;
    case TWriteCode::WriteFailed:
    case TWriteCode::NotWritable:
    case TWriteCode::OutOfMemory:
        return ExitWriteFailed;
    }
    return ExitInternalError;
}

int LoadPed(const QString& path, TTarvixData& record) {
    const TPedResult result = record.LoadFromFile(path);
    if (!result)
        PrintError(PedResultMessage(result.Code, path));
    return ExitCodeOf(result.Code);
}

} // namespace cli

int main(int argc, char** argv) {
    // A file-size limit fails a write with an error (exit 5), it does not kill the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    // The command decides which application object it needs, so find it before creating one.
    const cli::Command* command = argc > 1 ? findCommand(argv[1]) : nullptr;
    std::unique_ptr<QCoreApplication> app;
    if (command && command->needsGui) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("tarvix-cli"));

    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args.isEmpty())
        return cli::UsageError(QString(), QStringLiteral("no command given"));
    if (isHelp(args.first()) || args.first() == QLatin1String("help")) {
        cli::PrintOut(usageText());
        return cli::ExitOk;
    }
    if (!command)
        return cli::UsageError(QString(), QStringLiteral("unknown command \"%1\"").arg(args.first()));
    args.removeFirst();
    if (std::any_of(args.cbegin(), args.cend(), isHelp)) {
        cli::PrintOut(usageText());
        return cli::ExitOk;
    }
    try {
        return command->run(args);
    } catch (const std::exception& e) {
        cli::PrintError(QStringLiteral("tarvix-cli: %1").arg(QString::fromLocal8Bit(e.what())));
        return cli::ExitInternalError;
    }
}
