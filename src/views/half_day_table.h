#pragma once
// The half-day table of the day views: 6 rows by 13 columns, the morning's
// hours in the fixed row, the afternoon's in row 3, and each half hour of the
// day in its own cell (first and second half of an hour one above the other).
#include <QColor>

namespace ui {
class Grid;
}

namespace views {

// Row and column of half hour n of the day (0 is 00:00 to 00:30, 47 the last).
struct HalfDayCell {
    int row, col;
};
constexpr HalfDayCell halfDayCell(int n) {
    const int half = n < 24 ? n : n - 24;
    return {(n < 24 ? 1 : 4) + half % 2, half / 2 + 1};
}

// Column 0's titles and the morning hours "0_h" .. "11_h" in row 0.
void layHalfDayTable(ui::Grid& grid);
// Rows 1-5 emptied back to the grid's cell colour, and row 3 the hours
// "12_h" .. "23_h" on `hourRow`.
void clearHalfDayTable(ui::Grid& grid, const QColor& hourRow);

}  // namespace views
