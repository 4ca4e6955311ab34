// Settings windows against the simulated master unit over a pty: what a
// window writes, the master unit keeps; with the local file gone, a read
// brings the same bytes back.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>

#include "core/rate_code.h"
#include "core/sjis.h"
#include "mainwin/menus.h"
#include "mainwin/menus_commands.h"
#include "settings_ac/channel_register_form9.h"
#include "settings_ac/services.h"
#include "settings_ac/slave_param_form18.h"
#include "settings_ac/slave_param_form32.h"
#include "settings_ac/temperature_range_window.h"
#include "settings_ac/time_band_window.h"
#include "settings_ac/weekday_exec_window.h"
#include "settings_other/services.h"
#include "support/pty_sim.h"

namespace {

using testkit::waitFor;

const QString kWritten = QStringLiteral("  書き込み完了");

// Each test opens one window from the main window's menu, fills it, then drives its own write and
// read buttons. The program works through a pty, so replies arrive later: every check that depends
// on one first waits for a status text, a caption or a file.
class SettingsRoundTrip : public testkit::PtySimTest {
protected:
    void SetUp() override {
        PtySimTest::SetUp();
        // A fatal failure inside the base SetUp leaves only that function, so it has to be asked
        // for here before the main window is shown.
        if (HasFatalFailure()) return;
        QDir(t.root()).mkpath(QStringLiteral("ZRDAT/ZR1/GRP01"));
        app().forms.show<core::Form1>();
        // A fatal failure in SetUp keeps gtest from running the test body, so no test starts with
        // the port closed.
        ASSERT_TRUE(app().port->PortOpen());
    }
    // T can't be deduced from the arguments, so each caller names the window class. The menu click
    // must have created the window by the time it returns, because the result of find is
    // dereferenced unchecked.
    template <class T>
    T& open(const char* item) {
        mainwin::menusOf(*app().form1())->item(QString::fromLatin1(item))->click();
        return *app().forms.find<T>();
    }
    // Writes with the window's button, removes the local copy, reads it back.
    void roundTrip(ui::CommandButton& write, ui::CommandButton& read, const QString& file) {
        // Status_Msg must not already hold kWritten here, or the wait ends before anything is
        // written. The callers keep to this by making roundTrip their first write.
        write.click();
        ASSERT_TRUE(waitFor([&] { return g().Status_Msg == kWritten; }));
        const QByteArray stored = t.readRaw(file);
        ASSERT_FALSE(stored.isEmpty());
        // With the local copy gone, the wait below can only be met by a file that the read brings
        // back.
        ASSERT_TRUE(QFile::remove(t.real(file)));
        read.click();
        // The read messages differ from window to window, so the returning file serves as the
        // common sign that a read is done.
        ASSERT_TRUE(waitFor([&] { return !t.readRaw(file).isEmpty(); }));
        EXPECT_EQ(t.readRaw(file), stored);
    }
};

TEST_F(SettingsRoundTrip, AlarmOrderBlock3) {
    auto& w = open<settings_ac::Form16>("mnuKeihou_Grp");
    // List indexes start at 0: index 2 is block 3, hence ALRM_GRP3.TXT.
    w.Combo1.setListIndex(2);
    w.MSFlexGrid1.select(1, 2, 8, 7);
    w.Command5.click();
    // A diagonal and one whole stage on, so that every line differs.
    for (int r = 1; r <= 6; ++r) w.MSFlexGrid1.setTextMatrix(r, r + 1, settings_ac::kOnWide);
    for (int r = 1; r <= 8; ++r) w.MSFlexGrid1.setTextMatrix(r, 7, settings_ac::kOnWide);
    roundTrip(w.Command1, w.Command2, QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_GRP3.TXT"));
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_GRP3.TXT")),
              "10000000\r\n01000000\r\n00100000\r\n00010000\r\n00001000\r\n11111111\r\n");
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(3, 4), settings_ac::kOnWide);
}

