#pragma once
// Form33: the half-hour schedule of a block of eight loads for the morning or
// the afternoon, one LOADTM<b><AM|PM>.TXT each, read with "LAR"/"LPR" and
// written with "LAW"/"LPW". A cell is "ON" (control), "AL" (alarm control)
// or empty.
#include "settings_other/load_block_window.h"

namespace settings_other {

class Form33 : public LoadBlockWindow {
public:
    static constexpr int Number = 33;
    explicit Form33(core::App& app);

    ui::CommandButton Command1;  // 午前 / 午後
    ui::CommandButton Command3;  // 読取
    ui::CommandButton Command2;  // 書込
    ui::CommandButton Command4;  // 制御実行: "ON"
    ui::CommandButton Command6;  // 警報制御: "AL"
    ui::CommandButton Command5;  // 設定解除: empty
    ui::StatusBar StatusBar1;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void load() override;

private:
    void hourHeadings();
};

// The file line of a schedule row: "1" for "ON", "2" for "AL", "0" for any
// other text, one a half hour.
QStringList scheduleLines(const ui::Grid& grid);
// The frame's data: the codes half hour by half hour, loads 1-8 in each.
QString halfHourMajor(const QStringList& lines);

}  // namespace settings_other
