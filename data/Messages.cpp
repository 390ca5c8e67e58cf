/*
 * Builds the translatable messages the program shows, each under the "Messages" translation
 * context with the path filled into %1. The no-memory sentences sit in a table indexed by
 * TNoMemoryFor. They are marked for extraction with QT_TRANSLATE_NOOP and translated only when one
 * is asked for. PedResultMessage maps the PED read failures to their sentences, and WithReason
 * adds the system's reason to any message.
 */
#include "data/Messages.h"

#include "data/Tarvixdata.h"
#include "toolkit/Toolkit.h"

#include <QCoreApplication>
#include <iterator>

// The messages' context for the translators.
struct Messages {
    // Gives Messages::tr the context "Messages", the same context the table's QT_TRANSLATE_NOOP
    // entries name, so both kinds land in one group of translations.
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

namespace {

// One whole sentence for each thing the program was doing, so that a language can word it its
// own way; in the order of TNoMemoryFor.
const char* const NoMemoryTexts[] = {
    QT_TRANSLATE_NOOP("Messages", "Not enough memory to open the file \"%1\"."),
    QT_TRANSLATE_NOOP("Messages", "Not enough memory to open the files."),
    QT_TRANSLATE_NOOP("Messages", "Not enough memory to export data to file \"%1\"."),
    QT_TRANSLATE_NOOP("Messages", "Not enough memory to copy the rows to the clipboard."),
    QT_TRANSLATE_NOOP("Messages", "Not enough memory to save the graph to \"%1\"."),
    QT_TRANSLATE_NOOP("Messages", "Not enough memory to print the report on \"%1\"."),
    QT_TRANSLATE_NOOP("Messages", "Not enough memory to print the report to \"%1\"."),
    QT_TRANSLATE_NOOP("Messages", "Not enough memory to print the comparison to \"%1\"."),
    QT_TRANSLATE_NOOP("Messages", "Not enough memory to draw the graph to \"%1\"."),
    QT_TRANSLATE_NOOP("Messages", "Not enough memory to draw the trend to \"%1\"."),
    QT_TRANSLATE_NOOP("Messages", "Not enough memory to write the settings \"%1\"."),
    QT_TRANSLATE_NOOP("Messages", "Not enough memory to write the test to \"%1\"."),
    QT_TRANSLATE_NOOP("Messages", "Not enough memory to write the test details to \"%1\"."),
};
// Adding an enumerator without its sentence, or a sentence without its enumerator, stops the
// build; the order of the two lists is not checked.
static_assert(std::size(NoMemoryTexts) == static_cast<size_t>(TNoMemoryFor::WriteTestDetails) + 1);

} // namespace

QString WriteFailureMessage(const QString& path) {
    return Messages::tr("Failed to write to file \"%1\", check that it is not already in use and you have "
                        "write permission on the file/folder.")
        .arg(path);
}

QString PedResultMessage(TPedCode code, const QString& path) {
    switch (code) {
    case TPedCode::PedReadFailed:
        return Messages::tr("Failed to read from file \"%1\", check that it is not already in use and you "
                            "have read permission on the file/folder.")
            .arg(path);
    case TPedCode::PedBadSignature:
        return Messages::tr("The file \"%1\" does not contain a valid PED file signature, it is either "
                            "corrupted or not a valid PED file.")
            .arg(path);
    case TPedCode::PedLaterVersion:
        //: %2 is the maker's web site.
        return Messages::tr("The PED file \"%1\" is generated with a later version of this software, please "
                            "download the latest version from %2 or contact Kelmor to obtain the latest "
                            "version.")
            .arg(path, QLatin1String(KelmorWebSite));
    case TPedCode::PedInvalidData:
        return Messages::tr(
                   "The file \"%1\" contains invalid data, it is either corrupted or not a valid PED file.")
            .arg(path);
    case TPedCode::PedNoMemory:
        // A read that ran out of memory reuses the open-file sentence, so it reads the same as any
        // other open that ran out of memory.
        return NoMemoryMessage(TNoMemoryFor::OpenFile, path);
    case TPedCode::PedOk:
        break;
    }
    // PedOk, and any value outside the enumerators, gives an empty message.
    return QString();
}

QString ExportFailureMessage(const QString& path) {
    return Messages::tr("Failed to export data to file \"%1\", check that it is not already in use and you "
                        "have write permission on the file/folder.")
        .arg(path);
}

// The package name is filled in after translation, so no translation can change it.
QString MissingLibraryMessage(const QString& path) {
    //: %2 is the Debian package to install.
    return Messages::tr(
               "Failed to export data to file \"%1\": a library this file type needs is not installed. "
               "Install the package %2 (or ask your administrator to) and export again.")
        .arg(path, QStringLiteral("libgsf-1-114"));
}

QString CaptionFor(const QString& path) {
    return toolkit::FileNameWithoutExt(path) + QStringLiteral(" - ") + QLatin1String(ApplicationTitleText);
}

QString WithReason(const QString& message, const QString& reason) {
    // "Failed ..." with the reason "Access denied" becomes "Failed ..." followed by a new line
    // reading "(Access denied)".
    return reason.isEmpty() ? message : message + QStringLiteral("\n(") + reason + QLatin1Char(')');
}

QString NoMemoryMessage(TNoMemoryFor doing, const QString& path) {
    // The cast relies on the enumerators counting from 0 in the table's order; OpenFiles (1) picks
    // the second sentence.
    const QString text = QCoreApplication::translate("Messages", NoMemoryTexts[static_cast<size_t>(doing)]);
    // Sentences without %1, such as the clipboard one, are returned as they are, because arg() on
    // a text with no placeholder prints a warning.
    return text.contains(QLatin1String("%1")) ? text.arg(path) : text;
}
