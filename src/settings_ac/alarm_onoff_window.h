#pragma once
// Form21: alarm control of each channel of a block on or off for the
// caution, warning and limit levels; ALRMOFF<b>.TXT, "AFR" / "AFW".
#include "settings_ac/onoff_block_window.h"

namespace settings_ac {

class Form21 : public OnOffBlockWindow {
public:
    static constexpr int Number = 21;
    explicit Form21(core::App& app);
};

}  // namespace settings_ac
