#pragma once
// The link set-up window: the PC's port, the PC link speed and the master
// unit's bus speed; tells the master unit, stores the choices, reopens the port.
#include "core/status_mirror.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace core {
class App;
}

namespace mainwin {

class Form3 : public ui::Window {
public:
    static constexpr int Number = 3;
    explicit Form3(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;
    void refresh(std::string_view what) override;

    core::App& app;
    ui::Label Label1, Label2, Label3, Label4;
    ui::ListBox List4;           // COM_1 .. COM_30
    ui::ListBox List2;           // PC link speed index 0..5
    ui::ListBox List3;           // RS485 bus speed index 0..4
    ui::CommandButton Command2;  // 読取
    ui::CommandButton Command1;  // 設定
    ui::StatusBar StatusBar1;
    core::StatusMirror mirror;  // Timer1

    void Command1_Click();
    void Command2_Click();
};

}  // namespace mainwin
