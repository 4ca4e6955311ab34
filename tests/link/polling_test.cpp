// The link timers on virtual time: the polling cycle, the demand request,
// the watchdog and the download time-out, as the master unit sees them.
#include <gtest/gtest.h>

#include <functional>

#include "link/services.h"
#include "support/test_app.h"

namespace {

// Checks what the form's timers put on the line, and when, by running them on virtual time and
// comparing stamped frames with expected timelines. Console writes the count and settings files,
// hooks the port and then shows the form, so sent holds the traffic from the start. TimeoutTest
// builds on a Console and imitates a download request, after which the Timer7 steps can be
// followed to the give-up and back to polling.
struct Sent {
    std::int64_t ms;
    QByteArray frame;
    bool operator==(const Sent& o) const { return ms == o.ms && frame == o.frame; }
};

// Used by the test library when a comparison fails. Percent encoding makes the control bytes
// readable, the STX for instance as %02.
std::ostream& operator<<(std::ostream& os, const Sent& s) {
    return os << s.ms << ":" << s.frame.toPercentEncoding().constData();
}

QByteArray frame(const char* body) { return mlink::Master_Frame(QString::fromLatin1(body)); }

class Console {
public:
    // MAX_CH.TXT: air-conditioner, temperature, power, load and the fifth count.
    explicit Console(const QByteArray& counts, const QByteArray& lanMode = "OFF") {
        // Two digits per kind: "2500000000" means 25 air-conditioners and none of the other four.
        t.writeRaw(core::kMaxChFile, "\"" + counts + "\"\r\n");
        // "ON " carries a trailing blank so that it is as wide as "OFF" and the text behind it
        // keeps its column.
        t.writeRaw(core::kMokuPwrFile, "\"01500018000200015202400" + lanMode + "OFF\"\r\n");
        port = &mlink::Use_Memory_Port(t.app());
        port->onWrite = [this](const QByteArray& b) { sent.push_back({t.app().timers.elapsedMs(), b}); };
        f = &t.app().forms.show<core::Form1>();
    }
    std::vector<QByteArray> framesUpTo(std::int64_t ms) {
        t.advance(static_cast<int>(ms - t.app().timers.elapsedMs()));
        std::vector<QByteArray> out;
        for (const auto& s : sent) out.push_back(s.frame);
        return out;
    }
    testkit::TestApp t;
    mlink::MemoryCommPort* port = nullptr;
    core::Form1* f = nullptr;
    std::vector<Sent> sent;
};

// Ticks come at 1000 ms and then every 2000, and the four kinds take turns: temperature, power,
// load, air-conditioner. A kind without channels lets its turn pass in silence, so with
// air-conditioners alone a frame leaves every 8 s, at 7000, 15000 and so on. The block number is
// advanced before sending, hence 25 channels, three blocks, give 02, 03, 01. A kind with a single
// block repeats 01.
TEST(PollingTest, TimelineForSeveralChannelCounts) {
    struct Case {
        const char* name;
        QByteArray counts;  // aircon, temp, power, load, fifth
        std::int64_t until;
        std::vector<Sent> expected;
    };
    const std::vector<Case> cases = {
        {"only air-conditioners, 25 channels",
         "2500000000",
         32000,
         {{7000, frame("E101RS02")},
          {15000, frame("E101RS03")},
          {23000, frame("E101RS01")},
          {31000, frame("E101RS02")}}},
        {"no channels at all still asks block 01",
         "0000000000",
         24000,
         {{7000, frame("E101RS01")}, {15000, frame("E101RS01")}, {23000, frame("E101RS01")}}},
        {"every kind: first tick temperature, then power, load, air-conditioner",
         "9005991600",
         16000,
         {{1000, frame("E101RT01")},
          {3000, frame("E201PS02")},
          {5000, frame("E401LS02")},
          {7000, frame("E101RS02")},
          {9000, frame("E101RT01")},
          {11000, frame("E201PS03")},
          {13000, frame("E401LS01")},
          {15000, frame("E101RS03")}}},
    };
    for (const auto& c : cases) {
        Console con(c.counts);
        con.t.advance(static_cast<int>(c.until));
        EXPECT_EQ(con.sent, c.expected) << c.name;
        // The first tick comes after 1000 ms, so this shows that the form has moved on to its
        // regular period.
        EXPECT_EQ(con.f->Timer5.Interval(), 2000) << c.name;
    }
}

TEST(PollingTest, BlockCyclesOfTheWideKinds) {
    // Load 64 channels: 8 blocks of 8, the first request asks block 02.
    Console load("0000006400");
    // One round of the four kinds takes 8 s, so nine rounds give nine load requests: eight blocks
    // and one more to show the wrap. Block 01 of the air-conditioners is polled as well, which is
    // why the record is filtered.
    load.t.advance(8000 * 9);
    std::vector<QByteArray> blocks;
    for (const auto& s : load.sent)
        if (s.frame.startsWith(frame("E401LS").left(7))) blocks.push_back(s.frame.mid(7, 2));
    EXPECT_EQ(blocks, (std::vector<QByteArray>{"02", "03", "04", "05", "06", "07", "08", "01", "02"}));

    // Power 99 channels: blocks 01 to 10, never 11.
    Console pwr("0000990000");
    // Eleven rounds for ten blocks: the last request must be 02 again.
    pwr.t.advance(8000 * 11);
    blocks.clear();
    for (const auto& s : pwr.sent)
        if (s.frame.mid(1, 6) == "E201PS") blocks.push_back(s.frame.mid(7, 2));
    EXPECT_EQ(blocks, (std::vector<QByteArray>{"02", "03", "04", "05", "06", "07", "08", "09", "10", "01", "02"}));
}

TEST(PollingTest, ClosedPortSilencesRequestsButTheCycleGoesOn) {
    Console con("2500000000");
    con.port->setPortOpen(false);
    // The air-conditioner turns at 7000 and 15000, blocks 02 and 03, fall into the closed time.
    con.t.advance(16000);
    EXPECT_TRUE(con.sent.empty());
    con.port->setPortOpen(true);
    con.t.advance(8000);
    // The counter went on while the port was closed: block 01 follows 03.
    ASSERT_EQ(con.sent.size(), 1u);
    EXPECT_EQ(con.sent[0], (Sent{23000, frame("E101RS01")}));
}

TEST(PollingTest, DemandRequestEveryTenSecondsUnlessSwitchedOff) {
    Console on("0000000000", "ON ");
    on.t.advance(30000);
    std::vector<std::int64_t> at;
    // Polls share the record, so the demand requests are picked out by their whole frame.
    for (const auto& s : on.sent)
        if (s.frame == frame("GTDM")) at.push_back(s.ms);
    EXPECT_EQ(at, (std::vector<std::int64_t>{10000, 20000, 30000}));

    Console off("0000000000", "OFF");
    off.t.advance(30000);
    for (const auto& s : off.sent) EXPECT_NE(s.frame, frame("GTDM"));
    // The setting holds back the frame, not the timer.
    EXPECT_TRUE(off.f->Timer8.Enabled());
}

TEST(PollingTest, WatchdogMarksSilenceAndTheNextDemandFrameRecovers) {
    Console con("0000000000");
    // More than two watchdog periods, so a timer running from the start would have changed the
    // panel.
    con.t.advance(120000);
    EXPECT_EQ(con.f->StatusBar1.Panel(6), QStringLiteral("未接続"));  // never armed without a frame

    con.port->inject(
        QByteArray("\x02"
                   "D0001000002002612170905003zz00000\x03"));
    EXPECT_EQ(con.f->StatusBar1.Panel(6), QStringLiteral("通信中"));
    con.t.advance(49999);
    EXPECT_EQ(con.f->StatusBar1.Panel(6), QStringLiteral("通信中"));
    con.t.advance(1);
    EXPECT_EQ(con.f->StatusBar1.Panel(6), QStringLiteral("通信不良"));
    EXPECT_TRUE(con.f->Timer4.Enabled());
    // A marker text: the same message can reappear only if the next tick writes it again.
    con.f->StatusBar1.setPanel(6, QStringLiteral("x"));
    con.t.advance(50000);  // repeats every 50 s of silence
    EXPECT_EQ(con.f->StatusBar1.Panel(6), QStringLiteral("通信不良"));

    con.port->inject(
        QByteArray("\x02"
                   "D0001000002002612170906003zz00000\x03"));
    EXPECT_EQ(con.f->StatusBar1.Panel(6), QStringLiteral("通信中"));
}

class TimeoutTest : public ::testing::Test {
protected:
    // With no channels the polling is reduced to block 01 every 8 s, which keeps the expected
    // lists short.
    TimeoutTest() : con("0000000000") {}
    // What a download request does: polling stopped, the request kept and
    // sent, the first wait armed.
    void request(int dlState, int firstWaitMs) {
        auto& g = con.t.g();
        con.f->Timer5.setEnabled(false);
        g.Retry_Count = 0;
        // The complete frame is stored, so a resend can be compared byte for byte with the first
        // sending.
        g.Last_Cmd = QString::fromLatin1(mlink::Master_Frame(QStringLiteral("LDOYD261217"), true));
        g.Dl_State = dlState;
        mlink::Output_Frame(con.t.app(), g.Last_Cmd.toLatin1());
        con.f->Timer7.restart(firstWaitMs);
        // No virtual time passes inside request(), so start is the moment of the frame as well as
        // of the armed timer.
        start = con.t.app().timers.elapsedMs();
    }
    Console con;
    std::int64_t start = 0;
};

TEST_F(TimeoutTest, SilentDemandDownloadResendsThreeTimesThenEnds) {
    // Still ahead of the first poll at 1000, and request() then stops Timer5, so no poll mixes
    // with the resends.
    con.t.advance(500);
    con.t.writeRaw(QStringLiteral("C:\\ZRDAT\\TEMP\\DMND.TXT"), "partial\r\n");
    con.sent.clear();
    request(1, 2000);
    con.t.advance(11000);
    const QByteArray req = mlink::Master_Frame(QStringLiteral("LDOYD261217"), true);
    // The first wait is 2000 and the later ones 3000: resends at 2000, 5000 and 8000, then "FN"
    // instead of a fourth at 11000.
    const std::vector<Sent> expected = {
        {start, req}, {start + 2000, req}, {start + 5000, req}, {start + 8000, req}, {start + 11000, frame("FN")}};
    EXPECT_EQ(con.sent, expected);
    auto& g = con.t.g();
    EXPECT_EQ(g.Dl_State, 0);
    EXPECT_TRUE(g.Last_Cmd.isEmpty());
    EXPECT_FALSE(con.f->Timer7.Enabled());
    EXPECT_EQ(g.Status_Msg, QStringLiteral("  ﾀﾞｳﾝﾛｰﾄﾞ 不良終了"));
    EXPECT_FALSE(con.t.app().files.exists(QStringLiteral("C:\\ZRDAT\\TEMP\\DMND.TXT")));
    // The box follows the give-up.
    EXPECT_TRUE(con.t.dialogs().prompts.empty());
    con.t.advance(1);
    ASSERT_EQ(con.t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(con.t.dialogs().prompts[0].text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
    EXPECT_EQ(con.t.dialogs().prompts[0].title, QStringLiteral("ダウンロード不良"));
    // Polling back one second later, then every two.
    con.t.advance(999 + 2000 * 3);
    EXPECT_EQ(con.sent.back(), (Sent{start + 11000 + 7000, frame("E101RS01")}));
}

TEST_F(TimeoutTest, FailedJobEndsTheJobAndReportsInThePanel) {
    // A running job name sends the failure to the panel, prefixed with that name.
    con.t.g().Auto_Seq = QStringLiteral("LG1");
    request(2, 1000);
    con.t.advance(1000 + 3000 * 3);
    EXPECT_EQ(con.sent.back().frame, frame("FN"));
    EXPECT_EQ(con.f->StatusBar1.Panel(2), QStringLiteral("LG1  ﾀﾞｳﾝﾛｰﾄﾞ 不良"));
    EXPECT_TRUE(con.t.dialogs().prompts.empty());
    // The job is over, so the console is no longer busy.
    EXPECT_TRUE(con.t.g().Auto_Seq.isEmpty());
    EXPECT_EQ(con.t.g().Dl_State, 0);
    EXPECT_TRUE(con.f->Timer5.Enabled());
}

TEST_F(TimeoutTest, ClosedPortAtAResendEndsTheDownload) {
    request(1, 2000);
    con.port->setPortOpen(false);
    con.sent.clear();
    // Just the first wait: the failed resend ends the download at once, without using up the
    // remaining retries.
    con.t.advance(2000);
    EXPECT_TRUE(con.sent.empty());
    auto& g = con.t.g();
    EXPECT_EQ(g.Dl_State, 0);
    EXPECT_TRUE(g.Last_Cmd.isEmpty());
    EXPECT_FALSE(con.f->Timer7.Enabled());
    EXPECT_EQ(g.Status_Msg, QStringLiteral("  ﾀﾞｳﾝﾛｰﾄﾞ 不良終了"));
    con.t.advance(1);
    EXPECT_EQ(con.t.dialogs().prompts.size(), 1u);
    // Nothing to poll on: the console stays idle until the port is back.
    EXPECT_FALSE(con.f->Timer5.Enabled());
}

TEST_F(TimeoutTest, PollingGoesOnWhileTheFailureBoxStands) {
    request(1, 2000);
    // Starts as true, so the check below also fails if the box never opened.
    bool dispatching = true;
    con.t.dialogs().whileOpen = [&](const core::Prompt&) {
        dispatching = con.t.g().Rcv_Dispatching != 0;
        con.sent.clear();
        // Runs the clock inside the open box. Ten seconds cover a full polling round, so at least
        // one air-conditioner request must appear.
        con.t.advance(10000);
    };
    con.t.advance(2000 + 3000 * 3 + 1);
    // The hook refers to locals of this test, so it is taken off before they go out of scope.
    con.t.dialogs().whileOpen = nullptr;
    ASSERT_EQ(con.t.dialogs().prompts.size(), 1u);
    EXPECT_FALSE(dispatching);
    int polls = 0;
    const QByteArray poll = QByteArray("\x02") + 'E';
    for (const auto& s : con.sent) polls += s.frame.startsWith(poll);
    EXPECT_GE(polls, 1);
    EXPECT_EQ(con.t.g().Dl_State, 0);
}

TEST_F(TimeoutTest, AnEndedDownloadOnlyLosesItsWorkFile) {
    request(1, 2000);
    con.t.writeRaw(QStringLiteral("C:\\ZRDAT\\TEMP\\DMND.TXT"), "x\r\n");
    // With the state at 0 the timer's tick must neither resend nor report. It stops itself and
    // deletes the work file.
    con.t.g().Dl_State = 0;  // the answer came, the receiver did not stop Timer7
    con.sent.clear();
    con.t.advance(2000);
    EXPECT_TRUE(con.sent.empty());
    EXPECT_FALSE(con.f->Timer7.Enabled());
    EXPECT_FALSE(con.t.app().files.exists(QStringLiteral("C:\\ZRDAT\\TEMP\\DMND.TXT")));
    EXPECT_TRUE(con.t.dialogs().prompts.empty());
}

}  // namespace
