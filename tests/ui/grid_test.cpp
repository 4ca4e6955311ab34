// The grid: fixed cells, current cell and selection, fills, clip, colours.
#include "ui/grid.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "support/drawn_grid.h"
#include "support/pointer.h"
#include "support/test_app.h"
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

// A settings-sized grid on screen, nine rows under a heading row.
struct ShownGrid {
    W w;
    ui::Grid g;
    explicit ShownGrid(int cols = 4, int fixedCols = 1) : g(w, QStringLiteral("MSFlexGrid1"), 10, cols, 1, fixedCols) {
        g.place(0, 0, 6000, 4500);
        if (cols > 4)  // every column on screen
            for (int c = 0; c < cols; ++c) g.setColWidth(c, 750);
        w.widget()->show();
    }
};

struct Drag {
    int r1, c1, r2, c2;
};

// The highlighted cells are the rectangle from Row/Col to RowSel/ColSel, and a
// fill writes exactly those.
void expectFillCoversTheHighlightedSelection(ui::Grid& g) {
    g.fillSelection(QStringLiteral("ＯＮ"));
    const int top = std::min(g.Row(), g.RowSel()), bottom = std::max(g.Row(), g.RowSel());
    const int left = std::min(g.Col(), g.ColSel()), right = std::max(g.Col(), g.ColSel());
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        for (int c = g.FixedCols(); c < g.Cols(); ++c) {
            const bool in = r >= top && r <= bottom && c >= left && c <= right;
            EXPECT_EQ(g.widget()->item(r, c)->isSelected(), in) << "cell " << r << "," << c;
            EXPECT_EQ(g.TextMatrix(r, c), in ? QStringLiteral("ＯＮ") : QString()) << "cell " << r << "," << c;
        }
}

// Whatever the direction and length of a drag, Row..RowSel and Col..ColSel are
// the highlighted rectangle, Row/Col where it started, and a fill reaches
// every highlighted cell and nothing else.
TEST(GridTest, PointerDragSelectsAndFillsTheHighlightedRectangle) {
    const Drag drags[] = {{2, 2, 2, 2}, {2, 2, 3, 2}, {3, 2, 2, 2}, {2, 2, 4, 2}, {4, 2, 2, 2},
                          {1, 2, 8, 2}, {8, 2, 1, 2}, {8, 3, 5, 2}, {5, 1, 7, 3}};
    for (const Drag& d : drags) {
        ShownGrid shown;
        ui::Grid& g = shown.g;
        SCOPED_TRACE(testing::Message() << "drag " << d.r1 << ',' << d.c1 << " -> " << d.r2 << ',' << d.c2);
        testkit::dragCells(g.widget(), d.r1, d.c1, d.r2, d.c2);
        EXPECT_EQ(g.Row(), d.r1);
        EXPECT_EQ(g.Col(), d.c1);
        EXPECT_EQ(g.RowSel(), d.r2);
        EXPECT_EQ(g.ColSel(), d.c2);
        expectFillCoversTheHighlightedSelection(g);
    }
}

TEST(GridTest, ShiftArrowsSelectFromTheClickedCell) {
    struct Case {
        int r, c;
        Qt::Key key;
        int n;
        int rowSel, colSel;
    };
    const Case cases[] = {{3, 2, Qt::Key_Down, 2, 5, 2},
                          {6, 2, Qt::Key_Up, 3, 3, 2},
                          {2, 1, Qt::Key_Right, 2, 2, 3},
                          {2, 2, Qt::Key_Up, 5, 1, 2}};  // stops at the fixed row
    for (const Case& k : cases) {
        ShownGrid shown;
        ui::Grid& g = shown.g;
        testkit::shiftArrows(g.widget(), k.r, k.c, k.key, k.n);
        EXPECT_EQ(g.Row(), k.r);
        EXPECT_EQ(g.Col(), k.c);
        EXPECT_EQ(g.RowSel(), k.rowSel) << k.r << " key " << k.key;
        EXPECT_EQ(g.ColSel(), k.colSel) << k.r << " key " << k.key;
    }
}

