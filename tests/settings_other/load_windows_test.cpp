// The load windows: schedule (Form33), control rates (Form48) and alarm
// order (Form50), in both variants; their files, frames and replies.
#include <gtest/gtest.h>

#include "core/sjis.h"
#include "mainwin/menus_commands.h"
#include "settings_other/services.h"
#include "support/settings_windows.h"

namespace {

using settings_other::Form33;
using settings_other::Form48;
using settings_other::Form50;
using settings_other::LoadBlockWindow;

const QString kDir = QStringLiteral("C:\\ZRDAT\\ZR4\\GRP01\\");
QString loadFile(const char* name) { return kDir + QString::fromLatin1(name); }

class LoadWindowsTest : public testkit::SettingsWindowTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the name files are written through the application it
        // creates.
        SettingsWindowTest::SetUp();
        // Loads 1-16 and channels 1-20 of group 01, named apart.
        for (int b = 1; b <= 2; ++b) {
            QStringList loads, channels;
            // Load names are filed by eights and channel names by tens. A window block has eight
            // rows, so channels 9 to 16 need 9 and 10 from the first channel file and 11 to 16
            // from the second.
            for (int k = 1; k <= 8; ++k) loads << QStringLiteral("負荷%1").arg(8 * (b - 1) + k);
            for (int k = 1; k <= 10; ++k) channels << QStringLiteral("冷凍%1").arg(10 * (b - 1) + k);
            app().files.writeLines(core::lhNameFile(b), loads);
            app().files.writeLines(core::chNameFile(QStringLiteral("01"), b), channels);
        }
    }
    // Opens a window in a variant: through its menu item (freezer) or its
    // command, as the general-load items stand greyed.
    LoadBlockWindow* openIn(int number, bool freezer) {
        using namespace mainwin::cmd;
        // Both tables list their commands in the order 33, 48, 50, so one index serves either
        // variant. A new window needs an entry at the same place in each.
        void (*const freezerItems[])(core::App&) = {mnuFreeZer, mnuFrzCont, mnuFrz_Alg};
        void (*const generalItems[])(core::App&) = {mnuBlwr_TZ, mnuBlwContRoll, mnuBlw_ASlrm};
        const int i = number == 33 ? 0 : number == 48 ? 1 : 2;
        (freezer ? freezerItems : generalItems)[i](app());
        // The cast gives null when the window is not loaded or is of another type. Tests that go
        // through the typed helpers below do not check for it.
        return dynamic_cast<LoadBlockWindow*>(app().forms.byNumber(number));
    }
    // The three helpers open the freezer variant, so rows in their tests are labelled CH_ while
    // the files are still the load files.
    Form33& schedule() { return *static_cast<Form33*>(openIn(33, true)); }
    Form48& rates() { return *static_cast<Form48*>(openIn(48, true)); }
    Form50& order() { return *static_cast<Form50*>(openIn(50, true)); }
    QByteArray raw(const QString& file) { return t.readRaw(file); }
    void writeFile(const QString& file, const QByteArray& bytes) { t.writeRaw(file, bytes); }
    // Joins rows 1 to 8 of one column with bars. An empty column therefore reads as seven bars,
    // and an empty cell can be told from one that says OFF.
    QString column(const ui::Grid& grid, int col) {
        QStringList out;
        for (int r = 1; r <= 8; ++r) out << grid.TextMatrix(r, col);
        return out.join(u'|');
    }
};

// ---- both variants ----

