#pragma once
// The temperature choice window: which air-conditioner channel's sensor the
// main window shows, or none.
#include "core/status_mirror.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace core {
class App;
}

namespace mainwin {

class Form37 : public ui::Window {
public:
    static constexpr int Number = 37;
    explicit Form37(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;

    core::App& app;
    ui::Label Label3;
    ui::ListBox List3;  // "OFF", "CH_01" .. "CH_89"
    ui::Label Label2, Label1;
    ui::ComboBox Combo2;
    ui::CommandButton Command2;  // 設定
    ui::Label Label4;
    core::StatusMirror mirror;  // Timer1

    void List3_Click();
    void Command2_Click();
};

}  // namespace mainwin
