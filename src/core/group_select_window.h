#pragma once
// Form29: the group selection (modal). Confirming a group makes it current,
// builds its folder tree and writes GROUP_NO.TXT.
#include "ui/controls.h"
#include "ui/window.h"

namespace core {

class App;

class Form29 : public ui::Window {
public:
    static constexpr int Number = 29;
    explicit Form29(App& app);
    void Form_Load() override;

    App& app;
    ui::Label Label1;
    ui::ListBox List1;
    ui::CommandButton Command1;

private:
    void List1_Click();
    void Command1_Click();
};

}  // namespace core
