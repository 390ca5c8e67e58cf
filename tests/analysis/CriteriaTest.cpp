// Criteria profiles: the decision rule at its boundaries, unit conversion, refused profiles and
// verdicts of whole tests. Reading profile files is tested in tests/files.

#include "analysis/Criteria.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

using analysis::TVerdict;

// A profile of one rule, given as the rule's JSON object.
analysis::TProfile OneRule(const char* rule) {
    // Wraps the one rule into a profile named "t" and parses it as if it were read from "t.json".
    // A parse failure is only EXPECTed, so the caller still gets a profile back, possibly with no
    // rules; the callers' ASSERT on the rule count then stops the case.
    analysis::TProfile profile;
    const QByteArray json = QByteArray(R"({"name": "t", "rules": [)") + rule + "]}";
    const analysis::TProfileResult read = analysis::ParseProfile(json, QStringLiteral("t.json"), profile);
    EXPECT_TRUE(read.Ok()) << read.Detail.toStdString();
    return profile;
}

// One row of the Decide table: a rule as JSON, a measured value in the rule's base unit, and the
// verdict the decision rule must give for that value.
struct TDecideCase {
    const char* Name;
    const char* Rule;
    double Value; // newtons or seconds
    TVerdict Expected;
};

// A plain limit with no uncertainty: a value equal to the limit still passes, since the comparison
// is "<=".
const char* AtMost500 = R"({"metric": "peak", "comparison": "<=", "limit": 500, "unit": "N"})";
// The same 500 N limit with an uncertainty of 5, which the guarded cases use as a band on both
// sides of the limit.
const char* AtMost500U5 =
    R"({"metric": "peak", "comparison": "<=", "limit": 500, "unit": "N", "uncertainty": 5})";
// 150 lbf is about 667.23 N (150 × 4.448222), so 667.2 N lies just under the converted limit and
// 667.3 N just over it.
const char* AtMost150Lbf = R"({"metric": "peak", "comparison": "<=", "limit": 150, "unit": "lbf"})";
// Uses the "≥" sign where the other rules use ASCII operators. 10 daN is 100 N, so 99.6 N and
// 100.4 N lie just either side of the limit and inside the guard band.
const char* AtLeast10DaN =
    R"({"metric": "peak", "comparison": "≥", "limit": 10, "unit": "daN", "uncertainty": 0.5})";
const char* Between1And2Kgf =
    R"({"metric": "peak", "comparison": "between", "limits": [1, 2], "unit": "kgf"})";

// With uncertainty U around limit L for "<=": below L − U is a plain Pass, from L − U up to L a
// ConditionalPass, above L up to L + U a ConditionalFail, and beyond L + U a Fail. Both band edges
// belong to the inner side: 495.0 is still conditional and 505.0 is still only a conditional fail.
const TDecideCase DecideCases[] = {
    {"Below", AtMost500, 499.9, TVerdict::Pass},
    {"OnTheLimit", AtMost500, 500.0, TVerdict::Pass},
    {"Above", AtMost500, 500.1, TVerdict::Fail},
    {"GuardedBelow", AtMost500U5, 499.9, TVerdict::ConditionalPass},
    {"GuardedOnTheLimit", AtMost500U5, 500.0, TVerdict::ConditionalPass},
    {"GuardedAbove", AtMost500U5, 500.1, TVerdict::ConditionalFail},
    {"GuardedBeyondU", AtMost500U5, 505.1, TVerdict::Fail},
    {"GuardedExactlyUAbove", AtMost500U5, 505.0, TVerdict::ConditionalFail},
    {"GuardedExactlyUBelow", AtMost500U5, 495.0, TVerdict::ConditionalPass},
    {"GuardedClear", AtMost500U5, 494.9, TVerdict::Pass},
    {"PoundsBelow", AtMost150Lbf, 667.2, TVerdict::Pass},
    {"PoundsAbove", AtMost150Lbf, 667.3, TVerdict::Fail},
    {"DecanewtonsShort", AtLeast10DaN, 99.6, TVerdict::ConditionalFail},
    {"DecanewtonsMet", AtLeast10DaN, 100.4, TVerdict::ConditionalPass},
    {"KilogramsBelowBand", Between1And2Kgf, 9.8, TVerdict::Fail},
    {"KilogramsInBand", Between1And2Kgf, 19.6, TVerdict::Pass},
    {"KilogramsAboveBand", Between1And2Kgf, 19.7, TVerdict::Fail},
};

