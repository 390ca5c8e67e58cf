#pragma once
// The user-facing texts shared by the program and the command-line tool.

#include "data/Tarvixdata.h"

#include <QString>

// The maker's web site, named in messages and opened from the about box.
inline constexpr char KelmorWebSite[] = "https://www.kelmor.example";
inline constexpr char ApplicationTitleText[] = "Varento Pedal Effort Sensor Data Logger";

// A window's caption and a report's title for a test from path: "<name without extension> - <title>".
QString CaptionFor(const QString& path);

// "Failed to write to file "<path>", check that ..."
QString WriteFailureMessage(const QString& path);
// The message for a ReadPedFile result 1..4 naming the path; empty for PedOk or unknown codes.
QString PedResultMessage(TPedCode code, const QString& path);
// The message followed by the system's reason on a line of its own ("(No space left on
// device)"), the same way for every reader and writer; the message alone without a reason.
QString WithReason(const QString& message, const QString& reason);

// What the program was doing when memory ran out.
enum class TNoMemoryFor {
    OpenFile,         // "Not enough memory to open the file "<path>"."
    OpenFiles,        // "Not enough memory to open the files."
    ExportFile,       // "... to export data to file "<path>"."
    CopyRows,         // "... to copy the rows to the clipboard."
    SaveGraph,        // "... to save the graph to "<path>"."
    PrintReportOn,    // "... to print the report on "<printer>"."
    PrintReport,      // "... to print the report to "<path>"."
    PrintComparison,  // "... to print the comparison to "<path>"."
    DrawGraph,        // "... to draw the graph to "<path>"."
    DrawTrend,        // "... to draw the trend to "<path>"."
    WriteSettings,    // "... to write the settings "<path>"."
    WriteTest,        // "... to write the test to "<path>"."
    WriteTestDetails, // "... to write the test details to "<path>"."
};
// "Not enough memory to <doing> "<path>"."; the sentences without a path name none.
QString NoMemoryMessage(TNoMemoryFor doing, const QString& path = QString());

// "Failed to export data to file "<path>", check that ..."
QString ExportFailureMessage(const QString& path);
// An export whose file type needs a library this system lacks (Excel's workbook container).
QString MissingLibraryMessage(const QString& path);
