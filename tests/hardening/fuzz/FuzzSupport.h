#pragma once
// Shared by the fuzz targets: structured values read from the fuzzer's bytes, and a property
// check that stops the run with a message (libFuzzer then keeps the input as a crash).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <type_traits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

[[noreturn]] inline void Broken(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
    std::abort();
}

// Reads values from the front of the input; an exhausted input reads as zeros.
class TInput {
public:
    TInput(const uint8_t* data, size_t size) : Data(data), Size(size) {}

    bool Empty() const { return Pos >= Size; }
    uint8_t Byte() { return Pos < Size ? Data[Pos++] : 0; }
    bool Bool() { return (Byte() & 1) != 0; }

    // A value in [lo, hi], from as many bytes as the range needs.
    template <typename T> T Int(T lo, T hi) {
        static_assert(std::is_integral_v<T>);
        using U = std::make_unsigned_t<T>;
        const uint64_t span = static_cast<uint64_t>(static_cast<U>(hi) - static_cast<U>(lo));
        uint64_t v = 0;
        for (uint64_t s = span; s != 0; s >>= 8)
            v = (v << 8) | Byte();
        if (span != UINT64_MAX)
            v %= span + 1;
        return static_cast<T>(static_cast<U>(static_cast<U>(lo) + static_cast<U>(v)));
    }

    // Up to `n` bytes, fewer when the input ends.
    std::string_view Bytes(size_t n) {
        n = std::min(n, Size - std::min(Pos, Size));
        const std::string_view out(reinterpret_cast<const char*>(Data + Pos), n);
        Pos += n;
        return out;
    }
    std::string_view Rest() { return Bytes(Size); }

private:
    const uint8_t* Data;
    size_t Size;
    size_t Pos = 0;
};

} // namespace fuzz

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ::fuzz::Broken(#condition, __FILE__, __LINE__);                                                  \
    } while (false)
