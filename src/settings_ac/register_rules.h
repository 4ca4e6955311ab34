#pragma once
// What the register button makes of the cells of a name register before it
// stores them: the SKIP flag, the correction value, the fan current and the
// control number. The power and load registers take the same rules.
#include <QString>
#include <optional>

namespace settings_ac {

// "1" or "0": the cell read as a whole number; anything else gives "0".
QString skipFlag(const QString& cell);
// The cell as typed when its leading number lies between 200 and 2900
// (both excluded), else "1000".
QString correctionValue(const QString& cell);
// A number followed by "_A": "" -> "0_A", "12" -> "12_A", "12_A" stays,
// "_A" (nothing in front) -> "0_A".
QString fanCurrent(const QString& cell);
// The two digits a control number travels as: "" -> "00", "7" -> "07";
// nothing when the cell is no number from 0 to 99.
std::optional<QString> controlNumber(const QString& cell);

}  // namespace settings_ac
