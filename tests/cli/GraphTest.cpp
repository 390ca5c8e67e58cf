// tarvix-cli graph on a real PED file: each output type read back by a reader that is not the
// writer (QImage, QXmlStreamReader, poppler), and the usage and write failures' exit codes.

#include "CliTool.h"
#include "support/PdfCheck.h"
#include "support/PedBytes.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Text both the SVG and the PDF must contain, showing the title was drawn as text.
const QString TitleText = QStringLiteral("S/N: 00042"); // the graph's first title line ends so

enum class TRead { Nothing, Png, Svg, Pdf };

struct TGraphCase {
    const char* Name;
    QStringList Options;
    const char* Output; // in the test's folder, which also holds the regular file "file"
    int Exit;
    TRead Read;
    QSize Size; // pixels drawn
};

// All the text of an SVG document's <text> elements, or an empty string when it is no XML.
QString SvgText(const QByteArray& svg, QString& error) {
    QXmlStreamReader xml(svg);
    QString text;
    int depth = 0; // inside <text>
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("text"))
            ++depth;
        else if (xml.isEndElement() && xml.name() == QLatin1String("text"))
            --depth;
        else if (xml.isCharacters() && depth > 0)
            text += xml.text();
    }
    if (xml.hasError())
        error = xml.errorString();
    return text;
}

class Graph : public testing::TestWithParam<TGraphCase> {};

TEST_P(Graph, WritesTheTypeAskedOrExitsWithItsCode) {
    const TGraphCase& c = GetParam();
    QTemporaryDir dir;
    QFile ped(dir.filePath(QStringLiteral("test.PED")));
    ASSERT_TRUE(ped.open(QIODevice::WriteOnly));
    QByteArray samples;
    // Fifty two-byte samples with varying low and high bytes, after a header announcing 50, so the
    // graph has a line that is not flat.
    for (int i = 0; i < 50; ++i)
        samples.append(char(i * 4)).append(char(i % 12));
    ped.write(PedHeader(50).append(samples));
    ped.close();
    // An empty regular file, which the "file/g.png" row uses as a folder that cannot be written
    // into.
    QFile file(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const QString out = dir.filePath(QString::fromUtf8(c.Output));
    const TProgramRun run =
        RunProgram(Tool, QStringList{QStringLiteral("graph"), ped.fileName(), out} + c.Options);
    ASSERT_EQ(run.Exit, c.Exit) << run.Err.toStdString();
    // A failed run must explain itself on standard error and leave no output file.
    if (c.Exit != 0) {
        EXPECT_FALSE(run.Err.isEmpty()) << "a failure is explained";
        EXPECT_FALSE(QFile::exists(out));
        return;
    }
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    switch (c.Read) {
    case TRead::Png: {
        const QImage image = QImage::fromData(bytes, "PNG");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.Size);
        // More than a blank page: the title, axes, grid and line cover thousands of pixels.
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(drawn, 2000);
        break;
    }
    case TRead::Svg: {
        QString error;
        const QString text = SvgText(bytes, error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_TRUE(text.contains(TitleText)) << text.toStdString();
        // The SVG's viewBox must give the size asked, in the same units as the pixel size.
        EXPECT_TRUE(bytes.contains(
            QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(c.Size.width()).arg(c.Size.height()).toUtf8()));
        break;
    }
    case TRead::Pdf: {
        if (!HavePdfTools())
            GTEST_SKIP() << "pdftotext or pdfinfo missing (apt install poppler-utils)";
        const TPdfInfo info = ReadPdfInfo(out);
        EXPECT_EQ(info.Pages, 1);
        // pdfinfo reports points at 72 to the inch and the size is in pixels, taken at 96 to the
        // inch, so 800 × 600 pixels is expected as 600 × 450 points within half a point.
        EXPECT_NEAR(info.Width, c.Size.width() * 0.75, 0.5);
        EXPECT_NEAR(info.Height, c.Size.height() * 0.75, 0.5);
        const QStringList pages = ReadPdfPages(out);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].contains(TitleText)) << pages[0].toStdString();
        break;
    }
    case TRead::Nothing:
        break;
    }
}

// Row names carry the size or extension: g.PNG checks that the type is found whatever the
// extension's case, and the failing rows cover an unwritable folder (5) and a size without height,
// of zero, too large, an unknown type or --profile without --analysis (64).
INSTANTIATE_TEST_SUITE_P(
    Rows, Graph,
    testing::Values(
        TGraphCase{"PngAtTheSizeAsked", {"--size", "640x400"}, "g.png", 0, TRead::Png, {640, 400}},
        TGraphCase{"PngAt800x500ByDefault", {}, "g.PNG", 0, TRead::Png, {800, 500}},
        TGraphCase{"SvgParsesAndHoldsTheTitle", {"--size=900x300"}, "g.svg", 0, TRead::Svg, {900, 300}},
        TGraphCase{
            "PdfPageOfTheSizeHoldsTheTitle", {"--size", "800x600"}, "g.pdf", 0, TRead::Pdf, {800, 600}},
        TGraphCase{"AnalysisMarksDrawToo", {"--analysis"}, "g.svg", 0, TRead::Svg, {800, 500}},
        TGraphCase{"FolderThatIsAFileExits5", {}, "file/g.png", 5, TRead::Nothing, {}},
        TGraphCase{"MissingFolderExits5", {}, "none/g.pdf", 5, TRead::Nothing, {}},
        TGraphCase{"SizeWithoutHeightExits64", {"--size", "800"}, "g.png", 64, TRead::Nothing, {}},
        TGraphCase{"ZeroWidthExits64", {"--size", "0x500"}, "g.png", 64, TRead::Nothing, {}},
        TGraphCase{"HugeSizeExits64", {"--size", "20000x500"}, "g.png", 64, TRead::Nothing, {}},
        TGraphCase{"UnknownTypeExits64", {}, "g.jpg", 64, TRead::Nothing, {}},
        TGraphCase{
            "ProfileWithoutAnalysisExits64", {"--profile", "x.json"}, "g.png", 64, TRead::Nothing, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
