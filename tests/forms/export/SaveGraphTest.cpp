// Save Graph As on the real main window with scripted dialogs: the type from the extension or
// the dialog's choice, the file as the chart draws it (cursors included), and a failure shown
// with the full path.
#include "FormsTestSupport.h"
#include "support/ScriptedDialogs.h"
#include "widgets/Chart.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace exportforms;

namespace {

enum class TKind { Png, Svg, Pdf, Failure };

struct TSaveCase {
    const char* Name;
    const char* Chosen;  // the name the dialog answers, in the test's folder
    int FilterIndex;     // the type chosen in the dialog
    const char* Written; // the file expected
    TKind Kind;
};

class SaveGraph : public FormsFixture, public testing::WithParamInterface<TSaveCase> {};

TEST_P(SaveGraph, WritesWhatTheDialogAnswered) {
    const TSaveCase& c = GetParam();
    ShowExampleTest();
    Main->Graph().SetCursorsShown(true); // drawn on screen, so drawn in the file
    QTemporaryDir dir;
    TScriptedDialogsScope dialogs;
    dialogs->ExpectFileDialog(
        TScriptedDialogs::Choose(dir.filePath(QString::fromUtf8(c.Chosen)), c.FilterIndex));
    if (c.Kind == TKind::Failure)
        dialogs->ExpectMessage(mb::IdOk);
    Main->pmGraph_SaveGraphAs->trigger();

    ASSERT_EQ(dialogs->FileDialogs().size(), 1u);
    const TShownFileDialog& shown = dialogs->FileDialogs()[0];
    EXPECT_EQ(shown.Title, QStringLiteral("Save Graph As"));
    EXPECT_TRUE(shown.OverwritePrompt);
    const QString path = dir.filePath(QString::fromUtf8(c.Written));
    if (c.Kind == TKind::Failure) {
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_TRUE(dialogs->Messages()[0].Text.startsWith(WriteFailureMessage(path)))
            << dialogs->Messages()[0].Text.toStdString();
        EXPECT_FALSE(QFile::exists(path));
        return;
    }
    EXPECT_TRUE(dialogs->Messages().empty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    switch (c.Kind) {
    case TKind::Png: {
        const QImage expected = Main->Graph().ToImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32), expected);
        break;
    }
    case TKind::Svg: {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_TRUE(bytes.contains("S/N: 00042"));
        break;
    }
    case TKind::Pdf:
        EXPECT_TRUE(bytes.startsWith("%PDF-"));
        break;
    case TKind::Failure:
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SaveGraph,
    testing::Values(TSaveCase{"PngIsTheChartAsDrawn", "graph", 1, "graph.png", TKind::Png},
                    TSaveCase{"SvgChosenGetsItsExtension", "graph", 2, "graph.svg", TKind::Svg},
                    TSaveCase{"ExtensionOutranksTheChosenType", "graph.pdf", 1, "graph.pdf", TKind::Pdf},
                    TSaveCase{"OtherExtensionTakesTheChosenType", "graph.img", 2, "graph.img", TKind::Svg},
                    TSaveCase{"MissingFolderIsReported", "none/graph.png", 1, "none/graph.png",
                              TKind::Failure}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
