#pragma once
// The power choice window: which meter (or the total of all) the main window
// shows, or none.
#include "mainwin/display_choice_window.h"

namespace mainwin {

// List3: "OFF", "全 体", "TR_01" .. "TR_99"
class Form43 : public DisplayChoiceWindow {
public:
    static constexpr int Number = 43;
    explicit Form43(core::App& app);

private:
    void loadChoice() override;
    void choose(int i) override;
    QString choiceFile() const override;
    void reload() override;
};

}  // namespace mainwin
