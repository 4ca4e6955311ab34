// The simulated master's period end carries the day's highest half-hour
// demand so far, as a master unit that keeps the day's maximum: it never
// falls during a day, a higher load raises it for the rest of the day, and
// the first period of a new day starts it again.
#include <gtest/gtest.h>

#include <map>

#include "sim/services.h"

namespace {

class DayMaximumTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim::installAll(s);
        s.out = [this](const QByteArray& b) { line += b; };
    }
    // Starts metering at `t` (the first demand request does).
    void startAt(const QDateTime& t) {
        s.setClock(t);
        s.feed(sim::frame("GTDM"));
        s.advance(0);
        line.clear();
    }
    // The "S" frames of `count` period ends from `first` on, by the period
    // each closes ("yymmddhhmm"), with the demand field (positions 32-37) as a
    // number. The clock is put just before each end: a day in a blink.
    std::map<QByteArray, int> periodEnds(const QDateTime& first, int count) {
        for (int i = 0; i < count; ++i) {
            s.setClock(first.addSecs(i * 1800 - 2));
            s.advance(3000);
        }
        std::map<QByteArray, int> out;
        for (const QByteArray& f : line.split(sim::ETX)) {
            const QByteArray body = f.mid(f.indexOf(sim::STX) + 1);
            if (body.startsWith('S') && body.size() == 51) out[body.mid(13, 10)] = body.mid(31, 6).toInt();
        }
        line.clear();
        return out;
    }
    int periodEnd(const QDateTime& at) {
        const auto one = periodEnds(at, 1);
        return one.size() == 1 ? one.begin()->second : -1;
    }
    sim::MasterSim s;
    QByteArray line;
};

// From the morning through the afternoon's peak into the evening: the field
// rises with the load, then holds the peak's value while the load falls.
TEST_F(DayMaximumTest, NeverFallsDuringTheDayAndHoldsThePeak) {
    startAt(QDateTime(QDate(2026, 12, 17), QTime(9, 59)));
    const auto sent = periodEnds(QDateTime(QDate(2026, 12, 17), QTime(10, 0)), 19);  // 10:00 to 19:00
    ASSERT_EQ(sent.size(), 19u);
    int before = 0, rises = 0;
    for (const auto& [period, value] : sent) {
        EXPECT_GE(value, before) << period.constData();
        rises += value > before;
        before = value;
    }
    EXPECT_GT(rises, 3);  // it follows the load up to the afternoon's peak
    const int peak = before;
    EXPECT_GT(peak, 5000);  // several hundred kW
    EXPECT_EQ(sent.at("2612171830"), peak);  // the 19:00 frame still carries the afternoon's peak

    // A master that meters all day knows the day's maximum even when the
    // console first asks for the demand in the evening.
    sim::MasterSim late;
    sim::installAll(late);
    QByteArray lateLine;
    late.out = [&](const QByteArray& b) { lateLine += b; };
    late.setClock(QDateTime(QDate(2026, 12, 17), QTime(18, 59, 58)));
    late.feed(sim::frame("GTDM"));
    late.advance(5000);
    const qsizetype at = lateLine.indexOf("\002S");
    ASSERT_GE(at, 0);
    EXPECT_EQ(lateLine.mid(at + 1 + 13, 10), QByteArray("2612171830"));
    EXPECT_EQ(lateLine.mid(at + 1 + 31, 6).toInt(), peak);
}

// A half hour at three times the load stays the day's maximum after the load
// goes back, until the first period of the next day.
TEST_F(DayMaximumTest, AHigherHalfHourStaysUntilTheDayChanges) {
    const QDate day(2026, 12, 17);
    startAt(QDateTime(day, QTime(21, 59)));
    const int sofar = periodEnd(QDateTime(day, QTime(22, 0)));
    s.command(QStringLiteral("load 300"));
    const int high = periodEnd(QDateTime(day, QTime(22, 30)));
    EXPECT_GT(high, sofar);  // above the afternoon's peak
    s.command(QStringLiteral("load 100"));
    const auto rest = periodEnds(QDateTime(day, QTime(23, 0)), 3);  // 23:00, 23:30, 00:00
    EXPECT_EQ(rest.at("2612172230"), high);
    EXPECT_EQ(rest.at("2612172300"), high);
    EXPECT_EQ(rest.at("2612172330"), high);  // the day's last period closes with the day's maximum

    // The new day's first period: the night's load alone, below both.
    const int night = periodEnd(QDateTime(day.addDays(1), QTime(0, 30)));
    EXPECT_GT(night, 0);
    EXPECT_LT(night, sofar);
}

}  // namespace
