// The program's entry point.
#include "app/TarvixApplication.h"
#include "files/AtomicFile.h"

#include <csignal>

int main(int argc, char** argv) {
    // A file-size limit must fail a save as a write error (the save then reports it and keeps
    // the old file), not kill the program with the test still unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ending the program by a signal leaves no unfinished file behind.
    RemoveUnfinishedFilesOnSignals();
    return RunTarvix(argc, argv);
}
