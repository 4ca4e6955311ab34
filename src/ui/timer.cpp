/*
 * Runs the windows' timers on one of two clocks. In real time each timer owns a QTimer whose
 * timeout calls fire(); in virtual time there is no QTimer, and advance() picks the due timers
 * from the service's list and fires them itself. Both paths meet in fire(), which counts the tick
 * and runs onTick. The service holds bare pointers that a timer adds in its constructor and
 * removes in its destructor, so the service must outlive its timers.
 */
#include "ui/timer.h"

#include <QDateTime>
#include <QTimer>
#include <algorithm>

namespace ui {

TimerService::TimerService(bool virtualTime)
    : virtual_(virtualTime), realStart_(QDateTime::currentMSecsSinceEpoch()) {}

TimerService::~TimerService() = default;

std::int64_t TimerService::elapsedMs() const {
    return virtual_ ? now_ : QDateTime::currentMSecsSinceEpoch() - realStart_;
}

void TimerService::add(Timer* t) { timers_.push_back(t); }

void TimerService::remove(Timer* t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end()); }

// Virtual time only: armed at 50 with an interval of 100, a timer is due at 150. The sequence
// number settles ties in advance().
void TimerService::armed(Timer* t) {
    t->due_ = now_ + t->interval_;
    t->armOrder_ = ++armSeq_;
}

TimerService::Snapshot TimerService::snapshot() const {
    Snapshot s{now_, {}};
    for (const Timer* t : timers_) s.timers.push_back({t, t->interval_, t->enabled_, t->due_});
    return s;
}

void TimerService::restore(const Snapshot& s) {
    now_ = s.now;
    for (Timer* t : timers_) {
        const auto it = std::find_if(s.timers.begin(), s.timers.end(), [t](const Saved& v) { return v.timer == t; });
        const bool known = it != s.timers.end();
        // The fields are written directly, because setEnabled() or setInterval() would arm the
        // timer again and lose the saved due time.
        t->enabled_ = known && it->enabled;
        t->interval_ = known ? it->interval : t->interval_;
        t->due_ = known ? it->due : 0;
        t->pendingWhileBusy_ = false;
    }
}

void TimerService::advance(std::int64_t ms) {
    const std::int64_t target = now_ + ms;
    for (;;) {
        Timer* next = nullptr;
        for (Timer* t : timers_) {
            // An interval of 0 must be skipped: its due time would never pass target and the loop
            // would not end.
            if (!t->enabled_ || t->interval_ <= 0 || t->due_ > target || t->inHandler_) continue;
            if (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->armOrder_ < next->armOrder_))
                next = t;
        }
        if (!next) break;
        // A timer passed over while its handler ran may be due before now_; the clock must not
        // step back to it.
        now_ = std::max(now_, next->due_);
        // The next tick counts from this one, as a repeating timer does.
        next->due_ = now_ + next->interval_;
        // A fired timer goes behind others due at the same time: A and B, both of 100 ms, fire as
        // A, B, A, B in advance(200). This is set before fire(), so a restart() in the handler
        // overrides it.
        next->armOrder_ = ++armSeq_;
        next->fire();
    }
    now_ = target;
}

Timer::Timer(TimerService& service, QString name) : svc_(service), name_(std::move(name)) {
    svc_.add(this);
    if (!svc_.isVirtual()) {
        qt_ = std::make_unique<QTimer>();
        QObject::connect(qt_.get(), &QTimer::timeout, [this] { fire(); });
    }
}

Timer::~Timer() { svc_.remove(this); }

void Timer::arm() {
    if (qt_) {
        qt_->stop();
        if (enabled_ && interval_ > 0) qt_->start(interval_);
    } else {
        svc_.armed(this);
    }
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    if (enabled_) arm();
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) {
        arm();
    } else if (qt_) {
        qt_->stop();
    }
}

// Disabling first keeps setInterval() from arming and setEnabled(true) from returning early, so
// the timer is armed once.
void Timer::restart(int ms) {
    setEnabled(false);
    setInterval(ms);
    setEnabled(true);
}

void Timer::fire() {
    if (inHandler_) {
        // A tick never nests inside its own handler (e.g. one waiting on a box);
        // it is delivered once the handler has returned.
        pendingWhileBusy_ = true;
        return;
    }
    if (!enabled_) return;
    ++ticks_;
    inHandler_ = true;
    if (onTick) onTick();
    inHandler_ = false;
    if (pendingWhileBusy_) {
        pendingWhileBusy_ = false;
        // Several ticks missed while busy become one, sent through the event loop after the
        // handler has returned. With qt_ as context it is dropped if the timer is destroyed first.
        if (enabled_ && qt_) QTimer::singleShot(0, qt_.get(), [this] { fire(); });
    }
}

}  // namespace ui
