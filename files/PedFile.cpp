#include "files/PedFile.h"

#include <cerrno>

TWriteResult SavePedFile(const TTarvixData& record, const QString& path) {
    if (path.isEmpty())
        return TWriteResult::Failure(TWriteCode::WriteFailed, ENOENT);
    const std::optional<QByteArray> bytes = record.PedBytes();
    if (!bytes)
        return TWriteResult::Failure(TWriteCode::NotWritable, 0,
                                     QStringLiteral("The test cannot be stored in a PED file."));
    return SaveAtomically(path, *bytes);
}