TEST_F(SettingsRoundTrip, AlarmConditionsKeepTheConsolesOwnSwitch) {
    const QString moku = QStringLiteral("C:\\ZRDAT\\BASE\\MOKUPWR.TXT");
    // The seed gives known values to the parts of the record that this test doesn't set, so that
    // the final comparison can show them kept.
    t.writeRaw(moku, "\"00100002000030010101000OFFON \"\r\n");
    auto& w = open<settings_other::Form2>("mnuKeihou");
    w.Text8.setText(QStringLiteral("480"));
    w.Text2.setText(QStringLiteral("520"));
    w.Text3.setText(QStringLiteral("610"));
    w.Text7.setText(QStringLiteral("29"));
    w.Command3.click();  // LAN mode on
    roundTrip(w.Command1, w.Command2, moku);
    // 480, 520 and 610 are padded to five digits and 29 to three. The click turns the seed's OFF
    // into "ON ", filled to three characters; 10101 and the last "ON " come through unchanged from
    // the seed.
    EXPECT_EQ(t.readRaw(moku), "\"00480005200061010101029ON ON \"\r\n");
}

TEST_F(SettingsRoundTrip, ChannelCounts) {
    const QString maxCh = QStringLiteral("C:\\ZRDAT\\BASE\\MAX_CH.TXT");
    auto& w = open<settings_other::Form28>("mnuset_Maxch");
    const char* counts[] = {"24", "3", "12", "0", "7"};
    ui::TextBox* boxes[] = {&w.Text1, &w.Text2, &w.Text3, &w.Text4, &w.Text5};
    for (int i = 0; i < 5; ++i) boxes[i]->setText(QString::fromLatin1(counts[i]));
    roundTrip(w.Command1, w.Command2, maxCh);
    // Each count takes two digits, in box order: 24, 03, 12, 00, 07.
    EXPECT_EQ(t.readRaw(maxCh), "\"2403120007\"\r\n");
    // The box was filled with 3, so the padded 03 shows that the read refilled it.
    EXPECT_EQ(w.Text2.Text(), QStringLiteral("03"));
}

// The slave parameters of channel 5: four items written after OK, the boxes
// changed, 読取 brings them back; the item files stay as written.
TEST_F(SettingsRoundTrip, Channel5ItemsWrittenChangedAndReadBack) {
    auto& w = open<settings_ac::Form32>("mnuKoki_Setting");
    w.List2.setListIndex(4);
    // The item number forms the first two digits of the file name and the channel the last two:
    // item 2 of channel 5 is KOKI_SET0205.TXT. Item 13 is a switch, set by Command15 instead of a
    // box.
    const std::pair<int, QString> items[] = {{2, "0030"}, {9, "5"}, {12, "7"}, {13, "ON"}};
    for (const auto& [item, value] : items) {
        if (item == 13)
            w.Command15.click();
        else
            w.box(item).setText(value);
        // The answer must be queued before the click that brings up the question, one for each
        // item.
        t.dialogs().answers.push_back(core::Answer::OK);
        // All four writes end with the same text. Without clearing it, the second pass would take
        // the first one's message for its own.
        g().Status_Msg.clear();
        w.button(item).click();
        ASSERT_TRUE(waitFor([&] { return g().Status_Msg == QStringLiteral("  変更完了"); })) << item;
    }
    const std::pair<const char*, QByteArray> files[] = {
        {"C:\\ZRDAT\\ZR1\\GRP01\\KOKI_SET0205.TXT", "0030\r\n"},
        {"C:\\ZRDAT\\ZR1\\GRP01\\KOKI_SET0905.TXT", "05\r\n"},
        {"C:\\ZRDAT\\ZR1\\GRP01\\KOKI_SET1205.TXT", "0007\r\n"},
        {"C:\\ZRDAT\\ZR1\\GRP01\\KOKI_SET1305.TXT", "ON\r\n"},
    };
    for (const auto& [file, bytes] : files) EXPECT_EQ(t.readRaw(QString::fromLatin1(file)), bytes) << file;

    w.box(2).setText("1111");
    w.box(9).setText("77");
    w.box(12).setText("999");
    // The switch was written as ON, so this click moves it away and the caption check below
    // depends on the read.
    w.Command15.click();
    w.Command2.click();
    ASSERT_TRUE(waitFor([&] { return g().Status_Msg == QStringLiteral("  読み取り完了"); }));
    EXPECT_EQ(w.box(2).Text(), "0030");
    EXPECT_EQ(w.box(9).Text(), "05");
    // Item 12 has two widths: 7 is stored as 0007 but shown as 007.
    EXPECT_EQ(w.box(12).Text(), "007");
    EXPECT_EQ(w.Command15.Caption(), "ON");
    for (const auto& [file, bytes] : files) EXPECT_EQ(t.readRaw(QString::fromLatin1(file)), bytes) << file;
}

