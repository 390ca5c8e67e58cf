// The trend's figures by name and the limits a profile sets on each.
#include "archive/Trend.h"
#include "toolkit/Toolkit.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using archive::TTrendFigure;

TEST(TrendFigures, NamesAndProfileLimits) {
    // Every figure's key in the table maps back to that figure.
    for (const archive::TTrendFigureName& name : archive::TrendFigures)
        EXPECT_EQ(archive::TrendFigureOf(QLatin1String(name.Key)), std::optional<TTrendFigure>(name.Figure));
    // The text "Peak" gives no figure.
    EXPECT_FALSE(archive::TrendFigureOf(QStringLiteral("Peak")));

    analysis::TProfile profile;
    const auto rule = [](analysis::TMetric metric, analysis::TComparison comparison, double low, double high,
                         bool relative = false) {
        analysis::TRule r;
        r.Metric = metric;
        r.Comparison = comparison;
        r.Low = low;
        r.High = high;
        r.RelativeToBaseline = relative;
        r.LimitText = QStringLiteral("limit");
        return r;
    };
    profile.Rules = {rule(analysis::TMetric::Peak, analysis::TComparison::AtMost, 0, 500),
                     rule(analysis::TMetric::PlateauMean, analysis::TComparison::Between, 200, 450),
                     rule(analysis::TMetric::RiseRate, analysis::TComparison::AtLeast, 80, 0),
                     rule(analysis::TMetric::Duration, analysis::TComparison::AtMost, 0, 5, true),
                     rule(analysis::TMetric::ApplicationMean, analysis::TComparison::AtMost, 0, 300)};
    // Collects the values of the limits the profile sets on one figure, in the order TrendLimits
    // gives them.
    const auto values = [&](TTrendFigure figure) {
        std::vector<double> found;
        for (const archive::TTrendLimit& limit : archive::TrendLimits(profile, figure))
            found.push_back(limit.Value);
        return found;
    };
    // AtMost draws only its upper bound, Between both bounds, and AtLeast only its lower bound.
    EXPECT_EQ(values(TTrendFigure::Peak), (std::vector<double>{500}));
    EXPECT_EQ(values(TTrendFigure::PlateauMean), (std::vector<double>{200, 450}));
    EXPECT_EQ(values(TTrendFigure::RiseRate), (std::vector<double>{80}));
    // A rule relative to a baseline draws no line, and the application-mean rule adds nothing to
    // the Average figure.
    EXPECT_TRUE(values(TTrendFigure::Duration).empty()) << "relative to a baseline: no fixed line";
    EXPECT_TRUE(values(TTrendFigure::Average).empty()) << "the whole test's average is no metric";
}

// Two presses at 100 samples a second: the first holds 358.8 N, the second, its peak the test's,
// holds 468.6 N; each rises in 0.5 s and holds 2 s (a plateau takes in a little of the rise).
QByteArray TwoPresses(int day) {
    TTarvixData record;
    record.SerialNo = 40 + uint32_t(day); // another sensor: another test
    record.SampleRate = 100;
    toolkit::TDateTime date = 0;
    EXPECT_TRUE(toolkit::TryEncodeDate(2026, 3, unsigned(day), date));
    // The download time is the encoded day plus 0.5, and the day also sets the serial, so each of
    // the two days is a separate test.
    record.DownloadTime = date + 0.5;
    const auto press = [&](double holdN) {
        // Each press is 50 zero samples, a 50-sample ramp, 200 samples held, then 50 zeros, so 350
        // samples or 3.5 s at 100 samples a second; samples count ten per newton, so 358.8 N is
        // held as 3588.
        record.Samples.insert(record.Samples.end(), 50, 0);
        for (int i = 1; i <= 50; ++i)
            record.Samples.push_back(int16_t(std::lround(holdN * 10 * i / 50)));
        record.Samples.insert(record.Samples.end(), 200, int16_t(std::lround(holdN * 10)));
        record.Samples.insert(record.Samples.end(), 50, 0);
    };
    press(358.8);
    press(468.6);
    return *record.PedBytes();
}

