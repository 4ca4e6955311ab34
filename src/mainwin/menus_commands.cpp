/*
 * Holds the commands behind the menu items and toolbar buttons, nearly all of them a description
 * of one window to open. Each fills in an OpenCommand with the window number, the texts and up to
 * two hooks, and open() passes it to Open_Window, which does the work. The before hook prepares
 * shared state in app.g or loads data, and the fill hook receives the opened window. Small
 * factories at the top build the hooks that several commands share. Since windows 27, 33, 48 and
 * 50 serve more than one command, the state set in before decides which variant appears.
 */
#include "mainwin/menus_commands.h"

#include "core/services.h"
#include "core/settings_file_layouts.h"
#include "mainwin/menus_open.h"

// Commands name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace mainwin::cmd {

using core::App;

namespace {

// Every window in these commands is opened through this one call. Designated initialisers must
// follow the order in which OpenCommand declares its fields, so a new field in a command has to be
// put in its declared place.
void open(App& app, const OpenCommand& c) { Open_Window(app, c); }

// A name register always opens on group 01.
void firstGroupNames(App& app) {
    // The group is set first so that it is in place when the name loader runs. It is not put back
    // afterwards: whatever group was selected before the command is forgotten.
    app.g.Grp_No = QStringLiteral("01");
    core::Load_CH_Names(app);
}

// The freezer and general-load variants share their windows.
std::function<void(App&)> freezer(bool on) {
    // Both variants write the mode, which is why the general-load commands pass false instead of
    // leaving the hook out. After mnuFrzCont has set ON, mnuBlwContRoll opens the same window 48
    // and has to clear it, or the window would still find the freezer mode.
    return [on](App& app) { app.g.Freezer_Mode = on ? QStringLiteral("ON") : QString(); };
}

// The text is captured by value because the hook outlives this function's parameter.
std::function<void(App&, ui::Window&)> caption(const QString& text) {
    return [text](App&, ui::Window& w) { w.setCaption(text); };
}

// Writes to a panel of the opened window itself, in contrast to the panel field of the command;
// mnuMax_dmnd, mnuPCT and mnuLoad_Set use both with the same text.
std::function<void(App&, ui::Window&)> ownPanel(const QString& text) {
    return [text](App&, ui::Window& w) { setWindowPanel(w, 2, text); };
}

// A settings loader fills the grid of the window once it is open.
std::function<void(App&, ui::Window&)> fillWith(void (*loader)(App&)) {
    // Adapts a loader that takes only the App to the two-argument fill hook. The window argument
    // is dropped, so the loader has to reach its window through the App.
    return [loader](App& app, ui::Window&) { loader(app); };
}

// The four history items share window 27 and differ only in kind, name and text. The kind is kept
// as a bare pointer inside the hook, so callers must pass a string literal or something else that
// lives as long.
void history(App& app, const char* kind, const QString& name, const QString& text) {
    // The window asks for a page as it opens: like the download items, refused
    // before anything is closed or set while another transfer runs.
    if (core::Refuse_While_Busy(app)) return;
    // Kind and name are set in before because the window needs them as soon as it opens and asks
    // for its page. A refused command never gets here, so the values of a history window already
    // open stay as they were. The one text serves as both status and panel.
    open(app, {.window = 27, .code = 27, .status = text, .panel = text, .before = [kind, name](App& a) {
                   a.g.Rireki_Kind = QString::fromLatin1(kind);
                   a.g.Rireki_Name = name;
               }});
}

}  // namespace

void mnuset_Maxch(App& app) {
    // The loader goes into fill, not before, because it writes into the grid of a window that has
    // to exist first.
    open(app, {.window = 28,
               .code = 28,
               .codeAfterLoad = true,
               .status = QStringLiteral("空調機制御子機数の設定"),
               .panel = QStringLiteral("空調機制御子機数の設定"),
               .fill = fillWith(core::Load_MAX_CH)});
}

void mnuZR1_Group(App& app) {
    // Load_GRP_NAME takes just the App, so it fits the before hook without an adapter.
    open(app, {.window = 17,
               .code = 17,
               .status = QStringLiteral("グループ名称の登録"),
               .panel = QStringLiteral("グループ名称の登録"),
               .before = core::Load_GRP_NAME});
}

void mnuZR1_Ch(App& app) {
    // Shares its preparation with mnuZR2_CH and mnuBlower_Name, so a change to firstGroupNames
    // reaches all three name registers.
    open(app, {.window = 9,
               .code = 9,
               .status = QStringLiteral("空調機制御子機名称の登録"),
               .panel = QStringLiteral("空調機制御子機名称の登録"),
               .before = firstGroupNames});
}

