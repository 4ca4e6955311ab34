#pragma once
// Form32: the thirteen parameters of one air-conditioner control slave
// (a channel of the current group), each kept in its own item file.
#include "settings_ac/slave_param_window.h"

namespace settings_ac {

class Form32 : public SlaveParamWindow {
public:
    static constexpr int Number = 32;
    explicit Form32(core::App& app);

    // Load_KOKI_SET: the boxes and the toggle from the thirteen item files
    // of Grp_No and Sel_CH.
    void loadItemFiles();

protected:
    QString unitAddress() const override;
    QString slaveGroup() const override;
    QString slaveName(int n) override;
    std::optional<QString> itemFile(int item, int n) const override;
};

// Fills the open Form32 from the item files; nothing when it is not open.
void Load_KOKI_SET(core::App& app);

}  // namespace settings_ac
