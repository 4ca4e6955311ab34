// The receiver and the reply dispatch, as the master unit's bytes arrive.
#include <gtest/gtest.h>

#include "link/services.h"
#include "support/test_app.h"

namespace {

using namespace std::string_literals;
// The receiver's own bound on a body, used below to overfill a frame whatever its value is.
constexpr int Rcv_Limit = mlink::Rcv_Buf_Limit;

// The names have to match those the dispatch looks up. A reply routed to a name that is not listed
// leaves no trace in calls.
const std::vector<std::string> kEntryNames = {
    "Rcv_E101_Data",       "Rcv_E201_Data",      "Rcv_E401_Data",    "Rcv_FNHN_Data",   "Rcv_Rireki_Line",
    "Rcv_Rireki_End",      "Rcv_Koki_30Min_End", "Rcv_MP_Data",      "Rcv_Dmnd_Data",   "Rcv_MaxDmnd_Data",
    "Rcv_Koki_Log_Result", "Rcv_Pwr_Log_Result", "Rcv_Dmnd_End",     "Rcv_BR_Data",     "Rcv_PT_Data",
    "Rcv_Koki_Data",       "Rcv_Pwr_Data",       "Show_Live_Demand", "Show_Alarm_Lamp", "Rcv_S_Frame",
    "Rcv_Koki_Day_Head",   "Rcv_Pwr_Day_Head"};

// Every entry point replaced by a spy that notes its name and the body it saw.
class ReceiverTest : public testkit::AppTest {
protected:
    // The main window is not opened here. Tests that look at lamps, panels or timers call form1(),
    // and one test depends on its absence.
    void SetUp() override {
        port = &mlink::Use_Memory_Port(app());
        for (const auto& n : kEntryNames) {
            // The name is captured by value because the loop variable is gone when the spy runs.
            // Rcv_Buf is read at call time, so the note shows the body as the handler finds it,
            // without STX and ETX.
            app().entries.set(n, [this, n] { calls.push_back(n + ":" + g().Rcv_Buf.toStdString()); });
        }
    }
    core::Form1& form1() { return app().forms.show<core::Form1>(); }
    void receive(const QByteArray& bytes) { port->inject(bytes); }
    // Latin-1 turns each byte into one character, so bytes above 0x7F enter the frame builder
    // unchanged.
    static QByteArray f(const QByteArray& body) { return mlink::Master_Frame(QString::fromLatin1(body)); }

    mlink::MemoryCommPort* port = nullptr;
    std::vector<std::string> calls;
};

// An STX always starts a fresh body, whatever was collected before, and bytes outside a frame are
// ignored. So "MD12" cut off by a new STX vanishes, and only the frame behind it reaches a
// handler.
TEST_F(ReceiverTest, FramingKeepsGoodFramesAroundNoise) {
    struct Case {
        const char* name;
        QByteArray stream;
        std::vector<std::string> expect;
    };
    const QByteArray stx("\x02"), etx("\x03");
    // One byte more than the longest body accepted in the next test. Once it is dropped, the
    // "MD99" and ETX behind it must not count as a frame, since no STX came before them.
    const QByteArray longBody(513, 'X');
    const std::vector<Case> cases = {
        {"noise, lead byte and stray ETX before a frame", "zz\xff\x03\x01" + f("MD123456"), {"Rcv_Dmnd_Data:MD123456"}},
        {"empty body", stx + etx, {}},
        {"glitched frame then a good one: the new STX starts over",
         stx + "MD12" + f("M0001000200030004"),
         {"Rcv_Koki_Data:M0001000200030004"}},
        {"lost ETX: the next STX saves the following frame",
         stx + "B0012" + f("MX1230001234"),
         {"Rcv_MaxDmnd_Data:MX1230001234"}},
        {"body over the bound is dropped up to the next STX",
         stx + longBody + etx + "MD99" + etx + f("B00123"),
         {"Rcv_Pwr_Data:B00123"}},
        {"two frames back to back", f("M1") + f("B2"), {"Rcv_Koki_Data:M1", "Rcv_Pwr_Data:B2"}},
    };
    for (const auto& c : cases) {
        calls.clear();
        receive(c.stream);
        EXPECT_EQ(calls, c.expect) << c.name;
        // Every stream must leave the receiver idle and empty, or the remains would leak into the
        // next case.
        EXPECT_EQ(g().Rcv_In_Frame, 0) << c.name;
        EXPECT_TRUE(g().Rcv_Buf.isEmpty()) << c.name;
    }
}

TEST_F(ReceiverTest, BodyAtTheBoundIsStillHandled) {
    // 4 + 508 = 512 bytes, the longest body that still gets through.
    const QByteArray body = "E101" + QByteArray(508, '0');
    receive(f(body));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "Rcv_E101_Data:" + body.toStdString());
}

