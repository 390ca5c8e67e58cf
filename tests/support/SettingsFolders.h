#pragma once
// A fixture that points the settings store's user and system-wide INI files at fresh temporary
// folders, so a test starts from an empty store and can write the files it needs.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TSettingsFolders : public testing::Test {
protected:
    static inline const QString IniName = QStringLiteral("Kelmor/Varento Pedal Effort Sensor.ini");
    QTemporaryDir user, system;
    void SetUp() override {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, user.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, system.path());
    }
    static void writeIni(const QTemporaryDir& where, const QByteArray& text) {
        ASSERT_TRUE(QDir(where.path()).mkpath(QStringLiteral("Kelmor")));
        QFile f(where.filePath(IniName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};
