#include "files/SeriesDataXLS.h"

#include "files/Biff8.h"
#include "toolkit/LateLibrary.h"

#include <QCoreApplication>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>
#include <memory>

namespace {

// The container library (with GLib and libxml2 behind it) is opened when the first workbook is
// written, not linked: mapping it would cost every start of the window a noticeable part of its
// time. Only its declarations are compiled in.
struct TGsfCalls {
    decltype(&gsf_init) Init = nullptr;
    decltype(&gsf_output_stdio_new_FILE) StdioNewFile = nullptr;
    decltype(&gsf_outfile_msole_new) MsoleNew = nullptr;
    decltype(&gsf_outfile_msole_set_class_id) MsoleSetClassId = nullptr;
    decltype(&gsf_outfile_new_child) NewChild = nullptr;
    decltype(&gsf_output_write) Write = nullptr;
    decltype(&gsf_output_close) Close = nullptr;
    decltype(&gsf_output_is_closed) IsClosed = nullptr;
    decltype(&gsf_output_error) Error = nullptr;
    decltype(&g_object_unref) Unref = nullptr;
    QString Missing; // why the library cannot be used; empty when it can
};

// Opened once, on whichever thread writes the first workbook.
const TGsfCalls& Gsf() {
    static const TGsfCalls calls = [] {
        TGsfCalls found;
        using toolkit::LateCall;
        found.Missing = toolkit::OpenLateLibrary(
            "libgsf-1.so.114",
            {LateCall(found.Init, "gsf_init"), LateCall(found.StdioNewFile, "gsf_output_stdio_new_FILE"),
             LateCall(found.MsoleNew, "gsf_outfile_msole_new"),
             LateCall(found.MsoleSetClassId, "gsf_outfile_msole_set_class_id"),
             LateCall(found.NewChild, "gsf_outfile_new_child"), LateCall(found.Write, "gsf_output_write"),
             LateCall(found.Close, "gsf_output_close"), LateCall(found.IsClosed, "gsf_output_is_closed"),
             LateCall(found.Error, "gsf_output_error"), LateCall(found.Unref, "g_object_unref")},
            QCoreApplication::translate("SeriesDataXLS", "The workbook library has no \"%1\"."));
        if (found.Missing.isEmpty())
            found.Init();
        return found;
    }();
    return calls;
}

// An outfile is an output (its first member), so an outfile pointer is used as one. The
// library's checked casts would need its type system's calls for nothing.
GsfOutput* AsOutput(GsfOutfile* outfile) {
    return reinterpret_cast<GsfOutput*>(outfile);
}

// Releases a libgsf output, closing it first when a failure left it open (an output disposed
// of unclosed complains on stderr).
struct TUnref {
    template <typename T> void operator()(T* object) const {
        GsfOutput* output = reinterpret_cast<GsfOutput*>(object);
        if (!Gsf().IsClosed(output))
            Gsf().Close(output);
        Gsf().Unref(object);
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
    if (const GError* error = Gsf().Error(output); error && error->message)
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
            !Gsf().Write(Output, Buffer.size(), reinterpret_cast<const guint8*>(Buffer.data())))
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

QString TSeriesDataXLS::MissingLibrary() const {
    return Gsf().Missing;
}

bool TSeriesDataXLS::WriteTo(std::FILE* stream, QString& error) const {
    if (!Gsf().Missing.isEmpty()) {
        error = Gsf().Missing;
        return false;
    }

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

    TGObject<GsfOutput> sink(Gsf().StdioNewFile("workbook", stream, TRUE));
    if (!sink) {
        error = QCoreApplication::translate("SeriesDataXLS", "Cannot write the file.");
        return false;
    }
    TGObject<GsfOutfile> container(Gsf().MsoleNew(sink.get()));
    if (!container) {
        error = OutputError(sink.get(), stream);
        return false;
    }
    Gsf().MsoleSetClassId(reinterpret_cast<GsfOutfileMSOle*>(container.get()), WorkbookClassId);
    TGObject<GsfOutput> workbook(Gsf().NewChild(container.get(), "Workbook", FALSE));
    if (!workbook) {
        error = OutputError(AsOutput(container.get()), stream);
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
    if (!Gsf().Close(workbook.get()))
        return fail(workbook.get());
    if (!Gsf().Close(AsOutput(container.get())))
        return fail(AsOutput(container.get()));
    // The container closes its sink itself; a sink that reports an error failed all the same.
    if (!Gsf().IsClosed(sink.get()) && !Gsf().Close(sink.get()))
        return fail(sink.get());
    if (Gsf().Error(sink.get()))
        return fail(sink.get());
    return true;
}
