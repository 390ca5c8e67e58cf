#include "report/PdfReport.h"

#include "data/Messages.h"

#include "report/PaintCanvas.h"
#include "report/RecordSource.h"
#include "report/ReportLogo.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <cerrno>
#include <new>

namespace {

TWriteResult WriteReport(const TTarvixData& record, const QString& path, const TPdfReportOptions& options,
                         int* pages) {
    // The document is made in memory first: the PDF writer does not report short writes, so
    // the file is written in one checked step and replaces the target only when complete.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QString::fromLatin1(ApplicationTitleText));
        writer.setResolution(options.Resolution);
        // The whole sheet is the printable page; the report keeps its own margins.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                         options.Orientation == TPrinterOrientation::poLandscape
                                             ? QPageLayout::Landscape
                                             : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        TPaintCanvas canvas(writer);
        TRecordReportSource source(record, options.Caption);
        const TImagePicture logo(KelmorLogoImage());
        TReport report(canvas, source, &logo, options.Content);
        if (!report.Print())
            return TWriteResult::Failure(TWriteCode::WriteFailed, 0,
                                         QStringLiteral("The report could not be laid out."));
        if (pages)
            *pages = canvas.PageNumber();
    }
    return SaveAtomically(path, pdf);
}

} // namespace

TWriteResult PrintReportToPdf(const TTarvixData& record, const QString& path,
                              const TPdfReportOptions& options, int* pages) {
    try {
        return WriteReport(record, path, options, pages);
    } catch (const std::bad_alloc&) {
        return TWriteResult::Failure(TWriteCode::OutOfMemory, ENOMEM);
    }
}
