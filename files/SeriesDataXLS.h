#pragma once
// Excel 97-2003 workbook export: a BIFF8 workbook stream in a Compound File container. The
// header row holds the value lists' names as text cells, then one row of two number cells
// (time, force) per point. A worksheet holds 65,536 rows; a longer series continues on
// further sheets ("Sheet2", ...), each starting with the header row again, so nothing is cut.

#include "files/SeriesData.h"

#include <cstddef>
#include <vector>

class TSeriesDataXLS : public TSeriesData {
public:
    using TSeriesData::TSeriesData;

    bool WriteTo(std::FILE* stream, QString& error) const override;
    // The workbook container's library (libgsf) is opened on first use: missing, it is named.
    QString MissingLibrary() const override;

    // The points each sheet holds: first index and count, in order; at least one sheet.
    struct TSheetRange {
        size_t First = 0;
        size_t Count = 0;
    };
    static std::vector<TSheetRange> PlanSheets(size_t points, bool header);
};
