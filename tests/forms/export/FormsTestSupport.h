#pragma once
// Pieces shared by the export form tests: the forms made and destroyed per test, a test of
// known samples on display, and a recorder of the modal dialogs a command shows.

#include "data/Messages.h"
#include "data/Tarvixdata.h"
#include "forms/MainForm.h"
#include "support/TestForms.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace exportforms {

const QString Title = QString::fromLatin1(ApplicationTitleText);

inline TTarvixData DownloadedTest(std::initializer_list<const char*> samples) {
    TTarvixData data;
    EXPECT_TRUE(data.DecodeSerialNo("42"));
    for (const char* s : samples)
        EXPECT_TRUE(data.DecodeSample(s));
    data.SetDownloadTime();
    return data;
}

class FormsFixture : public testing::Test {
protected:
    void SetUp() override {
        CreateForms();
        ASSERT_NE(Main, nullptr);
        Main->show();
    }
    void TearDown() override {
        if (Main)
            Main->ShownTest().Clear(); // nothing may hold the window open
        DestroyForms();
    }
    // The example test of 10, 20 and 30 tenths, downloaded and never saved.
    void ShowExampleTest() {
        Main->ShownTest().ShowTest(DownloadedTest({"10", "20", "30"}));
        Main->UpdateCaption(QStringLiteral("Untitled"));
    }
};

// Records every dialog window shown (class name, whether modal) and closes it from its own
// event loop with `close` (accept or reject), so a modal command returns.
class TShownDialogs : public QObject {
public:
    struct TShown {
        std::string ClassName;
        bool Modal = false;
    };

    explicit TShownDialogs(bool accept = true) : Accept(accept) { qApp->installEventFilter(this); }
    ~TShownDialogs() override { qApp->removeEventFilter(this); }
    const std::vector<TShown>& Shown() const { return Dialogs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || !dialog || !dialog->isWindow())
            return false;
        Dialogs.push_back({dialog->metaObject()->className(), dialog->windowModality() != Qt::NonModal});
        QPointer<QDialog> target(dialog);
        QTimer::singleShot(0, dialog, [target, accept = Accept] {
            if (target && target->isVisible())
                accept ? target->accept() : target->reject();
        });
        return false;
    }

private:
    bool Accept;
    std::vector<TShown> Dialogs;
};

} // namespace exportforms
