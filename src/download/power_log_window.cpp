/*
 * Describes the power meters to the shared LogWindow: one descriptor, kPower, holds the captions,
 * the menu entries and the functions that Form42 hands to its base class. Those functions also
 * keep the shared mode globals. Loading sets Pwr_Mode to "ON", starting most commands clears
 * Temp_Mode, and closing clears both. Command texts come from powerCommandTexts, and group 01 is
 * fixed.
 */
#include "download/power_log_window.h"

#include "core/services.h"
#include "download/services.h"

namespace download {

using core::App;

namespace {

EraseTexts eraseTexts(const App&, bool all, const QString& yy, const QString& ch) {
    // The first text stays empty for all slaves, and ch is not used.
    if (all)
        return {QString(), yy + QStringLiteral("年 GRP01のすべての子機データを消去します"),
                QStringLiteral("ﾃﾞｰﾀの消去"), QStringLiteral("全ﾃﾞｰﾀの消去")};
    return {yy + QStringLiteral("年 GRP01　TR") + ch + QStringLiteral("のﾃﾞｰﾀ消去"),
            yy + QStringLiteral("年 GRP01_TR") + ch + QStringLiteral("のデータを消去します"),
            QStringLiteral("ﾃﾞｰﾀの消去"), QStringLiteral(" TR") + ch + QStringLiteral("のﾃﾞｰﾀの消去")};
}

void load(LogWindow& w) {
    core::Load_TR_Names(w.app);
    w.app.g.Pwr_Mode = QStringLiteral("ON");
}

void started(LogWindow& w, LogCommand c) {
    // A range start leaves Temp_Mode as it stands; the other commands clear it.
    if (c != LogCommand::Range) w.app.g.Temp_Mode.clear();
}

void openTable(LogWindow& w, LogCommand) {
    w.ProgressBar1.setValue(0);
    w.StatusBar1.setPanel(2, QString());
    w.app.entries.call("Open_Pwr_Day_Log");
}

// Replies are routed by their family, not by Pwr_Mode: a running transfer goes on.
void close(App& app) {
    app.g.Temp_Mode.clear();
    app.g.Pwr_Mode.clear();
    app.setPanel2(QStringLiteral("Tolvane_Viewer"));
}

// The values are positional, so they must keep the order in which LogWindowFamily declares its
// members. The channel count is a function rather than a number because Max_Ch_Pwr is only known
// at run time.
const LogWindowFamily kPower{
    QStringLiteral("電力計測ﾃﾞｰﾀ取得"),
    QStringLiteral("TR_"),
    99,
    QStringLiteral("開始日：TR"),
    QStringLiteral("終了日：TR"),
    QStringLiteral("GRP：01"),
    {{},
     {QStringLiteral("月別　取得"), QStringLiteral("mnuMn_koki"), LogCommand::Month},
     {QStringLiteral("日別  取得"), QStringLiteral("mnuDay_Data"), LogCommand::Day},
     {QStringLiteral("日別 表示"), QStringLiteral("mnuDay_Dsp"), LogCommand::DayTable},
     {QStringLiteral(" データ消去"), QStringLiteral("mnuErase"), LogCommand::Erase},
     {QStringLiteral("範囲選択"), QStringLiteral("mnuMk_Grp"), LogCommand::Range}},
    [](const LogWindow&) { return core::LogFamily::Power; },
    [](const App&) { return QStringLiteral("01"); },
    [](const App& app) { return static_cast<int>(core::val(app.g.Max_Ch_Pwr)); },
    eraseTexts,
    [](const LogWindow&, LogCommand c, int n, int before, bool all) { return powerCommandTexts(c, n, before, all); },
    load,
    [](App& app, bool) { core::Load_TR_Names(app); },
    started,
    openTable,
    close,
};

}  // namespace

Form42::Form42(App& a) : LogWindow(a, Number, kPower) {}

}  // namespace download
