#pragma once
// The power choice window: which meter (or the total of all) the main window
// shows, or none.
#include "core/status_mirror.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace core {
class App;
}

namespace mainwin {

class Form43 : public ui::Window {
public:
    static constexpr int Number = 43;
    explicit Form43(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;

    core::App& app;
    ui::Label Label3;
    ui::ListBox List3;  // "OFF", "全 体", "TR_01" .. "TR_99"
    ui::Label Label2, Label1;
    ui::CommandButton Command2;  // 設定
    ui::Label Label4;
    core::StatusMirror mirror;  // Timer1

    void List3_Click();
    void Command2_Click();
};

}  // namespace mainwin
