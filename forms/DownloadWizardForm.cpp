#include "forms/DownloadWizardForm.h"
#include "ui_DownloadWizardForm.h"

#include "files/Registrysettings.h"
#include "forms/Dialogs.h"
#include "forms/Resources.h"
#include "sensor/AnswerTimeOut.h"
#include "sensor/ComPortTable.h"
#include "sensor/DownloadMessages.h"
#include "toolkit/Toolkit.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QShowEvent>
#include <QSocketNotifier>
#include <QStyle>
#include <algorithm>

namespace {

using TResult = TSensorPump::TResult;

// During a burst of input the user interface still gets a turn every this many bytes.
constexpr unsigned BytesBetweenEventTurns = 512;

// The size the pages are designed for; a larger font or longer port names make it larger.
constexpr QSize DesignSize(353, 257);

void FillPortList(QComboBox* list) {
    // Item i stays COM(i + 1); its text shows the device and whether it exists right now, its
    // tooltip the device alone.
    const std::vector<TComPortEntry> entries = ListComPorts();
    const QColor absent = list->palette().color(QPalette::Disabled, QPalette::Text);
    for (int i = 0; i < list->count() && i < static_cast<int>(entries.size()); ++i) {
        const TComPortEntry& entry = entries[static_cast<size_t>(i)];
        list->setItemText(i, ComPortEntryText(entry));
        list->setItemData(i, entry.Device, Qt::ToolTipRole);
        list->setItemData(i, entry.PortNo, Qt::UserRole);
        list->setItemData(i, entry.Present ? QVariant() : QVariant(absent), Qt::ForegroundRole);
    }
    // The open list is as wide as its longest line, whatever room the closed box has.
    list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 2 * list->view()->frameWidth() +
                                  list->view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

} // namespace

TDownloadWizard::TDownloadWizard(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TDownloadWizard>()) {
    InitTarvixResources();
    ui->setupUi(this);
    // A value the settings cannot give falls back to the default: the download still works.
    AnswerSilenceMs = int(LoadAnswerTimeOut().Value.count());
    // The results' captions take the grid's first column, right-aligned beside their edits.
    LayOutEditLabels(*ui->loResults, {ui->lePESSerialNo, ui->leTestDuration, ui->leNoOfSamples});

    const QSize glyphSize(24, 24);
    ui->bbCancel->setIcon(GlyphIcon(TGlyph::Cancel));
    ui->bbBack->setIcon(GlyphIcon(TGlyph::Back));
    ui->bbNext->setIcon(GlyphIcon(TGlyph::Next));
    ui->bbFinish->setIcon(GlyphIcon(TGlyph::Finish));
    for (QPushButton* button : {ui->bbCancel, ui->bbBack, ui->bbNext, ui->bbFinish})
        button->setIconSize(glyphSize);
    // Next and Finish carry their glyph on the right of the text.
    ui->bbNext->setLayoutDirection(Qt::RightToLeft);
    ui->bbFinish->setLayoutDirection(Qt::RightToLeft);
    ui->bbFinish->setVisible(false);
    FitDialogSize(*this, DesignSize);

    // The sensor's line (9600 baud, 8N1, no flow control) is the port component's default.
    ComPort.SetIncomingDataEvent(&IncomingData);

    if (IncomingData.IsValid()) {
        IncomingDataNotifier = new QSocketNotifier(IncomingData.Fd(), QSocketNotifier::Read, this);
        // Off while no port is open: a set event must not wake the event loop for nothing.
        IncomingDataNotifier->setEnabled(false);
        connect(IncomingDataNotifier, &QSocketNotifier::activated, this, &TDownloadWizard::Pump);
    }
    PumpAgain.setSingleShot(true);
    PumpAgain.setInterval(0);
    connect(&PumpAgain, &QTimer::timeout, this, &TDownloadWizard::Pump);
    AnswerSilence.setSingleShot(true);
    connect(&AnswerSilence, &QTimer::timeout, this, &TDownloadWizard::SensorFellSilent);
    ConnectEvents();
}

TDownloadWizard::~TDownloadWizard() {
    StopLine();
    ComPort.SetIncomingDataEvent(nullptr);
}

void TDownloadWizard::ConnectEvents() {
    connect(ui->bbNext, &QPushButton::clicked, this, &TDownloadWizard::bbNextClick);
    connect(ui->bbBack, &QPushButton::clicked, this, &TDownloadWizard::bbBackClick);
    connect(ui->bbCancel, &QPushButton::clicked, this, &TDownloadWizard::bbCancelClick);
    connect(ui->bbFinish, &QPushButton::clicked, this, &TDownloadWizard::bbFinishClick);
    connect(ui->cbSerialPort, &QComboBox::currentIndexChanged, this, [this](int index) {
        ui->cbSerialPort->setToolTip(
            index >= 0 ? ui->cbSerialPort->itemData(index, Qt::ToolTipRole).toString() : QString());
    });
}

QString TDownloadWizard::TestDurationText(const TTarvixData& data) {
    const uint32_t count = data.SampleCount();
    const double seconds =
        (count == 0 || data.SampleRate == 0) ? 0.0 : static_cast<double>(count - 1) / data.SampleRate;
    return toolkit::FloatToStrF(seconds, toolkit::TFloatFormat::ffNumber, 15, 1);
}

int TDownloadWizard::WizardMessageBox(const QString& text, unsigned flags) {
    return DialogSeam().MessageBox(this, text, windowTitle(), flags);
}

void TDownloadWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    FormShow();
}

