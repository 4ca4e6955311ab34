/*
 * Shows and transfers the alarm stage flags of one channel block. reloadBlock fills the grid from
 * the block's settings file, Command2_Click requests a read and Command1_Click a write. The two
 * commands take their block from shownSelection, so the stored file and the sent frame address the
 * same one.
 */
#include "settings_ac/alarm_order_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"
#include "settings_ac/frames.h"

namespace settings_ac {

using core::App;
using core::SettingsKind;

namespace {

BlockSpec blockSpec() {
    BlockSpec b;
    b.list = kChBlocks;
    b.columns = stageColumns();
    b.blockGlobals = {&core::BaseGlobals::Alrm_Grp_Block, &core::BaseGlobals::CH_Block};
    b.blockText = QStringLiteral("  警報順序設定　: ");
    b.tints = {{2, QColor(100, 255, 200)}, {4, QColor(180, 255, 100)}, {7, QColor(255, 155, 60)}};
    return b;
}

}  // namespace

Form16::Form16(App& a)
    : BlockWindow(a, {Number, QStringLiteral("警報順序設定"), 3000, 4000, 10200, 5700}, blockSpec()),
      OnOffControls(*this, MSFlexGrid1) {
    placeAlarmOrder(*this, *this);
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    mirrorInto(StatusBar1);
}

core::SettingsSelection Form16::shownSelection() const { return selectionFor(SettingsKind::ALRM_GRP); }

void Form16::reloadBlock() {
    loadShown(SettingsKind::ALRM_GRP);
    // Combo1_Click blanks the name column before it calls reloadBlock, so the names have to be
    // written again here.
    showChannelNames();
}

void Form16::Command2_Click() {
    Read r;
    r.at = shownSelection();
    r.body = AGR_Body(r.at.grp, r.at.sel);
    r.reply = core::reply::AlarmOrder;
    r.text = QStringLiteral("警報順序データ読み込み中");
    runRead(app, r);
}

void Form16::Command1_Click() {
    const auto at = shownSelection();
    Write w;
    w.file = core::settingsPath(SettingsKind::ALRM_GRP, at).value_or(QString());
    // One line per stage, not per channel. The join below adds no separator, so the frame carries
    // the flags of 第一段 for all rows first, then those of 第二段, and so on.
    w.lines = flagColumns(MSFlexGrid1, 2, 7);
    w.text = QStringLiteral("警報順序データ書き込み中");
    // Empty cells come back as ＯＦＦ, as they were stored; the names stay.
    w.refill = [this] { loadShown(SettingsKind::ALRM_GRP); };
    w.body = AGW_Body(at.grp, at.sel, w.lines.join(QString()));
    runWrite(app, w);
}

}  // namespace settings_ac
