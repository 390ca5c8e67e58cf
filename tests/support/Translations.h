#pragma once
// The program's translations as the build compiled them (:/i18n/tarvix_<language>.qm, linked in
// with tarvix_translations), for tests that check what the program says in a language against
// what the translators gave it, whatever they have given so far. English is the source texts.

#include <QString>
#include <QTranslator>

// The languages the program speaks, English first.
inline const char* const ProgramLanguages[] = {"en", "de", "fr", "es"};

class TBuiltTranslation {
public:
    explicit TBuiltTranslation(const QString& language) {
        if (language != QLatin1String("en"))
            Found = Translator.load(QStringLiteral(":/i18n/tarvix_%1.qm").arg(language));
    }
    // Whether the build has this language's file (English needs none).
    bool Found = false;
    // Whether the file translates this text.
    bool Translates(const char* context, const char* source) const {
        return !Translator.translate(context, source).isEmpty();
    }
    // The text as the program shows it in the language: translated, or the source where the
    // translation has none yet.
    QString Text(const char* context, const char* source) const {
        return Translates(context, source) ? Translator.translate(context, source)
                                           : QString::fromUtf8(source);
    }

private:
    QTranslator Translator;
};
