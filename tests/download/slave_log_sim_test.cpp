// Slave-log months against the simulated master unit: every archived file
// byte for byte against lines built here from the simulator's model and the
// correction rule, a month ended at today's half hour, the early end, and a
// slave that does not answer.
#include <gtest/gtest.h>

#include "sim/services.h"
#include "sim/slave_logs.h"
#include "slave_log_support.h"
#include "support/slave_log_model.h"

namespace {

using download::LogStart;

class SlaveLogSim : public logtest::LogTest {
protected:
    void SetUp() override {
        now = QDateTime(QDate(2024, 5, 15), QTime(10, 5));
        open(now);
        sim::installAll(sim);
        sim.setClock(now);
        sim::attach(port(), sim);
        channel(1, QStringLiteral("AC1"), QString(), QStringLiteral("1100"), QStringLiteral("2_A"));
        g().Max_Ch_Aircon = QStringLiteral("02");
    }
    // Both sides' time on, until the transfer is over.
    void run(int maxMs = 60000) {
        for (int ms = 0; ms < maxMs && (g().Dl_State != 0 || !g().Slave_Log.rcvState.isEmpty()); ms += 20) {
            sim.advance(20);
            t.advance(20);
        }
    }
    void expectMonth(int mm, int days, int lastDayRecords) {
        for (const auto& f : testkit::expectedLogMonth("E101GL", QStringLiteral("C:\\GRP01\\ZR1"), 1, 2024, mm, days,
                                                       lastDayRecords, 1100, 2))
            EXPECT_EQ(t.readRaw(f.path), f.bytes) << f.path.toStdString();
    }
    LogStart month(int mm) {
        LogStart s;
        s.channel = 1;
        s.date = QDate(2024, mm, 1);
        s.month = true;
        return s;
    }
    QDateTime now;
    sim::MasterSim sim;
};

TEST_F(SlaveLogSim, PastMonthEndedByOkOrByOneMoreHeader) {
    for (const char* ending : {"ok", "y"}) {
        SCOPED_TRACE(ending);
        sim.command(QStringLiteral("slavelog monthend ") + ending);
        ASSERT_TRUE(download::startLogByHand(app(), month(4)));
        EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL010401AC3024")});
        run();
        expectMonth(4, 30, 48);
        EXPECT_EQ(frames().count(fn()), QString(ending) == QLatin1String("y") ? 1 : 0);
        EXPECT_EQ(g().Dl_State, 0);
    }
}

TEST_F(SlaveLogSim, CurrentMonthStopsAtTheRunningHalfHour) {
    ASSERT_TRUE(download::startLogByHand(app(), month(5)));
    run();
    EXPECT_EQ(frames(), (QList<QByteArray>{req("E101GL010501AC1524"), fn()}));
    expectMonth(5, 15, 20);  // 10:05: the half hours 00:00 to 09:30 of the 15th
}

TEST_F(SlaveLogSim, EarlyEndAsksForEachRemainingDay) {
    sim.command(QStringLiteral("slavelog early 28"));
    ASSERT_TRUE(download::startLogByHand(app(), month(4)));
    run();
    EXPECT_EQ(frames(), (QList<QByteArray>{req("E101GL010401AC3024"), req("E101GL010429BB24"), req("E101GL010430BB24")}));
    expectMonth(4, 30, 48);
}

TEST_F(SlaveLogSim, SilentSlaveGivesUpAfterThreeResends) {
    sim.command(QStringLiteral("slavelog fail E101 01 silent"));
    ASSERT_TRUE(download::startLogByHand(app(), month(4)));
    run(20000);
    EXPECT_EQ(frames().count(req("E101GL010401AC3024")), 4);
    EXPECT_EQ(g().Dl_State, 0);
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
}

// The daily job's slave-log steps on virtual time, from "KLG3" on.
class SlaveLogJob : public SlaveLogSim {
protected:
    void job(const QDateTime& pc, const char* aircons, const char* loads, const char* meters) {
        t.setNow(pc);
        masterClock(pc);
        sim.setClock(pc);
        g().Max_Ch_Aircon = QString::fromLatin1(aircons);
        g().Max_Ch_Load = QString::fromLatin1(loads);
        g().Max_Ch_Pwr = QString::fromLatin1(meters);
        g().Log_Day = QStringLiteral("2024/04/10");
        g().Log_Next_Month = QStringLiteral("2024/05/01");
        g().Auto_Seq = QStringLiteral("KLG3");
        g().Ch_No = 1;
        frames();
        form1().Timer3.restart(1500);
    }
    // Runs until the job is over; the requests in order.
    QList<QByteArray> runJob() {
        QList<QByteArray> out;
        for (int ms = 0; ms < 600000 && (!g().Auto_Seq.isEmpty() || g().Dl_State != 0); ms += 20) {
            sim.advance(20);
            t.advance(20);
            out += frames();
        }
        return out;
    }
};

TEST_F(SlaveLogJob, BothMonthsOfEveryAirConditionerThenLogDay) {
    job(now, "02", "00", "00");
    EXPECT_EQ(runJob(), (QList<QByteArray>{req("E101GL010401AC3024"), req("E101GL020401AC3024"), req("E101GL010501AC1524"),
                                           fn(), req("E101GL020501AC1524"), fn()}));
    EXPECT_TRUE(g().Auto_Seq.isEmpty());
    EXPECT_EQ(t.readRaw(download::kLogDay), QByteArray("2024/05/15\r\n"));
    expectMonth(4, 30, 48);
    expectMonth(5, 15, 20);
    EXPECT_TRUE(app().files.exists(QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\M05\\CH02\\MnLog.TXT")));
    EXPECT_EQ(form1().StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));
}

// Before the next month's first day (a PC clock put back under a running job).
TEST_F(SlaveLogJob, AirConditionersThenLoadsThenMetersOfOneMonth) {
    load(1, QStringLiteral("LH1"), QStringLiteral("2000"));
    job(QDateTime(QDate(2024, 4, 30), QTime(10, 5)), "01", "01", "01");
    // Each month ends at the half hour in progress with "FN".
    EXPECT_EQ(runJob(), (QList<QByteArray>{req("E101GL010401AC3024"), fn(), req("E401GL010401AC3024"), fn(),
                                           req("E201GP010401AC3024"), fn()}));
    EXPECT_TRUE(g().Auto_Seq.isEmpty());
    EXPECT_FALSE(app().files.exists(download::kLogDay));
    // The load channel is corrected by column 7 of its record, without a fan current.
    const QDate d(2024, 4, 20);
    const QStringList loadDay = app().files.readLines(QStringLiteral("C:\\GRP01\\ZR4\\Y2024\\DAY\\CH01\\m04d20.TXT")).value_or(QStringList{});
    ASSERT_EQ(loadDay.size(), 49);
    EXPECT_EQ(loadDay[21], QStringLiteral("20\t10:00\t") + testkit::correctedFields(sim::slaveLogRecord("E401GL", 1, d, 20), 2000, 0));
    EXPECT_TRUE(app().files.exists(QStringLiteral("C:\\GRP01\\ZR2\\Y2024\\M04\\CH01\\DAY30.TXT")));
    EXPECT_EQ(form1().Timer5.Interval(), 3000);
}

}  // namespace
