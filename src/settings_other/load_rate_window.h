#pragma once
// Form48: the control rate of each load of a block at normal operation and
// the three alarm levels, one LOAD_CONT<b>.TXT a block, read with "LCR" and
// written with "LCW". Codes: 休止 00, 連続 99, otherwise the percentage.
#include "settings_other/load_block_window.h"

namespace settings_other {

class Form48 : public LoadBlockWindow {
public:
    static constexpr int Number = 48;
    explicit Form48(core::App& app);

    ui::CommandButton Command2;  // 読取
    ui::CommandButton Command1;  // 書込
    ui::ListBox List1;           // value list
    ui::Label Label1;            // status line

    void Command1_Click();
    void Command2_Click();
};

}  // namespace settings_other
