#pragma once
// The program's language: chosen once at start, before any window or message is made, from the
// --language option, the [Display] Language setting and the system's locale variables, in that
// order. English is the language of the source texts and needs no translation.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace language {

// The languages the program speaks.
inline constexpr const char* Supported[] = {"de", "en", "es", "fr"};
bool IsSupported(const QString& code);
// "de, en, es, fr", for messages that name them.
QString SupportedList();

// The system's locale variables as the process has them.
struct TEnvironment {
    QString Language;   // LANGUAGE, a colon list ("fr_CA:fr:de")
    QString LcAll;      // LC_ALL
    QString LcMessages; // LC_MESSAGES
    QString Lang;       // LANG
    static TEnvironment OfProcess();
};

// The language code to use: the option when given (a code as listed above), else the setting
// when not empty, else LANGUAGE's first supported entry, else the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty ("C" and "POSIX" are English). Whatever decides, a language
// the program does not speak is English. In the setting and the system's variables
// "de_DE.UTF-8@euro" and "de-AT" are German.
QString Choose(const QString& option, const QString& setting, const TEnvironment& environment);

// The option of both programs: "--language CODE" or "--language=CODE", anywhere in args; each
// one found is taken out of args and the last counts.
struct TOption {
    bool Given = false;
    QString Code;        // as given
    bool Usable() const; // given with a supported code
};
TOption TakeOption(QStringList& args);

// Installs the translation of the program's texts and Qt's own (buttons, standard dialogs) into
// the application object, replacing what an earlier call installed; English removes them. Qt's
// translation is taken when the system has it. False when the program's own is missing.
bool Install(const QString& code);

// The locale the program writes figures and dates in for the language `code`: the system's
// where it is of that language (de_AT stays Austrian; "C" counts as English), else the
// language's own (German under LANG=C writes 12,5 and German month names).
QLocale LocaleFor(const QString& code, const QLocale& system);
// Makes LocaleFor(code, the system's locale) the program's default locale.
void InstallLocale(const QString& code);

} // namespace language
