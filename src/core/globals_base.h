#pragma once
// The common module's shared state: file helpers, base settings, selection,
// window code, status text, dates and download state.
#include <QString>

namespace core {

struct BaseGlobals {
    // File helpers
    QString Dir_Path;
    QString Kill_Path;

    // Alarm operating conditions (MOKUPWR.TXT)
    QString Chui_kW, Keikai_kW, Genkai_kW;
    QString Chui_Min, Keikai_Min, Genkai_Min, Alrm_End_Min;
    QString LAN_Mode, Log_Auto_Mode;
    QString MokuPwr_Rec;

    // Channel counts (MAX_CH.TXT), two-character strings
    QString Max_Ch_Aircon, Max_Ch_Temp, Max_Ch_Pwr, Max_Ch_Load, Max_Ch_No5;

    QString Max_Grp;           // always "90"
    QString MaxPwr_Str;        // MAXPWR.TXT line as read
    short Max_Pwr_Scale = 8;   // trend graph scale index 1..18

    // Window code and status text
    int Form_No = 1;
    // The sender of the last frame the master answers with "AK" (0: a window
    // without a label of its own for it, or answered already). A later pick
    // in another window moves Form_No, not the window the answer is for.
    int Ack_Form = 0;
    QString Status_Msg;

    // Current group and selections of the open settings window
    QString Grp_No = QStringLiteral("01");
    QString CH_Block, Alrm_Grp_Block, Sel_CH, LH_Block, TR_Block, AM_PM;

    // Date globals: PC clock at start-up, master clock from every "D" frame
    QString Now_YY, Now_MM, Now_DD, Now_HH, Now_MN, Now_SS, Now_Week, Now_Week_En;
    // Working date of downloads and views
    QString Dl_YY, Dl_MM, Dl_DD;

    // Download state
    int Dl_State = 0;
    QString Auto_Seq;
    QString Last_Cmd;  // kept request with its lead byte, as characters 0..255
    int Retry_Count = 0;
    QString Stop_Point;
    QString Pwr_Mode, Temp_Mode, Koki_Kind, Freezer_Mode, Relay_Mode;
    QString Rireki_Kind, Rireki_Name, Rireki_Page;
};

}  // namespace core
