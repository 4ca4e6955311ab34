// What the download windows tell the operator once a download is over,
// against the simulated master unit: the failure after the master fell
// silent, the refusal while a history page runs, full bars at a good end,
// the all-channel window's end text whichever window fetched, the range
// labels after a mode change, and the power day view opened on a saved day.
#include <gtest/gtest.h>

#include "download/all_channel_log_window.h"
#include "download/demand_download_window.h"
#include "download/load_log_window.h"
#include "log_window_support.h"
#include "sim/services.h"
#include "views/power_day_view.h"

namespace {

using download::Form30;
using download::Form49;
using download::Form5;
using logwin::LogWindow;

const QDateTime kNow(QDate(2024, 5, 15), QTime(10, 5));
const QDate kDay(2024, 5, 14);

class DownloadEnds : public logwin::LogWindowTest {
protected:
    void SetUp() override {
        open(kNow);
        sim::installAll(sim);
        sim.setClock(kNow);
        sim::attach(port(), sim);
        g().Max_Ch_Aircon = QStringLiteral("25");
    }
    void run(int ms) {
        for (int i = 0; i < ms; i += 10) {
            sim.advance(10);
            t.advance(10);
        }
    }
    // Until the transfer and any continuation of it are over.
    void runToEnd(int maxMs = 300000) {
        for (int ms = 0; ms < maxMs && (core::transferRunning(g()) || !g().Slave_Log.rcvState.isEmpty()); ms += 20) {
            sim.advance(20);
            t.advance(20);
        }
        ASSERT_EQ(g().Dl_State, 0);
        // The windows' own timers tick once more.
        run(200);
    }
    Form5& demandWindow() {
        mainwin::menusOf(form1())->mnuDEMAND.click();
        return *app().forms.find<Form5>();
    }
    Form30& allChannels() {
        mainwin::menusOf(form1())->mnuGet_Koki_Log.click();
        return *app().forms.find<Form30>();
    }
    sim::MasterSim sim;
};

TEST_F(DownloadEnds, DemandWindowSaysAGivenUpDownloadFailedAndABusyClickIsBusy) {
    Form5& w = demandWindow();
    sim.faults.silent = true;
    w.Toolbar1.click(2);
    ASSERT_EQ(g().Dl_State, 1);
    // The first wait and three resends, then the give-up.
    run(2000 + 3 * 3000 + 100);
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_EQ(prompts().back().text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("  ﾀﾞｳﾝﾛｰﾄﾞ 不良終了"));
    EXPECT_LT(w.ProgressBar1.Value(), w.ProgressBar1.Max());
    testkit::snap(w.widget(), QStringLiteral("form5_given_up"));

    // A history page on its way: either button says so and asks nothing.
    sim.faults.silent = false;
    mainwin::menusOf(form1())->mnuPwr_Rireki.click();
    ASSERT_TRUE(core::transferRunning(g()));
    frames();
    const size_t asked = prompts().size();
    for (int button : {2, 4}) {
        SCOPED_TRACE(button);
        w.StatusBar1.setPanel(2, QString());
        w.Toolbar1.click(button);
        EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("ﾃﾞｰﾀ取得中"));
        EXPECT_EQ(prompts().size(), asked);
        EXPECT_TRUE(frames().isEmpty());
    }
    // Once the page is in, the month goes.
    run(1000);
    ASSERT_FALSE(core::transferRunning(g()));
    w.Toolbar1.click(2);
    EXPECT_EQ(g().Dl_State, 1);
}

TEST_F(DownloadEnds, DemandDownloadsThatEndWellShowAFullBar) {
    Form5& w = demandWindow();
    w.Toolbar1.click(2);  // the current month: 15 days
    QList<int> steps;
    for (int ms = 0; ms < 20000 && g().Dl_State != 0; ++ms) {
        sim.advance(1);
        t.advance(1);
        if (steps.isEmpty() || steps.last() != w.ProgressBar1.Value()) steps << w.ProgressBar1.Value();
    }
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("ダウンロード終了"));
    // One step a day while it runs, full at its end.
    EXPECT_EQ(steps.mid(0, 3), (QList<int>{1, 2, 3}));
    EXPECT_EQ(w.ProgressBar1.Value(), w.ProgressBar1.Max());

    w.MonthView1.click(kDay);
    EXPECT_EQ(w.ProgressBar1.Value(), 0);
    w.Toolbar1.click(4);
    runToEnd();
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("ダウンロード終了"));
    EXPECT_EQ(w.ProgressBar1.Value(), w.ProgressBar1.Max());
}

