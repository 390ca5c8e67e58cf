/*
 * Saves an exporter's output atomically and turns the outcome into a result: a stop asked through
 * Progress becomes Cancelled, and any other false from WriteTo becomes WriteFailed.
 */
#include "files/SeriesData.h"

#include "data/Messages.h"

bool TSeriesData::GoOn(size_t done) const {
    // Once set, Stopped stays set until the next save.
    if (Progress && !Progress(done, Series.Count()))
        Stopped = true;
    return !Stopped;
}

QString ExportFailureText(const TWriteResult& result, const QString& path) {
    switch (result.Code) {
    case TWriteCode::MissingLibrary:
        return MissingLibraryMessage(path);
    case TWriteCode::OutOfMemory:
        return NoMemoryMessage(TNoMemoryFor::ExportFile, path);
    default:
        return ExportFailureMessage(path);
    }
}

TWriteResult TSeriesData::SaveToFile(const QString& path) const {
    if (const QString missing = MissingLibrary(); !missing.isEmpty())
        return TWriteResult::Failure(TWriteCode::MissingLibrary, 0, missing);
    // Reset for each save: a stop left over from an earlier export would cancel this one at its
    // first GoOn.
    Stopped = false;
    return SaveAtomically(path, [this](std::FILE* stream) {
        QString reason;
        if (WriteTo(stream, reason))
            return TWriteResult::Success();
        if (Stopped)
            return TWriteResult::Failure(TWriteCode::Cancelled);
        return TWriteResult::Failure(TWriteCode::WriteFailed, 0, reason);
    });
}
