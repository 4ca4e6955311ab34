#include "views/half_day_table.h"

#include "ui/grid.h"

namespace views {

void layoutHalfDayTable(ui::Grid& grid) {
    const char* titles[] = {"時間", "午前前半", "午前後半", "時間", "午後前半", "午後後半"};
    for (int r = 0; r < 6; ++r) grid.setTextMatrix(r, 0, QString::fromUtf8(titles[r]));
    for (int c = 1; c <= 12; ++c) grid.setTextMatrix(0, c, QStringLiteral("%1_h").arg(c - 1));
}

void clearHalfDayTable(ui::Grid& grid, const QColor& back, const QColor& hourRow) {
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 12; ++c) {
            grid.setTextMatrix(r, c, QString());
            grid.setCellBackColorAt(r, c, r == 3 ? hourRow : back);
        }
    }
    for (int c = 1; c <= 12; ++c) grid.setTextMatrix(3, c, QStringLiteral("%1_h").arg(c + 11));
}

HalfDayCell halfDayCell(int n) {
    const int half = n < 24 ? n : n - 24;
    return {(n < 24 ? 1 : 4) + half % 2, half / 2 + 1};
}

}  // namespace views
