// The grid: fixed cells, current cell and selection, fills, clip, colours.
#include <gtest/gtest.h>

#include <QStyledItemDelegate>
#include <QTableWidget>

#include "ui/grid.h"
#include "ui/window.h"

namespace {

class W : public ui::Window {
public:
    W() : ui::Window(98, QStringLiteral("grid")) {}
};

TEST(GridTest, TextMatrixKeepsTextsAndOutOfRangeIsEmpty) {
    W w;
    ui::Grid g(w, QStringLiteral("MSFlexGrid1"), 9, 8, 1, 2);
    g.setTextMatrix(0, 2, QStringLiteral("第一段"));
    g.setTextMatrix(3, 0, QStringLiteral("12\t日: 00:30\t"));
    EXPECT_EQ(g.TextMatrix(0, 2), QStringLiteral("第一段"));
    EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("12\t日: 00:30\t"));
    // On screen the TABs are blanks, so the whole text fits a narrow cell.
    auto* shown = qobject_cast<QStyledItemDelegate*>(g.widget()->itemDelegate());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->displayText(g.TextMatrix(3, 0), QLocale()), QStringLiteral("12 日: 00:30 "));
    EXPECT_EQ(g.TextMatrix(9, 0), QString());
    g.setTextMatrix(-1, 3, QStringLiteral("x"));
    EXPECT_EQ(g.outOfRangeCount(), 2);
}

TEST(GridTest, SelectionNeverReachesFixedCellsAndFillWritesEverySelectedCell) {
    W w;
    ui::Grid g(w, QStringLiteral("MSFlexGrid1"), 9, 8, 1, 2);
    g.select(0, 0, 3, 3);  // a drag from the heading corner
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.RowSel(), 3);
    EXPECT_EQ(g.ColSel(), 3);
    g.fillSelection(QStringLiteral("ＯＮ"));
    for (int r = 1; r <= 3; ++r)
        for (int c = 2; c <= 3; ++c) EXPECT_EQ(g.TextMatrix(r, c), QStringLiteral("ＯＮ"));
    EXPECT_EQ(g.TextMatrix(0, 2), QString());
    EXPECT_EQ(g.TextMatrix(1, 1), QString());
    EXPECT_EQ(g.TextMatrix(4, 2), QString());
}

TEST(GridTest, SettingRowOrColCollapsesSelection) {
    W w;
    ui::Grid g(w, QStringLiteral("g"), 5, 5);
    g.select(1, 1, 4, 4);
    g.setRow(2);
    EXPECT_EQ(g.RowSel(), 2);
    EXPECT_EQ(g.ColSel(), 1);
    g.setCol(3);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.ColSel(), 3);
}

TEST(GridTest, ClipFillsFromTopLeftDropsExtrasAndEmptiesMissing) {
    W w;
    ui::Grid g(w, QStringLiteral("g"), 11, 11);
    g.setTextMatrix(2, 3, QStringLiteral("old"));
    g.select(1, 1, 2, 3);
    g.setClip(QStringLiteral("a\tb\tc\td\re"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("a"));
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("c"));
    EXPECT_EQ(g.TextMatrix(1, 4), QString());
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("e"));
    EXPECT_EQ(g.TextMatrix(2, 3), QString());
    EXPECT_EQ(g.Clip(), QStringLiteral("a\tb\tc\re\t\t"));
}

TEST(GridTest, CellColoursIncludingBlackAndReset) {
    W w;
    ui::Grid g(w, QStringLiteral("g"), 4, 31);
    g.setBackColor(QColor(192, 255, 192));
    g.setBackColorFixed(QColor(128, 255, 128));
    g.setRow(2);
    g.setCol(5);
    g.setCellBackColor(QColor(0, 0, 0));
    EXPECT_EQ(g.CellBackColor(), QColor(0, 0, 0));
    EXPECT_EQ(g.widget()->item(2, 5)->background().color(), QColor(0, 0, 0));
    EXPECT_EQ(g.cellBackColorAt(0, 5), QColor(128, 255, 128));
    g.resetCellBackColor();
    EXPECT_EQ(g.CellBackColor(), QColor(192, 255, 192));
    g.setCellBackColorAt(0, 0, QColor(255, 0, 0));  // fixed cells too
    EXPECT_EQ(g.cellBackColorAt(0, 0), QColor(255, 0, 0));
}

TEST(GridTest, OperatorClickOnFixedCellRaisesNothing) {
    W w;
    ui::Grid g(w, QStringLiteral("g"), 5, 5);
    int clicks = 0;
    g.onClick = [&] { ++clicks; };
    emit g.widget()->cellClicked(0, 2);
    EXPECT_EQ(clicks, 0);
    g.widget()->setCurrentCell(3, 2);
    emit g.widget()->cellClicked(3, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 2);
}

}  // namespace
