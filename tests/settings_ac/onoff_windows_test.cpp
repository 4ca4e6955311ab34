// Control ON/OFF (Form20) and alarm control ON/OFF (Form21): the block's
// flags from CONTOFF / ALRMOFF files, fills, writes and the replies.
#include <gtest/gtest.h>

#include "channel_settings_support.h"
#include "support/pointer.h"

namespace {

using settings_ac::Form20;
using settings_ac::Form21;
using settings_ac::kOffWide;
using settings_ac::kOnWide;

// The digit before the extension is the block number, so these two are the files of block 1, while
// block 6 below uses CONTOFF6.TXT.
const QString kContOff1 = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\CONTOFF1.TXT");
const QString kAlrmOff1 = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRMOFF1.TXT");

class OnOffWindows : public testkit::ChannelSettingsTest {};

TEST_F(OnOffWindows, ControlMissingFileShowsAllOffAndWriteStoresZeros) {
    toolbar(2);
    Form20& w = window<Form20>();
    // A missing file counts as eight flags that are off, so the cells hold the off text and not an
    // empty string. The alarm window treats a missing file differently, as its own test shows.
    EXPECT_EQ(texts(w.MSFlexGrid1, 1, 8, 2, 2), repeat(kOffWide, 8));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("空調1号機"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(8, 1), QStringLiteral("空調8号機"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 2), QStringLiteral("制御"));

    // Rows 2 to 5 on, then written.
    w.MSFlexGrid1.select(2, 2, 5, 2);
    // Command4 turns on the rows selected just before, so the selection has to come first.
    // Command1 then stores and sends what the grid shows.
    press(w.Command4);
    press(w.Command1);
    // Character n of the line is the flag of row n: rows 2 to 5 on give 0, 1111, 000.
    EXPECT_EQ(t.readRaw(kContOff1), QByteArray("01111000\r\n"));
    // The frame is the nine-character head E101ONW01, whose last two digits are the block,
    // followed by the same eight flags as in the file.
    EXPECT_EQ(sent(), QStringList{"E101ONW0101111000"});
    EXPECT_EQ(g().Status_Msg, QStringLiteral("空調機制御ON/OFF データ書き込み中"));
    EXPECT_EQ(g().Form_No, 20);
}

TEST_F(OnOffWindows, ControlShortLineAndBlockSix) {
    // In the first line "1x1" the x counts as off, and so do the five characters that are absent.
    // The second line, all ones, must have no effect on the grid.
    t.writeRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\CONTOFF6.TXT"), "1x1\r\n11111111\r\n");
    toolbar(2);
    Form20& w = window<Form20>();
    w.Combo1.setListIndex(5);
    EXPECT_EQ(texts(w.MSFlexGrid1, 1, 8, 2, 2),
              (QStringList{kOnWide, kOffWide, kOnWide, kOffWide, kOffWide, kOffWide, kOffWide, kOffWide}));
    // Names number the units through the blocks: row 1 of block 6 is 5 * 8 + 1 = 41.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("空調41号機"));
    press(w.Command2);
    // A read request carries the block number and no flags.
    EXPECT_EQ(sent(), QStringList{"E101ONR06"});
    EXPECT_EQ(g().Status_Msg, QStringLiteral("空調機制御ON/OFF データ読み込み中"));

    // The reply drops the R of the request: ON, the block 06, then eight flags. It replaces both
    // lines of the old file by one line and refills the grid, with the change from on to off
    // between rows 4 and 5.
    reply("E101ON0611110000");
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\CONTOFF6.TXT")), QByteArray("11110000\r\n"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(4, 2), kOnWide);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(5, 2), kOffWide);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  読み取り完了"));
    testkit::snap(w.widget(), QStringLiteral("form20"));
}

TEST_F(OnOffWindows, AlarmMissingFileShowsEmptyCellsUntilAWriteStoresZeros) {
    toolbar(4);
    Form21& w = window<Form21>();
    // Without a file the 8 * 3 alarm cells stay empty, where the control window would show them as
    // off. Tests that expect kOffWide here must write or read first.
    EXPECT_EQ(texts(w.MSFlexGrid1, 1, 8, 2, 4), repeat(QString(), 24));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(3, 1), QStringLiteral("空調3号機"));
    // The three flag columns have one tint each; a different row is probed for each column.
    EXPECT_EQ(w.MSFlexGrid1.cellBackColorAt(1, 2), QColor(100, 255, 200));
    EXPECT_EQ(w.MSFlexGrid1.cellBackColorAt(8, 3), QColor(180, 255, 100));
    EXPECT_EQ(w.MSFlexGrid1.cellBackColorAt(4, 4), QColor(255, 185, 60));
    // Filling the grid must leave the cursor on the first flag cell, row 1 of column 2.
    EXPECT_EQ(w.MSFlexGrid1.Row(), 1);
    EXPECT_EQ(w.MSFlexGrid1.Col(), 2);

    // Empty cells do not block this write. They go out and are stored as zeros, and the grid then
    // shows them as off.
    press(w.Command1);
    // The file has one line per column, in the order caution, warning, limit, and each line has
    // one flag per row.
    EXPECT_EQ(t.readRaw(kAlrmOff1), QByteArray("00000000\r\n").repeated(3));
    EXPECT_EQ(texts(w.MSFlexGrid1, 1, 8, 2, 4), repeat(kOffWide, 24));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(8, 1), QStringLiteral("空調8号機"));
    const QStringList bodies = sent();
    // The size is asserted because bodies[0] is read next.
    ASSERT_EQ(bodies.size(), 1);
    EXPECT_EQ(bodies[0], QStringLiteral("E101AFW01") + QString(24, u'0'));
    // Nine characters of head and 3 * 8 flags make 33.
    EXPECT_EQ(bodies[0].size(), 33);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("警報制御 ON/OFF データ書き込み中"));
}

