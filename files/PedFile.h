#pragma once
// Saving a test as a PED file: the whole file or nothing. A failed save leaves any earlier file
// as it was; the caller marks the record saved (TTarvixData::MarkSaved) when it went well.

#include "data/Tarvixdata.h"
#include "files/AtomicFile.h"

TWriteResult SavePedFile(const TTarvixData& record, const QString& path);
