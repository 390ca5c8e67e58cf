#pragma once
// The export formats, in one table: what the main window's export dialog offers (its filter,
// the extension it adds), what tarvix-cli convert writes for an extension and option, and the
// writer of each. An export is a force series, header row first. CsvSemicolon is the text file
// for spreadsheets set up for a decimal comma: `;` between fields and a comma in each number.

#include "data/ForceSeries.h"
#include "files/SeriesData.h"

#include <QString>
#include <functional>
#include <vector>

enum class TExportFormat { Xls, Csv, CsvSemicolon };

// progress as TSeriesData::Progress: told the points written of the total, false stops it.
using TExportProgress = std::function<bool(size_t done, size_t total)>;

namespace files {

struct TExportType {
    TExportFormat Format;
    const char* Description; // the dialog's name of the type without its pattern: "Excel file" (source text)
    QString Extension;       // as the dialog adds it and lists it in the pattern: "XLS"
    QString Option;          // what picks it on the command line beside the extension ("--semicolon")
    bool Streams;            // written front to back, so a FIFO or device can take it
    TWriteResult (*Write)(const TForceSeries& series, const QString& path, const TExportProgress& progress);

    QString FilterName() const; // "Excel file (*.XLS)", in the program's language
};

// In the order of the export dialog's types.
const std::vector<TExportType>& ExportTypes();
const TExportType& ExportTypeOf(TExportFormat format);
// The export dialog's filter: "Excel file (*.XLS)|*.XLS|...".
QString ExportFilter();
// The dialog's type by its 1-based filter index; nullptr for none.
const TExportType* ExportTypeAt(int filterIndex);
// The type an output path names by its extension (any case) with the given option (empty for
// none); nullptr for none.
const TExportType* ExportTypeForPath(const QString& path, const QString& option);
// The first type that streams with the given option: for an output with no extension to go by.
const TExportType* StreamExportType(const QString& option);

} // namespace files

TWriteResult ExportForceSeries(const TForceSeries& series, const QString& path, TExportFormat format,
                               const TExportProgress& progress = {});
