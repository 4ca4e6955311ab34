// A slave-parameter command keeps the polling away from the line for 5 s.
#include <gtest/gtest.h>

#include "link/services.h"
#include "sim/services.h"
#include "support/test_app.h"

namespace {

// Drives the main form's polling against a simulated master and checks at which virtual times poll
// frames leave once a slave command has gone out. SetUp puts the simulator behind a memory port
// and shows the form last; from then on every outgoing frame is stamped, kept in sent and fed to
// the simulator. Tests move time through advance(), because t and master have separate clocks, and
// read the outcome through pollTimes().
class PollingPauseTest : public testkit::AppTest {
protected:
    void SetUp() override {
        t.writeRaw(core::kMaxChFile, "\"1010101000\"\r\n");
        port = &mlink::Use_Memory_Port(app());
        sim::installAll(master);
        sim::attach(*port, master);
        port->onWrite = [this](const QByteArray& b) {
            sent.emplace_back(app().timers.elapsedMs(), b);
            master.feed(b);
        };
        f = &app().forms.show<core::Form1>();
    }
    // Moves both clocks together, so the simulator answers as time goes.
    void advance(int ms) {
        // Whole steps of 100 ms, so a request of 250 would move both clocks by 300.
        for (int i = 0; i < ms; i += 100) {
            t.advance(100);
            master.advance(100);
        }
    }
    std::vector<std::int64_t> pollTimes() const {
        std::vector<std::int64_t> out;
        // Index 0 is the STX and 1 to 4 the unit, so the code sits at 5. "XA" is not in the list,
        // which keeps the command itself out of the result.
        for (const auto& [ms, b] : sent)
            if (QList<QByteArray>{"RS", "RT", "PS", "LS"}.contains(b.mid(5, 2))) out.push_back(ms);
        return out;
    }
    mlink::MemoryCommPort* port = nullptr;
    sim::MasterSim master;
    core::Form1* f = nullptr;
    std::vector<std::pair<std::int64_t, QByteArray>> sent;
};

TEST_F(PollingPauseTest, NoPollWithinFiveSecondsOfAnXaFrameThenEveryTwo) {
    advance(10000);
    ASSERT_TRUE(f->Timer5.Enabled());
    sent.clear();
    const std::int64_t at = app().timers.elapsedMs();
    ASSERT_TRUE(mlink::Send_Slave_Command(app(), QStringLiteral("E101XA705")));
    advance(11000);
    EXPECT_EQ(pollTimes(), (std::vector<std::int64_t>{at + 5000, at + 7000, at + 9000, at + 11000}));

    // Two commands in a row: the pause runs from the second.
    sent.clear();
    const std::int64_t first = app().timers.elapsedMs();
    mlink::Send_Slave_Command(app(), QStringLiteral("E101XA1050015"));
    advance(3000);
    mlink::Send_Slave_Command(app(), QStringLiteral("E101XA2050015"));
    advance(5000);
    EXPECT_EQ(app().g.Status_Msg, QStringLiteral("  変更完了"));  // the simulator answered
    // The second command left at 3000, so polling is due at 3000 + 5000 = 8000. A pause counted
    // from the first would show a poll at 5000.
    EXPECT_EQ(pollTimes(), (std::vector<std::int64_t>{first + 8000}));
}

TEST_F(PollingPauseTest, StoppedPollingStaysStoppedAndAClosedPortSendsNothing) {
    advance(3000);
    f->Timer5.setEnabled(false);  // a download holds the line
    sent.clear();
    EXPECT_TRUE(mlink::Send_Slave_Command(app(), QStringLiteral("E101XA705")));
    advance(12000);
    EXPECT_FALSE(f->Timer5.Enabled());
    EXPECT_TRUE(pollTimes().empty());

    f->Timer5.restart(2000);
    port->setPortOpen(false);
    const int ticksBefore = f->Timer5.tickCount();
    advance(1000);
    EXPECT_FALSE(mlink::Send_Slave_Command(app(), QStringLiteral("E101XA705")));
    advance(1000);
    // One second before the failed send and one after make up the 2 s period. A send that
    // restarted Timer5 would leave no tick in this window.
    EXPECT_EQ(f->Timer5.tickCount(), ticksBefore + 1);  // the 2 s cycle went on
}

}  // namespace
