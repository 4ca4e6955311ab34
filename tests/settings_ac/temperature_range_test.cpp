// Control temperature ranges (Form35): TEMP<ch>.TXT, the value list, "TMR" /
// "TMW" and the "TM" reply that fills the grid and writes no file.
#include <gtest/gtest.h>

#include <QFile>

#include "channel_settings_support.h"

namespace {

using settings_ac::Form35;

// Every line, the last included, ends in CR LF, so the result can be compared byte for byte with a
// raw file.
QByteArray sjisLines(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines) out += core::toSjis(l) + "\r\n";
    return out;
}

class TemperatureRange : public testkit::ChannelSettingsTest {
protected:
    Form35& open() {
        choose("mnuTemp_Upper");
        return window<Form35>();
    }
    // Fills the eight value cells row by row, upper limit then lower. Row 0 and column 0 hold
    // headings, hence the 1 +: i = 5 selects row 3, column 2 and picks "-10.0_℃". The selection
    // must come before the pick, which goes into the selected cells.
    void fillAll(Form35& w) {
        const QStringList v = {"+25.0_℃", "+18.5_℃", "+30.0_℃", "+20.0_℃", "-05.5_℃", "-10.0_℃", "+00.0_℃", "-00.1_℃"};
        for (int i = 0; i < 8; ++i) {
            w.MSFlexGrid1.select(1 + i / 2, 1 + i % 2, 1 + i / 2, 1 + i % 2);
            pick(w.List1, v[i]);
        }
    }
};

TEST_F(TemperatureRange, OpensOnChannelOneFromItsFile) {
    t.writeRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\TEMP1.TXT"),
               sjisLines({QStringLiteral("+26.0_℃\t+22.0_℃"), QStringLiteral("+28.0_℃\t+24.0_℃")}));
    Form35& w = open();
    EXPECT_EQ(w.Caption(), QStringLiteral("季節別制御温度範囲設定"));
    EXPECT_EQ(w.Left(), 2000);
    EXPECT_EQ(w.Top(), 3200);
    EXPECT_EQ(texts(w.MSFlexGrid1, 0, 0, 0, 2),
              (QStringList{QStringLiteral("季節帯,時間帯別"), QStringLiteral("上限温度"), QStringLiteral("下限温度")}));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(4, 0), QStringLiteral("第四季節_制御温度"));
    // The file has two lines, so the last two seasons stay empty rather than taking a default.
    EXPECT_EQ(texts(w.MSFlexGrid1, 1, 4, 1, 2),
              (QStringList{"+26.0_℃", "+22.0_℃", "+28.0_℃", "+24.0_℃", "", "", "", ""}));
    EXPECT_EQ(w.List2.ListCount(), 64);
    EXPECT_EQ(w.List2.List(63), QStringLiteral("CH_64"));
    EXPECT_EQ(w.List1.ListCount(), 751);
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("CH_01: 空調1号機"));
    EXPECT_EQ(w.Label3.Caption(), QStringLiteral("子機 番号"));
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("制御温度"));
    t.advance(200);
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("  季節別制御温度設定 : CH_01"));
}

TEST_F(TemperatureRange, WriteStoresFourLinesAndSendsFortyCharacters) {
    Form35& w = open();
    // Index 6 is channel 7: the file name carries it as a plain 7, the frame as 07.
    w.List2.setListIndex(6);
    EXPECT_EQ(g().Form_No, 35);
    fillAll(w);
    press(w.Command1);
    const QString file = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\TEMP7.TXT");
    // One line per season, with a tab between upper and lower limit and the unit kept; the frame
    // below drops the unit.
    EXPECT_EQ(t.readRaw(file), sjisLines({QStringLiteral("+25.0_℃\t+18.5_℃"), QStringLiteral("+30.0_℃\t+20.0_℃"),
                                          QStringLiteral("-05.5_℃\t-10.0_℃"), QStringLiteral("+00.0_℃\t-00.1_℃")}));
    const QStringList bodies = sent();
    ASSERT_EQ(bodies.size(), 1);
    EXPECT_EQ(bodies[0], QStringLiteral("E101TMW07+25.0+18.5+30.0+20.0-05.5-10.0+00.0-00.1"));
    // Nine characters of head, "E101TMW07", then eight values of five characters each: 9 + 40 =
    // 49.
    EXPECT_EQ(bodies[0].size(), 49);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  温度範囲 ﾃﾞｰﾀ書き込み中 "));
}

