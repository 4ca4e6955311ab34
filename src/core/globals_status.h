#pragma once
#include <QString>
#include <array>

namespace core {

// Live status of the slaves, kept for the status windows and the main window.
// Nothing here is saved; every entry starts empty or 0.
struct StatusGlobals {
    // Air-conditioner slaves 1..9 (index 0 unused): last "WS" reply of each.
    QString Koki_WS_No = QStringLiteral("00");
    std::array<QString, 10> Koki_WS_Data{};  // ten 5-character status fields
    std::array<QString, 10> Koki_WS_Sub{};   // ten 2-character mode pairs
    std::array<int, 10> Koki_W{};            // power of the slave's ten channels, W
    int Koki_Total_W = 0;
    // Caption of the block of ten channels the status window shows.
    QString CH_Block_Name;

    // Temperature read-out of the main window.
    QString Temp_Disp_Data;  // record last taken for the display channel ("00": no number)
    QString Temp_Disp_Kind;  // "In", "Hi" or "Lo"

    // Load-control groups 1..8 (index 0 unused).
    std::array<QString, 9> Load_WS_Data{};  // eight 5-character load fields
    std::array<int, 9> Load_Grp_W{};        // power sum of the group, W
    QString Load_Total_kW;

    // Power meters: parts 1..10 in entries 0..9, ten 4-digit values (0.1 kW) each.
    std::array<QString, 10> Pwr_WP_Part{};
    QString Pwr_Total_kW;
    QString Pwr_Disp_Value;  // what the read-out last showed for a meter or the total
    QString Pwr_Chart_Data;
};

}  // namespace core
