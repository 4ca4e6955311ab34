// The air-conditioner status window and its one-second refresh.
#include <gtest/gtest.h>

#include "mainwin/aircon_status_window.h"
#include "status_test_support.h"

namespace {

using statustest::fields;
using statustest::StatusTest;

// The background of a mark that is not lit, and of a row for which no reply has come.
const QColor kBlack(0, 0, 0);

// The helpers take the window as an argument because a test opens it at a different point relative
// to the replies, and that order is part of what is tested.
class AirconWindowTest : public StatusTest {
protected:
    mainwin::Form12& open() { return app().forms.show<mainwin::Form12>(); }
    QString text(mainwin::Form12& w, int r, int c) { return w.MSFlexGrid1.TextMatrix(r, c); }
    QColor color(mainwin::Form12& w, int r, int c) { return w.MSFlexGrid1.cellBackColorAt(r, c); }
};

// Names come from the channel and group records, marks and state texts from the replies. With
// records but no replies, the first must be filled and the second blank.
TEST_F(AirconWindowTest, OpenedBeforeAnyReplyShowsNamesAndNoData) {
    start();
    // Group count, group names and channels are stored before the window opens, since the lists
    // and the name column are checked without a refresh in between.
    g().Max_Grp = QStringLiteral("2");
    g().Group_Name_Store.setCell(1, core::Group_Record::Name, QStringLiteral("本館"));
    g().Group_Name_Store.setCell(2, core::Group_Record::Name, QStringLiteral("別館"));
    for (int ch = 1; ch <= 10; ++ch)
        channel(ch, QStringLiteral("空調%1").arg(ch), QStringLiteral("0"), QStringLiteral("1000"),
                QStringLiteral("0_A"));
    auto& w = open();
    EXPECT_EQ(w.Caption(), QStringLiteral("空調機動作状態"));
    EXPECT_EQ(w.Left(), 800);
    EXPECT_EQ(w.Top(), 4800);
    EXPECT_EQ(g().Form_No, 12);
    EXPECT_EQ(g().CH_Block, QStringLiteral("1"));
    EXPECT_EQ(text(w, 0, 7), QStringLiteral("        動作状態 "));
    EXPECT_EQ(text(w, 0, 10), QStringLiteral(" 季節_時限"));
    EXPECT_EQ(text(w, 1, 0), QStringLiteral("ＣＨ_1"));
    EXPECT_EQ(text(w, 10, 0), QStringLiteral("ＣＨ_10"));
    EXPECT_EQ(text(w, 1, 1), QStringLiteral("空調1"));
    EXPECT_EQ(text(w, 10, 1), QStringLiteral("空調10"));
    EXPECT_EQ(w.Combo1.Text(), QStringLiteral("CH_01--CH_10"));
    EXPECT_EQ(w.Combo2.Text(), QStringLiteral("GRP1: 本館"));
    EXPECT_EQ(w.Combo2.List(1), QStringLiteral("GRP2: 別館"));
    for (int r = 1; r <= 10; ++r) {
        for (int c = 2; c <= 6; ++c) {
            EXPECT_EQ(text(w, r, c), QString());
            EXPECT_EQ(color(w, r, c), kBlack);
        }
        // Joining two texts and comparing with an empty string checks both at once, because the
        // result is empty only if both parts are.
        EXPECT_EQ(text(w, r, 7) + text(w, r, 8), QString());
    }
}

// Columns 2 to 6 hold the marks, 7 the state text, 8 the power and 10 the season and schedule
// text. The mode digits split into pairs, one per row: 23, 03, 20, 00, 20, 70, 90, 80, 20, 00.
TEST_F(AirconWindowTest, RowsShowMarksStateTextPowerAndSeason) {
    start();
    for (int ch = 1; ch <= 10; ++ch)
        channel(ch, QStringLiteral("c%1").arg(ch), QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("0_A"));
    auto& w = open();
    receive(QStringLiteral("E101WS01") +
            fields({QStringLiteral("10012"), QStringLiteral("3G000"), QStringLiteral("B6000"), QStringLiteral("06000"),
                    QStringLiteral("1F100"), QStringLiteral("0E000"), QStringLiteral("CT000"), QStringLiteral("11000"),
                    QStringLiteral("A8000"), QStringLiteral("1*000")}) +
            QStringLiteral("23032000207090802000"));
    // The rows are checked after the one-second refresh, which reads what the receiver stored.
    // Without this step they could still show the state from before the reply.
    t.advance(1000);

    // 1: running, normal, 12 x 346 W.
    EXPECT_EQ(text(w, 1, 2), QStringLiteral("ON"));
    EXPECT_EQ(color(w, 1, 2), QColor(0, 255, 0));
    EXPECT_EQ(color(w, 1, 3), kBlack);
    EXPECT_EQ(color(w, 1, 4), kBlack);
    EXPECT_EQ(text(w, 1, 7), QStringLiteral("　通常運転"));
    EXPECT_EQ(color(w, 1, 5), kBlack);
    EXPECT_EQ(color(w, 1, 6), kBlack);
    // 12 * 346 = 4152 W, shown in kilowatts with one decimal as 4.2.
    EXPECT_EQ(text(w, 1, 8), QStringLiteral("4.2_kw "));
    // The first digit of the pair fills the S part and the second the Z part, so 23 gives both.
    // Pair 03 in row 2 has no S number and leaves just the underscore before Z_3.
    EXPECT_EQ(text(w, 1, 10), QStringLiteral("S_2_ Z_3"));
    // 2: under control at caution level.
    EXPECT_EQ(text(w, 2, 3), QStringLiteral("ON"));
    EXPECT_EQ(color(w, 2, 3), QColor(255, 100, 0));
    EXPECT_EQ(text(w, 2, 6), QStringLiteral("ON"));
    EXPECT_EQ(color(w, 2, 6), QColor(254, 255, 0));
    EXPECT_EQ(text(w, 2, 7), QStringLiteral(" 注意警報 制御中 "));
    EXPECT_EQ(text(w, 2, 10), QStringLiteral("_ Z_3"));
    // 3 and 4: preparing when running (by schedule too), compressor stopped otherwise.
    EXPECT_EQ(text(w, 3, 7), QStringLiteral(" 制御準備中   "));
    // The pair is 20, as in row 5, but the run state differs: with B or A the cell names the
    // schedule, with 1 it reads S_2.
    EXPECT_EQ(text(w, 3, 10), QStringLiteral("ｽｹｼﾞｭｰﾙ"));
    EXPECT_EQ(text(w, 4, 7), QStringLiteral(" COMP 停止中  "));
    EXPECT_EQ(text(w, 4, 10), QString());
    // 5: running with "F": the forced mark takes the run colour; no state, no power.
    EXPECT_EQ(text(w, 5, 6), QString());
    EXPECT_EQ(color(w, 5, 6), QColor(0, 255, 0));
    EXPECT_EQ(color(w, 5, 5), kBlack);
    // Field 1F100 carries a current of 100, so the blank power cell follows from the operating
    // state F and not from a zero reading.
    EXPECT_EQ(text(w, 5, 7) + text(w, 5, 8), QString());
    EXPECT_EQ(text(w, 5, 10), QStringLiteral("S_2"));
    // 6: communication error repaints the stop mark.
    EXPECT_EQ(text(w, 6, 4), QString());
    // The run state of 0E000 is 0, which lights "off" in other rows. Here the error takes over the
    // row, so the stop mark has to be blank and black again.
    EXPECT_EQ(color(w, 6, 4), kBlack);
    EXPECT_EQ(text(w, 6, 5), QStringLiteral("CMER"));
    EXPECT_EQ(color(w, 6, 5), QColor(255, 255, 0));
    EXPECT_EQ(text(w, 6, 7), QStringLiteral(" 通信エラー "));
    EXPECT_EQ(text(w, 6, 10), QStringLiteral("  SKIP  "));
    // 7: sensor fault.
    EXPECT_EQ(text(w, 7, 5), QStringLiteral(" THMER"));
    EXPECT_EQ(text(w, 7, 7), QStringLiteral(" 温度ｾﾝｻｰ異常 "));
    EXPECT_EQ(text(w, 7, 10), QStringLiteral("制御休止"));
    // 8: excluded from emergency stop.
    EXPECT_EQ(text(w, 8, 6), QStringLiteral("OFF1"));
    EXPECT_EQ(color(w, 8, 6), QColor(0, 200, 255));
    EXPECT_EQ(text(w, 8, 10), QStringLiteral("曜日制御"));
    // 9: stopped by schedule, excluded from control.
    EXPECT_EQ(text(w, 9, 4), QStringLiteral("off"));
    EXPECT_EQ(text(w, 9, 5), QStringLiteral("OUT1"));
    // A stopped channel with a known state shows a real zero, unlike rows 5 and 10, where an empty
    // cell means that no power can be given.
    EXPECT_EQ(text(w, 9, 8), QStringLiteral("0.0_kw "));
    EXPECT_EQ(text(w, 9, 10), QStringLiteral("ｽｹｼﾞｭｰﾙ"));
    // 10: "*" is no data: no state, no power.
    EXPECT_EQ(text(w, 10, 2), QStringLiteral("ON"));
    // The run mark is still lit from the first character, while the "*" in second place empties
    // the state, power and season cells.
    EXPECT_EQ(text(w, 10, 7) + text(w, 10, 8) + text(w, 10, 10), QString());
    testkit::snap(w.widget(), QStringLiteral("form12"));
}

// A channel record names its sensor, and sensor n is read from Form36[n - 1]. Row 1 therefore
// takes "+235U" from element 0 and row 5 takes "+ab0I" from element 2.
TEST_F(AirconWindowTest, TemperaturesFromTheSensorsOfTheChannels) {
    start();
    // Besides the five sensors with a slot set below, the list holds "0" for no sensor, an empty
    // text, and numbers that are too high, negative or huge. The last three kinds must be reported
    // as a sensor fault.
    const char* sensors[] = {"1", "2", "0", "85", "3", "4", "5", "", "-2", "99999999"};
    for (int ch = 1; ch <= 10; ++ch)
        channel(ch, QString(), QString::fromLatin1(sensors[ch - 1]), QStringLiteral("1000"), QStringLiteral("0_A"));
    g().Form36[0] = QStringLiteral("+235U");
    g().Form36[1] = QStringLiteral("-050X");
    g().Form36[2] = QStringLiteral("+ab0I");
    g().Form36[3] = QStringLiteral("+   I");
    g().Form36[4] = QString();
    auto& w = open();
    // Text is planted in two cells first, because a blank cell could not show whether the refresh
    // skipped the row or cleared it.
    w.MSFlexGrid1.setTextMatrix(3, 9, QStringLiteral("kept"));
    w.MSFlexGrid1.setTextMatrix(7, 9, QStringLiteral("kept too"));
    t.advance(1000);
    // The three digits are tenths of a degree, so +235 becomes +23.5 and -050 becomes -05.0 with
    // its zero kept. The last character U adds "Hi", while X adds nothing.
    EXPECT_EQ(text(w, 1, 9), QStringLiteral("+23.5_℃ Hi"));
    EXPECT_EQ(text(w, 2, 9), QStringLiteral("-05.0_℃ "));
    EXPECT_EQ(text(w, 3, 9), QStringLiteral("kept"));  // no sensor
    EXPECT_EQ(text(w, 4, 9), QStringLiteral("ｾﾝｻｰ異常"));
    EXPECT_EQ(text(w, 5, 9), QStringLiteral("ｾﾝｻｰ異常"));
    EXPECT_EQ(text(w, 6, 9), QStringLiteral("ｾﾝｻｰ異常"));
    EXPECT_EQ(text(w, 7, 9), QStringLiteral("kept too"));  // no record yet
    EXPECT_EQ(text(w, 9, 9), QStringLiteral("ｾﾝｻｰ異常"));
    EXPECT_EQ(text(w, 10, 9), QStringLiteral("ｾﾝｻｰ異常"));
}

// A choice in Combo1 relabels the rows at once, but the marks follow with the next refresh. The
// test looks at the window on both sides of that moment.
TEST_F(AirconWindowTest, ChoosingABlockShowsItsSlaveFromTheNextRefresh) {
    start();
    channel(81, QStringLiteral("屋上81"), QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("0_A"));
    auto& w = open();
    // Blocks 1 and 9 get opposite states, running and stopped, so it is clear which slave a row is
    // showing. Slave 1 also gets mode pairs of 20, which give the S_2 that must disappear later.
    receive(QStringLiteral("E101WS01") + fields({}, QStringLiteral("10000")) + QStringLiteral("20202020202020202020"));
    receive(QStringLiteral("E101WS09") + fields({}, QStringLiteral("00000")));
    t.advance(1000);
    ASSERT_EQ(text(w, 1, 10), QStringLiteral("S_2"));
    g().Form_No = 7;  // another window's code: the refresh leaves it alone
    t.advance(1000);
    EXPECT_EQ(g().Form_No, 7);

    // List positions start at 0, so position 8 is block 9, and its first channel is (9 - 1) * 10 +
    // 1 = 81.
    w.Combo1.setListIndex(8);
    EXPECT_EQ(g().CH_Block, QStringLiteral("9"));
    EXPECT_EQ(g().CH_Block_Name, QStringLiteral("CH_81--CH_90"));
    // Choosing a block sets the window code back to 12, although the refresh just before left the
    // foreign value 7 untouched.
    EXPECT_EQ(g().Form_No, 12);
    EXPECT_EQ(text(w, 1, 0), QStringLiteral("CH_81"));
    EXPECT_EQ(text(w, 10, 0), QStringLiteral("CH_90"));
    EXPECT_EQ(text(w, 1, 1), QStringLiteral("屋上81"));
    // The season text is cleared together with the new labels. Slave 9's reply had no mode digits,
    // so a leftover S_2 would look like its own.
    EXPECT_EQ(text(w, 1, 10), QString());
    EXPECT_EQ(text(w, 1, 2), QStringLiteral("ON"));  // the previous block until the refresh
    t.advance(1000);
    // The old "ON" has to be erased as well as the new "off" written; otherwise a row would show
    // two states at once.
    EXPECT_EQ(text(w, 1, 2), QString());
    EXPECT_EQ(text(w, 1, 4), QStringLiteral("off"));

    w.Combo2.setListIndex(0);  // only a list
    EXPECT_EQ(text(w, 1, 0), QStringLiteral("CH_81"));

    w.Command1.click();
    EXPECT_EQ(app().form1()->StatusBar1.Panel(2), QStringLiteral(" 空調制御 解析"));
    // The reference w must not be used after this line, so the remaining checks go through the
    // stores and the main window.
    app().forms.unload<mainwin::Form12>();
    EXPECT_EQ(g().Form_No, 1);
    EXPECT_EQ(app().form1()->StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));
    // Three refresh periods pass after closing, to show that the refresh does not bring the window
    // back.
    t.advance(3000);
    EXPECT_FALSE(app().forms.loaded<mainwin::Form12>());
}

}  // namespace
