#pragma once
// Saving a test as a PED file: the whole file or nothing. A failed save leaves any earlier file,
// and the record's Saved and FileName, as they were.

#include "data/Tarvixdata.h"
#include "files/AtomicFile.h"

TWriteResult SavePedFile(TTarvixData& record, const QString& path);
