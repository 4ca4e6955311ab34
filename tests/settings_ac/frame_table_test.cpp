// What every settings window does the same way, one row a window: the
// opener's texts, the place, the status mirror and the unload; the block
// pick; reads and writes with the port closed.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "settings_ac/services.h"
#include "support/settings_windows.h"

namespace {

// Runs the same checks over tables of windows, so that a further window needs only a further row.
// A row gives the menu item that opens the window, its number and the expected texts; the fixture
// finds the window by that number and presses its buttons by object name. Opening and unloading
// both change the shared Status_Msg and Form_No, so the order of steps matters: a pass either
// unloads its window at the end or leaves that to the next opener.
struct Opened {
    const char* item;  // menu item of the main window
    int window;
    QString caption;
    int left, top;
    QString status, panel;  // Status_Msg and main panel 2 after the opener
    int formNoAfterClose;   // 1, or the window's number where it keeps it
};

// Leading blanks are part of the expected texts and differ between the two places: window 16 has
// them in the main panel and not in Status_Msg, window 2 the other way round. Trimming either side
// would hide a mix-up.
const Opened kOpened[] = {
    {"mnuKeihou_Grp", 16, QStringLiteral("警報順序設定"), 3000, 4000, QStringLiteral("警報順序設定"),
     QStringLiteral("  警報順序設定"), 1},
    {"mnuKeihou", 2, QStringLiteral("動作環境設定"), 3000, 4000, QStringLiteral("  警報動作条件の設定"),
     QStringLiteral("警報動作条件設定"), 2},
    {"mnuset_Maxch", 28, QStringLiteral("最大ＣＨ設定"), 2000, 4200, QStringLiteral("空調機制御子機数の設定"),
     QStringLiteral("空調機制御子機数の設定"), 28},
};

class FrameTable : public testkit::SettingsWindowTest {
protected:
    ui::Window* shown(int n) { return app().forms.byNumber(n); }
    // The window has to be open, because the result of shown is used without a test. A missing
    // button ends only this helper, not the calling test, since ASSERT_NE returns from the
    // function it stands in.
    void click(int window, const char* button) {
        auto* b = shown(window)->widget()->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << window << " " << button;
        b->click();
    }
    // The marker text keeps a window without this panel apart from one whose panel is empty.
    QString ownPanel(int window) {
        auto* l = shown(window)->widget()->findChild<QLabel*>(QStringLiteral("StatusBar1_Panel2"));
        return l ? l->text() : QStringLiteral("<none>");
    }
};

TEST_F(FrameTable, OpenerTextsPlaceMirrorAndUnload) {
    for (const Opened& o : kOpened) {
        SCOPED_TRACE(o.window);
        choose(o.item);
        ui::Window* w = shown(o.window);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->Caption(), o.caption);
        EXPECT_EQ(w->Left(), o.left);
        EXPECT_EQ(w->Top(), o.top);
        EXPECT_EQ(g().Form_No, o.window);
        EXPECT_EQ(g().Status_Msg, o.status);
        EXPECT_EQ(panel2(), o.panel);
        t.advance(200);
        EXPECT_EQ(ownPanel(o.window), o.status);
        // A second text, set by no window, shows that the panel keeps following Status_Msg and did
        // not just copy it once at opening. The clock has to advance before the panel is read.
        g().Status_Msg = QStringLiteral("from elsewhere");
        t.advance(200);
        EXPECT_EQ(ownPanel(o.window), QStringLiteral("from elsewhere"));

        // Unloading has to clear the shared status and give the main panel its resting text back.
        // Form_No goes back to 1 for window 16, while windows 2 and 28 leave their own number in
        // it.
        app().forms.unload(o.window);
        EXPECT_TRUE(g().Status_Msg.isEmpty());
        EXPECT_EQ(g().Form_No, o.formNoAfterClose);
        EXPECT_EQ(panel2(), QStringLiteral("Tolvane_Viewer"));
    }
}

TEST_F(FrameTable, OpeningAnotherSettingsWindowClosesThisOne) {
    for (size_t i = 0; i < std::size(kOpened); ++i) {
        const Opened& first = kOpened[i];
        // The modulo pairs the last row with the first, so the pairs are 16 to 2, 2 to 28 and 28
        // to 16, and each window is once the one closed and once the one opened.
        const Opened& next = kOpened[(i + 1) % std::size(kOpened)];
        SCOPED_TRACE(first.window);
        choose(first.item);
        choose(next.item);
        EXPECT_EQ(shown(first.window), nullptr);
        ASSERT_NE(shown(next.window), nullptr);
        // The closed window's unload ran first: the opener's texts stand.
        EXPECT_EQ(g().Form_No, next.window);
        EXPECT_EQ(g().Status_Msg, next.status);
        EXPECT_EQ(panel2(), next.panel);
        app().forms.unload(next.window);
    }
}

// Item index i stands for block i + 1, which covers channels 8 * i + 1 to 8 * i + 8. Index 5 is
// block 6, CH_41 to CH_48.
struct Picked {
    const char* item;
    int window;
    int index;  // block item picked
    QString status;  // after the pick
    QString firstLabel, lastLabel;
    QString file;    // read for the block
    QString readBody;
};

