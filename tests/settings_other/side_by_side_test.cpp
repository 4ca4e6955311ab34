// Settings windows left open beside another window that moves the shared
// block globals: each reads, writes, sends and refills for what it shows,
// its replies are filed under the selection it asked for, and the "AK" of a
// register's write finds it. The power register keeps polling off.
#include <gtest/gtest.h>

#include <functional>

#include "core/sjis.h"
#include "download/services.h"
#include "mainwin/display_choice_form43.h"
#include "mainwin/menus_commands.h"
#include "settings_ac/channel_register_form9.h"
#include "settings_ac/control_onoff_window.h"
#include "settings_ac/services.h"
#include "settings_other/services.h"
#include "support/settings_windows.h"

namespace {

using settings_ac::Form20;
using settings_ac::Form9;
using settings_other::Form33;
using settings_other::Form39;
using settings_other::Form48;
using settings_other::Form50;

// Expected paths for the control, load order and rate files. They are defined ahead of kCases
// because that table reads them while namespace-scope objects are being initialised, which runs
// top to bottom within a file.
const QString kZr1 = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\");
const QString kZr4 = QStringLiteral("C:\\ZRDAT\\ZR4\\GRP01\\");

// The helpers and sent() are public because the lambdas in the case table are not members of the
// fixture. sent() hands over the frames written since its last call, so calling it and ignoring
// the result clears the line.
class SideBySideTest : public testkit::SettingsWindowTest {
public:
    using SettingsWindowTest::sent;

protected:
    // The folders and name files must exist before a test opens its first window, so that a
    // register shows numbered records from the start.
    void SetUp() override {
        SettingsWindowTest::SetUp();
        QDir(t.root()).mkpath(QStringLiteral("GRP01/CHNAME"));
        QDir(t.root()).mkpath(QStringLiteral("GRP01/ZR2/CHNAME"));
        QDir(t.root()).mkpath(QStringLiteral("GRP01/ZR4/CHNAME"));
        // Channel pages 1-9 and meter blocks 1-10, each record telling its number.
        for (int p = 1; p <= 9; ++p) t.writeRaw(core::chNameFile(QStringLiteral("01"), p), channelPage(p));
        for (int b = 1; b <= 10; ++b) t.writeRaw(core::trNameFile(b), meterBlock(b));
    }

public:
    // Records as the register stores them, so a write keeps them byte for byte.
    static QByteArray channelPage(int page) {
        // Page 2 starts at 10 * (2 - 1) + 1 = 11, so its first record begins "CH11", "M11" and its
        // last "CH20". The record number comes back in the seventh field, and the channel case
        // expects 11 to 20 in its frame.
        QByteArray out;
        for (int k = 1; k <= 10; ++k) {
            const QByteArray n = QByteArray::number(10 * (page - 1) + k).rightJustified(2, '0');
            out += "CH" + n + "\tM" + n + "\tMOD\tMK\t5\t01\t" + n + "\t0\t1000\t3_A\r\n";
        }
        return out;
    }
    // Block 5 runs from "TR41" to "TR50". The padding only widens, so the last record of block 10
    // is "TR100" with three digits. The closing 0 is column 8 of the power register, the flag its
    // frames carry.
    static QByteArray meterBlock(int block) {
        QByteArray out;
        for (int k = 1; k <= 10; ++k) {
            const QByteArray n = QByteArray::number(10 * (block - 1) + k).rightJustified(2, '0');
            out += "TR" + n + "\tM" + n + "\tBRK\tMK\t30\t200\t3\t0\r\n";
        }
        return out;
    }
    // The window must already be loaded under this number and be a T. A failed cast gives a null
    // pointer, which is dereferenced here.
    template <class T>
    T& window(int number) {
        return *dynamic_cast<T*>(app().forms.byNumber(number));
    }
    // Both load kinds share window number 50, so the menu command alone decides which one is
    // shown. The command is called directly and not through choose().
    Form50& order(bool freezer) {
        (freezer ? mainwin::cmd::mnuFrz_Alg : mainwin::cmd::mnuBlw_ASlrm)(app());
        return window<Form50>(50);
    }
    // Works like order(): one window, number 48, for both kinds of load.
    Form48& rates(bool freezer) {
        (freezer ? mainwin::cmd::mnuFrzCont : mainwin::cmd::mnuBlwContRoll)(app());
        return window<Form48>(48);
    }
    // Returns nothing because the order cases only need the schedule to be there; they check
    // afterwards that Form33 is loaded.
    void schedule(bool freezer) { (freezer ? mainwin::cmd::mnuFreeZer : mainwin::cmd::mnuBlwr_TZ)(app()); }
    Form20& onOff() {
        choose("Toolbar1:2");
        return window<Form20>(20);
    }
    // Blocks count from 1 and list entries from 0, so block 6 is entry 5.
    static void pick(settings_ac::BlockWindow& w, int block) { w.Combo1.setListIndex(block - 1); }
    // One ON cell of a flag grid, put there with the fill button.
    static void lightCell(settings_ac::BlockWindow& w, settings_ac::OnOffControls& c, int row, int col) {
        // The button fills the whole selection, so it is first narrowed to a single cell. Callers
        // pass the same window twice, once for each interface used here.
        w.MSFlexGrid1.select(row, col, row, col);
        c.Command4.click();
    }
    // Rows start at 1 to leave out the heading, and one string lets a whole column be compared at
    // once, as in "1|1|0".
    static QString column(const ui::Grid& grid, int col, int rows) {
        QStringList out;
        for (int r = 1; r <= rows; ++r) out << grid.TextMatrix(r, col);
        return out.join(u'|');
    }
};

// Case needs this name for its function signatures, while SideBySide needs the complete Case as
// its parameter type. The forward declaration breaks that circle.
class SideBySide;

// One scenario in the order it is played: leftOpen, other, action, then the checks. The steps are
// functions because no window exists yet when the table is built.
struct Case {
    const char* name;
    // The window left open, on its selection.
    std::function<void(SideBySide&)> leftOpen;
    // What another window does meanwhile.
    std::function<void(SideBySide&)> other;
    // What the operator (or the master unit) does next.
    std::function<void(SideBySide&)> action;
    QString file;        // written by the action ...
    QByteArray bytes;    // ... exactly so; empty file: none
    QString untouched;   // the file of the other window's selection
    QStringList frames;  // sent by the action
    // What the left window shows afterwards.
    std::function<void(SideBySide&)> shown;
};

// googletest finds this overload through the namespace and prints the case name; otherwise it
// would dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The members below pass on protected parts of the fixture, which the free lambdas could not reach
// themselves.
class SideBySide : public SideBySideTest, public ::testing::WithParamInterface<Case> {
public:
    void answer(const char* body) { reply(body); }
    void menu(const char* item) { choose(item); }
    testkit::TestApp& testApp() { return t; }
    core::Globals& globals() { return g(); }
};

TEST_P(SideBySide, WindowActsForWhatItShows) {
    const Case& c = GetParam();
    c.leftOpen(*this);
    c.other(*this);
    // Read after the other window has acted, so only a change made by the action itself counts as
    // a difference.
    const QByteArray before = c.untouched.isEmpty() ? QByteArray() : t.readRaw(c.untouched);
    // Drops the frames of the first two steps; the comparison below then sees the action's frames
    // alone.
    sent();
    c.action(*this);
    EXPECT_EQ(sent(), c.frames);
    // The rate cases leave the file name empty and compare inside their action. The power reply
    // case has no file of its own to compare.
    if (!c.file.isEmpty()) {
        EXPECT_EQ(t.readRaw(c.file), c.bytes);
    }
    if (!c.untouched.isEmpty()) {
        EXPECT_EQ(t.readRaw(c.untouched), before) << c.untouched.toStdString();
    }
    // The rate cases set no such function, and calling an empty std::function throws.
    if (c.shown) c.shown(*this);
}

using S = SideBySide;

// Each text gets its own CR LF, the last one too: lines({"10000000"}) gives 10 bytes.
QByteArray lines(std::initializer_list<const char*> ls) {
    QByteArray out;
    for (const char* l : ls) out += QByteArray(l) + "\r\n";
    return out;
}

// The rate grid of a load window all at the list's first value (rest).
QByteArray restRates(Form48& w) {
    // Selects rows 1 to 8 and columns 2 to 5, then sets them with one list choice. The returned
    // bytes are built from the list text and not from the grid, so the file check does not depend
    // on what the grid shows.
    w.MSFlexGrid1.select(1, 2, 8, 5);
    w.List1.setListIndex(0);
    const QString item = w.List1.List(0);
    QByteArray out;
    for (int r = 1; r <= 8; ++r) out += core::toSjis(QStringList(4, item).join(u'\t')) + "\r\n";
    return out;
}

// Order window on block 3 with one lit cell, then the schedule opens. Column 2 is the first flag,
// so row 1 becomes "10000000". Six rows of 8 flags make the 48 digits of the frame: those 8 and 40
// zeros.
Case orderCase(const char* name, bool freezer) {
    Case c;
    c.name = name;
    c.leftOpen = [freezer](S& s) {
        Form50& w = s.order(freezer);
        S::pick(w, 3);
        S::lightCell(w, w, 1, 2);
    };
    c.other = [freezer](S& s) { s.schedule(freezer); };
    c.action = [](S& s) { s.window<Form50>(50).Command1.click(); };
    c.file = kZr4 + "LDAL_GRP3.TXT";
    c.bytes = lines({"10000000", "00000000", "00000000", "00000000", "00000000", "00000000"});
    c.untouched = kZr4 + "LDAL_GRP1.TXT";
    c.frames = QStringList{"E401LGW03" + QStringLiteral("10000000") + QString(40, u'0')};
    // Without the schedule really open the case would pass with no second window to disturb it,
    // hence the assertion first.
    c.shown = [](S& s) {
        ASSERT_TRUE(s.testApp().app().forms.loaded<Form33>());
        EXPECT_EQ(s.window<Form50>(50).MSFlexGrid1.TextMatrix(1, 2), QStringLiteral("ON "));
    };
    return c;
}

// The rate window stays on the block it opened with, 1, while the order window moves to 5. The
// frame has 64 zeros: 8 rows of 4 cells with two digits each.
Case ratesCase(const char* name, bool freezer) {
    Case c;
    c.name = name;
    c.leftOpen = [freezer](S& s) {
        s.order(freezer);
        s.rates(freezer);
    };
    c.other = [](S& s) { S::pick(s.window<Form50>(50), 5); };
    // The expected file follows the list's own text of a rest.
    c.action = [](S& s) {
        Form48& w = s.window<Form48>(48);
        const QByteArray expected = restRates(w);
        w.Command1.click();
        EXPECT_EQ(s.testApp().readRaw(kZr4 + "LOAD_CONT1.TXT"), expected);
    };
    c.untouched = kZr4 + "LOAD_CONT5.TXT";
    c.frames = QStringList{"E401LCW01" + QString(64, u'0')};
    return c;
}

// In each entry the left window and the other one stand on different blocks. A window that
// followed the shared selection would therefore hit the wrong file or frame number.
const Case kCases[] = {
    {"ControlOnOffWhileTheLoadOrderPicks",
     [](S& s) {
         s.order(true);
         Form20& w = s.onOff();
         S::pick(w, 6);
         S::lightCell(w, w, 1, 2);
     },
     [](S& s) { S::pick(s.window<Form50>(50), 2); },
     [](S& s) { s.window<Form20>(20).Command1.click(); },
     kZr1 + "CONTOFF6.TXT",
     lines({"10000000"}),
     kZr1 + "CONTOFF2.TXT",
     {"E101ONW0610000000"},
     [](S& s) {
         // Block 6 has 8 channels a block, so its first label is 5 * 8 + 1 = 41.
         Form20& w = s.window<Form20>(20);
         testkit::snap(w.widget(), QStringLiteral("form20_beside_form50"));
         testkit::snap(s.window<Form50>(50).widget(), QStringLiteral("form50_beside_form20"));
         EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("CH_41"));
         EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), QStringLiteral("ＯＮ"));
     }},
    {"ControlOnOffReplyAfterTheLoadOrderPicks",
     [](S& s) {
         s.order(true);
         S::pick(s.onOff(), 6);
     },
     [](S& s) {
         // The request must go out before the other window picks, so that the reply arrives under
         // a changed selection. Checking it here also takes it off the line; the action itself is
         // expected to send nothing.
         s.window<Form20>(20).Command2.click();
         EXPECT_EQ(s.sent(), QStringList{"E101ONR06"});
         S::pick(s.window<Form50>(50), 2);
     },
     [](S& s) { s.answer("E101ON0611000000"); },
     kZr1 + "CONTOFF6.TXT",
     lines({"11000000"}),
     kZr1 + "CONTOFF2.TXT",
     {},
     [](S& s) { EXPECT_EQ(S::column(s.window<Form20>(20).MSFlexGrid1, 2, 3), QStringLiteral("ＯＮ|ＯＮ|ＯＦＦ")); }},
    {"ChannelRegisterWhileTheLoadOrderPicks",
     [](S& s) {
         s.order(true);
         s.menu("mnuZR1_Ch");
         S::pick(s.window<Form9>(9), 2);
     },
     [](S& s) { S::pick(s.window<Form50>(50), 5); },
     [](S& s) { s.window<Form9>(9).Command3.click(); },
     core::chNameFile(QStringLiteral("01"), 2),
     SideBySideTest::channelPage(2),
     core::chNameFile(QStringLiteral("01"), 5),
     {QStringLiteral("E101TCNW02") + "11121314151617181920" + QString(10, u'0')},
     [](S& s) {
         Form9& w = s.window<Form9>(9);
         EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("CH11"));
         // A later pick elsewhere takes the window code; the answer still finds the register.
         S::pick(s.window<Form50>(50), 4);
         // Shows that the window code no longer points at the register when the "AK" arrives.
         EXPECT_EQ(s.globals().Form_No, 50);
         s.answer("AK");
         EXPECT_EQ(w.Label1.Caption(), QStringLiteral("書き込み完了"));
     }},
    orderCase("FreezerOrderWhileTheScheduleOpens", true),
    orderCase("GeneralLoadOrderWhileTheScheduleOpens", false),
    ratesCase("FreezerRatesWhileTheOrderPicks", true),
    ratesCase("GeneralLoadRatesWhileTheOrderPicks", false),
    {"PowerRegisterWhileTheDisplayChoiceOpens",
     [](S& s) {
         s.menu("mnuZR2_CH");
         S::pick(s.window<Form39>(39), 5);
     },
     [](S& s) {
         mainwin::cmd::mnuDisp_Power(s.testApp().app());
         ASSERT_TRUE(s.testApp().app().forms.loaded<mainwin::Form43>());
         EXPECT_EQ(s.globals().TR_Block, QStringLiteral("1"));
     },
     [](S& s) { s.window<Form39>(39).Command3.click(); },
     core::trNameFile(5),
     SideBySideTest::meterBlock(5),
     core::trNameFile(1),
     {QStringLiteral("E201SKPW05") + QString(10, u'0')},
     [](S& s) { EXPECT_EQ(s.window<Form39>(39).MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("TR41")); }},
    {"PowerRegisterReplyAfterTheDisplayChoiceOpens",
     [](S& s) {
         s.menu("mnuZR2_CH");
         S::pick(s.window<Form39>(39), 5);
         s.window<Form39>(39).Command2.click();
         EXPECT_EQ(s.sent(), QStringList{"E201SKPR05"});
     },
     [](S& s) { mainwin::cmd::mnuDisp_Power(s.testApp().app()); },
     [](S& s) { s.answer("E201SK051100000001"); },
     QString(),
     {},
     core::trNameFile(1),
     {},
     [](S& s) {
         Form39& w = s.window<Form39>(39);
         // The ten digits after "E201SK05" are 1100000001, one for each row, so rows 1, 2 and 10
         // carry a 1.
         EXPECT_EQ(S::column(w.MSFlexGrid1, 8, 10), QStringLiteral("1|1|0|0|0|0|0|0|0|1"));
         EXPECT_EQ(w.Label1.Caption(), QStringLiteral("読み込み完了　"));
         EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("TR41"));
     }},
};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(LeftOpen, SideBySide, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// Reconnect and a download's give-up switch polling on; not while the
// power register is open, nor after it closes beside a running download.
TEST_F(SideBySideTest, PollingStaysOffWhileThePowerRegisterIsOpen) {
    g().Max_Ch_Temp = QStringLiteral("10");
    g().Max_Ch_Pwr = QStringLiteral("10");
    // Advances the test clock and tells whether a polling frame went out. It looks for the three
    // polling heads only, since a download puts other frames on the same line.
    auto polled = [this](int ms) {
        port->clearWritten();
        t.advance(ms);
        // The start byte and the text are separate literals because a hex escape takes in every
        // hex digit that follows; joined, "\x02E101" would be read as one number.
        for (const QByteArray& w : port->written())
            if (w.startsWith("\x02"
                             "E101R") ||
                w.startsWith("\x02"
                             "E201P") ||
                w.startsWith("\x02"
                             "E401L"))
                return true;
        return false;
    };
    openWindow<Form39>("mnuZR2_CH");
    core::Form1& f = *app().form1();

    // The port is lost and found again after the retry time. It must be open for the next checks,
    // as a closed port would be silent anyway.
    port->vanish();
    t.advance(mlink::kPortRetryMs);
    ASSERT_TRUE(port->PortOpen());
    EXPECT_FALSE(f.Timer5.Enabled());
    EXPECT_FALSE(polled(10000));

    mlink::Give_Up_Download(app(), QString());
    EXPECT_FALSE(polled(10000));
    EXPECT_FALSE(f.Timer5.Enabled());

    // A demand download's end switches polling on: its first tick stops it.
    ASSERT_TRUE(download::Start_Dmnd_Day_Get(app()));
    for (int s = 0; s < 48; ++s) reply("MD00001000002000");
    reply("DK");
    ASSERT_FALSE(download::Is_Busy(app()));
    // The silence is checked before the timer, because the timer may still be on until its first
    // tick.
    EXPECT_FALSE(polled(10000));
    EXPECT_FALSE(f.Timer5.Enabled());

    // Closed, the register gives the polling back.
    app().forms.unload<Form39>();
    // Also proves that the counts set at the top do allow polling, so the earlier silence came
    // from the open register.
    EXPECT_TRUE(polled(10000));
}

}  // namespace
