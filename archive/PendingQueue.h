#pragma once
// Tests waiting for the archive: a test the window could not archive because the archive was
// out of reach (the server restarted or gone, the network down, a lock held too long) is kept
// whole, one file per test named by its SHA-256, in a folder of the program's data location,
// each written in one step and readable by its owner only. They outlive the program, and Send
// puts them into the archive once it can be reached again. Nothing here needs a screen.

#include "archive/Archive.h"
#include "files/AtomicFile.h"

#include <QString>

namespace archive {

// The program's folder of waiting tests (~/.local/share/tarvix/pending).
QString DefaultPendingFolder();

// Whether a failed operation may work later, with nothing wrong with the test: the archive was
// out of reach, its connection lost, locked or full.
bool WorthRetrying(const TArchiveResult& result);

// Adds an entry; a test archived before takes the entry's details (when it has any) and file
// name (when it has one).
TArchiveResult AddEntry(TArchive& store, TArchiveEntry& entry, TAddOutcome& outcome);

class TPendingQueue {
public:
    explicit TPendingQueue(QString folder = DefaultPendingFolder());

    // Keeps the entry until Send puts it in; the same test kept again replaces its file.
    TWriteResult Keep(const TArchiveEntry& entry);
    // Tests waiting.
    int Count() const;

    struct TSent {
        int Sent = 0;          // now in the archive, their files gone
        int Left = 0;          // still waiting
        TArchiveResult Result; // the last failure, Ok when none
    };
    // Adds the waiting tests to store, the longest waiting first. A failure worth retrying
    // stops at once (the archive is out of reach again); a test the archive refuses, or a file
    // that is no kept test, stays and the others go on.
    TSent Send(TArchive& store);

    // What the add of an entry came to: in the archive, or kept to be sent later.
    struct TAddOrKeep {
        TArchiveResult Result; // of the add; Unreachable when there was no archive to add to
        TAddOutcome Outcome = TAddOutcome::Added;
        bool Kept = false;       // the add failed in a way worth retrying and the entry waits here
        TWriteResult KeepResult; // when it should have been kept, whether that worked
    };
    // Adds entry to store (nullptr: the archive could not be opened); keeps it when that fails
    // in a way worth retrying.
    TAddOrKeep AddOrKeep(TArchive* store, TArchiveEntry& entry);

    QString Folder() const { return Where; }

private:
    QString Where;
};

} // namespace archive
