// The window in each language: a message box through the dialog seam says what the built
// translation has for it (the English source where it has nothing yet).
#include "data/Messages.h"
#include "forms/MainForm.h"
#include "support/ScriptedDialogs.h"
#include "support/TestForms.h"
#include "support/Translations.h"
#include "translations/Language.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WindowLanguage : public testing::TestWithParam<const char*> {
protected:
    // The language is installed before the forms are created so the window is built in it;
    // TearDown destroys the forms and restores English, so later tests start in English.
    void SetUp() override {
        language::Install(QString::fromLatin1(GetParam()));
        CreateForms();
    }
    void TearDown() override {
        DestroyForms();
        language::Install(QStringLiteral("en"));
    }
};

TEST_P(WindowLanguage, AFileThatCannotBeReadIsToldInTheLanguage) {
    const TBuiltTranslation translation{QString::fromLatin1(GetParam())};
    QTemporaryDir dir;
    // The directory exists but the file is never created, so Open fails to read it.
    const QString missing = dir.filePath(QStringLiteral("missing.PED"));
    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(mb::IdOk);
    Main->OpenFileAtStart(missing);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    // Only the start is compared: the translated text with %1 filled in by the path, then "\n("
    // that opens a detail whose wording is not checked.
    EXPECT_TRUE(dialogs->Messages()[0].Text.startsWith(
        translation
            .Text("Messages",
                  "Failed to read from file \"%1\", check that it is not already in use and you have "
                  "read permission on the file/folder.")
            .arg(missing) +
        QStringLiteral("\n(")))
        << dialogs->Messages()[0].Text.toStdString();
}

// One instance per entry in ProgramLanguages, named by that entry.
INSTANTIATE_TEST_SUITE_P(Each, WindowLanguage, testing::ValuesIn(ProgramLanguages),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
