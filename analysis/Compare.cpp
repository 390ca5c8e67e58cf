#include "analysis/Compare.h"

#include "data/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <new>

namespace analysis {

namespace {

// The details beside the file ("run.PED.json"), read as the main window reads them; a record
// that cannot be read, or was written for other data, becomes a note and the test stays.
void ReadDetails(TCompareTest& test) {
    QFile file(test.Path + QStringLiteral(".json"));
    if (!file.exists())
        return;
    const auto note = [&](const QString& reason) {
        test.DetailsNote = QStringLiteral("The test details in file \"%1\" could not be read: %2.")
                               .arg(file.fileName(), reason);
    };
    constexpr qint64 largest = 1 << 20; // a record is a few kilobytes; more is no record
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return note(toolkit::SystemReason(errno ? errno : EIO));
    if (file.size() > largest)
        return note(QStringLiteral("the file is larger than %1 bytes").arg(largest));
    const QByteArray json = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError)
        return note(toolkit::SystemReason(errno ? errno : EIO));
    TTestRecord details;
    if (const TTestRecordResult decoded = DecodeTestRecord(json, details); !decoded)
        return note(decoded.Reason());
    QFile ped(test.Path);
    if (!ped.open(QIODevice::ReadOnly) || Sha256Hex(ped.readAll()) != details.PedSha256)
        test.DetailsNote = TestDataChangedText;
    test.Details = std::move(details);
}

void LoadFile(const QString& path, const TApplicationSettings& settings, const TProfile* profile,
              TCompareLoad& load) {
    try {
        TTarvixData record;
        if (const TPedResult result = record.LoadFromFile(path); !result) {
            load.Skipped.push_back({path, WithReason(PedResultMessage(result.Code, path), result.Reason())});
            return;
        }
        TCompareTest test = MakeCompareTest(std::move(record), path, settings, profile);
        ReadDetails(test);
        load.Tests.push_back(std::move(test));
    } catch (const std::bad_alloc&) {
        load.Skipped.push_back({path, WithReason(NoMemoryMessage(QStringLiteral("open the file"), path),
                                                 toolkit::SystemReason(ENOMEM))});
    }
}

} // namespace

QString VehicleText(const TCompareTest& test) {
    if (!test.Details)
        return {};
    QStringList parts;
    for (const QString& part : {test.Details->Make, test.Details->Model, test.Details->Registration}) {
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    }
    return parts.join(QLatin1Char(' '));
}

QString LegendText(const TCompareTest& test) {
    const QString vehicle = VehicleText(test);
    return vehicle.isEmpty() ? test.FileName : QStringLiteral("%1 — %2").arg(test.FileName, vehicle);
}

TCompareLoad LoadCompareTests(const QStringList& filesOrFolders, const TApplicationSettings& settings,
                              const TProfile* profile) {
    TCompareLoad load;
    for (const QString& given : filesOrFolders) {
        const QFileInfo info(given);
        const QString path = info.absoluteFilePath();
        if (!info.isDir()) {
            LoadFile(path, settings, profile, load);
            continue;
        }
        const QDir folder(path);
        const QStringList names =
            folder.entryList({QStringLiteral("*.ped")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        if (names.isEmpty())
            load.Skipped.push_back({path, QStringLiteral("The folder \"%1\" holds no PED files.").arg(path)});
        for (const QString& name : names)
            LoadFile(folder.filePath(name), settings, profile, load);
    }
    return load;
}

TCompareTest MakeCompareTest(TTarvixData record, const QString& path, const TApplicationSettings& settings,
                             const TProfile* profile) {
    TCompareTest test;
    test.Path = path;
    test.FileName = QFileInfo(path).fileName();
    test.Record = std::move(record);
    test.Analysis =
        Analyse(test.Record, settings, profile ? std::optional<TProfile>(*profile) : std::nullopt);
    return test;
}

QString AlignmentKey(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::Start:
        return QStringLiteral("start");
    case TAlignment::Onset:
        return QStringLiteral("onset");
    case TAlignment::Peak:
        return QStringLiteral("peak");
    }
    return {};
}

QString AlignmentText(TAlignment alignment) {
    QString key = AlignmentKey(alignment);
    return key.left(1).toUpper() + key.mid(1);
}

std::optional<TAlignment> AlignmentFromKey(const QString& key) {
    for (TAlignment a : {TAlignment::Start, TAlignment::Onset, TAlignment::Peak}) {
        if (key.compare(AlignmentKey(a), Qt::CaseInsensitive) == 0)
            return a;
    }
    return std::nullopt;
}

double SampleX(const TTarvixData& record, qint64 index) {
    return record.SampleRate > 0 ? static_cast<double>(index) / record.SampleRate
                                 : static_cast<double>(index);
}

bool Aligned(const TCompareTest& test, TAlignment alignment) {
    return alignment == TAlignment::Start || !test.Analysis.Applications.empty();
}

double AlignmentOffset(const TCompareTest& test, TAlignment alignment) {
    if (!Aligned(test, alignment) || alignment == TAlignment::Start)
        return 0;
    const TApplication& first = test.Analysis.Applications.front();
    // The interpolated crossing where there is a time axis, else the sample itself.
    if (alignment == TAlignment::Onset)
        return first.StartS ? first.StartS->Value : SampleX(test.Record, first.FirstSample);
    return first.PeakTimeS ? first.PeakTimeS->Value : SampleX(test.Record, first.PeakSample);
}

TComparePoints ComparePoints(const TCompareTest& test) {
    TComparePoints points;
    const uint32_t count = test.Record.SampleCount();
    points.X.reserve(count);
    points.Y.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        points.X.push_back(SampleX(test.Record, i));
        points.Y.push_back(test.Record.Sample(i));
    }
    return points;
}

TComparePoints AlignedPoints(const TCompareTest& test, TAlignment alignment) {
    TComparePoints points = ComparePoints(test);
    const double offset = AlignmentOffset(test, alignment);
    for (double& x : points.X)
        x -= offset;
    return points;
}

} // namespace analysis
