/*
 * Picks the writer by format: Xls goes to the workbook exporter, and every other format goes to
 * the text exporter, which CsvSemicolon switches to ';' fields and decimal commas. Both write the
 * header row first.
 */
#include "files/Export.h"

#include "files/SeriesDataText.h"
#include "files/SeriesDataXLS.h"

TWriteResult ExportForceSeries(const TForceSeries& series, const QString& path, TExportFormat format,
                               const std::function<bool(size_t done, size_t total)>& progress) {
    if (format == TExportFormat::Xls) {
        TSeriesDataXLS exporter(series);
        exporter.IncludeHeader = true;
        exporter.Progress = progress;
        return exporter.SaveToFile(path);
    }
    TSeriesDataText exporter(series);
    exporter.IncludeHeader = true;
    exporter.Progress = progress;
    if (format == TExportFormat::CsvSemicolon) {
        exporter.FieldSeparator = u';';
        exporter.DecimalComma = true;
    }
    return exporter.SaveToFile(path);
}
