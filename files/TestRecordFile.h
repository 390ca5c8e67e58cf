#pragma once
// The test record beside its PED file: "run.PED" has its details in "run.PED.json". The PED file
// itself is never touched, so every earlier version still reads it. The record is saved with
// the one atomic save.

#include "data/TestRecord.h"
#include "files/AtomicFile.h"

#include <optional>

// How reading the record beside a PED file went.
enum class TRecordReadCode {
    Ok,
    Missing,    // no record beside the file
    ReadFailed, // the record exists but could not be read (Error says why)
    BadJson,    // not JSON (Detail says where)
    WrongType,  // a field has the wrong type (Detail names it)
};
using TRecordReadResult = toolkit::TResult<TRecordReadCode>;

// The largest record file that is read (notes included, a record is a few kilobytes at most).
inline constexpr qint64 MaxTestRecordBytes = 1 << 20;

// "<pedPath>.json".
QString TestRecordPath(const QString& pedPath);

// Reads the record beside pedPath; record is changed only on Ok.
TRecordReadResult LoadTestRecord(const QString& pedPath, TTestRecord& record);
// Writes the record beside pedPath as it is (the caller sets the hash and times).
TWriteResult SaveTestRecord(const QString& pedPath, const TTestRecord& record);

// The SHA-256 of a file's bytes (lower-case hex); nothing when it cannot be read, with errno in
// *error when given.
std::optional<QString> FileSha256(const QString& path, int* error = nullptr);

// The message naming the record file when it cannot be read, with the reason.
QString RecordReadFailureMessage(const QString& pedPath, const TRecordReadResult& result);
