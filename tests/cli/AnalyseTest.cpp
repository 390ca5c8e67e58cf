// tarvix-cli analyse on real PED files: exit codes from the verdicts, unreadable files among
// good ones, the JSON output against docs/analyse-schema.json.

#include "CliTool.h"
#include "support/PedBytes.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

enum class TShape { Trapezoid300, Pulse520, Trapezoid300NoTimeAxis, Missing };

QByteArray Ped(TShape shape) {
    std::vector<int16_t> tenths(5, 0);
    if (shape == TShape::Pulse520) {
        tenths.insert(tenths.end(), 20, 5200);
    } else {
        for (int i = 0; i <= 10; ++i)
            tenths.push_back(static_cast<int16_t>(300 * i));
        tenths.insert(tenths.end(), 30, 3000);
    }
    tenths.insert(tenths.end(), 5, 0);
    QByteArray bytes = PedHeader(static_cast<uint32_t>(tenths.size()));
    if (shape == TShape::Trapezoid300NoTimeAxis)
        bytes[bytes.size() - 2] = 0; // sample rate 0
    for (int16_t t : tenths)
        bytes.append(reinterpret_cast<const char*>(&t), 2); // little-endian machine
    return bytes;
}

const char* PeakAtMost500 = R"({"metric": "peak", "comparison": "<=", "limit": 500, "unit": "N"})";

struct TAnalyseCase {
    const char* Name;
    std::vector<TShape> Files;
    const char* Rules; // the profile's rules; nullptr: no profile
    int Exit;
};

const TAnalyseCase AnalyseCases[] = {
    {"NoProfile", {TShape::Pulse520}, nullptr, 0},
    {"EveryTestPasses", {TShape::Trapezoid300, TShape::Trapezoid300}, PeakAtMost500, 0},
    {"OneRuleFails", {TShape::Trapezoid300, TShape::Pulse520}, PeakAtMost500, 10},
    {"ConditionalFailCountsAsFailing",
     {TShape::Pulse520},
     R"({"metric": "peak", "comparison": "<=", "limit": 500, "unit": "N", "uncertainty": 25})",
     10},
    {"NoTimeAxisIsNotVerifiable",
     {TShape::Trapezoid300NoTimeAxis, TShape::Trapezoid300},
     R"({"metric": "duration", "comparison": ">=", "limit": 1, "unit": "s"})",
     11},
    {"FailOutranksNotVerifiable",
     {TShape::Trapezoid300NoTimeAxis, TShape::Pulse520},
     R"({"metric": "duration", "comparison": ">=", "limit": 1, "unit": "s"},
        {"metric": "peak", "comparison": "<=", "limit": 500, "unit": "N"})",
     10},
    {"BaselineRuleWithoutBaselineIsNotVerifiable",
     {TShape::Trapezoid300},
     R"({"metric": "peak", "comparison": "<=", "relative_to": "baseline", "offset": 20, "unit": "lbf"})",
     11},
    {"UnreadableAmongGoodOnesKeepsItsCode",
     {TShape::Trapezoid300, TShape::Missing, TShape::Pulse520},
     PeakAtMost500,
     1},
};

class Analyse : public testing::TestWithParam<TAnalyseCase> {
protected:
    QTemporaryDir dir;
    QStringList files;

    QStringList Write(const std::vector<TShape>& shapes, const char* rules) {
        QStringList args{QStringLiteral("analyse")};
        for (size_t i = 0; i < shapes.size(); ++i) {
            files << dir.filePath(QStringLiteral("test %1.PED").arg(i));
            QFile f(files.back());
            if (shapes[i] != TShape::Missing && f.open(QIODevice::WriteOnly))
                f.write(Ped(shapes[i]));
        }
        args << files;
        if (rules) {
            QFile profile(dir.filePath(QStringLiteral("profile.json")));
            EXPECT_TRUE(profile.open(QIODevice::WriteOnly));
            profile.write(QByteArray(R"({"name": "Test limits", "rules": [)") + rules + "]}");
            args << QStringLiteral("--profile") << profile.fileName();
        }
        return args;
    }
};

struct TRun {
    int Exit = -1;
    QByteArray Out, Err;
};

TRun RunTool(const QString& program, const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    TRun r;
    if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit)
        r.Exit = p.exitCode();
    r.Out = p.readAllStandardOutput();
    r.Err = p.readAllStandardError();
    return r;
}

