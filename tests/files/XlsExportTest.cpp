// The workbook export read back by FreeXL, a reader that is not ours: sheets, header cells and
// every value, across the 65,536-row sheet limit, and header texts long enough to need
// CONTINUE records in the shared string table.
#include "ExportTestSupport.h"
#include "files/SeriesDataXLS.h"

#include <QTemporaryDir>
#include <freexl.h>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace exporttest;

namespace {

// A workbook opened by FreeXL, closed on scope exit.
class TFreeXL {
public:
    explicit TFreeXL(const QString& path) {
        Result = freexl_open(QFile::encodeName(path).constData(), &Handle);
    }
    ~TFreeXL() {
        if (Result == FREEXL_OK)
            freexl_close(Handle);
    }
    TFreeXL(const TFreeXL&) = delete;
    TFreeXL& operator=(const TFreeXL&) = delete;

    bool Open() const { return Result == FREEXL_OK; }
    unsigned Info(unsigned short what) const {
        unsigned value = 0;
        freexl_get_info(Handle, what, &value);
        return value;
    }
    std::string SheetName(unsigned short sheet) const {
        const char* name = nullptr;
        freexl_get_worksheet_name(Handle, sheet, &name);
        return name ? name : "";
    }
    bool Select(unsigned short sheet, unsigned& rows, unsigned short& cols) const {
        return freexl_select_active_worksheet(Handle, sheet) == FREEXL_OK &&
               freexl_worksheet_dimensions(Handle, &rows, &cols) == FREEXL_OK;
    }
    FreeXL_CellValue Cell(unsigned row, unsigned short col) const {
        FreeXL_CellValue cell{};
        cell.type = FREEXL_CELL_NULL;
        freexl_get_cell_value(Handle, row, col, &cell);
        return cell;
    }
    static std::string Text(const FreeXL_CellValue& cell) {
        const bool text = cell.type == FREEXL_CELL_SST_TEXT || cell.type == FREEXL_CELL_TEXT;
        return text && cell.value.text_value ? cell.value.text_value : "<not text>";
    }

private:
    const void* Handle = nullptr;
    int Result = -1;
};

QString Save(const TForceSeries& series, bool header, const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("out.xls"));
    TSeriesDataXLS exporter(series);
    exporter.IncludeHeader = header;
    const TWriteResult result = exporter.SaveToFile(path);
    EXPECT_TRUE(result.Ok()) << result.Reason().toStdString();
    return path;
}

// Compares the workbook with the series: sheet names, header rows and every value.
void ExpectWorkbookHolds(const QString& path, const TForceSeries& series, bool header, unsigned sheets) {
    TFreeXL book(path);
    ASSERT_TRUE(book.Open()) << "FreeXL cannot open " << path.toStdString();
    EXPECT_EQ(book.Info(FREEXL_BIFF_VERSION), 8u);
    EXPECT_EQ(book.Info(FREEXL_BIFF_CODEPAGE), 1200u);
    ASSERT_EQ(book.Info(FREEXL_BIFF_SHEET_COUNT), sheets);
    const size_t perSheet = 65536 - (header ? 1 : 0);
    size_t point = 0;
    for (unsigned short s = 0; s < sheets; ++s) {
        EXPECT_EQ(book.SheetName(s), "Sheet" + std::to_string(s + 1));
        unsigned rows = 0;
        unsigned short cols = 0;
        ASSERT_TRUE(book.Select(s, rows, cols));
        const size_t points = std::min(perSheet, series.Count() - point);
        const unsigned expectedRows = unsigned(points + (header ? 1 : 0));
        ASSERT_EQ(rows, expectedRows) << "sheet " << s + 1;
        if (expectedRows) {
            ASSERT_EQ(cols, 2) << "sheet " << s + 1;
        }
        unsigned row = 0;
        if (header) {
            EXPECT_EQ(TFreeXL::Text(book.Cell(0, 0)), series.TimeName.toStdString());
            EXPECT_EQ(TFreeXL::Text(book.Cell(0, 1)), series.ForceName.toStdString());
            row = 1;
        }
        for (; row < rows; ++row, ++point) {
            const double values[] = {series.Time[point], series.Force[point]};
            for (unsigned short col = 0; col < 2; ++col) {
                const FreeXL_CellValue cell = book.Cell(row, col);
                ASSERT_EQ(cell.type, FREEXL_CELL_DOUBLE)
                    << "sheet " << s + 1 << " row " << row << " col " << col;
                ASSERT_TRUE(SameDouble(cell.value.double_value, values[col]))
                    << "sheet " << s + 1 << " row " << row << " col " << col << ": "
                    << cell.value.double_value << " is not " << values[col];
            }
        }
    }
    EXPECT_EQ(point, series.Count()) << "points in the workbook";
}

} // namespace

struct TSheetCase {
    const char* Name;
    size_t Points;
    bool Header;
    unsigned Sheets;
};

class XlsSheets : public testing::TestWithParam<TSheetCase> {};

TEST_P(XlsSheets, HoldEveryValueExactly) {
    const TSheetCase& c = GetParam();
    QTemporaryDir dir;
    const TForceSeries series = MakeSeries(c.Points, c.Points + 1, TValues::FullDouble);
    ExpectWorkbookHolds(Save(series, c.Header, dir), series, c.Header, c.Sheets);
}

