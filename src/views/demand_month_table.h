#pragma once
// The demand month table: one archived demand month, 24 hours by the days of
// the file, the value of minute 30 of each hour; year and month lists, and
// "保存" to copy the month file.
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/window.h"

namespace core {
class App;
}

namespace views {

class Form6 : public ui::Window {
public:
    static constexpr int Number = 6;
    explicit Form6(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;

    core::App& app;
    ui::Grid MSFlexGrid1;
    ui::Label Label1;   // 年設定
    ui::ListBox List1;  // "2009" .. "2040"
    ui::Label Label3;   // 月設定
    ui::ListBox List2;  // "01" .. "12"
    ui::Label Label2;   // the month on display
    ui::CommandButton Command1;

    // Fills the table from the month in Dmd_YY/Dmd_MM.
    void fill();

private:
    void layout();
    void List1_Click();
    void List2_Click();
    void Command1_Click();
    bool loading_ = false;
};

// Fills an open Form6 from Dmd_YY/Dmd_MM; a closed one stays closed.
void Show_DMD_Month(core::App& app);

}  // namespace views
