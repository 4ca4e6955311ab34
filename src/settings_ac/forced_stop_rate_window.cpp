/*
 * Sets up the window for the alarm control rates of a block of channels. rateSpec() hands the base
 * class the columns, texts, file kind, frame builders and cell range; the constructor places the
 * controls and mirrors the status text into Label1.
 */
#include "settings_ac/forced_stop_rate_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"
#include "settings_ac/frames.h"

namespace settings_ac {

namespace {

RateBlockSpec rateSpec() {
    // The values go by position, so the read text must stay before the write text. The rate cells
    // are rows 1 to 8 of columns 2 to 5, column by column: all of 注意 first, 増加 last.
    return {{{QStringLiteral("番号"), 800},
             {QStringLiteral("CH 名"), 3600},
             {QStringLiteral("注意"), 920},
             {QStringLiteral("警戒"), 920},
             {QStringLiteral("限界"), 920},
             {QStringLiteral("増加"), 920}},
            QStringLiteral("  警報制御率の設定　: "),
            core::SettingsKind::ALRM_CONT,
            core::reply::AlarmRates,
            ACR_Body,
            ACW_Body,
            QStringLiteral("  警報制御 データ読み込み中"),
            QStringLiteral("  警報制御 データ書き込み中"),
            RateList::ForcedStop,
            {1, 8, 2, 5, cellsByColumn(1, 8, 2, 5)}};
}

}  // namespace

Form8::Form8(core::App& a)
    : RateBlockWindow(a, {Number, QStringLiteral("強制停止制御率ﾞ設定"), 3000, 4000, 10500, 5600}, rateSpec()),
      Label1(*this, QStringLiteral("Label1")) {
    Combo1.place(120, 120, 2200, 330);
    Combo2.place(2440, 120, 2800, 330);
    Command2.place(6900, 80, 1000, 400);
    Command1.place(8000, 80, 1000, 400);
    MSFlexGrid1.place(120, 600, 8500, 4300);
    List1.place(8760, 600, 1560, 4300);
    Label1.place(120, 5050, 10200, 330);
    mirrorInto(Label1);
}

}  // namespace settings_ac
