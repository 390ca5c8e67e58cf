// The language chosen at start: --language, then [Display] Language, then LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG; and the option taken out of the arguments wherever it stands.
#include "translations/Language.h"
#include "support/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// One row of the choice table: the command-line code, the configured setting and the four
// environment values passed to language::Choose, with the code it must return. An empty string
// counts as a source that is not set, as NothingSetIsEnglish shows.
struct TChoiceCase {
    const char* Name;
    const char* Option;
    const char* Setting;
    // Each row gives the four values in the order named; {} leaves all four empty.
    language::TEnvironment Environment; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    const char* Expected;
};

// In LanguageListFirstSupported the colon-separated LANGUAGE list is read left to right: it and
// pt_BR are passed over, the empty entry is skipped, and fr_CA gives fr before LC_ALL is looked
// at. When no entry is supported, the search goes on to the locale variables, so de_AT.UTF-8@euro
// gives de. An unsupported option or setting, a C or a POSIX locale all end in en instead of
// moving on to the next source.
const TChoiceCase ChoiceCases[] = {
    {"NothingSetIsEnglish", "", "", {}, "en"},
    {"OptionBeforeEverything", "de", "fr", {"es", "fr_FR.UTF-8", "fr_FR", "fr_FR"}, "de"},
    {"UnsupportedOptionIsEnglish", "it", "fr", {"es", "", "", ""}, "en"},
    {"SettingBeforeTheSystem", "", "fr", {"de", "es_ES.UTF-8", "", "de_DE.UTF-8"}, "fr"},
    {"SettingWithItsRegion", "", " es_MX ", {}, "es"},
    {"UnsupportedSettingIsEnglishNotTheSystem", "", "it", {"de", "", "", "de_DE.UTF-8"}, "en"},
    {"LanguageListFirstSupported", "", "", {"it:pt_BR::fr_CA:de", "es_ES.UTF-8", "", ""}, "fr"},
    {"LanguageBeforeLcAll", "", "", {"es", "de_DE.UTF-8", "", ""}, "es"},
    {"LanguageWithNoneSupportedLeavesItToTheLocale", "", "", {"it:pt", "", "", "de_AT.UTF-8@euro"}, "de"},
    {"LcAllBeforeLcMessagesAndLang", "", "", {"", "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8"}, "fr"},
    {"LcMessagesBeforeLang", "", "", {"", "", "es_ES.UTF-8", "de_DE.UTF-8"}, "es"},
    {"LangLast", "", "", {"", "", "", "de_CH"}, "de"},
    {"CLocaleIsEnglishNotTheNextVariable", "", "", {"", "C.UTF-8", "", "de_DE.UTF-8"}, "en"},
    {"PosixIsEnglish", "", "", {"", "", "POSIX", "fr_FR.UTF-8"}, "en"},
    {"UnsupportedLocaleIsEnglish", "", "", {"", "", "", "it_IT.UTF-8"}, "en"},
};

// The fixture adds nothing; TestWithParam supplies GetParam for each row.
class Choice : public testing::TestWithParam<TChoiceCase> {};

TEST_P(Choice, FollowsOptionSettingAndSystemInThatOrder) {
    const TChoiceCase& c = GetParam();
    // Comparing as std::string lets GoogleTest print both codes readably when they differ.
    EXPECT_EQ(language::Choose(QString::fromLatin1(c.Option), QString::fromLatin1(c.Setting), c.Environment)
                  .toStdString(),
              c.Expected);
}

