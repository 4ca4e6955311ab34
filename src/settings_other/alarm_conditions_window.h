#pragma once
// Form2: the master unit's alarm operating conditions (MOKUPWR.TXT), read
// with "MPR", written with "MPW", every write logged in HENKO.TXT.
#include "settings_ac/services.h"

namespace settings_other {

inline const QString kHenkoFile = QStringLiteral("C:\\ZRDMLOG\\RIREKI\\HENKO.TXT");

class Form2 : public settings_ac::SettingsWindow {
public:
    static constexpr int Number = 2;
    explicit Form2(core::App& app);

    ui::Label Label1;  // heading
    ui::TextBox Text8, Text2, Text3, Text4, Text5, Text6, Text7;
    ui::Label Label11, Label12;  // captions of the two switches
    ui::CommandButton Command3;  // LAN mode
    ui::CommandButton Command4;  // automatic log download
    ui::CommandButton Command2;  // 読取
    ui::CommandButton Command1;  // 書込
    ui::StatusBar StatusBar1;

    void Command2_Click();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    // Load_MOKUPWR has set the globals: boxes and switch captions follow.
    void refresh(std::string_view what) override;

protected:
    void load() override;

private:
    settings_ac::BoxColumn boxes_;
};

}  // namespace settings_other
