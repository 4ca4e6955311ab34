#pragma once
// The rate cells of a rate window as its write stores and sends them: the
// file lines (each row's cells joined by TABs) and the two-digit codes in the
// order of the write command. Every code comes from core::encodeContRate.
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace core {
class App;
}
namespace ui {
class Grid;
}

namespace settings_ac {

using CellOrder = std::vector<std::pair<int, int>>;  // (row, column)

// Row by row, left to right / column by column, top to bottom.
CellOrder cellsByRow(int firstRow, int lastRow, int firstCol, int lastCol);
CellOrder cellsByColumn(int firstRow, int lastRow, int firstCol, int lastCol);

struct RateCells {
    int firstRow, lastRow, firstCol, lastCol;  // the rate cells
    CellOrder order;                           // their codes in the command
    // Characters every cell must have (the weekday file reads by position);
    // 0 for any.
    int width = 0;
    // A cell's code; nullptr is core::encodeContRate. The load rates have a
    // rule of their own (loadRateCode).
    std::optional<QString> (*encode)(const QString& text) = nullptr;
};

// The load rates' code: "休止" 00, "連続" 99, otherwise the cell's first two
// characters when they are digits (the percentage itself); nothing else.
std::optional<QString> loadRateCode(const QString& text);

// One line a row: the row's rate cells joined by TABs.
QStringList rateLines(const ui::Grid& grid, const RateCells& cells);

// The codes in the command's order, or nothing: a cell without a code (empty
// after a missing file, a text no list offers) would shorten the frame and
// shift every later rate, so the first such cell is refused by name.
std::optional<QString> rateCodes(core::App& app, const ui::Grid& grid, const RateCells& cells);

}  // namespace settings_ac
