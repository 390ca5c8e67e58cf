#include "forms/DownloadWizardForm.h"
#include "ui_DownloadWizardForm.h"

#include "forms/Dialogs.h"
#include "sensor/DownloadMessages.h"
#include "forms/Forms.h"
#include "forms/MainForm.h"
#include "data/Registrysettings.h"
#include "sensor/ComPortTable.h"
#include "forms/Resources.h"
#include "toolkit/Toolkit.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QLabel>
#include <QShowEvent>
#include <QSocketNotifier>
#include <algorithm>

namespace {

using TResult = TSensorPump::TResult;

// During a burst of input the user interface still gets a turn every this many bytes.
constexpr unsigned BytesBetweenEventTurns = 512;

} // namespace

TDownloadWizard::TDownloadWizard(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TDownloadWizard>()) {
    InitTarvixResources();
    ui->setupUi(this);
    // The pages are laid out for Tahoma of 11 pixels; without it a condensed face keeps the
    // long step texts inside their labels.
    QFont face = font();
    const QStringList families = QFontDatabase::families();
    if (families.contains(QStringLiteral("Tahoma"))) {
        face.setFamily(QStringLiteral("Tahoma"));
    } else if (families.contains(QStringLiteral("DejaVu Sans Condensed"))) {
        face.setFamily(QStringLiteral("DejaVu Sans Condensed"));
    } else {
        face.setStretch(QFont::SemiCondensed);
    }
    face.setPixelSize(11);
    setFont(face);
    // A wider face than the layout's may need another line: grow the label rather than cut
    // the user's instructions short (there is room below each of them).
    for (QLabel* label : ui->pcWizard->findChildren<QLabel*>()) {
        if (!label->wordWrap())
            continue;
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            label->resize(label->width(), needed);
    }
    setFixedSize(size());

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

    // The sensor's line (9600 baud, 8N1, no flow control) is the port component's default.
    ComPort.SetIncomingDataEvent(&IncomingData);

    if (IncomingData.IsValid()) {
        IncomingDataNotifier = new QSocketNotifier(IncomingData.Fd(), QSocketNotifier::Read, this);
        // Resetting here keeps a set event from waking every event loop over and over; the
        // waiting loop reads the port after each turn of the loop anyway.
        connect(IncomingDataNotifier, &QSocketNotifier::activated, this, [this] { IncomingData.Reset(); });
    }
    ConnectEvents();
}

TDownloadWizard::~TDownloadWizard() {
    ComPort.ClosePort();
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
    if (!parentWidget() && Main) {
        // Centred on the main window, as a child dialog would be.
        const QRect owner = Main->frameGeometry();
        move(owner.center() - QPoint(width() / 2, height() / 2));
    }
    FormShow();
}

void TDownloadWizard::FormShow() {
    ResetWizard();
}

void TDownloadWizard::ResetWizard() {
    Data.Clear();
    Conversation.Reset();
    const int count = ui->cbSerialPort->count();
    // Each item shows, as its tooltip, the device it stands for on this computer.
    for (int i = 0; i < count; ++i)
        ui->cbSerialPort->setItemData(i, ComPortDevicePath(static_cast<uint32_t>(i + 1)), Qt::ToolTipRole);
    const int index = std::clamp<int>(LoadSerialPort(), 0, count - 1);
    ui->cbSerialPort->setCurrentIndex(index);
    ui->cbSerialPort->setToolTip(ui->cbSerialPort->itemData(index, Qt::ToolTipRole).toString());
    SetActivePage(ui->tsSelectSerialPort);
    UpdateButtons();
    ui->cbSerialPort->setFocus();
}

void TDownloadWizard::SetActivePage(QWidget* page) {
    ui->pcWizard->setCurrentWidget(page);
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
    ui->lSamplesReceived->setText(QStringLiteral("Samples received: %1").arg(count));
}

void TDownloadWizard::ShowResults() {
    ui->lePESSerialNo->setText(Data.SerialNoText());
    ui->leTestDuration->setText(TestDurationText(Data));
    ui->leNoOfSamples->setText(QString::number(Data.SampleCount()));
    ui->lNoData->setVisible(Data.SampleCount() == 0);
}

std::optional<TSensorPump::TResult>
TDownloadWizard::WaitForSensor(const std::function<bool()>& stopRequested) {
    for (;;) {
        // Reset before reading: input that lands after the reads sets it again and wakes the
        // wait below, so no byte is left waiting while we sleep.
        IncomingData.Reset();
        const TSensorPump::TOutcome outcome = Pump.Pump(BytesBetweenEventTurns);
        if (outcome.Result != TSensorPump::TResult::NeedMore)
            return outcome.Result;
        ShowSamplesReceived();
        if (stopRequested())
            return std::nullopt;
        // During a burst the user interface gets a turn without sleeping.
        QCoreApplication::processEvents(outcome.Drained ? QEventLoop::WaitForMoreEvents
                                                        : QEventLoop::AllEvents);
        if (stopRequested())
            return std::nullopt;
    }
}

