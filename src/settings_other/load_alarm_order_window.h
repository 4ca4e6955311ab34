#pragma once
// Form50: which loads of a block take part in each of the six alarm stages,
// one LDAL_GRP<b>.TXT a block, read with "LGR" and written with "LGW". The
// cells read "ON " and "OFF". It stays open through Close_Sub_Forms, and its
// read and write are tried on a closed port too (nothing goes out).
#include "settings_other/load_block_window.h"

namespace settings_other {

class Form50 : public LoadBlockWindow, public settings_ac::OnOffControls {
public:
    static constexpr int Number = 50;
    explicit Form50(core::App& app);

    void Command1_Click();
    void Command2_Click();
};

}  // namespace settings_other
