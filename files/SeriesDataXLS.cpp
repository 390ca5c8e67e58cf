#include "files/SeriesDataXLS.h"

#include "files/Biff8.h"

#include <QCoreApplication>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>
#include <memory>
#include <mutex>

namespace {

// Releases a libgsf object, closing it first when a failure left it open (an output
// disposed of unclosed complains on stderr).
struct TUnref {
    void operator()(void* object) const {
        if (GSF_IS_OUTPUT(object) && !gsf_output_is_closed(GSF_OUTPUT(object)))
            gsf_output_close(GSF_OUTPUT(object));
        g_object_unref(object);
    }
};
template <typename T> using TGObject = std::unique_ptr<T, TUnref>;

// The class id of an Excel 97-2003 workbook, as stored in the container.
constexpr guint8 WorkbookClassId[16] = {0x20, 0x08, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                        0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// The reason when neither the container nor the system gives one.
QString WriteErrorText() {
    return QCoreApplication::translate("SeriesDataXLS", "Write error.");
}

QString OutputError(GsfOutput* output, std::FILE* stream) {
    if (const GError* error = gsf_output_error(output); error && error->message)
        return QString::fromUtf8(error->message);
    if (stream && std::ferror(stream) && errno)
        return QString::fromLocal8Bit(std::strerror(errno));
    return WriteErrorText();
}

// Buffers records and hands them to the container stream in large pieces.
class TStreamWriter {
public:
    explicit TStreamWriter(GsfOutput* output) : Output(output) { Buffer.reserve(Chunk + 64); }
    std::string& Data() { return Buffer; }
    bool FlushIfFull() { return Buffer.size() < Chunk || Flush(); }
    bool Flush() {
        if (!Buffer.empty() &&
            !gsf_output_write(Output, Buffer.size(), reinterpret_cast<const guint8*>(Buffer.data())))
            return false;
        Written += Buffer.size();
        Buffer.clear();
        return true;
    }
    size_t Position() const { return Written + Buffer.size(); }

private:
    static constexpr size_t Chunk = 1 << 16;
    GsfOutput* Output;
    std::string Buffer;
    size_t Written = 0;
};

} // namespace

std::vector<TSeriesDataXLS::TSheetRange> TSeriesDataXLS::PlanSheets(size_t points, bool header) {
    const size_t perSheet = biff8::MaxRows - (header ? 1 : 0);
    std::vector<TSheetRange> sheets;
    for (size_t first = 0; first < points; first += perSheet)
        sheets.push_back({first, std::min(perSheet, points - first)});
    if (sheets.empty())
        sheets.push_back({0, 0});
    return sheets;
}

namespace {
constexpr size_t ProgressStep = 50'000; // points between two progress reports
} // namespace

bool TSeriesDataXLS::WriteTo(std::FILE* stream, QString& error) const {
    static std::once_flag gsfReady;
    std::call_once(gsfReady, [] { gsf_init(); });

    const std::vector<double>& xs = Series.Time;
    const std::vector<double>& ys = Series.Force;
    const std::vector<TSheetRange> sheets = PlanSheets(xs.size(), IncludeHeader);

    QStringList names;
    for (size_t i = 0; i < sheets.size(); ++i)
        names << QStringLiteral("Sheet%1").arg(i + 1);
    QStringList strings;
    if (IncludeHeader)
        strings << Series.TimeName << Series.ForceName;
    const auto headerRefs = uint32_t(strings.size() * sheets.size());

    // Every record's size is known beforehand, so the sheets' stream positions (which the
    // globals list) are computed without seeking back.
    const size_t headSize = biff8::SheetHead(0, 0).size() + biff8::SheetTail(false).size();
    std::vector<uint32_t> offsets;
    size_t position = biff8::Globals(names, {}, strings, headerRefs).size();
    for (const TSheetRange& sheet : sheets) {
        if (position > UINT32_MAX) {
            error =
                QCoreApplication::translate("SeriesDataXLS", "The series is too long for an Excel workbook.");
            return false;
        }
        offsets.push_back(uint32_t(position));
        position += headSize + (IncludeHeader ? 2 * biff8::LabelSstCellBytes : 0);
        for (size_t i = sheet.First; i < sheet.First + sheet.Count; ++i)
            for (double v : {xs[i], ys[i]})
                position += std::isfinite(v) ? biff8::NumberCellBytes : biff8::ErrorCellBytes;
    }
    if (position > UINT32_MAX) {
        error = QCoreApplication::translate("SeriesDataXLS", "The series is too long for an Excel workbook.");
        return false;
    }

    TGObject<GsfOutput> sink(gsf_output_stdio_new_FILE("workbook", stream, TRUE));
    if (!sink) {
        error = QCoreApplication::translate("SeriesDataXLS", "Cannot write the file.");
        return false;
    }
    TGObject<GsfOutfile> container(gsf_outfile_msole_new(sink.get()));
    if (!container) {
        error = OutputError(sink.get(), stream);
        return false;
    }
    gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(container.get()), WorkbookClassId);
    TGObject<GsfOutput> workbook(gsf_outfile_new_child(container.get(), "Workbook", FALSE));
    if (!workbook) {
        error = OutputError(GSF_OUTPUT(container.get()), stream);
        return false;
    }

    // On failure the objects are closed and released by their holders; the file is then
    // discarded by the caller.
    const auto fail = [&](GsfOutput* where) {
        error = OutputError(where, stream);
        if (error == WriteErrorText())
            error = OutputError(sink.get(), stream);
        return false;
    };

    TStreamWriter writer(workbook.get());
    writer.Data() = biff8::Globals(names, offsets, strings, headerRefs);
    const uint16_t cols = 2;
    for (size_t s = 0; s < sheets.size(); ++s) {
        const TSheetRange& sheet = sheets[s];
        const uint32_t rows = uint32_t(sheet.Count + (IncludeHeader ? 1 : 0));
        if (writer.Position() != offsets[s]) {
            error = QStringLiteral("Internal error: sheet position mismatch.");
            return false;
        }
        writer.Data() += biff8::SheetHead(rows, rows ? cols : 0);
        uint16_t row = 0;
        if (IncludeHeader) {
            biff8::AppendLabelSst(writer.Data(), 0, 0, 0);
            biff8::AppendLabelSst(writer.Data(), 0, 1, 1);
            row = 1;
        }
        for (size_t i = sheet.First; i < sheet.First + sheet.Count; ++i, ++row) {
            biff8::AppendNumber(writer.Data(), row, 0, xs[i]);
            biff8::AppendNumber(writer.Data(), row, 1, ys[i]);
            if (!writer.FlushIfFull())
                return fail(workbook.get());
            if ((i + 1) % ProgressStep == 0 && !GoOn(i + 1))
                return false;
        }
        writer.Data() += biff8::SheetTail(s == 0);
    }
    if (!writer.Flush())
        return fail(workbook.get());
    if (writer.Position() != position) {
        error = QStringLiteral("Internal error: workbook size mismatch.");
        return false;
    }
    if (!gsf_output_close(workbook.get()))
        return fail(workbook.get());
    if (!gsf_output_close(GSF_OUTPUT(container.get())))
        return fail(GSF_OUTPUT(container.get()));
    // The container closes its sink itself; a sink that reports an error failed all the same.
    if (!gsf_output_is_closed(sink.get()) && !gsf_output_close(sink.get()))
        return fail(sink.get());
    if (gsf_output_error(sink.get()))
        return fail(sink.get());
    return true;
}
