// The forced-stop and weekday rate windows: their grids, the percent column,
// the weekday table, and a block without a file.
#include <gtest/gtest.h>

#include "settings_ac/services.h"
#include "support/pointer.h"
#include "support/settings_windows.h"

namespace {

using settings_ac::Form38;
using settings_ac::Form8;

// Both windows are opened through the shared fixture, and one test has them open together. Blocks
// are answered through readAnswered, which takes the block number from the request itself.
class RateBlockTest : public testkit::SettingsWindowTest {
protected:
    Form8& forcedStop() { return *openWindow<Form8>("Toolbar1:5"); }
    Form38& weekday() { return *openWindow<Form38>("mnuholiday"); }
    // Both column bounds are inclusive, so columns 2 to 5 give four texts.
    QStringList row(const ui::Grid& grid, int r, int c1, int c2) {
        QStringList out;
        for (int c = c1; c <= c2; ++c) out << grid.TextMatrix(r, c);
        return out;
    }
    // A read of the shown block, answered with `codes`.
    void readAnswered(ui::CommandButton& read, const QByteArray& sub, const QByteArray& codes) {
        // The click has to come first, because the reply is built from the request it sends.
        read.click();
        const QString body = sent().value(0);
        // In a request such as E101ACR01 the block digits start at index 7, after the R. The reply
        // repeats them directly after the sub-code, giving E101AC01 and then the codes.
        reply("E101" + sub + body.mid(7, 2).toLatin1() + codes);
    }
};

TEST_F(RateBlockTest, ForcedStopGridHeadersAndTints) {
    Form8& w = forcedStop();
    // Row 0 holds the headers; the rates are in columns 2 to 5.
    EXPECT_EQ(row(w.MSFlexGrid1, 0, 0, 5), (QStringList{"番号", "CH 名", "注意", "警戒", "限界", "増加"}));
    EXPECT_EQ(w.MSFlexGrid1.ColWidth(1), 3600);
    EXPECT_NEAR(w.MSFlexGrid1.ColWidth(5), 920, 15);  // whole pixels
    EXPECT_EQ(w.MSFlexGrid1.cellBackColorAt(8, 4), QColor(255, 185, 60));
    EXPECT_EQ(w.MSFlexGrid1.cellBackColorAt(3, 2), QColor(100, 255, 200));
    // 増加 keeps the grid's colour.
    for (const QColor& tint : {QColor(100, 255, 200), QColor(180, 255, 100), QColor(255, 185, 60)})
        EXPECT_NE(w.MSFlexGrid1.cellBackColorAt(1, 5), tint);
    // These are the 94 entries of the weekday list plus the eight short percentages from 02 to 09.
    EXPECT_EQ(w.List1.ListCount(), 102);
    testkit::snap(w.widget(), QStringLiteral("form8"));
}

TEST_F(RateBlockTest, IncreaseColumnReadsShortCodesAsPercentages) {
    Form8& w = forcedStop();
    // The 32 codes are 4 columns of 8 rows, sent column by column. The same code 05 therefore
    // lands in every rate cell, and just the column decides between seconds and percent.
    readAnswered(w.Command2, "AC", QByteArray("05").repeated(32));
    for (int r = 1; r <= 8; ++r)
        EXPECT_EQ(row(w.MSFlexGrid1, r, 2, 5), (QStringList{"05 _秒", "05 _秒", "05 _秒", "05 _%"})) << r;
    // Rest, continuous and the longer times read there as everywhere.
    readAnswered(w.Command2, "AC", QByteArray("05").repeated(24) + "0060789905050505");
    // The first 24 codes fill columns 2 to 4. The last eight are column 5 from row 1 down: 00 is
    // rest, 60 is 10 seconds, 78 is 100 seconds and 99 is continuous.
    EXPECT_EQ(row(w.MSFlexGrid1, 1, 5, 5), QStringList{"休止"});
    EXPECT_EQ(row(w.MSFlexGrid1, 2, 5, 5), QStringList{"10 _秒"});
    EXPECT_EQ(row(w.MSFlexGrid1, 3, 5, 5), QStringList{"100_秒"});
    EXPECT_EQ(row(w.MSFlexGrid1, 4, 5, 5), QStringList{"連続"});
}

TEST_F(RateBlockTest, APercentPickedUnderCautionGoesAsItsCodeAndReadsBackAsATime) {
    // The file has to exist before the window opens, since block 1 is shown at once. It holds one
    // line per row with four fields separated by tabs, encoded as Shift-JIS because of the
    // Japanese text.
    t.writeRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_CONT1.TXT"),
               core::toSjis(QStringLiteral("10 _%\t20 _%\t休止\t05 _%\r\n")).repeated(8));
    Form8& w = forcedStop();
    // Rows 1 and 2 of the caution column are selected; row 3 is the neighbour that must stay as it
    // was.
    w.MSFlexGrid1.select(1, 2, 2, 2);
    // Two picks in a row go into the same selection, and the second replaces the first, so no
    // trace of 175 seconds may remain.
    w.List1.setListIndex(w.List1.ListCount() - 1);  // "175_秒", then
    w.List1.setListIndex(2);                        // "02 _%"
    EXPECT_EQ(w.List1.List(2), QStringLiteral("02 _%"));
    EXPECT_EQ(row(w.MSFlexGrid1, 2, 2, 5), (QStringList{"02 _%", "20 _%", "休止", "05 _%"}));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(3, 2), QStringLiteral("10 _%"));
    w.Command1.click();
    // Codes go out by column: caution is 02 twice and 10 six times, then eight each of 20, 00 for
    // rest and 05.
    EXPECT_EQ(sent(), QStringList{QStringLiteral("E101ACW01") + "0202" + QStringLiteral("10").repeated(6) +
                                  QStringLiteral("20").repeated(8) + QStringLiteral("00").repeated(8) +
                                  QStringLiteral("05").repeated(8)});
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  警報制御 データ書き込み中"));
    // Feeding back exactly the codes just sent shows that the unit is not part of a code: 02 went
    // out for a percentage, but outside column 5 it is read as two seconds.
    readAnswered(w.Command2, "AC",
                 "0202" + QByteArray("10").repeated(6) + QByteArray("20").repeated(8) + QByteArray("00").repeated(8) +
                     QByteArray("05").repeated(8));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), QStringLiteral("02 _秒"));
}

