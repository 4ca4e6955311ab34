/*
 * Turns the rate cells of a grid into the two forms a write needs: TAB-joined lines in row order,
 * and a string of codes in the order listed in RateCells. cellsByRow and cellsByColumn build such
 * an order, and rateCodes walks it.
 */
#include "settings_ac/rate_cells.h"

#include "core/rate_code.h"
#include "core/text.h"
#include "settings_ac/settings_frame.h"
#include "ui/grid.h"

namespace settings_ac {

CellOrder cellsByRow(int firstRow, int lastRow, int firstCol, int lastCol) {
    CellOrder out;
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstCol; c <= lastCol; ++c) out.emplace_back(r, c);
    return out;
}

// Rows 1 to 2 and columns 2 to 3 give (1,2), (2,2), (1,3), (2,3), where cellsByRow gives (1,2),
// (1,3), (2,2), (2,3).
CellOrder cellsByColumn(int firstRow, int lastRow, int firstCol, int lastCol) {
    CellOrder out;
    for (int c = firstCol; c <= lastCol; ++c)
        for (int r = firstRow; r <= lastRow; ++r) out.emplace_back(r, c);
    return out;
}

QStringList rateLines(const ui::Grid& grid, const RateCells& cells) {
    QStringList out;
    for (int r = cells.firstRow; r <= cells.lastRow; ++r) {
        QStringList row;
        for (int c = cells.firstCol; c <= cells.lastCol; ++c) row << grid.TextMatrix(r, c);
        out << row.join(u'\t');
    }
    return out;
}

std::optional<QString> loadRateCode(const QString& text) {
    if (text == QStringLiteral("休止")) return QStringLiteral("00");
    if (text == QStringLiteral("連続")) return QStringLiteral("99");
    // The two words are handled above because they have no leading digits. "45 _%" gives "45"; "5
    // _%" gives nothing, as its second character is a space.
    const QString code = text.left(2);
    if (!core::isDigits(code, 2)) return std::nullopt;
    return code;
}

std::optional<QString> rateCodes(core::App& app, const ui::Grid& grid, const RateCells& cells) {
    QString codes;
    for (const auto& [r, c] : cells.order) {
        const QString text = grid.TextMatrix(r, c);
        const auto code = cells.encode ? cells.encode(text) : core::encodeContRate(text);
        // The width counts the characters of the cell text, not of the code: with a width of 5,
        // "10 _%" fits and "休止" is refused whatever its code.
        if (!code || (cells.width > 0 && text.size() != cells.width)) {
            refuse(app, cellName(grid, r, c), QStringLiteral("一覧の制御率"));
            return std::nullopt;
        }
        codes += *code;
    }
    return codes;
}

}  // namespace settings_ac
