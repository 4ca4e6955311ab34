#pragma once
// The load-control status window: the eight loads of one group, repainted
// every second from the load status store.
#include "core/services.h"

namespace mainwin {

class Form25 : public ui::Window, public core::NameTarget {
public:
    static constexpr int Number = 25;
    explicit Form25(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;
    ui::Grid* nameGrid() override { return &MSFlexGrid1; }

    // Paints the grid and the total for the group chosen in Combo1.
    void Show_Load_Status();

    core::App& app;
    ui::Grid MSFlexGrid1;
    ui::ComboBox Combo1, Combo2;
    ui::TextBox Text1;
    ui::CommandButton Command1;
    ui::Timer Timer2;

private:
    void Combo1_Click();
    void Command1_Click();
};

}  // namespace mainwin