// The block number is written in two ways: unpadded in the file name, as in ALRM_GRP6, and with
// two digits in the request, as in AGR06. Blocks 1 and 6 tell the two apart; block 11 looks the
// same in both.
const Picked kPicked[] = {
    {"mnuKeihou_Grp", 16, 0, QStringLiteral("  警報順序設定　: CH_01--CH_08"), QStringLiteral("CH_01"),
     QStringLiteral("CH_08"), QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_GRP1.TXT"), QStringLiteral("E101AGR01")},
    {"mnuKeihou_Grp", 16, 5, QStringLiteral("  警報順序設定　: CH_41--CH_48"), QStringLiteral("CH_41"),
     QStringLiteral("CH_48"), QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_GRP6.TXT"), QStringLiteral("E101AGR06")},
    {"mnuKeihou_Grp", 16, 10, QStringLiteral("  警報順序設定　: CH_81--CH_88"), QStringLiteral("CH_81"),
     QStringLiteral("CH_88"), QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_GRP11.TXT"), QStringLiteral("E101AGR11")},
};

TEST_F(FrameTable, BlockPickLabelsLoadsAndAddressesTheBlock) {
    for (const Picked& p : kPicked) {
        SCOPED_TRACE(p.readBody.toStdString());
        // A file whose last setting cell is on, so that the load is seen.
        t.writeRaw(p.file, "00000001\r\n");
        choose(p.item);
        auto* w = dynamic_cast<settings_ac::BlockWindow*>(shown(p.window));
        ASSERT_NE(w, nullptr);
        // The stale text has to be replaced by the pick, which proves that the block was loaded
        // again. At index 0 nothing is planted, so that row accepts a load made at opening as
        // well.
        if (p.index != 0) w->MSFlexGrid1.setTextMatrix(8, 2, QStringLiteral("stale"));
        w->Combo1.setListIndex(p.index);
        EXPECT_EQ(g().Status_Msg, p.status);
        EXPECT_EQ(g().CH_Block_Name, w->Combo1.List(p.index));
        EXPECT_EQ(w->MSFlexGrid1.TextMatrix(1, 0), p.firstLabel);
        EXPECT_EQ(w->MSFlexGrid1.TextMatrix(8, 0), p.lastLabel);
        EXPECT_EQ(w->MSFlexGrid1.TextMatrix(8, 2), settings_ac::kOnWide);
        EXPECT_TRUE(w->MSFlexGrid1.Visible());
        click(p.window, "Command2");
        EXPECT_EQ(sent(), QStringList{p.readBody});
        app().forms.unload(p.window);
    }
}

struct Closed {
    const char* item;
    int window;
    const char *read, *write;
    QString file;
};

const Closed kClosed[] = {
    {"mnuKeihou_Grp", 16, "Command2", "Command1", QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_GRP1.TXT")},
    {"mnuKeihou", 2, "Command2", "Command1", QStringLiteral("C:\\ZRDAT\\BASE\\MOKUPWR.TXT")},
    {"mnuset_Maxch", 28, "Command2", "Command1", QStringLiteral("C:\\ZRDAT\\BASE\\MAX_CH.TXT")},
};

TEST_F(FrameTable, PortClosedReadSendsNothingAndWriteStillStores) {
    // Files that every window accepts as they are.
    t.writeRaw(QStringLiteral("C:\\ZRDAT\\BASE\\MOKUPWR.TXT"), "\"00500006000070015202400ON OFF\"\r\n");
    t.writeRaw(QStringLiteral("C:\\ZRDAT\\BASE\\MAX_CH.TXT"), "\"0100000000\"\r\n");
    port->setPortOpen(false);
    for (const Closed& c : kClosed) {
        SCOPED_TRACE(c.window);
        choose(c.item);
        // The marker serves both halves: a read on a closed port has to leave it standing, and the
        // write after it has to replace it.
        g().Status_Msg = QStringLiteral("before");
        click(c.window, c.read);
        EXPECT_EQ(g().Status_Msg, QStringLiteral("before"));
        // The file goes only after the window has opened and loaded it, so whatever is found
        // afterwards was stored by the write.
        QFile::remove(t.real(c.file));
        click(c.window, c.write);
        EXPECT_FALSE(t.readRaw(c.file).isEmpty());
        EXPECT_NE(g().Status_Msg, QStringLiteral("before"));
        EXPECT_TRUE(t.dialogs().prompts.empty());
    }
    // Checked once after the loop, so it covers the reads and writes of all three windows.
    EXPECT_TRUE(port->written().isEmpty());
    EXPECT_TRUE(g().Settings_Reads.empty());
}

TEST_F(FrameTable, ChannelListsAndTheirLabel) {
    struct Case {
        const settings_ac::ChannelRange& range;
        int count;
        QString last;
    };
    const Case cases[] = {{settings_ac::kAirconChannels, 89, QStringLiteral("CH_89")},
                          {settings_ac::kTempChannels, 64, QStringLiteral("CH_64")},
                          {settings_ac::kLoadChannels, 64, QStringLiteral("LH_64")}};
    // The two tables hold different names for row 5, so a label that looked in the wrong one would
    // show the other name.
    g().Form19.setCell(5, 1, QStringLiteral("五号機"));
    g().Form31.setCell(5, 1, QStringLiteral("冷凍庫"));
    ui::Window host(99, QStringLiteral("host"));
    for (const Case& c : cases) {
        // A new list for each range, so the counts start from zero and entries cannot add up over
        // the passes.
        ui::ListBox list(host, QStringLiteral("List2"));
        settings_ac::fillChannelList(list, c.range);
        EXPECT_EQ(list.ListCount(), c.count);
        EXPECT_EQ(list.List(0), c.range.prefix + QStringLiteral("_01"));
        EXPECT_EQ(list.List(c.count - 1), c.last);
    }
    EXPECT_EQ(settings_ac::channelLabel(app(), settings_ac::kAirconChannels, 5), QStringLiteral("CH_05: 五号機"));
    EXPECT_EQ(settings_ac::channelLabel(app(), settings_ac::kLoadChannels, 5), QStringLiteral("LH_05: 冷凍庫"));
}

}  // namespace
