#include "files/TestFiles.h"

#include "data/Messages.h"
#include "files/PedFile.h"
#include "toolkit/Result.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <new>

namespace {

// The details beside the file ("run.PED.json"), read as the main window reads them; a record
// that cannot be read, or was written for other data, becomes a note and the test stays.
void ReadDetails(TLoadedTest& test) {
    TTestRecord details;
    if (const TRecordReadResult read = LoadTestRecord(test.Path, details); !read) {
        if (read != TRecordReadCode::Missing)
            test.DetailsNote = RecordReadFailureMessage(test.Path, read);
        return;
    }
    if (FileSha256(test.Path) != std::optional<QString>(details.PedSha256))
        test.DetailsNote = TestDataChangedText();
    test.Details = std::move(details);
}

void ReadFile(const QString& path, TLoadedTests& loaded) {
    // A file that does not fit in memory, with its details, is skipped like any unreadable one.
    const TPedResult read = toolkit::GuardMemory(TPedCode::PedNoMemory, [&] {
        TLoadedTest test;
        test.Path = path;
        const TPedResult result = ReadPedFile(path, test.Record);
        if (result) {
            ReadDetails(test);
            loaded.Tests.push_back(std::move(test));
        }
        return result;
    });
    if (!read)
        loaded.Skipped.push_back(
            {path, WithReason(PedResultMessage(read.Code, path), read.Reason()), read.Code});
}

} // namespace

TLoadedTests ReadTestFiles(const QStringList& filesOrFolders) {
    TLoadedTests loaded;
    for (const QString& given : filesOrFolders) {
        const QFileInfo info(given);
        const QString path = info.absoluteFilePath();
        if (!info.isDir()) {
            ReadFile(path, loaded);
            continue;
        }
        const QDir folder(path);
        const QStringList names =
            folder.entryList({QStringLiteral("*.ped")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        if (names.isEmpty())
            loaded.Skipped.push_back(
                {path, QCoreApplication::translate("TestFiles", "The folder \"%1\" holds no PED files.")
                           .arg(path)});
        for (const QString& name : names)
            ReadFile(folder.filePath(name), loaded);
    }
    return loaded;
}
