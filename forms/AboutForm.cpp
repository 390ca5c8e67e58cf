// The about box: texts set on every showing, the link opened through the opener program.
#include "forms/AboutForm.h"
#include "ui_AboutForm.h"

#include "data/Messages.h"
#include "forms/Dialogs.h"
#include "forms/Resources.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QStandardPaths>

namespace {

const QString VersionNumber = QStringLiteral("1.10.0000");
constexpr int OpenerSucceeded = 42; // any shell-execute result above 32

// xdg-open's exit statuses.
constexpr int XdgFileNotFound = 2;
constexpr int XdgToolNotFound = 3;

// The opener a failed run tried and how it ended, for the line under the message.
QString OpenerTried(const QProcess& process) {
    const QString program = process.program();
    const QString found = QStandardPaths::findExecutable(program);
    const QString opener = found.isEmpty() ? program : found;
    //: %1 is the program that opens web links (xdg-open).
    if (process.error() == QProcess::FailedToStart)
        return TAbout::tr("tried the opener \"%1\", which could not be started").arg(opener);
    if (process.exitStatus() == QProcess::CrashExit)
        return TAbout::tr("tried the opener \"%1\", which crashed").arg(opener);
    return TAbout::tr("tried the opener \"%1\", which ended with exit status %2")
        .arg(opener, QString::number(process.exitCode()));
}

} // namespace

TAbout::TAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TAbout>()) {
    InitTarvixResources();
    ui->setupUi(this);

    ui->Image1->setPixmap(TarvixWindowIcon().pixmap(32, 32));
    ui->Image1->setAttribute(Qt::WA_TranslucentBackground);
    ui->iKelmorLogo->setPixmap(KelmorLogoPixmap(ui->iKelmorLogo->size(), devicePixelRatioF()));
    ui->iKelmorLogo->setAttribute(Qt::WA_TranslucentBackground);
    ui->bbOK->setIcon(GlyphIcon(TGlyph::OK));
    ui->bbOK->setIconSize(QSize(24, 24));

    // The link: the system's link colour, underlined, the hand cursor.
    ui->lWebSiteLink->setText(QString::fromLatin1(KelmorWebSite));
    ui->lWebSiteLink->setForegroundRole(QPalette::Link);
    QFont link = ui->lWebSiteLink->font();
    link.setUnderline(true);
    ui->lWebSiteLink->setFont(link);
    ui->lWebSiteLink->setWordWrap(false);
    ui->lWebSiteLink->installEventFilter(this);
    // The texts are those of every showing: sized for them once, here.
    FormShow();
    FitDialogSize(*this, QSize(369, 153));

    const QByteArray opener = qgetenv("TARVIX_URL_OPENER");
    UrlOpener = opener.isEmpty() ? QStringLiteral("xdg-open") : QString::fromLocal8Bit(opener);

    connect(ui->bbOK, &QPushButton::clicked, this, &QDialog::accept);
}

TAbout::~TAbout() {
    // An opener still running (a browser started in the foreground) must outlive the program:
    // a QProcess would kill it when destroyed, so such runs are let go on purpose.
    for (std::unique_ptr<QProcess>& process : Openers) {
        if (process->state() != QProcess::NotRunning) {
            process->disconnect(this);
            (void)process.release();
        }
    }
}

void TAbout::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TAbout::FormShow() {
    ui->lAppTitle->setText(QString::fromLatin1(ApplicationTitleText));
    ui->lAppVersion->setText(tr("Version %1").arg(VersionNumber));
}

void TAbout::reject() {
    accept();
}

bool TAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->lWebSiteLink && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        ui->lWebSiteLink->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        lWebSiteLinkClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAbout::lWebSiteLinkClick() {
    auto owned = std::make_unique<QProcess>();
    QProcess* process = owned.get();
    Openers.push_back(std::move(owned));
    // Outcomes arrive from the event loop: the box stays responsive while the opener runs.
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // a crash or a failed read is reported by finished()
        const QString program = process->program();
        const bool exists = QFileInfo::exists(program) || !QStandardPaths::findExecutable(program).isEmpty();
        OpenerDone(process, OpenerResult(false, exists, QProcess::NormalExit, 0));
    });
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        OpenerDone(process, OpenerResult(true, true, status, exitCode));
    });
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(UrlOpener, {ui->lWebSiteLink->text()});
}

void TAbout::OpenerDone(QProcess* process, int result) {
    const QString tried = result <= 32 ? OpenerTried(*process) : QString();
    // Keep the finished run alive until the event loop is done with it.
    for (auto it = Openers.begin(); it != Openers.end(); ++it) {
        if (it->get() == process) {
            it->release()->deleteLater();
            Openers.erase(it);
            break;
        }
    }
    if (result <= 32)
        ApplicationMessageBox(this, WithReason(LinkFailureMessage(result), tried), mb::OK | mb::IconError);
    emit LinkOpenFinished(result);
}

int TAbout::OpenerResult(bool started, bool openerExists, QProcess::ExitStatus status, int exitCode) {
    // No opener at all means no program for web addresses, not a missing file.
    if (!started)
        return openerExists ? 5 : 31;
    if (status != QProcess::NormalExit)
        return -1;
    switch (exitCode) {
    case 0:
        return OpenerSucceeded;
    case XdgFileNotFound:
        return 2;
    case XdgToolNotFound:
        return 31;
    default:
        return -1;
    }
}

QString TAbout::LinkFailureMessage(int result) {
    const char* reason = QT_TRANSLATE_NOOP("TAbout", "Unknown error.");
    switch (result) {
    case 0:
        reason = QT_TRANSLATE_NOOP("TAbout", "The operating system is out of memory or resources.");
        break;
    case 2:
        reason = QT_TRANSLATE_NOOP("TAbout", "The specified file was not found.");
        break;
    case 3:
        reason = QT_TRANSLATE_NOOP("TAbout", "The specified path was not found.");
        break;
    case 5:
        reason = QT_TRANSLATE_NOOP("TAbout", "The operating system denied access to the specified file.");
        break;
    case 8:
        reason = QT_TRANSLATE_NOOP("TAbout", "There was not enough memory to complete the operation.");
        break;
    case 11:
        reason = QT_TRANSLATE_NOOP(
            "TAbout", "The .exe file is invalid (non-Microsoft Win32 .exe or error in .exe image).");
        break;
    case 26:
        reason = QT_TRANSLATE_NOOP("TAbout", "A sharing violation occurred.");
        break;
    case 27:
        reason = QT_TRANSLATE_NOOP("TAbout", "The file name association is incomplete or invalid.");
        break;
    case 28:
        reason = QT_TRANSLATE_NOOP(
            "TAbout", "The DDE transaction could not be completed because the request timed out.");
        break;
    case 29:
        reason = QT_TRANSLATE_NOOP("TAbout", "The DDE transaction failed.");
        break;
    case 30:
        reason = QT_TRANSLATE_NOOP(
            "TAbout", "The Dynamic Data Exchange (DDE) transaction could not be completed because other DDE "
                      "transactions were being processed.");
        break;
    case 31:
        reason = QT_TRANSLATE_NOOP("TAbout",
                                   "There is no application associated with the given file name extension.");
        break;
    case 32:
        reason = QT_TRANSLATE_NOOP("TAbout", "The specified DLL was not found.");
        break;
    default:
        break;
    }
    //: %1 is the reason.
    return tr("Failed to open web site link: %1").arg(tr(reason));
}
