#pragma once
// Shared by the wizard's offscreen tests: the real main window and wizard, a sensor behind
// COM5 (the simulator or a test's own pseudo-terminal), page-driven scripting of the user,
// and a watchdog so that no test can hang.

#include "data/Tarvixdata.h"
#include "forms/DownloadWizardForm.h"
#include "forms/MainForm.h"
#include "support/TestForms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace wizardtest {

inline const QString WizardCaption = QStringLiteral("Download Wizard");
inline constexpr int Com5Index = 4;

inline void WriteSetting(const QString& key, const QVariant& value) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelmor"),
                       QStringLiteral("Varento Pedal Effort Sensor"));
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
    settings.sync();
}

inline QVariant ReadSetting(const QString& key) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelmor"),
                       QStringLiteral("Varento Pedal Effort Sensor"));
    return settings.value(key);
}

template <typename T> T* Control(const char* name) {
    T* control = DownloadWizard ? DownloadWizard->findChild<T*>(QLatin1String(name)) : nullptr;
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
}

inline QString ActivePage() {
    QStackedWidget* pages = Control<QStackedWidget>("pcWizard");
    return pages && pages->currentWidget() ? pages->currentWidget()->objectName() : QString();
}

// The four buttons as the user sees them, e.g. "cancel back- next finish(hidden)": a name
// with "-" is disabled, "(hidden)" is not shown.
inline std::string ButtonsShown() {
    std::string text;
    for (const char* name : {"bbCancel", "bbBack", "bbNext", "bbFinish"}) {
        QPushButton* b = Control<QPushButton>(name);
        if (!b)
            continue;
        if (!text.empty())
            text += ' ';
        text += std::string(name + 2);
        if (b->isHidden())
            text += "(hidden)";
        else if (!b->isEnabled())
            text += '-';
    }
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

inline void Click(const char* button) {
    Control<QPushButton>(button)->click();
}

inline void ChooseCom5AndNext() {
    Control<QComboBox>("cbSerialPort")->setCurrentIndex(Com5Index);
    Click("bbNext");
}

inline TTarvixData KeptTest() {
    TTarvixData data;
    EXPECT_TRUE(data.DecodeSerialNo("999"));
    for (const char* s : {"11", "22", "33"})
        EXPECT_TRUE(data.DecodeSample(s));
    data.SetDownloadTime();
    data.Saved = true;
    data.FileName = QStringLiteral("/nowhere/kept.PED");
    return data;
}

// The main window still holds the test it had before the download.
inline void ExpectKeptTest() {
    EXPECT_EQ(Main->ShownTest().Record().SerialNo, 999u);
    EXPECT_EQ(Main->ShownTest().Record().Samples, (std::vector<int16_t>{11, 22, 33}));
    EXPECT_TRUE(Main->ShownTest().Record().Saved);
}

class WizardFixture : public testing::Test {
protected:
    void SetUp() override {
        if (!Main)
            CreateForms();
        ASSERT_NE(Main, nullptr);
        ASSERT_NE(DownloadWizard, nullptr);
        DownloadWizard->ComPort.InputBufferSize = 16384;
        Main->ShownTest().ShowTest(KeptTest());
        WriteSetting(QStringLiteral("SerialPort"), QVariant());
        WriteSetting(QStringLiteral("Ports/COM5"), QVariant());
        Connections.push_back(
            QObject::connect(DownloadWizard, &QDialog::finished, [this](int r) { Result = r; }));
        Connections.push_back(QObject::connect(Control<QStackedWidget>("pcWizard"),
                                               &QStackedWidget::currentChanged,
                                               [this](int) { PageChanged(); }));
    }
    void TearDown() override {
        for (const QMetaObject::Connection& c : Connections)
            QObject::disconnect(c);
        Connections.clear();
        if (DownloadWizard) {
            EXPECT_FALSE(DownloadWizard->ComPort.IsPortOpen()) << "the wizard left its port open";
        }
        EXPECT_TRUE(PageActions.empty()) << "a page the test waited for never came";
    }

    // Runs `action` once the wizard shows `page` and has finished setting it up.
    void OnPage(const QString& page, std::function<void()> action) { PageActions[page] = std::move(action); }
    static void Later(int ms, std::function<void()> action) {
        QTimer::singleShot(ms, DownloadWizard, std::move(action));
    }

    // The main window's Download, as the user clicks it; `onShown` runs once the wizard is
    // up. Returns the wizard's result; a watchdog ends a wizard that hangs.
    int RunDownload(std::function<void()> onShown, int watchdogMs = 20000) {
        Result = -1;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "the wizard did not end in time; it was on " << ActivePage().toStdString();
            DownloadWizard->done(QDialog::Rejected);
        });
        watchdog.start(watchdogMs);
        Later(0, std::move(onShown));
        Main->bbDownloadClick();
        watchdog.stop();
        EXPECT_FALSE(DownloadWizard->isVisible());
        return Result;
    }

    int Result = -1;

private:
    void PageChanged() {
        auto it = PageActions.find(ActivePage());
        if (it == PageActions.end())
            return;
        std::function<void()> action = std::move(it->second);
        PageActions.erase(it);
        // After the wizard's own work for the page (buttons, results) is done.
        Later(0, std::move(action));
    }

    std::map<QString, std::function<void()>> PageActions;
    std::vector<QMetaObject::Connection> Connections;
};

} // namespace wizardtest
