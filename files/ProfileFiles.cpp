#include "files/ProfileFiles.h"

#include "toolkit/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// The examples are resources of a static library: they must be registered by name.
static void InitProfileResources() {
    Q_INIT_RESOURCE(profiles);
}

namespace files {

using analysis::TProfileCode;
using analysis::TProfileResult;

namespace {

constexpr qint64 MaxProfileBytes = 1 << 20;

} // namespace

TProfileResult LoadProfile(const QString& path, analysis::TProfile& profile) {
    InitProfileResources();
    QByteArray bytes;
    if (path.startsWith(QLatin1Char(':'))) { // a shipped example, compiled in
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return TProfileResult::Failure(TProfileCode::ReadFailed, 0, file.errorString());
        bytes = file.readAll();
    } else if (const toolkit::TOpenResult read = toolkit::ReadRegularFile(path, MaxProfileBytes, bytes);
               !read) {
        // Profiles are small: a huge file is no profile; a FIFO or device is refused, not waited on.
        return TProfileResult::Failure(
            TProfileCode::ReadFailed, read.Error,
            read.Code == toolkit::TOpenCode::TooLarge
                ? QCoreApplication::translate("ProfileFiles",
                                              "the file is too large for a profile (over %1 bytes)")
                      .arg(MaxProfileBytes)
                : read.Detail);
    }
    return analysis::ParseProfile(bytes, path, profile);
}

QString ProfilesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tarvix/profiles");
}

std::vector<TProfileEntry> AvailableProfiles() {
    InitProfileResources();
    std::vector<TProfileEntry> entries;
    const auto add = [&entries](const QString& folder, bool example) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            analysis::TProfile profile;
            if (LoadProfile(dir.filePath(name), profile))
                entries.push_back({profile.Name, profile.Path, example});
        }
    };
    add(QStringLiteral(":/profiles"), true);
    add(ProfilesFolder(), false);
    return entries;
}

TProfileResult FindProfile(const QString& nameOrPath, analysis::TProfile& profile) {
    // Anything there by that name is read as the profile (or refused with what it is: a folder,
    // a FIFO), never taken for a missing file.
    if (QFileInfo(nameOrPath).exists() || QFileInfo(nameOrPath).isSymLink())
        return LoadProfile(nameOrPath, profile);
    for (const TProfileEntry& entry : AvailableProfiles()) {
        if (entry.Name.compare(nameOrPath, Qt::CaseInsensitive) == 0 ||
            QFileInfo(entry.Path).completeBaseName().compare(nameOrPath, Qt::CaseInsensitive) == 0)
            return LoadProfile(entry.Path, profile);
    }
    return TProfileResult::Failure(
        TProfileCode::NotFound, 0,
        QCoreApplication::translate("ProfileFiles", "no such file, nor a profile of that name in \"%1\"")
            .arg(ProfilesFolder()));
}

} // namespace files