// A value picked from the list goes into every cell dragged over, whichever
// way the drag went.
TEST_F(RateBlockTest, APickReachesEveryDraggedCell) {
    const QString file = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_CONT1.TXT");
    t.writeRaw(file, core::toSjis(QStringLiteral("10 _%\t20 _%\t休止\t05 _%\r\n")).repeated(8));
    Form8& w = forcedStop();
    // The drag runs upwards from row 3 to row 1, so its start lies below its end; the pick must
    // still reach the three rows.
    testkit::dragCells(w.MSFlexGrid1.widget(), 3, 2, 1, 2);
    w.List1.setListIndex(2);  // "02 _%"
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(row(w.MSFlexGrid1, r, 2, 3), (QStringList{"02 _%", "20 _%"})) << r;
    EXPECT_EQ(row(w.MSFlexGrid1, 4, 2, 3), (QStringList{"10 _%", "20 _%"}));
    w.Command1.click();
    // Caution is three times 02 and five times 10, and the other three columns keep their codes
    // from the file.
    EXPECT_EQ(sent(), QStringList{QStringLiteral("E101ACW01") + QStringLiteral("02").repeated(3) +
                                  QStringLiteral("10").repeated(5) + QStringLiteral("20").repeated(8) +
                                  QStringLiteral("00").repeated(8) + QStringLiteral("05").repeated(8)});
    // The file stores the cell texts and not the codes, so the percent sign survives here although
    // the frame does not carry it.
    EXPECT_EQ(t.readRaw(file), core::toSjis(QStringLiteral("02 _%\t20 _%\t休止\t05 _%\r\n")).repeated(3) +
                                   core::toSjis(QStringLiteral("10 _%\t20 _%\t休止\t05 _%\r\n")).repeated(5));
}

