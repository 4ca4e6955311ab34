/*
 * Joins the general name register to one descriptor: the overrides hand the block on show to the
 * function pointers in skips_, so the windows built on it differ in data and not in code. The
 * pointers are called without a null test and must all be set.
 */
#include "settings_other/skip_register.h"

#include "core/services.h"

namespace settings_other {

using core::App;

SkipRegister::SkipRegister(App& a, const settings_ac::WindowSpec& desc, const settings_ac::BlockSpec& blocks,
                           const settings_ac::RegisterSpec& reg, const SkipColumnDesc& skips)
    : NameRegister(a, desc, blocks, reg), skips_(skips) {}

// The name files are group 01's whatever group is chosen.
core::SettingsSelection SkipRegister::shownSelection() const { return {QStringLiteral("01"), shownSel, {}}; }

void SkipRegister::reloadBlock() {
    // The presets go in before showStore, which may then replace them. Row 0 holds the headings
    // and is left out.
    for (const auto& [col, text] : skips_.preset)
        for (int r = 1; r < MSFlexGrid1.Rows(); ++r) MSFlexGrid1.setTextMatrix(r, col, text);
    skips_.loadStore(app);
    app.g.Form_No = number();
    skips_.showStore(app, number(), block());
}

std::optional<QString> SkipRegister::nameFile() const { return skips_.file(block()); }

QString SkipRegister::readBody() const { return skips_.readBody(shownSel); }

std::optional<QString> SkipRegister::writeBody() {
    QString flags;
    // One flag a row, top to bottom, so a flag's place in the string is its row.
    for (int r = 1; r < MSFlexGrid1.Rows(); ++r)
        flags += settings_ac::skipFlag(MSFlexGrid1.TextMatrix(r, skips_.skipCol));
    return skips_.writeBody(shownSel, flags);
}

void SkipRegister::reloadStore() { skips_.loadStore(app); }

}  // namespace settings_other