INSTANTIATE_TEST_SUITE_P(
    FreeXL, XlsSheets,
    testing::Values(TSheetCase{"ThreePointsFitOneSheet", 3, true, 1},
                    TSheetCase{"Points65535FillOneSheetUnderItsHeader", 65535, true, 1},
                    TSheetCase{"Points65536NeedASecondSheetWithItsOwnHeader", 65536, true, 2},
                    TSheetCase{"Points200000ContinueOverFourSheets", 200000, true, 4},
                    TSheetCase{"WithoutHeaderASheetHolds65536Points", 65536, false, 1},
                    TSheetCase{"WithoutHeaderPoint65537StartsSheetTwo", 65537, false, 2},
                    TSheetCase{"AnEmptySeriesGivesTheHeaderRowOnly", 0, true, 1},
                    TSheetCase{"AnEmptySeriesWithoutHeaderGivesAnEmptySheet", 0, false, 1}),
    [](const testing::TestParamInfo<TSheetCase>& info) { return std::string(info.param.Name); });

struct THeaderCase {
    const char* Name;
    int Length;      // characters of the first header text
    char16_t Filler; // its character; above 0xFF forces two bytes per character
    int Stored;      // characters a cell keeps
};

class XlsHeaderText : public testing::TestWithParam<THeaderCase> {};

TEST_P(XlsHeaderText, ReadsBackWhole) {
    const THeaderCase& c = GetParam();
    TForceSeries series = MakeSeries(5, 3);
    series.TimeName = QString(c.Length, QChar(c.Filler));
    series.ForceName = QStringLiteral("Force (N)");
    QTemporaryDir dir;
    const QString path = Save(series, true, dir);
    TFreeXL book(path);
    ASSERT_TRUE(book.Open());
    unsigned rows = 0;
    unsigned short cols = 0;
    ASSERT_TRUE(book.Select(0, rows, cols));
    ASSERT_EQ(rows, 6u);
    EXPECT_EQ(TFreeXL::Text(book.Cell(0, 0)), QString(c.Stored, QChar(c.Filler)).toStdString());
    EXPECT_EQ(TFreeXL::Text(book.Cell(0, 1)), "Force (N)");
    EXPECT_TRUE(SameDouble(book.Cell(5, 1).value.double_value, series.Force[4]));
}

// The string table's body holds 8 bytes of counts, then per string 3 bytes of header and the
// characters; a record holds 8,224 bytes. The lengths put the second string's header and the
// characters on and around that boundary. FreeXL reads a string over at most two records;
// longer ones (three records and more, up to the cell's limit) are read by xlrd and
// LibreOffice in check_readers.py.
INSTANTIATE_TEST_SUITE_P(
    SharedStrings, XlsHeaderText,
    testing::Values(THeaderCase{"SecondHeaderFitsExactly", 8209, u'a', 8209},
                    THeaderCase{"SecondHeaderWithoutItsFirstCharacterMoves", 8210, u'a', 8210},
                    THeaderCase{"SecondHeaderSplitWouldBeNeeded", 8211, u'a', 8211},
                    THeaderCase{"FirstStringEndsTheRecord", 8213, u'a', 8213},
                    THeaderCase{"FirstStringContinuesByOneCharacter", 8214, u'a', 8214},
                    THeaderCase{"SingleByteTextFillsTwoRecords", 16436, u'b', 16436},
                    THeaderCase{"TwoByteTextSplitsOnCharacters", 4107, u'\u529b', 4107},
                    THeaderCase{"TwoByteTextOverTwoRecords", 8000, u'\u01e9', 8000}),
    [](const testing::TestParamInfo<THeaderCase>& info) { return std::string(info.param.Name); });

TEST(XlsExport, ValuesThatAreNoNumbersBecomeErrorCellsAndTheRestStays) {
    TForceSeries series = MakeSeries(0, 1);
    AddPoint(series, 0.0, 1.5);
    AddPoint(series, 0.1, std::numeric_limits<double>::quiet_NaN());
    AddPoint(series, 0.2, std::numeric_limits<double>::infinity());
    AddPoint(series, 0.3, -2.5);
    QTemporaryDir dir;
    TFreeXL book(Save(series, true, dir));
    ASSERT_TRUE(book.Open());
    unsigned rows = 0;
    unsigned short cols = 0;
    ASSERT_TRUE(book.Select(0, rows, cols));
    ASSERT_EQ(rows, 5u);
    EXPECT_EQ(book.Cell(1, 1).value.double_value, 1.5);
    EXPECT_NE(book.Cell(2, 1).type, FREEXL_CELL_DOUBLE);
    EXPECT_NE(book.Cell(3, 1).type, FREEXL_CELL_DOUBLE);
    EXPECT_EQ(book.Cell(4, 1).type, FREEXL_CELL_DOUBLE);
    EXPECT_EQ(book.Cell(4, 1).value.double_value, -2.5);
    EXPECT_EQ(book.Cell(3, 0).value.double_value, 0.2);
}
