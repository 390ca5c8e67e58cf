#pragma once
// The printed report: page heading, summary, the analysis when asked for, the data table in
// blocks of side-by-side column pairs over as many pages as needed, the graph, and the page
// numbers. Pure layout over TCanvas and TReportSource; no widgets, no painter.

#include "report/Canvas.h"
#include "report/ReportSource.h"

#include <QString>
#include <functional>
#include <vector>

inline constexpr char ReportFontName[] = "Calibri";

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

class TReport {
public:
    // logo may be null (nothing drawn, no height).
    TReport(TCanvas& canvas, TReportSource& source, const TPicture* logo, TReportContent content);

    // The whole job, from the title to EndDoc. False when the job could not be started, its
    // output could not be written or it was stopped (Stopped() then tells).
    bool Print();

    // Told how far the job is (0 to 1) every thousand rows or so; when it returns false the
    // job stops where it is and Print returns false without ending the document.
    void SetProgress(std::function<bool(double done)> progress) { Progress = std::move(progress); }
    bool Stopped() const { return StopRequested; }

    // The parts, each drawing on the canvas's current page.
    void SetPageMetrics();
    int PrintPageHeader();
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

private:
    struct TCells; // the measured cell sizes of one report
    bool Portrait() const;
    void CloseGroup(TTableBlock& b, int maxW0, int maxW1, int g8, int g4) const;
    int RowsThatFit(const TTableBlock& b) const;
    int PrintHeadingOnly(int y, const TCells& cells, int g8);
    bool GoOn(long long measured, long long printed); // asks Progress every so many rows
    int RoomFor(int y, int height);                   // y, or the top of a new page
    int PrintWrapped(int y, int x, const QString& text);
    int PrintTextTable(int y, const analysis::TTextTable& table);

    TCanvas& Canvas;
    TReportSource& Source;
    const TPicture* Logo;
    TReportContent Content;
    long long Passes = 0;
    std::function<bool(double)> Progress;
    bool StopRequested = false;
    long long Rows = 0; // rows of the table, for the progress
};
