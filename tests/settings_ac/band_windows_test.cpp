// Season bands (Form23) and time bands (Form24): band grids filled from
// SEASN / TIME files, two-list picks, writes, refusals and replies.
#include <gtest/gtest.h>

#include <QFile>

#include "channel_settings_support.h"

namespace {

using settings_ac::Form23;
using settings_ac::Form24;

// Gives file content as the windows store it: Shift-JIS, with CRLF after each line including the
// last. An empty list gives an empty file.
QByteArray sjisLines(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines) out += core::toSjis(l) + "\r\n";
    return out;
}

const QString kSeasn1 = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\SEASN1.TXT");
const QString kTime1 = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\TIME1.TXT");

class BandWindows : public testkit::ChannelSettingsTest {
protected:
    Form23& openSeasons() {
        // The menu choice opens the window, so the lookup on the next line has to come second.
        choose("mnuSeason");
        return window<Form23>();
    }
    Form24& openTimes() {
        choose("mnuZone_Set");
        return window<Form24>();
    }
};

TEST_F(BandWindows, SeasonWindowLayoutListsAndFile) {
    // A tab separates start and end of a band. Two lines fill rows 1 and 2, and the two rows
    // without a line stay empty.
    t.writeRaw(kSeasn1, sjisLines({QStringLiteral("04月 01日\t09月 30日"), QStringLiteral("10月 01日\t03月 31日")}));
    Form23& w = openSeasons();
    EXPECT_EQ(w.Caption(), QStringLiteral("季節帯設定"));
    EXPECT_EQ(texts(w.MSFlexGrid1, 0, 0, 0, 2),
              (QStringList{QStringLiteral("季節帯"), QStringLiteral("開始月日"), QStringLiteral("終了月日")}));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(4, 0), QStringLiteral("第四季節帯"));
    // The four numbers are first row, last row, first column and last column. The texts come back
    // row by row, so start and end of a band are neighbours.
    EXPECT_EQ(texts(w.MSFlexGrid1, 1, 4, 1, 2),
              (QStringList{"04月 01日", "09月 30日", "10月 01日", "03月 31日", "", "", "", ""}));
    // The lists start at 00, which makes 13 months and 32 days, and the index equals the number
    // shown.
    EXPECT_EQ(w.List1.ListCount(), 13);
    EXPECT_EQ(w.List1.List(0), QStringLiteral("00"));
    EXPECT_EQ(w.List1.List(12), QStringLiteral("12"));
    EXPECT_EQ(w.List2.ListCount(), 32);
    EXPECT_EQ(w.List2.List(31), QStringLiteral("31"));
    // The channel list starts at CH_01, so the index is one less than the channel: 88 is CH_89.
    EXPECT_EQ(w.List3.ListCount(), 89);
    EXPECT_EQ(w.List3.List(88), QStringLiteral("CH_89"));
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("CH_01: 空調1号機"));
    // The label follows the status text on a timer, so it is read only after the clock has moved.
    t.advance(200);
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("  季節帯設定条件の設定　: CH_01"));
}

TEST_F(BandWindows, TimeWindowLayoutListsAndTints) {
    Form24& w = openTimes();
    EXPECT_EQ(w.Caption(), QStringLiteral("季節別時間帯設定"));
    EXPECT_EQ(texts(w.MSFlexGrid1, 0, 0, 0, 2),
              (QStringList{QStringLiteral("季節別時間帯"), QStringLiteral("開始時 分"), QStringLiteral("終了時 分")}));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("第一季節 NO.1 時間帯"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(16, 0), QStringLiteral("第四季節 NO.4 時間帯"));
    EXPECT_EQ(w.List1.ListCount(), 24);
    EXPECT_EQ(w.List1.List(23), QStringLiteral("23"));
    ASSERT_EQ(w.List2.ListCount(), 4);
    // 16 rows of 2 cells are all empty, because this channel has no file yet.
    EXPECT_EQ(texts(w.MSFlexGrid1, 1, 16, 1, 2), repeat(QString(), 32));
    // Four bands belong to each season. r % 4 == 1 picks rows 1, 5, 9 and 13, the first band of
    // each, and the tint covers the label column too.
    for (int r = 1; r <= 16; ++r)
        for (int c = 0; c <= 2; ++c)
            EXPECT_EQ(w.MSFlexGrid1.cellBackColorAt(r, c) == QColor(100, 255, 100), r % 4 == 1) << r << "," << c;
    t.advance(200);
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("  季節別時間帯条件の設定　: CH_01"));
    EXPECT_EQ(g().Form_No, 24);
}

