#pragma once
// Runs the sensor simulator for a test: starts tarvix-sensor-sim with QProcess, reads the
// device path it prints first, and ends it with SIGTERM. Link tarvix_simprocess to use it.
//
//   TSimulatorProcess sim;
//   ASSERT_TRUE(sim.Start({"--samples", "10,20,30", "--pace", "full"}));
//   port.DevicePath = sim.DevicePath().toStdString();

#include <QProcess>
#include <QString>
#include <QStringList>

class TSimulatorProcess {
public:
    TSimulatorProcess() = default;
    ~TSimulatorProcess() { Stop(); }
    TSimulatorProcess(const TSimulatorProcess&) = delete;
    TSimulatorProcess& operator=(const TSimulatorProcess&) = delete;

    static QString Program() { return QStringLiteral(TARVIX_SENSOR_SIM); }

    // True once the simulator runs and has named its device. Its standard error goes to ours.
    bool Start(const QStringList& arguments, int timeoutMs = 5000) {
        FProcess.setProgram(Program());
        FProcess.setArguments(arguments);
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start(QIODevice::ReadOnly);
        if (!FProcess.waitForStarted(timeoutMs))
            return false;
        while (!FProcess.canReadLine()) {
            if (!FProcess.waitForReadyRead(timeoutMs))
                return false;
        }
        FDevicePath = QString::fromLocal8Bit(FProcess.readLine()).trimmed();
        return !FDevicePath.isEmpty();
    }

    const QString& DevicePath() const { return FDevicePath; }

    // Asks it to end (SIGTERM) and waits; false when it had to be killed.
    bool Stop(int timeoutMs = 5000) {
        if (FProcess.state() == QProcess::NotRunning)
            return true;
        FProcess.terminate();
        if (FProcess.waitForFinished(timeoutMs))
            return true;
        FProcess.kill();
        FProcess.waitForFinished(timeoutMs);
        return false;
    }

    // For simulators that end by themselves (--exit-after-answer, --vanish-after).
    bool WaitForExit(int timeoutMs) {
        return FProcess.state() == QProcess::NotRunning || FProcess.waitForFinished(timeoutMs);
    }
    bool Running() const { return FProcess.state() != QProcess::NotRunning; }
    int ExitCode() const { return FProcess.exitCode(); }
    QProcess::ExitStatus ExitStatus() const { return FProcess.exitStatus(); }

private:
    QProcess FProcess;
    QString FDevicePath;
};
