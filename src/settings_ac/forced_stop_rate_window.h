#pragma once
// Form8: the forced-stop control rates of a block of eight channels, one
// rate for each alarm level (注意, 警戒, 限界) and one for 増加, whose short
// codes read as percentages. ALRM_CONT<b>.TXT, "ACR" / "ACW" column by column.
#include "settings_ac/rate_block_window.h"

namespace settings_ac {

class Form8 : public RateBlockWindow {
public:
    static constexpr int Number = 8;
    explicit Form8(core::App& app);

    ui::Label Label1;  // status text
};

}  // namespace settings_ac
