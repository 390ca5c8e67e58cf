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

// "Not enough memory to <doing> "<path>"." (doing: "open the file", "export data to file", ...);
// without a path, "Not enough memory to <doing>."
QString NoMemoryMessage(const QString& doing, const QString& path = QString());

// "Failed to export data to file "<path>", check that ..."
QString ExportFailureMessage(const QString& path);
