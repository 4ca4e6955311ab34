// The settings grids under a real pointer, as the operator sees them drawn:
// where the focus frame stands after a drag, and which cells the selection
// colour fills.
#include <gtest/gtest.h>

#include <QTableWidget>

#include "settings_ac/alarm_onoff_window.h"
#include "settings_ac/control_onoff_window.h"
#include "settings_ac/forced_stop_rate_window.h"
#include "settings_other/power_register_window.h"
#include "support/pointer.h"
#include "support/settings_windows.h"

namespace {

// The grid's viewport as drawn, and the rect of a cell in it.
struct Drawn {
    explicit Drawn(ui::Grid& g) : t(g.widget()), img(g.widget()->viewport()->grab().toImage()) {}
    QRect cell(int r, int c) const { return t->visualRect(t->model()->index(r, c)); }
    // Pixels of a colour inside the cell, its border left out.
    int inside(int r, int c, const QColor& colour) const {
        const QRect k = cell(r, c).adjusted(2, 2, -2, -2);
        int n = 0;
        for (int y = k.top(); y <= k.bottom(); ++y)
            for (int x = k.left(); x <= k.right(); ++x) n += img.pixelColor(x, y) == colour;
        return n;
    }
    int area(int r, int c) const {
        const QRect k = cell(r, c).adjusted(2, 2, -2, -2);
        return k.width() * k.height();
    }
    // Dark pixels that are not the selection colour: text drawn in black.
    int text(int r, int c) const {
        const QRect k = cell(r, c).adjusted(2, 2, -2, -2);
        int n = 0;
        for (int y = k.top(); y <= k.bottom(); ++y)
            for (int x = k.left(); x <= k.right(); ++x) {
                const QColor px = img.pixelColor(x, y);
                n += px.lightness() < 100 && px.blue() < 100;
            }
        return n;
    }
    // Pixels of the cell's outermost ring that differ from its own colour:
    // the dotted focus frame, when there is one.
    int frame(int r, int c, const QColor& own) const {
        const QRect k = cell(r, c);
        int n = 0;
        for (int x = k.left() + 2; x < k.right() - 1; ++x)
            n += (img.pixelColor(x, k.top()) != own) + (img.pixelColor(x, k.bottom()) != own);
        return n;
    }
    QTableWidget* t;
    QImage img;
};

class GridPointerTest : public testkit::SettingsWindowTest {};

// Dragging over the power register from row 2 to row 4: the edit box holds
// row 2's name, and the focus frame stands on row 2, not where the pointer let go.
TEST_F(GridPointerTest, AfterADragTheFocusFrameStandsWhereTheSelectionGrewFrom) {
    auto* w = openWindow<settings_other::Form39>("mnuZR2_CH");
    ASSERT_NE(w, nullptr);
    ui::Grid& g = w->MSFlexGrid1;
    for (int r = 1; r <= 10; ++r) g.setTextMatrix(r, 1, QStringLiteral("電力計%1").arg(r));
    QApplication::setActiveWindow(w->widget());
    testkit::dragCells(g.widget(), 2, 1, 4, 1);
    EXPECT_EQ(w->Text1.Text(), QStringLiteral("電力計2"));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.RowSel(), 4);
    // The click gave the focus to the edit box; back on the grid, the frame shows.
    g.widget()->setFocus();
    const Drawn d(g);
    testkit::snap(w->widget(), QStringLiteral("grid_drag_focus"));
    const QColor sel(0, 0, 128);
    for (int r = 2; r <= 4; ++r) EXPECT_GT(d.inside(r, 1, sel), d.area(r, 1) / 2) << r;
    EXPECT_GT(d.frame(2, 1, sel), 4);
    EXPECT_EQ(d.frame(4, 1, sel), 0);
}

// With highlighting on, a lone current cell keeps its own colour (the tint
// of its column, or white under a black "ＯＮ"); only a selection of more
// than one cell is filled with the selection colour.
TEST_F(GridPointerTest, ALoneCurrentCellKeepsItsColourAndARangeIsFilled) {
    t.writeRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\CONTOFF1.TXT"), "11111111\r\n");
    struct Case {
        const char* item;
        int number;
        QColor own;  // of column 2
    };
    const Case cases[] = {{"Toolbar1:4", 21, QColor(100, 255, 200)},  // alarm control ON/OFF
                          {"Toolbar1:5", 8, QColor(100, 255, 200)},   // forced-stop rates
                          {"Toolbar1:2", 20, QColor(255, 255, 255)}};  // control ON/OFF
    const QColor sel(0, 0, 128);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.number);
        choose(k.item);
        ui::Window* w = app().forms.byNumber(k.number);
        ASSERT_NE(w, nullptr);
        auto* block = dynamic_cast<settings_ac::BlockWindow*>(w);
        ASSERT_NE(block, nullptr);
        ui::Grid* g = &block->MSFlexGrid1;
        QApplication::setActiveWindow(w->widget());
        g->widget()->setFocus();
        ASSERT_EQ(g->Row(), 1);
        ASSERT_EQ(g->Col(), 2);
        {
            const Drawn d(*g);
            EXPECT_GT(d.inside(1, 2, k.own), d.area(1, 2) / 2);
            EXPECT_EQ(d.inside(1, 2, sel), 0);
            EXPECT_GT(d.frame(1, 2, k.own), 4);  // the focus frame alone marks it
        }
        if (k.number == 20) {
            EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("ＯＮ"));
            EXPECT_GT(Drawn(*g).text(1, 2), 10);  // drawn dark on white
        }
        // A click on another cell of the column: that cell alone, in its own colour.
        testkit::dragCells(g->widget(), 3, 2, 3, 2);
        {
            const Drawn d(*g);
            EXPECT_GT(d.inside(3, 2, k.own), d.area(3, 2) / 2);
            EXPECT_EQ(d.inside(3, 2, sel), 0);
            EXPECT_GT(d.frame(3, 2, k.own), 4);
            EXPECT_GT(d.inside(1, 2, k.own), d.area(1, 2) / 2);
            EXPECT_EQ(d.frame(1, 2, k.own), 0);
        }
        // A drag over two rows: both filled, the row below not.
        testkit::dragCells(g->widget(), 1, 2, 2, 2);
        {
            const Drawn d(*g);
            for (int r = 1; r <= 2; ++r) EXPECT_GT(d.inside(r, 2, sel), d.area(r, 2) / 2) << r;
            EXPECT_EQ(d.inside(3, 2, sel), 0);
        }
        testkit::snap(w->widget(), QStringLiteral("grid_lone_cell_%1").arg(k.number));
    }
}

}  // namespace
