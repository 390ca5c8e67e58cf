// The files a command touches and the one rule for its outputs (see TouchedFiles.h).

#include "toolkit/TouchedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace toolkit {

namespace {

// An existing file is known by device and inode, so two names that reach it through hard or
// symbolic links compare equal. A missing file is known only by its resolved Path.
struct TIdentity {
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    QString Path; // a file not there yet: where writing it would put it
};

// An empty path yields Exists false and an empty Path, which Same never matches. stat follows
// links, so only a missing file or a dangling link reaches the resolution below.
TIdentity IdentityOf(const QString& path) {
    TIdentity id;
    if (path.isEmpty())
        return id;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
        id.Exists = true;
        id.Device = info.st_dev;
        id.Inode = info.st_ino;
        return id;
    }
    // A dangling link is written where it points; follow the chain as the system would.
    QString target = QFileInfo(path).absoluteFilePath();
    // At most 40 hops, so a cycle of links ends instead of looping.
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo link(target);
        if (!link.isSymLink())
            break;
        target = link.symLinkTarget();
    }
    const QFileInfo file(target);
    // A folder that does not exist has an empty canonical path; the cleaned absolute path is used
    // instead.
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    id.Path = folder.isEmpty() ? QDir::cleanPath(file.absoluteFilePath())
                               : folder + QLatin1Char('/') + file.fileName();
    return id;
}

bool Same(const TIdentity& a, const TIdentity& b) {
    if (a.Exists != b.Exists)
        return false;
    // An existing file never equals a missing one, and two empty paths never clash.
    return a.Exists ? a.Device == b.Device && a.Inode == b.Inode : !a.Path.isEmpty() && a.Path == b.Path;
}

} // namespace

bool IsSameFile(const QString& a, const QString& b) {
    return Same(IdentityOf(a), IdentityOf(b));
}

void TTouchedFiles::Reads(const QString& path, int role) {
    if (!path.isEmpty())
        FFiles.push_back({path, role, false});
}

void TTouchedFiles::Writes(const QString& path, int role) {
    if (!path.isEmpty())
        FFiles.push_back({path, role, true});
}

// Each path is looked up once. Then every output is compared with every other entry, in
// registration order. The same path registered twice also clashes, since only the output's own
// index is skipped.
std::optional<TTouchedFiles::TClash> TTouchedFiles::Clash() const {
    std::vector<TIdentity> ids;
    ids.reserve(FFiles.size());
    for (const TFile& f : FFiles)
        ids.push_back(IdentityOf(f.Path));
    for (size_t out = 0; out < FFiles.size(); ++out) {
        if (!FFiles[out].Output)
            continue;
        for (size_t other = 0; other < FFiles.size(); ++other)
            if (other != out && Same(ids[out], ids[other]))
                return TClash{FFiles[out].Path, FFiles[other].Role};
    }
    return std::nullopt;
}

} // namespace toolkit
