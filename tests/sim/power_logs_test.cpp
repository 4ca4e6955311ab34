// The simulated power meters: the live "WP" values and the logged "GP" half
// hours come from one model, so the status window and the day view agree.
#include <gtest/gtest.h>

#include "sim/services.h"
#include "sim/slave_logs.h"
#include "sim/slaves.h"

namespace {

class PowerLogSim : public ::testing::Test {
protected:
    void SetUp() override {
        sim::installAll(s);
        s.out = [this](const QByteArray& b) { line += b; };
    }
    // Every body the request brought, after the answer has run out.
    QList<QByteArray> ask(const QByteArray& body) {
        line.clear();
        s.feed(sim::frame(body));
        s.advance(60000);
        QList<QByteArray> out;
        for (const QByteArray& f : line.split(sim::ETX))
            if (f.startsWith(sim::STX)) out << f.mid(1);
        return out;
    }
    sim::MasterSim s;
    QByteArray line;
};

TEST_F(PowerLogSim, LiveValueIsTheLoggedHalfHourOfTheSameMeter) {
    const QDate today(2026, 3, 5);
    s.setClock(QDateTime(today, QTime(14, 40)));  // half hour 29
    const QList<QByteArray> wp = ask("E201PS02");
    ASSERT_EQ(wp.size(), 1);
    ASSERT_EQ(wp[0].size(), 8 + 40);
    const QList<QByteArray> day = ask("E201GP130305BB26");
    // Today's log runs up to the half hour in progress.
    ASSERT_EQ(day.size(), 1 + 30 + 1);
    EXPECT_EQ(day.front(), QByteArray("Y00D05"));
    EXPECT_EQ(day.back(), QByteArray("OK"));
    // Meter 13 is the third of block 02; the console keeps the first four of the five digits.
    EXPECT_EQ(day[30].mid(1, 4), wp[0].mid(8 + 2 * 4, 4));
    EXPECT_EQ(day[30].mid(1, 4).toInt(), sim::meterPower(13, today, 29));
    for (int slot = 0; slot < 30; ++slot) {
        const QByteArray b = day[1 + slot];
        ASSERT_EQ(b.size(), 6);
        EXPECT_EQ(b, sim::slaveLogRecord("E201GP", 13, today, slot));
        EXPECT_LE(b.mid(1).toInt(), 99000);
    }
    // The same request is answered the same way.
    EXPECT_EQ(ask("E201GP130305BB26"), day);
}

}  // namespace
