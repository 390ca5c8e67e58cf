// export_files FORMAT POINTS VALUES OUT [FIRST-HEADER]
// Writes a test series through the exporters for the reader script: FORMAT csv or xls, VALUES
// tenths (as a test holds them) or full (all bits of the mantissa used). The values go also
// to OUT.bin as little-endian doubles, time then force per point, for the readers to compare.
#include "ExportTestSupport.h"
#include "files/SeriesDataText.h"
#include "files/SeriesDataXLS.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: export_files csv|xls POINTS tenths|full OUT [FIRST-HEADER]\n");
        return 64;
    }
    const QString format = QString::fromLocal8Bit(argv[1]);
    const size_t points = std::strtoul(argv[2], nullptr, 10);
    const bool full = QString::fromLocal8Bit(argv[3]) == QLatin1String("full");
    const QString out = QString::fromLocal8Bit(argv[4]);
    TForceSeries series = exporttest::MakeSeries(
        points, points * 31 + 7, full ? exporttest::TValues::FullDouble : exporttest::TValues::Tenths);
    if (argc > 5)
        series.TimeName = QString::fromUtf8(argv[5]);

    std::unique_ptr<TSeriesData> exporter;
    if (format == QLatin1String("csv")) {
        auto text = std::make_unique<TSeriesDataText>(series);
        text->FieldSeparator = u',';
        exporter = std::move(text);
    } else {
        exporter = std::make_unique<TSeriesDataXLS>(series);
    }
    exporter->IncludeHeader = true;
    const TWriteResult result = exporter->SaveToFile(out);
    if (!result.Ok()) {
        std::fprintf(stderr, "export failed: %s\n", qPrintable(result.Reason()));
        return 1;
    }
    QByteArray values;
    for (size_t i = 0; i < series.Count(); ++i)
        for (double v : {series.Time[i], series.Force[i]})
            values.append(reinterpret_cast<const char*>(&v), sizeof v);
    return exporttest::WriteAll(out + QStringLiteral(".bin"), values) ? 0 : 1;
}
