#pragma once
#include <QString>
#include <array>

namespace core {

struct DemandGlobals {
    // Live demand of the last "D" frame (0.1 kW) and the master clock's parts.
    QString Act_Dmnd_Text, Pred_Dmnd_Text;
    int Act_Dmnd_Val = 0, Pred_Dmnd_Val = 0;
    short Clock_Min = 0, Clock_Sec = 0;
    short Remain_Min = 0, Remain_Sec = 0;
    QString Alarm_Cmd, Alarm_Lvl;
    QString Alarm_Grp_No, Chui_Exec, Keikai_Exec, Genkai_Exec;
    QString Ctrl_State_Text;

    // Trend graph frame: the divisor of the scale drawn last (full scale kW
    // / 50; 0 until a frame is drawn), whether a trend runs, and the origin.
    short Graph_Div = 0;
    short Graph_Started = 0;
    short Graph_X0 = 321, Graph_Y0 = 70;

    // Polling cycle of Timer5: phase 0-3 and the block counter of each kind.
    int Poll_Phase = 0;
    // Set while the power register is open: no status request goes out,
    // whatever reconnect, time-out or transfer end would switch polling on.
    bool Poll_Held = false;
    int Blk_RT = 0, Blk_PS = 0, Blk_LS = 0, Blk_RS = 0;

    // Display choices of the main window (temperature and power read-outs).
    QString Temp_Disp_CH = QStringLiteral("01"), Temp_Disp_OnOff;
    QString Pwr_Disp_CH, Pwr_Disp_OnOff;

    // Trend on Pict_1: where the next segments start and end, per series.
    short Graph_X = 0, Graph_X_New = 0;
    short Act_Graph_Y = 0, Act_Graph_Y_New = 0;
    short Pred_Graph_Y = 0, Pred_Graph_Y_New = 0;
    short Aircon_Graph_Y = 0;
    int Aircon_Graph_Y_New = 0;
    short Temp_Graph_Y = 0, Temp_Graph_Y_New = 0;
    short Pwr_Graph_Y = 0, Pwr_Graph_Y_New = 0;
    short Prd_Seeded = 0;

    // Period end ("S"): the period just closed, the day's energy and maximum.
    QString Prd_YY, Prd_MM, Prd_DD, Prd_HH, Prd_MN, Prd_Dmnd;
    int Prd_Dmnd_Val = 0;
    int Day_Energy = 0;     // 0.1 kWh
    int Day_Max = 0;        // 0.1 kW
    QString Day_Max_Rec;    // waits for the 23:30 append; emptied once appended
    QString Day_Max_Date;   // yy/mm/dd of the day the record belongs to
    int MaxPwr_Saved = 0;

    // Master parameters read back ("BR", "PT") for the windows that show them.
    // The "PT" fields are the reply's own: the pulse window's PULSE.TXT copy
    // (Pulse_Const, Pulse_Max_Grp, ...) is not touched by a reply.
    int BR_Bus_Index = -1, BR_Link_Index = -1;
    QString PT_Ratio, CT_Ratio, Rcv_Pulse_Const, Pulse_Cycle, Rcv_Pulse_Max_Grp;
    int Line_Type = 0, Clock_Mode = 0;
    QString Line_Type_Name;
    QString Clock_Mode_Name;  // caption of Clock_Mode 0-2; other values keep it
};

}  // namespace core