TEST_F(ReceiverTest, BodyIsDecodedFromTheCodePageOnceAtTheEnd) {
    // Four bytes become three characters: B1 and B2 stand alone, 83 65 form a pair. Decoding byte
    // by byte would break the pair and leave an "e" from 65.
    receive(f("E101NM\xb1\xb2\x83\x65"));  // half-width kana, then a double-byte katakana
    EXPECT_EQ(calls, std::vector<std::string>{"Rcv_E101_Data:E101NMｱｲテ"});
}

TEST_F(ReceiverTest, FrameSplitAcrossManyReadsIsOneFrame) {
    const QByteArray frame =
        f("MD000123000456"
          "1");
    // One read per byte, so the frame state and the partial body have to survive between reads.
    for (char c : frame) receive(QByteArray(1, c));
    EXPECT_EQ(calls, std::vector<std::string>{"Rcv_Dmnd_Data:MD0001230004561"});
}

// The open box lets the port deliver again while the first handler is still on the stack. New
// bytes must wait, because handling them at once would replace the Rcv_Buf that this handler goes
// on reading. They are handled in order of arrival after it returns.
TEST_F(ReceiverTest, BytesArrivingWhileAHandlerShowsABoxWaitTheirTurn) {
    struct Case {
        const char* name;
        QByteArray during;  // what the line delivers while the box is open
        QByteArray later;   // and after it closed
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"two whole frames", f("MX0002") + f("RL0003"), {}, {"Rcv_MaxDmnd_Data:MX0002", "Rcv_Rireki_Line:RL0003"}},
        {"a frame begun in the box, ended after it", f("MX0002").left(4), f("MX0002").mid(4),
         {"Rcv_MaxDmnd_Data:MX0002"}},
        {"more than a frame may hold, then a good frame", "\x02" + QByteArray(Rcv_Limit + 100, '9') + f("RL0003"), {},
         {"Rcv_Rireki_Line:RL0003"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // Takes the place of the spy from SetUp, with a note before and after the box.
        app().entries.set("Rcv_Dmnd_Data", [this] {
            calls.push_back("MD:" + g().Rcv_Buf.toStdString());
            app().dialogs.msgBox({QStringLiteral("box"), QStringLiteral("title")});
            // The handler still reads its own frame after the box.
            calls.push_back("MD after the box:" + g().Rcv_Buf.toStdString());
        });
        // Injects from inside msgBox, which re-enters the receiver the way live traffic would.
        t.dialogs().whileOpen = [&](const core::Prompt&) { receive(c.during); };
        receive(f("MD0001"));
        // Removed before the rest arrives, so those bytes come in with no box open.
        t.dialogs().whileOpen = nullptr;
        receive(c.later);
        // The two notes must be neighbours. A handler run during the box would put its own note
        // between them.
        std::vector<std::string> expect = {"MD:MD0001", "MD after the box:MD0001"};
        expect.insert(expect.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(calls, expect);
        EXPECT_EQ(g().Rcv_In_Frame, 0);
    }
}

TEST_F(ReceiverTest, DispatchRoutesByFourThenTwoThenOneCharacters) {
    struct Case {
        QByteArray body;
        QString pwrMode;
        std::vector<std::string> expect;
    };
    // Longer codes win: "MD..." goes to the demand handler and "M0..." falls through to the
    // one-letter "M". Pwr_Mode, compared exactly with "ON", chooses between the Koki and Pwr
    // handlers for "R1", "OK" and "Y", but "R5" stays with Koki in either mode. "RM" is rewritten
    // to "R1" and still goes to Koki even when the mode is "ON". Codes are case-sensitive, so
    // "md0001" finds no handler.
    const std::vector<Case> cases = {
        {"E101WS0001", "", {"Rcv_E101_Data:E101WS0001"}},
        {"E201WP", "", {"Rcv_E201_Data:E201WP"}},
        {"E401LS", "", {"Rcv_E401_Data:E401LS"}},
        {"E103WS", "", {}},  // another group: no handler
        {"RL0102030405", "", {"Rcv_Rireki_Line:RL0102030405"}},
        {"RK", "", {"Rcv_Rireki_End:RK"}},
        {"EK", "", {"Rcv_Koki_30Min_End:EK"}},
        {"MP0150", "", {"Rcv_MP_Data:MP0150"}},
        {"MD0001230004561", "", {"Rcv_Dmnd_Data:MD0001230004561"}},
        {"MX0830001234", "", {"Rcv_MaxDmnd_Data:MX0830001234"}},
        {"DK", "", {"Rcv_Dmnd_End:DK"}},
        {"BR0203", "", {"Rcv_BR_Data:BR0203"}},
        {"PT0060", "", {"Rcv_PT_Data:PT0060"}},
        {"RM", "", {"Rcv_Koki_Log_Result:R1"}},
        {"RM", "ON", {"Rcv_Koki_Log_Result:R1"}},
        {"R5", "ON", {"Rcv_Koki_Log_Result:R5"}},
        {"R1", "", {"Rcv_Koki_Log_Result:R1"}},
        {"R1", "ON", {"Rcv_Pwr_Log_Result:R1"}},
        {"OK", "ON", {"Rcv_Pwr_Log_Result:OK"}},
        {"NG", "", {"Rcv_Koki_Log_Result:NG"}},
        {"R2", "on", {"Rcv_Koki_Log_Result:R2"}},
        {"M0001000200030004", "", {"Rcv_Koki_Data:M0001000200030004"}},
        {"B00123", "", {"Rcv_Pwr_Data:B00123"}},
        {"S000000", "", {"Rcv_S_Frame:S000000"}},
        {"Y01D17", "", {"Rcv_Koki_Day_Head:Y01D17"}},
        {"Y01D17", "ON", {"Rcv_Pwr_Day_Head:Y01D17"}},
        {"D000100", "", {"Show_Live_Demand:D000100", "Show_Alarm_Lamp:D000100"}},
        {"F", "", {}},
        {"T123", "", {}},
        {"V", "", {}},
        {"md0001", "", {}},
        {"Q", "", {}},
    };
    form1();
    for (const auto& c : cases) {
        calls.clear();
        g().Pwr_Mode = c.pwrMode;
        receive(f(c.body));
        EXPECT_EQ(calls, c.expect) << c.body.toStdString() << " Pwr_Mode=" << c.pwrMode.toStdString();
    }
}

TEST_F(ReceiverTest, OnlyDMBMDMXRestartTheWatchdog) {
    auto& w = form1();
    for (const char* body : {"D000100", "M0001", "B00010", "MD000100", "MX0800"}) {
        w.Timer4.setEnabled(false);
        // A wrong interval on purpose: the frame has to set the 50000 as well as start the timer.
        w.Timer4.setInterval(1000);
        receive(f(body));
        EXPECT_TRUE(w.Timer4.Enabled()) << body;
        EXPECT_EQ(w.Timer4.Interval(), 50000) << body;
    }
    // "MP", "DK" and "BR" share their first letter with frames that do restart it, so testing that
    // letter alone would be too broad.
    for (const char* body : {"MP0150", "AK", "A1ON", "S000", "DK", "BR0203", "PT0060", "Y01D17", "P", "E101WS"}) {
        w.Timer4.setEnabled(false);
        receive(f(body));
        EXPECT_FALSE(w.Timer4.Enabled()) << body;
    }
}

TEST_F(ReceiverTest, WatchdogRunsAFullFiftySecondsFromTheLastFrame) {
    auto& w = form1();
    int expired = 0;
    // Replaces the form's own tick action, so expiries are merely counted.
    w.Timer4.onTick = [&] { ++expired; };
    receive(f("D000100"));
    t.advance(40000);
    receive(f("M0001"));
    // Now 89999 ms after the first frame but 49999 after the second. A timer that was not
    // restarted would have expired at 50000.
    t.advance(49999);
    EXPECT_EQ(expired, 0);
    t.advance(1);
    EXPECT_EQ(expired, 1);
}

TEST_F(ReceiverTest, DemandFrameShowsDayEnergyAndLinkState) {
    auto& w = form1();
    calls.clear();
    // Sets the value the receiver needs next: the caption is worked out after this handler
    // returns, so the order of the two matters.
    app().entries.set("Show_Live_Demand", [this] {
        calls.push_back("Show_Live_Demand");
        g().Act_Dmnd_Val = 1234;
    });
    app().entries.set("Show_Alarm_Lamp", [this, &w] {
        // The lamps come after the receiver's own steps.
        calls.push_back("Show_Alarm_Lamp " + w.StatusBar1.Panel(6).toStdString());
    });
    EXPECT_EQ(w.StatusBar1.Panel(6), QStringLiteral("未接続"));
    receive(f("D001234"));
    // Act_Dmnd_Val counts as a twentieth: 1234 / 20 = 61.7, with nothing yet in Day_Energy.
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("61.7_kwh"));
    EXPECT_EQ(w.StatusBar1.Panel(6), QStringLiteral("通信中"));
    EXPECT_EQ(calls, (std::vector<std::string>{"Show_Live_Demand", "Show_Alarm_Lamp 通信中"}));

    // Day_Energy counts in tenths: 12345.6 + 61.7 = 12407.3.
    g().Day_Energy = 123456;
    receive(f("D001234"));
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("12407.3_kwh"));
}

