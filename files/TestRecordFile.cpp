/*
 * Encodes a test record and saves it atomically beside its PED file.
 */
#include "files/TestRecordFile.h"

TWriteResult SaveTestRecord(const QString& pedPath, const TTestRecord& record) {
    return SaveAtomically(TestRecordPath(pedPath), EncodeTestRecord(record));
}
