// The channel count window: MAX_CH.TXT, the counts the polling obeys, and the
// "CH" reply that changes the file and the boxes but not the counts.
#include <gtest/gtest.h>

#include "settings_other/services.h"
#include "support/settings_windows.h"

namespace {

using settings_other::Form28;

const QString kMaxCh = QStringLiteral("C:\\ZRDAT\\BASE\\MAX_CH.TXT");

class ChannelCountTest : public testkit::SettingsWindowTest {
protected:
    Form28& open() { return *openWindow<Form28>("mnuset_Maxch"); }
    // The requests of one whole polling cycle.
    QStringList pollCycle() {
        // sent() hands over the frames so far and empties the list, so this call drops older ones
        // and the last line returns the polling alone.
        sent();
        // One Poll_Cycle call handles one step, and four calls take the polling once round.
        for (int i = 0; i < 4; ++i) mlink::Poll_Cycle(app());
        return sent();
    }
    QStringList boxes(Form28& w) {
        return {w.Text1.Text(), w.Text2.Text(), w.Text3.Text(), w.Text4.Text(), w.Text5.Text()};
    }
};

TEST_F(ChannelCountTest, WriteStoresTwoDigitsAndAppliesTheCounts) {
    // The line is five counts of two digits without separators, so 1602030405 reads 16, 02, 03, 04
    // and 05.
    t.writeRaw(kMaxCh, "\"1602030405\"\r\n");
    Form28& w = open();
    EXPECT_EQ(boxes(w), (QStringList{"16", "02", "03", "04", "05"}));
    w.Text1.setText(QStringLiteral("5"));
    w.Text2.setText(QStringLiteral("0"));
    w.Command1.click();
    // A single digit is padded, 5 to 05 and 0 to 00. Without it the later counts would move one
    // place to the left.
    EXPECT_EQ(t.readRaw(kMaxCh), QByteArray("\"0500030405\"\r\n"));
    EXPECT_EQ(sent(), QStringList{QStringLiteral("E101CHW0500030405")});
    EXPECT_EQ(boxes(w), (QStringList{"05", "00", "03", "04", "05"}));
    // The counts in memory are updated by the write itself, so the polling obeys them without
    // reopening the window.
    EXPECT_EQ(g().Max_Ch_Aircon, QStringLiteral("05"));
    EXPECT_EQ(g().Max_Ch_Temp, QStringLiteral("00"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("最大ＣＨの書き込み中"));
    EXPECT_EQ(g().Form_No, 28);
}

TEST_F(ChannelCountTest, ReplyChangesFileAndBoxesButTheCountsOnlyAtTheNextOpening) {
    t.writeRaw(kMaxCh, "\"1602030405\"\r\n");
    Form28& w = open();
    w.Command2.click();
    EXPECT_EQ(sent(), QStringList{QStringLiteral("E101CHR")});
    EXPECT_EQ(g().Status_Msg, QStringLiteral("制御子機最大数の読み込み中"));
    reply("E101CH0800000000");
    EXPECT_EQ(t.readRaw(kMaxCh), QByteArray("\"0800000000\"\r\n"));
    EXPECT_EQ(boxes(w), (QStringList{"08", "00", "00", "00", "00"}));
    // The file and the boxes already say 08, but the count in memory is still the 16 read at
    // opening.
    EXPECT_EQ(g().Max_Ch_Aircon, QStringLiteral("16"));
    // The temperatures are still polled with the old count.
    EXPECT_EQ(pollCycle().filter(QStringLiteral("E101RT")).size(), 1);

    // The window has to be unloaded first: the counts are taken from the file when it loads, and
    // that is what this step checks.
    app().forms.unload(Form28::Number);
    open();
    EXPECT_EQ(g().Max_Ch_Aircon, QStringLiteral("08"));
    // Eight channels fit the first block; no temperature, power or load request.
    EXPECT_EQ(pollCycle(), QStringList{QStringLiteral("E101RS01")});
}

TEST_F(ChannelCountTest, EmptyOrLongBoxesAreRefused) {
    t.writeRaw(kMaxCh, "\"1602030405\"\r\n");
    Form28& w = open();
    // Too short, too long, and two characters that are not both digits. The last fits the width,
    // so the check must look at the characters too.
    for (const QString& text : {QString(), QStringLiteral("123"), QStringLiteral("1a")}) {
        SCOPED_TRACE(text.toStdString());
        t.dialogs().prompts.clear();
        w.Text4.setText(text);
        w.Command1.click();
        ASSERT_EQ(t.dialogs().prompts.size(), 1u);
        EXPECT_TRUE(t.dialogs().prompts[0].text.startsWith(QStringLiteral("一般負荷装置 最大数 は ")));
        EXPECT_EQ(t.readRaw(kMaxCh), QByteArray("\"1602030405\"\r\n"));
        EXPECT_TRUE(sent().isEmpty());
        // A refused write leaves the count in memory alone as well, so the polling goes on as
        // before.
        EXPECT_EQ(g().Max_Ch_Load, QStringLiteral("04"));
    }
    testkit::snap(w.widget(), QStringLiteral("form28"));
}

}  // namespace
