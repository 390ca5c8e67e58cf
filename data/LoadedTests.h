#pragma once
// Tests read from PED files for a list (a comparison), as plain data: each with the details
// beside it, and the files that could not be read with their reasons.

#include "data/Tarvixdata.h"
#include "data/TestRecord.h"

#include <QString>
#include <optional>
#include <vector>

struct TLoadedTest {
    QString Path; // absolute
    TTarvixData Record;
    std::optional<TTestRecord> Details; // the details beside the file, when they could be read
    QString DetailsNote;                // why the details are missing or doubtful; empty when fine
};

struct TLoadSkip {
    QString Path;
    QString Reason; // the program's message for the file, with the system's reason
    TPedCode Code =
        TPedCode::PedReadFailed; // why: the reader's result (a folder without PED files: read failed)
};

struct TLoadedTests {
    std::vector<TLoadedTest> Tests;
    std::vector<TLoadSkip> Skipped;
};
