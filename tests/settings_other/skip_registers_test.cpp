// The power slave and load registers: blocks, labels, name files, the SKIP
// frames and their replies, and the polling pause of the power register.
#include <gtest/gtest.h>

#include <functional>

#include "mainwin/menus_commands.h"
#include "mainwin/power_status_window.h"
#include "settings_ac/alarm_order_window.h"
#include "settings_other/services.h"
#include "support/settings_windows.h"

namespace {

using settings_other::Form39;
using settings_other::Form47;
using settings_other::SkipRegister;

// The power register adds a full-width space to this text and the load register does not, so each
// variant gives its own form.
const QString kReadDone = QStringLiteral("読み込み完了");

class SkipRegistersTest : public testkit::SettingsWindowTest {
protected:
    void SetUp() override {
        SettingsWindowTest::SetUp();
        // The registers write to C:\GRP01, which the test environment places under its root; the
        // folders are made here for the name files.
        QDir(t.root()).mkpath(QStringLiteral("GRP01/ZR2/CHNAME"));
        QDir(t.root()).mkpath(QStringLiteral("GRP01/ZR4/CHNAME"));
    }
    // Goes through the menu, so with the register already open it gives back that same window.
    Form39& open39() { return *openWindow<Form39>("mnuZR2_CH"); }
    // The load items are greyed as delivered; their command stands.
    Form47& open47() {
        mainwin::cmd::mnuBlower_Name(app());
        return *app().forms.find<Form47>();
    }
    // Every frame on the line for `ms` of polling.
    QStringList pollFor(int ms) {
        // The first call discards older frames, so the result holds just what was sent while the
        // clock advanced.
        sent();
        t.advance(ms);
        return sent();
    }
    void pollingCounts() {
        g().Max_Ch_Temp = QStringLiteral("10");
        g().Max_Ch_Pwr = QStringLiteral("10");
        g().Max_Ch_Load = QStringLiteral("08");
    }
};

// What differs between the two registers. Opening is a function so that each window is opened in
// its own turn of the loop, after the one before has been unloaded.
struct Variant {
    const char* name;
    std::function<SkipRegister&()> open;
    int block, rows, skipCol;
    // Block 10 of the power register starts at 9 * 10 + 1 = 91 and its tenth row has no label.
    // Block 3 of the load register has 8 rows, from 2 * 8 + 1 = 17 to 24.
    QString firstLabel, lastLabel;  // rows 1 and `rows`
    QString file, readBody, writeHead, replyHead, readDone;
    int correctionCol;  // 0: none
};

TEST_F(SkipRegistersTest, RegisterWritesTheBlockFileSendsItsFlagsAndReadsThemBack) {
    const Variant variants[] = {
        {"Form39", [this]() -> SkipRegister& { return open39(); }, 10, 10, 8, "TR_91", "",
         "C:\\GRP01\\ZR2\\CHNAME\\CHNAME10.TXT", "E201SKPR10", "E201SKPW10", "E201SK10", kReadDone + "　", 0},
        {"Form47", [this]() -> SkipRegister& { return open47(); }, 3, 8, 6, "LH_17", "LH_24",
         "C:\\GRP01\\ZR4\\CHNAME\\CHNAME3.TXT", "E401SKR03", "E401SKW03", "E401SK03", kReadDone, 7},
    };
    // SKIP as typed and as stored; correction likewise (the load register only).
    const QStringList skips{"1", "2", "ON", "", "0", "1", "1.4", "x", "1", "0"};
    // Only what reads as 1 is stored as 1: "1.4" becomes 1, while "2", "ON", "x" and an empty cell
    // become 0. The load register uses the first eight entries.
    const QStringList skipsOut{"1", "0", "0", "0", "0", "1", "1", "0", "1", "0"};
    const QStringList corr{"200", "201", "2899", "2900", "", "1500abc", "abc", "950"};
    // Values from 201 to 2899 stay as typed; 200, 2900, empty and "abc" become 1000. "1500abc" is
    // judged by its leading number and keeps its whole text.
    const QStringList corrOut{"1000", "201", "2899", "1000", "1000", "1500abc", "1000", "950"};
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        SkipRegister& w = v.open();
        EXPECT_EQ(w.Label1.Caption(), QString());
        w.Combo1.setListIndex(v.block - 1);
        auto& grid = w.MSFlexGrid1;
        EXPECT_EQ(grid.TextMatrix(1, 0), v.firstLabel);
        EXPECT_EQ(grid.TextMatrix(v.rows, 0), v.lastLabel);
        for (int r = 1; r <= v.rows; ++r) {
            grid.setTextMatrix(r, 1, QStringLiteral("機器%1").arg(r));
            grid.setTextMatrix(r, 2, QString::number(100 + r));
            grid.setTextMatrix(r, v.skipCol, skips[r - 1]);
            if (v.correctionCol) grid.setTextMatrix(r, v.correctionCol, corr[r - 1]);
        }
        // Clears the line, so that the write frame is the only one compared below.
        sent();
        w.Command3.click();

        QByteArray file;
        QString flags;
        // Builds the expected file and flags while checking that the grid itself now shows the
        // corrected values. Columns start at 1 because the row label is not stored, so a
        // correction column of 0 never matches.
        for (int r = 1; r <= v.rows; ++r) {
            QStringList cells;
            for (int c = 1; c < grid.Cols(); ++c) {
                QString cell;
                if (c == 1) cell = QStringLiteral("機器%1").arg(r);
                if (c == 2) cell = QString::number(100 + r);
                if (c == v.skipCol) cell = skipsOut[r - 1];
                if (c == v.correctionCol) cell = corrOut[r - 1];
                cells << cell;
                EXPECT_EQ(grid.TextMatrix(r, c), cell) << r << "," << c;
            }
            file += core::toSjis(cells.join(u'\t')) + "\r\n";
            flags += skipsOut[r - 1];
        }
        EXPECT_EQ(t.readRaw(v.file), file);
        EXPECT_EQ(sent(), QStringList{v.writeHead + flags});
        EXPECT_EQ(w.Label1.Caption(), QStringLiteral(" 書き込み中"));
        reply("AK");
        EXPECT_EQ(w.Label1.Caption(), QStringLiteral("書き込み完了"));

        // The flags changed on screen; 読取 brings the master unit's back, no file written.
        for (int r = 1; r <= v.rows; ++r) grid.setTextMatrix(r, v.skipCol, "9");
        w.Command2.click();
        EXPECT_EQ(sent(), QStringList{v.readBody});
        EXPECT_EQ(w.Label1.Caption(), QStringLiteral(" 読み込み中"));
        // For the power register this is "E201SK10" followed by 1000011010. Every flag cell was
        // set to 9 before, so a row the reply missed would show.
        reply((v.replyHead + flags).toLatin1());
        EXPECT_EQ(w.Label1.Caption(), v.readDone);
        for (int r = 1; r <= v.rows; ++r) EXPECT_EQ(grid.TextMatrix(r, v.skipCol), skipsOut[r - 1]) << r;
        EXPECT_EQ(t.readRaw(v.file), file);

        // Another block and back: the store took the file up.
        w.Combo1.setListIndex(0);
        // Going to the first block and back makes the window load the block again instead of
        // keeping what was typed.
        w.Combo1.setListIndex(v.block - 1);
        EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("機器2"));
        testkit::snap(w.widget(), QString::fromLatin1(v.name).toLower());
        // The next variant must start without this window.
        app().forms.unload(w.number());
    }
}

