#pragma once
// The master unit's link speeds alone: tells the master unit the speeds of
// its RS485 bus and its RS232C side without touching the PC's port.
#include "ui/controls.h"
#include "ui/window.h"

namespace core {
class App;
}

namespace mainwin {

class Form55 : public ui::Window {
public:
    static constexpr int Number = 55;
    explicit Form55(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;

    core::App& app;
    ui::Label Label1, Label2, Label3;
    ui::ListBox List1;           // RS485 bus speed index 0..4
    ui::ListBox List2;           // master's RS232C speed index 0..5
    ui::CommandButton Command2;  // 読取
    ui::CommandButton Command1;  // 書込

    void Command1_Click();
    void Command2_Click();
};

}  // namespace mainwin
