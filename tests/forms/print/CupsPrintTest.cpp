// The print dialog against a real print system: a private CUPS server (started here, stopped
// by its process at the end) with cups-pdf queues. The dialog lists the server's printers,
// follows the user's choice and the set-up, and the report printed to a queue comes out as
// a PDF file of cups-pdf's. Skipped with a message where CUPS or cups-pdf is not installed.

#include "PrintSupport.h"
#include "support/PdfCheck.h"
#include "support/QtTestMain.h"
#include "support/ScriptedDialogs.h"
#include "support/ServerGroup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Cupsd = QStringLiteral("/usr/sbin/cupsd");
const QString Backend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString Ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

// Waits, in the event loop, until `done` holds or `ms` pass; `done` is asked again whenever
// something in `folder` changes.
bool WaitForFolder(const QString& folder, int ms, const std::function<bool()>& done) {
    if (done())
        return true;
    QFileSystemWatcher watcher{QStringList{folder}};
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto check = [&] {
        for (const QString& file : QDir(folder).entryList(QDir::Files))
            watcher.addPath(QDir(folder).filePath(file)); // growing files too
        if (done())
            loop.quit();
    };
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &loop, check);
    QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, &loop, check);
    timeout.start(ms);
    check();
    if (!done())
        loop.exec();
    return done();
}

// A folder of the user's that the test needs: made if missing and removed again if then empty;
// one that was there gets its time stamps back, so it is left as it was.
struct TMadeFolder {
    QString Path;
    bool Made = false;
    struct stat Before {};
    explicit TMadeFolder(const QString& path) : Path(path) {
        Made = ::stat(QFile::encodeName(path).constData(), &Before) != 0;
        if (Made)
            QDir().mkpath(path);
    }
    ~TMadeFolder() {
        if (Made) {
            QDir().rmdir(Path); // only when empty: never anything the test did not make
            return;
        }
        const timespec times[2] = {Before.st_atim, Before.st_mtim};
        ::utimensat(AT_FDCWD, QFile::encodeName(Path).constData(), times, 0);
    }
    bool Exists() const { return QFileInfo(Path).isDir(); }
};

struct TRemoveAtEnd {
    const QString& Path;
    ~TRemoveAtEnd() {
        if (!Path.isEmpty())
            QFile::remove(Path);
    }
};

