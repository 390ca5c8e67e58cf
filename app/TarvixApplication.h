#pragma once
// The application object: start-up in its fixed order, and the standard exception display
// for anything an event handler lets escape, so no exception ever unwinds through Qt.

#include "translations/Language.h"

#include <QApplication>
#include <exception>

class TTarvixApplication : public QApplication {
    Q_OBJECT
public:
    TTarvixApplication(int& argc, char** argv);

    // Delivers the event; an exception escaping a handler is shown, never passed on.
    bool notify(QObject* receiver, QEvent* event) override;
};

// The standard exception display: a message box captioned with the application title, the
// error icon and OK, holding the exception's message (empty for an unknown exception).
void ShowException(std::exception_ptr error);

// The program: application object, its language (the option given, else the settings' or the
// system's), title, the four forms, the main window (opening the one file named on the command
// line, if any), the message loop. Always returns 0.
int RunTarvix(int argc, char** argv, const language::TOption& languageOption = {});

// Installs the language the program speaks: the option's, else the settings', else the
// system's; an option naming a language the program does not speak is told on standard error
// and the program speaks English.
void InstallLanguage(const language::TOption& option);
