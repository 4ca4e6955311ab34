#pragma once
// Form22: on which days of the week the weekday control of one channel runs
// (実行) or is released (解除); WEEK_ONOF<ch>.TXT, "HSR" / "HSW".
#include "settings_ac/channel_window.h"

namespace settings_ac {

class Form22 : public ChannelWindow {
public:
    static constexpr int Number = 22;
    explicit Form22(core::App& app);

    ui::ListBox& List2;          // channels
    ui::Label& Label2;           // channel and name
    ui::CommandButton Command5;  // 実行
    ui::CommandButton Command4;  // 解除
    ui::CommandButton Command1;  // 書込
    ui::CommandButton Command3;  // 読取
    ui::StatusBar StatusBar1;

    void Command1_Click();
    void Command3_Click();
};

}  // namespace settings_ac
