#include "files/TestRecordFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <cerrno>

QString TestRecordPath(const QString& pedPath) {
    return pedPath + QStringLiteral(".json");
}

TRecordReadResult LoadTestRecord(const QString& pedPath, TTestRecord& record) {
    QFile file(TestRecordPath(pedPath));
    if (!file.exists())
        return TRecordReadCode::Missing;
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return TRecordReadResult::Failure(TRecordReadCode::ReadFailed, errno ? errno : EIO);
    // A record is a few hundred bytes; a huge file there is no record and is not read into memory.
    if (file.size() > MaxTestRecordBytes)
        return TRecordReadResult::Failure(
            TRecordReadCode::BadJson, 0,
            QStringLiteral("the file is larger than %1 bytes").arg(MaxTestRecordBytes));
    const QByteArray json = file.read(MaxTestRecordBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return TRecordReadResult::Failure(TRecordReadCode::ReadFailed, errno ? errno : EIO);
    const TTestRecordResult decoded = DecodeTestRecord(json, record);
    switch (decoded.Code) {
    case TTestRecordCode::Ok:
        return TRecordReadResult::Success();
    case TTestRecordCode::BadJson:
        return TRecordReadResult::Failure(TRecordReadCode::BadJson, 0, decoded.Detail);
    case TTestRecordCode::WrongType:
        break;
    }
    return TRecordReadResult::Failure(TRecordReadCode::WrongType, 0, decoded.Detail);
}

TWriteResult SaveTestRecord(const QString& pedPath, const TTestRecord& record) {
    return SaveAtomically(TestRecordPath(pedPath), EncodeTestRecord(record));
}

std::optional<QString> FileSha256(const QString& path, int* error) {
    QFile file(path);
    errno = 0;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData(QIODevice*) reads in blocks, so a large test is never held twice.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file) || file.error() != QFileDevice::NoError) {
        if (error)
            *error = errno ? errno : EIO;
        return std::nullopt;
    }
    return QString::fromLatin1(hash.result().toHex());
}

QString RecordReadFailureMessage(const QString& pedPath, const TRecordReadResult& result) {
    const QString text =
        QStringLiteral("The test details in file \"%1\" could not be read").arg(TestRecordPath(pedPath));
    const QString reason = result.Reason();
    return reason.isEmpty() ? text + QLatin1Char('.') : QStringLiteral("%1: %2.").arg(text, reason);
}
