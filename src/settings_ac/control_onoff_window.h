#pragma once
// Form20: control of each channel of a block on or off; CONTOFF<b>.TXT,
// "ONR" / "ONW".
#include "settings_ac/onoff_block_window.h"

namespace settings_ac {

class Form20 : public OnOffBlockWindow {
public:
    static constexpr int Number = 20;
    explicit Form20(core::App& app);
};

}  // namespace settings_ac
