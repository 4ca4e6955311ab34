/*
 * Describes the air-conditioner log window to the shared LogWindow as one constant table of texts,
 * menu entries and functions; Form13 itself only passes that table on. The temperature mode is
 * read from the window's own selection and is written to the global Temp_Mode when a table is
 * opened. Group, channel names and working date are shared globals, which the load, reload, start
 * and close functions set as the window is used.
 */
#include "download/aircon_log_window.h"

#include "core/services.h"
#include "download/services.h"

namespace download {

using core::App;

namespace {

bool temperature(const LogWindow& w) { return w.selection().temperature; }

// Returns the texts as an aggregate, so their order must match the fields of EraseTexts. The first
// text carries a fixed GRP01, the second the current Grp_No.
EraseTexts eraseTexts(const App& app, bool all, const QString& yy, const QString& ch) {
    const QString grp = app.g.Grp_No;
    if (all)
        return {yy + QStringLiteral("年 GRP01 全子機ﾃﾞｰﾀの消去"),
                yy + QStringLiteral("年 GRP") + grp + QStringLiteral("_全ＣＨ子機のデータを消去します"),
                QStringLiteral("  全CHﾃﾞｰﾀの消去"), QStringLiteral("全子機ﾃﾞｰﾀの消去")};
    return {
        yy + QStringLiteral("年 GRP01　CH") + ch + QStringLiteral("のﾃﾞｰﾀ消去"),
        yy + QStringLiteral("年 GRP") + grp + QStringLiteral("_CH") + ch + QStringLiteral("の子機データを消去します"),
        QStringLiteral("ﾃﾞｰﾀの消去"), QStringLiteral(" CH") + ch + QStringLiteral("のﾃﾞｰﾀの消去")};
}

// The menu item has set the mode before the load, so the load shows it.
void load(LogWindow& w) {
    App& app = w.app;
    // Without temperature mode the caption and the panels are left as they are.
    if (temperature(w)) {
        const QString text = QStringLiteral("温度データの取得");
        w.setCaption(text);
        app.setPanel2(text);
        w.StatusBar1.setPanel(2, text);
    }
    app.g.Pwr_Mode.clear();
    // The group is set before the names are loaded, the same order as in reloadNames.
    app.g.Grp_No = QStringLiteral("01");
    core::Load_CH_Names(app);
    Set_Working_Date(app, app.clock.now().date());
}

void reloadNames(App& app, bool allSlaves) {
    // A run over all slaves keeps the group it has; other reloads return to group 01.
    if (!allSlaves) app.g.Grp_No = QStringLiteral("01");
    core::Load_CH_Names(app);
}

// The working date follows the download: the log tables open its year.
void started(LogWindow& w, LogCommand c) {
    const LogSelection& s = w.selection();
    // A range from 30 April to 2 May sets 30 April, its first day; the other commands set the
    // picked date.
    Set_Working_Date(w.app, c == LogCommand::Range ? s.from : s.picked);
}

// The tables leave the mode alone: toggle and mode always agree.
void openTable(LogWindow& w, LogCommand c) {
    App& app = w.app;
    w.ProgressBar1.setValue(0);
    if (c == LogCommand::MonthTable)
        if (LogProgressView* v = logView(app, 30)) v->setLogProgress(0);
    w.StatusBar1.setPanel(2, QString());
    app.g.Form_No = Form13::Number;
    // The tables take the mode from the global: the window's own goes there.
    app.g.Temp_Mode = temperature(w) ? QStringLiteral("ON") : QString();
    app.entries.call(c == LogCommand::MonthTable ? "Open_Month_Log" : "Open_Day_Log");
}

// A running transfer keeps its own channel, group and family.
void close(App& app) {
    app.g.Grp_No = QStringLiteral("01");
    app.g.Temp_Mode.clear();
    app.setPanel2(QStringLiteral("Tolvane_Viewer"));
}

// The entries are positional, so each has to stay in the place of its field in LogWindowFamily.
const LogWindowFamily kAircon{
    QStringLiteral("空調機子機ﾃﾞｰﾀ取得"),
    QStringLiteral("CH_"),
    89,
    QStringLiteral("開始日：ＣＨ"),
    QStringLiteral("終了日：ＣＨ"),
    QStringLiteral("ＧＲＰ ：01"),
    {{QStringLiteral("月 ﾃﾞｰﾀ"), QStringLiteral("mnuMn_koki"), LogCommand::Month},
     {QStringLiteral("月 表示"), QStringLiteral("mnuMn_Dsp"), LogCommand::MonthTable},
     {QStringLiteral("日 ﾃﾞｰﾀ"), QStringLiteral("mnuDay_Data"), LogCommand::Day},
     {QStringLiteral("日表示"), QStringLiteral("mnuDay_Dsp"), LogCommand::DayTable},
     {QStringLiteral("ﾃﾞｰﾀ消去"), QStringLiteral("mnuErase"), LogCommand::Erase},
     {QStringLiteral("範囲選択"), QStringLiteral("mnuMk_Grp"), LogCommand::Range}},
    [](const LogWindow& w) { return temperature(w) ? core::LogFamily::Temperature : core::LogFamily::Aircon; },
    [](const App& app) { return app.g.Grp_No; },
    [](const App& app) { return static_cast<int>(core::val(app.g.Max_Ch_Aircon)); },
    eraseTexts,
    [](const LogWindow& w, LogCommand c, int n, int before, bool all) {
        return airconCommandTexts(c, n, before, temperature(w), all);
    },
    load,
    reloadNames,
    started,
    openTable,
    close,
};

}  // namespace

Form13::Form13(App& a) : LogWindow(a, Number, kAircon) {}

}  // namespace download
