#pragma once
// The project's sensor simulator as a child process on its own pseudo-terminal, reachable
// through a symlink in a private temporary folder. Stopped with its process group when the
// object goes.

#include "support/ServerGroup.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TSimulatorProcess {
public:
    static QString Program() {
        return QStringLiteral(TARVIX_BINARY_DIR "/tools/simulator/tarvix-sensor-sim");
    }

    explicit TSimulatorProcess(const QStringList& args) {
        FLink = FDir.path() + QStringLiteral("/sensor");
        FProcess.setProgram(Program());
        FProcess.setArguments(QStringList(args)
                              << QStringLiteral("--link") << FLink << QStringLiteral("--verbose"));
        if (!server_group::StartInOwnGroup(FProcess))
            return;
        // The first line of its output is the device: from then on it is listening.
        while (!FProcess.canReadLine() && FProcess.state() == QProcess::Running)
            FProcess.waitForReadyRead(5000);
        FDevice = QString::fromLocal8Bit(FProcess.readLine()).trimmed();
        FStarted = !FDevice.isEmpty() && QFileInfo::exists(FLink);
    }
    ~TSimulatorProcess() { server_group::StopProcess(FProcess, 3000); }
    TSimulatorProcess(const TSimulatorProcess&) = delete;
    TSimulatorProcess& operator=(const TSimulatorProcess&) = delete;

    bool Started() const { return FStarted; }
    // The symlink to the simulator's device, stable for the object's life.
    QString Link() const { return FLink; }
    QString Device() const { return FDevice; }
    bool Running() const { return FProcess.state() == QProcess::Running; }
    // What it has reported on standard error so far (events: opened, command, closed...).
    QString Log() {
        FLog += QString::fromLocal8Bit(FProcess.readAllStandardError());
        return FLog;
    }
    QString Folder() const { return FDir.path(); }

private:
    QTemporaryDir FDir;
    QString FLink;
    QString FDevice;
    QString FLog;
    QProcess FProcess;
    bool FStarted = false;
};

// A file for --raw: a sensor that answers the command only with its prompt, again and again
// (300 prompts, over 2 s at 9600 baud). Empty when it cannot be written.
inline QString PromptsOnlyFile(const QTemporaryDir& dir) {
    QFile raw(dir.filePath(QStringLiteral("prompts")));
    if (!raw.open(QIODevice::WriteOnly))
        return QString();
    for (int i = 0; i < 300; ++i)
        raw.write("Ready>\r");
    return raw.fileName();
}