TEST_F(ReceiverTest, StatusRepliesSetTheirTexts) {
    auto& w = form1();
    struct Case {
        QByteArray body;
        QString status;
        QString panel2;  // empty: unchanged
    };
    const std::vector<Case> cases = {
        {"HNOK", QStringLiteral("  変更完了"), {}},
        {"HNNG", QStringLiteral("  再設定願います"), {}},
        {"FNHN0102", QStringLiteral("  読み取り完了"), {}},
        {"ES", QStringLiteral("  親機設定データの初期化中"), QStringLiteral("親機設定データの初期化中")},
        {"EF", QString(), QStringLiteral("Tolvane_Viewer")},
        {"CS", QStringLiteral("  親機設定データの消去中"), QStringLiteral("親機ログデータの消去中")},
        {"CF", QString(), QStringLiteral("Tolvane_Viewer")},
        {"AK", QStringLiteral("  書き込み完了"), {}},
    };
    // The same texts are expected under three window codes, so the replies must not depend on
    // Form_No.
    for (int formNo : {1, 32, 18}) {
        for (const auto& c : cases) {
            g().Form_No = formNo;
            // A known text beforehand separates a reply that clears the message, such as "EF",
            // from one that leaves it alone.
            g().Status_Msg = QStringLiteral("before");
            w.StatusBar1.setPanel(2, QStringLiteral("before"));
            receive(f(c.body));
            EXPECT_EQ(g().Status_Msg, c.status) << c.body.toStdString() << " Form_No " << formNo;
            EXPECT_EQ(w.StatusBar1.Panel(2), c.panel2.isEmpty() ? QStringLiteral("before") : c.panel2)
                << c.body.toStdString();
        }
    }
    calls.clear();
    receive(f("FNHN0102"));
    EXPECT_EQ(calls, std::vector<std::string>{"Rcv_FNHN_Data:FNHN0102"});

    g().Status_Msg = QStringLiteral("before");
    // This reply writes to the panel and leaves the status message as it was.
    receive(f("P"));
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("親機電源再投入"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("before"));
}

