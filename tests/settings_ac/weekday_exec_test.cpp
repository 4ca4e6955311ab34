// Weekday control execution (Form22): seven day words per channel in
// WEEK_ONOF<ch>.TXT, "HSR" / "HSW".
#include <gtest/gtest.h>

#include <QTableWidget>

#include "channel_settings_support.h"

namespace {

using settings_ac::Form22;

const QString kExecute = QStringLiteral("実行");
const QString kRelease = QStringLiteral("解除");

// The day files hold Shift-JIS bytes with a CR LF end, so expected contents are built as bytes and
// compared without decoding.
QByteArray sjisLine(const QString& s) { return core::toSjis(s) + "\r\n"; }

class WeekdayExec : public testkit::ChannelSettingsTest {
protected:
    // Opens the window through its menu item. A test that needs stored days writes the file first,
    // because the window fills its grid on opening.
    Form22& open() {
        choose("mnuweek_set");
        return window<Form22>();
    }
};

TEST_F(WeekdayExec, OpensOnChannelOneWithItsDays) {
    // Two characters make one day, Sunday first and with no separator, so these 14 characters fill
    // rows 1 to 7: Sunday and Saturday run, the five days between are released.
    t.writeRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\WEEK_ONOF1.TXT"),
               sjisLine(QStringLiteral("実行解除解除解除解除解除実行")));
    Form22& w = open();
    EXPECT_EQ(w.Caption(), QStringLiteral("曜日制御 実行 設定"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 0), QStringLiteral(" 曜日制御 実行 設定"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 1), QStringLiteral("実行設定"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("  日曜日 制御 実行 設定"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(7, 0), QStringLiteral("  土曜日 制御 実行 設定"));
    EXPECT_EQ(texts(w.MSFlexGrid1, 1, 7, 1, 1),
              (QStringList{kExecute, kRelease, kRelease, kRelease, kRelease, kRelease, kExecute}));
    // List indexes start at 0 and channels at 1, so the last index, 88, is CH_89.
    EXPECT_EQ(w.List2.ListCount(), 89);
    EXPECT_EQ(w.List2.List(88), QStringLiteral("CH_89"));
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("CH_01: 空調1号機"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  曜日制御の実行 設定　: CH_01"));
    EXPECT_EQ(g().Sel_CH, QStringLiteral("1"));
    EXPECT_EQ(g().CH_Block, QStringLiteral("1"));
    // Headings and column 1 centred; the day labels keep their blanks at the left.
    auto align = [&](int r, int c) { return w.MSFlexGrid1.widget()->item(r, c)->data(Qt::TextAlignmentRole); };
    EXPECT_EQ(align(0, 0).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(align(0, 1).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(align(3, 1).toInt(), int(Qt::AlignCenter));
    EXPECT_FALSE(align(3, 0).isValid());  // general: a text starts at the left
    testkit::snap(w.widget(), QStringLiteral("form22"));
}

// Each missing word leaves its cell empty on screen, but the file and the frame have fixed
// positions. A write must therefore supply a word for each of the seven days, or the line would
// stay short.
TEST_F(WeekdayExec, ShortLineLeavesTheLastDaysEmptyAndAWriteKeepsSevenWords) {
    const QString ch7 = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\WEEK_ONOF7.TXT");
    // Ten characters give five days, so Friday and Saturday have no word.
    t.writeRaw(ch7, sjisLine(QStringLiteral("実行実行解除解除実行")));
    Form22& w = open();
    w.List2.setListIndex(6);
    EXPECT_EQ(texts(w.MSFlexGrid1, 1, 7, 1, 1),
              (QStringList{kExecute, kExecute, kRelease, kRelease, kExecute, QString(), QString()}));
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("CH_07: 空調7号機"));

    press(w.Command1);
    // The two empty cells go out as 解除, which brings the line back to seven words.
    EXPECT_EQ(t.readRaw(ch7), sjisLine(QStringLiteral("実行実行解除解除実行解除解除")));
    // The frame is the command HSW, the channel in two digits and one digit per day: 07, then
    // 1100100, with 0 for the two empty days.
    EXPECT_EQ(sent(), QStringList{"E101HSW071100100"});
    EXPECT_EQ(g().Status_Msg, QStringLiteral("曜日制御 実行 ﾃﾞｰﾀ書き込み中 "));
    // No refill: the grid shows what the operator left.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(6, 1), QString());
}

TEST_F(WeekdayExec, FillsReadAndReply) {
    Form22& w = open();
    w.List2.setListIndex(24);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  曜日制御の実行 設定　: CH_25"));
    // The arguments are row, column, row, column, so this marks Monday to Friday. Command5 fills
    // the marked cells with 実行 and Command4 with 解除.
    w.MSFlexGrid1.select(2, 1, 6, 1);
    press(w.Command5);
    w.MSFlexGrid1.select(7, 1, 7, 1);
    press(w.Command4);
    // Sunday was in neither selection and channel 25 has no file yet, so its cell is still empty.
    // The write below turns it into 0 and 解除.
    EXPECT_EQ(texts(w.MSFlexGrid1, 1, 7, 1, 1),
              (QStringList{QString(), kExecute, kExecute, kExecute, kExecute, kExecute, kRelease}));
    press(w.Command1);
    EXPECT_EQ(sent(), QStringList{"E101HSW250111110"});
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\WEEK_ONOF25.TXT")),
              sjisLine(QStringLiteral("解除実行実行実行実行実行解除")));

    press(w.Command3);
    EXPECT_EQ(sent(), QStringList{"E101HSR25"});
    EXPECT_EQ(g().Status_Msg, QStringLiteral("曜日制御 実行 ﾃﾞｰﾀ読み取り中 "));
    // The reply carries the channel, 25, and then the seven day digits 1000001. The grid is
    // refilled from them, replacing the days written just before.
    reply("E101HS251000001");
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  曜日別制御読み取り完了"));
    EXPECT_EQ(texts(w.MSFlexGrid1, 1, 7, 1, 1),
              (QStringList{kExecute, kRelease, kRelease, kRelease, kRelease, kRelease, kExecute}));

    // The last channel checks the upper end of the two-digit channel number in the frame.
    w.List2.setListIndex(88);
    EXPECT_EQ(g().Sel_CH, QStringLiteral("89"));
    press(w.Command3);
    EXPECT_EQ(sent(), QStringList{"E101HSR89"});
}

// A closed port stops the frames but not the rest of each command: both status texts appear and
// the write still reaches the file.
TEST_F(WeekdayExec, PortClosedStillWritesAndShowsBothTexts) {
    Form22& w = open();
    port->setPortOpen(false);
    press(w.Command3);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("曜日制御 実行 ﾃﾞｰﾀ読み取り中 "));
    press(w.Command1);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("曜日制御 実行 ﾃﾞｰﾀ書き込み中 "));
    // Channel 1 had no file, so all seven cells were empty and each is stored as 解除.
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\WEEK_ONOF1.TXT")), sjisLine(kRelease.repeated(7)));
    EXPECT_TRUE(port->written().isEmpty());
}

}  // namespace
