// The simulator's slaves answer the polling requests, and the console's
// stores and main window follow them.
#include <gtest/gtest.h>

#include "sim/services.h"
#include "status_test_support.h"

namespace {

using statustest::StatusTest;

class SlaveSimTest : public StatusTest {
protected:
    // start() puts the memory port into the app, and the cast below looks for exactly that port,
    // so it has to run first. The simulator gets its slaves before it is tied to the port.
    core::Form1& begin() {
        core::Form1& f = start();
        auto* port = dynamic_cast<mlink::MemoryCommPort*>(app().port.get());
        sim::installAll(sim_);
        sim::attach(*port, sim_);
        return f;
    }
    // The poll takes the console's own send path. advance(0) lets the simulator run without moving
    // its clock, and the checks after each ask() count on the answer being stored by then.
    void ask(const QString& body) {
        mlink::Send_Body(app(), body);
        sim_.advance(0);
    }
    sim::MasterSim sim_;
};

TEST_F(SlaveSimTest, EveryKindOfSlaveAnswersItsPoll) {
    auto& f = begin();
    ask(QStringLiteral("E101RS01"));
    // Ten fields of five characters make 50, and ten mode pairs make 20.
    ASSERT_EQ(g().Koki_WS_Data[1].size(), 50);
    ASSERT_EQ(g().Koki_WS_Sub[1].size(), 20);
    for (int c = 1; c <= 10; ++c) EXPECT_FALSE(f.MSFlexGrid1.TextMatrix(1, c).isEmpty()) << c;

    // The answer is stored from row Blk_RT * 10, so 1 leads to rows 10 to 19, although the request
    // counts from one and says 02.
    g().Blk_RT = 1;
    g().Max_Ch_Aircon = QStringLiteral("90");
    ask(QStringLiteral("E101RT02"));
    for (int r = 10; r < 20; ++r) {
        EXPECT_TRUE(core::isNumeric(core::mid(g().Form36[r], 2, 3))) << g().Form36[r].toStdString();
        EXPECT_EQ(g().Form36[r].size(), 5);
    }

    ask(QStringLiteral("E201PS03"));
    // Power parts are indexed from zero, so slave 03 fills part 2, while the load store below is
    // indexed by the slave number itself.
    EXPECT_TRUE(core::isDigits(g().Pwr_WP_Part[2], 40));
    EXPECT_NE(g().Pwr_Total_kW, QStringLiteral("0.0_kw "));

    ask(QStringLiteral("E401LS02"));
    EXPECT_EQ(g().Load_WS_Data[2].size(), 40);
    EXPECT_EQ(sim_.requests().size(), 4u);
}

TEST_F(SlaveSimTest, StatesMoveWithTimeAndASlaveFailsOnCommand) {
    auto& f = begin();
    ask(QStringLiteral("E101RS02"));
    const QString first = g().Koki_WS_Data[2];
    sim_.advance(5 * 60 * 1000);
    ask(QStringLiteral("E101RS02"));
    EXPECT_NE(g().Koki_WS_Data[2], first);

    // An accepted command returns an empty string; a refused one returns text, as the last check
    // of this test shows.
    EXPECT_EQ(sim_.command(QStringLiteral("slave fail 3")), QString());
    ask(QStringLiteral("E101RS03"));
    // Slave 3 covers columns (3 - 1) * 10 + 1 = 21 to 30.
    for (int c = 21; c <= 30; ++c) {
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, c), QStringLiteral("Cer"));
        EXPECT_EQ(f.MSFlexGrid1.cellBackColorAt(1, c), QColor(255, 255, 0));
    }
    sim_.command(QStringLiteral("slave ok 3"));
    ask(QStringLiteral("E101RS03"));
    EXPECT_NE(f.MSFlexGrid1.TextMatrix(1, 21), QStringLiteral("Cer"));
    EXPECT_FALSE(sim_.command(QStringLiteral("slave broken")).isEmpty());
}

TEST_F(SlaveSimTest, TransportModeOnCommand) {
    auto& f = begin();
    ask(QStringLiteral("E101RS01"));
    const QString before = g().Koki_WS_Data[1];
    EXPECT_EQ(sim_.command(QStringLiteral("transport on")), QString());
    sim_.advance(60000);
    ask(QStringLiteral("E101RS01"));
    EXPECT_EQ(g().WS_Mode, QStringLiteral("ZZ"));
    EXPECT_EQ(f.Label26.Caption(), QStringLiteral("搬送ﾓｰﾄﾞ"));
    EXPECT_EQ(g().Koki_WS_Data[1], before);
    ask(QStringLiteral("E401LS01"));
    EXPECT_EQ(g().Load_WS_Data[1], QString());
    sim_.command(QStringLiteral("transport off"));
    ask(QStringLiteral("E101RS01"));
    EXPECT_NE(g().WS_Mode, QStringLiteral("ZZ"));
}

TEST(SlaveSimPollingTest, ThePollingCycleFillsEveryStatusStore) {
    testkit::TestApp t;
    auto& g = t.g();
    // 30 air-conditioner channels, 20 sensors, 20 meters, 16 loads.
    t.writeRaw(core::kMaxChFile, "\"3020201600\"\r\n");
    t.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 0, 0)));
    auto& port = mlink::Use_Memory_Port(t.app());
    sim::MasterSim sim;
    sim::installAll(sim);
    sim::attach(port, sim);
    auto& f = t.app().forms.show<core::Form1>();
    for (int s = 0; s < 60; ++s) {
        // The app's clock moves first, so a poll that falls due in this second is waiting when the
        // simulator's clock follows.
        t.advance(1000);
        sim.advance(1000);
    }
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(g.Koki_WS_Data[n].size(), 50) << n;
    for (int c = 1; c <= 30; ++c) EXPECT_FALSE(f.MSFlexGrid1.TextMatrix(1, c).isEmpty()) << c;
    for (int r = 0; r < 20; ++r) EXPECT_EQ(g.Form36[r].size(), 5) << r;
    EXPECT_TRUE(core::isDigits(g.Pwr_WP_Part[0], 40));
    EXPECT_TRUE(core::isDigits(g.Pwr_WP_Part[1], 40));
    // 16 loads at 8 to a slave need two slaves, each with 8 * 5 = 40 characters, so the third
    // entry stays empty.
    EXPECT_EQ(g.Load_WS_Data[1].size(), 40);
    EXPECT_EQ(g.Load_WS_Data[2].size(), 40);
    EXPECT_EQ(g.Load_WS_Data[3], QString());
}

}  // namespace
