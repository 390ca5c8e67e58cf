#pragma once
// A file that replaces its target only when completely written: the data goes to a
// temporary file in the target's folder, which Commit flushes to disk and renames over the
// target in one step. Anything short of a successful Commit removes the temporary file and
// leaves an older file of that name as it was.

#include "toolkit/Result.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <functional>

// How a save went. Every writer of the program (PED, CSV, XLS, PDF) reports with it.
enum class TWriteCode {
    Ok,
    WriteFailed,   // the file could not be created, written, flushed or put in place (Error says why)
    NotWritable,   // the data cannot be written in this format (Detail says why)
    OutOfMemory,
};
using TWriteResult = toolkit::TResult<TWriteCode>;

class TAtomicFile {
public:
    explicit TAtomicFile(const QString& path);
    ~TAtomicFile(); // discards the temporary file unless committed
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    // Creates the temporary file; fails when the folder cannot take it.
    TWriteResult Open();
    // The open temporary file (buffered stream); valid between Open and Commit.
    std::FILE* Stream() const { return File; }
    // Writes everything out, syncs and renames over the target.
    TWriteResult Commit();
    // Drops the temporary file now.
    void Discard();

    // The temporary file's path while open (tests check it is gone afterwards).
    QString TemporaryPath() const;

private:
    TWriteResult Fail(int error);
    QString TargetPath;
    QByteArray Target;    // 8-bit target path
    QByteArray Temporary; // 8-bit temporary path, empty when none exists
    std::FILE* File = nullptr;
};

// The whole save in one call: `write` fills the open temporary file (a failure it returns is
// passed on and the target is left alone); then the file takes the target's place.
TWriteResult SaveAtomically(const QString& path, const std::function<TWriteResult(std::FILE*)>& write);
// The same for bytes already assembled in memory.
TWriteResult SaveAtomically(const QString& path, const QByteArray& bytes);
