/*
 * Makes report PDFs. A TPdfLayout callback draws onto a TPaintCanvas over a QPdfWriter that
 * LayOutPdf sets up for the page. MakePdf collects the PDF in a byte array. SavePdf streams it
 * into a file through SaveAtomically. ReportLayout wraps a TReport as such a callback, and
 * PrintReportToPdf builds an A4 page and a record source for it.
 */
#include "report/PdfReport.h"

#include "plot/AnalysisOverlay.h"

#include "data/Messages.h"
#include "report/PaintCanvas.h"
#include "report/RecordSource.h"
#include "report/ReportLogo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPdfWriter>
#include <cerrno>
#include <new>

namespace {

TWriteResult LayOutPdf(const TReportPage& page, QIODevice& out, const TPdfLayout& layout) {
    // The writer is declared before the canvas, so the canvas's destructor can abandon an open job
    // while the writer still exists.
    TPdfDevice writer(&out);
    writer.setCreator(QString::fromLatin1(ApplicationTitleText));
    writer.setResolution(page.Resolution);
    writer.setPageLayout(page.Layout);
    TPaintCanvas canvas(writer);
    const TImagePicture logo(KelmorLogoImage());
    return layout(canvas, logo);
}

} // namespace

TWriteResult MakePdf(const TReportPage& page, QByteArray& pdf, const TPdfLayout& layout) {
    pdf.clear();
    const TWriteResult made = GuardMemory([&] {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        return LayOutPdf(page, buffer, layout);
    });
    if (!made)
        pdf.clear();
    return made;
}

TWriteResult SavePdf(const QString& path, const TReportPage& page, const TPdfLayout& layout) {
    return GuardMemory([&] {
        // Straight into the new file, so a report of many pages never has to fit in memory
        // whole. The PDF writer does not report short writes; the file remembers them.
        return SaveAtomically(path, [&](std::FILE* stream) {
            QFile file;
            // DontCloseHandle: the stream belongs to SaveAtomically, which closes it.
            if (!file.open(stream, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
                return TWriteResult::Failure(TWriteCode::WriteFailed, 0, file.errorString());
            TWriteResult made = LayOutPdf(page, file, layout);
            // A short write shows only as the file's error after flushing; errno is passed only
            // when the stream's error flag is set.
            if (made && (!file.flush() || file.error() != QFileDevice::NoError))
                made = TWriteResult::Failure(TWriteCode::WriteFailed, std::ferror(stream) ? errno : 0,
                                             file.errorString());
            return made;
        });
    });
}

TPdfLayout ReportLayout(TReportSource& source, TReportContent content, int* pages,
                        const TReportProgress& progress) {
    // The source is captured by reference and must outlive every call of the layout; the content,
    // page count pointer and progress are copied.
    return [&source, content, pages, progress](TCanvas& canvas, const TPicture& logo) {
        TReport report(canvas, source, &logo, content);
        report.SetProgress(progress);
        if (!report.Print()) {
            // A report stopped through its progress callback is reported as cancelled, any other
            // failure as a layout failure.
            if (report.Stopped())
                return TWriteResult::Failure(TWriteCode::Cancelled);
            return TWriteResult::Failure(
                TWriteCode::WriteFailed, 0,
                QCoreApplication::translate("Report", "The report could not be laid out."));
        }
        if (pages)
            *pages = canvas.PageNumber();
        return TWriteResult{};
    };
}

TWriteResult MakeReportPdf(TReportSource& source, const TReportPage& page, TReportContent content,
                           QByteArray& pdf, int* pages, const TReportProgress& progress) {
    return MakePdf(page, pdf, ReportLayout(source, content, pages, progress));
}

TWriteResult PrintReportToPdf(const TTarvixData& record, const QString& path,
                              const TPdfReportOptions& options, int* pages, const TReportProgress& progress) {
    return GuardMemory([&]() -> TWriteResult {
        // The whole sheet is the printable page; the report keeps its own margins.
        const TReportPage page{QPageLayout(QPageSize(QPageSize::A4),
                                           options.Orientation == TPrinterOrientation::poLandscape
                                               ? QPageLayout::Landscape
                                               : QPageLayout::Portrait,
                                           QMarginsF(0, 0, 0, 0)),
                               options.Resolution};
        TRecordReportSource source(record, options.Caption);
        source.SetForceUnit(options.Unit);
        if (options.Analysis) {
            // The overlay is built from the graph's x values and the analysis in the chosen unit,
            // before the analysis is attached.
            source.SetOverlay(chart::AnalysisOverlay(*source.Graph().X, *options.Analysis, options.Unit));
            source.SetAnalysis(options.Analysis);
        }
        source.SetDetailLines(options.Details);
        // The source lives inside the guarded lambda, so the reference the layout holds stays
        // valid through the whole of SavePdf.
        return SavePdf(path, page, ReportLayout(source, options.Content, pages, progress));
    });
}
