#pragma once
// Where the report takes its texts and its chart from: the main window as displayed, or a
// test record read from a file by the command line. Every text arrives ready to print.

#include "Canvas.h"
#include "Toolkit.h"

#include <QString>
#include <QStringList>

class TReportSource {
public:
    virtual ~TReportSource() = default;

    virtual QString Caption() const = 0; // the print job's title
    virtual QString SerialNoText() const = 0;
    virtual QString AverageText() const = 0; // without the unit
    virtual QString PeakText() const = 0;
    virtual toolkit::TDateTime DownloadTime() const = 0;

    // The data table: row 0 the two headings, then one row per sample.
    virtual int RowCount() const = 0;
    virtual QString CellText(int col, int row) const = 0;

    // The chart: its title lines (saved, cleared and put back around printing), its print
    // resolution and the drawing into a rectangle of the canvas's current page.
    virtual QStringList GraphTitle() const = 0;
    virtual void SetGraphTitle(const QStringList& lines) = 0;
    virtual void SetGraphPrintResolution(int resolution) = 0;
    virtual void PrintGraph(TCanvas& canvas, const TRect& rect) = 0;
};
