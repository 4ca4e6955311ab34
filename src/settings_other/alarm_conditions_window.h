#pragma once
// Form2: the master unit's alarm operating conditions (MOKUPWR.TXT), read
// with "MPR", written with "MPW", every write logged in HENKO.TXT.
#include "settings_ac/services.h"

namespace settings_other {

inline const QString kHenkoFile = QStringLiteral("C:\\ZRDMLOG\\RIREKI\\HENKO.TXT");

class Form2 : public settings_ac::BoxWindow {
public:
    static constexpr int Number = 2;
    explicit Form2(core::App& app);

    ui::Label Label1;  // heading
    ui::TextBox Text8, Text2, Text3, Text4, Text5, Text6, Text7;
    ui::Label Label11, Label12;  // captions of the two switches
    ui::CommandButton Command3;  // LAN mode
    ui::CommandButton Command4;  // automatic log download

    void Command3_Click();
    void Command4_Click();
    // Load_MOKUPWR has set the globals: boxes and switch captions follow.
    void refresh(std::string_view what) override;

protected:
    void load() override;
    QString readBody() const override;
    QString writeBody(const QString& record) const override;
    QString record() const override;
    void reload() override;
    void written(const QString& record) override;
};

}  // namespace settings_other
