#pragma once
// Block windows whose cells hold control rates (Form8, Form38): 読取
// (Command2), 書込 (Command1) and the value list List1. A write stores the
// rows' texts in the block's file, refills from it and sends the rates as
// two-digit codes in the command's order; a cell without a code is refused
// before anything is stored or sent.
#include "settings_ac/block_window.h"
#include "settings_ac/rate_cells.h"
#include "settings_ac/rate_value_lists.h"

namespace settings_ac {

// Both windows show the eleven blocks of CH_Block, with columns 2 to 4
// tinted as the three alarm levels.
struct RateBlockSpec {
    std::vector<Column> columns;  // column 0 ("番号") first
    QString blockText;            // status text of a block pick, before the item
    core::SettingsKind kind;
    QString reply;  // core::reply::...
    QString (*readBody)(const QString& grp, const QString& block);
    QString (*writeBody)(const QString& grp, const QString& block, const QString& codes);
    QString readText;   // once the read is sent
    QString writeText;  // once the file is written
    RateList list;
    RateCells cells;
};

class RateBlockWindow : public BlockWindow {
public:
    ui::CommandButton Command2;  // 読取
    ui::CommandButton Command1;  // 書込
    ui::ListBox List1;           // value list

    core::SettingsSelection shownSelection() const override;
    void Command2_Click();
    void Command1_Click();

protected:
    RateBlockWindow(core::App& app, const WindowSpec& desc, const RateBlockSpec& rates);
    // Names first, then the block's file (load, block pick and write alike).
    void reloadBlock() override;

private:
    RateBlockSpec rates_;
};

}  // namespace settings_ac
