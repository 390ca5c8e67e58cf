#pragma once
// The series exporters' common base: an exporter reads one force series (time, force) and
// writes it to a file, header first (when IncludeHeader is set), then one record per point
// in point order, time before force, at the series' full precision.
//
// Failures are results: SaveToFile never throws. It writes a temporary file beside the
// target and renames it over the target only when everything was written, so a failed
// export leaves an older file of that name untouched.

#include "data/ForceSeries.h"
#include "files/AtomicFile.h"

#include <QString>
#include <cstdio>
#include <functional>

// The message for a failed export to path: install advice where a library is missing, running
// out of memory as such, else the advice to check the file and its folder.
QString ExportFailureText(const TWriteResult& result, const QString& path);

class TSeriesData {
public:
    explicit TSeriesData(const TForceSeries& series) : Series(series) {}
    virtual ~TSeriesData() = default;
    TSeriesData(const TSeriesData&) = delete;
    TSeriesData& operator=(const TSeriesData&) = delete;

    // A first line (text) or row (workbook) naming the value lists.
    bool IncludeHeader = false;
    // Told now and then (about every 50,000 points) how many points are written of how many;
    // answering false stops the export: SaveToFile then fails with TWriteCode::Cancelled and
    // leaves no file. Called on the thread that exports.
    std::function<bool(size_t done, size_t total)> Progress;

    // Fails with MissingLibrary, before touching the file, where the format cannot be written
    // on this system.
    TWriteResult SaveToFile(const QString& path) const;

    // Why this system cannot write the format (a library missing); empty when it can.
    virtual QString MissingLibrary() const { return {}; }

    // Writes the whole export to an open stream (no renaming); false with error set.
    virtual bool WriteTo(std::FILE* stream, QString& error) const = 0;

protected:
    // False (and the export stops) when Progress asks to stop.
    bool GoOn(size_t done) const;
    const TForceSeries& Series;
    mutable bool Stopped = false;
};
