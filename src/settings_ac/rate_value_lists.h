#pragma once
// The value lists of the three control-rate windows. A pick is the only way
// the operator changes a rate cell, so these are the texts a cell can hold
// besides what a local file brings in.
#include <QStringList>

namespace ui {
class Grid;
class ListBox;
}  // namespace ui

namespace settings_ac {

enum class RateList {
    Control,     // Form7: "休止", "連続", "10 _%".."59 _%", the times (94)
    ForcedStop,  // Form8: "休止", "連続", "02 _%".."59 _%", the times (102)
    Weekday,     // Form38: "00 _%", "99 _%", "10 _%".."59 _%", the times (94)
    Load,        // Form48: "休止", "10 _%".."80 _%" (72); no continuous, no times
};

QStringList rateValueList(RateList which);

// Fills List1 with the list; a pick writes the item into every selected cell.
void fillRateList(ui::ListBox& list, ui::Grid& grid, RateList which);

}  // namespace settings_ac