TEST_F(LoadWindowsTest, VariantsLabelNameAndCaptionEachWindow) {
    struct Case {
        int number;
        bool freezer;
        QString caption, panel;
    };
    const Case cases[] = {
        {33, false, QStringLiteral("負荷制御 スケジュール"), QStringLiteral("一般負荷制御設定")},
        {33, true, QStringLiteral("冷凍庫_制御 ｽｹｼﾞｭｰﾙ設定"), QStringLiteral("冷凍庫_制御 ｽｹｼﾞｭｰﾙ設定")},
        {48, false, QStringLiteral("負荷制御率設定"), QStringLiteral("負荷制御率設定")},
        {48, true, QStringLiteral("冷凍庫_制御率設定"), QStringLiteral("冷凍庫_制御率設定")},
        {50, false, QStringLiteral("負荷警報制御順序設定"), QStringLiteral("負荷警報制御順序設定")},
        {50, true, QStringLiteral("冷凍庫_警報制御順序設定"), QStringLiteral("冷凍庫_警報制御順序設定")},
    };
    for (const Case& c : cases) {
        // The trace number is the form number with the variant as last digit: 331 is Form33 for
        // the freezer, 330 for the general loads.
        SCOPED_TRACE(c.number * 10 + c.freezer);
        app().forms.unload(50);  // the menus leave Form50 open
        // 9 is a marker. The freezer variant overwrites CH_Block with its block, and the general
        // variant must leave it as it was; LH_Block is set in both.
        g().CH_Block = QStringLiteral("9");
        LoadBlockWindow* w = openIn(c.number, c.freezer);
        ASSERT_NE(w, nullptr);
        const ui::Grid& grid = w->MSFlexGrid1;
        const QString prefix = c.freezer ? QStringLiteral("CH_") : QStringLiteral("LH_");
        const QString name = c.freezer ? QStringLiteral("冷凍") : QStringLiteral("負荷");
        EXPECT_EQ(w->Caption(), c.caption);
        EXPECT_EQ(panel2(), c.panel);
        EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("番号"));
        EXPECT_EQ(grid.TextMatrix(0, 1), c.freezer ? QStringLiteral("CH 名") : QStringLiteral("LH 名"));
        EXPECT_EQ(grid.TextMatrix(1, 0), prefix + "01");
        EXPECT_EQ(grid.TextMatrix(8, 0), prefix + "08");
        EXPECT_EQ(grid.TextMatrix(1, 1), name + "1");
        EXPECT_EQ(grid.TextMatrix(8, 1), name + "8");
        EXPECT_EQ(w->Combo1.Text(), prefix + "01--" + prefix + "08");
        // The entries of the list say CH_ in both variants. The text shown after opening takes the
        // prefix of the variant, so the two differ for general loads.
        EXPECT_EQ(w->Combo1.List(7), QStringLiteral("CH_57--CH_64"));
        EXPECT_EQ(g().Form_No, c.number);
        EXPECT_EQ(g().LH_Block, "1");
        EXPECT_EQ(g().CH_Block, c.freezer ? "1" : "9");

        // Index 1 is block 2, with rows 9 to 16. For the freezer the names 冷凍9 and 冷凍16 come from
        // two different name files.
        w->Combo1.setListIndex(1);
        EXPECT_EQ(grid.TextMatrix(1, 0), prefix + "09");
        EXPECT_EQ(grid.TextMatrix(8, 0), prefix + "16");
        EXPECT_EQ(grid.TextMatrix(1, 1), name + "9");
        EXPECT_EQ(grid.TextMatrix(8, 1), name + "16");
        EXPECT_EQ(g().LH_Block, "2");
        EXPECT_EQ(g().CH_Block, c.freezer ? "2" : "9");
        const QString pickText = c.number == 33   ? QStringLiteral("  制御のｽｹｼﾞｭｰﾙ設定　: ")
                                 : c.number == 48 ? QStringLiteral(" ｽｹｼﾞｭｰﾙ 警報制御率の設定　: ")
                                                  : QStringLiteral(" ｽｹｼﾞｭｰﾙ 警報順序設定　: ");
        // The status text is built from the list entry, which is why it says CH_ even while the
        // rows say LH_.
        EXPECT_EQ(g().Status_Msg, pickText + QStringLiteral("CH_09--CH_16"));
    }
}

TEST_F(LoadWindowsTest, GeneralItemsStayGreyedAndFreezerItemsOpen) {
    for (const char* item : {"mnuBlwr_TZ", "mnuBlwContRoll", "mnuBlw_ASlrm", "mnuLoad_Set"})
        EXPECT_FALSE(menus->item(QString::fromLatin1(item))->Enabled()) << item;
    for (const char* item : {"mnuFreeZer", "mnuFrzCont", "mnuFrz_Alg"}) {
        EXPECT_TRUE(menus->item(QString::fromLatin1(item))->Enabled()) << item;
    }
}

