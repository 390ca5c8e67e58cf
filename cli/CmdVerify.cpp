// tarvix-cli verify FILE.PED...: whether each PED file still has the bytes its test details were
// recorded for. "FILE: OK" on standard output for a match; a changed file, a missing or unreadable
// record, or a PED file that cannot be read on standard error.

#include "cli/Cli.h"

#include "data/Messages.h"
#include "files/TestRecordFile.h"

namespace cli {

int RunVerify(const QStringList& args) {
    if (args.isEmpty())
        return UsageError(QStringLiteral("verify"), Cli::tr("expects one or more PED files"));
    bool recordFailed = false;
    int readFailed = ExitOk; // the first PED file that could not be read decides
    for (const QString& arg : args) {
        const QString path = FullPath(arg);
        // The file must be a test before its details can match it: a matching hash says
        // nothing about a file that is no PED file (and the reader refuses FIFOs and devices).
        TTarvixData test;
        if (const int loaded = LoadPed(path, test); loaded != ExitOk) {
            readFailed = readFailed == ExitOk ? loaded : readFailed;
            continue;
        }
        int error = 0;
        const std::optional<QString> sha = FileSha256(path, &error);
        if (!sha) {
            PrintError(FailureText(path, PedResultMessage(TPedCode::PedReadFailed, path),
                                   toolkit::SystemReason(error)));
            readFailed = readFailed == ExitOk ? ExitReadFailed : readFailed;
            continue;
        }
        TTestRecord record;
        const TRecordReadResult read = LoadTestRecord(path, record);
        if (read == TRecordReadCode::Missing)
            PrintError(Cli::tr("%1: no test details recorded").arg(toolkit::ShownText(path)));
        else if (!read)
            PrintError(
                QStringLiteral("%1: %2").arg(toolkit::ShownText(path), RecordReadFailureMessage(path, read)));
        else if (*sha != record.PedSha256)
            PrintError(QStringLiteral("%1: %2").arg(toolkit::ShownText(path), TestDataChangedText()));
        else
            //: A test whose data still matches its details; %1 is its file.
            PrintOut(Cli::tr("%1: OK").arg(toolkit::ShownText(path)));
        recordFailed = recordFailed || !read || *sha != record.PedSha256;
    }
    // A file that cannot be read is the more basic fault.
    return readFailed != ExitOk ? readFailed : recordFailed ? ExitRecordMismatch : ExitOk;
}

} // namespace cli