// Stands in for a settings window that shows the write acknowledgement.
class RegisterWindow : public ui::Window {
public:
    explicit RegisterWindow(int n)
        : ui::Window(n, QStringLiteral("register")), Label1(*this, QStringLiteral("Label1")) {}
    // Keeps every notice, so a test can also prove that none arrived.
    void refresh(std::string_view what) override {
        if (what == "AK") Label1.setCaption(QStringLiteral("書き込み完了"));
        seen.emplace_back(what);
    }
    ui::Label Label1;
    std::vector<std::string> seen;
};

TEST_F(ReceiverTest, WriteAcknowledgementReachesTheWindowWhoseFrameLeftLast) {
    form1();
    app().forms.registerFactory(9, [](core::App&) { return std::make_unique<RegisterWindow>(9); });
    auto* w9 = dynamic_cast<RegisterWindow*>(app().forms.showByNumber(9));
    ASSERT_NE(w9, nullptr);

    // The window code alone does not make the register's write acknowledged.
    g().Form_No = 9;
    receive(f("AK"));
    EXPECT_TRUE(w9->seen.empty());
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  書き込み完了"));

    // Form_No now names another window, so the acknowledgement can find number 9 only through the
    // number given to Send_Acknowledged.
    g().Form_No = 1;
    ASSERT_TRUE(mlink::Send_Acknowledged(app(), QStringLiteral("E101TCNW01"), 9));
    receive(f("AK"));
    EXPECT_EQ(w9->Label1.Caption(), QStringLiteral("書き込み完了"));
    // One answer per frame: a second "AK" is not the register's.
    w9->Label1.setCaption(QString());
    receive(f("AK"));
    EXPECT_EQ(w9->Label1.Caption(), QString());

    // A window that is not open is not created by the reply.
    ASSERT_TRUE(mlink::Send_Acknowledged(app(), QStringLiteral("E401SKW01"), 47));
    receive(f("AK"));
    EXPECT_FALSE(app().forms.loaded(47));
}

