#pragma once
// Form18: nine parameters of one load-control slave (LH_01..LH_64), sent to
// the load unit "E401". Its item files lie in the load unit's folder, apart
// from Form32's; the read-back reaches it by its own "XA7" record, so the
// downloads' slave kind (Koki_Kind) is left alone.
#include "settings_ac/slave_param_window.h"

namespace settings_ac {

class Form18 : public SlaveParamWindow {
public:
    static constexpr int Number = 18;
    explicit Form18(core::App& app);

protected:
    QString unitAddress() const override;
    QString slaveGroup() const override;
    QString slaveName(int n) override;
    std::optional<QString> itemFile(int item, int n) const override;
};

}  // namespace settings_ac
