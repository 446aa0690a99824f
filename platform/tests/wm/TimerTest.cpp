// Timers fire when their interval has passed, also when the 32-bit tick count wraps in between (after
// 49.7 days of uptime): neither at once because the due time wrapped past zero, nor never.
#include "SessionFixture.h"

#include <cstdint>

namespace plat::testing {
namespace {

using TimerTest = SessionTest;

TEST_F(TimerTest, FiresAfterItsIntervalAcrossTheTickCountsWrap) {
    constexpr int Interval = 3000;
    const struct {
        const char* what;
        std::uint32_t start; // the tick count when the timer is set
    } cases[] = {
        {"far from the wrap", 1'000'000},
        {"due time past the wrap", 0xFFFFFFFFu - 1000},
        {"due time just before the wrap", 0xFFFFFFFFu - Interval - 100},
        {"right at the wrap", 0xFFFFFFFFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int fired = 0;
        Wnd w = makeWindow("Timed", Rect::fromSize(0, 0, 100, 100),
                           [&fired](Wnd win, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
                               if (id == msg::Timer) ++fired;
                               return DefaultWindowProc(win, id, p1, p2);
                           });
        pump();
        frontend_.advance(c.start - GetTickCount());
        SetTimer(w, 1, Interval);
        pump();
        EXPECT_EQ(fired, 0) << "at once";
        frontend_.advance(Interval - 50);
        pump();
        EXPECT_EQ(fired, 0) << "before its interval";
        frontend_.advance(100);
        pump();
        EXPECT_EQ(fired, 1) << "after its interval";
        frontend_.advance(Interval + 100);
        pump();
        EXPECT_EQ(fired, 2) << "after the next interval";
        DestroyWindow(w);
    }
}

} // namespace
} // namespace plat::testing