TEST_F(LoadWindowsTest, Block6UsesItsOwnFilesAndFrames) {
    // One short line per file is enough: the first cell tells whether block 6 was read from its
    // own file, and the three windows show it as AL, 連続 and ON.
    writeFile(loadFile("LOADTM6AM.TXT"), "2\r\n");
    writeFile(loadFile("LOAD_CONT6.TXT"), core::toSjis(QStringLiteral("連続\r\n")));
    writeFile(loadFile("LDAL_GRP6.TXT"), "1\r\n");
    struct Case {
        int number;
        const char* read;
        QString cell;
    };
    for (const Case& c : {Case{33, "E401LAR06", "AL"}, Case{48, "E401LCR06", "連続"}, Case{50, "E401LGR06", "ON "}}) {
        app().forms.unload(50);
        LoadBlockWindow* w = openIn(c.number, true);
        // Index 5 is block 6, whose first row is 8 x 5 + 1 = 41.
        w->Combo1.setListIndex(5);
        EXPECT_EQ(w->MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("CH_41"));
        EXPECT_EQ(w->MSFlexGrid1.TextMatrix(1, 2), c.cell) << c.number;
        // Drops what was sent up to here, so that the check below sees the read request alone.
        sent();
        // The read button is Command3 in the schedule and Command2 in the other two windows, so
        // the click depends on the type.
        if (c.number == 33)
            static_cast<Form33*>(w)->Command3.click();
        else if (c.number == 48)
            static_cast<Form48*>(w)->Command2.click();
        else
            static_cast<Form50*>(w)->Command2.click();
        EXPECT_EQ(sent(), QStringList{QString::fromLatin1(c.read)});
    }
}

// ---- schedule ----

TEST_F(LoadWindowsTest, ScheduleCellsReadAndWriteBackTheirCodes) {
    // One line per load and one digit per half hour: 1 is ON, 2 is AL, 0 is empty. Half hour n
    // stands in column n + 1, so "1201" fills columns 2, 3 and 5 and the 24th digit lands in
    // column 25. The short second line leaves the rest of its row empty.
    writeFile(loadFile("LOADTM1AM.TXT"), "120100000000000000000000\r\n301\r\n000000000000000000000002\r\n");
    Form33& w = schedule();
    auto& grid = w.MSFlexGrid1;
    EXPECT_EQ(grid.TextMatrix(1, 2), "ON");
    EXPECT_EQ(grid.TextMatrix(1, 3), "AL");
    EXPECT_EQ(grid.TextMatrix(1, 4), "");
    EXPECT_EQ(grid.TextMatrix(1, 5), "ON");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");  // "3" is no setting
    EXPECT_EQ(grid.TextMatrix(2, 4), "ON");
    EXPECT_EQ(grid.TextMatrix(3, 25), "AL");
    EXPECT_EQ(column(grid, 2), "ON|||||||");
    w.Command2.click();
    const QByteArray zeros = QByteArray(24, '0') + "\r\n";
    // A write normalises the file. "301" comes back as 001 and 21 zeros, as its 3 was never shown,
    // and the loads without a line get 24 zeros each.
    EXPECT_EQ(raw(loadFile("LOADTM1AM.TXT")),
              "120100000000000000000000\r\n001000000000000000000000\r\n000000000000000000000002\r\n" + zeros + zeros +
                  zeros + zeros + zeros);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("制御 ｽｹｼﾞｭｰﾙ ﾃﾞｰﾀ 書き込み中"));
}

TEST_F(LoadWindowsTest, ScheduleDataGoHalfHourByHalfHour) {
    Form33& w = schedule();
    auto& grid = w.MSFlexGrid1;
    // The one ON: load 2 at 00:30.
    grid.setTextMatrix(2, 3, "ON");
    // Clears the list of frames so that the next check sees the write alone.
    sent();
    w.Command2.click();
    QString data(192, u'0');
    // The frame runs through the eight loads of a half hour before the next one, so the place is 8
    // x (half hour - 1) + (load - 1). Half hour 2, load 2 gives 8 + 1 = 9. With rows and columns
    // swapped it would be 24 + 1 = 25.
    data[9] = u'1';
    EXPECT_EQ(sent(), QStringList{"E401LAW01" + data});

    // Every load its own half hours: load k ON at half hour k, AL at half hour 24 - k.
    for (int k = 1; k <= 8; ++k) {
        // Half hour k is column k + 1, and half hour 24 - k is column 25 - k. A pattern that
        // differs for each load shows a swap of rows and columns, which a uniform one would hide.
        grid.setTextMatrix(k, 1 + k, "ON");
        grid.setTextMatrix(k, 25 - k, "AL");
    }
    grid.setTextMatrix(2, 3, "");
    grid.setTextMatrix(2, 3, "ON");
    w.Command1.click();  // 午後: a fresh grid from LOADTM1PM.TXT
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
    for (int k = 1; k <= 8; ++k) {
        grid.setTextMatrix(k, 1 + k, "ON");
        grid.setTextMatrix(k, 24 - k + 1, "AL");
    }
    sent();
    w.Command2.click();
    QString expected;
    // The half hour is the outer loop and the load the inner one, as in the frame. The file is the
    // other way round, one line per load.
    for (int j = 1; j <= 24; ++j)
        for (int k = 1; k <= 8; ++k) expected += j == k ? u'1' : j == 24 - k ? u'2' : u'0';
    EXPECT_EQ(sent(), QStringList{"E401LPW01" + expected});
    // 26 bytes are one line with its CR LF. Load 1 has ON at half hour 1 and AL at half hour 23,
    // so the 2 is the last digit but one.
    EXPECT_EQ(raw(loadFile("LOADTM1PM.TXT")).left(26), "100000000000000000000020\r\n");
}

