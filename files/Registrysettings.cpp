#include "files/Registrysettings.h"

#include "toolkit/RegularFile.h"
#include "toolkit/Toolkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QTemporaryFile>
#include <mutex>
#include <new>
#include <optional>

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

using TValues = QHash<QString, QVariant>;

// QSettings' own INI reader, run on a private copy of bytes already read safely. A UTF-8
// byte-order mark, which editors on other systems write, is not part of the first section.
std::optional<TValues> ParseIni(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    TValues values;
    if (bytes.trimmed().isEmpty())
        return values;
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return std::nullopt;
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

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
    std::optional<TValues> values = ParseIni(bytes);
    if (!values)
        return {};
    cache.insert(path, TParsedFile{bytes, *values});
    return *values;
}

// The user's value, else the system-wide one.
QVariant Value(const QString& key) {
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        const TValues values = ValuesOf(ScopeFile(scope));
        if (auto found = values.find(key); found != values.end())
            return *found;
    }
    return {};
}

TWriteResult Failed(QString reason) {
    return TWriteResult::Failure(TWriteCode::WriteFailed, 0, std::move(reason));
}

// Reads the user's file, changes one key with QSettings' own INI writer on a private copy and
// saves the result over the file in one step.
TWriteResult WriteUserSetting(const QString& key, const QVariant* value) {
    return GuardMemory([&]() -> TWriteResult {
        const QString path = SettingsFilePath();
        QByteArray bytes;
        const toolkit::TOpenResult read = toolkit::ReadRegularFile(path, MaxSettingsBytes, bytes);
        if (!read && read.Code != toolkit::TOpenCode::Missing)
            return TWriteResult::Failure(TWriteCode::WriteFailed, read.Error, read.Detail);
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        QTemporaryFile copy;
        if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
            return Failed(Settings::tr("no private copy could be made: %1").arg(copy.errorString()));
        {
            QSettings settings(copy.fileName(), QSettings::IniFormat);
            if (settings.status() == QSettings::FormatError)
                return Failed(Settings::tr("the file is not in the settings' INI format"));
            if (value)
                settings.setValue(key, *value);
            else
                settings.remove(key);
            settings.sync();
            if (settings.status() != QSettings::NoError)
                return Failed(Settings::tr("the private copy could not be written"));
        }
        // QSettings puts a new file in the copy's place, so it is read again by name.
        QFile written(copy.fileName());
        if (!written.open(QIODevice::ReadOnly))
            return Failed(Settings::tr("the private copy could not be read: %1").arg(written.errorString()));
        const QByteArray changed = written.readAll();
        // The folder is made as QSettings would; if that fails, the save names the reason.
        QDir().mkpath(QFileInfo(path).absolutePath());
        return SaveAtomically(path, changed);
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
    const QVariant value = Value(QLatin1String(SerialPortKey));
    // Anything but a whole 32-bit integer (text, a fraction, a list) reads as the default.
    if (value.typeId() != QMetaType::QString)
        return 0;
    int32_t index = 0;
    const QByteArray text = value.toString().trimmed().toUtf8();
    return toolkit::TryStrToInt(std::string_view(text.constData(), static_cast<size_t>(text.size())), index)
               ? index
               : 0;
}

void SaveSerialPort(int32_t index) {
    // A failure to write is left silent: the next load gives the older value or 0.
    const QVariant value(QString::number(index));
    (void)WriteUserSetting(QLatin1String(SerialPortKey), &value);
}

QString LoadSettingText(const QString& key) {
    return Value(key).toString().trimmed();
}

TWriteResult SaveSettingText(const QString& key, const QString& value) {
    const QVariant text(value);
    return WriteUserSetting(key, &text);
}

TWriteResult RemoveSetting(const QString& key) {
    return WriteUserSetting(key, nullptr);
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
