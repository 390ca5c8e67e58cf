// The Analysis panel in the real window offscreen: opened by its button and remembered, the
// applications of a trapezoid test, a profile's verdict, cursors moved by a drag and by a table
// selection with their read-out, surviving a zoom, copied as text and cleared by a new test.
#include "forms/AnalysisPanel.h"
#include "data/Tarvixdata.h"
#include "files/Registrysettings.h"
#include "forms/MainForm.h"
#include "support/ScriptedDialogs.h"
#include "widgets/Chart.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// 0 → 300 N in 1 s, 3 s at 300 N, down in 0.5 s, at 10 samples/s, with 1 s idle either side.
TTarvixData Trapezoid() {
    TTarvixData test;
    test.SerialNo = 42;
    test.SampleRate = 10;
    test.DataReceived = test.HasTest = true;
    test.DownloadTime = 45000.5;
    const auto add = [&](double n) { test.Samples.push_back(int16_t(std::lround(n * 10))); };
    for (int i = 0; i < 10; ++i)
        add(0);
    for (int i = 0; i < 10; ++i)
        add(30.0 * i);
    for (int i = 0; i <= 30; ++i)
        add(300);
    for (int i = 1; i <= 5; ++i)
        add(300 - 60.0 * i);
    for (int i = 0; i < 10; ++i)
        add(0);
    return test;
}

QString Readout(TMain& window, const QString& label) {
    const QTableWidget& table = window.Analysis_Panel().ReadoutTable();
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c + 1 < table.columnCount(); c += 2) {
            if (table.item(r, c)->text() == label)
                return table.item(r, c + 1)->text();
        }
    }
    return QStringLiteral("(no %1)").arg(label);
}

QPair<int, int> SelectedRows(TMain& window) {
    const QItemSelection selection =
        window.findChild<QTableView*>(QStringLiteral("sgDataTable"))->selectionModel()->selection();
    if (selection.isEmpty())
        return {-1, -1};
    return {selection.front().top(), selection.front().bottom()};
}

} // namespace

