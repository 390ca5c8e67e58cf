// The rule that no output is another file the run touches: which pairs of names are one file.
#include "toolkit/TouchedFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct TSameCase {
    const char* Name;
    const char* Read;  // relative to the test's folder
    const char* Write; // relative to the test's folder
    bool Clash;
};

// The folder holds: file (a regular file), other (another), hard (a hard link to file),
// link -> file, chain -> link, dangling -> later (not there), sub/ -> . (a folder link).
const TSameCase SameCases[] = {
    {"SamePath", "file", "file", true},
    {"OtherFile", "file", "other", false},
    {"HardLink", "file", "hard", true},
    {"SymbolicLink", "file", "link", true},
    {"ChainOfLinks", "file", "chain", true},
    {"ThroughAFolderLink", "file", "sub/file", true},
    {"DanglingLinkToWhereTheOtherWillBe", "later", "dangling", true},
    {"TwoFilesNotThereYet", "later", "sooner", false},
    {"NotThereAndThere", "file", "later", false},
};

class TouchedFiles : public testing::TestWithParam<TSameCase> {};

TEST_P(TouchedFiles, AnOutputThatIsAnotherTouchedFileClashes) {
    const TSameCase& c = GetParam();
    QTemporaryDir dir;
    const auto at = [&dir](const char* name) { return dir.filePath(QLatin1String(name)); };
    for (const char* name : {"file", "other"}) {
        QFile f(at(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name);
    }
    ASSERT_EQ(::link(QFile::encodeName(at("file")).constData(), QFile::encodeName(at("hard")).constData()),
              0);
    ASSERT_TRUE(QFile::link(QStringLiteral("file"), at("link")));
    ASSERT_TRUE(QFile::link(QStringLiteral("link"), at("chain")));
    ASSERT_TRUE(QFile::link(QStringLiteral("later"), at("dangling")));
    ASSERT_TRUE(QFile::link(dir.path(), at("sub")));

    toolkit::TTouchedFiles touched;
    touched.Reads(at(c.Read), 7);
    touched.Writes(at(c.Write), 9);
    const std::optional<toolkit::TTouchedFiles::TClash> clash = touched.Clash();
    ASSERT_EQ(clash.has_value(), c.Clash);
    if (clash) {
        EXPECT_EQ(clash->Output, at(c.Write));
        EXPECT_EQ(clash->OtherRole, 7);
    }
    // Two outputs that are one file clash too; an input is never checked against an input.
    toolkit::TTouchedFiles outputs;
    outputs.Writes(at(c.Read), 1);
    outputs.Writes(at(c.Write), 2);
    EXPECT_EQ(outputs.Clash().has_value(), c.Clash);
    toolkit::TTouchedFiles inputs;
    inputs.Reads(at(c.Read), 1);
    inputs.Reads(at(c.Write), 2);
    EXPECT_FALSE(inputs.Clash());
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchedFiles, testing::ValuesIn(SameCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