TEST_F(SettingsRoundTrip, ChannelRegisterPage2ReadRestoresControlNumbersAndSkips) {
    // CHNAME2.TXT lies outside the ZRDAT folders made in SetUp.
    QDir(t.root()).mkpath(QStringLiteral("GRP01/CHNAME"));
    auto& w = open<settings_ac::Form9>("mnuZR1_Ch");
    // Index 1 is page 2, whose ten rows are named here CH11 to CH20.
    w.Combo1.setListIndex(1);
    auto& grid = w.MSFlexGrid1;
    for (int r = 1; r <= 10; ++r) {
        grid.setTextMatrix(r, 1, QStringLiteral("CH%1").arg(10 + r));
        grid.setTextMatrix(r, 7, QString::number(r * 3));
        grid.setTextMatrix(r, 8, r % 3 == 0 ? "1" : "0");
    }
    w.Command3.click();
    // This window reports in its own label instead of Status_Msg, and without the leading spaces.
    ASSERT_TRUE(waitFor([&] { return w.Label1.Caption() == QStringLiteral("書き込み完了"); }));
    QByteArray expected;
    // The six tabs after the name leave columns 2 to 6 empty; 1000 and 0_A fill the last two
    // columns, which the test never sets. Row 3 gives CH13, then 9, 1, 1000 and 0_A.
    for (int r = 1; r <= 10; ++r)
        expected += QStringLiteral("CH%1\t\t\t\t\t\t%2\t%3\t1000\t0_A\r\n")
                        .arg(10 + r)
                        .arg(r * 3)
                        .arg(r % 3 == 0 ? "1" : "0")
                        .toLatin1();
    const QString file = QStringLiteral("C:\\GRP01\\CHNAME\\CHNAME2.TXT");
    EXPECT_EQ(t.readRaw(file), expected);

    for (int r = 1; r <= 10; ++r) {
        // 88 is none of the written numbers 3 to 30, so a row that the read missed would show.
        grid.setTextMatrix(r, 7, "88");
        grid.setTextMatrix(r, 8, "0");
    }
    w.Command2.click();
    // The full-width space at the end belongs to the caption, and the comparison is exact.
    ASSERT_TRUE(waitFor([&] { return w.Label1.Caption() == QStringLiteral("読み込み完了　"); }));
    for (int r = 1; r <= 10; ++r) {
        // The grid shows two digits after a read, 03 for row 1, while the file keeps the plain 3.
        EXPECT_EQ(grid.TextMatrix(r, 7), core::two(r * 3)) << r;
        EXPECT_EQ(grid.TextMatrix(r, 8), r % 3 == 0 ? "1" : "0") << r;
    }
    EXPECT_EQ(t.readRaw(file), expected);
}