TEST_F(TemperatureRange, AnEmptyCellIsRefusedWithoutFileOrFrame) {
    const QString file = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\TEMP1.TXT");
    const QByteArray before = sjisLines({QStringLiteral("+26.0_℃")});
    t.writeRaw(file, before);
    Form35& w = open();
    // One pick fills the whole selected block, rows 2 to 4. Row 1 has its upper limit from the
    // file, so its lower limit is the only empty cell left, and the refusal must name exactly that
    // one.
    w.MSFlexGrid1.select(2, 1, 4, 2);
    pick(w.List1, QStringLiteral("+20.0_℃"));
    press(w.Command1);
    // The check has to run before the file is opened for writing, or the old content would be lost
    // on a refusal.
    EXPECT_EQ(t.readRaw(file), before);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_TRUE(g().Status_Msg.startsWith(QStringLiteral("第一季節_制御温度 下限温度")))
        << g().Status_Msg.toStdString();
}

TEST_F(TemperatureRange, ReplyFillsTheGridAndOnlyAWriteStoresIt) {
    Form35& w = open();
    w.List2.setListIndex(6);
    press(w.Command3);
    EXPECT_EQ(sent(), QStringList{"E101TMR07"});
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  温度範囲 ﾃﾞｰﾀ読み取り中 "));
    // Each field is a sign and three digits in tenths of a degree, in the same row order as the
    // grid: "-055" shows as -05.5. The sign of "-000" is kept.
    reply("E101TM07+000-055+999+250-500+005-000+123");
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  温度データ読み取り完了 "));
    EXPECT_EQ(texts(w.MSFlexGrid1, 1, 4, 1, 2),
              (QStringList{"+00.0_℃", "-05.5_℃", "+99.9_℃", "+25.0_℃", "-50.0_℃", "+00.5_℃", "-00.0_℃", "+12.3_℃"}));
    const QString file = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\TEMP7.TXT");
    EXPECT_FALSE(QFile::exists(t.real(file)));

    // A field that is no sign and three digits: dropped, the grid stays.
    press(w.Command3);
    // Empties the record of sent frames, so the check after the write sees only the write.
    sent();
    // Only the seventh field is bad, yet the whole reply is dropped.
    reply("E101TM07+000-055+999+250-500+005-0x0+123");
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  受信データ異常のため破棄しました"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(4, 1), QStringLiteral("-00.0_℃"));

    press(w.Command1);
    // The values now come from the reply, and go out with a decimal point, five characters each,
    // where the reply used four.
    EXPECT_EQ(sent().value(0), QStringLiteral("E101TMW07+00.0-05.5+99.9+25.0-50.0+00.5-00.0+12.3"));
    EXPECT_EQ(t.readRaw(file).count("\r\n"), 4);
}

TEST_F(TemperatureRange, PortClosedWriteStillStoresAndBothTextsShow) {
    Form35& w = open();
    fillAll(w);
    // With the port closed the file is still written and the status texts are the same as with an
    // open port; only the frames are left out.
    port->setPortOpen(false);
    press(w.Command3);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  温度範囲 ﾃﾞｰﾀ読み取り中 "));
    press(w.Command1);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  温度範囲 ﾃﾞｰﾀ書き込み中 "));
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\TEMP1.TXT")).count("\r\n"), 4);
    EXPECT_TRUE(port->written().isEmpty());
}

}  // namespace
