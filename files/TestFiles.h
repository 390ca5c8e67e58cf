#pragma once
// Reading the tests of a list: files and folders in the order given; a folder adds its *.PED
// files (any case, name order, not its subfolders). A file that cannot be read as a test is
// skipped with its reason; a test whose details cannot be read, or were recorded for other
// data, is kept with a note. Running out of memory skips the file it happened in.

#include "data/LoadedTests.h"

#include <QStringList>

TLoadedTests ReadTestFiles(const QStringList& filesOrFolders);
