/*
 * Keeps one static table of export types that every lookup scans in order: the dialog filter, the
 * 1-based filter index, the command line's extension and option, and the choice of a streaming
 * output. Each row carries its writer. The two CSV rows share WriteText and differ only in
 * separator and decimal comma. ExportForceSeries finds its format's row and calls that writer, so
 * one new row makes a format available to every caller.
 */
#include "files/Formats.h"

#include "files/SeriesDataText.h"
#include "files/SeriesDataXLS.h"
#include "toolkit/Toolkit.h"

#include <QCoreApplication>

namespace files {

namespace {

TWriteResult WriteXls(const TForceSeries& series, const QString& path, const TExportProgress& progress) {
    TSeriesDataXLS exporter(series);
    exporter.IncludeHeader = true;
    exporter.Progress = progress;
    return exporter.SaveToFile(path);
}

// semicolon sets ';' between fields and a comma in each number; otherwise the text exporter keeps
// its own settings.
TWriteResult WriteText(const TForceSeries& series, const QString& path, const TExportProgress& progress,
                       bool semicolon) {
    TSeriesDataText exporter(series);
    exporter.IncludeHeader = true;
    exporter.Progress = progress;
    if (semicolon) {
        exporter.FieldSeparator = u';';
        exporter.DecimalComma = true;
    }
    return exporter.SaveToFile(path);
}

TWriteResult WriteCsv(const TForceSeries& series, const QString& path, const TExportProgress& progress) {
    return WriteText(series, path, progress, false);
}

TWriteResult WriteCsvSemicolon(const TForceSeries& series, const QString& path,
                               const TExportProgress& progress) {
    return WriteText(series, path, progress, true);
}

} // namespace

QString TExportType::FilterName() const {
    // Description is source text marked with QT_TRANSLATE_NOOP, so it is translated here in the
    // "Formats" context and then joined with the pattern.
    return QStringLiteral("%1 (*.%2)").arg(QCoreApplication::translate("Formats", Description), Extension);
}

const std::vector<TExportType>& ExportTypes() {
    // A function-local static is built once on first call, so the pointers and references the
    // lookups below return stay valid for the program's life.
    static const std::vector<TExportType> types{
        //: The export dialog's file types.
        {TExportFormat::Xls, QT_TRANSLATE_NOOP("Formats", "Excel file"), QStringLiteral("XLS"), QString(),
         false, WriteXls},
        {TExportFormat::Csv, QT_TRANSLATE_NOOP("Formats", "Comma-Separated Values file"),
         QStringLiteral("CSV"), QString(), true, WriteCsv},
        {TExportFormat::CsvSemicolon, QT_TRANSLATE_NOOP("Formats", "CSV, semicolon separated"),
         QStringLiteral("CSV"), QStringLiteral("--semicolon"), true, WriteCsvSemicolon},
    };
    return types;
}

const TExportType& ExportTypeOf(TExportFormat format) {
    for (const TExportType& type : ExportTypes()) {
        if (type.Format == format)
            return type;
    }
    return ExportTypes().front(); // every format has its row
}

QString ExportFilter() {
    QStringList parts;
    for (const TExportType& type : ExportTypes())
        parts << type.FilterName() << QStringLiteral("*.") + type.Extension;
    return parts.join(QLatin1Char('|'));
}

const TExportType* ExportTypeAt(int filterIndex) {
    const std::vector<TExportType>& types = ExportTypes();
    // Index 1 is the first row: with three rows, 3 gives CsvSemicolon, and 0 or 4 give nullptr.
    return filterIndex >= 1 && filterIndex <= int(types.size()) ? &types[size_t(filterIndex - 1)] : nullptr;
}

const TExportType* ExportTypeForPath(const QString& path, const QString& option) {
    // mid(1) drops the first character of ExtractFileExt's result. Both CSV rows share "CSV", so
    // the option alone separates them: "out.csv" with an empty option gives Csv, and with
    // "--semicolon" gives CsvSemicolon.
    const QString extension = toolkit::ExtractFileExt(path).mid(1);
    for (const TExportType& type : ExportTypes()) {
        if (type.Option == option && extension.compare(type.Extension, Qt::CaseInsensitive) == 0)
            return &type;
    }
    return nullptr;
}

const TExportType* StreamExportType(const QString& option) {
    for (const TExportType& type : ExportTypes()) {
        if (type.Option == option && type.Streams)
            return &type;
    }
    return nullptr;
}

} // namespace files

TWriteResult ExportForceSeries(const TForceSeries& series, const QString& path, TExportFormat format,
                               const TExportProgress& progress) {
    return files::ExportTypeOf(format).Write(series, path, progress);
}
