/*
 * Tests TEvent, whose set state shows on a file descriptor that polls readable exactly while set.
 * A manual-reset event stays set for every waiter until Reset; an automatic-reset one lets one
 * Wait through and clears itself. Wait takes milliseconds, with 0 as a single check and -1 as no
 * time limit.
 */
#include "comm/Event.h"

#include <chrono>
#include <gtest/gtest.h>
#include <poll.h>
#include <thread>

namespace {

// A zero timeout makes poll only sample the descriptor, never block.
bool FdReadable(const TEvent& event) {
    pollfd p{event.Fd(), POLLIN, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
}

struct TEventCase {
    const char* Name;
    TEvent::TEventResetMode Mode;
    bool InitiallySet;
    bool SetBeforeWaits;
    bool FirstWait;
    bool SecondWait;
    bool ReadableAfter;
};

// After the mode: created set, Set called before waiting, the two Wait(0) results, and whether the
// event is still set afterwards.
const TEventCase EventCases[] = {
    {"manual_event_stays_set_for_every_waiter", TEvent::ermManual, false, true, true, true, true},
    {"auto_event_lets_one_waiter_through", TEvent::ermAuto, false, true, true, false, false},
    {"manual_event_created_set_is_set", TEvent::ermManual, true, false, true, true, true},
    {"auto_event_created_set_lets_one_waiter_through", TEvent::ermAuto, true, false, true, false, false},
    {"manual_event_never_set_times_out", TEvent::ermManual, false, false, false, false, false},
    {"auto_event_never_set_times_out", TEvent::ermAuto, false, false, false, false, false},
};

void PrintTo(const TEventCase& c, std::ostream* os) {
    *os << c.Name;
}

class EventWaits : public testing::TestWithParam<TEventCase> {};

TEST_P(EventWaits, FollowItsResetMode) {
    const TEventCase& c = GetParam();
    TEvent event(c.Mode, c.InitiallySet);
    ASSERT_TRUE(event.IsValid());
    if (c.SetBeforeWaits)
        event.Set();
    EXPECT_EQ(FdReadable(event), c.FirstWait) << "the descriptor is readable exactly while set";
    EXPECT_EQ(event.Wait(0), c.FirstWait);
    EXPECT_EQ(event.Wait(0), c.SecondWait);
    EXPECT_EQ(FdReadable(event), c.ReadableAfter);
    EXPECT_EQ(event.IsSet(), c.ReadableAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventWaits, testing::ValuesIn(EventCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Event, ResetClearsTheEventAndItsDescriptor) {
    TEvent event(TEvent::ermManual);
    event.Set();
    event.Set(); // a second Set must not need a second Reset
    event.Reset();
    EXPECT_FALSE(event.IsSet());
    EXPECT_FALSE(FdReadable(event));
    EXPECT_FALSE(event.Wait(0));
}

TEST(Event, WaitGivesUpAfterItsTimeOut) {
    TEvent event(TEvent::ermAuto);
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(event.Wait(80));
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(80));
    // The 2000 ms bound only catches a Wait that ignores its time-out, leaving room for a slow
    // machine.
    EXPECT_LT(elapsed, std::chrono::milliseconds(2000));
}

TEST(Event, SetFromAnotherThreadWakesAWaiterWithoutTimeOut) {
    TEvent event(TEvent::ermAuto);
    std::thread setter([&event] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        event.Set();
    });
    // Blocks until the other thread's Set about 30 ms later.
    EXPECT_TRUE(event.Wait(-1));
    setter.join();
    EXPECT_FALSE(event.IsSet()) << "the waiter consumed the automatic-reset event";
}

} // namespace
