/*
 * Declares the functions that the main window's menu items and toolbar buttons run. Each takes the
 * application object by reference and returns nothing, so state passes through that object and a
 * caller gets no result telling it whether a window opened. The toolbar function also takes an
 * index, which lets one function serve several buttons.
 */
#pragma once
// The commands behind the main window's menu items and toolbar buttons.
namespace core {
// A forward declaration is enough here because App is only passed by reference; code that touches
// its members has to include the full definition itself.
class App;
}

namespace mainwin::cmd {

// Window-opening commands bound to menu items.
void mnuset_Maxch(core::App&);
void mnuZR1_Group(core::App&);
void mnuZR1_Ch(core::App&);
void mnuZR2_CH(core::App&);
void mnuBlower_Name(core::App&);
void mnuKeihou(core::App&);
void mnuKeihou_Grp(core::App&);
void mnuSeason(core::App&);
void mnuZone_Set(core::App&);
void mnuDisp_Power(core::App&);
void mnuMax_dmnd(core::App&);
void mnuTemp_Upper(core::App&);
void mnuTemp_No(core::App&);
void mnuPwr_Rireki(core::App&);
void mnuDmn_Alrm_Rireki(core::App&);
void mnuHenko(core::App&);
void mnuCom_Err_Rireki(core::App&);
void mnuKoki_Setting(core::App&);
void mnuGet_Koki_Log(core::App&);
void mnuSet_Timer(core::App&);
void mnuCom(core::App&);
void mnuDisplay_Power(core::App&);
void mnuPCT(core::App&);
void mnuweek_set(core::App&);
void mnuholiday(core::App&);
void mnuFreeZer(core::App&);
void mnuFrzCont(core::App&);
void mnuFrz_Alg(core::App&);
void mnuBlwr_TZ(core::App&);
void mnuBlw_ASlrm(core::App&);
void mnuBlwContRoll(core::App&);
void mnuLoad_Set(core::App&);
void mnuPwr(core::App&);
void mnuTemp_Cont(core::App&);
void munHuka3(core::App&);

// Toolbar buttons 2..9 (any other index does nothing).
void toolbarButton(core::App&, int index);

// Procedures that nothing invokes.
void Open_Ch_Factor_Set(core::App&);
void Open_Season_Rate_Set(core::App&);
void Open_Aircon_Analysis(core::App&);
void Open_Load_Status(core::App&);
void Open_Grp_Count_Set(core::App&);
void Open_Data_Init(core::App&);
void Open_Com_Speed_Set(core::App&);
void Open_Alrm_Rate_Set(core::App&);
void Open_Test_Set(core::App&);
void Open_Cont_Stop(core::App&);

}  // namespace mainwin::cmd
