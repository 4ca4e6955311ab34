/*
 * Holds what the load windows share: a block of eight loads that can be shown under two sets of
 * names. freezer() reads the mode anew at each call, and its answer decides the row labels, the
 * name heading, the source of the names and whether CH_Block follows the block. A block reload
 * puts in the names first and the settings from the block's file after them.
 */
#include "settings_other/load_block_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"

namespace settings_other {

using core::App;
using settings_ac::BlockList;

namespace {

settings_ac::BlockSpec blockSpec(const LoadBlockSpec& load) {
    settings_ac::BlockSpec b;
    // Both variants offer the channel items; the general-load one only
    // starts from an "LH" text.
    b.list = settings_ac::kChBlocks8;
    b.columns = load.columns;
    b.blockGlobals = {&core::BaseGlobals::LH_Block};
    b.blockText = load.blockText;
    b.tints = load.tints;
    return b;
}

const BlockList& labels(bool freezer) { return freezer ? settings_ac::kChBlocks8 : settings_ac::kLhBlocks; }

}  // namespace

LoadBlockWindow::LoadBlockWindow(App& a, const settings_ac::WindowSpec& desc, const LoadBlockSpec& load)
    : BlockWindow(a, desc, blockSpec(load)), load_(load) {}

bool LoadBlockWindow::freezer() const { return app.g.Freezer_Mode == QLatin1String("ON"); }

core::SettingsSelection LoadBlockWindow::shownSelection() const { return selectionFor(load_.kind); }

void LoadBlockWindow::load() {
    const bool f = freezer();
    Combo1.setText(labels(f).item(0));
    BlockWindow::load();
    // Set after the base load, so that the heading of the current variant replaces the fixed one
    // from the column table.
    MSFlexGrid1.setTextMatrix(0, 1, f ? QStringLiteral("CH 名") : QStringLiteral("LH 名"));
}

void LoadBlockWindow::reloadBlock() {
    if (freezer()) {
        showChannelNames();
    } else {
        core::Load_LH_Names(app);
        app.g.Form_No = number();
        core::Show_LH_Names(app, number(), block());
    }
    loadShown(load_.kind);
}

void LoadBlockWindow::setBlock(int block) {
    BlockWindow::setBlock(block);
    if (freezer()) app.g.CH_Block = QString::number(block);
}

void LoadBlockWindow::labelRows(int block) {
    const BlockList& l = labels(freezer());
    // Row 0 holds the headings, so the eight labels go into rows 1 to 8.
    for (int r = 1; r <= 8; ++r) MSFlexGrid1.setTextMatrix(r, 0, l.label(block, r));
}

}  // namespace settings_other