TEST_F(SkipRegistersTest, PortClosedWritesTheFileOnlyAndBlockChangeDropsEdits) {
    Form39& w = open39();
    port->setPortOpen(false);
    w.MSFlexGrid1.setTextMatrix(1, 1, QStringLiteral("受電盤"));
    w.Command3.click();
    EXPECT_TRUE(t.readRaw(QStringLiteral("C:\\GRP01\\ZR2\\CHNAME\\CHNAME1.TXT")).startsWith(core::toSjis("受電盤\t")));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(w.Label1.Caption(), QString());
    // With the port closed the file is written but the shared store still lacks the new name.
    EXPECT_EQ(g().Form40.cell(1, 1), QString());  // store not reloaded
    w.Command2.click();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(w.Label1.Caption(), QString());

    // Unregistered edits go with a block change; the menu brings the open window forward as it is.
    port->setPortOpen(true);
    w.MSFlexGrid1.setTextMatrix(2, 1, QStringLiteral("未登録"));
    w.Combo1.setListIndex(1);
    w.Combo1.setListIndex(0);
    // The registered name is back after the round trip although the store did not have it right
    // after the write. The name typed without registering is gone.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("受電盤"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), QString());
    w.MSFlexGrid1.setTextMatrix(2, 1, QStringLiteral("編集中"));
    // Same address, so the menu made no second window and the edit in progress survives.
    EXPECT_EQ(&open39(), &w);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("編集中"));
}

TEST_F(SkipRegistersTest, PowerRegisterStopsPollingWhileOpen) {
    pollingCounts();
    // Restarting the timer fixes its phase: 2000 ms give exactly one frame here, and 4000 ms after
    // the register closes give two.
    app().form1()->Timer5.restart(2000);
    EXPECT_EQ(pollFor(2000).size(), 1);
    open39();
    EXPECT_TRUE(pollFor(10000).isEmpty());
    app().forms.unload<Form39>();
    EXPECT_EQ(pollFor(4000).size(), 2);

    // Closed during a download: the download's end switches polling on.
    open39();
    // Stands in for a running download. The unload sees it and leaves polling off, unlike the
    // plain close above.
    g().Dl_State = 1;
    app().forms.unload<Form39>();
    EXPECT_FALSE(app().form1()->Timer5.Enabled());
    EXPECT_TRUE(pollFor(10000).isEmpty());
}

TEST_F(SkipRegistersTest, PowerWindowRefreshPausesOnlyWhenItIsOpen) {
    open39();
    // Opening or closing the register must not load the power window just to reach its timer.
    EXPECT_FALSE(app().forms.loaded<mainwin::Form41>());
    app().forms.unload<Form39>();
    EXPECT_FALSE(app().forms.loaded<mainwin::Form41>());

    auto& f41 = app().forms.show<mainwin::Form41>();
    open39();
    // With the power window loaded first, its refresh timer stops while the register is open and
    // runs again once it is unloaded.
    EXPECT_FALSE(f41.Timer1.Enabled());
    app().forms.unload<Form39>();
    EXPECT_TRUE(f41.Timer1.Enabled());
}

// Close_Sub_Forms leaves the power register open beside another settings
// window; its write takes the window code back, so the "AK" finds it.
TEST_F(SkipRegistersTest, WriteAcknowledgementReachesThePowerRegisterBesideAnotherWindow) {
    Form39& w = open39();
    choose("mnuKeihou_Grp");
    ASSERT_TRUE(app().forms.loaded<settings_ac::Form16>());
    ASSERT_TRUE(app().forms.loaded<Form39>());
    // The window opened last holds the code, so the register has to claim it again when it writes;
    // the click below changes it from 16 to 39.
    EXPECT_EQ(g().Form_No, 16);
    w.Command3.click();
    EXPECT_EQ(g().Form_No, 39);
    reply("AK");
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("書き込み完了"));
}

}  // namespace
