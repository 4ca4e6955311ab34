/*
 * Builds and checks the seven-character boundary cells. pickedBandText replaces one half of a cell
 * and keeps the other, and bandDigits later accepts only a finished cell and reduces it to four
 * digits.
 */
#include "settings_ac/band_cells.h"

#include "core/text.h"
#include "ui/grid.h"

namespace settings_ac {

using core::mid;

const BandCellForm kMonthDay{QStringLiteral("月"), QStringLiteral("日"), 12, 31,
                             QStringLiteral("MM月 DD日 (月 00-12, 日 00-31)")};
const BandCellForm kHourMinute{QStringLiteral("時"), QStringLiteral("分"), 23, 59,
                               QStringLiteral("HH時 MM分 (時 00-23, 分 00-59)")};

QString pickedBandText(const QString& current, BandPart part, const QString& item, const BandCellForm& form) {
    // mid counts from 1. Picking 04 as the month on "03月 15日" keeps characters 5 to 7 and gives
    // "04月 15日"; on an empty cell it gives just "04月 ", which bandDigits refuses.
    if (part == BandPart::First) return item + form.firstUnit + u' ' + mid(current, 5, 3);
    return mid(current, 1, 4) + item + form.secondUnit;
}

void pickIntoSelection(ui::Grid& grid, BandPart part, const QString& item, const BandCellForm& form) {
    grid.fillSelection(pickedBandText(grid.Text(), part, item, form));
}

std::optional<QString> bandDigits(const QString& cell, const BandCellForm& form) {
    if (cell.size() != 7 || mid(cell, 3, 2) != form.firstUnit + u' ' || mid(cell, 7, 1) != form.secondUnit)
        return std::nullopt;
    const QString first = mid(cell, 1, 2), second = mid(cell, 5, 2);
    if (!core::isDigits(first, 2) || !core::isDigits(second, 2)) return std::nullopt;
    // Each part is checked alone and zero passes, so "00月 00日" gives 0000.
    if (first.toInt() > form.firstMax || second.toInt() > form.secondMax) return std::nullopt;
    return first + second;
}

}  // namespace settings_ac
