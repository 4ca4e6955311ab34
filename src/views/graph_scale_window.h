#pragma once
// The full-scale window of the main demand trend graph: 18 fixed scales, the
// choice stored in MAXPWR.TXT and the graph redrawn at once.
#include "ui/controls.h"
#include "ui/window.h"

namespace core {
class App;
}

namespace views {

class Form4 : public ui::Window {
public:
    static constexpr int Number = 4;
    explicit Form4(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;

    core::App& app;
    ui::Label Label1;            // 表示最大電力値
    ui::ListBox List1;           // item i-1 is scale index i
    ui::CommandButton Command2;  // 設定終了

    void List1_Click();
    void Command2_Click();
};

}  // namespace views
