/*
 * Adds reading and writing of the six alarm stages to the load block window. The base gets its
 * headings and settings kind from particulars(), and the constructor has a shared helper place the
 * controls. A write turns the grid into flag columns, which serve as the file's lines and, joined
 * together, as the frame's data.
 */
#include "settings_other/load_alarm_order_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"
#include "settings_other/frames.h"

namespace settings_other {

using core::App;
using core::SettingsKind;

namespace {

const QString kOn = QStringLiteral("ON "), kOff = QStringLiteral("OFF");

LoadBlockSpec particulars() {
    LoadBlockSpec s;
    s.columns = settings_ac::stageColumns();
    s.blockText = QStringLiteral(" ｽｹｼﾞｭｰﾙ 警報順序設定　: ");
    s.kind = SettingsKind::LDAL_GRP;
    return s;
}

}  // namespace

// Bases are built in the order the class declares them, so the block window's grid exists before
// OnOffControls takes it. The class must keep LoadBlockWindow first.
Form50::Form50(App& a)
    : LoadBlockWindow(a, {Number, QStringLiteral("負荷警報制御順序設定"), 3000, 4000, 10200, 5700}, particulars()),
      OnOffControls(*this, MSFlexGrid1, kOn, kOff) {
    settings_ac::placeAlarmOrder(*this, *this);
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    mirrorInto(StatusBar1);
}

void Form50::Command2_Click() {
    settings_ac::Read r;
    r.at = shownSelection();
    r.body = loadBody(QStringLiteral("LGR"), r.at.sel);
    r.reply = core::reply::LoadAlarmOrder;
    r.text = QStringLiteral("ｽｹｼﾞｭｰﾙ制御警報順序データ読み込み中");
    r.textWhenClosed = true;  // whether or not the frame went out
    settings_ac::runRead(app, r);
}

void Form50::Command1_Click() {
    const auto at = shownSelection();
    settings_ac::Write w;
    // When there is no path for the selection, the file name is empty.
    w.file = core::settingsPath(SettingsKind::LDAL_GRP, at).value_or(QString());
    // Columns 2 to 7 are the six stages, with eight loads in each, so the joined lines hold 48
    // flags, stage by stage.
    w.lines = settings_ac::flagColumns(MSFlexGrid1, 2, 7, 8, kOn);
    w.text = QStringLiteral(" ｽｹｼﾞｭｰﾙ 制御警報順序データ書き込み中");
    // Empty cells come back as OFF, as they were stored.
    w.refill = [this] { loadShown(SettingsKind::LDAL_GRP); };
    w.body = loadBody(QStringLiteral("LGW"), at.sel, w.lines.join(QString()));
    settings_ac::runWrite(app, w);
}

}  // namespace settings_other
