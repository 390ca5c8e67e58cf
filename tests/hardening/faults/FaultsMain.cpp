// GoogleTest entry point of the fault-injection tests: the shared Qt test main, and (where the
// system allows it) a private mount table, so that the small file systems of the full-disk
// tests go away with the process.
#include "FaultSupport.h"
#include "support/QtTestMain.h"
#include "support/TestForms.h"

#include <QApplication>
#include <sched.h>
#include <sys/statvfs.h>

bool faults::PrivateMounts = false;

qint64 faults::TSmallFileSystem::FreeBytes() const {
    struct statvfs s {};
    if (statvfs(QFile::encodeName(Dir.path()).constData(), &s) != 0)
        return -1;
    return static_cast<qint64>(s.f_bavail) * static_cast<qint64>(s.f_frsize);
}

int main(int argc, char** argv) {
    // Before any thread starts: a process with threads cannot take a mount table of its own.
    faults::PrivateMounts =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    TQtTestMain options;
    options.AfterRun = [] { DestroyForms(); };
    return RunQtTests<QApplication>(argc, argv, options);
}
