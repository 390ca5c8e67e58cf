// The start screen's way into the archive, Compare and the sensor register (buttons under the
// logo, as well as the popup menu), and the Sensor Register window the main window owns.
#include "forms/ArchiveForm.h"
#include "forms/MainForm.h"
#include "forms/SensorRegisterForm.h"
#include "ui_MainForm.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

void TMain::SetUpStartScreen() {
    acSensorRegister = new QAction(tr("Sensor Register\u2026"), this);
    acSensorRegister->setObjectName(QStringLiteral("acSensorRegister"));
    for (QMenu* menu : {pmGraph, pmDataTable, pmStart})
        menu->addAction(acSensorRegister);
    connect(acSensorRegister, &QAction::triggered, this, [this] { OpenSensorRegister(); });

    // Alt with the underlined letter; the window's own buttons hold D, O, S, E, P, A and N.
    StartButtons = new QWidget(ui->pNoData);
    StartButtons->setObjectName(QStringLiteral("pStartButtons"));
    auto* row = new QHBoxLayout(StartButtons);
    row->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, QString> buttons[] = {{"bbStartArchive", tr("A&rchive\u2026")},
                                                       {"bbStartCompare", tr("&Compare Tests\u2026")},
                                                       {"bbStartSensors", tr("Sensor Re&gister\u2026")}};
    for (const auto& [name, text] : buttons) {
        auto* button = new QPushButton(text, StartButtons);
        button->setObjectName(QLatin1String(name));
        row->addWidget(button);
    }
    connect(StartButtons->findChild<QPushButton*>(QStringLiteral("bbStartArchive")), &QPushButton::clicked,
            this, [this] { OpenArchiveWindow(); });
    connect(StartButtons->findChild<QPushButton*>(QStringLiteral("bbStartCompare")), &QPushButton::clicked,
            this, &TMain::CompareTestsClick);
    connect(StartButtons->findChild<QPushButton*>(QStringLiteral("bbStartSensors")), &QPushButton::clicked,
            this, [this] { OpenSensorRegister(); });
}

void TMain::PlaceStartButtons() {
    if (!StartButtons)
        return;
    const QWidget& panel = *ui->pNoData;
    const QWidget& logo = *ui->iKelmorLogo;
    StartButtons->adjustSize();
    const QSize size = StartButtons->sizeHint();
    // Under the logo; on a panel too low for both, at its foot.
    const int margin = size.height() / 2;
    const int under = logo.geometry().bottom() + margin;
    const int y = std::max(0, std::min(under, panel.height() - size.height() - margin));
    StartButtons->setGeometry((panel.width() - size.width()) / 2, y, size.width(), size.height());
}

TSensorRegisterForm& TMain::OpenSensorRegister() {
    if (!SensorRegisterForm) {
        SensorRegisterForm = new TSensorRegisterForm(Archive(), this);
        SensorRegisterForm->setAttribute(Qt::WA_DeleteOnClose);
        CentreOnWindow(*SensorRegisterForm);
        connect(SensorRegisterForm, &TSensorRegisterForm::Changed, this, [this] {
            LookUpCalibration();
            if (ArchiveForm)
                ArchiveForm->Refresh();
        });
    }
    SensorRegisterForm->show();
    SensorRegisterForm->raise();
    SensorRegisterForm->activateWindow();
    return *SensorRegisterForm;
}

TSensorRegisterForm* TMain::SensorRegisterWindow() const {
    return SensorRegisterForm;
}