TEST_F(BandWindows, ListPicksBuildTheSelectedCells) {
    Form23& s = openSeasons();
    // Both cells of the second band are selected, so each pick must reach start and end together.
    s.MSFlexGrid1.select(2, 1, 2, 2);
    pick(s.List1, QStringLiteral("06"));
    EXPECT_EQ(texts(s.MSFlexGrid1, 2, 2, 1, 2), (QStringList{"06月 ", "06月 "}));
    pick(s.List2, QStringLiteral("15"));
    EXPECT_EQ(texts(s.MSFlexGrid1, 2, 2, 1, 2), (QStringList{"06月 15日", "06月 15日"}));
    EXPECT_EQ(s.MSFlexGrid1.TextMatrix(2, 0), QStringLiteral("第二季節帯"));

    Form24& z = openTimes();
    // The minute is picked first here. The hour that follows drops it, because the cell held no
    // hour yet, and the minute must be picked again to make a whole cell.
    z.MSFlexGrid1.select(3, 2, 3, 2);
    pick(z.List2, QStringLiteral("30"));
    EXPECT_EQ(z.MSFlexGrid1.TextMatrix(3, 2), QStringLiteral("30分"));
    pick(z.List1, QStringLiteral("08"));
    EXPECT_EQ(z.MSFlexGrid1.TextMatrix(3, 2), QStringLiteral("08時 "));
    pick(z.List2, QStringLiteral("59"));
    EXPECT_EQ(z.MSFlexGrid1.TextMatrix(3, 2), QStringLiteral("08時 59分"));
}

TEST_F(BandWindows, SeasonWriteSendsTheDigitsOfWholeCells) {
    // Start and end alternate, two texts per band. An impossible date and zeros are included,
    // since they count as whole cells and must go out unchanged.
    const QStringList bands = {"04月 01日", "09月 30日", "10月 01日", "03月 31日",
                               "02月 31日", "00月 00日", "00月 00日", "12月 31日"};
    Form23& w = openSeasons();
    // Index 24 is channel 25, the number in both the file name and the frame.
    w.List3.setListIndex(24);
    for (int i = 0; i < 8; ++i) w.MSFlexGrid1.setTextMatrix(1 + i / 2, 1 + i % 2, bands[i]);
    press(w.Command2);
    const QString file = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\SEASN25.TXT");
    EXPECT_EQ(t.readRaw(file), sjisLines({bands[0] + u'\t' + bands[1], bands[2] + u'\t' + bands[3],
                                          bands[4] + u'\t' + bands[5], bands[6] + u'\t' + bands[7]}));
    const QStringList bodies = sent();
    ASSERT_EQ(bodies.size(), 1);
    // The file keeps the cell text, the frame takes only the digits. Each band gives 8 of them,
    // and 9 header characters plus 4 x 8 make the 41 checked below.
    EXPECT_EQ(bodies[0], QStringLiteral("E101SNW25"
                                        "04010930"
                                        "10010331"
                                        "02310000"
                                        "00001231"));
    EXPECT_EQ(bodies[0].size(), 41);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  季節帯設定条件書込み"));
    testkit::snap(w.widget(), QStringLiteral("form23"));
}

