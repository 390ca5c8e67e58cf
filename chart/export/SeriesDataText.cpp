#include "SeriesDataText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

std::string Utf8(char16_t c) { return QString(QChar(c)).toStdString(); }

// Characters the number texts can hold: a separator among them forces quoting.
bool CanAppearInNumber(const std::string& separator) {
    return separator.size() == 1 && std::strchr("0123456789.-+eEnaifNAIF", separator[0]) != nullptr;
}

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

std::string TSeriesDataText::Field(const QString& text, char16_t separator) {
    const bool quote = text.contains(QChar(separator)) || text.contains(u'"') || text.contains(u'\r') ||
                       text.contains(u'\n');
    std::string out = text.toStdString();
    if (!quote)
        return out;
    std::string quoted;
    quoted.reserve(out.size() + 2);
    quoted += '"';
    for (char c : out) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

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
        const double scaled = value * scales[p - 1];
        if (!(scaled > -limit && scaled < limit))
            return nullptr;
        int64_t k = std::llround(scaled);
        if (double(k) / scales[p - 1] != value)
            continue;
        int decimals = p;
        while (decimals > 0 && k % 10 == 0) {
            k /= 10;
            --decimals;
        }
        const bool negative = k < 0;
        uint64_t magnitude = negative ? uint64_t(-k) : uint64_t(k);
        char digits[24];
        char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
        const int count = int(end - digits);

        // The exponent form's length: significant digits, point, "e+dd".
        int trailingZeros = 0;
        while (trailingZeros < count - 1 && digits[count - 1 - trailingZeros] == '0')
            ++trailingZeros;
        const int significant = count - trailingZeros;
        const int exponent = count - 1 - decimals;
        const int exponentDigits = std::abs(exponent) >= 100 ? 3 : 2;
        const int scientificLength = significant + (significant > 1 ? 1 : 0) + 2 + exponentDigits;
        const int fixedLength = decimals == 0 ? count : std::max(count, decimals + 1) + 1;
        if (fixedLength > scientificLength)
            return nullptr; // std::to_chars prefers "1e+05" here; let it write that

        if (negative)
            *out++ = '-';
        if (decimals == 0)
            return std::copy(digits, end, out);
        const int whole = count - decimals;
        if (whole <= 0) {
            *out++ = '0';
            *out++ = '.';
            for (int z = whole; z < 0; ++z)
                *out++ = '0';
            return std::copy(digits, end, out);
        }
        out = std::copy(digits, digits + whole, out);
        *out++ = '.';
        return std::copy(digits + whole, end, out);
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
    const std::string separator = Utf8(FieldSeparator);
    const bool checkNumbers = CanAppearInNumber(separator);

    std::string header;
    if (IncludeHeader) {
        header += Field(Series.XValuesName, FieldSeparator);
        header += separator;
        header += Field(Series.YValuesName, FieldSeparator);
        header += "\r\n";
    }
    if (!WriteAll(stream, header.data(), header.size(), error))
        return false;

    // Rows go into a large buffer written in one piece when full; a row needs at most two
    // quoted numbers, the separator and the line end.
    constexpr size_t chunk = size_t(1) << 20;
    const size_t rowRoom = 2 * (MaxNumberText + 2) + separator.size() + 2;
    std::vector<char> buffer(chunk + rowRoom);
    char* const begin = buffer.data();
    char* out = begin;
    const auto appendValue = [&](double value) {
        if (!checkNumbers) {
            out = FormatNumber(out, value);
            return;
        }
        char text[MaxNumberText];
        char* end = FormatNumber(text, value);
        const bool quote = std::string_view(text, size_t(end - text)).find(separator) != std::string_view::npos;
        if (quote)
            *out++ = '"';
        out = std::copy(text, end, out);
        if (quote)
            *out++ = '"';
    };
    const std::vector<double>& xs = Series.XValues();
    const std::vector<double>& ys = Series.YValues();
    const size_t count = std::min(xs.size(), ys.size());
    for (size_t i = 0; i < count; ++i) {
        appendValue(xs[i]);
        out = std::copy(separator.begin(), separator.end(), out);
        appendValue(ys[i]);
        *out++ = '\r';
        *out++ = '\n';
        if (size_t(out - begin) >= chunk) {
            if (!WriteAll(stream, begin, size_t(out - begin), error))
                return false;
            out = begin;
        }
    }
    return WriteAll(stream, begin, size_t(out - begin), error);
}
