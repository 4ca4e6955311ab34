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
    int BR_Bus_Index = -1, BR_Link_Index = -1;
    QString PT_Ratio, CT_Ratio, Pulse_Const, Pulse_Cycle, Pulse_Max_Grp;
    int Line_Type = 0, Clock_Mode = 0;
    QString Line_Type_Name;
};

}  // namespace core
