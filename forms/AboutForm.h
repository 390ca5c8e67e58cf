#pragma once
// The about box: the program's title and version, the maker's notice and logo, and a link
// that opens the maker's web site in the user's browser. The link is opened by an opener
// program (xdg-open, or TARVIX_URL_OPENER), run without blocking; its failure is told to the
// user with the reason of the classic shell-execute result it comes nearest to.

#include <QDialog>
#include <QProcess>
#include <QString>
#include <memory>
#include <vector>

namespace Ui {
class TAbout;
}

class TAbout : public QDialog {
    Q_OBJECT
public:
    explicit TAbout(QWidget* parent = nullptr);
    ~TAbout() override;

    // The program that opens the link, called with the address as its one argument; the
    // environment variable TARVIX_URL_OPENER overrides the default "xdg-open".
    QString UrlOpener;

    // Event handlers, named after the control and the event.
    void FormShow();
    void lWebSiteLinkClick();

    // "Failed to open web site link: " and the reason for a shell-execute result (32 or less).
    static QString LinkFailureMessage(int result);
    // The shell-execute result an opener run comes nearest to: above 32 when the opener
    // succeeded; 2 when it is missing, 5 when it may not be run, 31 when there is no program
    // for web addresses, -1 (an unknown error) for anything else.
    static int OpenerResult(bool started, bool openerExists, QProcess::ExitStatus status, int exitCode);

signals:
    // Emitted when the opener's outcome is known (after any message), with OpenerResult.
    void LinkOpenFinished(int result);

public slots:
    // Esc and the window's close button close the box like OK.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenerDone(QProcess* process, int result);
    std::unique_ptr<Ui::TAbout> ui;
    std::vector<std::unique_ptr<QProcess>> Openers; // runs not finished yet
};
