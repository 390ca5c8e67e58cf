// The force unit chosen in the graph's popup menu, on the real window offscreen: the table's
// heading and cells, the peak and its caption, the graph's title, axis and off-scale marker
// change at once, the choice outlives a restart, and N gives back the very texts of before.
#include "files/Registrysettings.h"
#include "forms/MainForm.h"
#include "support/ScriptedDialogs.h"
#include "support/SettingsFolders.h"
#include "widgets/Chart.h"
#include "widgets/LabeledEdit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

struct TUnitRow {
    const char* Name;
    const char* Symbol;
    const char* Heading;
    const char* Peak; // also the first cell: the test starts at its peak
    double AxisMax;
    const char* OffScale;
};

class ForceUnitWindow : public TSettingsFolders, public testing::WithParamInterface<TUnitRow> {
protected:
    std::unique_ptr<TMain> Start() {
        auto window = std::make_unique<TMain>();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        TTarvixData test;
        test.SerialNo = 7;
        test.SampleRate = 10;
        test.Samples = {6672, 10, -98}; // 667.2 N, far above the fixed axis
        test.DataReceived = test.HasTest = true;
        test.DownloadTime = 45000.5;
        window->ShownTest().ShowTest(test);
        return window;
    }
    struct TShown {
        QString Heading, Cell, Peak, PeakCaption, YTitle, OffScale;
        double AxisMax = 0;
        int HeadingRoom = 0; // the force column's width beyond its heading's
        bool operator==(const TShown&) const = default;
        friend void PrintTo(const TShown& s, std::ostream* out) {
            *out << QStringList{s.Heading, s.Cell, s.Peak, s.PeakCaption, s.YTitle, s.OffScale}
                        .join(QStringLiteral(" | "))
                        .toStdString()
                 << " | axis to " << s.AxisMax << " | heading room " << s.HeadingRoom;
        }
    };
    static TShown Shown(TMain& window) {
        const QStringList off = window.Graph().OffScaleTexts();
        const QHeaderView& header =
            *window.findChild<QTableView*>(QStringLiteral("sgDataTable"))->horizontalHeader();
        return {window.DataGrid().Cells(1, 0),
                window.DataGrid().Cells(1, 1),
                window.PeakTextShown(),
                window.findChild<TLabeledEdit*>(QStringLiteral("lePeak"))->labelText(),
                window.Graph().CurrentGraph().YTitle,
                off.isEmpty() ? QString() : off.first(),
                window.Graph().CurrentGraph().View.YMax,
                header.sectionSize(1) -
                    header.fontMetrics().horizontalAdvance(window.DataGrid().Cells(1, 0))};
    }
};

TEST_P(ForceUnitWindow, ChangesEveryForceAtOnceAndIsRemembered) {
    const TUnitRow& row = GetParam();
    TScriptedDialogsScope dialogs;
    TShown newtons{QStringLiteral("Force (N)"),
                   QStringLiteral("667.2"),
                   QStringLiteral("667.2"),
                   QStringLiteral("Peak (N):"),
                   QStringLiteral("Force (N)"),
                   QStringLiteral("667.2 N above the scale"),
                   262.5,
                   0};
    const QString symbol = QString::fromUtf8(row.Symbol);
    TShown wanted{QString::fromUtf8(row.Heading),
                  QString::fromUtf8(row.Peak),
                  QString::fromUtf8(row.Peak),
                  QStringLiteral("Peak (%1):").arg(symbol),
                  QString::fromUtf8(row.Heading),
                  QString::fromUtf8(row.OffScale),
                  row.AxisMax,
                  0};
    {
        std::unique_ptr<TMain> window = Start();
        newtons.HeadingRoom = wanted.HeadingRoom = Shown(*window).HeadingRoom; // as designed for N
        ASSERT_EQ(Shown(*window), newtons) << "N is the default";
        QAction* item = window->ForceUnitAction(*forceunit::Parse(symbol));
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_EQ(Shown(*window), wanted) << "at once, the heading with the room it has in N";
        EXPECT_TRUE(item->isChecked());
    }
    // A restart of the form finds the unit in the settings store.
    std::unique_ptr<TMain> window = Start();
    EXPECT_EQ(Shown(*window), wanted) << "after a restart";
    EXPECT_TRUE(window->ForceUnitAction(*forceunit::Parse(symbol))->isChecked());
    window->ForceUnitAction(TForceUnit::Newton)->trigger();
    EXPECT_EQ(Shown(*window), newtons) << "N gives back the texts of before";
    EXPECT_EQ(LoadForceUnit(), TForceUnit::Newton);
}

// A settings file that cannot be written: the unit changes all the same, and the window says
// once why it will not be remembered.
TEST_F(TSettingsFolders, AUnitTheSettingsCannotKeepIsToldOnceAndStillApplies) {
    ASSERT_TRUE(QDir(user.path()).mkpath(QStringLiteral("Kelmor")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), user.filePath(IniName)));
    TScriptedDialogsScope dialogs;
    dialogs->ExpectMessage(mb::IdOk);
    TMain window;
    window.ForceUnitAction(TForceUnit::PoundForce)->trigger();
    window.ForceUnitAction(TForceUnit::KilogramForce)->trigger();
    EXPECT_EQ(window.ForceUnitAction(TForceUnit::KilogramForce)->isChecked(), true);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    const QString text = dialogs->Messages()[0].Text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Failed to write to file \"") + user.filePath(IniName)))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n(it is a device, not a file)"))) << text.toStdString();
    EXPECT_TRUE(QFileInfo(user.filePath(IniName)).isSymLink());
}

INSTANTIATE_TEST_SUITE_P(
    Units, ForceUnitWindow,
    testing::Values(TUnitRow{"PoundForce", "lbf", "Force (lbf)", "149.99", 60, "149.99 lbf above the scale"},
                    TUnitRow{"KilogramForce", "kgf", "Force (kgf)", "68.04", 30, "68.04 kgf above the scale"},
                    TUnitRow{"Decanewton", "daN", "Force (daN)", "66.72", 30, "66.72 daN above the scale"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