TEST_F(RateBlockTest, WeekdayTableShowsRestAndContinuousAsPercentagesWhateverCameBefore) {
    // The order matters: the forced-stop window must read first, so that its percent flag is set
    // when the weekday window decodes.
    Form8& f8 = forcedStop();
    // A forced-stop read leaves the percent flag of its last column set.
    readAnswered(f8.Command2, "AC", QByteArray("05").repeated(32));
    Form38& w = weekday();
    EXPECT_EQ(w.List1.ListCount(), 94);
    // The first 32 digits are two codes per row for columns 2 and 3: 00 and 99 for row 1, then 60
    // and 05 for rows 2 to 8. The last eight codes are column 4, 05 for row 1 and 99 for the rest.
    readAnswered(w.Command2, "HC", "0099" + QByteArray("6005").repeated(7) + "05" + QByteArray("99").repeated(7));
    // Here 00 and 99 appear as percentages, where the forced-stop window shows rest and
    // continuous. The 05 in column 4 must be seconds; a percent flag left over from the other
    // window would make it 05 _%.
    EXPECT_EQ(row(w.MSFlexGrid1, 1, 2, 4), (QStringList{"00 _%", "99 _%", "05 _秒"}));
    EXPECT_EQ(row(w.MSFlexGrid1, 2, 2, 4), (QStringList{"10 _秒", "05 _秒", "99 _%"}));
    const QByteArray line1 = core::toSjis(QStringLiteral("00 _%\t99 _%\t05 _秒\r\n"));
    // The comparison is cut to the length of the first line, so the other seven stored rows are
    // not checked here.
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\WEEK_CONT1.TXT")).left(line1.size()), line1);
    testkit::snap(w.widget(), QStringLiteral("form38"));
}

TEST_F(RateBlockTest, WeekdayBlockWithoutAFileShowsEmptyCellsAfterABlockWithOne) {
    t.writeRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\WEEK_CONT1.TXT"),
               QByteArray("10 _%\t99 _%\t00 _%\r\n").repeated(8));
    Form38& w = weekday();
    // The last row is checked first, to prove that block 1 really filled the grid before the
    // switch.
    EXPECT_EQ(row(w.MSFlexGrid1, 8, 2, 4), (QStringList{"10 _%", "99 _%", "00 _%"}));
    w.Combo1.setListIndex(1);
    // A switch to a block without a file has to clear the old cells, while the channel column
    // still moves on to the new block.
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(row(w.MSFlexGrid1, r, 2, 4), QStringList(3, QString())) << r;
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("CH_09"));
    // Nothing of block 1 can be written as block 2's.
    w.Command1.click();
    // Empty cells have no code, so the write is refused before a frame goes out or a file is
    // created.
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(app().files.exists(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\WEEK_CONT2.TXT")));
}

TEST_F(RateBlockTest, WeekdayWriteStoresFixedFieldsAndSendsPairsThenAlarmCodes) {
    Form38& w = weekday();
    const QString cells[] = {QStringLiteral("10 _%"), QStringLiteral("100_秒"), QStringLiteral("99 _%")};
    // The cells are set directly, without the list, so the test controls each text. The index c -
    // 2 maps columns 2 to 4 onto the three entries.
    for (int r = 1; r <= 8; ++r)
        for (int c = 2; c <= 4; ++c) w.MSFlexGrid1.setTextMatrix(r, c, cells[c - 2]);
    // This spelling, with the underscore before the space, is the one the value list offers for
    // 47. It is five characters wide like the others and encodes to 47.
    w.MSFlexGrid1.setTextMatrix(8, 3, QStringLiteral("47_ %"));
    w.Command1.click();
    // Rows 1 to 7 send 10 and 78, the code of 100 seconds, and row 8 sends 10 and 47. The eight
    // codes of column 4 follow as one run after the pairs.
    EXPECT_EQ(sent(), QStringList{QStringLiteral("E101HCW01") + QStringLiteral("1078").repeated(7) + "1047" +
                                  QStringLiteral("99").repeated(8)});
    const QByteArray line = core::toSjis(QStringLiteral("10 _%\t100_秒\t99 _%\r\n"));
    // The texts are stored as typed, so the unusual form of 47 reaches the file unchanged.
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\WEEK_CONT1.TXT")),
              line.repeated(7) + "10 _%\t47_ %\t99 _%\r\n");
    // Refilled from the file: the fields stay in their places.
    EXPECT_EQ(row(w.MSFlexGrid1, 8, 2, 4), (QStringList{"10 _%", "47_ %", "99 _%"}));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("曜日制御 データ書き込み中"));
    EXPECT_EQ(g().Form_No, 38);
}

}  // namespace
