#pragma once
// Form7: the control rates of one channel by season and time band: a first
// and a second control rate for each of the four bands of the four seasons.
// CONTROL<ch>.TXT, "CNR" / "CNW" (the two codes of each row in turn).
#include "core/settings_file_layouts.h"
#include "settings_ac/settings_frame.h"

namespace settings_ac {

class Form7 : public SettingsWindow, public core::SettingsView {
public:
    static constexpr int Number = 7;
    explicit Form7(core::App& app);

    ui::Grid MSFlexGrid1;
    ui::ListBox List2;  // channels
    ui::ListBox List1;  // rates
    ui::Label Label1;   // "制御率"
    ui::Label Label3;   // "CH 番号"
    ui::Label Label2;   // "CH_nn: " and the channel's name
    ui::Label Label4;   // status text
    ui::ComboBox Combo2;
    ui::CommandButton Command3;  // 読取
    ui::CommandButton Command1;  // 書込

    ui::Grid& settingsGrid() override { return MSFlexGrid1; }
    core::SettingsSelection shownSelection() const override;

    void List2_Click();
    void Command3_Click();
    void Command1_Click();

protected:
    void load() override;
};

}  // namespace settings_ac
