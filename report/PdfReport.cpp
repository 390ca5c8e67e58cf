#include "report/PdfReport.h"

#include "plot/AnalysisOverlay.h"

#include "data/Messages.h"
#include "report/PaintCanvas.h"
#include "report/RecordSource.h"
#include "report/ReportLogo.h"

#include <QBuffer>
#include <QPdfWriter>
#include <cerrno>
#include <new>

TWriteResult MakePdf(const TReportPage& page, QByteArray& pdf, const TPdfLayout& layout) {
    try {
        pdf.clear();
        // The PDF writer does not report short writes: the document is made in memory and
        // written, or handed to a print queue, in one checked step.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QString::fromLatin1(ApplicationTitleText));
        writer.setResolution(page.Resolution);
        writer.setPageLayout(page.Layout);
        TPaintCanvas canvas(writer);
        const TImagePicture logo(KelmorLogoImage());
        TWriteResult made = layout(canvas, logo);
        if (!made)
            pdf.clear();
        return made;
    } catch (const std::bad_alloc&) {
        pdf.clear();
        return TWriteResult::Failure(TWriteCode::OutOfMemory, ENOMEM);
    }
}

TWriteResult MakeReportPdf(TReportSource& source, const TReportPage& page, TReportContent content,
                           QByteArray& pdf, int* pages, const TReportProgress& progress) {
    return MakePdf(page, pdf, [&](TCanvas& canvas, const TPicture& logo) {
        TReport report(canvas, source, &logo, content);
        report.SetProgress(progress);
        if (!report.Print()) {
            if (report.Stopped())
                return TWriteResult::Failure(TWriteCode::Cancelled);
            return TWriteResult::Failure(TWriteCode::WriteFailed, 0,
                                         QStringLiteral("The report could not be laid out."));
        }
        if (pages)
            *pages = canvas.PageNumber();
        return TWriteResult{};
    });
}

TWriteResult PrintReportToPdf(const TTarvixData& record, const QString& path,
                              const TPdfReportOptions& options, int* pages, const TReportProgress& progress) {
    try {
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
            source.SetOverlay(chart::AnalysisOverlay(*source.Graph().X, *options.Analysis, options.Unit));
            source.SetAnalysis(options.Analysis);
        }
        source.SetDetailLines(options.Details);
        QByteArray pdf;
        if (TWriteResult made = MakeReportPdf(source, page, options.Content, pdf, pages, progress); !made)
            return made;
        return SaveAtomically(path, pdf);
    } catch (const std::bad_alloc&) {
        return TWriteResult::Failure(TWriteCode::OutOfMemory, ENOMEM);
    }
}