// The rate windows: a different code in every cell, written, the local file
// deleted and read back; the file comes back byte for byte and a second
// write sends the same codes.
TEST_F(SettingsRoundTrip, RateWindows) {
    struct Case {
        int toolbar;       // button, or 0 for the weekday menu item
        int number, pick;  // window, list index picked
        QString file, writeHead;
        int firstCol, lastCol, rows;
        bool weekday;
        // 0 means that the window has no such column, since the columns filled start at 1 or 2.
        int percentCol;
    };
    const Case cases[] = {
        {5, 8, 1, QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_CONT2.TXT"), QStringLiteral("E101ACW02"), 2, 5, 8, false,
         5},
        {3, 7, 11, QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\CONTROL12.TXT"), QStringLiteral("E101CNW12"), 1, 2, 16, false,
         0},
        {0, 38, 10, QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\WEEK_CONT11.TXT"), QStringLiteral("E101HCW11"), 2, 4, 8,
         true, 0},
    };
    auto* menus = mainwin::menusOf(*app().form1());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        if (c.toolbar)
            menus->Toolbar1.click(c.toolbar);
        else
            menus->item(QStringLiteral("mnuholiday"))->click();
        ui::Window* w = app().forms.byNumber(c.number);
        ASSERT_NE(w, nullptr);
        if (auto* block = dynamic_cast<settings_ac::BlockWindow*>(w))
            block->Combo1.setListIndex(c.pick);
        else
            app().forms.find<settings_ac::Form7>()->List2.setListIndex(c.pick);
        ui::Grid& grid = dynamic_cast<core::SettingsView*>(w)->settingsGrid();
        // 増加 holds 05, 60 and 99 in its first rows; every other cell a code of its own.
        QStringList codes{"05", "60", "99"};
        // 37 and 100 share no factor, so i * 37 % 100 runs through 00, 37, 74, 11 and so on
        // without repeating within a hundred steps. The largest grid needs 32 codes, so the loop
        // ends with all of them different.
        for (int i = 0; codes.size() < c.rows * (c.lastCol - c.firstCol + 1); ++i)
            if (!codes.contains(core::two(i * 37 % 100))) codes << core::two(i * 37 % 100);
        // With a percent column the first three codes are kept for its top rows, and the other
        // cells start from the fourth. Without one, they are handed out like the rest.
        int next = c.percentCol ? 3 : 0;
        for (int r = 1; r <= c.rows; ++r)
            for (int col = c.firstCol; col <= c.lastCol; ++col) {
                const bool percent = col == c.percentCol;
                const QString code = percent && r <= 3 ? codes[r - 1] : codes[next++];
                grid.setTextMatrix(r, col, core::decodeContRate(code, c.weekday, percent));
            }
        auto* write = w->widget()->findChild<QPushButton*>(QStringLiteral("Command1"));
        auto* read = w->widget()->findChild<QPushButton*>(c.number == 7 ? QStringLiteral("Command3")
                                                                        : QStringLiteral("Command2"));
        ASSERT_TRUE(write && read);
        // Cuts the latest write frame out of the sent bytes, from its head up to but not including
        // the closing 0x03; empty when no such frame was sent.
        const auto lastWrite = [&] {
            const qsizetype at = raw.lastIndexOf(c.writeHead.toLatin1());
            return at < 0 ? QByteArray() : raw.mid(at, raw.indexOf('\x03', at) - at);
        };
        g().Status_Msg.clear();
        write->click();
        ASSERT_TRUE(waitFor([&] { return g().Status_Msg == kWritten; }));
        const QByteArray first = lastWrite();
        // The head is 9 characters and each cell adds 2: 8 x 4 or 16 x 2 cells make 73, the
        // weekday window's 8 x 3 make 57.
        ASSERT_EQ(first.size(), c.number == 38 ? 57 : 73);
        const QByteArray stored = t.readRaw(c.file);
        ASSERT_TRUE(QFile::remove(t.real(c.file)));
        read->click();
        ASSERT_TRUE(waitFor([&] { return !t.readRaw(c.file).isEmpty(); }));
        EXPECT_EQ(t.readRaw(c.file), stored);
        // Dropping the bytes sent so far makes sure that lastWrite finds the second write and not
        // the first.
        raw.clear();
        g().Status_Msg.clear();
        write->click();
        ASSERT_TRUE(waitFor([&] { return g().Status_Msg == kWritten; }));
        EXPECT_EQ(lastWrite(), first);
    }
}

// A click on item i, also when it was the last one clicked.
void clickItem(ui::ListBox& list, int i) {
    // Passing through -1 makes every call a change of index. The time band test needs this: row 1
    // ends on minute index 2 and row 2 begins with it.
    list.setListIndex(-1);
    list.setListIndex(i);
}

TEST_F(SettingsRoundTrip, SixteenTimeBandsOfChannel7) {
    auto& w = open<settings_ac::Form24>("mnuZone_Set");
    w.List3.setListIndex(6);
    for (int r = 1; r <= 16; ++r) {
        w.MSFlexGrid1.select(r, 1, r, 1);
        clickItem(w.List1, r - 1);
        clickItem(w.List2, r % 4);
        w.MSFlexGrid1.select(r, 2, r, 2);
        clickItem(w.List1, r + 7);
        clickItem(w.List2, (r + 1) % 4);
    }
    // Row 16 picks hour index 16 + 7 = 23 and minute index 17 % 4 = 1, which is 29 minutes.
    ASSERT_EQ(w.MSFlexGrid1.TextMatrix(16, 2), QStringLiteral("23時 29分"));
    const QString file = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\TIME7.TXT");
    roundTrip(w.Command2, w.Command3, file);
    EXPECT_EQ(t.readRaw(file).count("\r\n"), 16);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("00時 29分"));
}

