#pragma once
// Criteria profiles: a procedure's limits as a small JSON text, and the verdict of a test
// against them. Limits are kept in newtons, seconds and N/s whatever unit the file gives.

#include "analysis/Applications.h"
#include "toolkit/Result.h"
#include "toolkit/Texts.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace analysis {

enum class TMetric {
    Peak,
    ApplicationMean,
    PlateauMean,
    PlateauLength,
    Duration,
    RiseRate,
    TimeToForce, // from the application's start until the force first reaches `At` newtons
    ForceAtTime, // at `At` seconds after the application's start
    ApplicationCount,
};

enum class TPick { Each, First, Longest, HighestPeak };
enum class TComparison { AtMost, AtLeast, Between };

// Ordered from best to worst: the overall verdict is the largest.
enum class TVerdict { Pass, ConditionalPass, NotVerifiable, ConditionalFail, Fail };

struct TRule {
    TMetric Metric = TMetric::Peak;
    TPick Pick = TPick::Each;
    TComparison Comparison = TComparison::AtMost;
    double Low = 0, High = 0;        // in base units; AtMost uses High, AtLeast uses Low
    double At = 0;                   // TimeToForce: N; ForceAtTime: s
    std::optional<double> GuardBand; // w in base units (the uncertainty U unless given)
    QString LimitText;               // as written, with its unit: "≤ 150 lbf", in the program's language
    QString FileLimitText;           // the same in English, for files
    // Judged against the baseline test's same measure ("relative_to": "baseline"): the limits
    // are then the baseline's value × Factor + Low / High, Low and High being offsets.
    bool RelativeToBaseline = false;
    double Factor = 1;
};

struct TProfile {
    QString Name;
    QString Citation;
    QString Path; // where it was read from (":/profiles/..." for the examples)
    std::vector<TRule> Rules;
};

enum class TProfileCode { Ok, ReadFailed, BadJson, BadRule, NotFound };
using TProfileResult = toolkit::TResult<TProfileCode>;

// Checks a profile's JSON (read from `path`, which it keeps); on failure the profile is unchanged
// and Detail says the problem. Reading the file is files/ProfileFiles.h's.
TProfileResult ParseProfile(const QByteArray& json, const QString& path, TProfile& profile);
// "The criteria profile "…" cannot be used: <problem>."
QString ProfileMessage(const QString& path, const TProfileResult& result);

// The decision rule for one measured value (base units). Equality is within 1e-9 relative.
TVerdict Decide(const TRule& rule, double value);

struct TRuleMeasure {
    int Application = -1;        // index into the applications; -1 for the count
    std::optional<double> Value; // base units; absent when it cannot be measured
    TVerdict Verdict = TVerdict::Pass;
    QString Note;     // why it is not verifiable, or "never reached", in the program's language
    QString FileNote; // the same in English, for files
};
struct TRuleOutcome {
    TVerdict Verdict = TVerdict::Pass;
    std::vector<TRuleMeasure> Measures; // one per application the rule applies to
};
struct TEvaluation {
    TVerdict Overall = TVerdict::Pass;
    std::vector<TRuleOutcome> Rules; // in the profile's order
};

// The test that rules relative to a baseline are judged against (not owned).
struct TBaseline {
    const TTarvixData* Record = nullptr;
    const std::vector<TApplication>* Applications = nullptr;
};

// Without a baseline a rule relative to it is measured but "Not verifiable".
TEvaluation Evaluate(const TProfile& profile, const TTarvixData& record,
                     const std::vector<TApplication>& applications);
TEvaluation Evaluate(const TProfile& profile, const TTarvixData& record,
                     const std::vector<TApplication>& applications, const TBaseline* baseline);
// The indices of the applications a rule with this pick looks at; none without applications.
std::vector<int> PickedApplications(TPick pick, const std::vector<TApplication>& applications);

// The rule with the baseline's value put into its limits.
TRule RuleAgainst(const TRule& rule, double baselineValue);

// Texts: "Pass", "Conditional pass", "Conditional fail", "Fail", "Not verifiable".
QString VerdictText(TVerdict verdict, toolkit::TTextFor reader = toolkit::TTextFor::People);
// For files: "pass", "conditional_pass", "not_verifiable", "conditional_fail", "fail".
QString VerdictKey(TVerdict verdict);
// What a rule measures ("peak of each application") and its limit ("≤ 500 N, guard band 5 N"):
// a narrow display may shorten the first, never the second.
QString RuleSubject(const TRule& rule);
QString RuleLimit(const TRule& rule);
// A rule in words: "peak of each application ≤ 500 N, guard band 5 N".
QString RuleText(const TRule& rule);
QString MetricKey(TMetric metric);  // as in the file: "peak", "time_to_force", ...
QString MetricText(TMetric metric); // in words: "peak", "time to force", ... in the program's language
QString MetricUnit(TMetric metric); // base unit: "N", "s", "N/s", ""
QString PickKey(TPick pick);        // "each", "first", "longest", "highest_peak"
QString ComparisonKey(TComparison comparison); // "<=", ">=", "between"

} // namespace analysis
