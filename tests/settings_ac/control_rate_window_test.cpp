// The season and time-band rate window: its grid, the channel list and
// label, CONTROL<ch>.TXT and the channel in its frames.
#include <gtest/gtest.h>

#include "settings_ac/services.h"
#include "support/settings_windows.h"

namespace {

using settings_ac::Form7;

// Drives the rate window through its list, buttons and grid, and compares results that have to
// agree: the frame sent, the channel's CONTROL file and the shared status and channel fields. A
// pick loads the channel's file into the grid, a write turns the sixteen rows into codes and
// stores their texts, and a reply goes the other way, from codes to cell texts to file. Name and
// rate files have to exist before the step that loads them, so the tests write them ahead of
// opening.
class ControlRateTest : public testkit::SettingsWindowTest {
protected:
    Form7& open() { return *openWindow<Form7>("Toolbar1:3"); }
    // Line n of this first name page belongs to channel n, so a test that names only channel 5
    // passes four empty strings first. The bytes are Shift-JIS with CR LF, written raw.
    void names(const QStringList& lines) {
        QByteArray bytes;
        for (const QString& l : lines) bytes += core::toSjis(l) + "\r\n";
        t.writeRaw(core::chNameFile(QStringLiteral("01"), 1), bytes);
    }
    static QString file(int ch) { return QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\CONTROL%1.TXT").arg(ch); }
};

TEST_F(ControlRateTest, OpensOnChannelOneWithItsNameBandsAndColours) {
    names({QStringLiteral("一号機")});
    Form7& w = open();
    EXPECT_EQ(w.List2.ListCount(), 89);
    EXPECT_EQ(w.List2.ListIndex(), 0);
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("CH_01: 一号機"));
    EXPECT_EQ(g().Sel_CH, QStringLiteral("1"));
    EXPECT_EQ(g().CH_Block, QStringLiteral("1"));
    t.advance(200);
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("  制御率ﾃﾞｰﾀの設定　: CH_01"));

    const auto& grid = w.MSFlexGrid1;
    EXPECT_EQ(grid.Rows(), 17);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("季節帯,時間帯別"));
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("第二回制御"));
    EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral("第一季節_第一時間帯"));
    EXPECT_EQ(grid.TextMatrix(7, 0), QStringLiteral("第二季節_第三時間帯"));
    EXPECT_EQ(grid.TextMatrix(16, 0), QStringLiteral("第四季節_第四時間帯"));
    EXPECT_NEAR(grid.ColWidth(0), 2800, 15);  // whole pixels
    // Each season takes four rows, one for each time band, so row = 4 * (season - 1) + band. Row 7
    // is season 2, band 3, and rows 1, 5, 9 and 13 start the seasons.
    for (int r : {1, 5, 9, 13})
        for (int c = 0; c <= 2; ++c) EXPECT_EQ(grid.cellBackColorAt(r, c), QColor(100, 255, 100)) << r << "," << c;
    for (int c = 0; c <= 2; ++c) EXPECT_EQ(grid.cellBackColorAt(16, c), QColor(80, 255, 20));
    EXPECT_NE(grid.cellBackColorAt(2, 1), QColor(100, 255, 100));
    // No file: every rate cell empty.
    for (int r = 1; r <= 16; ++r) EXPECT_TRUE(grid.TextMatrix(r, 1).isEmpty() && grid.TextMatrix(r, 2).isEmpty());
    testkit::snap(w.widget(), QStringLiteral("form7"));
}

TEST_F(ControlRateTest, ChannelFiveUsesItsFileNameAndNumber) {
    names({QString(), QString(), QString(), QString(), QStringLiteral("五号機")});
    // One line for each of the sixteen grid rows, its two rate columns parted by a tab.
    t.writeRaw(file(5), core::toSjis(QStringLiteral("35 _%\t連続\r\n")).repeated(16));
    Form7& w = open();
    w.List2.setListIndex(4);
    EXPECT_EQ(g().Sel_CH, QStringLiteral("5"));
    EXPECT_EQ(g().Form_No, 7);
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("CH_05: 五号機"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  制御率ﾃﾞｰﾀの設定　: CH_05"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(16, 2), QStringLiteral("連続"));

    w.Command3.click();
    EXPECT_EQ(sent(), QStringList{QStringLiteral("E101CNR05")});
    EXPECT_EQ(g().Status_Msg, QStringLiteral("制御率ﾃﾞｰﾀ読み取り中 "));
    w.MSFlexGrid1.setTextMatrix(3, 1, QStringLiteral("100_秒"));
    w.MSFlexGrid1.setTextMatrix(3, 2, QStringLiteral("01 _秒"));
    w.Command1.click();
    const QString body = sent().value(0);
    EXPECT_EQ(body.left(9), QStringLiteral("E101CNW05"));
    // The header takes 9 characters and each row 4, so row 3 starts at offset 9 + 2 * 4 = 17.
    // 100_秒 goes out as 78 and 01 _秒 as 01.
    EXPECT_EQ(body.mid(17, 4), QStringLiteral("7801"));  // positions 18 to 21
    EXPECT_EQ(g().Status_Msg, QStringLiteral("制御率ﾃﾞｰﾀ書き込み中 "));
    // Splitting at the line feed leaves the carriage return on the line, which is why the expected
    // text ends in one.
    EXPECT_EQ(t.readRaw(file(5)).split('\n').value(2), core::toSjis(QStringLiteral("100_秒\t01 _秒\r")));
}

TEST_F(ControlRateTest, WriteGoesToTheChannelPickedInTheList) {
    t.writeRaw(file(5), core::toSjis(QStringLiteral("35 _%\t連続\r\n")).repeated(16));
    Form7& w = open();
    w.List2.setListIndex(4);
    // Another window may have moved the shared channel since.
    g().Sel_CH = QStringLiteral("9");
    // The write has to take its channel from the list and put it back into Sel_CH; following the
    // shared 9 would address the wrong unit and create its file.
    w.Command1.click();
    EXPECT_EQ(g().Sel_CH, QStringLiteral("5"));
    EXPECT_EQ(sent(), QStringList{QStringLiteral("E101CNW05") + QStringLiteral("3599").repeated(16)});
    EXPECT_FALSE(t.app().files.exists(file(9)));
}

TEST_F(ControlRateTest, ReplyShowsItsTextsAndWritesTheFile) {
    Form7& w = open();
    w.Command3.click();
    sent();
    // After the channel 01 come 1 + 15 = 16 rows of two codes each, so the whole grid is filled.
    // Code 99 is 連続, as in the write.
    reply("E101CN01" + QByteArray("1099") + QByteArray("7960").repeated(15));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("10 _%"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), QStringLiteral("連続"));
    // 79 is a time that no list offers.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("105_秒"));
    const QByteArray line1 = core::toSjis(QStringLiteral("10 _%\t連続\r\n"));
    EXPECT_EQ(t.readRaw(file(1)).left(line1.size()), line1);
}

}  // namespace
