#pragma once
// Form47: the load device register, LH_01 to LH_64 in blocks of eight, one
// C:\GRP01\ZR4\CHNAME\CHNAME<b>.TXT a block; "E401SKR"/"E401SKW" read and
// write the block's SKIP flags.
#include "settings_other/skip_register.h"

namespace settings_other {

class Form47 : public SkipRegister {
public:
    static constexpr int Number = 47;
    explicit Form47(core::App& app);

protected:
    void load() override;
};

}  // namespace settings_other