// After a drag, or a click and a shift+click, shift+arrows move the far
// corner RowSel/ColSel and leave Row/Col; plain arrows move on from Row/Col,
// and one that cannot move (an edge, a fixed row or column beyond) still
// drops the range to Row/Col. The highlighted cells, a fill and the focus
// frame (on Row/Col only) follow.
TEST(GridTest, KeysAfterADragOrAShiftClickMoveTheFarCornerOrGoOnFromRowCol) {
    struct Cell {
        int r, c;
    };
    struct Case {
        Cell from, to;    // dragged from..to, or clicked, then shift+clicked
        bool shiftClick;  // (no drag)
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int n;
        Cell row, sel;  // Row/Col and RowSel/ColSel after the keys
        int fixedCols = 1;
    };
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier, plain = Qt::NoModifier;
    const Case cases[] = {
        {{2, 2}, {4, 2}, false, Qt::Key_Down, shift, 1, {2, 2}, {5, 2}},
        {{2, 2}, {5, 2}, false, Qt::Key_Up, shift, 1, {2, 2}, {4, 2}},
        {{2, 2}, {4, 2}, true, Qt::Key_Down, shift, 1, {2, 2}, {5, 2}},
        {{2, 2}, {2, 4}, false, Qt::Key_Right, shift, 1, {2, 2}, {2, 5}},
        {{2, 2}, {2, 5}, false, Qt::Key_Left, shift, 1, {2, 2}, {2, 4}},
        {{2, 2}, {2, 4}, true, Qt::Key_Right, shift, 1, {2, 2}, {2, 5}},
        {{5, 2}, {3, 2}, false, Qt::Key_Up, shift, 1, {5, 2}, {2, 2}},    // dragged upwards
        {{5, 2}, {3, 2}, true, Qt::Key_Up, shift, 1, {5, 2}, {2, 2}},     // shift+clicked upwards
        {{4, 2}, {2, 2}, false, Qt::Key_Down, shift, 3, {4, 2}, {5, 2}},  // back over Row
        {{2, 2}, {4, 3}, false, Qt::Key_Down, shift, 1, {2, 2}, {5, 3}},  // a block grows one side
        {{2, 2}, {4, 3}, true, Qt::Key_Left, shift, 1, {2, 2}, {4, 2}},
        {{2, 2}, {4, 2}, false, Qt::Key_Down, plain, 1, {3, 2}, {3, 2}},  // plain: on from Row/Col
        {{2, 2}, {2, 4}, false, Qt::Key_Right, plain, 1, {2, 3}, {2, 3}},
        {{5, 2}, {3, 2}, true, Qt::Key_Down, plain, 1, {6, 2}, {6, 2}},
        {{2, 2}, {4, 2}, false, Qt::Key_Tab, plain, 1, {2, 3}, {2, 3}},
        // Plain keys that cannot move: the range drops to Row/Col all the same.
        {{1, 2}, {4, 2}, false, Qt::Key_Up, plain, 1, {1, 2}, {1, 2}},  // top row under the heading
        {{1, 2}, {4, 2}, true, Qt::Key_Up, plain, 1, {1, 2}, {1, 2}},
        {{1, 2}, {4, 2}, false, Qt::Key_PageUp, plain, 1, {1, 2}, {1, 2}},
        {{9, 2}, {6, 2}, false, Qt::Key_Down, plain, 1, {9, 2}, {9, 2}},
        {{9, 2}, {6, 2}, false, Qt::Key_PageDown, plain, 1, {9, 2}, {9, 2}},
        {{3, 1}, {3, 4}, false, Qt::Key_Left, plain, 1, {3, 1}, {3, 1}},
        {{3, 1}, {5, 4}, false, Qt::Key_Home, plain, 1, {3, 1}, {3, 1}},
        {{3, 6}, {3, 3}, false, Qt::Key_Right, plain, 1, {3, 6}, {3, 6}},
        {{3, 6}, {5, 3}, false, Qt::Key_End, plain, 1, {3, 6}, {3, 6}},
        {{1, 1}, {3, 3}, false, Qt::Key_Home, Qt::ControlModifier, 1, {1, 1}, {1, 1}},
        {{3, 2}, {3, 4}, false, Qt::Key_Left, plain, 1, {3, 2}, {3, 2}, 2},  // beside two fixed columns
        {{3, 2}, {5, 4}, false, Qt::Key_Home, plain, 1, {3, 2}, {3, 2}, 2},
        {{9, 6}, {7, 4}, false, Qt::Key_Tab, plain, 1, {9, 6}, {9, 6}},  // the last cell
    };
    const QColor sel(0, 0, 128), own(255, 255, 255);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << (k.shiftClick ? "click, shift+click " : "drag ") << k.from.r << ','
                                        << k.from.c << " -> " << k.to.r << ',' << k.to.c << ", key " << k.key
                                        << (k.mods == shift ? " with shift x" : " x") << k.n);
        ShownGrid shown(7, k.fixedCols);
        ui::Grid& g = shown.g;
        QApplication::setActiveWindow(shown.w.widget());
        g.widget()->setFocus();
        if (k.shiftClick) {
            testkit::dragCells(g.widget(), k.from.r, k.from.c, k.from.r, k.from.c);
            testkit::shiftClick(g.widget(), k.to.r, k.to.c);
        } else {
            testkit::dragCells(g.widget(), k.from.r, k.from.c, k.to.r, k.to.c);
        }
        for (int i = 0; i < k.n; ++i) QTest::keyClick(g.widget(), k.key, k.mods);
        EXPECT_EQ(g.Row(), k.row.r);
        EXPECT_EQ(g.Col(), k.row.c);
        EXPECT_EQ(g.RowSel(), k.sel.r);
        EXPECT_EQ(g.ColSel(), k.sel.c);
        const bool lone = k.row.r == k.sel.r && k.row.c == k.sel.c;
        const testkit::DrawnGrid d(g.widget());
        EXPECT_GT(d.frame(k.row.r, k.row.c, lone ? own : sel), 4);
        if (!lone) {
            EXPECT_EQ(d.frame(k.sel.r, k.sel.c, sel), 0);
        }
        // Painted in the selection colour: the range, or nothing for a lone cell.
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            for (int c = g.FixedCols(); c < g.Cols(); ++c) {
                const bool in = !lone && r >= std::min(k.row.r, k.sel.r) && r <= std::max(k.row.r, k.sel.r) &&
                                c >= std::min(k.row.c, k.sel.c) && c <= std::max(k.row.c, k.sel.c);
                EXPECT_EQ(d.inside(r, c, sel) > d.area(r, c) / 2, in) << "painted " << r << ',' << c;
            }
        if (k.key == Qt::Key_Up && k.row.r == 1 && !k.shiftClick)
            testkit::snap(shown.w.widget(), QStringLiteral("grid_key_at_the_edge"));
        expectFillCoversTheHighlightedSelection(g);
    }
}

