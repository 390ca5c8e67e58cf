#include "data/Messages.h"

#include "data/Tarvixdata.h"
#include "toolkit/Toolkit.h"

namespace {

QString quoted(const QString& path) {
    return QLatin1Char('"') + path + QLatin1Char('"');
}

} // namespace

QString WriteFailureMessage(const QString& path) {
    return QStringLiteral("Failed to write to file ") + quoted(path) +
           QStringLiteral(", check that it is not already in use and you have write permission on the "
                          "file/folder.");
}

QString PedResultMessage(TPedCode code, const QString& path) {
    switch (code) {
    case TPedCode::PedReadFailed:
        return QStringLiteral("Failed to read from file ") + quoted(path) +
               QStringLiteral(", check that it is not already in use and you have read permission on the "
                              "file/folder.");
    case TPedCode::PedBadSignature:
        return QStringLiteral("The file ") + quoted(path) +
               QStringLiteral(" does not contain a valid PED file signature, it is either corrupted or not a "
                              "valid PED file.");
    case TPedCode::PedLaterVersion:
        return QStringLiteral("The PED file ") + quoted(path) +
               QStringLiteral(" is generated with a later version of this software, please download the "
                              "latest version from ") +
               QLatin1String(KelmorWebSite) +
               QStringLiteral(" or contact Kelmor to obtain the latest version.");
    case TPedCode::PedInvalidData:
        return QStringLiteral("The file ") + quoted(path) +
               QStringLiteral(" contains invalid data, it is either corrupted or not a valid PED file.");
    case TPedCode::PedNoMemory:
        return NoMemoryMessage(QStringLiteral("open the file"), path);
    case TPedCode::PedOk:
        break;
    }
    return QString();
}

QString ExportFailureMessage(const QString& path) {
    return QStringLiteral("Failed to export data to file ") + quoted(path) +
           QStringLiteral(", check that it is not already in use and you have write permission on the "
                          "file/folder.");
}

QString CaptionFor(const QString& path) {
    return toolkit::FileNameWithoutExt(path) + QStringLiteral(" - ") + QLatin1String(ApplicationTitleText);
}

QString WithReason(const QString& message, const QString& reason) {
    return reason.isEmpty() ? message : message + QStringLiteral("\n(") + reason + QLatin1Char(')');
}

QString NoMemoryMessage(const QString& doing, const QString& path) {
    QString text = QStringLiteral("Not enough memory to ") + doing;
    if (!path.isEmpty())
        text += QLatin1Char(' ') + quoted(path);
    return text + QLatin1Char('.');
}
