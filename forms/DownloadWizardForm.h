#pragma once
// The download wizard: four pages (choose the port, wait for the sensor, downloading,
// finished) that open the serial port, hold the conversation with the sensor and, on
// Finish, accept with the downloaded test, which the caller then takes with
// TakeDownloadedData(). The conversation itself lives in TSensorConversation; this form only
// moves bytes to it and shows where it stands.
//
// It never blocks on the port, never spins and never runs an event loop of its own: one small
// state machine is driven by the port's reader (a QSocketNotifier on the incoming-data
// event's descriptor), by a zero-interval timer that keeps a long burst going in slices, and
// by the buttons. So Cancel and Back act at once and an idle wizard costs nothing.

#include "comm/ComPort.h"
#include "comm/Event.h"
#include "data/Tarvixdata.h"
#include "sensor/DownloadMessages.h"
#include "sensor/SensorConversation.h"
#include "sensor/SensorPump.h"

#include <QDialog>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>

namespace Ui {
class TDownloadWizard;
}
class QSocketNotifier;

class TDownloadWizard : public QDialog {
    Q_OBJECT
public:
    explicit TDownloadWizard(QWidget* parent = nullptr);
    ~TDownloadWizard() override;

    TComPort ComPort;

    // Where the wizard stands; each state has its own page.
    enum class TState { SelectPort, WaitingForPrompt, Downloading, Finished };
    TState State() const { return FState; }

    // The test being received; cleared when the wizard is shown and when it is rejected.
    const TTarvixData& DownloadedData() const { return Data; }
    // After an accepted run: hands over the downloaded test and leaves the wizard's record
    // cleared.
    TTarvixData TakeDownloadedData();

    // Event handlers, named after the control and the event.
    void FormShow();
    void FormClose(bool accepted);
    void bbNextClick();
    void bbBackClick();
    void bbCancelClick();
    void bbFinishClick();

    // How long a silence in the middle of the answer may last (the settings' answer time-out,
    // sensor/AnswerTimeOut.h; tests shorten it).
    int AnswerSilenceMs = AnswerSilenceSeconds * 1000;

    // Test duration text: (count - 1) / rate seconds as a figure; "0.0" without samples.
    static QString TestDurationText(const TTarvixData& data);

public slots:
    void reject() override;         // Esc and the window manager's close: as Cancel
    void done(int result) override; // also from outside: the port is closed first

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConnectEvents();
    void UpdateButtons();
    void ResetWizard();
    // Stops the line, shows why the download failed and ends the wizard; nothing of the answer is kept.
    void DownloadFailed(const QString& message);
    void ConnectionLost();
    void EnterState(TState state);
    void ShowResults();
    void ShowSamplesReceived();
    int WizardMessageBox(const QString& text, unsigned flags);
    // One step of the conversation: feeds at most BytesBetweenEventTurns received bytes to
    // it and acts on the outcome; re-arms the timer while input is left over.
    void Pump();
    // Stops listening to the port and closes it.
    void StopLine();

    std::unique_ptr<Ui::TDownloadWizard> ui;
    TTarvixData Data;
    TSensorConversation Conversation{Data};
    uint64_t AnswerBytesSeen = 0; // the most of the answer seen; only more restarts the silence timer
    TSensorPump SensorPump{ComPort, Conversation};
    TEvent IncomingData{TEvent::ermManual};
    QSocketNotifier* IncomingDataNotifier = nullptr; // child of the form
    QTimer PumpAgain;                                // single-shot, zero interval
    QTimer AnswerSilence;                            // single-shot: restarted by every byte of the answer
    void SensorFellSilent();
    TState FState = TState::SelectPort;
    uint32_t SamplesShown = UINT32_MAX;
};
