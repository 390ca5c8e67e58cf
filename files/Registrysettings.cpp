#include "files/Registrysettings.h"

#include "files/IniText.h"
#include "toolkit/RegularFile.h"
#include "toolkit/Toolkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The context of the settings file's problems for the translators.
struct Settings {
    Q_DECLARE_TR_FUNCTIONS(Settings)
};

namespace {

constexpr char Organisation[] = "Kelmor";
constexpr char Application[] = "Varento Pedal Effort Sensor";
constexpr char SerialPortKey[] = "SerialPort";
// A settings file is a few lines; anything larger is not one of ours.
constexpr int64_t MaxSettingsBytes = 1 << 20;

// The INI file of a scope, found without letting QSettings read it (it reads on construction,
// and what stands at that path may be a FIFO): the path of a probe name in the same scope.
QString ScopeFile(QSettings::Scope scope) {
    const QSettings probe(QSettings::IniFormat, scope, QStringLiteral("Kelmor-path-probe"),
                          QLatin1String(Application));
    const QString scopeFolder = QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath();
    return scopeFolder + QLatin1Char('/') + QLatin1String(Organisation) + QLatin1Char('/') +
           QLatin1String(Application) + QStringLiteral(".ini");
}

using TValues = QHash<QString, QString>;

// The values of one file, parsed again only when its bytes change (the COM table reads twenty
// keys in a row).
struct TParsedFile {
    QByteArray Bytes;
    TValues Values;
};

TValues ValuesOf(const QString& path) {
    static std::mutex guard;
    static QHash<QString, TParsedFile> cache;
    QByteArray bytes;
    if (!toolkit::ReadRegularFile(path, MaxSettingsBytes, bytes))
        return {};
    const std::lock_guard lock(guard);
    auto cached = cache.find(path);
    if (cached != cache.end() && cached->Bytes == bytes)
        return cached->Values;
    TValues values = ini::Values(bytes);
    cache.insert(path, TParsedFile{bytes, values});
    return values;
}

// The user's value, else the system-wide one.
std::optional<QString> Value(const QString& key) {
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        const TValues values = ValuesOf(ScopeFile(scope));
        if (auto found = values.find(key); found != values.end())
            return *found;
    }
    return std::nullopt;
}

TWriteResult Failed(int error, QString reason = {}) {
    return TWriteResult::Failure(TWriteCode::WriteFailed, error, std::move(reason));
}

// An exclusive lock on a file beside the settings, held while one writer reads, changes and
// saves them: writers in other programs (twenty "ports set" at once) wait their turn instead of
// saving over each other's keys. The lock is the kernel's, so a writer that dies lets it go.
class TStoreLock {
public:
    ~TStoreLock() {
        if (Fd >= 0)
            ::close(Fd);
    }
    // 0 or the errno.
    int Take(const QString& settingsPath) {
        const QByteArray path = QFile::encodeName(settingsPath + QStringLiteral(".store-lock"));
        Fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (Fd < 0)
            return errno;
        while (::flock(Fd, LOCK_EX) != 0) {
            if (errno != EINTR)
                return errno;
        }
        return 0;
    }

private:
    int Fd = -1;
};

// A link in the file's place whose target is gone: saving would put a file in the link's place
// and the link, which someone made on purpose, would be lost. The target it names, else empty.
QString DanglingLinkTarget(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    struct stat target {};
    if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode) ||
        ::stat(name.constData(), &target) == 0)
        return QString();
    return QFileInfo(path).symLinkTarget();
}