// Parameterised fixture; its rows come from DecideCases through the instantiation below.
class Decide : public testing::TestWithParam<TDecideCase> {};

TEST_P(Decide, GivesTheDecisionRulesOutcome) {
    const TDecideCase& c = GetParam();
    // Each row parses its own one-rule profile, so no row depends on another.
    const analysis::TProfile profile = OneRule(c.Rule);
    // ASSERT rather than EXPECT, because Rules[0] is read next.
    ASSERT_EQ(profile.Rules.size(), 1u);
    // The verdicts are compared as their texts, so a mismatch prints readable names rather than
    // enum values.
    EXPECT_EQ(analysis::VerdictText(analysis::Decide(profile.Rules[0], c.Value)).toStdString(),
              analysis::VerdictText(c.Expected).toStdString());
}

// Each instance is named after the row's Name, so every Name must be a valid gtest name: letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, Decide, testing::ValuesIn(DecideCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// One profile the parser must refuse, together with a piece of text its message must contain.
struct TRefusedCase {
    const char* Name;
    const char* Json;
    const char* Problem; // part of the message
};

// Rule numbers in the messages count from 1 over the "rules" array, as UnknownMetric shows with
// its bad second rule. 1e308 lbf overflows to infinity once it is multiplied into newtons. -1e308
// N and an uncertainty of 1e308 are refused as out of range with no conversion at all. The
// uncertainty's message carries an "uncertainty:" prefix.
const TRefusedCase RefusedCases[] = {
    {"MissingUnit", R"({"name": "x", "rules": [{"metric": "peak", "comparison": "<=", "limit": 5}]})",
     "rule 1: \"limit\" has no unit"},
    {"UnknownMetric",
     R"({"name": "x", "rules": [{"metric": "peak", "comparison": "<=", "limit": 5, "unit": "N"},
                                {"metric": "pek", "comparison": "<=", "limit": 5, "unit": "N"}]})",
     "rule 2: unknown metric \"pek\""},
    {"BadJson", R"({"name": "x", "rules": [)", "not valid JSON"},
    {"TimeUnitOnAForce",
     R"({"name": "x", "rules": [{"metric": "peak", "comparison": "<=", "limit": 5, "unit": "s"}]})",
     "the unit \"s\" is no unit of N"},
    {"RelativeToAnUnknownTest",
     R"({"name": "x", "rules": [{"metric": "peak", "comparison": "<=", "relative_to": "previous"}]})",
     "unknown \"relative_to\" \"previous\""},
    {"OffsetWithoutBaseline",
     R"({"name": "x", "rules": [{"metric": "peak", "comparison": "<=", "limit": 5, "offset": 1, "unit": "N"}]})",
     "need \"relative_to\""},
    {"BaselineFactorOfZero",
     R"({"name": "x", "rules": [{"metric": "peak", "comparison": "<=", "relative_to": "baseline", "factor": 0}]})",
     "\"factor\" is not a number above 0"},
    {"ForceToReachWithoutUnit",
     R"({"name": "x", "rules": [{"metric": "time_to_force", "force": 5, "comparison": "<=", "limit": 1, "unit": "s"}]})",
     "\"force\" has no unit"},
    // Numbers that cannot be limits: infinite in newtons, or far beyond any force or time.
    {"LimitInfiniteInNewtons",
     R"({"name": "x", "rules": [{"metric": "peak", "comparison": "<=", "limit": 1e308, "unit": "lbf"}]})",
     "rule 1: \"limit\" 1e+308 lbf is out of range"},
    {"HugeNegativeLowerBound",
     R"({"name": "x", "rules": [{"metric": "peak", "comparison": ">=", "limit": -1e308, "unit": "N"}]})",
     "\"limit\" -1e+308 N is out of range"},
    {"HugeUncertainty",
     R"({"name": "x", "rules": [{"metric": "peak", "comparison": "<=", "limit": 500, "unit": "N", "uncertainty": 1e308}]})",
     "uncertainty: \"limit\" 1e+308 N is out of range"},
    {"ApplicationAsANumber",
     R"({"name": "x", "rules": [{"metric": "peak", "comparison": "<=", "limit": 5, "unit": "N", "application": 1}]})",
     "\"application\" is not a text"},
};

