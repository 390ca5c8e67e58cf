#pragma once
// The export that the main window and the command line write: a force series to an Excel 97-2003
// workbook or a comma-separated text file, the header row first. CsvSemicolon is the text file
// for spreadsheets set up for a decimal comma: `;` between fields and a comma in each number.

#include "data/ForceSeries.h"
#include "files/SeriesData.h"

#include <QString>

enum class TExportFormat { Xls, Csv, CsvSemicolon };

// progress as TSeriesData::Progress: told the points written of the total, false stops it.
TWriteResult ExportForceSeries(const TForceSeries& series, const QString& path, TExportFormat format,
                               const std::function<bool(size_t done, size_t total)>& progress = {});
