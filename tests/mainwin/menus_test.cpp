// The main window's menus and toolbar: the tree, availability, and what each
// command closes, sets and shows.
#include "mainwin/menus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <optional>

#include "link/services.h"
#include "mainwin/link_setup_form3.h"
#include "mainwin/link_setup_form55.h"
#include "mainwin/menus_commands.h"
#include "mainwin/menus_open.h"
#include "mainwin/services.h"
#include "menus_support.h"
#include "support/test_app.h"

namespace {

using menutest::standIn;

class MenusTest : public testkit::AppTest {
protected:
    void SetUp() override {
        mlink::Use_Memory_Port(app());
        menutest::registerStandIns(app());
        app().forms.show<core::Form1>();
        m = mainwin::menusOf(*app().form1());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use m without
        // checking it again.
        ASSERT_NE(m, nullptr);
    }
    core::Form1& f1() { return *app().form1(); }
    // Panel 2 is where the commands write their text on the main window.
    QString panel() { return f1().StatusBar1.Panel(2); }
    // Known values, so that a command that leaves one is seen to leave it.
    void mark() {
        // No command sets 99 or "before", so finding either one afterwards proves that the command
        // did not touch that value.
        g().Form_No = 99;
        g().Status_Msg = QStringLiteral("before");
        f1().StatusBar1.setPanel(2, QStringLiteral("before"));
    }
    // The name must be one in the menu tree, as the pointer is used without a check.
    ui::MenuItem& item(const char* name) { return *m->item(QString::fromLatin1(name)); }
    mainwin::Menus* m = nullptr;
};

// Names of a menu's entries in order; separators by their own names.
QStringList entries(QMenu* menu) {
    QStringList out;
    // Works on object names and not captions, since separators have no text to tell them apart by.
    for (QAction* a : menu->actions()) out << a->objectName();
    return out;
}

TEST_F(MenusTest, MenuBarHoldsElevenMenusInOrderWithTheirItems) {
    // The cast relies on the widget of Form1 being a QMainWindow; there is no check at run time.
    auto* bar = static_cast<QMainWindow*>(f1().widget())->menuBar();
    QStringList top, captions;
    for (QAction* a : bar->actions()) {
        top << a->objectName();
        captions << a->text();
    }
    EXPECT_EQ(top, QStringList({"mnuFile", "mnuToroku", "mnuKankyo", "mnuSeason", "mnuZone_Set", "mnuMaintenanse",
                                "mnuweek", "mnuDownload", "mnuBlower", "mnuDay_Cont", "mnuJikeiretu"}));
    EXPECT_EQ(captions.join(u'|'), QStringLiteral("ファイル(&F)|登録|動作環境設定|季節帯設定|季節別時間帯設定|"
                                                  "メンテナンス|曜日制御設定|各種データ取得|ｽｹｼﾞｭｰﾙ制御設定|"
                                                  "日別動作状態|ﾃﾞｰﾀ解析"));
    EXPECT_EQ(m->mnuSeason.menu(), nullptr);  // a command on the bar

    EXPECT_EQ(entries(m->mnuFile.menu()), QStringList({"mnuPrint_set", "mnuSp2", "mnuClose"}));
    EXPECT_EQ(
        entries(m->mnuMaintenanse.menu()),
        QStringList({"mnuDisp_Power", "mnuSpr003", "mnuMax_dmnd", "mnuSpr01", "mnuTemp_Koki", "mnuSpr07", "mnuRireki",
                     "mnuSpApd1", "mnuKoki_Setting", "mnuSpApd2", "mnuGet_Koki_Log", "mnuSpr", "mnuSet_Timer",
                     "mnuspr001", "mnuCom", "mnuSpr002", "mnuDisplay_Power", "sprmai1", "mnuMAIN1"}));
    EXPECT_EQ(entries(m->mnuRireki.menu()), QStringList({"mnuPwr_Rireki", "mnuSpr_RI1", "mnuDmn_Alrm_Rireki",
                                                         "mnuSpr_Ri_2", "mnuHenko", "sprHN1", "mnuCom_Err_Rireki"}));
    EXPECT_EQ(entries(m->mnuMAIN1.menu()), QStringList({"mnuDEMANDGET", "sprMain6", "mnuPCT", "sprMain3",
                                                        "mnuReset_Main", "sprMain4", "mnuReset_Log"}));
    EXPECT_EQ(entries(m->mnuDay_Cont.menu()), QStringList({"mnuPwr", "sprCont2", "mnuTemp_Cont", "munHuka3"}));
    // The count includes separators, because they are actions of the menu as well.
    EXPECT_EQ(entries(m->mnuBlower.menu()).size(), 13);
    EXPECT_EQ(m->mnuBlwContRoll.Caption(), QStringLiteral("負荷通常、警報 制御率"));
    EXPECT_EQ(m->mnuDEMAND.Caption(), QStringLiteral("ﾃﾞﾏﾝﾄﾞ ﾃﾞｰﾀ取得"));
    EXPECT_EQ(m->mnuPrint_set.action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // Ctrl+C is taken by the close command in this window, so it cannot serve for copying here.
    EXPECT_EQ(m->mnuClose.action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    testkit::snap(f1().widget(), QStringLiteral("form1_menus"));
}

// An item can be out of reach in two ways: it is greyed or hidden itself, or a title above it is.
// Enabled() and Visible() tell only about the item, while reachable() also takes the titles above
// into account.
TEST_F(MenusTest, StoredUnavailableItemsCannotBeChosen) {
    for (const char* n :
         {"mnuBlower_Name", "mnuGet_Blower_log", "mnuBlwr_TZ", "mnuBlw_ASlrm", "mnuBlwContRoll", "mnuLoad_Set"}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(item(n).Enabled());
        EXPECT_FALSE(m->reachable(item(n)));
    }
    EXPECT_FALSE(m->munHuka3.Visible());
    EXPECT_FALSE(m->mnuJikeiretu.Enabled());
    EXPECT_FALSE(m->mnuJikeiretu.Visible());
    EXPECT_TRUE(m->mnuDmandView.Enabled());
    EXPECT_FALSE(m->reachable(m->mnuDmandView));  // under the hidden title
    mark();
    // A click made from code must be refused just like one by the user: no text is written and no
    // window is loaded.
    for (const char* n : {"mnuBlower_Name", "mnuLoad_Set", "munHuka3", "mnuGet_Blower_log"}) item(n).click();
    EXPECT_EQ(panel(), QStringLiteral("before"));
    for (int n : {47, 18, 53, 49}) EXPECT_FALSE(app().forms.loaded(n));
}

TEST(MenusGreying, ItemsAndButtonsOfWindowsNotBuiltAreGreyed) {
    // No stand-ins here: the console as wired. Windows of other subsystems
    // land one by one, so each item is checked against whether its window
    // is built: greyed exactly while it is not.
    testkit::TestApp t;
    // This test has no fixture, so it sets up the memory port itself, again before the form is
    // shown.
    mlink::Use_Memory_Port(t.app());
    t.app().forms.show<core::Form1>();
    auto* m = mainwin::menusOf(*t.app().form1());
    ASSERT_NE(m, nullptr);
    const struct {
        ui::MenuItem* item;
        int window;
    } items[] = {{&m->mnuPwr, 45},      {&m->mnuTemp_Cont, 52}, {&m->mnuGet_Koki_Log, 30}, {&m->mnuSet_Timer, 34},
                 {&m->mnuPCT, 56},      {&m->mnuZR2_CH, 39},    {&m->mnuAircon, 13},       {&m->mnuGet_Power, 42},
                 {&m->mnuMax_dmnd, 10}, {&m->mnuCom, 3}};
    for (const auto& [item, window] : items) {
        SCOPED_TRACE(window);
        // The expected value is asked from the form registry and not written down, so the test
        // goes on holding when another of these windows gets its factory.
        const bool built = t.app().forms.hasFactory(window);
        EXPECT_EQ(item->Enabled(), built);
        EXPECT_TRUE(item->Visible());
        // Only greyed items are clicked. The panel is therefore still at its resting text when it
        // is checked further down.
        if (!built) {
            item->click();
            EXPECT_FALSE(t.app().forms.loaded(window));
        }
    }
    // Indexed by button number: 0 is not a button and 1 opens no window, so both are fillers and
    // the loop begins at 2. Button 7, for example, stands for window 41.
    const int buttons[] = {0, 0, 20, 7, 21, 8, 12, 41, 46, 51};
    for (int i = 2; i <= 9; ++i) EXPECT_EQ(m->Toolbar1.Enabled(i), t.app().forms.hasFactory(buttons[i])) << i;
    EXPECT_TRUE(m->mnuReset_Log.Enabled());
    EXPECT_TRUE(m->mnuPrint_set.Enabled());
    EXPECT_EQ(t.app().form1()->StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));
    // Greyed or not, each item is there with its caption.
    EXPECT_EQ(m->mnuPwr.Caption(), QStringLiteral("電力計測状態"));
    EXPECT_EQ(m->mnuTemp_Cont.Caption(), QStringLiteral("温度計測状態"));
    // The day analysis and the temperature chart are built now.
    EXPECT_TRUE(m->mnuTemp_Cont.Enabled());
    EXPECT_TRUE(m->Toolbar1.Enabled(8));
}

// What one command is expected to leave behind. An item is a menu name, or in the toolbar test a
// button number as text. An empty status or panel means that the command must leave that text
// alone. When closes is false, an open settings window has to survive the command; the toolbar
// test does not read this field, since all its buttons close.
struct Row {
    const char* item;
    int window;
    int code;  // -1: left unchanged
    std::optional<QString> status, panel;
    bool closes = true;
};

// Runs each command from the same starting state and checks everything it may change. The status
// text and the panel text are compared separately because they often differ, if only by leading
// spaces.
TEST_F(MenusTest, EveryWindowItemClosesSetsTextsAndShowsItsWindow) {
    const QString N;  // marks a text left as it was
    const std::vector<Row> rows = {
        {"mnuset_Maxch", 28, 28, QStringLiteral("空調機制御子機数の設定"), QStringLiteral("空調機制御子機数の設定")},
        {"mnuZR1_Group", 17, 17, QStringLiteral("グループ名称の登録"), QStringLiteral("グループ名称の登録")},
        {"mnuZR1_Ch", 9, 9, QStringLiteral("空調機制御子機名称の登録"), QStringLiteral("空調機制御子機名称の登録")},
        {"mnuZR2_CH", 39, 39, QStringLiteral("電力測定子機名称の登録設定"),
         QStringLiteral("電力測定子機名称の登録設定")},
        {"mnuKeihou", 2, 2, QStringLiteral("  警報動作条件の設定"), QStringLiteral("警報動作条件設定")},
        {"mnuKeihou_Grp", 16, 16, QStringLiteral("警報順序設定"), QStringLiteral("  警報順序設定")},
        {"mnuSeason", 23, 23, QStringLiteral("  季節帯条件 月、日 設定"), QStringLiteral(" 季節帯条件 月、日 設定")},
        {"mnuZone_Set", 24, 24, QStringLiteral("  季節別時間帯条件 時、分 設定"),
         QStringLiteral("季節別時間帯条件 時、分 設定")},
        {"mnuDisp_Power", 43, 43, QStringLiteral("  電力測定子機表示番号の設定"),
         QStringLiteral("電力測定子機表示設定")},
        {"mnuMax_dmnd", 10, 10, std::nullopt, QStringLiteral("最大電力量の表示")},
        {"mnuTemp_Upper", 35, 35, QStringLiteral("  季節別の制御温度範囲設定"),
         QStringLiteral("季節別制御温度範囲設定")},
        {"mnuTemp_No", 37, 37, QStringLiteral("  表示温度番号の設定"), QStringLiteral("表示温度番号設定")},
        {"mnuPwr_Rireki", 27, 27, QStringLiteral("停電履歴状態の表示"), QStringLiteral("停電履歴状態の表示")},
        {"mnuDmn_Alrm_Rireki", 27, 27, QStringLiteral("ﾃﾞﾏﾝﾄﾞ警報履歴状態の表示"),
         QStringLiteral("ﾃﾞﾏﾝﾄﾞ警報履歴状態の表示")},
        {"mnuHenko", 27, 27, QStringLiteral("設定変更履歴状態の表示"), QStringLiteral("設定変更履歴状態の表示")},
        {"mnuCom_Err_Rireki", 27, 27, QStringLiteral("通信異常履歴状態の表示"),
         QStringLiteral("通信異常履歴状態の表示")},
        {"mnuKoki_Setting", 32, 32, QStringLiteral("  各種子機の設定を変更"), QStringLiteral("子機の設定変更")},
        {"mnuGet_Koki_Log", 30, 30, QStringLiteral("  子機ﾛｸﾞ取得状況の検証"), QStringLiteral("子機ﾛｸﾞ取得状況の検証")},
        {"mnuSet_Timer", 34, 34, QStringLiteral("  親機の時計設定を実行"), QStringLiteral("親機の時計設定")},
        {"mnuCom", 3, -1, std::nullopt, QStringLiteral("通信条件設定")},
        {"mnuDisplay_Power", 4, -1, std::nullopt, QStringLiteral("最大電力設定")},
        {"mnuPCT", 56, 56, std::nullopt, QStringLiteral("パルス定数の設定")},
        {"mnuweek_set", 22, 22, QStringLiteral("  曜日別制御実行の設定"), QStringLiteral("曜日別制御実行設定")},
        {"mnuholiday", 38, 38, QStringLiteral("  曜日制御条件の設定"), QStringLiteral("曜日制御条件設定")},
        {"mnuFreeZer", 33, -1, std::nullopt, QStringLiteral("冷凍庫_制御 ｽｹｼﾞｭｰﾙ設定")},
        {"mnuFrzCont", 48, -1, std::nullopt, QStringLiteral("冷凍庫_制御率設定")},
        {"mnuFrz_Alg", 50, -1, std::nullopt, QStringLiteral("冷凍庫_警報制御順序設定")},
        {"mnuPwr", 45, -1, std::nullopt, QStringLiteral(" 電力計測 解析"), false},
        {"mnuTemp_Cont", 52, -1, std::nullopt, QStringLiteral(" 温度計測 状態"), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        // A settings window (closed by step 1) and a live window (never closed).
        app().forms.showByNumber(29);
        app().forms.showByNumber(12);
        mark();
        item(r.item).click();
        ui::Window* w = app().forms.byNumber(r.window);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        // A row with code -1 must find the 99 from mark() again.
        EXPECT_EQ(g().Form_No, r.code < 0 ? 99 : r.code);
        EXPECT_EQ(g().Status_Msg, r.status.value_or(QStringLiteral("before")));
        EXPECT_EQ(panel(), r.panel.value_or(QStringLiteral("before")));
        EXPECT_EQ(app().forms.loaded(29), !r.closes);
        EXPECT_TRUE(app().forms.loaded(12));
        // Several rows share window 27, so it has to go before the next row; otherwise that row
        // could pass on a window left over from the last one. Window 29 is unloaded too, for the
        // rows that leave it open.
        app().forms.unload(r.window);
        app().forms.unload(29);
    }
}

TEST_F(MenusTest, WindowsLoadWithTheStateTheCommandSet) {
    // Starts from a group other than 01, to show that the command itself goes back to the first
    // group, and does so before the window loads.
    g().Grp_No = QStringLiteral("05");
    item("mnuZR1_Ch").click();
    EXPECT_EQ(g().Grp_No, QStringLiteral("01"));
    EXPECT_EQ(standIn(app(), 9)->seen.grpNo, QStringLiteral("01"));
    EXPECT_EQ(standIn(app(), 9)->seen.formNo, 9);

    // Codes set after the load: the window loads with the previous code.
    g().Form_No = 1;
    // The window saw code 1 and the global is 28 afterwards. Moving the assignment ahead of the
    // load would change what the window finds.
    item("mnuset_Maxch").click();
    EXPECT_EQ(standIn(app(), 28)->seen.formNo, 1);
    EXPECT_EQ(g().Form_No, 28);

    // Another history kind reopens the history window for that kind.
    item("mnuPwr_Rireki").click();
    item("mnuHenko").click();
    EXPECT_EQ(standIn(app(), 27)->seen.rirekiKind, QStringLiteral("4"));
    EXPECT_EQ(standIn(app(), 27)->loads, 1);  // a fresh window
    EXPECT_EQ(g().Rireki_Name, QStringLiteral("設定変更履歴"));

    // The maximum-demand window is reloaded and its own panel written.
    item("mnuMax_dmnd").click();
    auto* w10 = standIn(app(), 10);
    // Writes a text that is neither the default nor the expected one. The next click replaces the
    // window, so w10 must not be used after it and the window is looked up again.
    w10->StatusBar1.setPanel(2, QStringLiteral("x"));
    item("mnuMax_dmnd").click();
    EXPECT_EQ(standIn(app(), 10)->StatusBar1.Panel(2), QStringLiteral("最大電力量の表示"));
    EXPECT_EQ(standIn(app(), 10)->loads, 1);

    item("mnuPCT").click();
    EXPECT_EQ(standIn(app(), 56)->StatusBar1.Panel(2), QStringLiteral("パルス定数の設定"));

    // The display-scale window reads the scale stored by its loader.
    t.writeRaw(core::kMaxPwrFile, "12\r\n");
    item("mnuDisplay_Power").click();
    EXPECT_EQ(g().Max_Pwr_Scale, 12);
}

// The freezer and general load commands open the same windows and differ by Freezer_Mode, which is
// "ON" or empty. Window 33 is loaded afresh for each variant, while window 50 is kept and only
// changes its mode and caption.
TEST_F(MenusTest, FreezerAndGeneralLoadVariantsShareTheirWindows) {
    item("mnuFreeZer").click();
    auto* w33 = standIn(app(), 33);
    EXPECT_EQ(w33->seen.freezer, QStringLiteral("ON"));
    EXPECT_EQ(w33->Caption(), QStringLiteral("冷凍庫_制御 ｽｹｼﾞｭｰﾙ設定"));
    // Called directly, as a click on the disabled item would do nothing.
    mainwin::cmd::mnuBlwr_TZ(app());  // stored unavailable; the command stands all the same
    // Looked up again because the command has replaced the window. The plain caption "Form33"
    // confirms it, since the freezer caption would have stayed on the old object.
    w33 = standIn(app(), 33);
    EXPECT_EQ(w33->seen.freezer, QString());
    EXPECT_EQ(w33->Caption(), QStringLiteral("Form33"));
    EXPECT_EQ(panel(), QStringLiteral("一般負荷制御設定"));

    // The alarm-order window stays open through step 1: turned over in place.
    mainwin::cmd::mnuBlw_ASlrm(app());
    item("mnuFrz_Alg").click();
    auto* w50 = standIn(app(), 50);
    EXPECT_EQ(w50->loads, 1);
    // A load count of 1 alone would also fit a fresh window. The empty mode seen at the load shows
    // that this is still the one the general command opened, while the global has since turned to
    // "ON".
    EXPECT_EQ(w50->seen.freezer, QString());
    EXPECT_EQ(g().Freezer_Mode, QStringLiteral("ON"));
    EXPECT_EQ(w50->Caption(), QStringLiteral("冷凍庫_警報制御順序設定"));

    mainwin::cmd::mnuLoad_Set(app());
    // This text goes to the status bar of window 18 itself, not to that of the main window.
    EXPECT_EQ(standIn(app(), 18)->StatusBar1.Panel(2), QStringLiteral("負荷子機設定変更"));
}

// Checks the labels and then each button like the menu items. The item field of a row holds the
// button number, which is turned back into a number for the click.
TEST_F(MenusTest, ToolbarButtonsOpenTheirWindows) {
    ASSERT_EQ(m->Toolbar1.ButtonCount(), 9);
    EXPECT_EQ(m->Toolbar1.Caption(1), QString());
    EXPECT_EQ(m->Toolbar1.Caption(2), QStringLiteral("空調機制御ON/OF"));
    EXPECT_EQ(m->Toolbar1.Key(5), QStringLiteral("toolCutoff_cont"));
    EXPECT_EQ(m->Toolbar1.ToolTip(4), QStringLiteral("警報制御のＯＮ/ＯＦＦ設定"));
    EXPECT_EQ(m->Toolbar1.Caption(9), QStringLiteral("ﾃﾞﾏﾝﾄﾞ状態表示"));
    EXPECT_EQ(m->Toolbar1.ToolTip(8), QStringLiteral("負荷制御状態の表示"));

    const std::vector<Row> rows = {
        {"2", 20, 20, QStringLiteral("  空調機制御のON/OFF設定"), QStringLiteral("空調機制御のON/OFF設定")},
        {"3", 7, 7, QStringLiteral("  季節時間帯別制御率の設定"), QStringLiteral("季節時間帯別制御率設定")},
        {"4", 21, 21, QStringLiteral("  警報制御のON/OFF設定"), QStringLiteral("警報制御のON/OFF設定")},
        {"5", 8, 8, QStringLiteral("  強制停止制御率設定"), QStringLiteral("制停止制御率設定")},
        {"6", 12, 12, QStringLiteral("子機動作状態の表示"), QStringLiteral("  子機動作状態の表示")},
        {"7", 41, 41, std::nullopt, QStringLiteral("計測電力の表示")},
        {"8", 46, -1, std::nullopt, QStringLiteral(" 空調制御 解析")},
        {"9", 51, 51, QStringLiteral(" ﾃﾞﾏﾝﾄﾞ状態の表示"), std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        app().forms.showByNumber(29);
        // Window 45 takes the part of the live window here, because button 6 opens window 12
        // itself.
        app().forms.showByNumber(45);
        mark();
        m->Toolbar1.click(QString::fromLatin1(r.item).toInt());
        ASSERT_TRUE(app().forms.loaded(r.window));
        EXPECT_EQ(g().Form_No, r.code < 0 ? 99 : r.code);
        EXPECT_EQ(g().Status_Msg, r.status.value_or(QStringLiteral("before")));
        EXPECT_EQ(panel(), r.panel.value_or(QStringLiteral("before")));
        EXPECT_FALSE(app().forms.loaded(29));
        EXPECT_TRUE(app().forms.loaded(45));
        // The power window is left open on purpose for the second click on button 7 below. It also
        // stays through the clicks on buttons 8 and 9, so the closing step must not count it among
        // the settings windows.
        if (r.window != 41) app().forms.unload(r.window);
    }

    // Button 7 again: the power window stays, back on page 1, brought forward.
    g().TR_Page = 3;
    m->Toolbar1.click(7);
    EXPECT_EQ(standIn(app(), 41)->loads, 1);
    EXPECT_EQ(g().TR_Page, 1);
    EXPECT_EQ(g().Form_No, 41);

    // Button 1 and indexes the toolbar does not have do nothing.
    const std::vector<int> loadedBefore = app().forms.loadedNumbers();
    // Button 1 exists but has no command; 0, 10 and -1 lie outside the nine buttons.
    for (int i : {1, 0, 10, -1}) {
        mark();
        // Both ways in are tried: the handler directly, and the toolbar, which could drop a bad
        // index before the handler sees it.
        m->Toolbar1_ButtonClick(i);
        m->Toolbar1.click(i);
        EXPECT_EQ(g().Form_No, 99);
        EXPECT_EQ(panel(), QStringLiteral("before"));
    }
    EXPECT_EQ(app().forms.loadedNumbers(), loadedBefore);
}

// In mode "ZZ" the two commands still run their first step, which closes the settings windows, and
// then stop without a word: no window, no code, no texts and no message. Testing the mode before
// the closing step would leave window 29 open and fail here.
TEST_F(MenusTest, TransportModeStopsTheStatusWindowAndTheLogCheckAfterClosing) {
    g().WS_Mode = QStringLiteral("ZZ");
    app().forms.showByNumber(29);
    mark();
    m->Toolbar1.click(6);
    EXPECT_FALSE(app().forms.loaded(29));
    EXPECT_FALSE(app().forms.loaded(12));
    // The click before has closed window 29, so it is opened again to watch the closing step of
    // the second command.
    app().forms.showByNumber(29);
    item("mnuGet_Koki_Log").click();
    EXPECT_FALSE(app().forms.loaded(29));
    EXPECT_FALSE(app().forms.loaded(30));
    EXPECT_EQ(g().Form_No, 99);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("before"));
    EXPECT_EQ(panel(), QStringLiteral("before"));
    EXPECT_TRUE(t.dialogs().prompts.empty());
    // Other commands are not affected.
    m->Toolbar1.click(2);
    EXPECT_TRUE(app().forms.loaded(20));
}

TEST_F(MenusTest, ChartClickClosesSettingsWindowsOnly) {
    // Windows of both sorts are opened: 29 and 2 are settings windows, while 5, 12 and 45 must
    // outlive the click.
    for (int n : {29, 2, 5, 12, 45}) app().forms.showByNumber(n);
    mark();
    // The handler is checked before it is called, so a chart without one ends the test with a
    // plain failure.
    ASSERT_TRUE(f1().Pict_1.onClick);
    f1().Pict_1.onClick();
    EXPECT_FALSE(app().forms.loaded(29));
    EXPECT_FALSE(app().forms.loaded(2));
    for (int n : {5, 12, 45}) EXPECT_TRUE(app().forms.loaded(n));
    // The click closes windows and does nothing more; unlike a command it leaves the panel text
    // and the window code alone.
    EXPECT_EQ(panel(), QStringLiteral("before"));
    EXPECT_EQ(g().Form_No, 99);
    // A click on any panel of the status bar clears the last panel text.
    ASSERT_TRUE(f1().StatusBar1.onPanelClick);
    // Panel 5 is clicked but panel 2 changes: the handler goes back to the resting text whichever
    // panel was hit.
    f1().StatusBar1.onPanelClick(5);
    EXPECT_EQ(panel(), QStringLiteral("Tolvane_Viewer"));
}

// No menu item or button leads to these procedures, so they are called through member pointers.
// They often share a window with a command but not all of its effects: Open_Aircon_Analysis leaves
// the settings windows open, while toolbar button 8 closes them before it opens the same window
// 46.
TEST_F(MenusTest, ProceduresBoundToNothingFollowTheSameSteps) {
    struct Proc {
        // Each procedure must be a public member of Menus that takes no arguments, or it does not
        // fit in the table.
        void (mainwin::Menus::*fn)();
        int window, code;
        std::optional<QString> status, panel;
        bool closes = true;
    };
    const Proc procs[] = {
        {&mainwin::Menus::Open_Ch_Factor_Set, 34, 34, QStringLiteral("　　CH 毎補正係数の設定"),
         QStringLiteral("CH 毎補正係数の設定")},
        {&mainwin::Menus::Open_Season_Rate_Set, 7, 7, QStringLiteral("  季節時間帯別制御率の設定 "),
         QStringLiteral("季節時間帯別制御率設定")},
        {&mainwin::Menus::Open_Aircon_Analysis, 46, -1, std::nullopt, QStringLiteral(" 空調制御 解析"), false},
        {&mainwin::Menus::Open_Load_Status, 25, -1, std::nullopt, QStringLiteral(" 負荷制御動作状態")},
        {&mainwin::Menus::Open_Grp_Count_Set, 18, 18, QStringLiteral("グループ数の設定"),
         QStringLiteral("グループ数の設定")},
        {&mainwin::Menus::Open_Data_Init, 26, -1, QStringLiteral("データの初期化"), QStringLiteral("データの初期化")},
        {&mainwin::Menus::Open_Com_Speed_Set, 55, 55, QStringLiteral("  通信速度の設定"),
         QStringLiteral("通信速度設定")},
        {&mainwin::Menus::Open_Alrm_Rate_Set, 8, 8, QStringLiteral("  強制停止制御率設定"),
         QStringLiteral("強制停止制御率設定")},
        {&mainwin::Menus::Open_Test_Set, 25, 25, QStringLiteral("テスト実行 月、日 設定"),
         QStringLiteral("  テスト実行 月、日 設定")},
        {&mainwin::Menus::Open_Cont_Stop, 33, 33, QStringLiteral("  子機の制御中断を実行"),
         QStringLiteral("子機の制御中断")},
    };
    for (const Proc& p : procs) {
        SCOPED_TRACE(p.window);
        app().forms.showByNumber(29);
        mark();
        (m->*p.fn)();
        EXPECT_TRUE(app().forms.loaded(p.window));
        EXPECT_EQ(g().Form_No, p.code < 0 ? 99 : p.code);
        EXPECT_EQ(g().Status_Msg, p.status.value_or(QStringLiteral("before")));
        EXPECT_EQ(panel(), p.panel.value_or(QStringLiteral("before")));
        EXPECT_EQ(app().forms.loaded(29), !p.closes);
        // Window 25 appears twice with different codes and texts, so it must be gone before its
        // second turn.
        app().forms.unload(p.window);
        app().forms.unload(29);
    }
}

TEST_F(MenusTest, CloseAsksAndOnlyOkEnds) {
    // The answer has to be queued before the click, because the question is asked and answered
    // within it.
    t.dialogs().answers.push_back(core::Answer::Cancel);
    m->mnuClose.click();
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("Zorv_Pradnex を終了します"));
    EXPECT_EQ(t.dialogs().prompts[0].title, QStringLiteral("Zorv_Pradnex_終了"));
    // The second button is the default, so pressing Enter without reading does not choose the
    // first.
    EXPECT_TRUE(t.dialogs().prompts[0].defaultSecond);
    // Closing is counted as a request and does not end the process, which lets the test go on and
    // try the other answer.
    EXPECT_EQ(app().quitRequests, 0);
    t.dialogs().answers.push_back(core::Answer::OK);
    m->mnuClose.click();
    EXPECT_EQ(app().quitRequests, 1);
}

}  // namespace

namespace {

// Against the windows this console has built: every item that can be chosen
// shows its window, and every toolbar button that is enabled does.
TEST(MenusWithRealWindows, EveryChoosableCommandShowsItsWindow) {
    testkit::TestApp t;
    mlink::Use_Memory_Port(t.app());
    t.app().forms.show<core::Form1>();
    auto* m = mainwin::menusOf(*t.app().form1());
    ASSERT_NE(m, nullptr);
    const std::pair<const char*, int> items[] = {
        {"mnuZR1_Group", 17}, {"mnuDisp_Power", 43}, {"mnuTemp_No", 37}, {"mnuCom", 3}};
    for (auto [name, window] : items) {
        SCOPED_TRACE(name);
        auto& it = *m->item(QString::fromLatin1(name));
        // Reachability is asserted before the click. If an item were greyed, the test would stop
        // here with a clear reason and not at a missing window later.
        ASSERT_TRUE(m->reachable(it));
        it.click();
        ui::Window* w = t.app().forms.byNumber(window);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
    }
    // The last one opened the link set-up window; the earlier settings windows went.
    EXPECT_FALSE(t.app().forms.loaded(17));
    // The order counts: button 7 comes last, so the page and the window code checked after the
    // loop are the ones it leaves.
    for (auto [button, window] : {std::pair{6, 12}, std::pair{7, 41}}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(m->Toolbar1.Enabled(button));
        m->Toolbar1.click(button);
        EXPECT_TRUE(t.app().forms.loaded(window));
    }
    EXPECT_EQ(t.g().TR_Page, 1);
    EXPECT_EQ(t.g().Form_No, 41);
}

}  // namespace
