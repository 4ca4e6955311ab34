#pragma once
// Form28: the five maximum channel counts (MAX_CH.TXT), read with "E101CHR",
// written with "E101CHW". The counts in memory change at Load_MAX_CH only.
#include "settings_ac/services.h"

namespace settings_other {

class Form28 : public settings_ac::BoxWindow {
public:
    static constexpr int Number = 28;
    explicit Form28(core::App& app);

    ui::ComboBox Combo2;  // group chooser: no handler, the counts are not per group
    ui::TextBox Text1, Text2, Text3, Text4, Text5;

    // "MAX_CH": the counts Load_MAX_CH has set; "CH": the file a reply has
    // just written, while the counts in memory stay.
    void refresh(std::string_view what) override;

protected:
    void load() override;
    QString readBody() const override;
    QString writeBody(const QString& record) const override;
    void reload() override;
};

}  // namespace settings_other