TEST_P(Analyse, ExitsWithTheWorstVerdictAndReportsEveryReadableFile) {
    const TAnalyseCase& c = GetParam();
    const QStringList args = Write(c.Files, c.Rules);
    const TRun text = RunTool(Tool, args);
    EXPECT_EQ(text.Exit, c.Exit) << text.Err.toStdString();
    qsizetype at = 0; // reports in argument order
    for (size_t i = 0; i < c.Files.size(); ++i) {
        const QByteArray line = "File: " + files[qsizetype(i)].toUtf8() + "\n";
        if (c.Files[i] == TShape::Missing) {
            EXPECT_FALSE(text.Out.contains(line));
            EXPECT_TRUE(text.Err.contains(files[qsizetype(i)].toUtf8())) << text.Err.toStdString();
        } else {
            const qsizetype found = text.Out.indexOf(line, at);
            EXPECT_GE(found, at) << text.Out.toStdString();
            at = found;
        }
    }

    // The same run as JSON: the schema's required fields, one entry per file in order.
    const TRun json = RunTool(Tool, args + QStringList{QStringLiteral("--format"), QStringLiteral("json")});
    EXPECT_EQ(json.Exit, c.Exit);
    const TRun check = RunTool(QStringLiteral("/usr/bin/python3"), // Debian's jsonschema
                               {QStringLiteral(TARVIX_SOURCE_DIR "/tests/cli/check_schema.py"),
                                QStringLiteral(TARVIX_SOURCE_DIR "/docs/analyse-schema.json")},
                               json.Out);
    EXPECT_EQ(check.Exit, 0) << check.Out.toStdString() << check.Err.toStdString();
    const QJsonArray tests =
        QJsonDocument::fromJson(json.Out).object().value(QStringLiteral("tests")).toArray();
    ASSERT_EQ(tests.size(), qsizetype(c.Files.size()));
    for (size_t i = 0; i < c.Files.size(); ++i) {
        const QJsonObject test = tests[qsizetype(i)].toObject();
        EXPECT_EQ(test.value(QStringLiteral("file")).toString(), files[qsizetype(i)]);
        if (c.Files[i] == TShape::Missing)
            continue;
        const QJsonObject first = test.value(QStringLiteral("applications")).toArray().first().toObject();
        EXPECT_DOUBLE_EQ(first.value(QStringLiteral("peak_n")).toDouble(),
                         c.Files[i] == TShape::Pulse520 ? 520 : 300);
        EXPECT_EQ(first.value(QStringLiteral("start_s")).isNull(),
                  c.Files[i] == TShape::Trapezoid300NoTimeAxis);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Analyse, testing::ValuesIn(AnalyseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(AnalyseProfile, ARefusedProfileIsNamedAndNothingIsAnalysed) {
    QTemporaryDir dir;
    QFile profile(dir.filePath(QStringLiteral("limits.json")));
    ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
    profile.write(R"({"name": "x", "rules": [{"metric": "peak", "comparison": "<=", "limit": 500}]})");
    profile.close();
    const TRun r = RunTool(Tool, {QStringLiteral("analyse"), QStringLiteral("any.PED"),
                                  QStringLiteral("--profile"), profile.fileName()});
    EXPECT_EQ(r.Exit, 64);
    EXPECT_EQ(r.Err.toStdString(), "The criteria profile \"" + profile.fileName().toStdString() +
                                       "\" cannot be used: rule 1: \"limit\" has no unit (\"unit\").\n");
    EXPECT_TRUE(r.Out.isEmpty());
}

TEST(AnalyseOutput, AVerdictThatCannotBeWrittenExitsAsAWriteFailure) {
    QTemporaryDir dir;
    QFile ped(dir.filePath(QStringLiteral("hard.PED")));
    ASSERT_TRUE(ped.open(QIODevice::WriteOnly));
    ped.write(Ped(TShape::Pulse520));
    ped.close();
    QProcess p;
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(Tool, {QStringLiteral("analyse"), ped.fileName(), QStringLiteral("--profile"),
                   QStringLiteral("example-service-brake")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 5); // not 10: the failing verdict never reached anyone
    EXPECT_TRUE(p.readAllStandardError().contains("cannot write to standard output"));
}

} // namespace
