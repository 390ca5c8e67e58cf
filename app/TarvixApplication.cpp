#include "app/TarvixApplication.h"

#include "data/Messages.h"
#include "files/Registrysettings.h"
#include "forms/Dialogs.h"
#include "forms/MainForm.h"
#include "toolkit/Toolkit.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <new>
#include <thread>

namespace {
QString ExceptionText(std::exception_ptr error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return TTarvixApplication::tr("Not enough memory for this command. The test on display is kept.");
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    return QString();
}

// For the start-up benchmark (bench/app/startup.py): with TARVIX_EXIT_ON_FIRST_PAINT set, the
// program prints "painted WIDTHxHEIGHT" once the window's first paint is done and ends.
class TFirstPaintExit : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !Seen) {
            Seen = true;
            const QSize size = static_cast<QWidget*>(watched)->size();
            QTimer::singleShot(0, this, [size] { // after the paint and its flush
                std::printf("painted %dx%d\n", size.width(), size.height());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool Seen = false;
};

} // namespace

TTarvixApplication::TTarvixApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TTarvixApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

void ShowException(std::exception_ptr error) {
    try {
        ApplicationMessageBox(QApplication::activeWindow(), ExceptionText(error), mb::OK | mb::IconError);
    } catch (...) {
        // The display itself failed: nothing is left to tell the user with.
    }
}

void InstallLanguage(const language::TOption& option) {
    if (option.Given && !option.Usable()) {
        language::Install(QStringLiteral("en"));
        language::InstallLocale(QStringLiteral("en"));
        const QByteArray told =
            TTarvixApplication::tr("tarvix: unknown language \"%1\" (%2); the program speaks English.")
                .arg(option.Code, language::SupportedList())
                .toLocal8Bit();
        std::fprintf(stderr, "%s\n", told.constData());
        return;
    }
    const QString code = language::Choose(option.Code, LoadLanguage(), language::TEnvironment::OfProcess());
    language::Install(code);
    language::InstallLocale(code);
}

int RunTarvix(int argc, char** argv, const language::TOption& languageOption) {
    // The first text laid out makes fontconfig read its configuration and font caches, about a
    // third of the start's work; a second thread does it while Qt connects to the display, and
    // the window waits for it before its first text. FcInit is safe on any thread: Qt's own call
    // finds the configuration loaded. (Joined on every way out.)
    std::jthread fonts([] { FcInit(); });
    TTarvixApplication app(argc, argv);
    // Before any window or message.
    InstallLanguage(languageOption);
    try {
        // The title captions message boxes; Qt's display name stays unset, so title bars read
        // exactly the windows' own captions.
        SetApplicationTitle(QString::fromLatin1(ApplicationTitleText));
        QApplication::setQuitOnLastWindowClosed(true);
        // The window owns its dialogs; it goes when start-up or the loop ends, however it ends.
        fonts.join();
        const auto window = std::make_unique<TMain>();
        if (qEnvironmentVariableIsSet("TARVIX_EXIT_ON_FIRST_PAINT"))
            window->installEventFilter(new TFirstPaintExit(window.get()));
        window->show();
        const QStringList arguments = QApplication::arguments();
        if (arguments.size() >= 2 && arguments.at(1) == QLatin1String("--compare")) {
            window->OpenCompareWindow(arguments.mid(2));
        } else if (arguments.size() == 2) {
            // Qt carries names as text: a name that is not valid UTF-8 would open another file.
            const QByteArray raw(argv[1]);
            if (!toolkit::FileNameIsText(raw))
                ApplicationMessageBox(
                    window.get(),
                    TTarvixApplication::tr("The name of the file \"%1\" is not valid UTF-8; rename the file "
                                           "and open it again.")
                        .arg(QFile::decodeName(raw)),
                    mb::OK | mb::IconError);
            else
                window->OpenFileAtStart(arguments.at(1));
        }
        // Once the window is up, before the first test goes into the archive.
        QTimer::singleShot(0, window.get(), [w = window.get()] { w->TellAboutArchivingOnce(); });
        QApplication::exec();
    } catch (...) {
        ShowException(std::current_exception());
    }
    return 0;
}
