#pragma once
// Form28: the five maximum channel counts (MAX_CH.TXT), read with "E101CHR",
// written with "E101CHW". The counts in memory change at Load_MAX_CH only.
#include "settings_ac/services.h"

namespace settings_other {

class Form28 : public settings_ac::SettingsWindow {
public:
    static constexpr int Number = 28;
    explicit Form28(core::App& app);

    ui::ComboBox Combo2;  // group chooser: no handler, the counts are not per group
    ui::CommandButton Command2;  // 読取
    ui::CommandButton Command1;  // 書込
    ui::TextBox Text1, Text2, Text3, Text4, Text5;
    ui::StatusBar StatusBar1;

    void Command2_Click();
    void Command1_Click();
    // "MAX_CH": the counts Load_MAX_CH has set; "CH": the file a reply has
    // just written, while the counts in memory stay.
    void refresh(std::string_view what) override;

protected:
    void load() override;

private:
    settings_ac::BoxColumn boxes_;
};

}  // namespace settings_other
