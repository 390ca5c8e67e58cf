/*
 * Tests TComPort's TFIFOBuffer, a fixed-capacity ring that keeps the newest bytes: a Put or
 * PutChar beyond the free space drops the oldest bytes, counts them in GetOverwritten and moves
 * the read side to the oldest survivor. Table cases run scripted steps and then check the count
 * and the loss; a second test replays random calls against a deque that keeps only the last
 * capacity bytes.
 */
#include "comm/ComPort.h"

#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// One step on a ring: Put, PutChar, Get n (expecting the bytes), GetChar (expecting a byte
// or, with an empty expectation, none and the output untouched).
struct TStep {
    enum { Put, PutChar, Get, GetChar } Kind;
    Bytes Data;     // Put: the bytes; PutChar: one byte; Get/GetChar: what must come out
    uint32_t Count; // Get: how many to ask for
};

TStep Put(Bytes b) {
    return {TStep::Put, std::move(b), 0};
}
TStep PutChar(uint8_t b) {
    return {TStep::PutChar, {b}, 0};
}
TStep Get(uint32_t n, Bytes expected) {
    return {TStep::Get, std::move(expected), n};
}
TStep GetChar(Bytes expected) {
    return {TStep::GetChar, std::move(expected), 0};
}

// CountAfter and OverwrittenAfter are what GetCount and GetOverwritten must report after the last
// step.
struct TRingCase {
    const char* Name;
    uint32_t Capacity;
    std::vector<TStep> Steps;
    uint32_t CountAfter;
    uint64_t OverwrittenAfter;
};

