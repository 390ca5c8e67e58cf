#pragma once
// A file that replaces its target only when completely written. The data goes into an unnamed
// file in the target's folder (O_TMPFILE), which Commit flushes to disk and links into the
// target's place in one step; a file system without unnamed files gets a short hidden name
// instead, which the cleanup below removes if a signal ends the process. Anything short of a
// successful Commit leaves an older file of that name as it was and no file behind.
//
// Targets that are not regular files are written in place and never replaced: a character
// device such as /dev/null or /dev/full, or a FIFO that has a reader. A folder is refused. A
// symbolic link is followed: the file it points to is replaced, the link stays a link.

#include "toolkit/Result.h"

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <new>
#include <utility>

// How a save went. Every writer of the program (PED, CSV, XLS, PDF) reports with it.
enum class TWriteCode {
    Ok,
    WriteFailed,    // the file could not be created, written, flushed or put in place (Error says why)
    NotWritable,    // the data cannot be written in this format (Detail says why)
    MissingLibrary, // a library the format needs is not on this system (Detail says which)
    OutOfMemory,
    Cancelled, // the user stopped it; nothing was written
};
using TWriteResult = toolkit::TResult<TWriteCode>;

// Runs `work`, a step that reports with a TWriteResult: memory running out inside it is that
// result too (OutOfMemory, with the system's reason).
template <typename TWork> TWriteResult GuardMemory(TWork&& work) {
    return toolkit::GuardMemory(TWriteCode::OutOfMemory, std::forward<TWork>(work));
}

class TAtomicFile {
public:
    explicit TAtomicFile(const QString& path);
    ~TAtomicFile(); // discards the unfinished file unless committed
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    // Creates the file to write; fails when the folder cannot take it or the target is a folder.
    TWriteResult Open();
    // The open file (buffered stream); valid between Open and Commit.
    std::FILE* Stream() const { return File; }
    // Writes everything out, syncs and puts the file in the target's place.
    TWriteResult Commit();
    // Drops the unfinished file now.
    void Discard();

    // True while the file goes straight into a target that is not a regular file.
    bool WritesInPlace() const { return InPlace; }
    // The hidden name of the unfinished file, empty while it has none (an unnamed file, or in
    // place). Tests check it is gone afterwards.
    QString TemporaryPath() const;

private:
    TWriteResult Fail(int error);
    // Gives the unfinished file a hidden name in folder: `create` makes it under the name it is
    // given and returns 0 or the errno; names already taken are skipped. 0 or the errno.
    int ClaimHiddenName(const QByteArray& folder, const std::function<int(const char*)>& create);
    QByteArray Target;    // the target path, links resolved
    QByteArray Temporary; // hidden name of the unfinished file while it has one
    int Slot = -1;        // its entry in the signal cleanup list
    std::FILE* File = nullptr;
    bool InPlace = false;
    bool Unnamed = false;
};

// The whole save in one call: `write` fills the open file (a failure it returns is passed on and
// the target is left alone); then the file takes the target's place.
TWriteResult SaveAtomically(const QString& path, const std::function<TWriteResult(std::FILE*)>& write);
// The same for bytes already assembled in memory.
TWriteResult SaveAtomically(const QString& path, const QByteArray& bytes);
// The same for a file that may hold a password or who did what (the settings, tests waiting for
// the archive): a regular file is readable and writable by its owner only, whatever it was.
TWriteResult SaveOwnerOnly(const QString& path, const QByteArray& bytes);

// Installs handlers for SIGINT, SIGTERM, SIGHUP and SIGQUIT that remove any unfinished named
// file and then end the process as the signal would have. The program and the command line
// call it once at start.
void RemoveUnfinishedFilesOnSignals();