TEST_F(LoadWindowsTest, HalfDayToggleAndBlockPickKeepTheirOwnFiles) {
    // Different codes in the two files show which half day a grid came from: ON is the morning, AL
    // the afternoon.
    writeFile(loadFile("LOADTM3AM.TXT"), "1\r\n");
    writeFile(loadFile("LOADTM3PM.TXT"), "2\r\n");
    Form33& w = schedule();
    auto& grid = w.MSFlexGrid1;
    EXPECT_EQ(g().AM_PM, "AM");
    EXPECT_EQ(grid.TextMatrix(0, 2), "0");
    // An hour takes two columns and is named above the first, so hour h stands in column 2 + 2h:
    // 11 gives 24. The second column, the half past, has no heading but a green ground.
    EXPECT_EQ(grid.TextMatrix(0, 24), "11");
    EXPECT_EQ(grid.TextMatrix(0, 3), "");
    EXPECT_EQ(grid.cellBackColorAt(0, 3), QColor(180, 255, 180));
    EXPECT_EQ(grid.cellBackColorAt(8, 25), QColor(180, 255, 180));
    EXPECT_NE(grid.cellBackColorAt(1, 2), QColor(180, 255, 180));

    w.Combo1.setListIndex(2);
    EXPECT_EQ(grid.TextMatrix(1, 2), "ON");
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  制御のｽｹｼﾞｭｰﾙ設定　: CH_17--CH_24"));
    // The toggle reloads the grid from the other file without saving, so an edit that was not
    // written is lost.
    grid.setTextMatrix(5, 5, "AL");  // dropped by the toggle
    w.Command1.click();
    EXPECT_EQ(w.Command1.Caption(), QStringLiteral("午後"));
    EXPECT_EQ(w.Command1.BackColor(), QColor(255, 125, 125));
    EXPECT_EQ(g().AM_PM, "PM");
    EXPECT_EQ(grid.TextMatrix(0, 2), "12");
    EXPECT_EQ(grid.TextMatrix(0, 24), "23");
    EXPECT_EQ(grid.TextMatrix(1, 2), "AL");
    EXPECT_EQ(grid.TextMatrix(5, 5), "");
    // A block pick keeps the afternoon.
    w.Combo1.setListIndex(0);
    // Going to another block and back makes the window load block 3 anew. Had the pick returned to
    // the morning, the cell would read ON.
    w.Combo1.setListIndex(2);
    EXPECT_EQ(grid.TextMatrix(1, 0), "CH_17");
    EXPECT_EQ(grid.TextMatrix(1, 2), "AL");
    w.Command1.click();
    EXPECT_EQ(w.Command1.Caption(), QStringLiteral("午前"));
    EXPECT_EQ(w.Command1.BackColor(), QColor(125, 255, 125));
    EXPECT_EQ(grid.TextMatrix(0, 22), "10");
    EXPECT_EQ(grid.TextMatrix(1, 2), "ON");
}

