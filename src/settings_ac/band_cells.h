#pragma once
// Cells built from two lists: a season band boundary "MM月 DD日" and a time
// band boundary "HH時 MM分". The first list sets characters 1-4 (number,
// unit, blank), the second characters 5-7 (number, unit).
#include <QString>
#include <optional>

namespace ui {
class Grid;
}

namespace settings_ac {

struct BandCellForm {
    QString firstUnit;   // "月" / "時"
    QString secondUnit;  // "日" / "分"
    int firstMax;        // 12 / 23
    int secondMax;       // 31 / 59
    QString accepted;    // how a whole cell looks, for the refusal message
};

extern const BandCellForm kMonthDay;
extern const BandCellForm kHourMinute;

enum class BandPart { First, Second };

// The text a pick makes of the current cell's text: the other part of the
// current cell is kept as it stands (nothing when the cell is shorter).
QString pickedBandText(const QString& current, BandPart part, const QString& item, const BandCellForm& form);

// Builds the text from the grid's current cell and writes it into every
// selected cell, so a pick over several cells copies the current cell's
// other part into all of them.
void pickIntoSelection(ui::Grid& grid, BandPart part, const QString& item, const BandCellForm& form);

// The four digits a whole cell sends (characters 1-2 and 5-6); nothing when
// the cell is not a whole boundary with both numbers in range.
std::optional<QString> bandDigits(const QString& cell, const BandCellForm& form);

}  // namespace settings_ac
