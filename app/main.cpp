// The program's entry point.
#include "app/TarvixApplication.h"
#include "data/Messages.h"
#include "files/AtomicFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <cstdio>

namespace {

// --help and --version are answered before any window system is touched, so they work
// without a display; everything else reaches the program as before.
bool AnsweredOnTheCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    QCoreApplication::setApplicationName(QStringLiteral("tarvix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVIX_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QLatin1String(ApplicationTitleText) +
                                     QStringLiteral(": downloads, shows, saves, exports and prints brake "
                                                    "pedal effort tests."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A PED file to open at start."),
                                 QStringLiteral("[FILE.PED]"));
    parser.addOption({QStringLiteral("compare"),
                      QStringLiteral("Open the Compare window with the PED files and folders given.")});
    // Anything the parser does not know (a file whose name begins with '-', Qt's own options)
    // is left to the program, which treats it as it always has.
    if (!parser.parse(arguments))
        return false;
    const bool helpAsked = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    if (!helpAsked && !parser.isSet(version))
        return false;
    // Without an application object the parser cannot name the program itself.
    const QByteArray text =
        (helpAsked ? parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("tarvix"))
                   : QStringLiteral("tarvix %1\n").arg(QStringLiteral(TARVIX_VERSION)))
            .toLocal8Bit();
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (AnsweredOnTheCommandLine(argc, argv))
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    // A file-size limit must fail a save as a write error (the save then reports it and keeps
    // the old file), not kill the program with the test still unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ending the program by a signal leaves no unfinished file behind.
    RemoveUnfinishedFilesOnSignals();
    return RunTarvix(argc, argv);
}
