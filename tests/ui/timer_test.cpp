// Timers on virtual time: intervals, restart, order of due ticks.
#include <gtest/gtest.h>

#include "ui/timer.h"

namespace {

// Runs timers on a virtual clock, so no test waits for real time. advance() moves the clock and
// calls the due onTick handlers before it returns. Inside a handler elapsedMs() is the tick's own
// due time, which is why one advance to 25000 records 10000 and 20000.
TEST(TimerTest, TicksRepeatAndRestartRunsWholeIntervalFromNow) {
    ui::TimerService svc(true);
    ui::Timer t(svc, QStringLiteral("Timer8"));
    std::vector<std::int64_t> at;
    t.onTick = [&] { at.push_back(svc.elapsedMs()); };
    t.restart(10000);
    svc.advance(25000);
    EXPECT_EQ(at, (std::vector<std::int64_t>{10000, 20000}));
    t.restart(10000);  // at 25000
    svc.advance(9999);
    EXPECT_EQ(at.size(), 2u);
    svc.advance(1);
    EXPECT_EQ(at.back(), 35000);
}

TEST(TimerTest, EnablingARunningTimerChangesNothingAndIntervalZeroNeverTicks) {
    ui::TimerService svc(true);
    ui::Timer t(svc);
    int ticks = 0;
    t.onTick = [&] { ++ticks; };
    t.restart(1000);
    svc.advance(600);
    // Due stays at 1000; a count begun anew here would be due at 1600 and miss the check at 1000.
    t.setEnabled(true);
    svc.advance(400);
    EXPECT_EQ(ticks, 1);
    t.setInterval(0);
    svc.advance(5000);
    EXPECT_EQ(ticks, 1);
}

TEST(TimerTest, SettingIntervalOnEnabledTimerRestartsCount) {
    ui::TimerService svc(true);
    ui::Timer t(svc);
    int ticks = 0;
    t.onTick = [&] { ++ticks; };
    t.restart(1000);
    svc.advance(900);
    // The count starts over at 900, so the tick moves from 1000 to 1900.
    t.setInterval(1000);
    svc.advance(900);
    EXPECT_EQ(ticks, 0);
    svc.advance(100);
    EXPECT_EQ(ticks, 1);
}

TEST(TimerTest, OneShotHandlerDisablesItselfAndSameDueTicksKeepArmOrder) {
    ui::TimerService svc(true);
    ui::Timer a(svc), b(svc);
    std::vector<char> order;
    b.onTick = [&] {
        order.push_back('b');
        b.setEnabled(false);
    };
    a.onTick = [&] { order.push_back('a'); };
    // Armed first, b ticks before a at 1000, then is off at 2000.
    b.restart(1000);
    a.restart(1000);
    svc.advance(2000);
    EXPECT_EQ(order, (std::vector<char>{'b', 'a', 'a'}));
    EXPECT_FALSE(b.Enabled());
}

TEST(TimerTest, HandlerRestartingAnotherTimerIsSeenInTheSameAdvance) {
    ui::TimerService svc(true);
    ui::Timer poll(svc), timeout(svc);
    int timeouts = 0;
    poll.onTick = [&] {
        poll.setEnabled(false);
        timeout.restart(3000);
    };
    timeout.onTick = [&] { ++timeouts; };
    poll.restart(1000);
    // The timeout is armed at 1000 and due at 4000, the last instant of this advance.
    svc.advance(4000);
    EXPECT_EQ(timeouts, 1);
}

}  // namespace