TEST_F(LoadWindowsTest, ScheduleReplyIsFiledUnderItsReadAndRefreshesOnlyThatHalfDay) {
    Form33& w = schedule();
    w.Combo1.setListIndex(1);
    w.Command3.click();
    EXPECT_EQ(sent(), QStringList{"E401LAR02"});
    EXPECT_EQ(g().Status_Msg, QStringLiteral("制御 ｽｹｼﾞｭｰﾙ ﾃﾞｰﾀ 読み込み中"));
    // The half day on screen changes while the request is still open, so the screen can no longer
    // tell where the reply belongs.
    w.Command1.click();  // 午後 before the reply comes
    QByteArray data(192, '0');
    // The data have the order of the written frame: 9 is 8 x 1 + 1 and 191 is 8 x 23 + 7.
    data[9] = '1';    // load 2, half hour 2
    data[191] = '2';  // load 8, half hour 24
    // The reply names the block but not the half day, as its LD is the same for both. The window
    // has to remember which read it sent, and files the data under that one.
    reply("E401LD02" + data);
    // Stored for the morning, but the afternoon is on screen: not "done".
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  表示されていない設定の読み取りデータを保存しました"));
    const QByteArray zeros = QByteArray(24, '0') + "\r\n";
    EXPECT_EQ(raw(loadFile("LOADTM2AM.TXT")), zeros + "010000000000000000000000\r\n" + zeros + zeros + zeros + zeros +
                                                  zeros + "000000000000000000000002\r\n");
    // Had the reply been filed by what is on screen, this is the file that would have appeared.
    EXPECT_FALSE(app().files.exists(loadFile("LOADTM2PM.TXT")));
    // The visible grid stays as it is. Refilled with morning data, it would be stored as the
    // afternoon by the next write.
    EXPECT_EQ(column(w.MSFlexGrid1, 3), "|||||||");
    // Back on the morning the file shows.
    w.Command1.click();
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 3), "ON");
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(8, 25), "AL");
}

TEST_F(LoadWindowsTest, ScheduleOnAClosedPortWritesTheFileOnly) {
    Form33& w = schedule();
    port->setPortOpen(false);
    // A marker text: a read on a closed port must leave the status as it was, unlike the write
    // further down.
    g().Status_Msg = "before";
    w.Command3.click();
    EXPECT_EQ(g().Status_Msg, "before");
    w.MSFlexGrid1.select(1, 2, 2, 3);
    // Command6 fills the marked cells with AL. In the lines below Command5 empties a cell and
    // Command4 sets ON.
    w.Command6.click();
    w.Command2.click();
    // 52 bytes are two lines of 24 digits with CR LF. Half hours 1 and 2 of loads 1 and 2 were
    // marked, so each line begins with 22.
    EXPECT_EQ(raw(loadFile("LOADTM1AM.TXT")).left(52), "220000000000000000000000\r\n220000000000000000000000\r\n");
    EXPECT_TRUE(sent().isEmpty());
    // After 250 ms the status bar still has its old text, though Status_Msg was set at the write.
    // The next 250 ms bring the tick that copies it.
    t.advance(250);  // the mirror ticks every half second
    EXPECT_NE(w.StatusBar1.Panel(2), QStringLiteral("制御 ｽｹｼﾞｭｰﾙ ﾃﾞｰﾀ 書き込み中"));
    t.advance(250);
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("制御 ｽｹｼﾞｭｰﾙ ﾃﾞｰﾀ 書き込み中"));
    w.MSFlexGrid1.select(1, 2, 1, 2);
    w.Command5.click();
    w.MSFlexGrid1.select(1, 3, 1, 3);
    w.Command4.click();
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), "");
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 3), "ON");
    testkit::snap(w.widget(), QStringLiteral("form33"));
}

// ---- control rates ----

TEST_F(LoadWindowsTest, RateListOffersRestAndTheLoadPercentages) {
    Form48& w = rates();
    const QStringList items = [&] {
        QStringList out;
        for (int i = 0; i < w.List1.ListCount(); ++i) out << w.List1.List(i);
        return out;
    }();
    // One entry for rest and 71 percentages from 10 to 80. Entry i is i + 9 percent, so 38 is 47
    // and the last one, 71, is 80.
    ASSERT_EQ(items.size(), 72);
    EXPECT_EQ(items.first(), QStringLiteral("休止"));
    EXPECT_EQ(items[1], QStringLiteral("10 _%"));
    // 47 and 67 have the blank on the other side of the underscore. The texts are compared as they
    // stand, so the spelling matters to code that looks one up.
    EXPECT_EQ(items[38], QStringLiteral("47_ %"));
    EXPECT_EQ(items[58], QStringLiteral("67_ %"));
    EXPECT_EQ(items.last(), QStringLiteral("80 _%"));
    // 連続 can stand in a cell, from a file or a reply, but the operator cannot pick it here.
    EXPECT_FALSE(items.contains(QStringLiteral("連続")));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 5), QStringLiteral("限界"));
    EXPECT_EQ(w.MSFlexGrid1.cellBackColorAt(8, 5), QColor(255, 185, 60));
}

