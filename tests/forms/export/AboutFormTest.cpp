// The about box: its texts on every showing, its layout, and opening the web site link through
// an opener program that succeeds, is missing, may not run, or fails in the ways xdg-open does.
#include "forms/AboutForm.h"
#include "FormsTestSupport.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace exportforms;

namespace {

// Looks a label up by object name and gives null when the about box has no such QLabel, which is
// why the bounds loop asserts before using the result.
QLabel* Label(TAbout& about, const char* name) {
    return about.findChild<QLabel*>(QString::fromLatin1(name));
}

// Both labels are overwritten before each of two showings, so this passes only if every show()
// writes the title and version itself, not just the constructor once.
TEST(AboutBox, SetsTitleAndVersionOnEveryShowing) {
    TAbout about;
    for (int showing = 0; showing < 2; ++showing) {
        Label(about, "lAppTitle")->setText(QStringLiteral("stale"));
        Label(about, "lAppVersion")->setText(QStringLiteral("stale"));
        about.show();
        EXPECT_EQ(Label(about, "lAppTitle")->text(), Title);
        EXPECT_EQ(Label(about, "lAppVersion")->text(), QStringLiteral("Version 1.10.0000"));
        about.hide();
    }
}

TEST(AboutBox, HasItsCaptionSizeAndLink) {
    TAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_GE(about.width(), 369);
    EXPECT_GE(about.height(), 153);
    EXPECT_EQ(Label(about, "lWebSiteLink")->text(), QStringLiteral("https://www.kelmor.example"));
    EXPECT_TRUE(Label(about, "lWebSiteLink")->font().underline());
    EXPECT_EQ(Label(about, "lWebSiteLink")->cursor().shape(), Qt::PointingHandCursor);
    // Only sizes are compared, and only for labels without text: pictures must keep these sizes,
    // while texts grow or shrink with the font, so positions and text widths are left out.
    const std::pair<const char*, QRect> bounds[] = {
        {"Image1", {16, 24, 32, 32}},         {"lAppTitle", {64, 16, 289, 17}},
        {"lAppVersion", {64, 32, 297, 17}},   {"lCopyright", {64, 48, 289, 17}},
        {"lWebSiteLink", {216, 72, 137, 13}}, {"iKelmorLogo", {16, 72, 153, 57}}};
    for (const auto& [name, rect] : bounds) {
        ASSERT_NE(Label(about, name), nullptr) << name;
        // Laid out for the desktop's font: the texts take what they need, the pictures their size.
        if (Label(about, name)->text().isEmpty()) {
            EXPECT_EQ(Label(about, name)->size(), rect.size()) << name;
        }
    }
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("bbOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_GE(ok->width(), 81);
    EXPECT_GE(ok->height(), 41);
    EXPECT_TRUE(ok->isDefault());
}

TEST(AboutBox, OkAndEscapeBothCloseWithTheOkResult) {
    TAbout about;
    for (const bool escape : {false, true}) {
        // A zero-delay single shot fires only once exec() below has entered its event loop, so the
        // click or Escape reaches the running modal dialog; sent earlier, exec() would block
        // waiting for input that was already spent.
        QTimer::singleShot(0, &about, [&about, escape] {
            if (escape)
                QTest::keyClick(&about, Qt::Key_Escape);
            else
                about.findChild<QPushButton*>(QStringLiteral("bbOK"))->click();
        });
        // Escape must also give Accepted, not Rejected, so both ways of closing report the same
        // result.
        EXPECT_EQ(about.exec(), QDialog::Accepted) << (escape ? "Esc" : "OK");
    }
}

enum class TOpener { Missing, NotExecutable, Script };

struct TOpenerCase {
    const char* Name;
    TOpener Kind;
    // Runs after the script has written its first argument, so a test can both read the argument
    // and see the exit status or crash this body causes.
    const char* ScriptBody; // for Script: what the opener does after noting its argument
    bool ThroughEnvironment;
    // Null means the open must succeed with no message; otherwise the error message must contain
    // exactly this reason and Ending.
    const char* Reason; // nullptr: the link opens, no message
    const char* Ending; // how the line naming the opener ends
};

class OpenLink : public testing::TestWithParam<TOpenerCase> {};

TEST_P(OpenLink, MapsTheOpenersOutcomeToTheMessage) {
    const TOpenerCase& c = GetParam();
    QTemporaryDir dir;
    const QString opener = dir.filePath(QStringLiteral("opener"));
    const QString argumentFile = dir.filePath(QStringLiteral("argument"));
    if (c.Kind != TOpener::Missing) {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // printf '%s' writes the argument without a trailing newline, so the later check can
        // compare the file's bytes to the link text exactly.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2\n")
                         .arg(argumentFile, QString::fromLatin1(c.ScriptBody))
                         .toUtf8());
        script.close();
        // The NotExecutable case writes the same script but leaves off the owner's execute bit, so
        // starting it fails with access denied instead of running.
        if (c.Kind == TOpener::Script)
            ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        else
            ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }
    if (c.ThroughEnvironment)
        qputenv("TARVIX_URL_OPENER", opener.toLocal8Bit());
    TAbout about;
    // The variable is set only around construction and unset at once, so the about box must read
    // it in its constructor; the check below then holds for both ways of naming the opener.
    qunsetenv("TARVIX_URL_OPENER");
    if (!c.ThroughEnvironment)
        about.UrlOpener = opener;
    EXPECT_EQ(about.UrlOpener, opener);
    about.show();

    // Installed before the click so that any message the open shows is captured and answered with
    // OK instead of blocking the test.
    TScriptedDialogsScope dialogs;
    if (c.Reason)
        dialogs->ExpectMessage(
            mb::IdOk, QStringLiteral("Failed to open web site link: %1\n(tried the opener \"%2\", %3)")
                          .arg(QLatin1String(c.Reason), opener, QLatin1String(c.Ending)));
    QSignalSpy finished(&about, &TAbout::LinkOpenFinished);
    // A click on the link, as the user makes it.
    QTest::mouseClick(Label(about, "lWebSiteLink"), Qt::LeftButton);
    // The count is checked first because the outcome may already have been signalled during the
    // click, for example when the opener cannot start; only otherwise does it wait up to 30
    // seconds.
    ASSERT_TRUE(finished.count() > 0 || finished.wait(30000)) << "the opener's outcome never came";
    const int result = finished.at(0).at(0).toInt();
    if (c.Reason) {
        // The test treats a result of 32 or less as failure and above 32 as success, matching the
        // message expected in each branch.
        EXPECT_LE(result, 32);
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_EQ(dialogs->Messages()[0].Flags, mb::OK | mb::IconError);
        EXPECT_EQ(dialogs->Messages()[0].Caption, Title);
    } else {
        EXPECT_GT(result, 32);
        EXPECT_TRUE(dialogs->Messages().empty());
    }
    if (c.Kind == TOpener::Script) {
        QFile argument(argumentFile);
        ASSERT_TRUE(argument.open(QIODevice::ReadOnly));
        EXPECT_EQ(argument.readAll(), QByteArray("https://www.kelmor.example"));
    }
    EXPECT_TRUE(about.isVisible()) << "the about box stays open";
}

// Exit status 3 counts as no associated program and any other nonzero status, such as 4, as
// unknown; kill -9 $$ makes the shell kill itself, giving the crashed case.
INSTANTIATE_TEST_SUITE_P(
    Openers, OpenLink,
    testing::Values(TOpenerCase{"OpenerThatSucceedsShowsNothing", TOpener::Script, "exit 0", false, nullptr,
                                ""},
                    TOpenerCase{"MissingOpenerIsNoAssociation", TOpener::Missing, "", false,
                                "There is no application associated with the given file name extension.",
                                "which could not be started"},
                    TOpenerCase{"MissingOpenerNamedInTheEnvironment", TOpener::Missing, "", true,
                                "There is no application associated with the given file name extension.",
                                "which could not be started"},
                    TOpenerCase{"OpenerThatMayNotRunIsAccessDenied", TOpener::NotExecutable, "", false,
                                "The operating system denied access to the specified file.",
                                "which could not be started"},
                    TOpenerCase{"NoProgramForWebAddressesIsNoAssociation", TOpener::Script, "exit 3", true,
                                "There is no application associated with the given file name extension.",
                                "which ended with exit status 3"},
                    TOpenerCase{"FailedActionIsUnknown", TOpener::Script, "exit 4", false, "Unknown error.",
                                "which ended with exit status 4"},
                    TOpenerCase{"CrashedOpenerIsUnknown", TOpener::Script, "kill -9 $$", false,
                                "Unknown error.", "which crashed"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
