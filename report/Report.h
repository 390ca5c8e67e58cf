#pragma once
// The printed report: page heading, summary, the analysis when asked for, the data table in
// blocks of side-by-side column pairs over as many pages as needed, the graph, and the page
// numbers. Pure layout over TCanvas and TReportSource; no widgets, no painter.

#include "report/Canvas.h"
#include "report/ReportSource.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

inline constexpr char ReportFontName[] = "Calibri";
// What the PDF engine keeps for each page until the document ends (its objects and their
// places in the file), with room to spare.
inline constexpr qint64 ReportMemoryPerPage = 4096;

// What the report holds besides the heading, serial number and download time.
struct TReportContent {
    bool ResultSummary = true;
    bool DataTable = true;
    bool Graph = true;
    bool Analysis = false; // the applications, verdicts and the graph's analysis marks
};

// One block of the data table: groups of column pairs side by side, each with its heading
// row and up to RowsPerGroup data rows. A plain value: copies share nothing.
struct TTableBlock {
    int Top = 0;
    int RowsPerGroup = 0;
    int GroupCount = 0;
    int FirstRow = 0;
    int RowsInBlock = 0;
    std::vector<int> Col0X;
    std::vector<int> Col1X;
    std::vector<int> Col1Width;
    std::vector<int> RowHeights; // [0] the heading row, [k + 1] the k-th row position
};

class TPassCanvas;
struct TPageText;

class TReport {
public:
    // logo may be null (nothing drawn, no height).
    TReport(TCanvas& canvas, TReportSource& source, const TPicture* logo, TReportContent content);
    ~TReport();

    // The whole job, from the title to EndDoc. False when the job could not be started, its
    // output could not be written or it was stopped (Stopped() then tells). The pages are laid
    // out twice: once without drawing to count them, so that every footer can say "Page 2 of 5",
    // then for real; the cells are measured only in the first.
    bool Print();

    // Told how far the job is (0 to 1) every thousand rows or so; when it returns false the
    // job stops where it is and Print returns false without ending the document.
    void SetProgress(std::function<bool(double done)> progress) { Progress = std::move(progress); }
    bool Stopped() const { return StopRequested; }

    // When the report is printed, for every page's foot; 0 (the default): when Print starts.
    toolkit::TDateTime PrintedAt = 0;

    // The parts, each drawing on the canvas's current page.
    void SetPageMetrics();
    int PrintPageHeader();
    // The test (its PED file's name, or its serial number and download time while not saved),
    // the date printed and "Page n of N" ("Page n" while uncounted).
    void PrintPageFooter();
    int PrintSummary(int y);
    int PrintAnalysis(int y); // nothing where the source has no analysis
    int PrintTable(int y0);
    int PrintTableBlock(const TTableBlock& block);
    void PrintGraph(int y);

    // Page coordinates in device dots, set by SetPageMetrics.
    int PrintLeft = 0;
    int PrintTop = 0;
    int PrintRight = 0;
    int PrintBottom = 0;

    // Layout passes over table blocks (each width overflow starts a block again); for tests
    // and the benchmark.
    long long LayoutPasses() const { return Passes; }

    // Pages of the report once Print has counted them; 0 before.
    int PageCount() const { return Pages; }

private:
    struct TCells; // the measured cell sizes of one report
    void PrintBody();
    bool Portrait() const;
    void CloseGroup(TTableBlock& b, int maxW0, int maxW1, int g8, int g4) const;
    int RowsThatFit(const TTableBlock& b) const;
    int PrintHeadingOnly(int y, const TCells& cells, int g8);
    bool GoOn(long long measured, long long printed); // asks Progress every so many rows
    int RoomFor(int y, int height);                   // y, or the top of a new page
    TPageText PageText();
    int PrintWrapped(int y, int x, const QString& text); // broken between words at the margin
    int PrintTextTable(int y, const analysis::TTextTable& table);

    std::unique_ptr<TPassCanvas> Pass; // the canvas as the layout sees it: counting or drawing
    TCanvas& Canvas;
    TReportSource& Source;
    const TPicture* Logo;
    TReportContent Content;
    long long Passes = 0;
    std::function<bool(double)> Progress;
    bool StopRequested = false;
    toolkit::TDateTime Printed = 0; // PrintedAt, or when Print started
    long long Rows = 0;             // rows of the table, for the progress
    int Pages = 0;
    std::unique_ptr<TCells> Measured; // kept from the counting pass for the drawing pass
};
