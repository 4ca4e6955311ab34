/*
 * Writes the labels of the half-day grid and empties its cells between days. The titles and
 * morning hours survive a clear, which starts at row 1, column 1.
 */
#include "views/half_day_table.h"

#include "ui/grid.h"

namespace views {

void layHalfDayTable(ui::Grid& grid) {
    const char* titles[] = {"時間", "午前前半", "午前後半", "時間", "午後前半", "午後後半"};
    for (int r = 0; r < 6; ++r) grid.setTextMatrix(r, 0, QString::fromUtf8(titles[r]));
    for (int c = 1; c <= 12; ++c) grid.setTextMatrix(0, c, QStringLiteral("%1_h").arg(c - 1));
}

void clearHalfDayTable(ui::Grid& grid, const QColor& hourRow) {
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 12; ++c) {
            // Row 3 is a header inside the data area: column 1 becomes 12_h, column 12 becomes
            // 23_h.
            if (r == 3) {
                grid.setTextMatrix(r, c, QStringLiteral("%1_h").arg(c + 11));
                grid.setCellBackColorAt(r, c, hourRow);
            } else {
                grid.setTextMatrix(r, c, QString());
                grid.resetCellBackColorAt(r, c);
            }
        }
    }
}

}  // namespace views
