// The settings grids under a real pointer, as the operator sees them drawn:
// where the focus frame stands after a drag, and which cells the selection
// colour fills.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableWidget>

#include "settings_ac/alarm_onoff_window.h"
#include "settings_ac/control_onoff_window.h"
#include "settings_ac/forced_stop_rate_window.h"
#include "settings_other/power_register_window.h"
#include "support/drawn_grid.h"
#include "support/pointer.h"
#include "support/settings_windows.h"

namespace {

using Drawn = testkit::DrawnGrid;

class GridPointerTest : public testkit::SettingsWindowTest {
protected:
    // The power register open and active, its names column filled.
    settings_other::Form39* openPowerRegister() {
        auto* w = openWindow<settings_other::Form39>("mnuZR2_CH");
        if (!w) return nullptr;
        for (int r = 1; r <= 10; ++r) w->MSFlexGrid1.setTextMatrix(r, 1, QStringLiteral("電力計%1").arg(r));
        QApplication::setActiveWindow(w->widget());
        return w;
    }
};

// Dragging over the power register from row 2 to row 4: the edit box holds
// row 2's name, and the focus frame stands on row 2, not where the pointer let go.
TEST_F(GridPointerTest, AfterADragTheFocusFrameStandsWhereTheSelectionGrewFrom) {
    auto* w = openPowerRegister();
    ASSERT_NE(w, nullptr);
    ui::Grid& g = w->MSFlexGrid1;
    testkit::dragCells(g.widget(), 2, 1, 4, 1);
    EXPECT_EQ(w->Text1.Text(), QStringLiteral("電力計2"));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.RowSel(), 4);
    // The click gave the focus to the edit box; back on the grid, the frame shows.
    g.widget()->setFocus();
    const Drawn d(g.widget());
    testkit::snap(w->widget(), QStringLiteral("grid_drag_focus"));
    const QColor sel(0, 0, 128);
    for (int r = 2; r <= 4; ++r) EXPECT_GT(d.inside(r, 1, sel), d.area(r, 1) / 2) << r;
    EXPECT_GT(d.frame(2, 1, sel), 4);
    EXPECT_EQ(d.frame(4, 1, sel), 0);
}

// A click on the power register gives the keyboard to the edit box; the cell
// the box edits stays framed while the window is active, and a drag's range is
// filled with its Row/Col framed. Another window active: no frame.
TEST_F(GridPointerTest, TheCellTheEditBoxEditsStaysFramedWhileTheBoxHasTheFocus) {
    auto* w = openPowerRegister();
    ASSERT_NE(w, nullptr);
    ui::Grid& g = w->MSFlexGrid1;
    const QColor own(255, 255, 255), sel(0, 0, 128);
    testkit::dragCells(g.widget(), 3, 1, 3, 1);
    ASSERT_EQ(QApplication::focusWidget(), w->Text1.widget());
    EXPECT_EQ(w->Text1.Text(), QStringLiteral("電力計3"));
    {
        const Drawn d(g.widget());
        testkit::snap(w->widget(), QStringLiteral("grid_register_click"));
        EXPECT_GT(d.frame(3, 1, own), 4);
        EXPECT_EQ(d.frame(1, 1, own), 0);
        EXPECT_EQ(d.frame(4, 1, own), 0);
    }
    testkit::dragCells(g.widget(), 5, 1, 7, 1);
    ASSERT_EQ(QApplication::focusWidget(), w->Text1.widget());
    {
        const Drawn d(g.widget());
        testkit::snap(w->widget(), QStringLiteral("grid_register_drag"));
        EXPECT_GT(d.frame(5, 1, sel), 4);
        EXPECT_EQ(d.frame(7, 1, sel), 0);
        EXPECT_EQ(d.frame(3, 1, own), 0);
    }
    QApplication::setActiveWindow(app().form1()->widget());
    EXPECT_EQ(Drawn(g.widget()).frame(5, 1, sel), 0);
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
    const Case cases[] = {{"Toolbar1:4", 21, QColor(100, 255, 200)},   // alarm control ON/OFF
                          {"Toolbar1:5", 8, QColor(100, 255, 200)},    // forced-stop rates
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
            const Drawn d(g->widget());
            EXPECT_GT(d.inside(1, 2, k.own), d.area(1, 2) / 2);
            EXPECT_EQ(d.inside(1, 2, sel), 0);
            EXPECT_GT(d.frame(1, 2, k.own), 4);  // the focus frame alone marks it
        }
        if (k.number == 20) {
            EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("ＯＮ"));
            EXPECT_GT(Drawn(g->widget()).text(1, 2), 10);  // drawn dark on white
        }
        // A click on another cell of the column: that cell alone, in its own colour.
        testkit::dragCells(g->widget(), 3, 2, 3, 2);
        {
            const Drawn d(g->widget());
            EXPECT_GT(d.inside(3, 2, k.own), d.area(3, 2) / 2);
            EXPECT_EQ(d.inside(3, 2, sel), 0);
            EXPECT_GT(d.frame(3, 2, k.own), 4);
            EXPECT_GT(d.inside(1, 2, k.own), d.area(1, 2) / 2);
            EXPECT_EQ(d.frame(1, 2, k.own), 0);
        }
        // A drag over two rows: both filled, the row below not.
        testkit::dragCells(g->widget(), 1, 2, 2, 2);
        {
            const Drawn d(g->widget());
            for (int r = 1; r <= 2; ++r) EXPECT_GT(d.inside(r, 2, sel), d.area(r, 2) / 2) << r;
            EXPECT_EQ(d.inside(3, 2, sel), 0);
        }
        testkit::snap(w->widget(), QStringLiteral("grid_lone_cell_%1").arg(k.number));
    }
}

}  // namespace
