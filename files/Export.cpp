#include "files/Export.h"

#include "files/SeriesDataText.h"
#include "files/SeriesDataXLS.h"

TWriteResult ExportForceSeries(const TForceSeries& series, const QString& path, TExportFormat format) {
    if (format == TExportFormat::Xls) {
        TSeriesDataXLS exporter(series);
        exporter.IncludeHeader = true;
        return exporter.SaveToFile(path);
    }
    TSeriesDataText exporter(series);
    exporter.IncludeHeader = true;
    return exporter.SaveToFile(path);
}