// One private CUPS server per test process, started before the first test and stopped
// after the last one.
class TCupsServer : public testing::Environment {
public:
    void SetUp() override {
        for (const QString& path : {Cupsd, Backend, Ppd})
            if (!QFile::exists(path))
                Missing += path + QLatin1Char(' ');
        if (QStandardPaths::findExecutable("lpadmin").isEmpty())
            Missing += QStringLiteral("lpadmin");
        if (!Missing.isEmpty())
            return;
        // The scheduler's filters run as its unprivileged user: they must reach the spool.
        QFile::setPermissions(Root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                               QFile::ExeOther);
        const QString root = Root.path();
        for (const char* sub : {"spool/tmp", "state", "cache", "log"})
            QDir(root).mkpath(sub);
        // Job files are kept, so a test can read the document the queue received.
        Write(root + "/cupsd.conf",
              QStringLiteral("Listen %1/cups.sock\nLogLevel warn\nBrowsing Off\n"
                             "WebInterface No\nDefaultAuthType None\n"
                             "PreserveJobFiles Yes\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                  .arg(root));
        Write(root + "/cups-files.conf",
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nStateDir %1/state\n"
                             "CacheDir %1/cache\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                             "PageLog %1/log/page_log\nSystemGroup root\n")
                  .arg(root));
        Server.setProcessChannelMode(QProcess::ForwardedChannels);
        Server.setProgram(Cupsd);
        Server.setArguments({"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
        // Its own process group: its filters and backends end with it.
        if (!server_group::StartInOwnGroup(Server) ||
            !WaitForFolder(root, 20000, [&] { return QFile::exists(root + "/cups.sock"); })) {
            Missing = QStringLiteral("a running cupsd (see %1/log/error_log)").arg(root);
            return;
        }
        // Every print call of this process goes to the private server.
        qputenv("CUPS_SERVER", (root + "/cups.sock").toLocal8Bit());
        AddQueue("CUPS-PDF");
        AddQueue("CUPS-PDF-2");
        RunProgram("lpadmin", {"-d", "CUPS-PDF"});
    }

    void TearDown() override { server_group::StopProcess(Server, 10000); }

    static bool AddQueue(const QString& name) {
        const TProgramRun r = RunProgram("lpadmin", {"-p", name, "-E", "-v", "cups-pdf:/", "-P", Ppd});
        EXPECT_EQ(r.Exit, 0) << r.Err.toStdString();
        return r.Exit == 0;
    }
    static void Write(const QString& path, const QString& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }

    static inline QString Missing;
    static inline QTemporaryDir Root;
    QProcess Server;
};

class CupsPrint : public testing::Test {
protected:
    void SetUp() override {
        if (!TCupsServer::Missing.isEmpty())
            GTEST_SKIP() << "CUPS not available here, missing: " << TCupsServer::Missing.toStdString();
        Dialogs = std::make_unique<TScriptedDialogsScope>(); // an unexpected dialog fails, never blocks
        CreateForms();
    }
    void TearDown() override {
        DestroyForms();
        Dialogs.reset();
    }

    static QStringList Listed() {
        QStringList names;
        for (int i = 0; i < Print->PrinterList().count(); ++i)
            names << Print->PrinterList().itemText(i);
        return names;
    }
    static void ShowAndClose() {
        Print->show();
        Print->reject();
    }

    std::unique_ptr<TScriptedDialogsScope> Dialogs;
};

TEST_F(CupsPrint, DialogListsTheSystemsPrintersAfreshOnEveryShowing) {
    ShowAndClose();
    EXPECT_EQ(Listed(), (QStringList{"CUPS-PDF", "CUPS-PDF-2", "PDF file"}));
    EXPECT_EQ(Print->PrinterList().currentText(), "CUPS-PDF"); // the system's default
    ASSERT_TRUE(TCupsServer::AddQueue("CUPS-PDF-3"));
    ShowAndClose();
    EXPECT_EQ(Listed(), (QStringList{"CUPS-PDF", "CUPS-PDF-2", "CUPS-PDF-3", "PDF file"}));
    RunProgram("lpadmin", {"-x", "CUPS-PDF-3"});
    ShowAndClose();
    EXPECT_EQ(Listed(), (QStringList{"CUPS-PDF", "CUPS-PDF-2", "PDF file"}));
}

TEST_F(CupsPrint, ChosenPrinterIsUsedAndShownSelectedNextTime) {
    Print->show();
    Print->PrinterList().setFocus();
    QTest::keyClick(&Print->PrinterList(), Qt::Key_Down); // the user picks the next printer
    EXPECT_EQ(Print->Printer().printerName(), "CUPS-PDF-2");
    Print->reject();
    ShowAndClose();
    EXPECT_EQ(Print->PrinterList().currentText(), "CUPS-PDF-2");
}

struct TSetupCase {
    const char* Name;
    bool Confirm;
    bool ToFile; // the set-up chooses printing to a file
    QString Listed;
    QString Printer; // the printer object's printer afterwards
};

class CupsSetup : public CupsPrint, public testing::WithParamInterface<TSetupCase> {};

TEST_P(CupsSetup, SetupChoiceShowsInTheListOnlyWhenConfirmed) {
    const TSetupCase& c = GetParam();
    ShowAndClose();
    ASSERT_EQ(Print->PrinterList().currentText(), "CUPS-PDF");
    (*Dialogs)->ExpectPrinterSetup([&](QPrinter& printer) {
        if (!c.Confirm)
            return false; // a cancelled set-up changes nothing
        if (c.ToFile)
            printer.setOutputFileName("/tmp/chosen-in-setup.pdf");
        else
            printer.setPrinterName("CUPS-PDF-2");
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    Print->findChild<QPushButton*>("bbPrinterSetup")->click();
    EXPECT_EQ(Print->PrinterList().currentText(), c.Listed);
    EXPECT_EQ(Print->Printer().printerName(), c.Printer);
    EXPECT_EQ(Print->Printer().outputFormat(), QPrinter::NativeFormat)
        << "the printer never writes a file itself";
    EXPECT_EQ(Print->Printer().pageLayout().orientation(),
              c.Confirm ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (c.ToFile) {
        EXPECT_EQ(Print->PdfDialog.FileName, "/tmp/chosen-in-setup.pdf") << "proposed when Print asks";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Print, CupsSetup,
    testing::Values(TSetupCase{"ConfirmedSetupSelectsItsPrinter", true, false, "CUPS-PDF-2", "CUPS-PDF-2"},
                    TSetupCase{"CancelledSetupLeavesTheList", false, false, "CUPS-PDF", "CUPS-PDF"},
                    TSetupCase{"FileChosenInTheSetupSelectsThePdfFileEntry", true, true, "PDF file",
                               "CUPS-PDF"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CupsPrint, ReportPrintedToTheQueueComesOutAsAPdfFile) {
    if (!HavePdfTools())
        GTEST_SKIP() << "pdfinfo or pdftotext missing (poppler-utils)";
    ShowTest(45);
    // cups-pdf writes into the PDF folder of the account's home, whatever HOME says, and names
    // the file after the job's title: a title of this run alone finds our file, and only what
    // this test made is removed again.
    const QString token =
        QStringLiteral("tarvix-print-%1-%2").arg(::getpid()).arg(QDateTime::currentMSecsSinceEpoch());
    Main->UpdateCaption(QStringLiteral("/nowhere/%1.PED").arg(token));
    const TMadeFolder out(QString::fromLocal8Bit(getpwuid(getuid())->pw_dir) + "/PDF");
    ASSERT_TRUE(out.Exists()) << out.Path.toStdString();
    server_group::WillMakeOutside(out.Path + QStringLiteral("/*") + token + QStringLiteral("*.pdf"));
    Print->show();
    ASSERT_EQ(Print->PrinterList().currentText(), "CUPS-PDF");
    // A file chosen in the set-up, then the printer chosen again in the list: the report goes
    // to the printer the list shows, and the file is never written.
    const QString file = TCupsServer::Root.filePath("chosen-in-setup.pdf");
    (*Dialogs)->ExpectPrinterSetup([&](QPrinter& printer) {
        printer.setOutputFileName(file);
        return true;
    });
    Print->findChild<QPushButton*>("bbPrinterSetup")->click();
    ASSERT_EQ(Print->PrinterList().currentText(), "PDF file");
    Print->PrinterList().setCurrentIndex(0);
    Print->cbPrinterListSelect(0);
    Print->findChild<QPushButton*>("bbPrint")->click();
    EXPECT_EQ(Print->result(), QDialog::Accepted);
    EXPECT_FALSE(Print->isVisible());

    QString printed;
    const bool arrived = WaitForFolder(out.Path, 90000, [&] {
        for (const QString& name : QDir(out.Path).entryList({"*" + token + "*.pdf"}, QDir::Files))
            if (ReadPdfInfo(QDir(out.Path).filePath(name)).Pages > 0) {
                printed = QDir(out.Path).filePath(name);
                return true;
            }
        return false;
    });
    const TRemoveAtEnd ours{printed};
    ASSERT_TRUE(arrived) << "no PDF named after " << token.toStdString() << " in " << out.Path.toStdString();
    // cups-pdf draws the text as outlines; the document the queue received carries it.
    const QString spool = TCupsServer::Root.path() + "/spool";
    const QStringList documents = QDir(spool).entryList({"d*-001"}, QDir::Files, QDir::Time);
    ASSERT_FALSE(documents.isEmpty()) << "no job document in " << spool.toStdString();
    const QString received = QDir(spool).filePath(documents.first());
    const TPdfInfo sent = ReadPdfInfo(received);
    EXPECT_EQ(ReadPdfInfo(printed).Pages, sent.Pages);
    const QString text = ReadPdfPages(received).join('\n');
    EXPECT_TRUE(text.contains("Serial No.: 00042")) << text.left(400).toStdString();
    EXPECT_EQ(RowsInOrder(text.split('\n'), ExpectedRows(45)), 45);
    EXPECT_FALSE(QFile::exists(file));
}

} // namespace

int main(int argc, char** argv) {
    // One private print server for every case; GoogleTest owns it.
    const auto addCupsServer = [] { testing::AddGlobalTestEnvironment(new TCupsServer); };
    return RunQtTests<QApplication>(argc, argv, {.BeforeRun = addCupsServer});
}
