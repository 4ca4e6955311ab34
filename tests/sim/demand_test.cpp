// The simulated master unit's demand metering: "D" on request, "S" at every
// period end, "A" when the alarm level changes, and the parameter read-backs.
#include "sim/demand.h"

#include <gtest/gtest.h>

#include "link/services.h"
#include "sim/services.h"
#include "support/test_app.h"

namespace {

class DemandSimTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim::installAll(s);
        s.out = [this](const QByteArray& b) { line += b; };
    }
    // Bodies sent since the last call.
    QList<QByteArray> frames() {
        QList<QByteArray> out;
        for (const QByteArray& f : line.split(sim::ETX))
            if (f.startsWith(sim::STX)) out << f.mid(1);
        line.clear();
        return out;
    }
    QByteArray ask(const QByteArray& body) {
        s.feed(sim::frame(body));
        s.advance(0);
        const auto f = frames();
        return f.size() == 1 ? f[0] : QByteArray("?");
    }
    sim::MasterSim s;
    QByteArray line;
};

TEST_F(DemandSimTest, DemandFrameCarriesTheMasterClockAndTheAlarmState) {
    s.setClock(QDateTime(QDate(2026, 12, 20), QTime(14, 20, 5)));  // a Sunday, minute 20 of the period
    s.command(QStringLiteral("load 0"));
    QByteArray d = ask("GTDM");
    ASSERT_EQ(d.size(), 33);
    EXPECT_EQ(d, QByteArray("D000000000000"
                            "261220142005"
                            "6"
                            "zz"
                            "1"
                            "000"
                            "0"));

    s.command(QStringLiteral("load 300"));  // far above every target
    d = ask("GTDM");
    EXPECT_EQ(d.mid(26), QByteArray("A3"
                                    "1"
                                    "001"
                                    "3"));
    EXPECT_GT(d.mid(1, 6).toInt(), 0);
    EXPECT_GT(d.mid(7, 6).toInt(), d.mid(1, 6).toInt());  // the period is two thirds run

    // Before the caution start minute (5) no alarm is raised, whatever the load.
    s.setClock(QDateTime(QDate(2026, 12, 20), QTime(14, 33, 0)));
    EXPECT_EQ(ask("GTDM").mid(26), QByteArray("zz"
                                              "1"
                                              "000"
                                              "0"));
}

TEST_F(DemandSimTest, PeriodEndFrameNamesThePeriodJustClosed) {
    s.setClock(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)));
    ask("GTDM");
    s.advance(3000);
    const auto f = frames();
    ASSERT_EQ(f.size(), 1);
    ASSERT_EQ(f[0].size(), 51);
    EXPECT_EQ(f[0].left(23), QByteArray("S000000000000"
                                        "2612312330"));
    // The whole day's energy: a day of several hundred kW is thousands of kWh.
    EXPECT_GT(f[0].mid(23, 8).toInt(), 50000);
    EXPECT_GT(f[0].mid(31, 6).toInt(), 0);
    EXPECT_EQ(sim::closedPeriodLabel(QDateTime(QDate(2027, 1, 1), QTime(0, 0, 1))),
              QDateTime(QDate(2026, 12, 31), QTime(23, 30)));

    // Exactly one "S" per period end.
    s.advance(29 * 60 * 1000);
    EXPECT_TRUE(frames().isEmpty());
    s.advance(60 * 1000);
    const auto next = frames();
    ASSERT_EQ(next.size(), 1);
    EXPECT_EQ(next[0].mid(13, 10), QByteArray("2701010000"));
}

