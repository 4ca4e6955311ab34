#pragma once
// The temperature choice window: which air-conditioner channel's sensor the
// main window shows, or none.
#include "mainwin/display_choice_window.h"

namespace mainwin {

class Form37 : public DisplayChoiceWindow {
public:
    static constexpr int Number = 37;
    explicit Form37(core::App& app);

    // List3: "OFF", "CH_01" .. "CH_89"
    ui::ComboBox Combo2;

private:
    void loadChoice() override;
    void choose(int i) override;
    QString choiceFile() const override;
    void reload() override;
};

}  // namespace mainwin