// The read reply shows the written values again over values picked and not
// written; writing them once more leaves the file as it was.
TEST_F(SettingsRoundTrip, TemperaturesOfChannel7ComeBackOverUnwrittenPicks) {
    auto& w = open<settings_ac::Form35>("mnuTemp_Upper");
    w.List2.setListIndex(6);
    // Walks the 4 x 2 cells row by row with indexes 0, 90 and so on to 630, so no two cells get
    // the same pick.
    for (int i = 0; i < 8; ++i) {
        w.MSFlexGrid1.select(1 + i / 2, 1 + i % 2, 1 + i / 2, 1 + i % 2);
        clickItem(w.List1, i * 90);
    }
    const QString file = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\TEMP7.TXT");
    w.Command1.click();
    ASSERT_TRUE(waitFor([&] { return g().Status_Msg == kWritten; }));
    const QByteArray stored = t.readRaw(file);
    const QStringList shown = {w.MSFlexGrid1.TextMatrix(1, 1), w.MSFlexGrid1.TextMatrix(4, 2)};

    // Index 750 was not used above and now goes into all eight cells, so both remembered corners
    // change before the read.
    w.MSFlexGrid1.select(1, 1, 4, 2);
    clickItem(w.List1, 750);
    w.Command3.click();
    ASSERT_TRUE(waitFor([&] { return g().Status_Msg == QStringLiteral("  温度データ読み取り完了 "); }));
    EXPECT_EQ((QStringList{w.MSFlexGrid1.TextMatrix(1, 1), w.MSFlexGrid1.TextMatrix(4, 2)}), shown);
    EXPECT_EQ(t.readRaw(file), stored);
    g().Status_Msg.clear();
    // A pick left over from before the read would now reach the file and change it.
    w.Command1.click();
    ASSERT_TRUE(waitFor([&] { return g().Status_Msg == kWritten; }));
    EXPECT_EQ(t.readRaw(file), stored);
}

TEST_F(SettingsRoundTrip, WeekdaysOfChannel7ComeBackOverUnwrittenPicks) {
    auto& w = open<settings_ac::Form22>("mnuweek_set");
    w.List2.setListIndex(6);
    w.MSFlexGrid1.select(1, 1, 7, 1);
    w.Command4.click();
    for (int r : {1, 3, 4, 7}) {
        w.MSFlexGrid1.select(r, 1, r, 1);
        w.Command5.click();
    }
    const QString file = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\WEEK_ONOF7.TXT");
    roundTrip(w.Command1, w.Command3, file);
    const QByteArray stored = t.readRaw(file);
    // The seven days stand in one line without separators, rows 1, 3, 4 and 7 as 実行 and the others
    // as 解除.
    EXPECT_EQ(stored, core::toSjis(QStringLiteral("実行解除実行実行解除解除実行")) + "\r\n");

    w.MSFlexGrid1.select(1, 1, 7, 1);
    w.Command4.click();
    w.Command3.click();
    ASSERT_TRUE(waitFor([&] { return g().Status_Msg == QStringLiteral("  曜日別制御読み取り完了"); }));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(4, 1), QStringLiteral("実行"));
    g().Status_Msg.clear();
    w.Command1.click();
    ASSERT_TRUE(waitFor([&] { return g().Status_Msg == kWritten; }));
    EXPECT_EQ(t.readRaw(file), stored);
}

// The load windows in their freezer variant, block 2 in the afternoon and block 4.
TEST_F(SettingsRoundTrip, LoadScheduleBlock2Afternoon) {
    QDir(t.root()).mkpath(QStringLiteral("ZRDAT/ZR4/GRP01"));
    auto& w = open<settings_other::Form33>("mnuFreeZer");
    w.Combo1.setListIndex(1);
    w.Command1.click();
    ASSERT_EQ(g().AM_PM, QStringLiteral("PM"));
    auto& grid = w.MSFlexGrid1;
    grid.setTextMatrix(1, 2, QStringLiteral("ON"));
    grid.setTextMatrix(1, 3, QStringLiteral("AL"));
    grid.setTextMatrix(2, 25, QStringLiteral("ON"));
    grid.setTextMatrix(8, 10, QStringLiteral("AL"));
    const QString file = QStringLiteral("C:\\ZRDAT\\ZR4\\GRP01\\LOADTM2PM.TXT");
    roundTrip(w.Command2, w.Command3, file);
    const QByteArray zeros = QByteArray(24, '0') + "\r\n";
    // Columns 2 to 25 are the 24 digits of a line, with ON as 1 and AL as 2. Cell (8, 10) is
    // therefore digit 9 of the last line.
    EXPECT_EQ(t.readRaw(file), "120000000000000000000000\r\n000000000000000000000001\r\n" + zeros.repeated(5) +
                                   "000000002000000000000000\r\n");
    EXPECT_EQ(grid.TextMatrix(8, 10), QStringLiteral("AL"));
}

