#pragma once
// Form17: the group name register. The operator edits the 90 group records
// in the grid through Text1; the register button writes ZR1GRP_NAME.TXT and
// reloads the group store from it. Nothing reaches the store before that.
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/window.h"

namespace core {

class App;

class Form17 : public ui::Window {
public:
    static constexpr int Number = 17;
    explicit Form17(App& app);
    void Form_Load() override;
    void Form_Unload() override;

    // Shows the group store in the grid (after the loader has filled it).
    void showStore();

    App& app;
    ui::Label Label1;
    ui::TextBox Text1;
    ui::CommandButton Command3;
    ui::Grid MSFlexGrid1;
    ui::StatusBar StatusBar1;

private:
    void MSFlexGrid1_Click();
    void Text1_Change();
    void Command3_Click();
};

}  // namespace core
