/*
 * Checks how the answer time-out is read from the user settings file. Each table row writes one
 * AnswerTimeOut line under [Download] with the fixture's writeIni, then compares
 * LoadAnswerTimeOut's Value in milliseconds and whether its Problem text is non-empty. Per the
 * table, an absent or empty value gives 10 s with no problem, and 1 to 600 seconds with a decimal
 * point are taken. Anything else gives 10 s and a problem that names the key.
 */
#include "sensor/AnswerTimeOut.h"
#include "support/SettingsFolders.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

struct TTimeOutCase {
    const char* Name;
    const char* Line; // under [Download]; nullptr: no such line
    std::chrono::milliseconds Expected;
    bool Problem;
};

const TTimeOutCase TimeOutCases[] = {
    {"absent_is_ten_seconds", nullptr, 10s, false},
    {"empty_is_ten_seconds", "AnswerTimeOut=", 10s, false},
    {"whole_seconds", "AnswerTimeOut=30", 30s, false},
    {"fraction_with_a_point", "AnswerTimeOut=2.5", 2500ms, false},
    {"lowest", "AnswerTimeOut=1", 1s, false},
    {"highest", "AnswerTimeOut=600", 600s, false},
    {"below_the_range", "AnswerTimeOut=0.5", 10s, true},
    {"above_the_range", "AnswerTimeOut=601", 10s, true},
    {"negative", "AnswerTimeOut=-5", 10s, true},
    {"decimal_comma", "AnswerTimeOut=\"2,5\"", 10s, true},
    {"not_a_number", "AnswerTimeOut=soon", 10s, true},
    {"infinite", "AnswerTimeOut=inf", 10s, true},
    {"nan", "AnswerTimeOut=nan", 10s, true},
    {"with_a_unit", "AnswerTimeOut=20s", 10s, true},
};

class AnswerTimeOut : public TSettingsFolders, public testing::WithParamInterface<TTimeOutCase> {};

TEST_P(AnswerTimeOut, ComesFromTheSettingsOrIsTenSeconds) {
    const TTimeOutCase& c = GetParam();
    // Without a line the file is still written, holding only a comment, so the absent case reads a
    // settings file that lacks the key rather than no file at all.
    writeIni(user, c.Line ? QByteArray("[Download]\n") + c.Line + "\n" : QByteArray("; nothing\n"));
    const TAnswerTimeOut loaded = LoadAnswerTimeOut();
    // Counts are compared after Expected becomes milliseconds, so "2.5" must load as 2500 and 10s
    // as 10000.
    EXPECT_EQ(loaded.Value.count(), c.Expected.count());
    EXPECT_EQ(!loaded.Problem.isEmpty(), c.Problem) << loaded.Problem.toStdString();
    if (c.Problem) {
        EXPECT_TRUE(loaded.Problem.contains(QStringLiteral("AnswerTimeOut"))) << loaded.Problem.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AnswerTimeOut, testing::ValuesIn(TimeOutCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