TEST_F(OnOffWindows, AlarmOneLineFillsCautionAndFillsReachOnlyTheSelection) {
    t.writeRaw(kAlrmOff1, "11111111\r\n");
    toolbar(4);
    Form21& w = window<Form21>();
    // The single line belongs to the first flag column, so column 2 is on and the two columns
    // without a line stay empty.
    EXPECT_EQ(texts(w.MSFlexGrid1, 1, 8, 2, 2), repeat(kOnWide, 8));
    EXPECT_EQ(texts(w.MSFlexGrid1, 1, 8, 3, 4), repeat(QString(), 16));

    // Warning and limit of every row off, then rows 2-3 of the limit on.
    w.MSFlexGrid1.select(1, 3, 8, 4);
    press(w.Command5);
    // This smaller selection lies inside the area just turned off, so Command4 has to touch rows 2
    // and 3 of column 4 and leave the other six rows off.
    w.MSFlexGrid1.select(2, 4, 3, 4);
    press(w.Command4);
    EXPECT_EQ(texts(w.MSFlexGrid1, 1, 8, 2, 2), repeat(kOnWide, 8));
    press(w.Command1);
    // The third line is column 4: rows 2 and 3 on give 01100000.
    EXPECT_EQ(t.readRaw(kAlrmOff1), QByteArray("11111111\r\n00000000\r\n01100000\r\n"));
    EXPECT_EQ(sent(), QStringList{"E101AFW0111111111"
                                  "00000000"
                                  "01100000"});

    // List index 1 is block 2, whose channels start at 8 + 1 = 9.
    w.Combo1.setListIndex(1);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  警報制御のON/OFF設定　: CH_09--CH_16"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("CH_09"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("空調9号機"));
    press(w.Command2);
    EXPECT_EQ(sent(), QStringList{"E101AFR02"});
    // Three groups of eight flags follow the block number, one group per column. The ones stand at
    // row 1 of column 2, row 2 of column 3 and row 3 of column 4.
    reply(
        "E101AF02"
        "10000000"
        "01000000"
        "00100000");
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRMOFF2.TXT")),
              QByteArray("10000000\r\n01000000\r\n00100000\r\n"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), kOnWide);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 3), kOnWide);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(3, 4), kOnWide);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 4), kOffWide);
    testkit::snap(w.widget(), QStringLiteral("form21"));
}

// Rows dragged over with the pointer, either way, or taken with shift+arrows
// are the rows turned on, in the file and in the frame.
TEST_F(OnOffWindows, ControlRowsDraggedOrShiftedAreTheRowsTurnedOn) {
    toolbar(2);
    Form20& w = window<Form20>();
    QTableWidget* grid = w.MSFlexGrid1.widget();
    // Each case pairs a gesture with the flags it must lead to. The lambdas capture the grid by
    // reference, so they run later, inside the loop.
    struct Case {
        std::function<void()> take;
        const char* flags;
    };
    const Case cases[] = {
        {[&] { testkit::dragCells(grid, 2, 2, 2, 2); }, "01000000"},
        {[&] { testkit::dragCells(grid, 2, 2, 3, 2); }, "01100000"},
        {[&] { testkit::dragCells(grid, 2, 2, 4, 2); }, "01110000"},
        {[&] { testkit::dragCells(grid, 8, 2, 5, 2); }, "00001111"},
        {[&] { testkit::dragCells(grid, 4, 2, 2, 2); }, "01110000"},
        {[&] { testkit::dragCells(grid, 1, 2, 8, 2); }, "11111111"},
        {[&] { testkit::dragCells(grid, 8, 2, 1, 2); }, "11111111"},
        {[&] { testkit::shiftArrows(grid, 6, 2, Qt::Key_Up, 2); }, "00011100"},
        {[&] { testkit::shiftArrows(grid, 3, 2, Qt::Key_Down, 1); }, "00110000"},
    };
    for (const Case& k : cases) {
        // Each round first turns the eight rows off, so no row left on by the previous gesture can
        // reach the flags. This also leaves the whole column selected, so a gesture that failed to
        // replace the selection would give 11111111.
        w.MSFlexGrid1.select(1, 2, 8, 2);
        press(w.Command5);
        // The gesture alone sets the selection Command4 works on. With shift+arrows, starting at
        // row 6 and going up twice takes rows 4 to 6, hence 00011100.
        k.take();
        press(w.Command4);
        press(w.Command1);
        EXPECT_EQ(t.readRaw(kContOff1), QByteArray(k.flags) + "\r\n");
        // One frame is expected per round, so sent() has to hand over just the frames since its
        // previous call.
        EXPECT_EQ(sent(), QStringList{QStringLiteral("E101ONW01") + QLatin1String(k.flags)});
    }
}

}  // namespace
