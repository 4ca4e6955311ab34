#pragma once
// Form24: the sixteen time bands of one channel, four for each season, start
// and end as hour and minute; TIME<ch>.TXT, "ZNR" / "ZNW".
#include "settings_ac/band_window.h"

namespace settings_ac {

class Form24 : public BandWindow {
public:
    static constexpr int Number = 24;
    explicit Form24(core::App& app);

protected:
    void readSent() override;
    void written(bool sent) override;
};

}  // namespace settings_ac
