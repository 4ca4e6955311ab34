/*
 * Sets up the shared skip register for the load devices. lhBlocks() describes the columns and the
 * global that holds the block, and skips() supplies the functions for file names, frames and name
 * loading. The base class does the editing and the transfer with them; only the opening adds a
 * step.
 */
#include "settings_other/load_register_window.h"

#include "core/services.h"
#include "settings_other/frames.h"

namespace settings_other {

using core::App;
using Rec = core::Load_Channel_Record;
using namespace settings_ac;

namespace {

BlockSpec lhBlocks() {
    BlockSpec b;
    b.list = kLhBlocks;
    b.columns = {{QStringLiteral("ＬＨ_番号"), 1200}, {QStringLiteral("ＬＨ 名称"), 3200},
                 {QStringLiteral("管理番号"), 1600},  {QStringLiteral("機器型番"), 2330},
                 {QStringLiteral("製造ﾒｰｶｰ"), 1400},  {QStringLiteral("容量_kw"), 1600},
                 {QStringLiteral(" SKIP"), 720},      {QStringLiteral("補正値"), 930}};
    b.fixedCols = 1;
    b.blockGlobals = {&core::BaseGlobals::LH_Block};
    return b;
}

SkipColumnDesc skips() {
    return {Rec::Skip, {}, core::lhNameFile, E401SKR_Body, E401SKW_Body, core::Load_LH_Names, core::Show_LH_Names};
}

// The window description and placeControls() both use these sizes, so the controls are laid out
// for the window's real size.
constexpr int kWidth = 13500, kHeight = 5900;

}  // namespace

Form47::Form47(App& a)
    : SkipRegister(
          a, {Number, QStringLiteral("負荷制御装置名登録"), 3000, 4200, kWidth, kHeight, false, true}, lhBlocks(),
          {{{Rec::Skip, CellRule::Skip}, {Rec::Correction, CellRule::Correction}}, core::reply::LoadSkip}, skips()) {
    placeControls(kWidth, kHeight);
}

void Form47::load() {
    // Reset before the base load, so that anything reading CH_Block during the opening finds block
    // 1 and not the block another window left there.
    app.g.CH_Block = QStringLiteral("1");
    SkipRegister::load();
}

}  // namespace settings_other
