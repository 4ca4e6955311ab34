// The alarm order window: its grid from ALRM_GRP<b>.TXT, the block chooser,
// fills, and what reads and writes put on the line and into the file.
#include <gtest/gtest.h>

#include "settings_ac/services.h"
#include "support/settings_windows.h"

namespace {

using settings_ac::Form16;

// Grid cells hold these full-width texts, so comparisons are exact: a half-width "ON" in a cell
// equals neither of them.
const QString kOn = QStringLiteral("ＯＮ");
const QString kOff = QStringLiteral("ＯＦＦ");
const QString kFile1 = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_GRP1.TXT");

class AlarmOrderTest : public testkit::SettingsWindowTest {
protected:
    // Goes through the menu entry, so each test starts with the window as an operator would find
    // it. Files a test needs on opening must be written before this call.
    Form16& open() { return *openWindow<Form16>("mnuKeihou_Grp"); }
    // Stage cells of one column, rows 1..8.
    QStringList stage(Form16& w, int col) {
        QStringList out;
        // Row 0 is the header row, so the eight channels of a block sit in rows 1 to 8.
        for (int r = 1; r <= 8; ++r) out << w.MSFlexGrid1.TextMatrix(r, col);
        return out;
    }
    // Stores one page of channel names in Shift-JIS with CRLF line ends. The n-th line is the name
    // of the n-th channel of that page.
    void names(const QString& grp, int page, const QStringList& lines) {
        QByteArray bytes;
        for (const QString& l : lines) bytes += core::toSjis(l) + "\r\n";
        t.writeRaw(core::chNameFile(grp, page), bytes);
    }
};

TEST_F(AlarmOrderTest, MissingFileShowsNamesAndEmptyStagesAndAWriteStoresAllOff) {
    names(QStringLiteral("01"), 1, {QStringLiteral("一号機"), QStringLiteral("二号機")});
    Form16& w = open();
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("一号機"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("二号機"));
    for (int c = 2; c <= 7; ++c) EXPECT_EQ(stage(w, c), QStringList(8, QString())) << c;

    w.Command1.click();
    // One line per stage, columns 2 to 7, with one digit per channel. The untouched cells are
    // empty and still go out as 0, so no line is short.
    EXPECT_EQ(t.readRaw(kFile1), QByteArray("00000000\r\n").repeated(6));
    for (int c = 2; c <= 7; ++c) EXPECT_EQ(stage(w, c), QStringList(8, kOff)) << c;
    // The header "E101AGW" and the two-digit block make 9 characters, then 6 stages of 8 digits
    // give the 48 zeros.
    EXPECT_EQ(sent(), QStringList{QStringLiteral("E101AGW01") + QString(48, u'0')});
    EXPECT_EQ(g().Status_Msg, QStringLiteral("警報順序データ書き込み中"));
    // The write leaves the names alone.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("一号機"));
}

TEST_F(AlarmOrderTest, OnlyTheCharacterOneReadsAsOn) {
    // Three lines of different length go to columns 2, 3 and 4. In the first, the seven absent
    // characters read as off. In the second, the "2" reads as off. In the third, characters past
    // the eighth are ignored.
    t.writeRaw(kFile1, "1\r\n12111111\r\n111111111111\r\n");
    Form16& w = open();
    EXPECT_EQ(stage(w, 2), (QStringList{kOn, kOff, kOff, kOff, kOff, kOff, kOff, kOff}));
    EXPECT_EQ(stage(w, 3), (QStringList{kOn, kOff, kOn, kOn, kOn, kOn, kOn, kOn}));
    EXPECT_EQ(stage(w, 4), QStringList(8, kOn));
    // Lines the file lacks leave their stage empty.
    EXPECT_EQ(stage(w, 5), QStringList(8, QString()));
}

TEST_F(AlarmOrderTest, TintsHeadersAndPlace) {
    Form16& w = open();
    EXPECT_EQ(w.Caption(), QStringLiteral("警報順序設定"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 2), QStringLiteral("第一段"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 7), QStringLiteral("第六段"));
    EXPECT_EQ(w.MSFlexGrid1.ColWidth(1), 3300);
    // Three stage columns stand for the tinting. The loop below checks each channel row, so a tint
    // that covers only part of a column fails.
    const std::pair<int, QColor> tinted[] = {
        {2, QColor(100, 255, 200)}, {4, QColor(180, 255, 100)}, {7, QColor(255, 155, 60)}};
    for (const auto& [col, colour] : tinted)
        for (int r = 1; r <= 8; ++r) EXPECT_EQ(w.MSFlexGrid1.cellBackColorAt(r, col), colour) << r << "," << col;
    // Column 3 has to differ from column 2, otherwise neighbouring stages could not be told apart
    // by colour.
    EXPECT_NE(w.MSFlexGrid1.cellBackColorAt(1, 3), QColor(100, 255, 200));
    testkit::snap(w.widget(), QStringLiteral("form16"));
}

TEST_F(AlarmOrderTest, FillButtonsReachTheSelectedRectangleOnly) {
    Form16& w = open();
    w.Command5.click();  // the current cell only: row 1, first stage
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), kOff);
    // Rows 3 to 6 by columns 4 to 5 give 4 x 2 = 8 cells, the count expected below.
    w.MSFlexGrid1.select(3, 4, 6, 5);
    w.Command4.click();
    int on = 0;
    // The whole stage area is scanned, not just the selection, so a fill that spills over is
    // reported with its row and column.
    for (int r = 1; r <= 8; ++r)
        for (int c = 2; c <= 7; ++c)
            if (w.MSFlexGrid1.TextMatrix(r, c) == kOn) {
                ++on;
                EXPECT_TRUE(r >= 3 && r <= 6 && c >= 4 && c <= 5) << r << "," << c;
            }
    EXPECT_EQ(on, 8);
    // The row and column labels beside the selection must survive the fill.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 4), QStringLiteral("第三段"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(3, 0), QStringLiteral("CH_03"));
}

