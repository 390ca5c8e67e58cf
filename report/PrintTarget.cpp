/*
 * Turns the print dialog's printer into plain values and hands a finished report either to a PDF
 * file or to a print queue. PrintReport picks the way: with a file name the layout is written
 * straight into that file; without one, the whole PDF is first made in memory and SendToPrintQueue
 * then sends it as one job. The job is created with options built from the same values, sent in 64
 * KiB pieces and then finished. The print system's calls come from Cups(), which loads them once;
 * each later use shares that result.
 */
#include "report/PrintTarget.h"

#include "toolkit/LateLibrary.h"

#include <QCoreApplication>
#include <QPrintEngine>
#include <algorithm>
#include <cerrno>
#include <cups/cups.h>
#include <new>
#include <utility>
#include <vector>

namespace {

// The print system's library is opened when the first job goes to a queue, not linked: with the
// libraries it needs it would cost every start of the window a noticeable part of its time.
struct TCupsCalls {
    decltype(&cupsLastErrorString) LastErrorString = nullptr;
    decltype(&cupsAddOption) AddOption = nullptr;
    decltype(&cupsFreeOptions) FreeOptions = nullptr;
    decltype(&cupsCreateJob) CreateJob = nullptr;
    decltype(&cupsStartDocument) StartDocument = nullptr;
    decltype(&cupsWriteRequestData) WriteRequestData = nullptr;
    decltype(&cupsFinishDocument) FinishDocument = nullptr;
    decltype(&cupsCancelJob2) CancelJob2 = nullptr;
    QString Missing; // why the library cannot be used; empty when it can
};

// A function-local static, so the library is opened on the first call only, and later calls get
// the same table. When loading fails, Missing holds the reason and SendToPrintQueue stops before
// it uses any pointer.
const TCupsCalls& Cups() {
    static const TCupsCalls calls = [] {
        TCupsCalls found;
        using toolkit::LateCall;
        found.Missing = toolkit::OpenLateLibrary(
            "libcups.so.2",
            {LateCall(found.LastErrorString, "cupsLastErrorString"),
             LateCall(found.AddOption, "cupsAddOption"), LateCall(found.FreeOptions, "cupsFreeOptions"),
             LateCall(found.CreateJob, "cupsCreateJob"), LateCall(found.StartDocument, "cupsStartDocument"),
             LateCall(found.WriteRequestData, "cupsWriteRequestData"),
             LateCall(found.FinishDocument, "cupsFinishDocument"),
             LateCall(found.CancelJob2, "cupsCancelJob2")},
            QCoreApplication::translate("PrintTarget", "The printing system's library has no \"%1\"."));
        return found;
    }();
    return calls;
}

// The key under which the print system's engine keeps the set-up's own options.
constexpr auto QueueOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);
// The most bytes handed over in one write: a 150 KiB document goes as 64, 64 and 22 KiB.
constexpr qsizetype QueueChunk = 64 * 1024;

// The options a job of the system's own printing would carry for the same set-up.
std::vector<std::pair<QByteArray, QByteArray>> JobOptions(const TPrintTarget& target) {
    std::vector<std::pair<QByteArray, QByteArray>> options;
    const QPageLayout& layout = target.Page.Layout;
    options.emplace_back("media", layout.pageSize().key().toUtf8());
    if (target.Copies > 1) {
        options.emplace_back("copies", QByteArray::number(target.Copies));
        if (target.Collate)
            options.emplace_back("Collate", "True");
    }
    const bool portrait = layout.orientation() == QPageLayout::Portrait;
    switch (target.Duplex) {
    case QPrinter::DuplexNone:
        options.emplace_back("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        options.emplace_back("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        options.emplace_back("sides", "two-sided-short-edge");
        break;
    }
    if (!portrait)
        options.emplace_back("landscape", "");
    // Names and values alternate; an odd last entry has no value and is dropped, so ["a", "1",
    // "b"] gives only a=1.
    for (qsizetype i = 0; i + 1 < target.QueueOptions.size(); i += 2)
        options.emplace_back(target.QueueOptions[i].toUtf8(), target.QueueOptions[i + 1].toUtf8());
    return options;
}

// The print system's most recent error text, so this is called straight after the call that
// failed.
TWriteResult QueueFailure() {
    return TWriteResult::Failure(TWriteCode::WriteFailed, 0, QString::fromUtf8(Cups().LastErrorString()));
}

} // namespace