// In the case of a write passing the reader: after 1 to 5 and three reads, 4 and 5 remain; five
// more make seven, one over the capacity of 6, so 4 is dropped, one byte counts as overwritten and
// the read gives 5 to 10.
const TRingCase RingCases[] = {
    {"overflowing put keeps the newest bytes and leaves the ring empty after reading",
     4,
     {Put({1, 2, 3, 4, 5, 6}), Get(10, {3, 4, 5, 6}), GetChar({})},
     0,
     2},
    {"put char into a full ring drops the oldest byte and stays full",
     4,
     {Put({1, 2, 3, 4}), PutChar(5)},
     4,
     1},
    {"put char into a full ring then reading gives the newest four",
     4,
     {Put({1, 2, 3, 4}), PutChar(5), Get(10, {2, 3, 4, 5})},
     0,
     1},
    {"exact fill loses nothing and reads back in order", 4, {Put({1, 2, 3, 4}), Get(4, {1, 2, 3, 4})}, 0, 0},
    {"exact fill in two puts reads back in order", 4, {Put({1, 2}), Put({3, 4}), Get(9, {1, 2, 3, 4})}, 0, 0},
    {"get of zero bytes returns nothing and takes nothing", 4, {Put({7, 8}), Get(0, {})}, 2, 0},
    {"get char on an empty ring gives nothing", 4, {GetChar({})}, 0, 0},
    {"get on an empty ring gives nothing", 4, {Get(3, {})}, 0, 0},
    {"bytes that wrap past the end come out in order",
     5,
     {Put({1, 2, 3}), Get(2, {1, 2}), Put({4, 5, 6, 7}), Get(10, {3, 4, 5, 6, 7})},
     0,
     0},
    {"a short get in the wrapped part leaves the rest in order",
     5,
     {Put({1, 2, 3}), Get(2, {1, 2}), Put({4, 5, 6, 7}), Get(4, {3, 4, 5, 6}), Get(4, {7})},
     0,
     0},
    {"overflow after a wrap keeps the newest bytes",
     4,
     {Put({1, 2, 3}), Get(2, {1, 2}), Put({4, 5, 6, 7, 8}), Get(10, {5, 6, 7, 8})},
     0,
     2},
    {"a write that passes the reader moves the reader to the oldest survivor",
     6,
     {Put({1, 2, 3, 4, 5}), Get(3, {1, 2, 3}), Put({6, 7, 8, 9, 10}), Get(10, {5, 6, 7, 8, 9, 10})},
     0,
     1},
    {"a put of more than twice the capacity keeps the last bytes",
     3,
     {Put({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
     3,
     7},
    {"one byte at a time in and out",
     3,
     {PutChar(1), GetChar({1}), PutChar(2), PutChar(3), GetChar({2}), PutChar(4), PutChar(5), GetChar({3}),
      GetChar({4}), GetChar({5}), GetChar({})},
     0,
     0},
    {"one byte at a time past the capacity keeps the newest",
     3,
     {PutChar(1), PutChar(2), PutChar(3), PutChar(4), PutChar(5), Get(5, {3, 4, 5})},
     0,
     2},
    {"a ring of one byte holds the last byte put",
     1,
     {Put({1, 2, 3}), PutChar(4), GetChar({4}), GetChar({})},
     0,
     3},
    {"a ring without room holds nothing", 0, {Put({1, 2}), PutChar(3), Get(5, {}), GetChar({})}, 0, 3},
};

void PrintTo(const TRingCase& c, std::ostream* os) {
    *os << c.Name;
}

class FifoRing : public testing::TestWithParam<TRingCase> {};

TEST_P(FifoRing, BehavesAsDescribed) {
    const TRingCase& c = GetParam();
    // A capacity of 0 is accepted: the last table case expects every byte put to count as
    // overwritten and nothing to come out.
    TComPort::TFIFOBuffer fifo(c.Capacity);
    for (size_t i = 0; i < c.Steps.size(); ++i) {
        const TStep& step = c.Steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        switch (step.Kind) {
        case TStep::Put:
            fifo.Put(step.Data.data(), static_cast<uint32_t>(step.Data.size()));
            break;
        case TStep::PutChar:
            fifo.PutChar(static_cast<char>(step.Data[0]));
            break;
        case TStep::Get: {
            // Four bytes of 0xEE beyond the count act as a guard that Get must not write.
            Bytes out(step.Count + 4, 0xEE);
            uint32_t n = fifo.Get(out.data(), step.Count);
            EXPECT_EQ(Bytes(out.begin(), out.begin() + n), step.Data);
            // Nothing beyond the count is touched.
            EXPECT_EQ(out[step.Count], 0xEE);
            break;
        }
        case TStep::GetChar: {
            char b = 'Z';
            bool got = fifo.GetChar(&b);
            // An empty expectation means no byte may come out.
            EXPECT_EQ(got, !step.Data.empty());
            if (got && !step.Data.empty()) {
                EXPECT_EQ(static_cast<uint8_t>(b), step.Data[0]);
            }
            if (!got) {
                EXPECT_EQ(b, 'Z') << "an empty ring must leave the byte alone";
            }
            break;
        }
        }
    }
    EXPECT_EQ(fifo.GetCount(), c.CountAfter);
    EXPECT_EQ(fifo.GetOverwritten(), c.OverwrittenAfter);
}

// gtest accepts only letters, digits and underscores in parameter names, so every other character
// of the description becomes an underscore.
INSTANTIATE_TEST_SUITE_P(Cases, FifoRing, testing::ValuesIn(RingCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// Random mixes of puts and gets against a plain model of "keep the newest capacity bytes".
TEST(FifoRing, AgreesWithAModelOverRandomMixesOfCalls) {
    // A fixed seed makes every run replay the same sequence of calls.
    std::mt19937 random(20240611);
    for (uint32_t capacity : {1u, 2u, 7u, 64u, 1000u}) {
        TComPort::TFIFOBuffer fifo(capacity);
        std::deque<uint8_t> model;
        // next wraps at 256, which does not matter because the model holds the same values in the
        // same order.
        uint8_t next = 0;
        for (int round = 0; round < 4000; ++round) {
            int what = random() % 4;
            // Sizes go up to twice the capacity plus two, so puts and gets often exceed what the
            // ring holds.
            uint32_t n = random() % (capacity * 2 + 3);
            if (what == 0) {
                Bytes data(n);
                for (auto& b : data)
                    b = next++;
                fifo.Put(data.data(), n);
                model.insert(model.end(), data.begin(), data.end());
            } else if (what == 1) {
                fifo.PutChar(static_cast<char>(next));
                model.push_back(next++);
            } else if (what == 2) {
                Bytes out(n);
                uint32_t got = fifo.Get(out.data(), n);
                // The model is trimmed lazily, so the expected count is capped both by its size
                // and by the capacity.
                size_t expected = std::min<size_t>(n, std::min<size_t>(model.size(), capacity));
                while (model.size() > capacity)
                    model.pop_front();
                ASSERT_EQ(got, expected) << "capacity " << capacity << " round " << round;
                ASSERT_TRUE(std::equal(out.begin(), out.begin() + got, model.begin()));
                model.erase(model.begin(), model.begin() + got);
            } else {
                while (model.size() > capacity)
                    model.pop_front();
                char b = 0;
                bool got = fifo.GetChar(&b);
                ASSERT_EQ(got, !model.empty());
                if (got) {
                    ASSERT_EQ(static_cast<uint8_t>(b), model.front());
                    model.pop_front();
                }
            }
            // Trimming after every call brings the model to the ring's capacity before the counts
            // are compared.
            while (model.size() > capacity)
                model.pop_front();
            ASSERT_EQ(fifo.GetCount(), model.size()) << "capacity " << capacity << " round " << round;
        }
    }
}

} // namespace