TEST_F(AlarmOrderTest, WriteSendsTheStagesInOrderAndRefillsFromTheFile) {
    Form16& w = open();
    // The first and the last cell of the stage area are switched on, so a swapped row and column
    // or a reversed order shows up in the frame.
    w.MSFlexGrid1.select(1, 2, 1, 2);
    w.Command4.click();
    w.MSFlexGrid1.select(8, 7, 8, 7);
    w.Command4.click();
    w.MSFlexGrid1.setTextMatrix(2, 3, QStringLiteral("ON"));  // not the full-width text
    w.Command1.click();
    // sent() is taken once and kept, because the call hands out the frames and empties the list.
    const QString body = sent().value(0);
    // ASSERT stops the test here, so the slices below are not taken from a short or missing frame.
    // The length is 9 header characters plus 48 digits.
    ASSERT_EQ(body.size(), 57);
    // Stage n starts at 9 + 8 x (n - 1): the first at 9, the second at 17, the sixth at 49.
    EXPECT_EQ(body.mid(9, 8), QStringLiteral("10000000"));
    EXPECT_EQ(body.mid(17, 8), QStringLiteral("00000000"));
    EXPECT_EQ(body.mid(49, 8), QStringLiteral("00000001"));
    // The write refills the grid from the file, where the half-width text was stored as 0, so the
    // cell now shows the off text.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 3), kOff);
}

TEST_F(AlarmOrderTest, WriteThatCannotStoreItsFileSendsNothing) {
    Form16& w = open();
    // Armed after the window is open and right before the click, so the failure hits the write
    // under test.
    app().files.failNextWrite();
    w.Command1.click();
    EXPECT_TRUE(sent().isEmpty());
    // A size of zero means that nothing was stored, not even part of the file.
    EXPECT_FALSE(t.readRaw(kFile1).size());
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].icon, core::Icon::Warning);
    EXPECT_TRUE(t.dialogs().prompts[0].text.contains(QStringLiteral("ALRM_GRP1.TXT")));
    // The operator sees the same message in the prompt and in the status text.
    EXPECT_EQ(g().Status_Msg, t.dialogs().prompts[0].text);
}