TEST_F(SettingsRoundTrip, LoadRatesBlock4ComeBackAsTheMastersTexts) {
    QDir(t.root()).mkpath(QStringLiteral("ZRDAT/ZR4/GRP01"));
    auto& w = open<settings_other::Form48>("mnuFrzCont");
    w.Combo1.setListIndex(3);
    auto& grid = w.MSFlexGrid1;
    grid.select(1, 2, 8, 5);
    w.List1.setListIndex(0);  // 休止
    // The order of the picks matters: column 2 and then cell (8, 5) replace the 休止 just put into
    // the whole range.
    grid.select(1, 2, 8, 2);
    w.List1.setListIndex(36);  // 45 _%
    grid.select(8, 5, 8, 5);
    w.List1.setListIndex(58);  // 67_ %
    const QString file = QStringLiteral("C:\\ZRDAT\\ZR4\\GRP01\\LOAD_CONT4.TXT");
    w.Command1.click();
    ASSERT_TRUE(waitFor([&] { return g().Status_Msg == kWritten; }));
    // No copy is kept for comparison as in roundTrip; the returned file is checked against texts
    // spelled out below.
    ASSERT_TRUE(QFile::remove(t.real(file)));
    w.Command2.click();
    ASSERT_TRUE(waitFor([&] { return !t.readRaw(file).isEmpty(); }));
    const QString rest = QStringLiteral("\t休止\t休止\t");
    QString expected = (QStringLiteral("45_%") + rest + QStringLiteral("休止\r\n")).repeated(7);
    expected += QStringLiteral("45_%") + rest + QStringLiteral("67_%\r\n");
    EXPECT_EQ(t.readRaw(file), core::toSjis(expected));
    EXPECT_EQ(grid.TextMatrix(8, 5), QStringLiteral("67_%"));
}

TEST_F(SettingsRoundTrip, LoadAlarmOrderBlock4) {
    QDir(t.root()).mkpath(QStringLiteral("ZRDAT/ZR4/GRP01"));
    auto& w = open<settings_other::Form50>("mnuFrz_Alg");
    w.Combo1.setListIndex(3);
    w.MSFlexGrid1.select(1, 2, 8, 7);
    w.Command5.click();
    for (int s = 1; s <= 6; ++s) w.MSFlexGrid1.setTextMatrix(s + 1, s + 1, QStringLiteral("ON "));
    w.MSFlexGrid1.setTextMatrix(8, 7, QStringLiteral("ON "));
    const QString file = QStringLiteral("C:\\ZRDAT\\ZR4\\GRP01\\LDAL_GRP4.TXT");
    roundTrip(w.Command1, w.Command2, file);
    // As in the other alarm order window, columns become lines. The loop's last cell (7, 7) and
    // the extra (8, 7) share column 7, giving 00000011.
    EXPECT_EQ(t.readRaw(file), "01000000\r\n00100000\r\n00010000\r\n00001000\r\n00000100\r\n00000011\r\n");
}

TEST_F(SettingsRoundTrip, Load12StartTimeWrittenChangedAndReadBack) {
    QDir(t.root()).mkpath(QStringLiteral("ZRDAT/ZR4/GRP01"));
    mainwin::cmd::mnuLoad_Set(app());
    auto& w = *app().forms.find<settings_ac::Form18>();
    w.List2.setListIndex(11);
    w.box(8).setText(QStringLiteral("0120"));
    t.dialogs().answers.push_back(core::Answer::OK);
    w.button(8).click();
    ASSERT_TRUE(waitFor([&] { return g().Status_Msg == QStringLiteral("  変更完了"); }));
    EXPECT_TRUE(raw.contains("E401XA1120060"));
    const QString file = QStringLiteral("C:\\ZRDAT\\ZR4\\GRP01\\KOKI_SET0812.TXT");
    EXPECT_EQ(t.readRaw(file), "0120\r\n");
    w.box(8).setText(QStringLiteral("9999"));
    // Item 4 is never written in this test. The read still replaces the 77, with 00.
    w.box(4).setText(QStringLiteral("77"));
    w.Command2.click();
    ASSERT_TRUE(waitFor([&] { return g().Status_Msg == QStringLiteral("  読み取り完了"); }));
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0120"));
    EXPECT_EQ(w.box(4).Text(), QStringLiteral("00"));
    EXPECT_EQ(t.readRaw(file), "0120\r\n");
}

}  // namespace
