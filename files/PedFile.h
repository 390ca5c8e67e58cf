#pragma once
// PED files. Reading opens without waiting (a FIFO or device named by mistake cannot hang the
// program), takes only a regular file, and changes the record only when the whole test was read.
// Saving writes the whole file or nothing: a failed save leaves any earlier file as it was; the
// caller marks the record saved (TTarvixData::MarkSaved) when it went well. The layout itself is
// data/Tarvixdata.h's codec.

#include "data/Tarvixdata.h"
#include "files/AtomicFile.h"

TPedResult ReadPedFile(const QString& path, TTarvixData& record);
TWriteResult SavePedFile(const TTarvixData& record, const QString& path);