TEST_F(DemandSimTest, AlarmFramesFollowTheLevel) {
    s.setClock(QDateTime(QDate(2026, 12, 17), QTime(14, 4, 58)));
    s.command(QStringLiteral("load 300"));
    ask("GTDM");
    s.advance(3000);  // minute 5: the caution level starts, the others later
    EXPECT_EQ(frames(), QList<QByteArray>{"A1ON"});
    s.advance(5 * 60 * 1000);  // minute 10: warning
    EXPECT_EQ(frames(), QList<QByteArray>{"A2ON"});
    s.command(QStringLiteral("load 0"));
    s.advance(1000);
    EXPECT_EQ(frames(), QList<QByteArray>{"A2OF"});
    EXPECT_FALSE(s.command(QStringLiteral("load x")).isEmpty());
}

// The console sets the clock; the next "D" frame carries it, and the jump
// itself closes no period.
TEST_F(DemandSimTest, ClockSetByJgoyReachesTheNextDemandFrame) {
    s.setClock(QDateTime(QDate(2026, 12, 20), QTime(14, 20, 5)));
    ask("GTDM");  // metering runs
    EXPECT_EQ(ask("JGOY2612210905070"), QByteArray("AK"));
    EXPECT_EQ(ask("GTDM").mid(13, 13), QByteArray("2612210905070"));  // Monday: "0"
    s.advance(3000);
    for (const QByteArray& f : frames()) EXPECT_FALSE(f.startsWith("S")) << f.constData();
    EXPECT_EQ(ask("GTDM").mid(13, 13), QByteArray("2612210905100"));

    // A garbled clock is neither taken nor acknowledged.
    s.feed(sim::frame("JGOY26139909xx070"));
    s.advance(0);
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_EQ(ask("GTDM").mid(13, 6), QByteArray("261221"));
}

TEST_F(DemandSimTest, ParametersReadBackAsWritten) {
    EXPECT_EQ(ask("MPR"), QByteArray("MP") + sim::kDefaultTargets);
    const QByteArray targets =
        "02500"
        "03000"
        "03500"
        "05"
        "10"
        "15"
        "25"
        "OFF";
    EXPECT_EQ(ask("MPW" + targets), QByteArray("AK"));
    EXPECT_EQ(ask("MPR"), "MP" + targets);
    EXPECT_EQ(ask("PCTR").size(), 25);
    EXPECT_EQ(ask("PCTW"
                  "00660100050000010010301"),
              QByteArray("AK"));
    EXPECT_EQ(ask("PCTR"), QByteArray("PT"
                                      "00660100050000010010301"));
    EXPECT_EQ(ask("BRTE1R"), QByteArray("BR0101"));
    ask("BRTE1W0204");
    EXPECT_EQ(ask("BRTE1R"), QByteArray("BR0204"));
}

// The console and the simulated master across the last period end of a day.
TEST(DemandSimConsole, DayMaximumReachesTheMonthlyFile) {
    testkit::TestApp t;
    auto& port = mlink::Use_Memory_Port(t.app());
    sim::MasterSim master;
    sim::installAll(master);
    sim::attach(port, master);
    auto& form = t.app().forms.show<core::Form1>();
    master.setClock(QDateTime(QDate(2026, 12, 17), QTime(23, 59, 50)));

    mlink::Send_Body(t.app(), QStringLiteral("GTDM"));
    master.advance(0);
    EXPECT_EQ(form.StatusBar1.Panel(4), QStringLiteral("23時59分50秒 Th"));
    EXPECT_NE(form.Label17.Caption(), QStringLiteral("0.0_kw"));

    mlink::Send_Body(t.app(), QStringLiteral("MPR"));
    master.advance(15000);
    EXPECT_EQ(form.Label10.Caption(), QStringLiteral("700_kw"));
    EXPECT_EQ(form.StatusBar1.Panel(5), QStringLiteral("残時間 : 30分00秒"));
    const QByteArray maxPwr = t.readRaw(QStringLiteral("C:\\ZRDAT\\MAXPWR2612.TXT"));
    EXPECT_TRUE(maxPwr.startsWith("26/12/17\t23:30\t")) << maxPwr.constData();
    EXPECT_TRUE(maxPwr.endsWith("\r\n"));
    EXPECT_EQ(maxPwr.size(), 23);
}

}  // namespace
