#pragma once
// The download wizard: four pages (choose the port, wait for the sensor, downloading,
// finished) that open the serial port, hold the conversation with the sensor and, on
// Finish, hand the downloaded test to the main window. The conversation itself lives in
// TSensorConversation; this form only moves bytes to it and shows where it stands.
//
// It never blocks on the port and never spins: between read attempts it sleeps in the event
// loop until the port's reader signals input (a QSocketNotifier on the event's descriptor)
// or the user clicks, so Cancel and Back stay responsive and an idle wizard costs nothing.

#include "comm/ComPort.h"
#include "comm/Event.h"
#include "sensor/SensorConversation.h"
#include "sensor/SensorPump.h"
#include "data/Tarvixdata.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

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

    // The test being received; cleared when the wizard is shown and when it closes.
    const TTarvixData& DownloadedData() const { return Data; }

    // Event handlers, named after the control and the event.
    void FormShow();
    void FormClose();
    void bbNextClick();
    void bbBackClick();
    void bbCancelClick();
    void bbFinishClick();

    // Test duration text: (count - 1) / rate seconds as a figure; "0.0" without samples.
    static QString TestDurationText(const TTarvixData& data);

public slots:
    void reject() override; // Esc and the window manager's close: as Cancel
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConnectEvents();
    void UpdateButtons();
    void ResetWizard();
    void InvalidDataReceived();
    void ConnectionLost();
    void SetActivePage(QWidget* page);
    void ShowResults();
    void ShowSamplesReceived();
    int WizardMessageBox(const QString& text, unsigned flags);
    // Feeds received bytes to the conversation until something decisive happens, sleeping in
    // the event loop while nothing arrives; nothing when stopRequested() became true.
    std::optional<TSensorPump::TResult> WaitForSensor(const std::function<bool()>& stopRequested);

    std::unique_ptr<Ui::TDownloadWizard> ui;
    TTarvixData Data;
    TSensorConversation Conversation{Data};
    TSensorPump Pump{ComPort, Conversation};
    TEvent IncomingData{TEvent::ermManual};
    QSocketNotifier* IncomingDataNotifier = nullptr; // child of the form

    // Set by Cancel and Back while Next's loops run; touched on the GUI thread only.
    bool CancelFlag = false;
    bool BackFlag = false;
    bool AbortFlag = false;
    bool Running = false; // Next's loops are running
    uint32_t SamplesShown = UINT32_MAX;
};
