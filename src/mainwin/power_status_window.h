#pragma once
// The power measurement window: pages of 20 meters as a value grid, a name
// grid and a chart, refreshed every 30 seconds. It keeps its own page, so a
// window that resets the shared page never puts one page's values under
// another page's headers.
#include "core/services.h"
#include "ui/chart.h"

namespace mainwin {

class Form41 : public ui::Window, public core::NameTarget {
public:
    static constexpr int Number = 41;
    explicit Form41(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;
    // Takes the names of its own page only: an opener that resets the shared
    // page must not put page 1's names beside this page's meter numbers.
    ui::Grid* nameGrid() override { return app.g.TR_Page == page_ ? &MSFlexGrid2 : nullptr; }

    int page() const { return page_; }
    // Chart of the page's 20 values.
    void Draw_Pwr_Chart();
    // Value grid of the page, and the main window's read-out.
    void Show_Pwr_Page();
    // Value grid only (a reply has just stored a part).
    void Show_Values();

    core::App& app;
    ui::Grid MSFlexGrid1, MSFlexGrid2;
    ui::Chart MSChart1;
    ui::CommandButton Command1, Command2, Command3;
    ui::Timer Timer1;

private:
    void Command1_Click() { turnPage(page_ == 1 ? 5 : page_ - 1); }
    void Command2_Click() { turnPage(page_ == 5 ? 1 : page_ + 1); }
    void Command3_Click();
    void Timer1_Timer();
    void turnPage(int page);
    void writeHeaders();
    void writeMeterLabels();
    void copyNames();
    int page_ = 1;
};

}  // namespace mainwin
