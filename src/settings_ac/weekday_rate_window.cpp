/*
 * Describes a block of eight channels, each with two rates and an alarm setting, to the shared
 * rate window. What is particular to this window is handed over in rateSpec(): headings, settings
 * kind, reply kind, frame builders, status texts and cell order. The constructor then places the
 * controls and mirrors the status text; it binds no handlers of its own.
 */
#include "settings_ac/weekday_rate_window.h"

#include "core/services.h"
#include "core/settings_file_reads.h"
#include "settings_ac/frames.h"

namespace settings_ac {

namespace {

RateBlockSpec rateSpec() {
    // The cell order follows the frame. Columns 2 and 3 go row by row (row 1 column 2, row 1
    // column 3, row 2 column 2 and so on), 16 cells; column 4 follows for rows 1 to 8, which makes
    // 24.
    CellOrder order = cellsByRow(1, 8, 2, 3);
    const CellOrder alarm = cellsByColumn(1, 8, 4, 4);
    order.insert(order.end(), alarm.begin(), alarm.end());
    return {{{QStringLiteral("番号"), 800},
             {QStringLiteral("CH 名"), 3600},
             {QStringLiteral("制御率_1"), 1015},
             {QStringLiteral("制御率_2"), 1015},
             {QStringLiteral("警報制御"), 1060}},
            QStringLiteral(" 曜日制御ﾃﾞｰﾀの設定　: "),
            core::SettingsKind::WEEK_CONT,
            core::reply::WeekdayRates,
            HCR_Body,
            HCW_Body,
            QStringLiteral("曜日制御 データ読み込み中"),
            QStringLiteral("曜日制御 データ書き込み中"),
            RateList::Weekday,
            // The file is read back by character position: five characters a cell.
            {1, 8, 2, 4, order, 5}};
}

}  // namespace

Form38::Form38(core::App& a)
    : RateBlockWindow(a, {Number, QStringLiteral("曜日制御設定"), 3000, 4000, 10000, 5600}, rateSpec()),
      Label1(*this, QStringLiteral("Label1"), QStringLiteral("制御率")),
      StatusBar1(*this, QStringLiteral("StatusBar1"), 2) {
    Combo1.place(120, 120, 2200, 330);
    Combo2.place(2440, 120, 2800, 330);
    Command2.place(6900, 80, 1000, 400);
    Command1.place(8000, 80, 1000, 400);
    MSFlexGrid1.place(120, 600, 7900, 4300);
    Label1.place(8160, 600, 1560, 300);
    List1.place(8160, 930, 1560, 3970);
    StatusBar1.setPanelWidth(1, 1500);
    mirrorInto(StatusBar1);
}

}  // namespace settings_ac
