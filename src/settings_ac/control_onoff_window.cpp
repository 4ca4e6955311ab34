/*
 * Describes the window that switches control of the channels in a block on or off. One spec gives
 * the base class the columns, the block global and the pick text; the other gives the file kind,
 * the reply, the frame builders and the status texts. The constructor only places the controls.
 */
#include "settings_ac/control_onoff_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"
#include "settings_ac/channel_settings_frames.h"

namespace settings_ac {

namespace {

BlockSpec blockSpec() {
    // The list keeps its default, so the chooser offers kChBlocks: eleven blocks of eight
    // channels.
    BlockSpec b;
    b.columns = {{QStringLiteral("番号"), 800}, {QStringLiteral("CH 名"), 3600}, {QStringLiteral("制御"), 870}};
    b.blockGlobals = {&core::BaseGlobals::CH_Block};
    b.blockText = QStringLiteral("  空調機制御のON/OFF設定　: ");
    return b;
}

OnOffSpec onOffSpec() {
    OnOffSpec o;
    o.kind = core::SettingsKind::CONTOFF;
    o.reply = core::reply::ControlOnOff;
    o.readBody = ONR_Body;
    o.writeBody = ONW_Body;
    o.readText = QStringLiteral("空調機制御ON/OFF データ読み込み中");
    o.writeText = QStringLiteral("空調機制御ON/OFF データ書き込み中");
    return o;
}

}  // namespace

Form20::Form20(core::App& a)
    : OnOffBlockWindow(a, {Form20::Number, QStringLiteral("空調機制御 ON/OFF"), 3000, 4000, 7300, 5400}, blockSpec(),
                       onOffSpec()) {
    Combo1.place(120, 120, 2200, 330);
    Combo2.place(2440, 120, 2800, 330);
    MSFlexGrid1.place(120, 600, 5650, 4200);
    Command4.place(5950, 600, 1100, 420);
    Command5.place(5950, 1120, 1100, 420);
    Command2.place(5950, 2160, 1100, 420);
    Command1.place(5950, 2680, 1100, 420);
}

}  // namespace settings_ac
