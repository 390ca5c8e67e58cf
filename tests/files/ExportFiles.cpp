// export_files FORMAT POINTS VALUES OUT [FIRST-HEADER]
// Writes a test series through the exporters for the reader script: FORMAT csv or xls, VALUES
// tenths (as a test holds them) or full (all bits of the mantissa used). The values go also
// to OUT.bin as little-endian doubles, time then force per point, for the readers to compare.
#include "ExportTestSupport.h"
#include "files/Formats.h"

#include <cstdio>
#include <cstdlib>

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

    const TWriteResult result = ExportForceSeries(
        series, out, format == QLatin1String("csv") ? TExportFormat::Csv : TExportFormat::Xls);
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