// Under the store's lock: reads the user's file as it is now, changes the one key in its text
// and saves it in one step, readable by its owner only (it may hold the archive's password).
TWriteResult WriteUserSetting(const QString& key, const std::optional<QString>& value) {
    return GuardMemory([&]() -> TWriteResult {
        const QString path = SettingsFilePath();
        // The folder is made as before; if that fails, the lock or the save names the reason.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (const QString target = DanglingLinkTarget(path); !target.isEmpty())
            //: %1 is the settings file, a symbolic link; %2 the file it points to, which is missing.
            return Failed(0, Settings::tr("%1 is a link to %2, which does not exist; the link is left as it "
                                          "is")
                                 .arg(path, target));
        TStoreLock lock;
        if (const int error = lock.Take(path))
            return Failed(error);
        QByteArray bytes;
        const toolkit::TOpenResult read = toolkit::ReadRegularFile(path, MaxSettingsBytes, bytes);
        if (!read && read.Code != toolkit::TOpenCode::Missing)
            return TWriteResult::Failure(TWriteCode::WriteFailed, read.Error, read.Detail);
        return SaveOwnerOnly(path, ini::WithValue(bytes, key, value));
    });
}

} // namespace

QString SettingsFilePath() {
    return ScopeFile(QSettings::UserScope);
}

QString SettingsProblem() {
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        const QString path = ScopeFile(scope);
        QByteArray bytes;
        const toolkit::TOpenResult read = toolkit::ReadRegularFile(path, MaxSettingsBytes, bytes);
        if (!read && read.Code != toolkit::TOpenCode::Missing)
            return path + QStringLiteral(": ") + read.Reason();
    }
    return QString();
}

int32_t LoadSerialPort() {
    // Anything but a whole 32-bit integer (text, a fraction, a list) reads as the default.
    int32_t index = 0;
    const QByteArray text = Value(QLatin1String(SerialPortKey)).value_or(QString()).trimmed().toUtf8();
    return toolkit::TryStrToInt(std::string_view(text.constData(), static_cast<size_t>(text.size())), index)
               ? index
               : 0;
}

void SaveSerialPort(int32_t index) {
    // A failure to write is left silent: the next load gives the older value or 0.
    (void)WriteUserSetting(QLatin1String(SerialPortKey), QString::number(index));
}

QString LoadSettingText(const QString& key) {
    return Value(key).value_or(QString()).trimmed();
}

TWriteResult SaveSettingText(const QString& key, const QString& value) {
    return WriteUserSetting(key, value);
}

TWriteResult RemoveSetting(const QString& key) {
    return WriteUserSetting(key, std::nullopt);
}

namespace {
const QString FitForceAxisKey = QStringLiteral("Graph/FitForceAxis");
const QString ForceUnitKey = QStringLiteral("Display/ForceUnit");
const QString LocalizedHeadingsKey = QStringLiteral("Export/LocalizedHeadings");
} // namespace

bool LoadSettingFlag(const QString& key) {
    const QString text = LoadSettingText(key).toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

TWriteResult SaveSettingFlag(const QString& key, bool on) {
    return SaveSettingText(key, on ? QStringLiteral("true") : QStringLiteral("false"));
}

bool LoadFitForceAxis() {
    return LoadSettingFlag(FitForceAxisKey);
}

TWriteResult SaveFitForceAxis(bool fit) {
    return SaveSettingFlag(FitForceAxisKey, fit);
}

TForceUnit LoadForceUnit() {
    return forceunit::Parse(LoadSettingText(ForceUnitKey)).value_or(TForceUnit::Newton);
}

TWriteResult SaveForceUnit(TForceUnit unit) {
    return SaveSettingText(ForceUnitKey, forceunit::Symbol(unit));
}

QString LoadLanguage() {
    return LoadSettingText(QStringLiteral("Display/Language")).trimmed();
}

bool LoadLocalizedHeadings() {
    return LoadSettingFlag(LocalizedHeadingsKey);
}

TWriteResult SaveLocalizedHeadings(bool localized) {
    return SaveSettingFlag(LocalizedHeadingsKey, localized);
}

bool LoadAutomaticArchiving() {
    const QString key = QStringLiteral("Archive/Automatic");
    return LoadSettingText(key).isEmpty() || LoadSettingFlag(key);
}
