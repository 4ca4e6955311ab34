#pragma once
// Form34: the master unit's clock (the date globals the "D" frames set)
// beside the PC clock, refreshed every second; 設定 sends "JGOY" with the
// PC date and time as shown.
#include "settings_ac/services.h"

namespace settings_other {

class Form34 : public settings_ac::SettingsWindow {
public:
    static constexpr int Number = 34;
    explicit Form34(core::App& app);

    ui::Label Label3, Label2, Label4;  // master: heading, date, time
    ui::Label Label5, Label6, Label7;  // PC: heading, date, time
    ui::CommandButton Command1;        // 設定
    ui::Timer Timer1;

    void Command1_Click();
    void Timer1_Timer();

protected:
    void load() override;
    void unloaded() override;
};

}  // namespace settings_other
