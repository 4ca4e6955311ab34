#pragma once
// Form56: the master unit's pulse constants (PULSE.TXT), read with "PCTR",
// written with "PCTW". The boxes come from the file at load; a "PT" reply
// fills the open window only, the file changes when the operator writes.
#include <array>

#include "settings_ac/services.h"

namespace settings_other {

class Form56 : public settings_ac::BoxWindow {
public:
    static constexpr int Number = 56;
    explicit Form56(core::App& app);

    ui::Label Label7;  // repeats the clock mode
    ui::TextBox Text2, Text3, Text4, Text5, Text1;
    ui::Label Label5, Label6;    // captions of the two mode buttons
    ui::CommandButton Command3;  // line type
    ui::CommandButton Command4;  // clock mode

    void Command3_Click();
    void Command4_Click();
    // "PT": the reply's fields and modes.
    void refresh(std::string_view what) override;

protected:
    void load() override;
    QString readBody() const override;
    QString writeBody(const QString& record) const override;
    bool restValid() override;
    QString record() const override;
    void written(const QString& record) override;

private:
    // The five fields in record order, then the mode captions.
    void showFields(const std::array<QString, 5>& fields);
    void showModes();
};

}  // namespace settings_other
