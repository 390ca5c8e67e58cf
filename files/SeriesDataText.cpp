#include "files/SeriesDataText.h"
#include "files/CsvTable.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

bool WriteAll(std::FILE* stream, const char* data, size_t size, QString& error) {
    if (size == 0)
        return true;
    errno = 0;
    if (std::fwrite(data, 1, size, stream) != size) {
        error = QString::fromLocal8Bit(std::strerror(errno ? errno : EIO));
        return false;
    }
    return true;
}

} // namespace

namespace {

// Fast path of FormatNumber for the values a test holds (tenths of a newton, times in tenths
// or hundredths of a second): when value is exactly the double nearest to k / 10^p for a
// small integer k, the decimal text of k / 10^p is its shortest round-trip text. Returns
// nullptr when the value is not of that kind or std::to_chars would choose the exponent form.
char* FormatDecimal(char* out, double value) {
    static constexpr double scales[] = {10.0, 100.0, 1000.0};
    // Below 2^50 the spacing of doubles stays under half a unit of the last decimal, so no
    // shorter decimal can read back to the same double.
    constexpr double limit = double(int64_t(1) << 50);
    for (int p = 1; p <= 3; ++p) {
        const double scale = scales[p - 1];
        const double scaled = value * scale;
        if (!(scaled > -limit && scaled < limit))
            return nullptr;
        const auto k = int64_t(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
        if (double(k) / scale != value)
            continue;
        uint64_t m = k < 0 ? uint64_t(-k) : uint64_t(k);
        int decimals = p;
        while (decimals > 0 && m % 10 == 0) {
            m /= 10;
            --decimals;
        }
        if (decimals == 0) {
            // A whole number with many trailing zeros is shorter in the exponent form
            // ("1e+05"), which std::to_chars chooses: leave those to it.
            if (m >= 100000) {
                int digits = 0;
                int trailingZeros = 0;
                bool nonZeroSeen = false;
                for (uint64_t rest = m; rest; rest /= 10, ++digits) {
                    nonZeroSeen = nonZeroSeen || rest % 10 != 0;
                    trailingZeros += nonZeroSeen ? 0 : 1;
                }
                const int significant = digits - trailingZeros;
                if (digits > significant + (significant > 1 ? 1 : 0) + 4)
                    return nullptr;
            }
            if (k < 0)
                *out++ = '-';
            return std::to_chars(out, out + 24, m).ptr;
        }
        uint64_t whole;
        unsigned fraction;
        switch (decimals) { // constant divisors: no division instruction
        case 1:
            whole = m / 10;
            fraction = unsigned(m % 10);
            break;
        case 2:
            whole = m / 100;
            fraction = unsigned(m % 100);
            break;
        default:
            whole = m / 1000;
            fraction = unsigned(m % 1000);
            break;
        }
        if (k < 0)
            *out++ = '-';
        out = std::to_chars(out, out + 24, whole).ptr;
        *out++ = '.';
        switch (decimals) {
        case 3:
            *out++ = char('0' + fraction / 100);
            fraction %= 100;
            [[fallthrough]];
        case 2:
            *out++ = char('0' + fraction / 10);
            fraction %= 10;
            [[fallthrough]];
        default:
            *out++ = char('0' + fraction);
        }
        return out;
    }
    return nullptr;
}

} // namespace

char* TSeriesDataText::FormatNumber(char* out, double value) {
    if (value == 0.0) {
        if (std::signbit(value))
            *out++ = '-';
        *out++ = '0';
        return out;
    }
    if (char* end = FormatDecimal(out, value))
        return end;
    return std::to_chars(out, out + MaxNumberText, value).ptr;
}

void TSeriesDataText::AppendNumber(std::string& out, double value) {
    char text[MaxNumberText];
    out.append(text, FormatNumber(text, value));
}

bool TSeriesDataText::WriteTo(std::FILE* stream, QString& error) const {
    files::TCsvTable table{QChar(FieldSeparator)};
    if (IncludeHeader)
        table.Header({Series.TimeName, Series.ForceName});

    // Rows gather in the table's text, written in one piece once it holds a chunk.
    constexpr size_t chunk = size_t(1) << 20;
    // A number's text written at out; returns its end.
    const auto number = [this](char* out, double value) {
        char* end = FormatNumber(out, value);
        if (DecimalComma)
            std::replace(out, end, '.', ',');
        return end;
    };
    // Number texts hold digits, "-+.eE", "inf" and "nan" (a comma for a point): only a separator
    // among those can make one need quoting.
    const QByteArray separator = QString(QChar(FieldSeparator)).toUtf8();
    const bool plain = !(separator.size() == 1 && std::strchr("0123456789.-+eEnaifNAIF", separator[0])) &&
                       !(DecimalComma && separator == ",");
    const std::vector<double>& xs = Series.Time;
    const std::vector<double>& ys = Series.Force;
    const size_t count = std::min(xs.size(), ys.size());
    for (size_t i = 0; i < count; ++i) {
        const auto time = [&](char* out) { return number(out, xs[i]); };
        const auto force = [&](char* out) { return number(out, ys[i]); };
        if (plain) {
            table.PlainRow(MaxNumberText, time, force);
        } else {
            char first[MaxNumberText], second[MaxNumberText];
            table.Row(std::string_view(first, size_t(time(first) - first)),
                      std::string_view(second, size_t(force(second) - second)));
        }
        if (table.Bytes().size() >= chunk) {
            if (!WriteAll(stream, table.Bytes().data(), table.Bytes().size(), error) || !GoOn(i + 1))
                return false;
            table.Clear();
        }
    }
    return WriteAll(stream, table.Bytes().data(), table.Bytes().size(), error);
}