void TDownloadWizard::FormShow() {
    ResetWizard();
    // The port list's texts have just been read from the system: the dialog grows to show them.
    FitDialogSize(*this, DesignSize);
}

void TDownloadWizard::ResetWizard() {
    Data.Clear();
    Conversation.Reset();
    FillPortList(ui->cbSerialPort);
    const int count = ui->cbSerialPort->count();
    const int index = std::clamp<int>(LoadSerialPort(), 0, count - 1);
    ui->cbSerialPort->setCurrentIndex(index);
    ui->cbSerialPort->setToolTip(ui->cbSerialPort->itemData(index, Qt::ToolTipRole).toString());
    EnterState(TState::SelectPort);
    ui->cbSerialPort->setFocus();
}

void TDownloadWizard::UpdateButtons() {
    QWidget* page = ui->pcWizard->currentWidget();
    const bool select = page == ui->tsSelectSerialPort;
    const bool waiting = page == ui->tsWaitingForConnection;
    const bool finished = page == ui->tsFinished;
    ui->bbCancel->setEnabled(true);
    ui->bbBack->setEnabled(waiting);
    ui->bbNext->setVisible(!finished);
    ui->bbNext->setEnabled(select);
    ui->bbFinish->setVisible(finished);
    ui->bbFinish->setEnabled(finished);
    // Enter clicks whichever of the two shares the place.
    ui->bbNext->setDefault(!finished);
    ui->bbFinish->setDefault(finished);
    if (finished)
        ui->bbFinish->setFocus();
}

void TDownloadWizard::ShowSamplesReceived() {
    const uint32_t count = Conversation.SamplesReceived();
    if (count == SamplesShown)
        return;
    SamplesShown = count;
    ui->lSamplesReceived->setText(tr("Samples received: %1").arg(count));
}

void TDownloadWizard::ShowResults() {
    ui->lePESSerialNo->setText(Data.SerialNoText());
    ui->leTestDuration->setText(TestDurationText(Data));
    ui->leNoOfSamples->setText(QString::number(Data.SampleCount()));
    ui->lNoData->setVisible(Data.SampleCount() == 0);
}

void TDownloadWizard::EnterState(TState state) {
    FState = state;
    QWidget* page = ui->tsSelectSerialPort;
    switch (state) {
    case TState::SelectPort:
        break;
    case TState::WaitingForPrompt:
        page = ui->tsWaitingForConnection;
        break;
    case TState::Downloading:
        page = ui->tsDownloading;
        break;
    case TState::Finished:
        page = ui->tsFinished;
        break;
    }
    ui->pcWizard->setCurrentWidget(page);
    UpdateButtons();
}

void TDownloadWizard::StopLine() {
    PumpAgain.stop();
    AnswerSilence.stop();
    if (IncomingDataNotifier)
        IncomingDataNotifier->setEnabled(false);
    ComPort.ClosePort();
}

