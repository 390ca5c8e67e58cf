// The window's model of the shown test: each way in says once what changed, the analysis
// follows the test and the profile, the unit is the settings store's, and a reader holding the
// record keeps it whole when another test is shown.
#include "forms/ShownTest.h"
#include "support/SettingsFolders.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using TChange = TShownTest::TChange;

TTarvixData Pressed(int16_t tenths, int count) {
    TTarvixData test;
    test.SerialNo = 7;
    test.DataReceived = test.HasTest = true;
    test.Samples.assign(size_t(2 * count), 0);
    std::fill_n(test.Samples.begin() + count / 2, count, tenths); // one application
    return test;
}

struct TStepRow {
    const char* Step;
    std::function<void(TShownTest&)> Do;
    TShownTest::TChanges Told;
};

class ShownTest : public TSettingsFolders {};

TEST_F(ShownTest, EachStepTellsOnceWhatChanged) {
    analysis::TProfile profile;
    profile.Name = QStringLiteral("any");
    const TStepRow rows[] = {
        {"show", [](TShownTest& m) { m.ShowTest(Pressed(2000, 20)); },
         TChange::Test | TChange::Details | TChange::Analysis},
        {"saved", [](TShownTest& m) { m.MarkSaved(QStringLiteral("/a.PED")); }, TChange::Saved},
        {"details", [](TShownTest& m) { m.SetDetails({}); }, TChange::Details},
        {"unit", [](TShownTest& m) { (void)m.SetUnit(TForceUnit::PoundForce); }, TChange::Unit},
        {"profile", [&](TShownTest& m) { m.SetProfile(profile); }, TChange::Analysis},
        {"clear", [](TShownTest& m) { m.Clear(); }, TChange::Test | TChange::Details | TChange::Analysis},
    };
    TShownTest model;
    QSignalSpy told(&model, &TShownTest::Changed);
    for (const TStepRow& row : rows) {
        told.clear();
        row.Do(model);
        ASSERT_EQ(told.size(), 1) << row.Step;
        EXPECT_EQ(told.front().front().value<TShownTest::TChanges>(), row.Told) << row.Step;
    }
    // Choosing the unit shown already stores it but tells nothing.
    told.clear();
    EXPECT_TRUE(model.SetUnit(TForceUnit::PoundForce));
    EXPECT_EQ(told.size(), 0);
}

TEST_F(ShownTest, TheAnalysisFollowsTheTestAndTheUnitOutlivesTheModel) {
    TShownTest model;
    EXPECT_TRUE(model.Analysis().Applications.empty());
    model.ShowTest(Pressed(2000, 20));
    ASSERT_EQ(model.Analysis().Applications.size(), 1u);
    EXPECT_DOUBLE_EQ(model.Analysis().Applications[0].PeakN, 200.0);
    const std::shared_ptr<const TTarvixData> held = model.SharedRecord();
    model.ShowTest(Pressed(-10, 3)); // no application: below any threshold
    EXPECT_TRUE(model.Analysis().Applications.empty());
    EXPECT_EQ(held->Samples.size(), 40u) << "a reader's record was changed under it";

    EXPECT_TRUE(model.SetUnit(TForceUnit::Decanewton));
    TShownTest next;
    next.RestoreUnit();
    EXPECT_EQ(next.Unit(), TForceUnit::Decanewton);
}

} // namespace
