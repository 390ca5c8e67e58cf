#pragma once
// Text export (CSV with a comma separator) through the one CSV writer (files/CsvTable.h):
// RFC 4180 fields, CRLF line ends, the header quoted only when a name needs it, and every
// number as the shortest text that reads back to the same double, independent of the locale.

#include "files/SeriesData.h"

#include <string>

class TSeriesDataText : public TSeriesData {
public:
    using TSeriesData::TSeriesData;

    char16_t FieldSeparator = u',';
    // A comma instead of the point in every number ("-0,5"), for spreadsheets in locales that
    // read the point as a thousands separator.
    bool DecimalComma = false;

    bool WriteTo(std::FILE* stream, QString& error) const override;

    // The shortest text that reads back to exactly value ("0.1", "-3", "1e+300"), the same
    // text std::to_chars gives, written at out (room for MaxNumberText); returns its end.
    static constexpr int MaxNumberText = 32;
    static char* FormatNumber(char* out, double value);
    static void AppendNumber(std::string& out, double value);
};
