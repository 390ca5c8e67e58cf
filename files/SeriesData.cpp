#include "files/SeriesData.h"

bool TSeriesData::GoOn(size_t done) const {
    if (Progress && !Progress(done, Series.Count()))
        Stopped = true;
    return !Stopped;
}

TWriteResult TSeriesData::SaveToFile(const QString& path) const {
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
