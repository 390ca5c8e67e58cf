#include "files/SeriesData.h"

#include "files/AtomicFile.h"

#include <new>

TExportResult TSeriesData::SaveToFile(const QString& path) const {
    TExportResult result;
    try {
        TAtomicFile file(path);
        if (!file.Open()) {
            result.ErrorText = file.ErrorText();
            return result;
        }
        if (!WriteTo(file.Stream(), result.ErrorText))
            return result; // the temporary file goes with `file`
        if (!file.Commit()) {
            result.ErrorText = file.ErrorText();
            return result;
        }
        result.Ok = true;
    } catch (const std::bad_alloc&) {
        result.ErrorText = QStringLiteral("Not enough memory.");
    } catch (const std::exception& e) {
        result.ErrorText = QString::fromLocal8Bit(e.what());
    }
    return result;
}
