#pragma once
// The air-conditioner status window: ten channels of the current group at a
// time, refreshed every second from the status and temperature stores.
#include "core/services.h"

namespace mainwin {

class Form12 : public ui::Window, public core::NameTarget {
public:
    static constexpr int Number = 12;
    explicit Form12(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;
    ui::Grid* nameGrid() override { return &MSFlexGrid1; }

    // Fills rows 1-10 for the block chosen in Combo1.
    void Show_Aircon_Status();

    core::App& app;
    ui::Grid MSFlexGrid1;
    ui::ComboBox Combo1, Combo2;
    ui::CommandButton Command1;
    ui::Timer Timer1, Timer2;

private:
    void Combo1_Click();
    void Command1_Click();
    int block() const;
    void showTemperatures();
    // Marks, state text, power and season of each channel.
    void showChannels();
};

}  // namespace mainwin
