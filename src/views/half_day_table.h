#pragma once
// The table of the day views: an hour row and two half-hour rows for the
// morning, the same for the afternoon; record n of a day fills one cell.
#include <QColor>

namespace ui {
class Grid;
}

namespace views {

// Titles of column 0 and the morning's hour labels 0_h to 11_h in row 0.
void layoutHalfDayTable(ui::Grid& grid);
// Half-hour cells emptied in the grid's own colour, the afternoon's hour row
// (row 3) labelled 12_h to 23_h in `hourRow`.
void clearHalfDayTable(ui::Grid& grid, const QColor& back, const QColor& hourRow);

// The cell of the n-th record of a day (from 0): rows 1 and 2 before noon,
// 4 and 5 after, a column an hour.
struct HalfDayCell {
    int row, col;
};
HalfDayCell halfDayCell(int n);

}  // namespace views
