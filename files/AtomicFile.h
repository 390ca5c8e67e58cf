#pragma once
// A file that replaces its target only when completely written: the data goes to a
// temporary file in the target's folder, which Commit flushes to disk and renames over the
// target in one step. Anything short of a successful Commit removes the temporary file and
// leaves an older file of that name as it was.

#include <QString>
#include <cstdio>

class TAtomicFile {
public:
    explicit TAtomicFile(const QString& path);
    ~TAtomicFile(); // discards the temporary file unless committed
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    // Creates the temporary file; false with ErrorText set when the folder cannot take it.
    bool Open();
    // The open temporary file (buffered stream); valid between Open and Commit.
    std::FILE* Stream() const { return File; }
    // Writes everything out, syncs and renames over the target; false with ErrorText set.
    bool Commit();
    // Drops the temporary file now.
    void Discard();

    const QString& ErrorText() const { return Error; }
    // The temporary file's path while open (tests check it is gone afterwards).
    QString TemporaryPath() const;

private:
    bool Fail(int error);
    QString TargetPath;
    QByteArray Target;    // 8-bit target path
    QByteArray Temporary; // 8-bit temporary path, empty when none exists
    std::FILE* File = nullptr;
    QString Error;
};