void TDownloadWizard::Pump() {
    if (FState != TState::WaitingForPrompt && FState != TState::Downloading)
        return; // a late notification after the line was stopped
    // Reset before reading: input that lands after the reads sets it again and wakes the
    // notifier, so no byte is left waiting while the wizard sleeps.
    IncomingData.Reset();
    const TSensorPump::TOutcome outcome = SensorPump.Pump(BytesBetweenEventTurns);
    // Only an answer that grows beyond what came before counts: a prompt sent again is no
    // answer (its bytes are taken back once it is whole).
    if (FState == TState::Downloading && Conversation.AnswerBytes() > AnswerBytesSeen) {
        AnswerBytesSeen = Conversation.AnswerBytes();
        AnswerSilence.start(AnswerSilenceMs);
    }
    switch (outcome.Result) {
    case TResult::NeedMore:
        ShowSamplesReceived();
        // During a burst the user interface gets a turn between slices without sleeping.
        if (!outcome.Drained)
            PumpAgain.start();
        return;
    case TResult::SendCommand:
        ComPort.WriteString(TSensorConversation::Command);
        AnswerBytesSeen = 0;
        SamplesShown = UINT32_MAX;
        ShowSamplesReceived();
        EnterState(TState::Downloading);
        AnswerSilence.start(AnswerSilenceMs);
        // The answer may already be waiting behind the prompt.
        PumpAgain.start();
        return;
    case TResult::Finished:
        // Bytes the sensor sends after the closing CR are not read.
        StopLine();
        ShowSamplesReceived();
        Data.SetDownloadTime();
        EnterState(TState::Finished);
        ShowResults();
        return;
    case TResult::InvalidData:
        DownloadFailed(InvalidDataMessage());
        return;
    case TResult::InputLost:
        DownloadFailed(InputLostMessage());
        return;
    case TResult::OutOfMemory: {
        const uint32_t samples = Conversation.SamplesReceived();
        Data.Clear(); // the memory goes back before the message is shown
        DownloadFailed(DownloadNoMemoryMessage(samples));
        return;
    }
    case TResult::ConnectionLost:
        ConnectionLost();
        return;
    }
}

void TDownloadWizard::bbNextClick() {
    if (FState != TState::SelectPort)
        return;
    const int index = ui->cbSerialPort->currentIndex();
    if (index < 0) {
        WizardMessageBox(tr("Please select a serial port."), mb::OK | mb::IconInformation);
        ui->cbSerialPort->setFocus();
        return;
    }
    ComPort.DevicePath = ComPortDevicePath(static_cast<uint32_t>(index + 1)).toLocal8Bit().toStdString();
    if (const TPortResult opened = ComPort.OpenPort(); !opened) {
        WizardMessageBox(OpenPortFailureMessage(ComPortName(static_cast<uint32_t>(index + 1)),
                                                QString::fromStdString(ComPort.DevicePath), opened.Error),
                         mb::OK | mb::IconError);
        ui->cbSerialPort->setFocus();
        return;
    }
    SaveSerialPort(index);

    SensorPump.Start();
    EnterState(TState::WaitingForPrompt);
    if (IncomingDataNotifier)
        IncomingDataNotifier->setEnabled(true);
    // A first look at once: the prompt may have come while the port was being opened.
    PumpAgain.start();
}

void TDownloadWizard::bbBackClick() {
    if (FState != TState::WaitingForPrompt)
        return;
    StopLine();
    EnterState(TState::SelectPort);
    ui->cbSerialPort->setFocus();
}

void TDownloadWizard::bbCancelClick() {
    // From any page, also in the middle of an answer: nothing of it is kept.
    done(QDialog::Rejected);
}

void TDownloadWizard::bbFinishClick() {
    if (FState != TState::Finished)
        return;
    done(QDialog::Accepted);
}

TTarvixData TDownloadWizard::TakeDownloadedData() {
    TTarvixData taken = std::move(Data);
    Data.Clear();
    return taken;
}

void TDownloadWizard::reject() {
    bbCancelClick();
}

void TDownloadWizard::done(int result) {
    // Whoever ends the wizard (a button, Esc, the window manager, the program), the line
    // stops first, so no notification reaches a closed wizard.
    StopLine();
    FState = TState::SelectPort;
    QDialog::done(result);
    FormClose(result == QDialog::Accepted);
}

void TDownloadWizard::FormClose(bool accepted) {
    ComPort.ClosePort();
    // An accepted test waits for the caller to take it.
    if (!accepted)
        Data.Clear();
}

void TDownloadWizard::DownloadFailed(const QString& message) {
    StopLine();
    WizardMessageBox(message, mb::OK | mb::IconError);
    done(QDialog::Rejected);
}

void TDownloadWizard::SensorFellSilent() {
    if (FState != TState::Downloading)
        return;
    const QString port = ComPortName(static_cast<uint32_t>(ui->cbSerialPort->currentIndex() + 1));
    const QString seconds = QString::number(AnswerSilenceMs / 1000.0);
    DownloadFailed(Conversation.AnswerBytes() == 0 ? NoAnswerMessage(port, seconds)
                                                   : SilentSensorMessage(port, seconds));
}

void TDownloadWizard::ConnectionLost() {
    const uint32_t code = SensorPump.LineError();
    StopLine();
    WizardMessageBox(
        ConnectionLostMessage(ComPortName(static_cast<uint32_t>(ui->cbSerialPort->currentIndex() + 1)), code),
        mb::OK | mb::IconError);
    done(QDialog::Rejected);
}
