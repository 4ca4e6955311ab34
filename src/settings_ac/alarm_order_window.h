#pragma once
// Form16: which channels of a block take part in each of the six alarm
// stages, one ALRM_GRP<b>.TXT a block, read with "AGR", written with "AGW".
#include "settings_ac/block_window.h"

namespace settings_ac {

class Form16 : public BlockWindow, public OnOffControls {
public:
    static constexpr int Number = 16;
    explicit Form16(core::App& app);

    core::SettingsSelection shownSelection() const override;
    void Command2_Click();
    void Command1_Click();

protected:
    void reloadBlock() override;
};

}  // namespace settings_ac
