#pragma once
// Form39: the power slave register, TR_01 to TR_99 in blocks of ten, one
// C:\GRP01\ZR2\CHNAME\CHNAME<b>.TXT a block; "E201SKPR"/"E201SKPW" read and
// write the block's SKIP flags. Polling and the power window's refresh stop
// while it is open; Close_Sub_Forms leaves it open.
#include "settings_other/skip_register.h"

namespace settings_other {

class Form39 : public SkipRegister {
public:
    static constexpr int Number = 39;
    explicit Form39(core::App& app);

protected:
    void load() override;
    void unloaded() override;
};

}  // namespace settings_other