TPrintTarget PrintTargetOf(QPrinter& printer) {
    TPrintTarget target;
    // Only a printer set to PDF output gets a file name; with any other format FileName stays
    // empty and the report goes to the queue.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        target.FileName = printer.outputFileName();
    target.PrinterName = printer.printerName();
    target.Title = printer.docName();
    target.Page = {printer.pageLayout(), printer.resolution()};
    target.Copies = printer.copyCount();
    target.Collate = printer.collateCopies();
    target.Duplex = printer.duplex();
    if (QPrintEngine* engine = printer.printEngine())
        target.QueueOptions = engine->property(QueueOptionsKey).toStringList();
    return target;
}

TWriteResult SendToPrintQueue(const QByteArray& pdf, const TPrintTarget& target) {
    // The queue's own name, without the instance that only chose the set-up.
    const QByteArray queue = target.PrinterName.section(QLatin1Char('/'), 0, 0).toUtf8();
    // Checked before Cups(), so with no printer chosen the library is never loaded.
    if (queue.isEmpty())
        return TWriteResult::Failure(TWriteCode::WriteFailed, 0,
                                     QCoreApplication::translate("PrintTarget", "No printer is chosen."));
    const TCupsCalls& cups = Cups();
    if (!cups.Missing.isEmpty())
        return TWriteResult::Failure(TWriteCode::WriteFailed, 0, cups.Missing);
    const QByteArray title = target.Title.toUtf8();
    const auto options = JobOptions(target);
    cups_option_t* cupsOptions = nullptr;
    int count = 0;
    for (const auto& [name, value] : options)
        count = cups.AddOption(name.constData(), value.constData(), count, &cupsOptions);
    const int job =
        cups.CreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), count, cupsOptions);
    // Freed as soon as the job exists; on every path after this line the options are no longer
    // used.
    cups.FreeOptions(count, cupsOptions);
    if (job <= 0)
        return QueueFailure();
    // The final argument marks this as the job's last document. Any status other than continue
    // cancels the job already created, so no empty job is left in the queue.
    if (cups.StartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, title.constData(), CUPS_FORMAT_PDF,
                           1) != HTTP_STATUS_CONTINUE) {
        cups.CancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        return QueueFailure();
    }
    // An empty pdf writes nothing and goes straight to finishing the document.
    for (qsizetype at = 0; at < pdf.size(); at += QueueChunk) {
        const size_t length = static_cast<size_t>(std::min(QueueChunk, pdf.size() - at));
        if (cups.WriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData() + at, length) != HTTP_STATUS_CONTINUE) {
            // The document is closed before the job is cancelled, so the half-sent job is removed
            // as well.
            cups.FinishDocument(CUPS_HTTP_DEFAULT, queue.constData());
            cups.CancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
            return QueueFailure();
        }
    }
    // Statuses up to IPP_STATUS_OK_EVENTS_COMPLETE count as success; any higher status is reported
    // as a failure.
    if (cups.FinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return QueueFailure();
    return {};
}

TWriteResult PrintReport(TReportSource& source, const TPrintTarget& target, TReportContent content,
                         int* pages, const TReportProgress& progress) {
    return GuardMemory([&]() -> TWriteResult {
        // SavePdf takes the layout itself rather than finished bytes, so the file is written as it
        // is laid out.
        if (!target.FileName.isEmpty())
            return SavePdf(target.FileName, target.Page, ReportLayout(source, content, pages, progress));
        // For the queue the whole document is made first, so a stopped or failed layout returns
        // before any job is created.
        QByteArray pdf;
        if (TWriteResult made = MakeReportPdf(source, target.Page, content, pdf, pages, progress); !made)
            return made;
        return SendToPrintQueue(pdf, target);
    });
}
