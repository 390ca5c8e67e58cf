/*
 * Picks the program's language from the option, the setting and the locale variables, installs the
 * matching translators and sets the default locale. TakeOption takes the --language arguments out
 * of the list before anything else reads them. Choose returns a supported code or "en", and
 * Install and InstallLocale then apply that code. Install finds its earlier translators by their
 * object name, so a second call replaces them.
 */
#include "translations/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <memory>

namespace language {

namespace {

const QString English = QStringLiteral("en");
const QString Option = QStringLiteral("--language");
// The translators Install made carry this name, so the next call finds and replaces them.
const QString TranslatorName = QStringLiteral("tarvix-language");

// "de_DE.UTF-8@euro", "de-AT", "DE" → "de"; "C" and "POSIX" (with any codeset) → "en".
QString BaseLanguage(const QString& locale) {
    QString base = locale.trimmed();
    // Blank text gives "", which is not in Supported, so every caller falls back to English or
    // skips the entry.
    const qsizetype end = base.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    if (end >= 0)
        base.truncate(end);
    base = base.toLower();
    return base == QLatin1String("c") || base == QLatin1String("posix") ? English : base;
}

QString SupportedOrEnglish(const QString& code) {
    return IsSupported(code) ? code : English;
}

} // namespace

bool IsSupported(const QString& code) {
    return std::any_of(std::begin(Supported), std::end(Supported),
                       [&](const char* supported) { return code == QLatin1String(supported); });
}

QString SupportedList() {
    QStringList codes;
    for (const char* code : Supported)
        codes << QLatin1String(code);
    return codes.join(QStringLiteral(", "));
}

TEnvironment TEnvironment::OfProcess() {
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QString Choose(const QString& option, const QString& setting, const TEnvironment& environment) {
    // A given option decides even when it is unsupported: "ja" gives "en" without looking at the
    // setting or the environment.
    if (!option.isEmpty())
        return SupportedOrEnglish(option);
    if (!setting.trimmed().isEmpty())
        return SupportedOrEnglish(BaseLanguage(setting));
    // Unsupported LANGUAGE entries are skipped, so "ja:fr" gives "fr".
    for (const QString& entry : environment.Language.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (const QString code = BaseLanguage(entry); IsSupported(code))
            return code;
    // Unlike LANGUAGE, the first non-empty variable decides even when it is unsupported:
    // LC_ALL=ja_JP.UTF-8 gives "en" even when LANG names German.
    for (const QString* locale : {&environment.LcAll, &environment.LcMessages, &environment.Lang})
        if (!locale->isEmpty())
            return SupportedOrEnglish(BaseLanguage(*locale));
    return English;
}

bool TOption::Usable() const {
    return Given && IsSupported(Code);
}

TOption TakeOption(QStringList& args) {
    TOption option;
    // i advances only when nothing was removed, so an option that directly follows another is
    // still seen.
    for (qsizetype i = 0; i < args.size();) {
        if (args[i] == Option) {
            option.Given = true;
            // A trailing "--language" takes an empty code and only that one argument is removed,
            // so Usable then reports false.
            option.Code = i + 1 < args.size() ? args[i + 1] : QString();
            args.remove(i, std::min<qsizetype>(2, args.size() - i));
        } else if (args[i].startsWith(Option + QLatin1Char('='))) {
            option.Given = true;
            option.Code = args[i].mid(Option.size() + 1);
            args.remove(i);
        } else {
            ++i;
        }
    }
    return option;
}

bool Install(const QString& code) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    // A translator leaves the application's list when it is destroyed.
    qDeleteAll(app->findChildren<QTranslator*>(TranslatorName, Qt::FindDirectChildrenOnly));
    // English or an unsupported code leaves no translator installed after the removal above, and
    // still counts as success.
    if (code == English || !IsSupported(code))
        return true;
    auto own = std::make_unique<QTranslator>(app);
    own->setObjectName(TranslatorName);
    const bool found = own->load(QStringLiteral(":/i18n/tarvix_%1.qm").arg(code));
    // When the program's file is not found, the unique_ptr deletes that translator at the end of
    // scope, and Qt's translation is still tried.
    if (found)
        QCoreApplication::installTranslator(own.release());
    auto qt = std::make_unique<QTranslator>(app);
    qt->setObjectName(TranslatorName);
    // Whether Qt's own translation is found does not affect the result.
    if (qt->load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.release());
    return found;
}

QLocale LocaleFor(const QString& code, const QLocale& system) {
    const QString wanted = SupportedOrEnglish(code);
    // QLocale::C is compared as English, so LANG=C with the code "en" keeps the system locale.
    const QLocale::Language language = system.language() == QLocale::C ? QLocale::English : system.language();
    if (language == QLocale(wanted).language())
        return system;
    return QLocale(wanted);
}

void InstallLocale(const QString& code) {
    QLocale::setDefault(LocaleFor(code, QLocale::system()));
}

} // namespace language
