#pragma once
// Saving the test record beside its PED file ("run.PED" has its details in "run.PED.json") with
// the one atomic save; reading it is data/TestRecord.h's. The PED file itself is never touched,
// so every earlier version still reads it.

#include "data/TestRecord.h"
#include "files/AtomicFile.h"

// Writes the record beside pedPath as it is (the caller sets the hash and times).
TWriteResult SaveTestRecord(const QString& pedPath, const TTestRecord& record);
