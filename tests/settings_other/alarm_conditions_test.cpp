// The alarm operating conditions window: the record it stores and sends, the
// change log, the switches, and the refusal of boxes that would shift it.
#include <gtest/gtest.h>

#include "settings_other/services.h"
#include "support/settings_windows.h"

namespace {

using settings_other::Form2;
using settings_other::kHenkoFile;

const QString kMoku = QStringLiteral("C:\\ZRDAT\\BASE\\MOKUPWR.TXT");

class AlarmConditionsTest : public testkit::SettingsWindowTest {
protected:
    Form2& open() { return *openWindow<Form2>("mnuKeihou"); }
    // Fills the boxes in the order of their fields in the record, which is not the order of their
    // names: Text8 comes first. The list must hold seven texts, as the loop indexes it without a
    // check.
    void type(Form2& w, const QStringList& texts) {
        ui::TextBox* boxes[] = {&w.Text8, &w.Text2, &w.Text3, &w.Text4, &w.Text5, &w.Text6, &w.Text7};
        for (int i = 0; i < 7; ++i) boxes[i]->setText(texts[i]);
    }
};

TEST_F(AlarmConditionsTest, WriteStoresSendsLogsAndRefillsWithoutLeadingZeros) {
    // The record has fixed widths: three values of five digits, four of two digits and two
    // switches of three characters. This one reads 100, 200, 300, 10, 10, 10, 0, "ON " and "OFF",
    // and the blank in "ON " is part of its field.
    t.writeRaw(kMoku, "\"00100002000030010101000ON OFF\"\r\n");
    // A fixed clock makes the log line predictable. Its single-digit hour shows that the log
    // writes 9:07:03 without a leading zero on the hour.
    t.setNow(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 3)));
    Form2& w = open();
    EXPECT_EQ(w.Text8.Text(), QStringLiteral("100"));
    EXPECT_EQ(w.Command3.Caption(), QStringLiteral("ON "));
    EXPECT_EQ(w.Command4.Caption(), QStringLiteral("OFF"));

    type(w, {"500", "600", "700", "15", "20", "24", "0"});
    w.Command1.click();
    // Each number is padded to its width: 500 becomes 00500 and 0 becomes 00. The padding is
    // stored and sent, while the refilled boxes show the plain numbers.
    EXPECT_EQ(t.readRaw(kMoku), QByteArray("\"00500006000070015202400ON OFF\"\r\n"));
    // The frame is MPW and the record without its last three characters. The second switch is
    // therefore never sent here, and stays a matter of the file.
    EXPECT_EQ(sent(), QStringList{QStringLiteral("MPW00500006000070015202400ON ")});
    EXPECT_EQ(t.readRaw(kHenkoFile), QByteArray("2026/03/05,9:07:03:00500006000070015202400ON OFF\r\n"));
    EXPECT_EQ(g().MokuPwr_Rec, QStringLiteral("00500006000070015202400ON OFF"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("警報動作設定データ書き込み中"));
    EXPECT_EQ(w.Text8.Text(), QStringLiteral("500"));
    EXPECT_EQ(w.Text4.Text(), QStringLiteral("15"));
    EXPECT_EQ(w.Text7.Text(), QStringLiteral("0"));
    // The label on the main window takes the third value, 700, so a write must also refresh that
    // window.
    EXPECT_EQ(app().form1()->Label10.Caption(), QStringLiteral("700_kw"));
    EXPECT_TRUE(app().form1()->Timer8.Enabled());

    // The port closed: stored and logged again, nothing sent.
    port->setPortOpen(false);
    w.Command1.click();
    // Two line ends mean the second write was appended to the log, not written over the first.
    EXPECT_EQ(t.readRaw(kHenkoFile).count('\n'), 2);
    EXPECT_TRUE(sent().isEmpty());
}

// The fields are found by position, so one box that is too short or too long would move each field
// behind it. The write has to stop before the file, the log and the port.
TEST_F(AlarmConditionsTest, BoxesThatWouldShiftTheRecordAreRefused) {
    t.writeRaw(kMoku, "\"00100002000030010101000ON OFF\"\r\n");
    // The log gets a line beforehand, so the comparison below would notice a lost line as well as
    // an added one.
    t.writeRaw(kHenkoFile, "2026/01/01,0:00:00:00100002000030010101000ON OFF\r\n");
    const QByteArray moku = t.readRaw(kMoku), henko = t.readRaw(kHenkoFile);
    struct Case {
        QStringList boxes;
        QString named;  // the box the message names
    };
    // An empty box, three digits in a two-digit field, six digits in a five-digit field, a letter
    // O among digits, and a minus sign. The last two have a length that fits, so checking the
    // length alone would let them through.
    const Case cases[] = {
        {{"", "600", "700", "15", "20", "24", "0"}, QStringLiteral("注意実行目標値")},
        {{"500", "600", "700", "15", "20", "24", "100"}, QStringLiteral("警報実行 終了時刻")},
        {{"500", "600", "123456", "15", "20", "24", "0"}, QStringLiteral("限界実行目標値")},
        {{"500", "6O0", "700", "15", "20", "24", "0"}, QStringLiteral("警戒実行目標値")},
        {{"500", "600", "700", "15", "-2", "24", "0"}, QStringLiteral("警戒実行 開始時刻")},
    };
    Form2& w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        // Prompts pile up across the cases, so the list is emptied to make the count of one hold
        // for this case.
        t.dialogs().prompts.clear();
        type(w, c.boxes);
        w.Command1.click();
        ASSERT_EQ(t.dialogs().prompts.size(), 1u);
        const core::Prompt& p = t.dialogs().prompts[0];
        EXPECT_TRUE(p.text.startsWith(c.named + QStringLiteral(" は "))) << p.text.toStdString();
        EXPECT_EQ(p.icon, core::Icon::Warning);
        EXPECT_EQ(p.buttons, core::Buttons::OK);
        EXPECT_EQ(g().Status_Msg, p.text);
        EXPECT_EQ(t.readRaw(kMoku), moku);
        EXPECT_EQ(t.readRaw(kHenkoFile), henko);
        EXPECT_TRUE(sent().isEmpty());
    }
}

