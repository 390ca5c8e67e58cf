/*
 * Reads and writes the program's settings through QSettings in INI format, user scope. Each
 * reading or writing call opens its own QSettings with the same organisation and application
 * names, so all of them meet in one file. Text values are trimmed on reading. The flag, the force
 * unit and the serial port are parsed back from their stored values, falling back to false,
 * newtons or 0.
 */
#include "data/Registrysettings.h"

#include "toolkit/Toolkit.h"

#include <QSettings>

namespace {

// The user's file for writing; QSettings falls back to the system-wide file for reading.
constexpr char Organisation[] = "Kelmor";
constexpr char Application[] = "Varento Pedal Effort Sensor";
constexpr char SerialPortKey[] = "SerialPort";

} // namespace

int32_t LoadSerialPort() {
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QLatin1String(Organisation),
                             QLatin1String(Application));
    const QVariant value = settings.value(QLatin1String(SerialPortKey));
    // Anything but a whole 32-bit integer (text, a fraction, a list) reads as the default.
    if (value.typeId() == QMetaType::Int)
        return value.toInt();
    // Within one run a value just saved may still be an Int; read back from the INI file it comes
    // as text and is parsed, so " 3 " gives 3 and "3.5" or "x" gives 0.
    if (value.typeId() != QMetaType::QString)
        return 0;
    int32_t index = 0;
    const QByteArray text = value.toString().trimmed().toUtf8();
    return toolkit::TryStrToInt(std::string_view(text.constData(), static_cast<size_t>(text.size())), index)
               ? index
               : 0;
}

void SaveSerialPort(int32_t index) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QLatin1String(Organisation),
                       QLatin1String(Application));
    settings.setValue(QLatin1String(SerialPortKey), index);
    settings.sync(); // a failure to write is left silent: the next load gives the older value or 0
}

QString LoadSettingText(const QString& key) {
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QLatin1String(Organisation),
                             QLatin1String(Application));
    return settings.value(key).toString().trimmed();
}

namespace {

// Shared by save and remove: a null value removes the key. sync() writes at once, so status()
// reports the outcome of this write rather than of a later one.
QSettings::Status WriteUserSetting(const QString& key, const QVariant* value) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QLatin1String(Organisation),
                       QLatin1String(Application));
    if (value)
        settings.setValue(key, *value);
    else
        settings.remove(key);
    settings.sync();
    return settings.status();
}

} // namespace

bool SaveSettingText(const QString& key, const QString& value) {
    const QVariant text(value);
    return WriteUserSetting(key, &text) == QSettings::NoError;
}

bool RemoveSetting(const QString& key) {
    return WriteUserSetting(key, nullptr) == QSettings::NoError;
}

QString SettingsFilePath() {
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QLatin1String(Organisation),
                             QLatin1String(Application));
    return settings.fileName();
}

namespace {
const QString FitForceAxisKey = QStringLiteral("Graph/FitForceAxis");
const QString ForceUnitKey = QStringLiteral("Display/ForceUnit");
} // namespace

bool LoadSettingFlag(const QString& key) {
    // Lowercased first, so "TRUE" and "1" are yes, while "yes" or an empty value is no.
    const QString text = LoadSettingText(key).toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

void SaveSettingFlag(const QString& key, bool on) {
    // The result of the write is dropped, so a failed save goes unreported.
    SaveSettingText(key, on ? QStringLiteral("true") : QStringLiteral("false"));
}

bool LoadFitForceAxis() {
    return LoadSettingFlag(FitForceAxisKey);
}

void SaveFitForceAxis(bool fit) {
    SaveSettingFlag(FitForceAxisKey, fit);
}

TForceUnit LoadForceUnit() {
    // Parse ignores case, so "LBF" reads as pounds-force; an empty or unknown symbol gives
    // newtons.
    return forceunit::Parse(LoadSettingText(ForceUnitKey)).value_or(TForceUnit::Newton);
}

void SaveForceUnit(TForceUnit unit) {
    SaveSettingText(ForceUnitKey, forceunit::Symbol(unit));
}
