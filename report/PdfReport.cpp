#include "PdfReport.h"

#include "PaintCanvas.h"
#include "RecordSource.h"
#include "ReportLogo.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

TPdfReportResult PrintReportToPdf(const TTarvixData& record, const QString& path,
                                  const TPdfReportOptions& options) {
    TPdfReportResult result;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return result;
    {
        QPdfWriter writer(&file);
        writer.setCreator(QString::fromLatin1(ReportTitleText));
        writer.setResolution(options.Resolution);
        // The whole sheet is the printable page; the report keeps its own margins.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                         options.Orientation == TPrinterOrientation::poLandscape
                                             ? QPageLayout::Landscape
                                             : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        TPaintCanvas canvas(writer);
        TRecordReportSource source(record, options.Caption);
        const TImagePicture logo(ReportLogoImage());
        TReport report(canvas, source, &logo, options.Content);
        if (!report.Print())
            return result; // the save file is discarded unwritten
        result.Pages = canvas.PageNumber();
    }
    result.Ok = file.commit();
    return result;
}
