// Season and time band cells built from two lists, and what a whole cell sends.
#include "settings_ac/band_cells.h"

#include <gtest/gtest.h>

#include "support/test_app.h"
#include "ui/grid.h"
#include "ui/window.h"

namespace {

using settings_ac::BandPart;
using settings_ac::kHourMinute;
using settings_ac::kMonthDay;

// One pick on a two by two block of cells: the texts before, the selection, the chosen list entry
// and the texts expected afterwards.
struct PickCase {
    const char* name;
    const settings_ac::BandCellForm* form;
    std::vector<const char*> before;  // cells (1,1) (1,2) (2,1) (2,2)
    // The first pair is the current cell, which supplies the part to keep. The second pair is the
    // opposite corner and may lie to the left of it or above.
    int r1, c1, r2, c2;               // selection, current cell first
    BandPart part;
    const char* item;
    std::vector<const char*> after;
};

// A bare window to carry the grid. Three rows and columns leave row 0 and column 0 as headers
// around the four cells under test.
class Window : public ui::Window {
public:
    Window() : ui::Window(0, "band"), grid(*this, "grid", 3, 3) {}
    ui::Grid grid;
};

TEST(BandCells, PicksBuildFromTheCurrentCellIntoEverySelectedCell) {
    // clang-format off
    const PickCase cases[] = {
        {"month keeps the day", &kMonthDay, {"04月 01日", "", "", ""}, 1, 1, 1, 1, BandPart::First, "10",
         {"10月 01日", "", "", ""}},
        {"day keeps the month", &kMonthDay, {"10月 01日", "", "", ""}, 1, 1, 1, 1, BandPart::Second, "15",
         {"10月 15日", "", "", ""}},
        {"month on an empty cell", &kMonthDay, {"", "", "", ""}, 1, 1, 1, 1, BandPart::First, "10",
         {"10月 ", "", "", ""}},
        {"day on a month-only cell", &kMonthDay, {"10月 ", "", "", ""}, 1, 1, 1, 1, BandPart::Second, "15",
         {"10月 15日", "", "", ""}},
        {"day first", &kMonthDay, {"", "", "", ""}, 1, 1, 1, 1, BandPart::Second, "15",
         {"15日", "", "", ""}},
        {"month on a day-only cell drops the day", &kMonthDay, {"15日", "", "", ""}, 1, 1, 1, 1, BandPart::First, "10",
         {"10月 ", "", "", ""}},
        {"month over two cells copies the current day", &kMonthDay, {"", "", "04月 01日", "09月 30日"}, 2, 1, 2, 2,
         BandPart::First, "06", {"", "", "06月 01日", "06月 01日"}},
        {"selection dragged right to left", &kMonthDay, {"", "", "04月 01日", "09月 30日"}, 2, 2, 2, 1,
         BandPart::Second, "20", {"", "", "09月 20日", "09月 20日"}},
        {"hour keeps the minute", &kHourMinute, {"08時 30分", "", "", ""}, 1, 1, 1, 1, BandPart::First, "17",
         {"17時 30分", "", "", ""}},
        {"minute keeps the hour", &kHourMinute, {"17時 30分", "", "", ""}, 1, 1, 1, 1, BandPart::Second, "59",
         {"17時 59分", "", "", ""}},
        {"hour on an empty cell", &kHourMinute, {"", "", "", ""}, 1, 1, 1, 1, BandPart::First, "08",
         {"08時 ", "", "", ""}},
        {"minute first, then the hour drops it", &kHourMinute, {"30分", "", "", ""}, 1, 1, 1, 1, BandPart::First, "08",
         {"08時 ", "", "", ""}},
        {"minute over four cells", &kHourMinute, {"08時 00分", "", "", "23時 59分"}, 1, 1, 2, 2, BandPart::Second, "29",
         {"08時 29分", "08時 29分", "08時 29分", "08時 29分"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The case name is added to each failure below, which otherwise could not be told apart
        // inside the loop.
        SCOPED_TRACE(c.name);
        // Each case gets a new window, so no text or selection is carried over from the one
        // before.
        Window w;
        // Turns the list position into a cell, row by row: i = 2 gives row 1 + 1 = 2 and column 1
        // + 0 = 1.
        for (int i = 0; i < 4; ++i) w.grid.setTextMatrix(1 + i / 2, 1 + i % 2, QString::fromUtf8(c.before[i]));
        // Order matters here. In the right to left case the current cell is (2,2) with "09月 30日",
        // so picking day 20 writes "09月 20日" into both cells and the 04 of (2,1) is lost.
        w.grid.select(c.r1, c.c1, c.r2, c.c2);
        // The kept part is read from the current cell once and the result goes into each selected
        // cell. Replacing the first part keeps the second only if the cell held both, so "15日"
        // with month 10 becomes "10月 ".
        settings_ac::pickIntoSelection(w.grid, c.part, QString::fromUtf8(c.item), *c.form);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w.grid.TextMatrix(1 + i / 2, 1 + i % 2), QString::fromUtf8(c.after[i])) << "cell " << i;
        // The header cells next to the selection must stay empty.
        EXPECT_EQ(w.grid.TextMatrix(0, 1), QString());
        EXPECT_EQ(w.grid.TextMatrix(1, 0), QString());
    }
}

// Each part is checked against its own range and the text against the exact layout. There is no
// calendar check, so "02月 31日" gives 0231, while month 13 or minute 60 is refused.
TEST(BandCells, OnlyWholeCellsInRangeGiveTheirDigits) {
    struct Case {
        const settings_ac::BandCellForm* form;
        const char* cell;
        const char* digits;  // nullptr: refused
    };
    // Several refused texts have the right length but the wrong form: the blank in another place,
    // the other form's units, or full-width digits.
    const Case cases[] = {
        {&kMonthDay, "04月 01日", "0401"},
        {&kMonthDay, "02月 31日", "0231"},
        {&kMonthDay, "00月 00日", "0000"},
        {&kMonthDay, "12月 31日", "1231"},
        {&kMonthDay, "13月 01日", nullptr},
        {&kMonthDay, "01月 32日", nullptr},
        {&kMonthDay, "10月 ", nullptr},
        {&kMonthDay, "15日", nullptr},
        {&kMonthDay, "", nullptr},
        {&kMonthDay, "04時 01分", nullptr},
        {&kMonthDay, "04月01日 ", nullptr},
        {&kMonthDay, "4月 01日 ", nullptr},
        {&kHourMinute, "23時 59分", "2359"},
        {&kHourMinute, "00時 00分", "0000"},
        {&kHourMinute, "24時 00分", nullptr},
        {&kHourMinute, "08時 60分", nullptr},
        {&kHourMinute, "08時 ", nullptr},
        {&kHourMinute, "０８時 ００分", nullptr},
    };
    for (const auto& c : cases) {
        const auto got = settings_ac::bandDigits(QString::fromUtf8(c.cell), *c.form);
        // value_or puts a readable word into the failure message when a text that should pass was
        // refused. The optional is never read while empty.
        if (c.digits)
            EXPECT_EQ(got.value_or("refused"), QString::fromLatin1(c.digits)) << c.cell;
        else
            EXPECT_FALSE(got.has_value()) << c.cell;
    }
}

}  // namespace
