#pragma once
// The main window's command surface: eleven menus and the nine-button
// toolbar, built onto Form1 when it loads and kept alive with it.
#include <QString>
#include <memory>
#include <vector>

#include "ui/controls.h"
#include "ui/toolbar.h"

namespace core {
class App;
class Form1;
}  // namespace core

namespace mainwin {

class Menus {
public:
    explicit Menus(core::Form1& form);
    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;

    core::Form1& form;
    core::App& app;

    // 1 ファイル
    ui::MenuItem mnuFile, mnuPrint_set, mnuClose;
    // 2 登録
    ui::MenuItem mnuToroku, mnuset_Maxch, mnuZR1_Group, mnuZR1_Ch, mnuZR2_CH, mnuBlower_Name;
    // 3 動作環境設定
    ui::MenuItem mnuKankyo, mnuKeihou, mnuKeihou_Grp;
    // 4, 5 commands on the bar
    ui::MenuItem mnuSeason, mnuZone_Set;
    // 6 メンテナンス
    ui::MenuItem mnuMaintenanse, mnuDisp_Power, mnuMax_dmnd, mnuTemp_Koki, mnuTemp_Upper, mnuTemp_No, mnuRireki,
        mnuPwr_Rireki, mnuDmn_Alrm_Rireki, mnuHenko, mnuCom_Err_Rireki, mnuKoki_Setting, mnuGet_Koki_Log, mnuSet_Timer,
        mnuCom, mnuDisplay_Power, mnuMAIN1, mnuDEMANDGET, mnuPCT, mnuReset_Main, mnuReset_Log;
    // 7 曜日制御設定
    ui::MenuItem mnuweek, mnuweek_set, mnuholiday;
    // 8 各種データ取得
    ui::MenuItem mnuDownload, mnuDEMAND, mnuAircon, mnuGet_Power, mnuGet_Temp_Data, mnuGet_Blower_log;
    // 9 ｽｹｼﾞｭｰﾙ制御設定
    ui::MenuItem mnuBlower, mnuFreeZer, mnuFrzCont, mnuFrz_Alg, mnuBlwr_TZ, mnuBlw_ASlrm, mnuBlwContRoll, mnuLoad_Set;
    // 10 日別動作状態
    ui::MenuItem mnuDay_Cont, mnuPwr, mnuTemp_Cont, munHuka3;
    // 11 ﾃﾞｰﾀ解析
    ui::MenuItem mnuJikeiretu, mnuDmandView, mnuZorvdatViiew, mnuPwr_Trend;

    ui::ToolBar Toolbar1;

    void Toolbar1_ButtonClick(int index);
    void Pict_1_Click();

    // Window-opening procedures that nothing invokes; kept callable.
    void Open_Ch_Factor_Set();
    void Open_Season_Rate_Set();
    void Open_Aircon_Analysis();
    void Open_Load_Status();
    void Open_Grp_Count_Set();
    void Open_Data_Init();
    void Open_Com_Speed_Set();
    void Open_Alrm_Rate_Set();
    void Open_Test_Set();
    void Open_Cont_Stop();

    // An item can be chosen when it and every menu above it are enabled and visible.
    bool reachable(const ui::MenuItem& item) const;
    // Items by control name, separators included (nullptr when none).
    ui::MenuItem* item(const QString& name) const;

private:
    void build();
    void bind(ui::MenuItem& item, void (*command)(core::App&));
    void availability();
    struct Node {
        ui::MenuItem* item;
        ui::MenuItem* parent;
        QString name;
    };
    std::vector<Node> nodes_;
};

// Builds the menus and toolbar onto a loading main window.
void buildMenus(core::Form1& form);
// The menus of a main window, when built.
Menus* menusOf(const core::Form1& form);

}  // namespace mainwin