TEST_F(BandWindows, PartialCellsAreRefusedWithoutFileOrFrame) {
    // A known, valid file lets each refusal prove that the stored bands were left as they were.
    const QByteArray before = sjisLines(QStringList(4, QStringLiteral("04月 01日\t09月 30日")));
    t.writeRaw(kSeasn1, before);
    Form23& s = openSeasons();
    // The cell to spoil, its new text, and the row and column headers that the message must begin
    // with.
    struct Case {
        int row, col;
        const char* text;
        const char* named;
    };
    const Case seasons[] = {
        {2, 2, "10月 ", "第二季節帯 終了月日"},
        {4, 1, "15日", "第四季節帯 開始月日"},
        {1, 1, "", "第一季節帯 開始月日"},
        {3, 1, "13月 01日", "第三季節帯 開始月日"},
    };
    for (const Case& c : seasons) {
        SCOPED_TRACE(c.text);
        s.MSFlexGrid1.setTextMatrix(c.row, c.col, QString::fromUtf8(c.text));
        // Emptied for each case, so that the count of one prompt below belongs to this write
        // alone.
        t.dialogs().prompts.clear();
        press(s.Command2);
        EXPECT_EQ(t.readRaw(kSeasn1), before);
        EXPECT_TRUE(sent().isEmpty());
        ASSERT_EQ(t.dialogs().prompts.size(), 1u);
        EXPECT_TRUE(g().Status_Msg.startsWith(QString::fromUtf8(c.named))) << g().Status_Msg.toStdString();
        EXPECT_TRUE(g().Status_Msg.contains(QStringLiteral("MM月 DD日")));
        // The cell is made whole again, so that the next case has exactly one bad cell and the
        // message must name that one.
        s.MSFlexGrid1.setTextMatrix(c.row, c.col, QStringLiteral("04月 01日"));
    }

    Form24& z = openTimes();
    // All 32 cells are made valid first, so only the cell changed afterwards can cause the
    // refusal.
    for (int r = 1; r <= 16; ++r) {
        z.MSFlexGrid1.setTextMatrix(r, 1, QStringLiteral("08時 00分"));
        z.MSFlexGrid1.setTextMatrix(r, 2, QStringLiteral("17時 30分"));
    }
    // The last cell of the grid is the bad one: the whole grid has to be checked before anything
    // is stored or sent. Hours end at 23.
    z.MSFlexGrid1.setTextMatrix(16, 2, QStringLiteral("24時 00分"));
    t.dialogs().prompts.clear();
    press(z.Command2);
    // There was no file before, so a refused write must not create one.
    EXPECT_FALSE(QFile::exists(t.real(kTime1)));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(g().Status_Msg.startsWith(QStringLiteral("第四季節 NO.4 時間帯 終了時 分")));
    EXPECT_TRUE(g().Status_Msg.contains(QStringLiteral("HH時 MM分")));
}

TEST_F(BandWindows, TimeWriteSendsOneHundredThirtySevenAndKeepsTheGrid) {
    Form24& w = openTimes();
    w.List3.setListIndex(6);
    // Each row gets its own hours, r for the start and r + 1 for the end, so rows in the wrong
    // order would show. Row 16 gives 16:00 and 17:29, the "16001729" at the end of the frame.
    for (int r = 1; r <= 16; ++r) {
        w.MSFlexGrid1.setTextMatrix(r, 1, QStringLiteral("%1時 00分").arg(r, 2, 10, QLatin1Char('0')));
        w.MSFlexGrid1.setTextMatrix(r, 2, QStringLiteral("%1時 29分").arg(r + 1, 2, 10, QLatin1Char('0')));
    }
    // A marker that shows whether the write goes through the shared status text.
    g().Status_Msg = QStringLiteral("before");
    press(w.Command2);
    const QStringList bodies = sent();
    ASSERT_EQ(bodies.size(), 1);
    // 9 header characters plus 16 bands of 8 digits.
    EXPECT_EQ(bodies[0].size(), 137);
    EXPECT_TRUE(
        bodies[0].startsWith(QStringLiteral("E101ZNW07"
                                            "01000229"
                                            "02000329")));
    EXPECT_EQ(bodies[0].right(8), QStringLiteral("16001729"));
    // The last line also ends in CRLF, so splitting leaves an empty piece, which is dropped to get
    // the plain count of 16.
    const QStringList lines = core::fromSjis(t.readRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\TIME7.TXT")))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], QStringLiteral("01時 00分\t02時 29分"));
    // Two cells of 7 characters and the tab between them.
    EXPECT_EQ(lines[0].size(), 15);
    // The text goes straight into the label until the next mirror tick.
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("  時間帯条件書込み"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("before"));
    // The tick copies the shared status over the label, so the text of the write gives way to the
    // older marker.
    t.advance(200);
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("before"));
}