// The window puts Row/Col back (a reload ends on row 1), or plain arrows move
// it: shift+arrows and a shift+click then extend from there, not from the
// cell the pointer last pressed.
TEST(GridTest, ShiftExtendsFromRowColSetByTheWindowOrByPlainArrows) {
    {
        ShownGrid shown;
        ui::Grid& g = shown.g;
        testkit::dragCells(g.widget(), 5, 2, 5, 2);
        g.setRow(2);
        QTest::keyClick(g.widget(), Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(g.Row(), 2);
        EXPECT_EQ(g.RowSel(), 3);
        expectFillCoversTheHighlightedSelection(g);
        g.select(6, 3, 6, 3);
        testkit::shiftClick(g.widget(), 8, 2);
        EXPECT_EQ(g.Row(), 6);
        EXPECT_EQ(g.Col(), 3);
        EXPECT_EQ(g.RowSel(), 8);
        EXPECT_EQ(g.ColSel(), 2);
    }
    {
        ShownGrid shown;
        ui::Grid& g = shown.g;
        testkit::dragCells(g.widget(), 2, 2, 2, 2);
        QTest::keyClick(g.widget(), Qt::Key_Down);
        QTest::keyClick(g.widget(), Qt::Key_Down);
        testkit::shiftClick(g.widget(), 6, 2);
        EXPECT_EQ(g.Row(), 4);
        EXPECT_EQ(g.RowSel(), 6);
        expectFillCoversTheHighlightedSelection(g);
    }
}

// Scrolled to the far corner, the fixed row and column are still on screen and
// the scrolled cells beside them; texts still count the fixed cells.
TEST(GridTest, FixedRowsAndColumnsStayInPlaceWhileTheRestScrolls) {
    W w;
    ui::Grid g(w, QStringLiteral("MSFlexGrid1"), 32, 25, 1, 1);
    g.place(0, 0, 6000, 3000);
    g.setColWidth(0, 900);
    for (int c = 1; c < 25; ++c) g.setColWidth(c, 800);
    for (int r = 0; r < 32; ++r) g.setTextMatrix(r, 0, QStringLiteral("%1日").arg(r));
    for (int c = 0; c < 25; ++c) g.setTextMatrix(0, c, QStringLiteral("%1時").arg(c));
    w.widget()->show();
    QTableWidget* t = g.widget();
    t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
    t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(g.TextMatrix(0, 24), QStringLiteral("24時"));
    EXPECT_EQ(g.ColWidth(0), 900);
    // The view on top at a place of the table, and what it shows there.
    auto viewAt = [&](QPoint p) -> QAbstractItemView* {
        for (auto* v : t->findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly))
            if (v->isVisible() && v->geometry().contains(p)) return v;
        return t;
    };
    auto shownAt = [&](QPoint p) {
        QAbstractItemView* v = viewAt(p);
        return v->indexAt(v->viewport()->mapFrom(t, p)).data().toString();
    };
    const QRect last = t->visualRect(t->model()->index(31, 24));
    const QPoint lastAt = t->viewport()->mapTo(t, last.center());
    EXPECT_TRUE(t->viewport()->rect().contains(last.center()));
    EXPECT_EQ(shownAt(QPoint(lastAt.x(), t->frameWidth() + 3)), QStringLiteral("24時"));
    EXPECT_EQ(shownAt(QPoint(t->frameWidth() + 3, lastAt.y())), QStringLiteral("31日"));
    EXPECT_EQ(shownAt(QPoint(t->frameWidth() + 3, t->frameWidth() + 3)), QStringLiteral("0時"));
    // Fixed cells are readable through accessibility as the operator reads them.
    QAbstractItemView* heading = viewAt(QPoint(lastAt.x(), t->frameWidth() + 3));
    EXPECT_NE(heading, t);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(heading);
    ASSERT_NE(a, nullptr);
    bool found = false;
    for (int i = 0; i < a->childCount() && !found; ++i)
        found = a->child(i) && a->child(i)->text(QAccessible::Name) == QStringLiteral("24時");
    EXPECT_TRUE(found);
    testkit::snap(w.widget(), QStringLiteral("grid_frozen"));
}

