/*
 * Adds the timer milliseconds elapsed since the last set to the base time: set to 10:00:00, it
 * reads 10:00:05 after 5000 ms.
 */
#include "core/clock.h"

#include "ui/timer.h"

namespace core {

SettableClock::SettableClock(const ui::TimerService& timers, QDateTime start)
    : timers_(timers), base_(std::move(start)), baseElapsed_(timers.elapsedMs()) {}

void SettableClock::set(const QDateTime& t) {
    base_ = t;
    baseElapsed_ = timers_.elapsedMs();
}

QDateTime SettableClock::now() const { return base_.addMSecs(timers_.elapsedMs() - baseElapsed_); }

}  // namespace core
