#pragma once
// The load windows on blocks of eight loads: schedule (Form33), control
// rates (Form48) and alarm order (Form50). One table of particulars serves
// both of their variants: the general-load variant (Freezer_Mode empty)
// labels its rows "LH_nn" with the load store's names, the freezer variant
// (Freezer_Mode "ON") "CH_nn" with the current group's channel names. Files,
// frames and blocks are the same in both; the files lie under GRP01 whatever
// group is chosen.
#include "settings_ac/services.h"

namespace settings_other {

struct LoadBlockSpec {
    std::vector<settings_ac::Column> columns;  // "番号", the name heading, the settings
    QString blockText;                         // status text of a block pick, before the item
    core::SettingsKind kind;
    std::vector<std::pair<int, QColor>> tints;
};

class LoadBlockWindow : public settings_ac::BlockWindow {
public:
    core::SettingsSelection shownSelection() const override;
    // The variant as Freezer_Mode now stands: a window left open by the
    // menus keeps the labels it has until its next block pick.
    bool freezer() const;

protected:
    LoadBlockWindow(core::App& app, const settings_ac::WindowSpec& desc, const LoadBlockSpec& load);

    // The variant's name heading and chooser text, then the block window's load.
    void load() override;
    // The variant's names of the block, then the block's file.
    void reloadBlock() override;
    // LH_Block, and CH_Block with it in the freezer variant.
    void setBlock(int block) override;
    void labelRows(int block) override;

private:
    LoadBlockSpec load_;
};

}  // namespace settings_other