void mnuZR2_CH(App& app) {
    open(app, {.window = 39,
               .code = 39,
               .status = QStringLiteral("電力測定子機名称の登録設定"),
               .panel = QStringLiteral("電力測定子機名称の登録設定"),
               .before = firstGroupNames});
}

// The load register writes its own Label1; no status or panel text here.
void mnuBlower_Name(App& app) { open(app, {.window = 47, .code = 47, .before = firstGroupNames}); }

void mnuKeihou(App& app) {
    open(app, {.window = 2,
               .code = 2,
               .codeAfterLoad = true,
               .status = QStringLiteral("  警報動作条件の設定"),
               .panel = QStringLiteral("警報動作条件設定"),
               .fill = fillWith(core::Load_MOKUPWR)});
}

void mnuKeihou_Grp(App& app) {
    open(app, {.window = 16,
               .code = 16,
               .status = QStringLiteral("警報順序設定"),
               .panel = QStringLiteral("  警報順序設定"),
               .fill = fillWith(core::Load_ALRM_GRP)});
}

void mnuSeason(App& app) {
    open(app, {.window = 23,
               .code = 23,
               .status = QStringLiteral("  季節帯条件 月、日 設定"),
               .panel = QStringLiteral(" 季節帯条件 月、日 設定"),
               .fill = fillWith(core::Load_SEASN)});
}

void mnuZone_Set(App& app) {
    open(app, {.window = 24,
               .code = 24,
               .status = QStringLiteral("  季節別時間帯条件 時、分 設定"),
               .panel = QStringLiteral("季節別時間帯条件 時、分 設定"),
               .fill = fillWith(core::Load_TIME)});
}

void mnuDisp_Power(App& app) {
    // Without hooks the command neither loads nor fills anything; whatever the window shows is its
    // own doing.
    open(app, {.window = 43,
               .code = 43,
               .status = QStringLiteral("  電力測定子機表示番号の設定"),
               .panel = QStringLiteral("電力測定子機表示設定")});
}

void mnuMax_dmnd(App& app) {
    // No status text is given, so that field keeps its default, while the title goes to both
    // panels.
    open(app, {.window = 10,
               .code = 10,
               .panel = QStringLiteral("最大電力量の表示"),
               .fill = ownPanel(QStringLiteral("最大電力量の表示"))});
}

void mnuTemp_Upper(App& app) {
    open(app, {.window = 35,
               .code = 35,
               .status = QStringLiteral("  季節別の制御温度範囲設定"),
               .panel = QStringLiteral("季節別制御温度範囲設定")});
}

void mnuTemp_No(App& app) {
    open(app, {.window = 37,
               .code = 37,
               .status = QStringLiteral("  表示温度番号の設定"),
               .panel = QStringLiteral("表示温度番号設定")});
}

void mnuPwr_Rireki(App& app) { history(app, "1", QStringLiteral("停電履歴"), QStringLiteral("停電履歴状態の表示")); }

void mnuDmn_Alrm_Rireki(App& app) {
    history(app, "2", QStringLiteral("ﾃﾞﾏﾝﾄﾞ警報履歴"), QStringLiteral("ﾃﾞﾏﾝﾄﾞ警報履歴状態の表示"));
}

void mnuHenko(App& app) { history(app, "4", QStringLiteral("設定変更履歴"), QStringLiteral("設定変更履歴状態の表示")); }

void mnuCom_Err_Rireki(App& app) {
    history(app, "5", QStringLiteral("通信異常履歴"), QStringLiteral("通信異常履歴状態の表示"));
}

void mnuKoki_Setting(App& app) {
    open(app, {.window = 32,
               .code = 32,
               .status = QStringLiteral("  各種子機の設定を変更"),
               .panel = QStringLiteral("子機の設定変更")});
}

void mnuGet_Koki_Log(App& app) {
    // Sets transportGuard, as toolbar button 6 does; the other commands here leave it at its
    // default.
    open(app, {.window = 30,
               .transportGuard = true,
               .code = 30,
               .status = QStringLiteral("  子機ﾛｸﾞ取得状況の検証"),
               .panel = QStringLiteral("子機ﾛｸﾞ取得状況の検証")});
}

void mnuSet_Timer(App& app) {
    open(app, {.window = 34,
               .code = 34,
               .status = QStringLiteral("  親機の時計設定を実行"),
               .panel = QStringLiteral("親機の時計設定")});
}

