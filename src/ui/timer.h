#pragma once
// Timers of the windows. Production ticks come from QTimer; tests switch the
// service to virtual time and advance it by hand, so every timeline is exact.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace ui {

class Timer;

class TimerService {
public:
    explicit TimerService(bool virtualTime = false);
    ~TimerService();
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;

    bool isVirtual() const { return virtual_; }
    // Virtual milliseconds since the service was made (real mode: wall-clock ms).
    std::int64_t elapsedMs() const;
    // Virtual time only: fire every due tick up to now+ms, in time order;
    // ties go in the order the timers were armed.
    void advance(std::int64_t ms);

    // Virtual time only: where every timer stands, to put back later (the
    // fuzzers run each input from the same point). A timer made after the
    // snapshot is switched off by the restore.
    struct Saved {
        const Timer* timer;
        int interval;
        bool enabled;
        std::int64_t due;
    };
    struct Snapshot {
        std::int64_t now = 0;
        std::vector<Saved> timers;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& s);

private:
    friend class Timer;
    void add(Timer* t);
    void remove(Timer* t);
    void armed(Timer* t);
    bool virtual_;
    std::int64_t now_ = 0;
    std::int64_t armSeq_ = 0;
    std::int64_t realStart_ = 0;
    std::vector<Timer*> timers_;
};

class Timer {
public:
    Timer(TimerService& service, QString name = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const QString& name() const { return name_; }
    int Interval() const { return interval_; }
    // On an enabled timer a new interval restarts the count.
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    // Enabling a running timer changes nothing.
    void setEnabled(bool on);
    // Disable, set the interval, enable: the whole interval runs from now.
    void restart(int ms);

    std::function<void()> onTick;
    // Ticks delivered so far (tests read it).
    int tickCount() const { return ticks_; }

private:
    friend class TimerService;
    void arm();
    void fire();
    TimerService& svc_;
    QString name_;
    int interval_ = 0;
    bool enabled_ = false;
    bool inHandler_ = false;
    bool pendingWhileBusy_ = false;
    int ticks_ = 0;
    std::int64_t due_ = 0;
    std::int64_t armOrder_ = 0;
    std::unique_ptr<QTimer> qt_;
};

// A timer held by state that is copied (a saved copy of the globals): a
// copy starts without one, and the owner makes it again when it needs it.
class OwnedTimer : public std::unique_ptr<Timer> {
public:
    OwnedTimer() = default;
    OwnedTimer(const OwnedTimer&) : std::unique_ptr<Timer>() {}
    OwnedTimer& operator=(const OwnedTimer&) {
        reset();
        return *this;
    }
    OwnedTimer(OwnedTimer&&) = default;
    OwnedTimer& operator=(OwnedTimer&&) = default;
};

}  // namespace ui
