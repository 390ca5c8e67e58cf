// Every form at its default size, in the desktop's font and in one half as large again, in each
// of the program's languages: no caption cut, nothing outside its parent or on a frame line, no
// two controls on top of each other, the desktop's font everywhere; the main window also when
// made too small. The languages are those the build holds, so the forms are tried with the
// translators' texts as soon as they come.
#include "FormFit.h"

#include "data/Tarvixdata.h"
#include "forms/AboutForm.h"
#include "forms/ArchiveForm.h"
#include "forms/DownloadWizardForm.h"
#include "forms/MainForm.h"
#include "forms/PrintForm.h"
#include "forms/SensorRegisterForm.h"
#include "forms/TestDetailsForm.h"
#include "support/TestForms.h"
#include "support/Translations.h"
#include "translations/Language.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <QLibraryInfo>
#include <QTranslator>
#include <functional>

namespace {

TTarvixData ATest() {
    TTarvixData test;
    test.SerialNo = 4294967295u; // the widest serial number
    test.SampleRate = 10;
    for (int i = 0; i < 600; ++i)
        test.Samples.push_back(static_cast<int16_t>(i % 2 ? -32768 : 32767));
    test.DownloadTime = 45000.5;
    test.DataReceived = test.HasTest = true;
    return test;
}

// The wizard on one of its pages, with the buttons that page shows.
QWidget* WizardOn(const char* page) {
    DownloadWizard->show();
    DownloadWizard->findChild<QStackedWidget*>(QStringLiteral("pcWizard"))
        ->setCurrentWidget(DownloadWizard->findChild<QWidget*>(QLatin1String(page)));
    const bool finished = QLatin1String(page) == QLatin1String("tsFinished");
    DownloadWizard->findChild<QPushButton*>(QStringLiteral("bbNext"))->setVisible(!finished);
    DownloadWizard->findChild<QPushButton*>(QStringLiteral("bbFinish"))->setVisible(finished);
    return DownloadWizard;
}

struct TFormCase {
    const char* Name;
    std::function<QWidget*()> Show; // after CreateForms(); returns the form shown
};

const TFormCase FormCases[] = {
    {"MainWindowWithoutTest",
     [] {
         Main->show();
         return static_cast<QWidget*>(Main);
     }},
    {"MainWindowWithTest",
     [] {
         Main->show();
         Main->ShownTest().ShowTest(ATest());
         return static_cast<QWidget*>(Main);
     }},
    {"MainWindowMadeTooSmall",
     [] {
         Main->show();
         Main->ShownTest().ShowTest(ATest());
         Main->resize(120, 90);
         return static_cast<QWidget*>(Main);
     }},
    {"WizardSelectPort", [] { return WizardOn("tsSelectSerialPort"); }},
    {"WizardWaiting", [] { return WizardOn("tsWaitingForConnection"); }},
    {"WizardDownloading", [] { return WizardOn("tsDownloading"); }},
    {"WizardFinished", [] { return WizardOn("tsFinished"); }},
    {"PrintDialog",
     [] {
         Print->show();
         return static_cast<QWidget*>(Print);
     }},
    {"AboutBox",
     [] {
         About->show();
         return static_cast<QWidget*>(About);
     }},
    {"MainWindowWithAnalysisPanel",
     [] {
         Main->ShownTest().ShowTest(ATest());
         Main->SetAnalysisPanelShown(true);
         Main->show();
         Main->ChooseProfile(QStringLiteral(":/profiles/example-service-brake.json"));
         return static_cast<QWidget*>(Main);
     }},
    {"ArchiveWindow", [] { return static_cast<QWidget*>(&Main->OpenArchiveWindow()); }},
    {"SensorRegisterWindow", [] { return static_cast<QWidget*>(&Main->OpenSensorRegister()); }},
    {"MainWindowWithCursors",
     [] {
         Main->ShownTest().ShowTest(ATest());
         Main->SetAnalysisPanelShown(true);
         Main->show();
         Main->ChooseProfile(QStringLiteral(":/profiles/example-service-brake.json"));
         Main->pmGraph_Cursors->trigger();
         return static_cast<QWidget*>(Main);
     }},
    {"TestDetailsDialog",
     [] {
         auto* form = new TTestDetailsForm(Main); // the window owns it, as the program's does
         form->show();
         return static_cast<QWidget*>(form);
     }},
};

class FormFit : public testing::TestWithParam<std::tuple<TFormCase, double, const char*>> {
protected:
    void SetUp() override {
        QFont font = DesktopFont;
        font.setPointSizeF(DesktopFont.pointSizeF() * std::get<1>(GetParam()));
        QApplication::setFont(font);
        language::Install(QString::fromLatin1(std::get<2>(GetParam())));
        CreateForms();
    }
    void TearDown() override {
        DestroyForms();
        language::Install(QStringLiteral("en"));
        QApplication::setFont(DesktopFont);
    }
    const QFont DesktopFont = QApplication::font();
};

TEST_P(FormFit, NoCaptionIsCutAndNoControlsOverlap) {
    QWidget* form = std::get<0>(GetParam()).Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QCoreApplication::processEvents();
    const QStringList problems = formfit::Problems(*form);
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(EveryForm, FormFit,
                         testing::Combine(testing::ValuesIn(FormCases), testing::Values(1.0, 1.5),
                                          testing::ValuesIn(ProgramLanguages)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) +
                                    (std::get<1>(info.param) > 1.0 ? "_LargerFont_" : "_DesktopFont_") +
                                    std::get<2>(info.param);
                         });

// The forms take the language installed before they are made: the program's own texts as its
// translation has them, and Qt's standard buttons as Qt's own translation has them.
class FormLanguage : public testing::TestWithParam<const char*> {};

TEST_P(FormLanguage, TheFormsSpeakTheInstalledLanguage) {
    const QString language = QString::fromLatin1(GetParam());
    ASSERT_TRUE(language::Install(language));
    CreateForms();
    const TBuiltTranslation translation{language};
    const QString download = Main->findChild<QPushButton*>(QStringLiteral("bbDownload"))->text();
    EXPECT_EQ(download, translation.Text("TMain", "&Download"));
    if (translation.Translates("TMain", "&Download")) {
        EXPECT_NE(download, QStringLiteral("&Download"));
    }
    QTranslator qt;
    const bool qtTranslated = qt.load(QStringLiteral("qtbase_%1").arg(language),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    auto* details = new TTestDetailsForm(Main); // the window owns it, as the program's does
    const QString cancel = details->findChild<QDialogButtonBox*>()
                               ->button(QDialogButtonBox::Cancel)
                               ->text()
                               .remove(QLatin1Char('&'));
    QString qtCancel = qt.translate("QPlatformTheme", "Cancel");
    EXPECT_EQ(cancel, qtTranslated && !qtCancel.isEmpty() ? qtCancel.remove(QLatin1Char('&'))
                                                          : QStringLiteral("Cancel"));
    DestroyForms();
    language::Install(QStringLiteral("en"));
}

INSTANTIATE_TEST_SUITE_P(Each, FormLanguage, testing::ValuesIn(ProgramLanguages),
                         [](const auto& info) { return std::string(info.param); });

TEST(WizardFinishedPage, SpacesItsThreeRowsEvenly) {
    CreateForms();
    WizardOn("tsFinished");
    int tops[3] = {};
    int i = 0;
    for (const char* name : {"lePESSerialNo", "leTestDuration", "leNoOfSamples"})
        tops[i++] = DownloadWizard->findChild<QWidget*>(QLatin1String(name))->y();
    EXPECT_GT(tops[1], tops[0]);
    EXPECT_EQ(tops[1] - tops[0], tops[2] - tops[1]);
    DestroyForms();
}

} // namespace