void TDownloadWizard::bbNextClick() {
    if (Running || ui->pcWizard->currentWidget() != ui->tsSelectSerialPort)
        return;
    const int index = ui->cbSerialPort->currentIndex();
    if (index < 0) {
        WizardMessageBox(QStringLiteral("Please select a serial port."), mb::OK | mb::IconInformation);
        ui->cbSerialPort->setFocus();
        return;
    }
    ComPort.DevicePath = ComPortDevicePath(static_cast<uint32_t>(index + 1)).toLocal8Bit().toStdString();
    if (!ComPort.OpenPort()) {
        WizardMessageBox(OpenPortFailureMessage(ui->cbSerialPort->itemText(index)), mb::OK | mb::IconError);
        ui->cbSerialPort->setFocus();
        return;
    }
    SaveSerialPort(index);

    CancelFlag = false;
    BackFlag = false;
    Running = true;
    Pump.Start();
    SetActivePage(ui->tsWaitingForConnection);
    UpdateButtons();
    QCoreApplication::processEvents();

    // Wait for the prompt; Cancel and Back only raise their flags meanwhile.
    const std::optional<TResult> prompt = WaitForSensor([this] { return CancelFlag || BackFlag; });
    if (prompt == TResult::ConnectionLost) {
        ConnectionLost();
        return;
    }
    if (!prompt || CancelFlag || BackFlag) {
        ComPort.ClosePort();
        Running = false;
        if (CancelFlag) {
            done(QDialog::Rejected);
        } else {
            SetActivePage(ui->tsSelectSerialPort);
            UpdateButtons();
            ui->cbSerialPort->setFocus();
        }
        return;
    }

    ComPort.WriteString(TSensorConversation::Command);
    AbortFlag = false;
    SamplesShown = UINT32_MAX;
    ShowSamplesReceived();
    SetActivePage(ui->tsDownloading);
    UpdateButtons();
    QCoreApplication::processEvents();

    const std::optional<TResult> answer = WaitForSensor([this] { return AbortFlag; });
    if (!answer) {
        ComPort.ClosePort();
        Running = false;
        done(QDialog::Rejected);
        return;
    }
    if (answer == TResult::ConnectionLost) {
        ConnectionLost();
        return;
    }
    if (answer != TResult::Finished) {
        InvalidDataReceived();
        return;
    }

    // Bytes the sensor sends after the closing CR are not read.
    ComPort.ClosePort();
    Running = false;
    ShowSamplesReceived();
    Data.SetDownloadTime();
    SetActivePage(ui->tsFinished);
    UpdateButtons();
    ShowResults();
}

void TDownloadWizard::bbBackClick() {
    if (ui->pcWizard->currentWidget() == ui->tsWaitingForConnection)
        BackFlag = true;
}

void TDownloadWizard::bbCancelClick() {
    QWidget* page = ui->pcWizard->currentWidget();
    if (Running && page == ui->tsWaitingForConnection) {
        CancelFlag = true;
    } else if (Running && page == ui->tsDownloading) {
        AbortFlag = true;
    } else if (!Running) {
        done(QDialog::Rejected);
    }
}

void TDownloadWizard::bbFinishClick() {
    if (Running || ui->pcWizard->currentWidget() != ui->tsFinished)
        return;
    // The copy comes first: closing clears the wizard's record.
    if (Main)
        Main->TestData = Data;
    done(QDialog::Accepted);
}

void TDownloadWizard::reject() {
    bbCancelClick();
}

void TDownloadWizard::done(int result) {
    if (Running) {
        // Closed from outside while the loops run: they end at their next turn and close.
        CancelFlag = true;
        AbortFlag = true;
        return;
    }
    QDialog::done(result);
    FormClose();
}

void TDownloadWizard::FormClose() {
    ComPort.ClosePort();
    Data.Clear();
}

void TDownloadWizard::InvalidDataReceived() {
    ComPort.ClosePort();
    Running = false;
    WizardMessageBox(InvalidDataMessage(), mb::OK | mb::IconError);
    done(QDialog::Rejected);
}

void TDownloadWizard::ConnectionLost() {
    const uint32_t code = Pump.LineError();
    ComPort.ClosePort();
    Running = false;
    WizardMessageBox(ConnectionLostMessage(ui->cbSerialPort->currentText(), code), mb::OK | mb::IconError);
    done(QDialog::Rejected);
}