TEST_F(LoadWindowsTest, RateDataGoLevelByLevelWithTheLoadCodes) {
    writeFile(loadFile("LOAD_CONT1.TXT"), "");
    Form48& w = rates();
    auto& grid = w.MSFlexGrid1;
    // Every cell its own percentage, 10 + 8 x level + load.
    QString expected;
    // Levels are the outer loop and loads the inner one, as in the frame. Both count from zero in
    // the formula, so column 2, row 1 gives 10 and column 5, row 8 gives 41. Since no value
    // repeats, a misplaced cell shows up in the comparison.
    for (int c = 2; c <= 5; ++c)
        for (int r = 1; r <= 8; ++r) {
            const int p = 10 + 8 * (c - 2) + (r - 1);
            grid.setTextMatrix(r, c, p == 47 ? QStringLiteral("47_ %") : QStringLiteral("%1 _%").arg(p));
            expected += QString::number(p);
        }
    sent();
    w.Command1.click();
    EXPECT_EQ(sent(), QStringList{"E401LCW01" + expected});
    EXPECT_EQ(g().Status_Msg, QStringLiteral(" ｽｹｼﾞｭｰﾙ 制御 データ書き込み中"));
    // The file runs the other way: one line per load with its four levels between tabs, so load 1
    // reads 10, 18, 26 and 34. 25 bytes are that one line.
    EXPECT_EQ(raw(loadFile("LOAD_CONT1.TXT")).left(25), core::toSjis(QStringLiteral("10 _%\t18 _%\t26 _%\t34 _%\r\n")));

    // Rest, continuous, and the percentages a reply wrote.
    grid.select(1, 2, 8, 5);
    // A pick in the list fills the marked cells, here all 32 with 休止. The three cells changed next
    // stand out against its code, 00.
    w.List1.setListIndex(0);
    grid.setTextMatrix(1, 3, QStringLiteral("連続"));
    grid.setTextMatrix(2, 3, QStringLiteral("45_%"));
    grid.setTextMatrix(3, 3, QStringLiteral("80 _%"));
    w.Command1.click();
    // Level 2 begins with 連続 as 99, then 45 and 80, and ends with five loads at 00. The text
    // "45_%" from a reply and "80 _%" from the list both give their two digits.
    const QString level2 = QStringLiteral("994580") + QString(10, u'0');
    EXPECT_EQ(sent(), QStringList{"E401LCW01" + QString(16, u'0') + level2 + QString(32, u'0')});
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("45_%"));
}

TEST_F(LoadWindowsTest, RateReplyTextsWriteBackUnchanged) {
    Form48& w = rates();
    w.Command2.click();
    EXPECT_EQ(sent(), QStringList{"E401LCR01"});
    EXPECT_EQ(g().Status_Msg, QString());  // the read has no text of its own
    // 32 codes of two digits, level by level. Level 1 is 00 and seven times 45, level 2 eight
    // times 99, levels 3 and 4 are 10, so load 1 gets 休止, 連続, 10_% and 10_%.
    reply("E401LC01" + QByteArray("00") + QByteArray("45").repeated(7) + QByteArray("99").repeated(8) +
          QByteArray("10").repeated(16));
    const QByteArray file = raw(loadFile("LOAD_CONT1.TXT"));
    const QList<QByteArray> lines = file.split('\n');
    // Splitting at the line feed leaves the carriage return at the end of each line, so the
    // expected text has it too. A reply writes "10_%" without the blank that the list has.
    EXPECT_EQ(lines[0], core::toSjis(QStringLiteral("休止\t連続\t10_%\t10_%\r")));
    EXPECT_EQ(lines[1], core::toSjis(QStringLiteral("45_%\t連続\t10_%\t10_%\r")));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(8, 2), QStringLiteral("45_%"));
    w.Command1.click();
    // Writing back must not turn the reply's spelling into that of the list, so the file is
    // compared byte for byte.
    EXPECT_EQ(raw(loadFile("LOAD_CONT1.TXT")), file);
    EXPECT_EQ(sent(), QStringList{"E401LCW01" + QStringLiteral("00") + QStringLiteral("45").repeated(7) +
                                  QStringLiteral("99").repeated(8) + QStringLiteral("10").repeated(16)});
    // The label does not follow the status at once. The clock has to move on before it shows the
    // text of the write.
    t.advance(200);
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral(" ｽｹｼﾞｭｰﾙ 制御 データ書き込み中"));
}