// Window 3 is the one registered by installMenus. No code is given, so the command leaves that
// field at its default.
void mnuCom(App& app) { open(app, {.window = 3, .panel = QStringLiteral("通信条件設定")}); }

void mnuDisplay_Power(App& app) {
    // The value is loaded before the window opens, unlike the settings that a fill hook writes
    // into an open grid.
    open(app, {.window = 4, .panel = QStringLiteral("最大電力設定"), .before = core::Load_MAXPWR});
}

void mnuPCT(App& app) {
    open(app, {.window = 56,
               .code = 56,
               .panel = QStringLiteral("パルス定数の設定"),
               .fill = ownPanel(QStringLiteral("パルス定数の設定"))});
}

void mnuweek_set(App& app) {
    open(app, {.window = 22,
               .code = 22,
               .status = QStringLiteral("  曜日別制御実行の設定"),
               .panel = QStringLiteral("曜日別制御実行設定"),
               .fill = fillWith(core::Load_WEEK_ONOF)});
}

void mnuholiday(App& app) {
    open(app, {.window = 38,
               .code = 38,
               .status = QStringLiteral("  曜日制御条件の設定"),
               .panel = QStringLiteral("曜日制御条件設定"),
               .fill = fillWith(core::Load_WEEK_CONT)});
}

void mnuFreeZer(App& app) {
    const QString text = QStringLiteral("冷凍庫_制御 ｽｹｼﾞｭｰﾙ設定");
    // Window 33 is shared with mnuBlwr_TZ, so the freezer variant sets the mode first and then
    // overwrites the caption. The same pattern holds for windows 48 and 50.
    open(app, {.window = 33, .panel = text, .before = freezer(true), .fill = caption(text)});
}

void mnuFrzCont(App& app) {
    const QString text = QStringLiteral("冷凍庫_制御率設定");
    open(app, {.window = 48, .panel = text, .before = freezer(true), .fill = caption(text)});
}

void mnuFrz_Alg(App& app) {
    const QString text = QStringLiteral("冷凍庫_警報制御順序設定");
    open(app, {.window = 50, .panel = text, .before = freezer(true), .fill = caption(text)});
}

void mnuBlwr_TZ(App& app) {
    // The general-load variant keeps the caption the window gives itself and needs only the mode
    // cleared.
    open(app, {.window = 33, .panel = QStringLiteral("一般負荷制御設定"), .before = freezer(false)});
}

void mnuBlw_ASlrm(App& app) {
    open(app, {.window = 50, .panel = QStringLiteral("負荷警報制御順序設定"), .before = freezer(false)});
}

void mnuBlwContRoll(App& app) {
    open(app, {.window = 48, .panel = QStringLiteral("負荷制御率設定"), .before = freezer(false)});
}

void mnuLoad_Set(App& app) {
    const QString text = QStringLiteral("負荷子機設定変更");
    open(app, {.window = 18, .panel = text, .before = freezer(false), .fill = ownPanel(text)});
}

// The day views set closeSubForms to false, so they ask for the other windows to be left open;
// commands that omit the field take its default.
void mnuPwr(App& app) { open(app, {.window = 45, .closeSubForms = false, .panel = QStringLiteral(" 電力計測 解析")}); }

void mnuTemp_Cont(App& app) {
    open(app, {.window = 52, .closeSubForms = false, .panel = QStringLiteral(" 温度計測 状態")});
}

void munHuka3(App& app) {
    open(app, {.window = 53, .closeSubForms = false, .panel = QStringLiteral(" 負荷制御 解析")});
}

