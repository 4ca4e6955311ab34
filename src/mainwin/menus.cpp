/*
 * Builds the main window's menu bar and toolbar and ties each leaf item to a command taking the
 * App. Constructing Menus creates the items, then build() records the parent tree in nodes_, binds
 * the commands, adds the toolbar buttons and last of all greys what cannot be used. A menu click
 * passes through reachable(), which climbs nodes_ before the command runs, while a toolbar click
 * goes straight to cmd::toolbarButton with its index. installMenus must run before the main window
 * loads, because it hooks that load to call buildMenus, and the form then owns the result.
 */
#include "mainwin/menus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include "core/services.h"
#include "mainwin/link_setup_form3.h"
#include "mainwin/link_setup_form55.h"
#include "mainwin/menus_commands.h"
#include "mainwin/program_items.h"
#include "mainwin/services.h"

namespace mainwin {

using core::App;
using core::Form1;

namespace {

// Adds a named separator to a menu and hands the menu on to the next item.
ui::MenuItem& sep(ui::MenuItem& menu, const char* name) {
    // QMenu appends the separator at the end, so the last action of the menu is the one just
    // added, and it has to be named before anything else is appended.
    menu.addSeparator();
    menu.menu()->actions().constLast()->setObjectName(QString::fromLatin1(name));
    // Returning the same menu lets the call stand as the parent argument of an item. Arguments are
    // evaluated before the item is constructed, so the separator lands directly above that item.
    return menu;
}

// The Japanese captions are UTF-8 literals, so they must be decoded as UTF-8; fromLatin1 would
// turn each of their bytes into a character of its own.
QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// The window each item opens: an item whose window has not been built into
// this console stays on the menu, greyed.
struct ItemWindow {
    // Must equal the object name of the item's action letter for letter, odd spellings included,
    // since availability() finds the item by this text. A name that matches no item is passed over
    // silently.
    const char* item;
    // The number under which the window's factory is registered in app.forms.
    int window;
};
// Several items may share a window: 27 serves the four history items, and 33, 48 and 50 each serve
// a freezer item and a general-load item, so one absent factory greys them together. Items without
// a row, such as mnuClose or mnuReset_Main, are not touched by the factory check. Keep each number
// equal to the one the item's command opens.
constexpr ItemWindow kItemWindows[] = {{"mnuset_Maxch", 28},
                                       {"mnuZR1_Group", 17},
                                       {"mnuZR1_Ch", 9},
                                       {"mnuZR2_CH", 39},
                                       {"mnuBlower_Name", 47},
                                       {"mnuKeihou", 2},
                                       {"mnuKeihou_Grp", 16},
                                       {"mnuSeason", 23},
                                       {"mnuZone_Set", 24},
                                       {"mnuDisp_Power", 43},
                                       {"mnuMax_dmnd", 10},
                                       {"mnuTemp_Upper", 35},
                                       {"mnuTemp_No", 37},
                                       {"mnuPwr_Rireki", 27},
                                       {"mnuDmn_Alrm_Rireki", 27},
                                       {"mnuHenko", 27},
                                       {"mnuCom_Err_Rireki", 27},
                                       {"mnuKoki_Setting", 32},
                                       {"mnuGet_Koki_Log", 30},
                                       {"mnuSet_Timer", 34},
                                       {"mnuCom", 3},
                                       {"mnuDisplay_Power", 4},
                                       {"mnuPCT", 56},
                                       {"mnuweek_set", 22},
                                       {"mnuholiday", 38},
                                       {"mnuFreeZer", 33},
                                       {"mnuFrzCont", 48},
                                       {"mnuFrz_Alg", 50},
                                       {"mnuBlwr_TZ", 33},
                                       {"mnuBlw_ASlrm", 50},
                                       {"mnuBlwContRoll", 48},
                                       {"mnuLoad_Set", 18},
                                       {"mnuPwr", 45},
                                       {"mnuTemp_Cont", 52},
                                       {"munHuka3", 53},
                                       {"mnuDEMAND", 5},
                                       {"mnuDEMANDGET", 5},
                                       {"mnuAircon", 13},
                                       {"mnuGet_Power", 42},
                                       {"mnuGet_Temp_Data", 13},
                                       {"mnuGet_Blower_log", 49}};
// Toolbar indices start at 1 and button 1 opens nothing, so entries 0 and 1 are fillers that are
// not looked up. Index 6, for instance, gives window 12, the same window that case 6 of
// cmd::toolbarButton opens; the two lists have to change together.
constexpr int kButtonWindows[] = {0, 0, 20, 7, 21, 8, 12, 41, 46, 51};  // by button index

// Has the same signature as the functions in cmd, so bind() can attach it to mnuClose like any
// other command.
void quitAfterConfirm(App& app) {
    const core::Answer a = app.dialogs.msgBox(
        {S("Zorv_Pradnex を終了します"), S("Zorv_Pradnex_終了"), core::Buttons::OKCancel, core::Icon::Warning, true});
    // Only an explicit OK ends the program; any other answer returns with nothing changed.
    if (a == core::Answer::OK) app.quit(0);
}

}  // namespace

// Members are constructed in the order the class declares them, not in the order of this list, and
// each item is appended to its parent as it is constructed. The declaration order therefore fixes
// the order on screen, and a menu must be declared before its children. A trailing true goes with
// items that hold a further menu, such as mnuRireki, and a trailing false with the two bar entries
// that are commands themselves.
Menus::Menus(Form1& f)
    : form(f),
      app(f.app),
      mnuFile(f, S("mnuFile"), S("ファイル(&F)")),
      mnuPrint_set(mnuFile, S("mnuPrint_set"), S("印刷設定")),
      mnuClose(sep(mnuFile, "mnuSp2"), S("mnuClose"), S("閉じる")),
      mnuToroku(f, S("mnuToroku"), S("登録")),
      mnuset_Maxch(mnuToroku, S("mnuset_Maxch"), S("各種子機CH数設定")),
      mnuZR1_Group(sep(mnuToroku, "mnuspr11"), S("mnuZR1_Group"), S("グループ名登録")),
      mnuZR1_Ch(sep(mnuToroku, "mnuSpr7"), S("mnuZR1_Ch"), S("空調機制御子機名登録")),
      mnuZR2_CH(sep(mnuToroku, "mnuSpr02"), S("mnuZR2_CH"), S("電力計測子機名登録")),
      mnuBlower_Name(sep(mnuToroku, "mnuspr123"), S("mnuBlower_Name"), S("負荷制御装置名登録")),
      mnuKankyo(f, S("mnuKankyo"), S("動作環境設定")),
      mnuKeihou(mnuKankyo, S("mnuKeihou"), S("警報動作設定")),
      mnuKeihou_Grp(sep(mnuKankyo, "mnuSp4"), S("mnuKeihou_Grp"), S("警報順序設定")),
      mnuSeason(f, S("mnuSeason"), S("季節帯設定"), false),
      mnuZone_Set(f, S("mnuZone_Set"), S("季節別時間帯設定"), false),
      mnuMaintenanse(f, S("mnuMaintenanse"), S("メンテナンス")),
      mnuDisp_Power(mnuMaintenanse, S("mnuDisp_Power"), S("電力測定グラフ表示")),
      mnuMax_dmnd(sep(mnuMaintenanse, "mnuSpr003"), S("mnuMax_dmnd"), S("最大ﾃﾞﾏﾝﾄﾞ表示")),
      mnuTemp_Koki(sep(mnuMaintenanse, "mnuSpr01"), S("mnuTemp_Koki"), S("温度子機設定"), true),
      mnuTemp_Upper(mnuTemp_Koki, S("mnuTemp_Upper"), S("季節別上限温度設定")),
      mnuTemp_No(sep(mnuTemp_Koki, "mnuSpr06"), S("mnuTemp_No"), S("表示温度番号設定")),
      mnuRireki(sep(mnuMaintenanse, "mnuSpr07"), S("mnuRireki"), S("履歴状態"), true),
      mnuPwr_Rireki(mnuRireki, S("mnuPwr_Rireki"), S("電源履歴")),
      mnuDmn_Alrm_Rireki(sep(mnuRireki, "mnuSpr_RI1"), S("mnuDmn_Alrm_Rireki"), S("ﾃﾞﾏﾝﾄﾞ警報履歴")),
      mnuHenko(sep(mnuRireki, "mnuSpr_Ri_2"), S("mnuHenko"), S("設定変更履歴")),
      mnuCom_Err_Rireki(sep(mnuRireki, "sprHN1"), S("mnuCom_Err_Rireki"), S("通信エラー履歴")),
      mnuKoki_Setting(sep(mnuMaintenanse, "mnuSpApd1"), S("mnuKoki_Setting"), S("子機設定変更")),
      mnuGet_Koki_Log(sep(mnuMaintenanse, "mnuSpApd2"), S("mnuGet_Koki_Log"), S("子機ﾛｸﾞ取得状況")),
      mnuSet_Timer(sep(mnuMaintenanse, "mnuSpr"), S("mnuSet_Timer"), S("親機時刻設定")),
      mnuCom(sep(mnuMaintenanse, "mnuspr001"), S("mnuCom"), S("通信条件設定")),
      mnuDisplay_Power(sep(mnuMaintenanse, "mnuSpr002"), S("mnuDisplay_Power"), S("表示最大電力設定")),
      mnuMAIN1(sep(mnuMaintenanse, "sprmai1"), S("mnuMAIN1"), S("親機各種設定"), true),
      mnuDEMANDGET(mnuMAIN1, S("mnuDEMANDGET"), S("デマンド再取得")),
      mnuPCT(sep(mnuMAIN1, "sprMain6"), S("mnuPCT"), S("パルス定数設定")),
      mnuReset_Main(sep(mnuMAIN1, "sprMain3"), S("mnuReset_Main"), S("親機設定の初期化")),
      mnuReset_Log(sep(mnuMAIN1, "sprMain4"), S("mnuReset_Log"), S("親機ログデータの消去")),
      mnuweek(f, S("mnuweek"), S("曜日制御設定")),
      mnuweek_set(mnuweek, S("mnuweek_set"), S("曜日制御実行設定")),
      mnuholiday(sep(mnuweek, "sprweek2"), S("mnuholiday"), S("曜日制御ﾃﾞｰﾀ設定")),
      mnuDownload(f, S("mnuDownload"), S("各種データ取得")),
      mnuDEMAND(mnuDownload, S("mnuDEMAND"), S("ﾃﾞﾏﾝﾄﾞ ﾃﾞｰﾀ取得")),
      mnuAircon(sep(mnuDownload, "DwnldSpr2"), S("mnuAircon"), S("空調機ﾃﾞｰﾀ取得")),
      mnuGet_Power(sep(mnuDownload, "DwnldSpr1"), S("mnuGet_Power"), S("電力計測ﾃﾞｰﾀ取得")),
      mnuGet_Temp_Data(sep(mnuDownload, "DwnldSpr3"), S("mnuGet_Temp_Data"), S("温度ﾃﾞｰﾀ取得")),
      mnuGet_Blower_log(sep(mnuDownload, "spr002"), S("mnuGet_Blower_log"), S("負荷制御ﾃﾞｰﾀ取得")),
      mnuBlower(f, S("mnuBlower"), S("ｽｹｼﾞｭｰﾙ制御設定")),
      mnuFreeZer(mnuBlower, S("mnuFreeZer"), S("冷凍庫_制御ｽｹｼﾞｭｰﾙ")),
      mnuFrzCont(sep(mnuBlower, "sprFrz1"), S("mnuFrzCont"), S("冷凍庫_制御率")),
      mnuFrz_Alg(sep(mnuBlower, "sprFrz2"), S("mnuFrz_Alg"), S("冷凍庫_警報制御順序")),
      mnuBlwr_TZ(sep(mnuBlower, "sprFrz3"), S("mnuBlwr_TZ"), S("負荷制御スケジュール")),
      mnuBlw_ASlrm(sep(mnuBlower, "mnuspr125"), S("mnuBlw_ASlrm"), S("負荷警報制御順序")),
      mnuBlwContRoll(sep(mnuBlower, "mnuspr126"), S("mnuBlwContRoll"), S("負荷通常、警報 制御率")),
      mnuLoad_Set(sep(mnuBlower, "mnuspr127"), S("mnuLoad_Set"), S("負荷子機設定変更")),
      mnuDay_Cont(f, S("mnuDay_Cont"), S("日別動作状態")),
      mnuPwr(mnuDay_Cont, S("mnuPwr"), S("電力計測状態")),
      mnuTemp_Cont(sep(mnuDay_Cont, "sprCont2"), S("mnuTemp_Cont"), S("温度計測状態")),
      munHuka3(mnuDay_Cont, S("munHuka3"), S("負荷子機状態")),
      mnuJikeiretu(f, S("mnuJikeiretu"), S("ﾃﾞｰﾀ解析")),
      mnuDmandView(mnuJikeiretu, S("mnuDmandView"), S("ﾃﾞﾏﾝﾄﾞ ﾃﾞｰﾀ")),
      mnuZorvdatViiew(sep(mnuJikeiretu, "SprView01"), S("mnuZorvdatViiew"), S("空調子機")),
      mnuPwr_Trend(sep(mnuJikeiretu, "mnuSprAna01"), S("mnuPwr_Trend"), S("電力計測ﾃﾞｰﾀ")),
      Toolbar1(f, S("Toolbar1")) {
    // Left to the body because build() takes the address and the action of the items and fills
    // Toolbar1, all of which must be constructed by then.
    build();
}

// Runs once, from the constructor. The order matters at the end: availability() needs both the
// filled nodes_ and the finished toolbar buttons.
void Menus::build() {
    mnuPrint_set.setShortcut(S("Ctrl+P"));
    mnuClose.setShortcut(S("Ctrl+C"));

    // Who holds whom, for reachability and look-up by name.
    const std::pair<ui::MenuItem*, ui::MenuItem*> tree[] = {{&mnuFile, nullptr},
                                                            {&mnuPrint_set, &mnuFile},
                                                            {&mnuClose, &mnuFile},
                                                            {&mnuToroku, nullptr},
                                                            {&mnuset_Maxch, &mnuToroku},
                                                            {&mnuZR1_Group, &mnuToroku},
                                                            {&mnuZR1_Ch, &mnuToroku},
                                                            {&mnuZR2_CH, &mnuToroku},
                                                            {&mnuBlower_Name, &mnuToroku},
                                                            {&mnuKankyo, nullptr},
                                                            {&mnuKeihou, &mnuKankyo},
                                                            {&mnuKeihou_Grp, &mnuKankyo},
                                                            {&mnuSeason, nullptr},
                                                            {&mnuZone_Set, nullptr},
                                                            {&mnuMaintenanse, nullptr},
                                                            {&mnuDisp_Power, &mnuMaintenanse},
                                                            {&mnuMax_dmnd, &mnuMaintenanse},
                                                            {&mnuTemp_Koki, &mnuMaintenanse},
                                                            {&mnuTemp_Upper, &mnuTemp_Koki},
                                                            {&mnuTemp_No, &mnuTemp_Koki},
                                                            {&mnuRireki, &mnuMaintenanse},
                                                            {&mnuPwr_Rireki, &mnuRireki},
                                                            {&mnuDmn_Alrm_Rireki, &mnuRireki},
                                                            {&mnuHenko, &mnuRireki},
                                                            {&mnuCom_Err_Rireki, &mnuRireki},
                                                            {&mnuKoki_Setting, &mnuMaintenanse},
                                                            {&mnuGet_Koki_Log, &mnuMaintenanse},
                                                            {&mnuSet_Timer, &mnuMaintenanse},
                                                            {&mnuCom, &mnuMaintenanse},
                                                            {&mnuDisplay_Power, &mnuMaintenanse},
                                                            {&mnuMAIN1, &mnuMaintenanse},
                                                            {&mnuDEMANDGET, &mnuMAIN1},
                                                            {&mnuPCT, &mnuMAIN1},
                                                            {&mnuReset_Main, &mnuMAIN1},
                                                            {&mnuReset_Log, &mnuMAIN1},
                                                            {&mnuweek, nullptr},
                                                            {&mnuweek_set, &mnuweek},
                                                            {&mnuholiday, &mnuweek},
                                                            {&mnuDownload, nullptr},
                                                            {&mnuDEMAND, &mnuDownload},
                                                            {&mnuAircon, &mnuDownload},
                                                            {&mnuGet_Power, &mnuDownload},
                                                            {&mnuGet_Temp_Data, &mnuDownload},
                                                            {&mnuGet_Blower_log, &mnuDownload},
                                                            {&mnuBlower, nullptr},
                                                            {&mnuFreeZer, &mnuBlower},
                                                            {&mnuFrzCont, &mnuBlower},
                                                            {&mnuFrz_Alg, &mnuBlower},
                                                            {&mnuBlwr_TZ, &mnuBlower},
                                                            {&mnuBlw_ASlrm, &mnuBlower},
                                                            {&mnuBlwContRoll, &mnuBlower},
                                                            {&mnuLoad_Set, &mnuBlower},
                                                            {&mnuDay_Cont, nullptr},
                                                            {&mnuPwr, &mnuDay_Cont},
                                                            {&mnuTemp_Cont, &mnuDay_Cont},
                                                            {&munHuka3, &mnuDay_Cont},
                                                            {&mnuJikeiretu, nullptr},
                                                            {&mnuDmandView, &mnuJikeiretu},
                                                            {&mnuZorvdatViiew, &mnuJikeiretu},
                                                            {&mnuPwr_Trend, &mnuJikeiretu}};
    // A null parent marks an entry on the bar itself. The name is copied from the action here, so
    // renaming an action later would not be seen by item() or availability(). An item left out of
    // the tree cannot be found by name, and reachable() would judge it by its own state alone,
    // without the menus above it.
    for (auto [item, parent] : tree) nodes_.push_back({item, parent, item->action()->objectName()});

    // Only leaves get a command; headings such as mnuToroku or mnuRireki just open. Items that
    // availability() greys are bound as well, so their state alone decides whether they work.
    bind(mnuPrint_set, cmd::mnuPrint_set);
    bind(mnuClose, quitAfterConfirm);
    bind(mnuset_Maxch, cmd::mnuset_Maxch);
    bind(mnuZR1_Group, cmd::mnuZR1_Group);
    bind(mnuZR1_Ch, cmd::mnuZR1_Ch);
    bind(mnuZR2_CH, cmd::mnuZR2_CH);
    bind(mnuBlower_Name, cmd::mnuBlower_Name);
    bind(mnuKeihou, cmd::mnuKeihou);
    bind(mnuKeihou_Grp, cmd::mnuKeihou_Grp);
    bind(mnuSeason, cmd::mnuSeason);
    bind(mnuZone_Set, cmd::mnuZone_Set);
    bind(mnuDisp_Power, cmd::mnuDisp_Power);
    bind(mnuMax_dmnd, cmd::mnuMax_dmnd);
    bind(mnuTemp_Upper, cmd::mnuTemp_Upper);
    bind(mnuTemp_No, cmd::mnuTemp_No);
    bind(mnuPwr_Rireki, cmd::mnuPwr_Rireki);
    bind(mnuDmn_Alrm_Rireki, cmd::mnuDmn_Alrm_Rireki);
    bind(mnuHenko, cmd::mnuHenko);
    bind(mnuCom_Err_Rireki, cmd::mnuCom_Err_Rireki);
    bind(mnuKoki_Setting, cmd::mnuKoki_Setting);
    bind(mnuGet_Koki_Log, cmd::mnuGet_Koki_Log);
    bind(mnuSet_Timer, cmd::mnuSet_Timer);
    bind(mnuCom, cmd::mnuCom);
    bind(mnuDisplay_Power, cmd::mnuDisplay_Power);
    bind(mnuDEMANDGET, cmd::mnuDEMANDGET);
    bind(mnuPCT, cmd::mnuPCT);
    bind(mnuReset_Main, cmd::mnuReset_Main);
    bind(mnuReset_Log, cmd::mnuReset_Log);
    bind(mnuweek_set, cmd::mnuweek_set);
    bind(mnuholiday, cmd::mnuholiday);
    bind(mnuDEMAND, cmd::mnuDEMAND);
    bind(mnuAircon, cmd::mnuAircon);
    bind(mnuGet_Power, cmd::mnuGet_Power);
    bind(mnuGet_Temp_Data, cmd::mnuGet_Temp_Data);
    bind(mnuGet_Blower_log, cmd::mnuGet_Blower_log);
    bind(mnuFreeZer, cmd::mnuFreeZer);
    bind(mnuFrzCont, cmd::mnuFrzCont);
    bind(mnuFrz_Alg, cmd::mnuFrz_Alg);
    bind(mnuBlwr_TZ, cmd::mnuBlwr_TZ);
    bind(mnuBlw_ASlrm, cmd::mnuBlw_ASlrm);
    bind(mnuBlwContRoll, cmd::mnuBlwContRoll);
    bind(mnuLoad_Set, cmd::mnuLoad_Set);
    bind(mnuPwr, cmd::mnuPwr);
    bind(mnuTemp_Cont, cmd::mnuTemp_Cont);
    bind(munHuka3, cmd::munHuka3);
    bind(mnuDmandView, cmd::mnuDmandView);
    bind(mnuZorvdatViiew, cmd::mnuZorvdatViiew);
    bind(mnuPwr_Trend, cmd::mnuPwr_Trend);

    // Pictures are the console's own choice: standard icons of the style.
    QStyle* st = QApplication::style();
    // Each row is caption, key, tool tip and icon. The position of a row decides its button index,
    // so a row inserted in the middle renumbers the ones after it and calls for the same change in
    // kButtonWindows and cmd::toolbarButton.
    const std::tuple<const char*, const char*, const char*, QStyle::StandardPixmap> buttons[] = {
        {"空調機制御ON/OF", "toolAircon_ON", "空調機制御のＯＮ/ＯＦＦ設定", QStyle::SP_DialogApplyButton},
        {"通常 制御率設定", "toolControll", "空調機制御率設定", QStyle::SP_FileDialogDetailedView},
        {"警報 制御 ON/OF", "toolCutoff", "警報制御のＯＮ/ＯＦＦ設定", QStyle::SP_MessageBoxWarning},
        {"警報 制御率設定", "toolCutoff_cont", "警報制御率設定", QStyle::SP_FileDialogListView},
        {"空調機 動作状態", "toolAircon_Dosa", "空調機動作状態の表示", QStyle::SP_ComputerIcon},
        {"電力計測状態", "toolPower_Displ", "電力計測状態表示", QStyle::SP_DriveHDIcon},
        {"空調機 制御解析", "toolBolwer_Display", "負荷制御状態の表示", QStyle::SP_FileDialogContentsView},
        {"ﾃﾞﾏﾝﾄﾞ状態表示", "toolGet_Demand1", "デマンドデータを取得", QStyle::SP_FileDialogInfoView}};
    // Takes index 1, so the eight buttons of the table get 2 to 9. Without it every button would
    // run the command of its left-hand neighbour's number: the first would arrive as 1, which does
    // nothing.
    Toolbar1.addButton(QString(), QString(), QString());
    for (const auto& [caption, key, tip, pic] : buttons)
        Toolbar1.addButton(S(caption), S(key), S(tip), st->standardIcon(pic));
    // The handler keeps a plain pointer to this object, so the Menus must live as long as the
    // toolbar can be clicked; buildMenus hands it to the form for that reason.
    Toolbar1.onButtonClick = [this](int index) { Toolbar1_ButtonClick(index); };

    // The picture belongs to the main form, not to Menus, so this handler too relies on the form
    // keeping the Menus object.
    form.Pict_1.onClick = [this] { Pict_1_Click(); };
    // Comes last because it searches nodes_ by name and addresses toolbar buttons by index.
    availability();
}

// Replaces whatever handler the item had. The command is a plain function pointer, so it can carry
// no state of its own and gets everything through the App.
void Menus::bind(ui::MenuItem& item, void (*command)(App&)) {
    // The address stays valid because the item is a member of this object and Menus cannot be
    // copied; nodes_ holds the same addresses, which is what lets reachable() recognise the item.
    ui::MenuItem* it = &item;
    // The test is made at each click rather than when binding, so an item or a parent menu that is
    // disabled or hidden later stops the command without binding again.
    item.onClick = [this, it, command] {
        if (reachable(*it)) command(app);
    };
}

// Only ever takes items away: nothing here enables or shows one, so the factory check cannot undo
// the fixed greying that comes before it.
void Menus::availability() {
    // The load-control items are greyed, the load day view hidden, and the
    // analysis menu both: none of them can be chosen.
    for (ui::MenuItem* m :
         {&mnuBlower_Name, &mnuGet_Blower_log, &mnuBlwr_TZ, &mnuBlw_ASlrm, &mnuBlwContRoll, &mnuLoad_Set})
        m->setEnabled(false);
    munHuka3.setVisible(false);
    // Switching off the heading is enough for its three children. They keep their own enabled
    // state, but reachable() fails when it climbs from mnuDmandView to mnuJikeiretu.
    mnuJikeiretu.setEnabled(false);
    mnuJikeiretu.setVisible(false);

    // Factories are looked up once, while the menus are being built. A window registered after
    // that leaves its item grey, so registration has to come before the main window loads. If
    // window 33 had no factory, both mnuFreeZer and mnuBlwr_TZ would be greyed.
    for (const ItemWindow& iw : kItemWindows) {
        if (app.forms.hasFactory(iw.window)) continue;
        // Goes through nodes_ because the table knows items by name only, while greying needs the
        // item itself.
        for (const Node& n : nodes_)
            if (n.name == QLatin1String(iw.item)) n.item->setEnabled(false);
    }
    // Starts at 2 to pass over the blank first button. For i = 7 the window is 41, and without a
    // factory for 41 that button is disabled.
    for (int i = 2; i <= 9; ++i)
        if (!app.forms.hasFactory(kButtonWindows[i])) Toolbar1.setEnabled(i, false);
}

// Follows the parent links in nodes_ upwards from the item and stops at the first one that is
// disabled or hidden. For mnuPCT the path is mnuPCT, mnuMAIN1, mnuMaintenanse and then null, so
// all three must be enabled and visible.
bool Menus::reachable(const ui::MenuItem& item) const {
    const ui::MenuItem* cur = &item;
    while (cur) {
        if (!cur->Enabled() || !cur->Visible()) return false;
        // Stays null for a bar entry, and also for an item that nodes_ does not hold, which ends
        // the climb in both cases.
        const ui::MenuItem* parent = nullptr;
        // The search compares addresses, not names. Each item has one entry in the tree, so there
        // is one parent to find; an entry added with a wrong parent that leads back to the item
        // would make the outer loop endless.
        for (const Node& n : nodes_)
            if (n.item == cur) parent = n.parent;
        cur = parent;
    }
    // Reached after the bar entry has passed as well.
    return true;
}

// Compares the names recorded by build(), exactly and with case. Callers have to allow for nullptr
// when the name is not in nodes_.
ui::MenuItem* Menus::item(const QString& name) const {
    for (const Node& n : nodes_)
        if (n.name == name) return n.item;
    return nullptr;
}

// Goes directly to the command without asking reachable(), so a call from code runs even when the
// button itself is disabled.
void Menus::Toolbar1_ButtonClick(int index) { cmd::toolbarButton(app, index); }

void Menus::Pict_1_Click() { core::Close_Sub_Forms(app); }

// These forwarders supply the App and nothing else; they do not consult reachable(), since no menu
// item stands behind them.
void Menus::Open_Ch_Factor_Set() { cmd::Open_Ch_Factor_Set(app); }
void Menus::Open_Season_Rate_Set() { cmd::Open_Season_Rate_Set(app); }
void Menus::Open_Aircon_Analysis() { cmd::Open_Aircon_Analysis(app); }
void Menus::Open_Load_Status() { cmd::Open_Load_Status(app); }
void Menus::Open_Grp_Count_Set() { cmd::Open_Grp_Count_Set(app); }
void Menus::Open_Data_Init() { cmd::Open_Data_Init(app); }
void Menus::Open_Com_Speed_Set() { cmd::Open_Com_Speed_Set(app); }
void Menus::Open_Alrm_Rate_Set() { cmd::Open_Alrm_Rate_Set(app); }
void Menus::Open_Test_Set() { cmd::Open_Test_Set(app); }
void Menus::Open_Cont_Stop() { cmd::Open_Cont_Stop(app); }

// Must be given a form whose widget already exists, because the items attach to it and the pointer
// is stored on it.
void buildMenus(Form1& form) {
    auto m = std::make_shared<Menus>(form);
    // The property lets menusOf find the object from the form alone. It is a bare pointer that
    // owns nothing, and it has to be taken before the move below, which leaves m empty.
    form.widget()->setProperty("pradnex_menus", QVariant::fromValue<void*>(m.get()));
    // Hands ownership to the form, so the items and the handlers that point back into Menus last
    // as long as the form keeps its parts.
    form.parts.push_back(std::move(m));
}

// A form without menus has no such property; the invalid QVariant then converts to a null pointer,
// so the result is nullptr. The property name must stay identical to the one in buildMenus, and
// the stored type must stay void* for the conversion to succeed.
Menus* menusOf(const Form1& form) {
    return static_cast<Menus*>(form.widget()->property("pradnex_menus").value<void*>());
}

// Call it once, before the main window loads. A second call would wrap the hook again, and the
// load would then build two sets of menus, with the property pointing at the later one.
void installMenus(App& app) {
    // Registered ahead of the load hook so that availability() finds window 3 and leaves mnuCom
    // enabled.
    app.forms.registerFactory(3, [](App& a) { return std::make_unique<Form3>(a); });
    app.forms.registerFactory(55, [](App& a) { return std::make_unique<Form55>(a); });
    // The menus go onto the main window once its own start-up has run.
    auto load = app.form1Load;
    // The earlier hook is captured by value because app.form1Load is being replaced here; a
    // reference to it would make the new hook call itself without end.
    app.form1Load = [load](Form1& f) {
        // The earlier hook may be empty, and calling an empty std::function throws.
        if (load) load(f);
        buildMenus(f);
    };
}

}  // namespace mainwin
