#pragma once
// Form35: the upper and lower control temperature of each season band of one
// channel; TEMP<ch>.TXT, "TMR" / "TMW". The "TM" reply fills the grid only:
// its values reach the file when the operator writes them.
#include "settings_ac/channel_window.h"

namespace settings_ac {

class Form35 : public ChannelWindow {
public:
    static constexpr int Number = 35;
    explicit Form35(core::App& app);

    ui::ListBox& List2;          // channels CH_01..CH_64
    ui::Label& Label2;           // channel and name
    ui::ListBox List1;           // the temperatures
    ui::Label Label3;            // 子機 番号
    ui::Label Label1;            // 制御温度
    ui::CommandButton Command3;  // 読取
    ui::CommandButton Command1;  // 書込
    ui::Label Label4;            // status line

    void Command3_Click();
    void Command1_Click();
};

// Fills the open Form35 from the TEMP file of Grp_No and Sel_CH.
void Load_TEMP_Range(core::App& app);
// The "TM" reply in Rcv_Buf into the open Form35's grid; Rcv_Buf is cleared.
void Rcv_E101_TM(core::App& app);

}  // namespace settings_ac