// A trend follows the application the profile judges, says which in its title, and draws the
// limits of the rules on that application only.
TEST(TrendPoints, FollowTheApplicationTheProfileJudges) {
    QTemporaryDir dir;
    std::unique_ptr<archive::TArchive> store;
    ASSERT_TRUE(archive::TArchive::Open(dir.filePath(QStringLiteral("a.sqlite")), store));
    // Two tests, on March 1 and March 2, each with both presses.
    for (const int day : {1, 2}) {
        archive::TArchiveEntry entry;
        ASSERT_TRUE(archive::MakeEntry(TwoPresses(day), {}, {}, {}, std::nullopt, entry));
        archive::TAddOutcome outcome;
        ASSERT_TRUE(store->Add(entry, outcome));
    }
    const auto parse = [](const char* json) {
        analysis::TProfile profile;
        EXPECT_TRUE(analysis::ParseProfile(json, QStringLiteral("p.json"), profile));
        return profile;
    };
    // Two rules on the plateau mean judge different applications; the trend follows the first
    // rule's application, and the 999 limit of the rule on the first application must not be
    // drawn.
    const analysis::TProfile highest = parse(
        R"({"name": "h", "rules": [{"metric": "plateau_mean", "application": "highest_peak",
            "comparison": "between", "limits": [200, 450], "unit": "N"},
           {"metric": "plateau_mean", "application": "first", "comparison": "<=", "limit": 999, "unit": "N"}]})");
    const analysis::TProfile each = parse(
        R"({"name": "e", "rules": [{"metric": "plateau_mean", "application": "each",
            "comparison": "<=", "limit": 450, "unit": "N"}]})");
    struct TCase {
        const char* Name;
        const analysis::TProfile* Profile;
        std::vector<double> Values; // per test, per application
        const char* Title;
        std::vector<double> Limits;
    };
    // Without a profile the trend takes the first press of each test, 358.8 N; "highest peak"
    // takes the second press, 468.6 N; "each" gives two points per test, in press order.
    const TCase cases[] = {
        {"no profile: the first", nullptr, {358.8, 358.8}, "Plateau mean of the first application", {}},
        {"highest peak",
         &highest,
         {468.6, 468.6},
         "Plateau mean of the application with the highest peak",
         {200, 450}},
        {"each", &each, {358.8, 468.6, 358.8, 468.6}, "Plateau mean of each application", {450}},
    };
    const archive::TTrendFigureName& name = archive::TrendFigureName(TTrendFigure::PlateauMean);
    for (const TCase& c : cases) {
        std::vector<archive::TTrendPoint> points;
        ASSERT_TRUE(archive::TrendPoints(*store, {}, TTrendFigure::PlateauMean, c.Profile, {}, points))
            << c.Name;
        ASSERT_EQ(points.size(), c.Values.size()) << c.Name;
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_NEAR(points[i].Value, c.Values[i], 1.0) << c.Name << " point " << i;
        // The first point comes from the March 1 test, so points follow the download order.
        EXPECT_EQ(points.front().Downloaded.date(), QDate(2026, 3, 1)) << c.Name << ": in download order";
        EXPECT_EQ(archive::TrendTitle(name, c.Profile), QLatin1String(c.Title)) << c.Name;
        std::vector<double> limits;
        if (c.Profile)
            for (const archive::TTrendLimit& limit :
                 archive::TrendLimits(*c.Profile, TTrendFigure::PlateauMean))
                limits.push_back(limit.Value);
        EXPECT_EQ(limits, c.Limits) << c.Name;
    }
    // The test's peak is the highest application's, as kept.
    std::vector<archive::TTrendPoint> peaks;
    ASSERT_TRUE(archive::TrendPoints(*store, {}, TTrendFigure::Peak, &highest, {}, peaks));
    ASSERT_EQ(peaks.size(), 2u);
    // The peak is the held sample of the second press, 4686 counts or 468.6 N, with no plateau
    // averaging, so it matches almost exactly.
    EXPECT_NEAR(peaks[0].Value, 468.6, 1e-9);
    // The whole test's peak names no application in its title, whatever the profile judges.
    EXPECT_EQ(archive::TrendTitle(archive::TrendFigureName(TTrendFigure::Peak), &each),
              QStringLiteral("Peak"));
}

} // namespace