TEST_F(BandWindows, AChannelWithoutAFileShowsNoBandsOfTheChannelBefore) {
    // Only the first channel has a file, with one band in it.
    t.writeRaw(kTime1, sjisLines({QStringLiteral("08時 00分\t12時 29分")}));
    Form24& w = openTimes();
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("08時 00分"));
    // Channel 2 has no file. The rows must be emptied on the change, or the band of channel 1
    // would appear to belong to it.
    w.List3.setListIndex(1);
    EXPECT_EQ(texts(w.MSFlexGrid1, 1, 16, 1, 2), repeat(QString(), 32));
    // Clearing the texts must not take the row tints away.
    EXPECT_EQ(w.MSFlexGrid1.cellBackColorAt(5, 1), QColor(100, 255, 100));
}

TEST_F(BandWindows, ReadsAndRepliesFileUnderTheChannelThatAsked) {
    Form23& s = openSeasons();
    // The last channel of the list, index 88, asks for number 89.
    s.List3.setListIndex(88);
    g().Status_Msg = QStringLiteral("before");
    press(s.Command3);
    EXPECT_EQ(sent(), QStringList{"E101SNR89"});
    // The season window writes this text straight into its label, while the time window below puts
    // its text into the shared status.
    EXPECT_EQ(s.Label4.Caption(), QStringLiteral("  季節帯設定条件読み取り中"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("before"));
    // The answer has 8 groups of four digits, start and end for each band. They are turned back
    // into the cell layout before they are shown and stored.
    reply(
        "E101SN89"
        "04010930"
        "10010331"
        "00000000"
        "00000000");
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  読み取り完了"));
    EXPECT_EQ(s.MSFlexGrid1.TextMatrix(2, 2), QStringLiteral("03月 31日"));
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\SEASN89.TXT")),
              sjisLines({QStringLiteral("04月 01日\t09月 30日"), QStringLiteral("10月 01日\t03月 31日"),
                         QStringLiteral("00月 00日\t00月 00日"), QStringLiteral("00月 00日\t00月 00日")}));

    Form24& z = openTimes();
    press(z.Command3);
    // Only the new request is listed, because the earlier sent() call already took the season
    // frame.
    EXPECT_EQ(sent(), QStringList{"E101ZNR01"});
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  時間帯条件読み取り中"));
    // The operator moves on before the answer: the file is the first channel's, the grid stays.
    z.List3.setListIndex(1);
    // Sixteen bands of 8 digits, addressed to channel 1 while channel 2 is on screen.
    reply("E101ZN01" + QByteArray("08001229").repeated(16));
    EXPECT_EQ(core::fromSjis(t.readRaw(kTime1)).count(QStringLiteral("\r\n")), 16);
    // Channel 2 has no file, so an empty cell proves that the answer did not reach its grid.
    EXPECT_EQ(z.MSFlexGrid1.TextMatrix(1, 1), QString());
}

}  // namespace