TEST_F(AlarmOrderTest, PortClosedReadSendsNothingAndWriteStillStores) {
    Form16& w = open();
    port->setPortOpen(false);
    // A marker text: if the read touched the status at all, the next check would fail.
    g().Status_Msg = QStringLiteral("before");
    w.Command2.click();
    EXPECT_EQ(g().Status_Msg, QStringLiteral("before"));
    // No frame went out, so no pending read may stay behind to wait for an answer.
    EXPECT_TRUE(g().Settings_Reads.empty());
    // Nothing is selected by hand, so the fill reaches the first channel's first stage only. That
    // is the single 1 in the file below.
    w.Command4.click();
    w.Command1.click();
    EXPECT_EQ(t.readRaw(kFile1), "10000000\r\n" + QByteArray("00000000\r\n").repeated(5));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), kOn);
    // The panel takes its text from the status on a timer, so the clock has to move before it is
    // checked.
    t.advance(1000);
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("警報順序データ書き込み中"));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(AlarmOrderTest, ReplyFillsTheBlockReadAndOnlyRefreshesWhileItIsShown) {
    Form16& w = open();
    w.Combo1.setListIndex(2);  // CH_17--CH_24
    w.Command2.click();
    // Asking twice sends two frames, but both are for the same block and leave one pending entry.
    w.Command2.click();
    EXPECT_EQ(sent(), QStringList(2, QStringLiteral("E101AGR03")));
    EXPECT_EQ(g().Settings_Reads.size(), 1u);

    // The answer carries the block number after "E101AG", without the R of the request. All 48
    // digits follow, eight for each stage.
    reply("E101AG03" + QByteArray("11110000").repeated(6));
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_GRP3.TXT")),
              QByteArray("11110000\r\n").repeated(6));
    // Column 6 is the fifth stage. The six groups are alike, so one column is enough to show that
    // the grid was refreshed.
    EXPECT_EQ(stage(w, 6), (QStringList{kOn, kOn, kOn, kOn, kOff, kOff, kOff, kOff}));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  読み取り完了"));

    // Answered after the operator moved on: filed under block 3, the grid stays.
    w.Command2.click();
    // Block 1 is shown when the answer for block 3 arrives. The file goes by the number in the
    // answer, the grid by the block on screen.
    w.Combo1.setListIndex(0);
    reply("E101AG03" + QByteArray("00000001").repeated(6));
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_GRP3.TXT")),
              QByteArray("00000001\r\n").repeated(6));
    // Block 1 has no file, so its cells stay empty. Had the answer reached the grid, row 8 would
    // show the on text.
    EXPECT_EQ(stage(w, 2), QStringList(8, QString()));
}

TEST_F(AlarmOrderTest, AReadWithoutAnswerIsGivenUpOnTheStatusBar) {
    Form16& w = open();
    w.Command2.click();
    // The wait ends somewhere between 4.9 and 5.2 seconds: at 4900 ms the read is still pending,
    // 300 ms later it is given up.
    t.advance(4900);
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("警報順序データ読み込み中"));
    t.advance(300);
    EXPECT_EQ(w.StatusBar1.Panel(2),
              QStringLiteral("  応答がないため読み取りを中止しました　もう一度読み取ってください"));
    // The answer came late after all: it is the only read it can answer.
    reply("E101AG01" + QByteArray("11110000").repeated(6));
    // The late answer is accepted at once, but the panel shows it only after the clock has moved
    // on.
    t.advance(200);
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("  読み取り完了"));
    EXPECT_EQ(stage(w, 2), (QStringList{kOn, kOn, kOn, kOn, kOff, kOff, kOff, kOff}));
}

TEST_F(AlarmOrderTest, BlockPickLabelsReadsItsFileAndNamesItsFrames) {
    // Name pages hold ten channels and blocks hold eight. Page 9 starts at 8 x 10 + 1 = 81 and
    // block 11 at 10 x 8 + 1 = 81, so the first name of the page lands in row 1.
    names(QStringLiteral("01"), 9, {QStringLiteral("八十一号")});
    t.writeRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_GRP11.TXT"), "00000001\r\n");
    Form16& w = open();
    // The list counts from 0, so index 10 is block 11. The pick sets the block fields, relabels
    // the rows and reads names and stages again.
    w.Combo1.setListIndex(10);
    EXPECT_EQ(g().Alrm_Grp_Block, QStringLiteral("11"));
    EXPECT_EQ(g().CH_Block, QStringLiteral("11"));
    EXPECT_EQ(g().CH_Block_Name, QStringLiteral("CH_81--CH_88"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("CH_81"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(8, 0), QStringLiteral("CH_88"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("八十一号"));
    // The file has a single line whose eighth digit is 1, so only the last channel of the first
    // stage is on.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(8, 2), kOn);
    t.advance(200);
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("  警報順序設定　: CH_81--CH_88"));
    w.Command2.click();
    EXPECT_EQ(sent(), QStringList{QStringLiteral("E101AGR11")});
}

TEST_F(AlarmOrderTest, GroupPickChangesNothing) {
    // The file is filled in before opening, so that a reload for another group or an unwanted
    // write would be noticed.
    t.writeRaw(kFile1, "11111111\r\n");
    Form16& w = open();
    ASSERT_EQ(w.Combo2.ListCount(), 90);
    w.Combo2.setListIndex(4);
    // Picking the fifth entry leaves the group number as it was, and the grid, the line and the
    // file with it.
    EXPECT_EQ(g().Grp_No, QStringLiteral("01"));
    EXPECT_EQ(stage(w, 2), QStringList(8, kOn));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(t.readRaw(kFile1), QByteArray("11111111\r\n"));
}

}  // namespace
