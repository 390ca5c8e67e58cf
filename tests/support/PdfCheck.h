#pragma once
// Reading PDF reports back with poppler's command-line tools, for the end-to-end tests of
// the command line and of the print dialog.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <csignal>
#include <sys/resource.h>

struct TProgramRun {
    int Exit = -1; // -1: did not start, crashed or timed out
    QString Out;
    QString Err;
};

// fileSizeLimit > 0: the program runs with RLIMIT_FSIZE at that many bytes (SIGXFSZ ignored).
inline TProgramRun RunProgram(const QString& program, const QStringList& args, qint64 fileSizeLimit = 0) {
    QProcess p;
    if (fileSizeLimit > 0)
        p.setChildProcessModifier([fileSizeLimit] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    p.start(program, args);
    TProgramRun r;
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.Exit = p.exitCode();
    r.Out = QString::fromUtf8(p.readAllStandardOutput());
    r.Err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

inline bool HavePdfTools() {
    return !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
           !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

struct TPdfInfo {
    int Pages = 0;    // 0: unreadable
    double Width = 0; // points
    double Height = 0;
};

inline TPdfInfo ReadPdfInfo(const QString& pdf) {
    TPdfInfo info;
    const TProgramRun r = RunProgram("pdfinfo", {pdf});
    if (r.Exit != 0)
        return info;
    const auto pages = QRegularExpression(R"(Pages:\s+(\d+))").match(r.Out);
    const auto size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(r.Out);
    if (pages.hasMatch())
        info.Pages = pages.captured(1).toInt();
    if (size.hasMatch()) {
        info.Width = size.captured(1).toDouble();
        info.Height = size.captured(2).toDouble();
    }
    return info;
}

// The text of each page, in content order (pdftotext -raw).
inline QStringList ReadPdfPages(const QString& pdf) {
    const TProgramRun r = RunProgram("pdftotext", {"-raw", "-enc", "UTF-8", pdf, "-"});
    if (r.Exit != 0)
        return {};
    QStringList pages = r.Out.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The page footers printed on each page ("Page n of N", after the file's name when it has
// one), as "n of N", one list per page.
inline QList<QStringList> PageNumbersPerPage(const QStringList& pages) {
    const QRegularExpression pageNumber(R"(Page (\d+ of \d+)$)", QRegularExpression::MultilineOption);
    QList<QStringList> result;
    for (const QString& page : pages) {
        QStringList numbers;
        for (auto it = pageNumber.globalMatch(page); it.hasNext();)
            numbers << it.next().captured(1);
        result << numbers;
    }
    return result;
}

// How many of `rows` (each "time force" as pdftotext prints a table row) appear in order, each
// after the one before; stops at the first row not found further on.
inline int RowsInOrder(const QStringList& lines, const QStringList& rows) {
    int next = 0;
    for (const QString& line : lines)
        if (next < rows.size() && line == rows[next])
            ++next;
    return next;
}