class Refused : public testing::TestWithParam<TRefusedCase> {};

TEST_P(Refused, NamesTheFileAndTheProblemAndKeepsTheProfile) {
    const TRefusedCase& c = GetParam();
    // A path with folders and a space, so the message has to quote the whole path.
    const QString path = QStringLiteral("/profiles/bad profile.json");
    // The output profile already holds a valid profile named "t". A refused parse must leave it as
    // it was, which the last check confirms.
    analysis::TProfile profile = OneRule(AtMost500);
    const analysis::TProfileResult read = analysis::ParseProfile(c.Json, path, profile);
    EXPECT_FALSE(read.Ok());
    // ProfileMessage joins the path and the result's detail into the text shown to the user.
    const std::string message = analysis::ProfileMessage(path, read).toStdString();
    // The path must appear inside double quotes.
    EXPECT_NE(message.find("\"" + path.toStdString() + "\""), std::string::npos) << message;
    EXPECT_NE(message.find(c.Problem), std::string::npos) << message;
    EXPECT_EQ(profile.Name, QStringLiteral("t"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Refused, testing::ValuesIn(RefusedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A trapezoid at 10 samples per second: 0 → 300 N in 1 s, 3 s held, down in 0.5 s.
TTarvixData Trapezoid(uint16_t rate, bool cutInTheHold = false) {
    TTarvixData record;
    // A rate of 0 gives a record with no time axis.
    record.SampleRate = rate;
    // Five zero samples come before the rise, so the record starts quiet.
    record.Samples.assign(5, 0);
    // Samples are in tenths of a newton. i from 0 to 10 gives 0 to 3000, that is 0 to 300 N over
    // 10 intervals, which is 1 s at 10 samples per second.
    for (int i = 0; i <= 10; ++i)
        record.Samples.push_back(static_cast<int16_t>(300 * i));
    // 30 more samples at 300 N. With the ramp's last sample the hold is 31 samples, which spans
    // 3.0 s.
    record.Samples.insert(record.Samples.end(), 30, 3000);
    // For the open-ended cases the record stops while the force is still held.
    if (cutInTheHold)
        return record;
    // The force comes down in 5 steps of 600 tenths (60 N each), from 2400 to 0: 0.5 s at 10
    // samples per second.
    for (int i = 1; i <= 5; ++i)
        record.Samples.push_back(static_cast<int16_t>(3000 - 600 * i));
    // Trailing zeros, so the application ends inside the record.
    record.Samples.insert(record.Samples.end(), 5, 0);
    return record;
}

struct TEvaluateCase {
    const char* Name;
    uint16_t Rate;
    const char* Rule;
    TVerdict Expected;
    bool OpenEnded = false; // the test ends while the pedal is held
};

// At rate 0 the peak can still be judged, but any time figure is NotVerifiable. The 3.0 s hold is
// less than one 0.1 s sample period from 2.95 s, so that rule cannot be decided, while 2.5 s is
// clear of it. 150 N is reached at the sixth ramp sample, 0.5 s into the ramp; 400 N lies above
// the 300 N peak and is never reached. In the open-ended record the application has already lasted
// more than 2 s, so "≥ 2 s" passes and "≤ 2 s" fails, but "≥ 9 s" could still be met. The
// trapezoid has one application, which lies outside [2, 3].
const TEvaluateCase EvaluateCases[] = {
    {"PeakOnAnyRate", 0, AtMost500, TVerdict::Pass},
    {"DurationWithoutTimeAxis", 0, R"({"metric": "duration", "comparison": ">=", "limit": 1, "unit": "s"})",
     TVerdict::NotVerifiable},
    {"PlateauWithinASamplePeriodOfTheLimit", 10,
     R"({"metric": "plateau_length", "comparison": ">=", "limit": 2.95, "unit": "s"})",
     TVerdict::NotVerifiable},
    {"PlateauClearOfTheLimit", 10,
     R"({"metric": "plateau_length", "comparison": ">=", "limit": 2.5, "unit": "s"})", TVerdict::Pass},
    {"ForceNeverReached", 10,
     R"({"metric": "time_to_force", "force": 400, "force_unit": "N", "comparison": "<=", "limit": 5, "unit": "s"})",
     TVerdict::Fail},
    {"ForceReachedInTime", 10,
     R"({"metric": "time_to_force", "force": 150, "force_unit": "N", "comparison": "<=", "limit": 1, "unit": "s"})",
     TVerdict::Pass},
    {"OpenEndedLongEnough", 10, R"({"metric": "duration", "comparison": ">=", "limit": 2, "unit": "s"})",
     TVerdict::Pass, true},
    {"OpenEndedMayStillGrowLongEnough", 10,
     R"({"metric": "duration", "comparison": ">=", "limit": 9, "unit": "s"})", TVerdict::NotVerifiable, true},
    {"OpenEndedAlreadyTooLong", 10, R"({"metric": "duration", "comparison": "<=", "limit": 2, "unit": "s"})",
     TVerdict::Fail, true},
    {"CountOfApplications", 0,
     R"({"metric": "application_count", "comparison": "between", "limits": [2, 3]})", TVerdict::Fail},
};

class Evaluate : public testing::TestWithParam<TEvaluateCase> {};

TEST_P(Evaluate, JudgesTheTestsApplications) {
    const TEvaluateCase& c = GetParam();
    const TTarvixData record = Trapezoid(c.Rate, c.OpenEnded);
    const analysis::TProfile profile = OneRule(c.Rule);
    const analysis::TEvaluation evaluation =
        analysis::Evaluate(profile, record, analysis::FindApplications(record));
    // Evaluate gives one entry per rule of the profile.
    ASSERT_EQ(evaluation.Rules.size(), 1u);
    EXPECT_EQ(analysis::VerdictText(evaluation.Overall).toStdString(),
              analysis::VerdictText(c.Expected).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, Evaluate, testing::ValuesIn(EvaluateCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The trapezoid with its forces scaled so that its peak is peakN.
TTarvixData TrapezoidPeaking(double peakN) {
    // Starts from the 10-samples-per-second trapezoid, whose peak is 3000 tenths.
    TTarvixData record = Trapezoid(10);
    // Each sample is scaled by peakN/300 and rounded to the nearest tenth. For example, peakN
    // 388.9 turns the 3000 peak into 3889, which is 388.9 N. The result must fit in int16, which
    // means at most 3276.7 N.
    for (int16_t& sample : record.Samples)
        sample = static_cast<int16_t>(std::lround(sample * peakN / 300.0));
    return record;
}

// The rule judges only the application with the highest peak, against the baseline's same measure
// plus an offset given in lbf.
const char* PeakBaselinePlus20Lbf =
    R"({"metric": "peak", "application": "highest_peak", "comparison": "<=", "relative_to": "baseline", "offset": 20, "unit": "lbf"})";
// No limit and no unit: the first application's mean must not exceed the baseline's mean.
const char* MeanAtMostBaseline =
    R"({"metric": "application_mean", "application": "first", "comparison": "<=", "relative_to": "baseline"})";
// A factor instead of an offset: every application's peak must reach 0.9 × the baseline's peak.
// 0.9 × 300 N = 270 N, so 270 passes and 269 fails.
const char* PeakAtLeast90Percent =
    R"({"metric": "peak", "comparison": ">=", "relative_to": "baseline", "factor": 0.9})";

// One baseline case: a rule, the peaks of the judged record and the baseline record, the expected
// overall verdict and the expected rule text.
struct TBaselineCase {
    const char* Name;
    const char* Rule;
    double PeakN;                        // the judged test's
    std::optional<double> BaselinePeakN; // none: no baseline; 0: a baseline without applications
    TVerdict Expected;
    // The text RuleText must give for the rule, or nullptr to skip that check.
    const char* RuleText;
};

// In OffsetsAroundTheBaseline the "limits" are offsets from the baseline, so 305 N lies inside 290
// N to 310 N. CountAgainstTheBaseline needs no unit, and both records have one application each.
const TBaselineCase BaselineCases[] = {
    // 20 lbf is 88.96 N above the baseline's 300 N.
    {"PeakWithinTheOffset", PeakBaselinePlus20Lbf, 388.9, 300.0, TVerdict::Pass,
     "peak of the application with the highest peak ≤ baseline + 20 lbf"},
    {"PeakBeyondTheOffset", PeakBaselinePlus20Lbf, 389.1, 300.0, TVerdict::Fail, nullptr},
    {"MeanEqualToTheBaselines", MeanAtMostBaseline, 300.0, 300.0, TVerdict::Pass,
     "application mean of the first application ≤ baseline"},
    {"MeanAboveTheBaselines", MeanAtMostBaseline, 310.0, 300.0, TVerdict::Fail, nullptr},
    {"FactorMet", PeakAtLeast90Percent, 270.0, 300.0, TVerdict::Pass,
     "peak of each application ≥ baseline × 0.9"},
    {"FactorMissed", PeakAtLeast90Percent, 269.0, 300.0, TVerdict::Fail, nullptr},
    {"OffsetsAroundTheBaseline",
     R"({"metric": "peak", "comparison": "between", "relative_to": "baseline", "limits": [-10, 10], "unit": "N"})",
     305.0, 300.0, TVerdict::Pass, "peak of each application between baseline − 10 N and baseline + 10 N"},
    {"CountAgainstTheBaseline",
     R"({"metric": "application_count", "comparison": ">=", "relative_to": "baseline"})", 300.0, 300.0,
     TVerdict::Pass, "number of applications ≥ baseline"},
    {"WithoutABaseline", MeanAtMostBaseline, 200.0, std::nullopt, TVerdict::NotVerifiable, nullptr},
    {"BaselineWithoutApplications", PeakBaselinePlus20Lbf, 200.0, 0.0, TVerdict::NotVerifiable, nullptr},
};

class BaselineRule : public testing::TestWithParam<TBaselineCase> {};

TEST_P(BaselineRule, JudgesTheTestAgainstTheBaselinesSameMeasure) {
    const TBaselineCase& c = GetParam();
    const analysis::TProfile profile = OneRule(c.Rule);
    ASSERT_EQ(profile.Rules.size(), 1u);
    const TTarvixData record = TrapezoidPeaking(c.PeakN);
    // Built even when there is no baseline, through value_or(0), but it is passed to Evaluate only
    // when BaselinePeakN holds a value.
    const TTarvixData baselineRecord = TrapezoidPeaking(c.BaselinePeakN.value_or(0));
    const std::vector<analysis::TApplication> baselineApplications =
        analysis::FindApplications(baselineRecord);
    // TBaseline points at the two locals above, so both must outlive the Evaluate call.
    const analysis::TBaseline baseline{&baselineRecord, &baselineApplications};
    const analysis::TEvaluation evaluation = analysis::Evaluate(
        profile, record, analysis::FindApplications(record), c.BaselinePeakN ? &baseline : nullptr);
    EXPECT_EQ(analysis::VerdictText(evaluation.Overall).toStdString(),
              analysis::VerdictText(c.Expected).toStdString());
    if (c.RuleText) {
        // Checks how the rule reads to a user: relative limits appear as "baseline + offset",
        // "baseline × factor", or a band between two offsets.
        EXPECT_EQ(analysis::RuleText(profile.Rules[0]).toStdString(), c.RuleText);
    }
    // The measure itself is given even when it cannot be judged.
    ASSERT_FALSE(evaluation.Rules[0].Measures.empty());
    EXPECT_TRUE(evaluation.Rules[0].Measures[0].Value.has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, BaselineRule, testing::ValuesIn(BaselineCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
