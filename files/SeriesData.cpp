#include "files/SeriesData.h"

TWriteResult TSeriesData::SaveToFile(const QString& path) const {
    return SaveAtomically(path, [this](std::FILE* stream) {
        QString reason;
        if (WriteTo(stream, reason))
            return TWriteResult::Success();
        return TWriteResult::Failure(TWriteCode::WriteFailed, 0, reason);
    });
}