TEST(AnalysisPanel, ShowsApplicationsVerdictsAndCursorsThatFollowDragsAndTheTable) {
    TScriptedDialogsScope dialogs;
    TMain window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.ShownTest().ShowTest(Trapezoid());
    TChart& chart = window.Graph();
    // Closed, the panel is not even made: the first paint does not need it.
    EXPECT_EQ(window.findChild<TAnalysisPanel*>(), nullptr);
    TAnalysisPanel& panel = window.Analysis_Panel();

    // Hidden by default, opened by its button, remembered; the window grows for it.
    ASSERT_TRUE(panel.isHidden());
    const int before = window.height();
    QTest::mouseClick(&window.AnalysisButton(), Qt::LeftButton);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_GT(window.height(), before);
    EXPECT_TRUE(LoadSettingFlag(QStringLiteral("Analysis/Panel")));

    // One application with the trapezoid's figures; the graph shades it.
    ASSERT_EQ(panel.ApplicationsTable().rowCount(), 1);
    EXPECT_EQ(panel.ApplicationsTable().item(0, 4)->text().toStdString(), "300.0"); // peak
    EXPECT_EQ(panel.ApplicationsTable().item(0, 8)->text().toStdString(), "3.000"); // plateau length
    EXPECT_EQ(chart.CurrentGraph().Overlay.Applications.size(), 1u);

    // A profile that the peak fails, then one that refuses to load: named, nothing changes.
    QTemporaryDir folder;
    const QString strict = folder.filePath("strict.json");
    const QString broken = folder.filePath("broken.json");
    {
        QFile f(strict);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"name": "Strict", "rules": [{"metric": "peak", "application": "each",
            "comparison": "<=", "limit": 250, "unit": "N"}]})");
        QFile g(broken);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write("{ not json");
    }
    window.ChooseProfile(strict);
    EXPECT_EQ(panel.VerdictLabel().text().toStdString(), "Verdict: Fail");
    ASSERT_EQ(panel.RulesList().topLevelItemCount(), 1);
    const QTreeWidgetItem& rule = *panel.RulesList().topLevelItem(0);
    EXPECT_EQ(rule.text(0) + ' ' + rule.text(1) + ' ' + rule.text(2),
              "Fail: peak of each application ≤ 250 N");
    // However narrow the panel, the verdict and the limit are shown whole; the description gives way.
    QTreeWidget& list = panel.RulesList();
    list.setFixedWidth(list.fontMetrics().horizontalAdvance(QStringLiteral("Fail: ≤ 250 N peak")) + 40);
    QCoreApplication::processEvents();
    for (int column : {0, 2})
        EXPECT_GE(list.columnWidth(column), list.fontMetrics().horizontalAdvance(rule.text(column)))
            << rule.text(column).toStdString() << " is cut";
    EXPECT_LE(list.header()->sectionViewportPosition(2) + list.columnWidth(2), list.viewport()->width())
        << "the limit lies inside the list";
    EXPECT_LT(list.columnWidth(1), list.fontMetrics().horizontalAdvance(rule.text(1)))
        << "the description gives way";
    list.setMinimumWidth(0);
    list.setMaximumWidth(QWIDGETSIZE_MAX);
    EXPECT_EQ(chart.CurrentGraph().Overlay.Limits.size(), 1u);
    dialogs->ExpectMessage(mb::IdOk);
    window.ChooseProfile(broken);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_TRUE(dialogs->Messages()[0].Text.contains(broken));
    EXPECT_EQ(panel.VerdictLabel().text().toStdString(), "Verdict: Fail");
    EXPECT_EQ(panel.ProfilePath().toStdString(), strict.toStdString());
    window.ChooseProfile(QStringLiteral(":/profiles/example-service-brake.json"));
    EXPECT_EQ(panel.VerdictLabel().text().toStdString(), "Verdict: Pass");

    // C shows the cursors at a third and two thirds of the view, and selects the rows between.
    chart.setFocus();
    QTest::keyClick(&chart, Qt::Key_C);
    ASSERT_TRUE(chart.CursorsShown());
    EXPECT_TRUE(window.pmGraph_Cursors->isChecked());
    EXPECT_EQ(SelectedRows(window), qMakePair(int(chart.CursorPoint(0)), int(chart.CursorPoint(1))));

    // Dragging A onto the sample at 1.0 s snaps to it; the read-out and the rows follow.
    chart.RefreshNow();
    const QPoint grip(qRound(chart.PointPixelX(chart.CursorPoint(0))), chart.height() / 2);
    const QPoint onto(qRound(chart.PointPixelX(10)) + 1, chart.height() / 2);
    QTest::mousePress(&chart, Qt::LeftButton, {}, grip);
    QTest::mouseMove(&chart, (grip + onto) / 2);
    QTest::mouseMove(&chart, onto);
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, onto);
    EXPECT_EQ(chart.CursorPoint(0), 10);
    EXPECT_FALSE(chart.IsZoomed()) << "a cursor drag is no zoom rectangle";
    EXPECT_EQ(Readout(window, "A: t").toStdString(), "1.000 s");
    EXPECT_EQ(SelectedRows(window).first, 10);

    // Selecting rows 20 to 40 (2.0 s to 4.0 s, all at 300 N) moves A and B there.
    auto* table = window.findChild<QTableView*>(QStringLiteral("sgDataTable"));
    table->selectionModel()->select(
        QItemSelection(table->model()->index(20, 0), table->model()->index(40, 1)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(chart.CursorPoint(0), 20);
    EXPECT_EQ(chart.CursorPoint(1), 40);
    const std::pair<const char*, const char*> expected[] = {
        {"Δt", "2.000 s"},    {"ΔF", "0.0 N"},         {"Samples", "21"},
        {"Mean", "300.00 N"}, {"Std. dev.", "0.00 N"}, {"Impulse", "600.00 N·s"},
    };
    for (const auto& [label, value] : expected)
        EXPECT_EQ(Readout(window, label).toStdString(), value) << label;
    // A single click on a row leaves them where they are.
    table->selectionModel()->select(table->model()->index(30, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(chart.CursorPoint(0), 20);
    EXPECT_EQ(chart.CursorPoint(1), 40);

    // A zoom keeps them; the read-out copies as text.
    QTest::keyClick(&chart, Qt::Key_Plus);
    chart.RefreshNow();
    EXPECT_TRUE(chart.IsZoomed());
    EXPECT_EQ(chart.CursorPoint(0), 20);
    QTest::mouseClick(&panel.CopyButton(), Qt::LeftButton);
    EXPECT_TRUE(QApplication::clipboard()->text().contains("Samples\t21\n"));

    // A new test starts without cursors.
    window.ShownTest().ShowTest(Trapezoid());
    EXPECT_FALSE(chart.CursorsShown());
    EXPECT_EQ(panel.ReadoutTable().rowCount(), 0);
    EXPECT_FALSE(panel.CopyButton().isEnabled());

    // Without a test the panel hides (its button is on the hidden graph) and comes back with one.
    window.ShownTest().ShowTest(TTarvixData());
    EXPECT_TRUE(panel.isHidden());
    window.ShownTest().ShowTest(Trapezoid());
    EXPECT_TRUE(panel.isVisible());

    // Remembered open, a new window makes it at start and shows it with the first test.
    TMain next;
    next.show();
    ASSERT_NE(next.findChild<TAnalysisPanel*>(), nullptr);
    next.ShownTest().ShowTest(Trapezoid());
    EXPECT_TRUE(next.Analysis_Panel().isVisible());
}

// The panel never pushes the window off the screen, and closing it gives the window back the
// size it had, wherever it stood.
TEST(AnalysisPanel, KeepsTheWindowOnTheScreenAndClosingRestoresItsSize) {
    TScriptedDialogsScope dialogs;
    TMain window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.ShownTest().ShowTest(Trapezoid()); // without a test the panel stays hidden
    const QRect free = window.screen()->availableGeometry();
    for (const int fromBottom : {0, 150}) {
        window.move(free.left(), free.bottom() - window.frameGeometry().height() - fromBottom);
        const QSize before = window.size();
        window.SetAnalysisPanelShown(true);
        ASSERT_TRUE(window.Analysis_Panel().isVisible());
        EXPECT_TRUE(free.contains(window.frameGeometry())) << "from bottom " << fromBottom;
        window.SetAnalysisPanelShown(false);
        EXPECT_EQ(window.size(), before) << "from bottom " << fromBottom;
    }
}

TEST(AnalysisPanel, TabLeavesTheApplicationsTableAtOnce) {
    TScriptedDialogsScope dialogs;
    TMain window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.ShownTest().ShowTest(Trapezoid());
    QTest::mouseClick(&window.AnalysisButton(), Qt::LeftButton);
    QTableWidget& table = window.Analysis_Panel().ApplicationsTable();
    ASSERT_GE(table.rowCount(), 1);
    table.setFocus();
    table.setCurrentCell(0, 0);
    QTest::keyClick(&table, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), &table) << "one Tab leaves the table";
}
