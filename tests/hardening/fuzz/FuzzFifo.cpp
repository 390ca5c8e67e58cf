// The port component's input ring buffer under any sequence of Put, PutChar, Get, GetChar on
// a ring of 0 to 64 bytes, against a plain queue that keeps the newest bytes: every byte read
// is the one the queue gives, the count always matches (a full ring never reads as empty), and
// every unread byte dropped for room is counted as overwritten, none more.

#include "FuzzSupport.h"
#include "comm/ComPort.h"

#include <deque>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::TInput in(data, size);
    const uint32_t capacity = in.Int<uint32_t>(0, 64);
    TComPort::TFIFOBuffer fifo(capacity);
    std::deque<uint8_t> model;
    uint64_t overwritten = 0;
    const auto keepNewest = [&] {
        while (model.size() > capacity) {
            model.pop_front();
            ++overwritten;
        }
    };

    for (int step = 0; step < 1000 && !in.Empty(); ++step) {
        switch (in.Byte() % 4) {
        case 0: {
            const std::string_view bytes = in.Bytes(in.Int<uint32_t>(0, 3 * capacity + 3));
            fifo.Put(bytes.data(), static_cast<uint32_t>(bytes.size()));
            model.insert(model.end(), bytes.begin(), bytes.end());
            keepNewest();
            break;
        }
        case 1: {
            const uint8_t b = in.Byte();
            fifo.PutChar(static_cast<char>(b));
            model.push_back(b);
            keepNewest();
            break;
        }
        case 2: {
            const uint32_t asked = in.Int<uint32_t>(0, 2 * capacity + 2);
            std::vector<uint8_t> out(asked + 1, 0xEE);
            const uint32_t got = fifo.Get(out.data(), asked);
            FUZZ_CHECK(got == std::min<size_t>(asked, model.size()));
            FUZZ_CHECK(out[got] == 0xEE); // nothing written past what was taken
            for (uint32_t i = 0; i < got; ++i) {
                FUZZ_CHECK(out[i] == model.front());
                model.pop_front();
            }
            break;
        }
        default: {
            char c = 'x';
            const bool got = fifo.GetChar(&c);
            FUZZ_CHECK(got == !model.empty());
            if (got) {
                FUZZ_CHECK(static_cast<uint8_t>(c) == model.front());
                model.pop_front();
            } else {
                FUZZ_CHECK(c == 'x');
            }
            break;
        }
        }
        FUZZ_CHECK(fifo.GetCount() == model.size());
        FUZZ_CHECK(fifo.GetOverwritten() == overwritten);
    }
    return 0;
}