TEST_F(AlarmConditionsTest, SwitchesOfAMissingFileAreWrittenAsOff) {
    Form2& w = open();
    EXPECT_EQ(w.Text8.Text(), QString());
    EXPECT_EQ(w.Command3.Caption(), QString());
    type(w, {"1", "2", "3", "4", "5", "6", "7"});
    w.Command1.click();
    // With no file both captions are empty. Written as they are, they would leave the record six
    // characters short, so each becomes OFF.
    EXPECT_EQ(t.readRaw(kMoku), QByteArray("\"00001000020000304050607OFFOFF\"\r\n"));

    // A toggle on an empty caption switches on; it lives in memory only.
    w.Command3.click();
    EXPECT_EQ(w.Command3.Caption(), QStringLiteral("ON "));
    EXPECT_EQ(g().LAN_Mode, QStringLiteral("ON "));
    EXPECT_TRUE(g().Status_Msg.isEmpty());
    w.Command3.click();
    EXPECT_EQ(g().LAN_Mode, QStringLiteral("OFF"));
    // Two toggles have changed LAN_Mode since the write, yet the file keeps its bytes: a toggle is
    // stored by the next write with Command1.
    EXPECT_EQ(t.readRaw(kMoku), QByteArray("\"00001000020000304050607OFFOFF\"\r\n"));
}

TEST_F(AlarmConditionsTest, ReplyKeepsTheFilesDownloadSwitchNotAnUnwrittenToggle) {
    t.writeRaw(kMoku, "\"00100002000030010101000OFFON \"\r\n");
    Form2& w = open();
    // This sets the second switch to OFF in memory while the file still holds "ON ". The reply
    // below must take the file's value.
    w.Command4.click();
    EXPECT_EQ(g().Log_Auto_Mode, QStringLiteral("OFF"));
    w.Command2.click();
    EXPECT_EQ(sent(), QStringList{QStringLiteral("MPR")});
    EXPECT_EQ(g().Status_Msg, QStringLiteral("警報動作設定データ読み込み中"));
    // After MP come 900, 950, 990, 05, 10, 10, 00 and one switch. The reply has no second switch,
    // so the new record needs one from the file.
    reply("MP00900009500099005101000ON_");  // not exactly "ON "
    // "ON_" does not equal "ON ", so the first switch is stored as OFF. The second is still "ON ",
    // as in the file before the reply.
    EXPECT_EQ(t.readRaw(kMoku), QByteArray("\"00900009500099005101000OFFON \"\r\n"));
    EXPECT_EQ(w.Command4.Caption(), QStringLiteral("ON "));
    EXPECT_EQ(w.Text8.Text(), QStringLiteral("900"));
    // A reply changes the record without a log line; the log receives what the operator writes.
    EXPECT_TRUE(t.readRaw(kHenkoFile).isEmpty());
}

TEST_F(AlarmConditionsTest, FailedFileWriteIsReportedAndNeitherSentNorLogged) {
    t.writeRaw(kMoku, "\"00100002000030010101000ON OFF\"\r\n");
    Form2& w = open();
    type(w, {"500", "600", "700", "15", "20", "24", "0"});
    // Armed just before the click so that it hits the record file, the first thing the write
    // stores. The log and the frame come after it and must not happen.
    app().files.failNextWrite();
    w.Command1.click();
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_TRUE(g().Status_Msg.contains(QStringLiteral("MOKUPWR.TXT")));
    EXPECT_EQ(t.readRaw(kMoku), QByteArray("\"00100002000030010101000ON OFF\"\r\n"));
    // The record in memory must stay equal to the one on disk, so it may change after a successful
    // write but not before.
    EXPECT_EQ(g().MokuPwr_Rec, QStringLiteral("00100002000030010101000ON OFF"));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(t.readRaw(kHenkoFile).isEmpty());
}

TEST_F(AlarmConditionsTest, ClickHintsAndDigitFilter) {
    Form2& w = open();
    w.Text6.onClick();
    EXPECT_EQ(g().Status_Msg, QStringLiteral("限界警報開始時刻（分）の設定"));
    EXPECT_TRUE(w.Text6.numeric());
    // The lengths match the field widths of the record, five and two. They do not hold back
    // setText: the refusal test puts "100" into Text7 and relies on the check at the write.
    EXPECT_EQ(w.Text8.MaxLength(), 5);
    EXPECT_EQ(w.Text7.MaxLength(), 2);
    testkit::snap(w.widget(), QStringLiteral("form2"));
}

}  // namespace
