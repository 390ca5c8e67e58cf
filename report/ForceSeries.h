#pragma once
// A test record as the graph shows it, alike in the main window, in the exports and in the
// reports made without the window.

#include "LineSeries.h"
#include "Tarvixdata.h"

#include <QStringList>

// Refills `series` with one point per sample: x the time in seconds (index / rate), or the
// index itself for a rate of 0, which gives no times; y the force in newtons at full
// precision. The value lists are named "Time (s)" (or "Sample") and "Force (N)", the exports'
// column headers. The caller brackets it with BeginUpdate and EndUpdate where drawing is
// attached.
void FillForceSeries(TLineSeries& series, const TTarvixData& record);

// The graph's two title lines: the sensor's serial number and the download time.
QStringList GraphTitleLines(const TTarvixData& record);
