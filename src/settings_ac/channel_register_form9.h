#pragma once
// Form9: the air-conditioner channel register, ten channels a page, one
// CHNAME<p>.TXT a page; "TCNR" reads and "TCNW" writes the page's control
// numbers and SKIP flags in the slave.
#include "settings_ac/name_register.h"

namespace settings_ac {

class Form9 : public NameRegister {
public:
    static constexpr int Number = 9;
    explicit Form9(core::App& app);

    core::SettingsSelection shownSelection() const override;

protected:
    void reloadBlock() override;
    std::optional<QString> nameFile() const override;
    QString readBody() const override;
    std::optional<QString> writeBody() override;
    void reloadStore() override;
};

}  // namespace settings_ac