// With highlighting off the current cell keeps its own colour, and a text that
// just fits its cell is drawn whole, with no "…".
TEST(GridTest, CurrentCellKeepsItsColourAndTextsAreNeverElided) {
    W w;
    ui::Grid g(w, QStringLiteral("MSFlexGrid1"), 3, 4, 1, 1);
    g.place(0, 0, 3000, 1500);
    g.setHighLight(false);
    g.setColWidth(1, 27 * 15);
    g.setCellBackColorAt(1, 1, QColor(255, 0, 0));
    g.setTextMatrix(1, 1, QStringLiteral("AL1"));
    g.setColAlignment(1, ui::Align::Center);
    w.widget()->show();
    g.widget()->setFocus();
    const QImage shot = g.widget()->grab().toImage();
    const QRect cell = g.widget()
                           ->visualRect(g.widget()->model()->index(1, 1))
                           .translated(g.widget()->viewport()->mapTo(g.widget(), QPoint(0, 0)));
    auto count = [&](const QImage& img, QRect area, int* dark) {
        int red = 0;
        *dark = 0;
        for (int y = area.top() + 2; y < area.bottom() - 1; ++y)
            for (int x = area.left() + 2; x < area.right() - 1; ++x) {
                const QColor px = img.pixelColor(x, y);
                if (px == QColor(255, 0, 0)) ++red;
                if (px.lightness() < 100) ++(*dark);
            }
        return red;
    };
    int dark = 0;
    const int red = count(shot, cell, &dark);
    EXPECT_GT(red, (cell.width() - 4) * (cell.height() - 4) / 2);  // its own colour, not grey
    // The whole of "AL1" as the font draws it, not "A…".
    QImage whole(cell.size(), QImage::Format_RGB32);
    whole.fill(QColor(255, 0, 0));
    {
        QPainter p(&whole);
        p.setFont(g.widget()->font());
        p.setPen(Qt::black);
        p.drawText(QRect(QPoint(0, 0), cell.size()), Qt::AlignCenter, QStringLiteral("AL1"));
    }
    int wholeDark = 0;
    count(whole, QRect(QPoint(0, 0), cell.size()), &wholeDark);
    EXPECT_NEAR(dark, wholeDark, wholeDark / 5);
    testkit::snap(w.widget(), QStringLiteral("grid_current"));
}

// Heading rows follow the fixed alignment, every other cell (the labels of a
// fixed column too) the column's alignment; general leaves the choice to the text.
TEST(GridTest, HeadingsTakeTheFixedAlignmentAndLabelsTheColumns) {
    W w;
    ui::Grid g(w, QStringLiteral("MSFlexGrid1"), 4, 3, 1, 1);
    g.setColAlignment(0, ui::Align::LeftBottom);
    g.setFixedAlignment(0, ui::Align::Center);
    g.setColAlignment(1, ui::Align::Center);
    auto align = [&](int r, int c) { return g.widget()->item(r, c)->data(Qt::TextAlignmentRole); };
    EXPECT_EQ(align(0, 0).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(align(2, 0).toInt(), int(Qt::AlignLeft | Qt::AlignBottom));
    EXPECT_EQ(align(3, 1).toInt(), int(Qt::AlignCenter));
    EXPECT_FALSE(align(0, 1).isValid());  // no fixed alignment: general
    EXPECT_FALSE(align(1, 2).isValid());
}

}  // namespace
