#pragma once
// Form38: the weekday control rates of a block of eight channels: 制御率_1,
// 制御率_2 and 警報制御, in the weekday table where 00 and 99 are
// percentages. WEEK_CONT<b>.TXT (fields at characters 1, 7 and 13), "HCR" /
// "HCW" (the pairs of the rows, then the eight 警報制御 codes).
#include "settings_ac/rate_block_window.h"

namespace settings_ac {

class Form38 : public RateBlockWindow {
public:
    static constexpr int Number = 38;
    explicit Form38(core::App& app);

    ui::Label Label1;  // "制御率", over the value list
    ui::StatusBar StatusBar1;
};

}  // namespace settings_ac