TEST_F(LoadWindowsTest, ARateReplyAfterTheWindowClosedStillFillsTheFileOfItsRead) {
    Form48& w = rates();
    w.Combo1.setListIndex(2);
    w.Command2.click();
    EXPECT_EQ(sent(), QStringList{"E401LCR03"});
    // Closes the window between request and answer. The pending read has to be kept outside it, or
    // block 3 would be forgotten with the window.
    app().forms.unload<Form48>();
    reply("E401LC03" + QByteArray("10").repeated(32));
    // Eight equal lines, one per load, in the file of block 3, the block that was read.
    EXPECT_EQ(raw(loadFile("LOAD_CONT3.TXT")), QByteArray("10_%\t10_%\t10_%\t10_%\r\n").repeated(8));
    // Filing the reply must not load the window again.
    EXPECT_FALSE(app().forms.loaded<Form48>());
}

TEST_F(LoadWindowsTest, ARateCellWithoutTwoDigitsIsRefusedByName) {
    // Row 3 lacks its last level: its cell would shorten the frame.
    QStringList lines(8, QStringLiteral("休止\t10 _%\t20 _%\t30 _%"));
    // Three cells instead of four leave the last level of load 3 empty when the window loads.
    lines[2] = QStringLiteral("休止\t休止\t休止");
    app().files.writeLines(loadFile("LOAD_CONT1.TXT"), lines);
    Form48& w = rates();
    const QByteArray before = raw(loadFile("LOAD_CONT1.TXT"));
    // No text, one digit, and no digit at all. A cell has to yield two digits, as a shorter one
    // would pull each later code in the frame forward.
    for (const QString& text : {QString(), QStringLiteral("5 _%"), QStringLiteral("x")}) {
        w.MSFlexGrid1.setTextMatrix(3, 5, text);
        t.dialogs().prompts.clear();
        w.Command1.click();
        ASSERT_EQ(t.dialogs().prompts.size(), 1u);
        // The message names the row and the level, 限界 being column 5, so the operator can find the
        // cell among the 32.
        EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("CH_03 限界 は 一覧の制御率 で入力してください"));
        // The check comes before the file is written, so valid cells are not stored either while
        // one is refused.
        EXPECT_EQ(raw(loadFile("LOAD_CONT1.TXT")), before);
        EXPECT_TRUE(sent().isEmpty());
    }
    testkit::snap(w.widget(), QStringLiteral("form48"));
}

// ---- alarm order ----

TEST_F(LoadWindowsTest, OrderDiagonalReadsAndWritesBackStageByStage) {
    // A line is a stage and each digit a load, the reverse of the other two load files. Stage s is
    // column s + 1 and load n is row n. On a diagonal a row and column swap would go unseen, so
    // the single cell set further down covers that.
    const QByteArray diagonal = "10000000\r\n01000000\r\n00100000\r\n00010000\r\n00001000\r\n00000100\r\n";
    writeFile(loadFile("LDAL_GRP1.TXT"), diagonal);
    Form50& w = order();
    auto& grid = w.MSFlexGrid1;
    EXPECT_EQ(column(grid, 2), "ON |OFF|OFF|OFF|OFF|OFF|OFF|OFF");
    EXPECT_EQ(column(grid, 7), "OFF|OFF|OFF|OFF|OFF|ON |OFF|OFF");
    EXPECT_EQ(grid.TextMatrix(0, 7), QStringLiteral("第六段"));
    w.Command1.click();
    EXPECT_EQ(raw(loadFile("LDAL_GRP1.TXT")), diagonal);
    // File and frame have the same order here: the frame is the six lines joined without their
    // line ends, 48 digits in all.
    EXPECT_EQ(sent(), QStringList{"E401LGW01100000000100000000100000000100000000100000000100"});
    EXPECT_EQ(g().Status_Msg, QStringLiteral(" ｽｹｼﾞｭｰﾙ 制御警報順序データ書き込み中"));

    // Stage 3, load 7 only; an empty cell is written as 0 and comes back OFF.
    grid.select(1, 2, 8, 7);
    // Command5 sets the marked cells to OFF, which clears the diagonal before a single cell is set
    // with Command4.
    w.Command5.click();
    // Row 7 and column 4 are load 7 in stage 3, a place that lies off the diagonal.
    grid.select(7, 4, 7, 4);
    w.Command4.click();
    grid.setTextMatrix(1, 2, QString());
    w.Command1.click();
    // Stages 1 and 2 take 16 digits, stage 3 has its seventh digit set, and stages 4 to 6 take the
    // last 24.
    EXPECT_EQ(sent(), QStringList{"E401LGW01" + QString(16, u'0') + "00000010" + QString(24, u'0')});
    // The grid shows OFF where the cell was empty, so this window refills its cells after a write,
    // unlike the weekday window.
    EXPECT_EQ(grid.TextMatrix(1, 2), "OFF");
    EXPECT_EQ(grid.TextMatrix(7, 4), "ON ");
    EXPECT_EQ(w.Command4.Caption(), QStringLiteral("ＯＮ"));
}

