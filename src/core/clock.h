#pragma once
#include <QDateTime>
#include <cstdint>

namespace ui {
class TimerService;
}

namespace core {

// The PC clock. Tests set it, and it moves on with virtual time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class SettableClock : public Clock {
public:
    explicit SettableClock(const ui::TimerService& timers,
                           QDateTime start = QDateTime(QDate(2024, 4, 1), QTime(10, 0, 0)));
    void set(const QDateTime& t);
    QDateTime now() const override;

private:
    const ui::TimerService& timers_;
    QDateTime base_;
    std::int64_t baseElapsed_ = 0;
};

}  // namespace core
