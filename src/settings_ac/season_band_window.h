#pragma once
// Form23: the four season bands of one channel, start and end as month and
// day; SEASN<ch>.TXT, "SNR" / "SNW".
#include "settings_ac/band_window.h"

namespace settings_ac {

class Form23 : public BandWindow {
public:
    static constexpr int Number = 23;
    explicit Form23(core::App& app);

protected:
    void readSent() override;
    void written(bool sent) override;
};

}  // namespace settings_ac
