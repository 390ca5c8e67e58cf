// The program's entry point.
#include "app/TarvixApplication.h"
#include "data/Messages.h"
#include "files/AtomicFile.h"
#include "files/Registrysettings.h"
#include "translations/Language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <cstdio>

namespace {

// Takes --language out of the arguments, wherever it stands, before Qt or the program sees them.
language::TOption TakeLanguageOption(int& argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    const language::TOption option = language::TakeOption(arguments);
    if (!option.Given)
        return option;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        if (arg == QLatin1String("--language"))
            ++i; // and its value
        else if (!arg.startsWith(QLatin1String("--language=")))
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return option;
}

void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        //: %1 is the program's name.
        QCoreApplication::translate(
            "Main", "%1: downloads, shows, saves, exports and prints brake pedal effort tests.")
            .arg(QLatin1String(ApplicationTitleText)));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QCoreApplication::translate("Main", "A PED file to open at start."),
                                 QStringLiteral("[FILE.PED]"));
    parser.addOption({QStringLiteral("compare"),
                      QCoreApplication::translate(
                          "Main", "Open the Compare window with the PED files and folders given.")});
    parser.addOption({QStringLiteral("language"),
                      //: %1 names the languages.
                      QCoreApplication::translate("Main", "The language of the windows: %1.")
                          .arg(language::SupportedList()),
                      QStringLiteral("L")});
}

// --help and --version are answered before any window system is touched, so they work
// without a display; everything else reaches the program as before.
bool AnsweredOnTheCommandLine(int argc, char** argv, const language::TOption& languageOption) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    QCoreApplication::setApplicationName(QStringLiteral("tarvix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVIX_VERSION));
    QCommandLineParser parser;
    AddOptions(parser);
    // Anything the parser does not know (a file whose name begins with '-', Qt's own options)
    // is left to the program, which treats it as it always has.
    if (!parser.parse(arguments))
        return false;
    const bool helpAsked = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
    if (!helpAsked && !parser.isSet(QStringLiteral("version")))
        return false;
    QByteArray text;
    if (helpAsked) {
        // The help in the program's language (Qt's own lines too) needs an application object,
        // which names the program by the path it was started with: the help names it "tarvix".
        QCoreApplication app(argc, argv);
        language::Install(languageOption.Usable() ? languageOption.Code
                                                  : language::Choose(QString(), LoadLanguage(),
                                                                     language::TEnvironment::OfProcess()));
        QCommandLineParser shown;
        AddOptions(shown);
        QString help = shown.helpText();
        const QString started = QCoreApplication::arguments().constFirst();
        if (const qsizetype at = help.indexOf(started); at >= 0)
            help.replace(at, started.size(), QStringLiteral("tarvix"));
        text = help.toLocal8Bit();
    } else {
        text = QStringLiteral("tarvix %1\n").arg(QStringLiteral(TARVIX_VERSION)).toLocal8Bit();
    }
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const language::TOption languageOption = TakeLanguageOption(argc, argv);
    if (AnsweredOnTheCommandLine(argc, argv, languageOption))
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    // A file-size limit must fail a save as a write error (the save then reports it and keeps
    // the old file), not kill the program with the test still unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ending the program by a signal leaves no unfinished file behind.
    RemoveUnfinishedFilesOnSignals();
    return RunTarvix(argc, argv, languageOption);
}