// "A1", "A2" and "A4" stand for Label6, Label8 and Label10 with Timer1, Timer2 and Timer6.
// Lighting one puts out the lamp lit before and stops its timer, so no two are lit together.
TEST_F(ReceiverTest, AlarmLampFrameSwitchesOneLamp) {
    auto& w = form1();
    const QColor off(200, 255, 200), on(254, 255, 0), limit(255, 100, 0);
    receive(f("A1ON"));
    EXPECT_EQ(w.Label6.BackColor(), on);
    EXPECT_TRUE(w.Timer1.Enabled());
    EXPECT_EQ(w.Timer1.Interval(), 1000);

    receive(f("A2ON"));
    EXPECT_EQ(w.Label6.BackColor(), off);
    EXPECT_FALSE(w.Timer1.Enabled());
    EXPECT_EQ(w.Label8.BackColor(), on);
    EXPECT_TRUE(w.Timer2.Enabled());

    // An unlisted number, lower case or an incomplete word changes nothing, and the lamp lit
    // before keeps blinking.
    for (const char* other : {"A3ON", "A1on", "A", "A2O", "A4O"}) {
        receive(f(other));
        EXPECT_EQ(w.Label8.BackColor(), on) << other;
        EXPECT_TRUE(w.Timer2.Enabled()) << other;
        EXPECT_EQ(w.Label6.BackColor(), off) << other;
        EXPECT_EQ(w.Label10.BackColor(), off) << other;
    }

    receive(f("A4ON"));
    testkit::snap(w.widget(), QStringLiteral("link_lamps"));
    EXPECT_EQ(w.Label10.BackColor(), limit);
    EXPECT_TRUE(w.Timer6.Enabled());
    EXPECT_FALSE(w.Timer2.Enabled());
    EXPECT_EQ(w.Label8.BackColor(), off);

    // "OF" is the whole switch-off word, two letters like "ON".
    receive(f("A4OF"));
    EXPECT_EQ(w.Label10.BackColor(), off);
    EXPECT_FALSE(w.Timer6.Enabled());
}

TEST_F(ReceiverTest, WithoutMainWindowNothingBreaks) {
    // With the window present these frames write to its panels, lamps or watchdog. Without it they
    // must skip those steps and must not create it.
    for (const char* body : {"D001234", "A1ON", "A4OF", "AK", "ES", "P", "M0001", "MD0001"}) receive(f(body));
    EXPECT_FALSE(app().forms.loaded<core::Form1>());
    EXPECT_EQ(g().Rcv_In_Frame, 0);
}

TEST_F(ReceiverTest, ShortUnitReplyClearsCodesSoLaterStagesStayOut) {
    // A unit reply handler empties the codes; nothing else runs for the frame.
    app().entries.set("Rcv_E101_Data", [this] {
        calls.push_back("E101");
        g().Rcv_Buf.clear();
        g().Rcv_Code4.clear();
        g().Rcv_Code2.clear();
        g().Rcv_Code1.clear();
    });
    receive(f("E1"));  // shorter than its code: no handler, no crash
    receive(f("E101"));
    EXPECT_EQ(calls, std::vector<std::string>{"E101"});
}

}  // namespace
