/*
 * Supplies the data that turns the shared on/off block window into the alarm control window.
 * blockSpec describes the grid and the block global, onOffSpec the flag columns, settings kind,
 * expected reply and frame bodies. The constructor passes both to OnOffBlockWindow, whose code
 * does the work, and then places the controls.
 */
#include "settings_ac/alarm_onoff_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"
#include "settings_ac/channel_settings_frames.h"

namespace settings_ac {

namespace {

BlockSpec blockSpec() {
    BlockSpec b;
    b.columns = {{QStringLiteral("番号"), 800},
                 {QStringLiteral("CH 名"), 3600},
                 {QStringLiteral("注意"), 870},
                 {QStringLiteral("警戒"), 870},
                 {QStringLiteral("限界"), 870}};
    b.blockGlobals = {&core::BaseGlobals::CH_Block};
    b.blockText = QStringLiteral("  警報制御のON/OFF設定　: ");
    b.tints = {{2, QColor(100, 255, 200)}, {3, QColor(180, 255, 100)}, {4, QColor(255, 185, 60)}};
    return b;
}

OnOffSpec onOffSpec() {
    OnOffSpec o;
    // Columns 2 to 4 are 注意, 警戒 and 限界. The indexes count into b.columns, as those in b.tints do,
    // so a column inserted before them shifts all three places.
    o.firstCol = 2;
    o.lastCol = 4;
    o.kind = core::SettingsKind::ALRMOFF;
    o.reply = core::reply::AlarmOnOff;
    o.readBody = AFR_Body;
    o.writeBody = AFW_Body;
    o.readText = QStringLiteral("警報制御 ON/OFF データ読み込み中");
    o.writeText = QStringLiteral("警報制御 ON/OFF データ書き込み中");
    return o;
}

}  // namespace

Form21::Form21(core::App& a)
    : OnOffBlockWindow(a, {Form21::Number, QStringLiteral("警報制御 ON/OFF"), 3000, 4000, 9100, 5400}, blockSpec(),
                       onOffSpec()) {
    Combo1.place(120, 120, 2200, 330);
    Combo2.place(2440, 120, 2800, 330);
    MSFlexGrid1.place(120, 600, 7450, 4200);
    Command4.place(7750, 600, 1100, 420);
    Command5.place(7750, 1120, 1100, 420);
    Command2.place(7750, 2160, 1100, 420);
    Command1.place(7750, 2680, 1100, 420);
}

}  // namespace settings_ac