// The lambda names each instance after its row, so a failure reads as
// Cases/Choice.FollowsOptionSettingAndSystemInThatOrder/LangLast instead of a numeric index.
INSTANTIATE_TEST_SUITE_P(Cases, Choice, testing::ValuesIn(ChoiceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// One row for TakeOption: the arguments before the call, whether the option was present, its
// value, and the arguments expected to remain.
struct TOptionCase {
    const char* Name;
    QStringList Arguments;
    bool Given;
    const char* Code;
    QStringList Left; // the arguments without the option
};

// The value may follow as the next argument or after '='. When the option appears twice, the last
// value wins and both occurrences are removed. A trailing --language with no value still counts as
// given, with an empty code. --languages is a different word, so it and its argument stay in
// place.
const TOptionCase OptionCases[] = {
    {"BeforeTheCommand", {"--language", "de", "info", "a.PED"}, true, "de", {"info", "a.PED"}},
    {"AfterTheCommandWithEquals", {"info", "a.PED", "--language=fr"}, true, "fr", {"info", "a.PED"}},
    {"TheLastCounts", {"--language", "de", "info", "--language=es"}, true, "es", {"info"}},
    {"WithoutValue", {"info", "--language"}, true, "", {"info"}},
    {"Absent", {"info", "--languages", "de"}, false, "", {"info", "--languages", "de"}},
};

class Option : public testing::TestWithParam<TOptionCase> {};

TEST_P(Option, IsTakenOutWhereverItStands) {
    const TOptionCase& c = GetParam();
    // TakeOption removes the option from the list it is given, so it works on a copy and the
    // constant table row stays intact.
    QStringList args = c.Arguments;
    const language::TOption option = language::TakeOption(args);
    EXPECT_EQ(option.Given, c.Given);
    EXPECT_EQ(option.Code.toStdString(), c.Code);
    EXPECT_EQ(args, c.Left);
}

INSTANTIATE_TEST_SUITE_P(Cases, Option, testing::ValuesIn(OptionCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// One row for LocaleFor: the chosen language code, the system locale, and the locale expected for
// numbers and names.
struct TLocaleCase {
    const char* Name;
    const char* Code;
    QLocale System;
    QLocale Expected;
};

// The system locale is kept when it already speaks the chosen language, as German in Austria or
// French in Canada do. Otherwise the language's own country is used: Germany for de, Spain for es.
// English keeps the C locale when the system uses C and becomes United States English otherwise,
// and an unsupported code is treated as English.
const TLocaleCase LocaleCases[] = {
    {"SystemOfTheLanguageStays", "de", QLocale(QLocale::German, QLocale::Austria),
     QLocale(QLocale::German, QLocale::Austria)},
    {"CLocaleGivesGermanItsOwn", "de", QLocale::c(), QLocale(QLocale::German, QLocale::Germany)},
    {"OtherLanguagesLocaleGivesSpanishItsOwn", "es", QLocale(QLocale::German, QLocale::Germany),
     QLocale(QLocale::Spanish, QLocale::Spain)},
    {"FrenchInCanadaStays", "fr", QLocale(QLocale::French, QLocale::Canada),
     QLocale(QLocale::French, QLocale::Canada)},
    {"CLocaleIsEnglish", "en", QLocale::c(), QLocale::c()},
    {"EnglishUnderGermanIsEnglish", "en", QLocale(QLocale::German, QLocale::Germany),
     QLocale(QLocale::English, QLocale::UnitedStates)},
    {"UnsupportedIsEnglish", "it", QLocale(QLocale::German, QLocale::Germany),
     QLocale(QLocale::English, QLocale::UnitedStates)},
};

class Locale : public testing::TestWithParam<TLocaleCase> {};

TEST_P(Locale, IsTheSystemsWhereItSpeaksTheLanguage) {
    const TLocaleCase& c = GetParam();
    const QLocale got = language::LocaleFor(QString::fromLatin1(c.Code), c.System);
    // name() checks the language and the country. toString(12.5) checks the decimal separator the
    // locale actually produces, "12,5" for German against "12.5" for English.
    EXPECT_EQ(got.name().toStdString(), c.Expected.name().toStdString());
    EXPECT_EQ(got.toString(12.5), c.Expected.toString(12.5));
}

INSTANTIATE_TEST_SUITE_P(Cases, Locale, testing::ValuesIn(LocaleCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every language but English has its file in the program, and installing one replaces the one
// before: the program never speaks two languages at once.
TEST(Install, EachLanguageHasItsFileAndReplacesTheOneBefore) {
    // For every language the program offers, a built translation file must exist unless the code
    // is en, and Install must succeed. Afterwards the application may own at most two translators,
    // which shows that each install removes the ones the previous install added.
    for (const char* code : ProgramLanguages) {
        const QString language = QString::fromLatin1(code);
        EXPECT_EQ(TBuiltTranslation(language).Found, language != QLatin1String("en")) << code;
        EXPECT_TRUE(language::Install(language)) << code;
        EXPECT_LE(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 2) << code;
    }
    // Installing English last must remove every translator and leave the application with none.
    EXPECT_TRUE(language::Install(QStringLiteral("en")));
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
}

} // namespace

int main(int argc, char** argv) {
    // The application object must exist before the tests run, because Install and the translator
    // count go through QCoreApplication::instance().
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