TEST_F(LoadWindowsTest, OrderTwoLinesFillTwoStages) {
    // A short line and missing lines are treated differently. "11" leaves loads 3 to 8 OFF because
    // the stage exists, while stages 3 to 6 have no line and stay empty.
    writeFile(loadFile("LDAL_GRP1.TXT"), "11\r\n00000001\r\n");
    Form50& w = order();
    EXPECT_EQ(column(w.MSFlexGrid1, 2), "ON |ON |OFF|OFF|OFF|OFF|OFF|OFF");
    EXPECT_EQ(column(w.MSFlexGrid1, 3), "OFF|OFF|OFF|OFF|OFF|OFF|OFF|ON ");
    EXPECT_EQ(column(w.MSFlexGrid1, 4), "|||||||");
}

TEST_F(LoadWindowsTest, OrderOnAClosedPortShowsItsTextsAndSendsNothing) {
    Form50& w = order();
    port->setPortOpen(false);
    w.Command2.click();
    // The read shows its text although the port is closed. The schedule window leaves the status
    // alone in the same case.
    EXPECT_EQ(g().Status_Msg, QStringLiteral("ｽｹｼﾞｭｰﾙ制御警報順序データ読み込み中"));
    EXPECT_TRUE(sent().isEmpty());
    // Nothing was asked: a reply later is not filed.
    port->setPortOpen(true);
    // A whole, well-formed reply of 48 digits. It is ignored because no request was sent, so a
    // read on a closed port must not be noted as pending.
    reply("E401LG01" + QByteArray(48, '1'));
    EXPECT_FALSE(app().files.exists(loadFile("LDAL_GRP1.TXT")));
    port->setPortOpen(false);
    w.Command1.click();
    EXPECT_EQ(g().Status_Msg, QStringLiteral(" ｽｹｼﾞｭｰﾙ 制御警報順序データ書き込み中"));
    // No file was ever stored, so each cell was empty and counts as 0. The write still gives six
    // full lines.
    EXPECT_EQ(raw(loadFile("LDAL_GRP1.TXT")), QByteArray("00000000\r\n").repeated(6));
    EXPECT_TRUE(sent().isEmpty());
    testkit::snap(w.widget(), QStringLiteral("form50"));
}

TEST_F(LoadWindowsTest, OrderStaysOpenAndComesForwardFromTheOtherVariant) {
    // Opened for the general loads first, so that the later freezer command meets a window that is
    // already loaded.
    Form50& w = *static_cast<Form50*>(openIn(50, false));
    // The unsaved cell is a marker: a reload from the file would wipe it out.
    w.MSFlexGrid1.setTextMatrix(4, 4, "ON ");  // unsaved
    choose("mnuFreeZer");                      // another load window: Form50 stays
    ASSERT_TRUE(app().forms.loaded<Form50>());
    EXPECT_TRUE(app().forms.loaded<Form33>());
    choose("mnuFrz_Alg");  // brought forward, not reloaded
    // The same address shows that the window was kept and not built again. In contrast Form33 is
    // gone by now, closed by the change to Form50.
    ASSERT_EQ(app().forms.find<Form50>(), &w);
    EXPECT_FALSE(app().forms.loaded<Form33>());
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(4, 4), "ON ");
    // The rows keep the labels and names of the variant they were filled for, while the caption
    // already has the new one. Refilling them here would lose the unsaved cell.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), "LH_01");
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("負荷1"));
    EXPECT_EQ(w.Caption(), QStringLiteral("冷凍庫_警報制御順序設定"));
    // The next block pick follows the freezer variant.
    w.Combo1.setListIndex(1);
    // A pick fills the grid anew, and from then on the rows, the names and CH_Block follow the
    // freezer variant.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), "CH_09");
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("冷凍9"));
    EXPECT_EQ(g().CH_Block, "2");
    EXPECT_EQ(g().Status_Msg, QStringLiteral(" ｽｹｼﾞｭｰﾙ 警報順序設定　: CH_09--CH_16"));
}

}  // namespace