// The index counts the blank first button, so the cases begin at 2. Each window number here must
// agree with kButtonWindows in menus.cpp, which decides whether the button is enabled: index 4
// stands for window 21 in both.
void toolbarButton(App& app, int index) {
    switch (index) {
        case 2:
            open(app, {.window = 20,
                       .code = 20,
                       .status = QStringLiteral("  空調機制御のON/OFF設定"),
                       .panel = QStringLiteral("空調機制御のON/OFF設定")});
            break;
        case 3:
            open(app, {.window = 7,
                       .code = 7,
                       .status = QStringLiteral("  季節時間帯別制御率の設定"),
                       .panel = QStringLiteral("季節時間帯別制御率設定")});
            break;
        case 4:
            open(app, {.window = 21,
                       .code = 21,
                       .status = QStringLiteral("  警報制御のON/OFF設定"),
                       .panel = QStringLiteral("警報制御のON/OFF設定")});
            break;
        case 5:
            open(app, {.window = 8,
                       .code = 8,
                       .status = QStringLiteral("  強制停止制御率設定"),
                       .panel = QStringLiteral("制停止制御率設定")});
            break;
        case 6:
            open(app, {.window = 12,
                       .transportGuard = true,
                       .code = 12,
                       .status = QStringLiteral("子機動作状態の表示"),
                       .panel = QStringLiteral("  子機動作状態の表示")});
            break;
        case 7:
            // The power window shows page 1 with the names copied for code 41.
            open(app, {.window = 41,
                       .code = 41,
                       .panel = QStringLiteral("計測電力の表示"),
                       .before =
                           [](App& a) {
                               // The page is set before the names are loaded, so the loader runs
                               // with page 1 whatever page was left from an earlier visit. Loading
                               // happens in before and showing in fill, since the names can be
                               // shown only once the window is there.
                               a.g.TR_Page = 1;
                               core::Load_TR_Names(a);
                           },
                       .fill = [](App& a, ui::Window&) { core::Show_TR_Names(a); }});
            break;
        case 8:
            open(app, {.window = 46, .panel = QStringLiteral(" 空調制御 解析")});
            break;
        case 9:
            // Gives a status text but no panel text, so the panel field stays at its default.
            open(app, {.window = 51, .code = 51, .status = QStringLiteral(" ﾃﾞﾏﾝﾄﾞ状態の表示")});
            break;
        default:
            break;  // button 1 and anything else: nothing
    }
}

void Open_Ch_Factor_Set(App& app) {
    open(app, {.window = 34,
               .code = 34,
               .status = QStringLiteral("　　CH 毎補正係数の設定"),
               .panel = QStringLiteral("CH 毎補正係数の設定")});
}

void Open_Season_Rate_Set(App& app) {
    // Opens the same window as toolbar button 3, but also fills it through Load_CONTROL once it is
    // open.
    open(app, {.window = 7,
               .code = 7,
               .codeAfterLoad = true,
               .status = QStringLiteral("  季節時間帯別制御率の設定 "),
               .panel = QStringLiteral("季節時間帯別制御率設定"),
               .fill = fillWith(core::Load_CONTROL)});
}

void Open_Aircon_Analysis(App& app) {
    // Same window and panel text as toolbar button 8; the difference is that this one asks for the
    // other windows to stay open.
    open(app, {.window = 46, .closeSubForms = false, .panel = QStringLiteral(" 空調制御 解析")});
}

void Open_Load_Status(App& app) { open(app, {.window = 25, .panel = QStringLiteral(" 負荷制御動作状態")}); }

void Open_Grp_Count_Set(App& app) {
    // The group limit is loaded in before, so it is already in place when the window is created.
    open(app, {.window = 18,
               .code = 18,
               .codeAfterLoad = true,
               .status = QStringLiteral("グループ数の設定"),
               .panel = QStringLiteral("グループ数の設定"),
               .before = core::Load_MAX_GRP});
}

void Open_Data_Init(App& app) {
    open(app, {.window = 26, .status = QStringLiteral("データの初期化"), .panel = QStringLiteral("データの初期化")});
}

void Open_Com_Speed_Set(App& app) {
    // Window 55 has its factory registered by installMenus, next to that of window 3.
    open(app, {.window = 55,
               .code = 55,
               .status = QStringLiteral("  通信速度の設定"),
               .panel = QStringLiteral("通信速度設定")});
}

void Open_Alrm_Rate_Set(App& app) {
    // Shares window 8 with toolbar button 5 and adds Load_ALRM_CONT to fill the grid after
    // opening.
    open(app, {.window = 8,
               .code = 8,
               .status = QStringLiteral("  強制停止制御率設定"),
               .panel = QStringLiteral("強制停止制御率設定"),
               .fill = fillWith(core::Load_ALRM_CONT)});
}

void Open_Test_Set(App& app) {
    open(app, {.window = 25,
               .code = 25,
               .status = QStringLiteral("テスト実行 月、日 設定"),
               .panel = QStringLiteral("  テスト実行 月、日 設定"),
               .fill = fillWith(core::Load_TEST)});
}

void Open_Cont_Stop(App& app) {
    open(app, {.window = 33,
               .code = 33,
               .status = QStringLiteral("  子機の制御中断を実行"),
               .panel = QStringLiteral("子機の制御中断")});
}

}  // namespace mainwin::cmd