TEST_F(DownloadEnds, SlaveLogDownloadsThatEndWellShowAFullBar) {
    struct Case {
        const char* name;
        const logwin::Opener* opener;
        int button;  // month, day or range
        QString end;
    };
    const QString airEnd = QStringLiteral("子機ﾃﾞｰﾀの取得終了");
    const QString powerEnd = QStringLiteral("電力計測子機ﾃﾞｰﾀの取得終了");
    const Case cases[] = {
        {"air-conditioner month", &logwin::kAircon, 1, airEnd}, {"air-conditioner day", &logwin::kAircon, 3, airEnd},
        {"air-conditioner range", &logwin::kAircon, 6, airEnd}, {"power month", &logwin::kPower, 2, powerEnd},
        {"power range", &logwin::kPower, 6, powerEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogWindow& w = item(*c.opener);
        pick(w, 5);
        range(w, QDate(2024, 4, 8), QDate(2024, 4, 10));
        w.Toolbar1.click(c.button);
        ASSERT_EQ(g().Dl_State, 2);
        runToEnd();
        EXPECT_EQ(w.StatusBar1.Panel(2), c.end);
        EXPECT_EQ(w.ProgressBar1.Value(), w.ProgressBar1.Max());
        app().forms.unload(c.opener->number);
    }

    auto& load = app().forms.show<Form49>();
    load.MonthView1.click(QDate(2024, 4, 10));
    load.Toolbar1.click(2);
    runToEnd();
    EXPECT_EQ(load.StatusBar1.Panel(2), airEnd);
    EXPECT_EQ(load.ProgressBar1.Value(), load.ProgressBar1.Max());
}

TEST_F(DownloadEnds, AllChannelWindowTellsEveryEndWithTheChannelAndDayThatRan) {
    LogWindow& power = item(logwin::kPower);
    LogWindow& air = item(logwin::kAircon);
    Form30& all = allChannels();
    auto endText = [](const char* ch, const char* mmdd) {
        return QStringLiteral("　CH") + QLatin1String(ch) + QStringLiteral(": ") + QString::fromUtf8(mmdd) +
               QStringLiteral("_の子機ﾃﾞｰﾀ取得 終了");
    };

    // Its own fetch of channel 7.
    all.MonthView1.click(kDay);
    all.MSFlexGrid1.setRow(1);
    all.MSFlexGrid1.setCol(7);
    all.MSFlexGrid1.onClick();
    all.Command1.click();
    ASSERT_EQ(all.ProgressBar1.Value(), 1);
    runToEnd();
    EXPECT_EQ(all.MSFlexGrid1.TextMatrix(1, 7), QStringLiteral("OK"));
    EXPECT_EQ(all.StatusBar1.Panel(1), endText("07", "05月14日"));
    EXPECT_EQ(all.ProgressBar1.Value(), all.ProgressBar1.Max());

    // A meter's day fetched in the power window.
    pick(power, 5);
    power.MonthView1.click(QDate(2024, 5, 13));
    power.Toolbar1.click(3);
    EXPECT_EQ(all.ProgressBar1.Value(), 0);
    runToEnd();
    EXPECT_EQ(all.StatusBar1.Panel(1), endText("05", "05月13日"));
    EXPECT_EQ(all.ProgressBar1.Value(), all.ProgressBar1.Max());

    // An all-slaves range of channels 02 to 03 names the last channel.
    air.Command1.click();
    side(air, 1);
    pick(air, 2);
    side(air, 2);
    pick(air, 3);
    air.MonthView1.click(kDay);
    side(air, 1);
    air.MonthView1.click(kDay);
    air.Toolbar1.click(6);
    runToEnd();
    EXPECT_EQ(all.StatusBar1.Panel(1), endText("03", "05月14日"));
    testkit::snap(all.widget(), QStringLiteral("form30_end"));
    EXPECT_EQ(all.MSFlexGrid1.TextMatrix(1, 3), QStringLiteral("OK"));
}

TEST_F(DownloadEnds, BackInIndividualModeTheRangeLabelsNameTheChannelThatRuns) {
    LogWindow& w = item(logwin::kAircon);
    pick(w, 4);
    w.Command1.click();
    EXPECT_EQ(w.Label7.Caption(), QStringLiteral("CH_25"));
    w.Command1.click();
    EXPECT_EQ(w.Label6.Caption(), QStringLiteral("CH_04"));
    EXPECT_EQ(w.Label7.Caption(), QStringLiteral("CH_04"));
    range(w, QDate(2024, 5, 13), kDay);
    w.Toolbar1.click(6);
    EXPECT_EQ(frames().value(0), req("E101GL040513BB24"));
    runToEnd();
    EXPECT_EQ(w.Label6.Caption(), QStringLiteral("CH_04"));
    EXPECT_EQ(w.Label7.Caption(), QStringLiteral("CH_04"));
}

TEST_F(DownloadEnds, PowerDayViewOpensOnTheSavedDayWithoutTodaysMissingBox) {
    LogWindow& w = item(logwin::kPower);
    pick(w, 7);
    w.MonthView1.click(QDate(2024, 5, 10));
    w.Toolbar1.click(3);
    runToEnd();
    const size_t asked = prompts().size();
    // Today's file of meter 01 does not exist; the chosen one does.
    t.dialogs().files.push_back(QStringLiteral("C:\\GRP01\\ZR2\\Y2024\\DAY\\CH07\\m05d10.TXT"));
    w.Toolbar1.click(4);
    auto* view = app().forms.find<views::Form45>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(prompts().size(), asked);
    EXPECT_EQ(view->Text1.Text(), QStringLiteral("24年05月10日"));
    EXPECT_EQ(view->Text2.Text(), QStringLiteral("機械番号 ： 07"));
    EXPECT_EQ(view->DTPicker1.Value(), QDate(2024, 5, 10));
    EXPECT_FALSE(view->MSFlexGrid1.TextMatrix(1, 1).isEmpty());
    testkit::snap(view->widget(), QStringLiteral("form45_saved_day"));
    // A day that is not there is told.
    view->DTPicker1.pick(QDate(2024, 5, 11));
    ASSERT_EQ(prompts().size(), asked + 1);
    EXPECT_EQ(prompts().back().text, QStringLiteral("ﾃﾞｰﾀがありません"));
}

}  // namespace
