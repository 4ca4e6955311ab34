// The simulated master unit: its framing, handler table, schedule and faults,
// seen as bytes on its side of the line and as the console sees them.
#include <gtest/gtest.h>

#include "link/services.h"
#include "sim/services.h"
#include "support/test_app.h"

namespace {

// A simulator with the master unit's own commands only, whose writes are
// kept with the time they left.
class SimTest : public ::testing::Test {
protected:
    // The callback stamps each write with the simulated time, so a test can compare the schedule
    // as well as the bytes. One entry is one call of out, which keeps the borders between pieces
    // visible.
    void SetUp() override {
        sim::installMasterCommands(s);
        s.out = [this](const QByteArray& b) { writes.push_back({s.nowMs(), b}); };
    }
    // Joins the writes in order and drops their times, for tests where only the byte stream
    // matters.
    QByteArray line() const {
        QByteArray all;
        for (const auto& w : writes) all += w.second;
        return all;
    }
    sim::MasterSim s;
    std::vector<std::pair<std::int64_t, QByteArray>> writes;
};

TEST_F(SimTest, TakesRequestsApartWithTheirLeadByte) {
    // The literals are broken after \x02 because a hex escape takes every hex digit that follows:
    // \x02E101 would be read as one oversized character instead of STX and a body.
    s.feed(
        "\xff\x02"
        "E101GL0101BB26\x03"
        "noise\x02GTDM\x03\x02"
        "E101");
    s.feed(
        "RS01\x03\x02"
        "broken\x02MPR\x03\xff");
    // Four, not five: the text between frames and the unfinished "broken" leave no request. It is
    // an ASSERT because the lines below index up to 3.
    ASSERT_EQ(s.requests().size(), 4u);
    EXPECT_EQ(s.requests()[0].body, QByteArray("E101GL0101BB26"));
    EXPECT_TRUE(s.requests()[0].leadByte);
    EXPECT_EQ(s.requests()[1].body, QByteArray("GTDM"));
    EXPECT_FALSE(s.requests()[1].leadByte);
    EXPECT_EQ(s.requests()[2].body, QByteArray("E101RS01"));  // split across two reads
    EXPECT_EQ(s.requests()[3].body, QByteArray("MPR"));       // a new STX starts over
}

TEST_F(SimTest, LongestPrefixAnswersAndSamePrefixReplaces) {
    std::vector<std::string> seen;
    s.onRequest("E1", [&](sim::MasterSim&, const sim::Request& r) { seen.push_back("E1 " + r.body.toStdString()); });
    s.onRequest("E101RS",
                [&](sim::MasterSim&, const sim::Request& r) { seen.push_back("RS " + r.body.toStdString()); });
    // E101RS01 matches both prefixes, yet only the longer one's handler runs; E101RT01 falls back
    // to E1. Handlers run inside feed, so no advance is needed before looking at seen.
    s.feed(sim::frame("E101RS01") + sim::frame("E101RT01") + sim::frame("XYZ"));
    s.onRequest("E1", [&](sim::MasterSim&, const sim::Request&) { seen.push_back("new E1"); });
    s.feed(sim::frame("E102"));
    EXPECT_EQ(seen, (std::vector<std::string>{"RS E101RS01", "E1 E101RT01", "new E1"}));
    EXPECT_TRUE(s.handles("E1xx"));
    EXPECT_FALSE(s.handles("XYZ"));
    // XYZ has no handler but is still recorded, so requests counts what arrived and not what was
    // answered.
    EXPECT_EQ(s.requests().size(), 4u);
}

TEST_F(SimTest, MasterCommandsAnswerOnTheirSchedule) {
    s.feed(sim::frame("CL"));
    EXPECT_TRUE(writes.empty());  // nothing leaves inside the request
    s.advance(0);
    // Stops one millisecond before the first job ends so that the two jobs overlap: EP arrives at
    // j - 1, its ES leaves then, and CF follows at j. EF is due a full job time after EP, at 2j -
    // 1.
    s.advance(sim::kMasterJobMs - 1);
    s.feed(sim::frame("EP"));
    s.advance(1);
    s.advance(sim::kMasterJobMs);
    s.feed(sim::frame("MPW0150001800020001520240000ON "));
    s.advance(0);
    using W = std::pair<std::int64_t, QByteArray>;
    const std::int64_t j = sim::kMasterJobMs;
    EXPECT_EQ(writes, (std::vector<W>{{0, sim::frame("CS")},
                                      {j - 1, sim::frame("ES")},
                                      {j, sim::frame("CF")},
                                      {2 * j - 1, sim::frame("EF")},
                                      {2 * j, sim::frame("AK")}}));
    // The store is keyed by the command and holds the body without it.
    EXPECT_EQ(s.store["MPW"], QByteArray("0150001800020001520240000ON "));
}

TEST_F(SimTest, OwnScheduleRunsEveryAndAfterInTimeOrder) {
    std::vector<std::string> log;
    const int id = s.every(10000, [&](sim::MasterSim& m) { log.push_back("D@" + std::to_string(m.nowMs())); });
    s.after(15000, [&](sim::MasterSim& m) { log.push_back("once@" + std::to_string(m.nowMs())); });
    s.advance(30000);
    s.cancel(id);
    s.advance(30000);
    // The first repeat comes after a full interval, not at 0, and an event due exactly when
    // advance ends still runs, hence D@30000. After cancel the second 30 seconds add nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"D@10000", "once@15000", "D@20000", "D@30000"}));
    s.setClock(QDateTime(QDate(2026, 3, 22), QTime(9, 5, 7)));
    s.advance(2000);
    EXPECT_EQ(s.clock(), QDateTime(QDate(2026, 3, 22), QTime(9, 5, 9)));
}

TEST_F(SimTest, FaultsOnCommand) {
    struct Case {
        QString command;
        QByteArray expect;  // what the line carries for send("D0123") then send("P")
    };
    const QByteArray d = sim::frame("D0123"), p = sim::frame("P");
    const std::vector<Case> cases = {
        {QStringLiteral("silence on"), ""},
        {QStringLiteral("lost-etx"),
         "\x02"
         "D0123" +
             p},
        {QStringLiteral("cut 2"),
         "\x02"
         "D0" +
             p},
        {QStringLiteral("cut 0"), "\x02" + p},
        {QStringLiteral("garbage 3"), QByteArray("\x80\xa5\xca") + d + p},
        {QStringLiteral("normal"), d + p},
    };
    for (const auto& c : cases) {
        writes.clear();
        // Faults outlast a command, so each case starts from a fresh set; otherwise the silence of
        // the first case would swallow the later ones.
        s.faults = sim::Faults{};
        // An empty reply means the command was accepted; an unknown one returns a text instead.
        EXPECT_EQ(s.command(c.command), QString()) << c.command.toStdString();
        // Two frames show how long a fault lasts: silence drops both, while the others spoil the
        // first and let P through whole. With "cut 2" the first keeps STX and two body bytes,
        // without ETX.
        s.send("D0123");
        s.send("P");
        s.advance(0);
        EXPECT_EQ(line(), c.expect) << c.command.toStdString();
    }
    EXPECT_TRUE(s.command(QStringLiteral("explode")).startsWith(QStringLiteral("unknown command: explode")));
}

TEST_F(SimTest, SplitAndDelayShapeTheWrites) {
    s.command(QStringLiteral("split 2 5"));
    s.command(QStringLiteral("delay 100"));
    s.send("MD01");
    s.advance(99);
    EXPECT_TRUE(writes.empty());
    s.advance(1000);
    using W = std::pair<std::int64_t, QByteArray>;
    // The delay holds back the first piece only, then the gap applies: six bytes in twos leave at
    // 100, 105 and 110.
    EXPECT_EQ(writes, (std::vector<W>{{100, "\x02M"}, {105, "D0"}, {110, "1\x03"}}));
}

// A serial line carries one frame after another: frames sent while the
// pieces of an earlier one are still on their way follow its last piece,
// split as well, or whole once the split is turned off.
TEST_F(SimTest, SplitFramesQueueBehindEachOther) {
    using W = std::pair<std::int64_t, QByteArray>;
    s.command(QStringLiteral("split 2 5"));
    s.send("MD01");
    // Due at 3 ms, but the first frame's last piece leaves at 10, so this one starts a gap later,
    // at 15.
    s.send("MX02", 3);
    s.advance(7);
    // Given at 7 ms, while MX02 is still waiting. MX02 keeps its split, and only DK, sent
    // afterwards, goes out whole, at 25 together with MX02's last piece.
    s.command(QStringLiteral("normal"));
    s.send("DK");
    s.advance(1000);
    EXPECT_EQ(line(), sim::frame("MD01") + sim::frame("MX02") + sim::frame("DK"));
    EXPECT_EQ(writes, (std::vector<W>{{0, "\x02M"},
                                      {5, "D0"},
                                      {10, "1\x03"},
                                      {15, "\x02M"},
                                      {20, "X0"},
                                      {25, "2\x03"},
                                      {25,
                                       "\x02"
                                       "DK\x03"}}));

    // Once the line is free, a frame leaves at once again.
    writes.clear();
    s.send("OK");
    s.advance(0);
    EXPECT_EQ(writes, (std::vector<W>{{1007,
                                       "\x02"
                                       "OK\x03"}}));
}

// The simulator on the far side of the console's memory port.
class ConsoleWithSim : public testkit::AppTest {
protected:
    // Joins console and simulator through the memory port. The simulator's answers wait in its
    // schedule, so a test must call master.advance after each request before it looks at the form.
    void SetUp() override {
        port = &mlink::Use_Memory_Port(app());
        sim::installAll(master);
        sim::attach(*port, master);
        form = &app().forms.show<core::Form1>();
    }
    mlink::MemoryCommPort* port = nullptr;
    sim::MasterSim master;
    core::Form1* form = nullptr;
};

TEST_F(ConsoleWithSim, LogEraseAndInitialiseShowTheirProgress) {
    mlink::Send_Body(app(), QStringLiteral("CL"));
    master.advance(0);
    EXPECT_EQ(form->StatusBar1.Panel(2), QStringLiteral("親機ログデータの消去中"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  親機設定データの消去中"));
    master.advance(sim::kMasterJobMs);
    EXPECT_EQ(form->StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));
    EXPECT_EQ(g().Status_Msg, QString());

    mlink::Send_Body(app(), QStringLiteral("EP"));
    master.advance(0);
    EXPECT_EQ(form->StatusBar1.Panel(2), QStringLiteral("親機設定データの初期化中"));
    master.advance(sim::kMasterJobMs);
    EXPECT_EQ(form->StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));

    // Set before the request leaves, since the answer is a bare AK. The body is date, time and
    // weekday: 260322, 090507, then 6 for Sunday.
    g().Form_No = 1;
    mlink::Send_Body(app(), QStringLiteral("JGOY2603220905076"));
    master.advance(0);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  書き込み完了"));
}

TEST_F(ConsoleWithSim, OperatorFramesAndLineFaultsReachTheConsole) {
    master.command(QStringLiteral("lamp 2ON"));
    master.command(QStringLiteral("power-restored"));
    master.advance(0);
    EXPECT_EQ(form->Label8.BackColor(), QColor(254, 255, 0));
    EXPECT_TRUE(form->Timer2.Enabled());
    EXPECT_EQ(form->StatusBar1.Panel(2), QStringLiteral("親機電源再投入"));

    // A frame that lost its ETX does not take the next good frame with it.
    master.command(QStringLiteral("lost-etx"));
    master.send("A1ON");
    master.command(QStringLiteral("garbage 5"));
    master.send("A4ON");
    master.advance(0);
    // This is the colour Label10 returns to after A4OF below, so the unfinished A1ON has lit
    // nothing, while A4ON got through behind five stray bytes.
    EXPECT_EQ(form->Label6.BackColor(), QColor(200, 255, 200));
    EXPECT_EQ(form->Label10.BackColor(), QColor(255, 100, 0));

    // Single-byte pieces with no gap given: all six bytes of the frame arrive within advance(0),
    // and the console has to assemble them across reads.
    master.command(QStringLiteral("split 1"));
    master.send("A4OF");
    master.advance(0);
    EXPECT_EQ(form->Label10.BackColor(), QColor(200, 255, 200));
    // No frame is left half open on the console's side after the faults.
    EXPECT_EQ(g().Rcv_In_Frame, 0);
}

}  // namespace
