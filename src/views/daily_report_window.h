#pragma once
// The daily received-power report: the 48 half hours of the day download
// that has just run, the day's energy total and maximum demand, and the
// printed report.
#include "core/globals_download.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/window.h"

namespace core {
class App;
}

namespace views {

class Form11 : public ui::Window {
public:
    static constexpr int Number = 11;
    explicit Form11(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;
    void refresh(std::string_view what) override;

    core::App& app;
    ui::Grid MSFlexGrid1;
    ui::Label Label4, Label2;  // 当日受電電力量 and the total
    ui::Label Label5, Label3;  // 最大デマンド値 and the maximum
    ui::CommandButton Command2;
    ui::StatusBar StatusBar1;  // 2: message, 3: the date of the report

    void Command2_Click();
    // Whether the day transfer now ending (g.Xfer) is the one this report was opened for.
    bool awaits(const core::Transfer& x) const;

private:
    core::Transfer awaited_;
};

// Fills an open report from TEMP\DMND.TXT; a closed one stays closed.
void Show_DMND_Day(core::App& app);
// The end of a day download: fills the report only when it awaits that transfer.
void Show_DMND_Day_Of_Transfer(core::App& app);

}  // namespace views
