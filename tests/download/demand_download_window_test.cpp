// The demand download window: the calendar, the month and day downloads
// (directly and through the repeater) and the report they open, against a
// memory line and the simulated master unit on virtual time.
#include <gtest/gtest.h>

#include "download_support.h"
#include "mainwin/menus.h"
#include "sim/demand.h"
#include "sim/services.h"
#include "views/daily_report_window.h"

namespace {

using download::Form5;
using views::Form11;

// Each test opens Form5 through its menu item, works its calendar or toolbar and reads back the
// frames, globals and files that result. Time is driven in two ways. Without withSim() no master
// answers, and t.advance() shows the waits and resends; with it, run() moves console and simulated
// master together so that answers arrive. The console has to be started first, because the
// simulator takes its clock from the app.
class DemandWindowTest : public dltest::DownloadTest {
protected:
    // The console at `now` (its clock and the time globals), Form5 open from the menu.
    Form5& openAt(const QDateTime& now, bool repeaterItem = false) {
        // Timer9 is off before the window opens, so its tick cannot add frames or state changes to
        // those the tests compare exactly.
        start(now).Timer9.setEnabled(false);
        return openWindow(now, repeaterItem);
    }
    // The time globals as the last "D" frame left them, then the menu item.
    Form5& openWindow(const QDateTime& now, bool repeaterItem = false) {
        core::Form1& f = *app().form1();
        // The parts are two-digit texts: 3 May 2024, 10:05 becomes "24", "05", "03", "10" and
        // "05". They are set before the click, so the window does not open on older values.
        g().Now_YY = now.toString(QStringLiteral("yy"));
        g().Now_MM = now.toString(QStringLiteral("MM"));
        g().Now_DD = now.toString(QStringLiteral("dd"));
        g().Now_HH = now.toString(QStringLiteral("hh"));
        g().Now_MN = now.toString(QStringLiteral("mm"));
        mainwin::Menus* m = mainwin::menusOf(f);
        (repeaterItem ? m->mnuDEMANDGET : m->mnuDEMAND).click();
        // find() gives null while no Form5 is loaded, so the dereference relies on the click above
        // having opened the window.
        return *app().forms.find<Form5>();
    }
    void withSim() {
        sim::installAll(sim_);
        sim::attach(*port, sim_);
        // Both sides have to agree on the day and the half hour; otherwise counts expected for
        // today, such as 20 records at 10:05, may not hold.
        sim_.setClock(app().clock.now());
    }
    // Both sides' time, with every distinct panel-2 text of Form5 on the way.
    void run(int ms) {
        // One millisecond at a time on both sides keeps answers and console timers in step. A
        // single jump of 2000 would let one side use up its whole time before the other moved at
        // all.
        for (int i = 0; i < ms; ++i) {
            sim_.advance(1);
            t.advance(1);
            // Looked up again on each step, because a test may close the window in the middle of a
            // transfer and go on running.
            if (Form5* w = app().forms.find<Form5>()) {
                const QString p = w->StatusBar1.Panel(2);
                // Only the last entry is compared, so a text that comes back later is listed
                // again: A, A, B, A is kept as A, B, A.
                if (panels.isEmpty() || panels.last() != p) panels << p;
            }
        }
    }
    // Its time moves only in run(); a bare t.advance() leaves the simulated master standing still.
    sim::MasterSim sim_;
    QStringList panels;
};

TEST_F(DemandWindowTest, LoadsAtTodayWithItsToolbarAndTheCalendarOnlyPicksADay) {
    Form5& w = openAt(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
    EXPECT_EQ(w.Caption(), QStringLiteral("ﾃﾞﾏﾝﾄﾞﾃﾞｰﾀ ﾀﾞｳﾝﾛｰﾄﾞ"));
    EXPECT_EQ(w.Left(), 6000);
    EXPECT_EQ(w.Top(), 2200);
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("デマンドデータのダウンロード"));
    EXPECT_EQ(w.MonthView1.Value(), QDate(2024, 5, 15));
    EXPECT_EQ((QStringList{g().Dl_YY, g().Dl_MM, g().Dl_DD}), (QStringList{"24", "05", "15"}));
    EXPECT_EQ(w.ProgressBar1.Max(), 33);
    const QStringList caps{" ", "月間データ取得", "月間データ表示", "日報の作成"};
    const QStringList keys{" ", "toolMN_dmn", "toolDisp_dmn", "toolDay_dmn"};
    const QStringList tips{" ", "月間デマンド値の取得", "取得月間", "日報デマンド値の取得"};
    ASSERT_EQ(w.Toolbar1.ButtonCount(), 4);
    // Toolbar buttons count from 1 and the expected lists from 0, hence the i - 1.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(w.Toolbar1.Caption(i), caps[i - 1]);
        EXPECT_EQ(w.Toolbar1.Key(i), keys[i - 1]);
        EXPECT_EQ(w.Toolbar1.ToolTip(i), tips[i - 1]);
    }

    testkit::snap(w.widget(), QStringLiteral("form5"));
    // A value other than 0 is put in first, so the 0 read after the click proves that picking a
    // day resets the bar.
    w.ProgressBar1.setValue(7);
    w.MonthView1.click(QDate(2024, 5, 12));
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("24年05月12日"));
    EXPECT_EQ(w.ProgressBar1.Value(), 0);
    EXPECT_EQ((QStringList{g().Dl_YY, g().Dl_MM, g().Dl_DD}), (QStringList{"24", "05", "12"}));
    EXPECT_TRUE(sent().isEmpty());

    // While a transfer runs the calendar and the toolbar do nothing.
    g().Dl_State = 2;
    // This pick would set the day to "03" if it were taken; the "12" of the earlier click has to
    // survive it.
    w.MonthView1.click(QDate(2024, 3, 3));
    w.Toolbar1.click(4);
    w.Toolbar1.click(2);
    EXPECT_EQ(g().Dl_DD, QStringLiteral("12"));
    EXPECT_TRUE(t.dialogs().prompts.empty());
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(app().forms.loaded<Form11>());
}

// One press of a toolbar button and the transfer it should start. Button 2 asks for the month of
// the picked day, button 4 for that day alone.
struct RequestCase {
    const char* name;
    QDateTime now;
    QDate pick;
    int button;
    bool repeater;
    QString frame;
    // Slots count half hours from 0 at 00:00, so 20 is 10:00 and 21 is 10:30. At exactly 10:30 the
    // two buttons differ: the month stops at 20, the day at 21.
    int days, stopSlot;
};

// Month frames name day 01 whatever day was picked: 10 February gives "DMM1240201". The current
// month covers the days up to today (15), an earlier one its full length (29 for February 2024).
// In the day frames the digit after the letters is 0 for a day of the current year and 1 for
// another year.
TEST_F(DemandWindowTest, RequestsCarryTheirFlagsDaysAndStopPoints) {
    const QDateTime may15(QDate(2024, 5, 15), QTime(10, 30));
    const RequestCase cases[] = {
        {"current month at 10:30 stops at 10:00", may15, QDate(2024, 5, 2), 2, false, "DMM1240501", 15, 20},
        {"today's report at 10:30 stops at 10:30", may15, QDate(2024, 5, 15), 4, false, "DMD0240515", 1, 21},
        {"February of a leap year: 29 days, flag 1", may15, QDate(2024, 2, 10), 2, false, "DMM1240201", 29, 20},
        {"its day request carries 0", may15, QDate(2024, 2, 29), 4, false, "DMD0240229", 1, 21},
        {"another year's day carries 1", may15, QDate(2023, 2, 28), 4, false, "DMD1230228", 1, 21},
        {"repeater month", may15, QDate(2024, 5, 1), 2, true, "LDOYM1240501", 15, 20},
        {"repeater day", may15, QDate(2024, 5, 12), 4, true, "LDOYD0240512", 1, 21},
    };
    start(may15).Timer9.setEnabled(false);
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's transfer is dropped, its window closed.
        g().Dl_State = 0;
        g().Xfer = {};
        // The window has to be opened afresh for each case, because an open Form5 keeps its
        // repeater mode whichever menu item is clicked next. Dl_State is back at 0 for a similar
        // reason: calendar and toolbar ignore clicks while a transfer runs.
        app().forms.unload(5);
        app().forms.unload(11);
        Form5& w = openWindow(c.now, c.repeater);
        w.MonthView1.click(c.pick);
        w.Toolbar1.click(c.button);
        EXPECT_EQ(sent(), QStringList{c.frame});
        EXPECT_EQ(g().Dl_State, 1);
        EXPECT_EQ(g().Xfer.days, c.days);
        EXPECT_EQ(g().Stop_Slot, c.stopSlot);
        EXPECT_EQ(g().Dl_Kind, c.button == 2 ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

TEST_F(DemandWindowTest, MonthDownloadAsksFirstThenFilesEveryDayWithProgress) {
    Form5& w = openAt(QDateTime(QDate(2024, 5, 3), QTime(10, 5)));
    withSim();
    // The queued Cancel is used up by the first question. The second click finds no queued answer,
    // and the test dialogs then let the download start.
    t.dialogs().answers.push_back(core::Answer::Cancel);
    w.Toolbar1.click(2);
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    const core::Prompt& p = t.dialogs().prompts[0];
    EXPECT_EQ(p.text, QStringLiteral("05月度 月間ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始します"));
    EXPECT_EQ(p.title, QStringLiteral("月間ﾃﾞｰﾀ取得開始"));
    EXPECT_EQ(p.buttons, core::Buttons::OKCancel);
    EXPECT_EQ(p.icon, core::Icon::Warning);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(g().Dl_State, 0);

    w.Toolbar1.click(2);
    EXPECT_EQ(sent(), QStringList{"DMM1240501"});
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("24年05月01日ダウンロード開始"));
    EXPECT_EQ(w.ProgressBar1.Value(), 1);
    run(2000);
    EXPECT_EQ(g().Dl_State, 0);
    // The first text was set by the click, before run() began. Each "DK" then moves the text on to
    // the day now awaited, so the 1st appears only in the start text.
    EXPECT_EQ(panels, (QStringList{"24年05月01日ダウンロード開始", "24年05月02日_ﾀﾞｳﾝﾛｰﾄﾞ中",
                                   "24年05月03日_ﾀﾞｳﾝﾛｰﾄﾞ中", "ダウンロード終了"}));
    // A step a day while it runs, full once it ended well.
    EXPECT_EQ(w.ProgressBar1.Value(), w.ProgressBar1.Max());
    EXPECT_EQ(lines(QStringLiteral("C:\\ZRDMDAY\\Y2024\\M05\\DMDAY02.TXT")).size(), 48);
    // Today stops at the half hour in progress (10:00).
    EXPECT_EQ(lines(QStringLiteral("C:\\ZRDMDAY\\Y2024\\M05\\DMDAY03.TXT")).size(), 20);
    // The month file joins the three days: 48 lines each for the 1st and 2nd, and 20 for today,
    // 00:00 to 09:30.
    EXPECT_EQ(lines(QStringLiteral("C:\\ZRDMLOG\\DMD2405.TXT")).size(), 48 + 48 + 20);
}

// No simulator is attached, so the silence brings out the resends. The month goes through the
// repeater once and after 2 s is asked for with the plain "DMM" frame. The day waits 5 s and then
// repeats the repeater frame itself.
TEST_F(DemandWindowTest, RepeaterSendsItsRequestOnceForTheMonthAndWaitsLongerForTheDay) {
    Form5& w = openAt(QDateTime(QDate(2024, 5, 15), QTime(10, 5)), /*repeaterItem=*/true);
    EXPECT_EQ(w.Caption(), QStringLiteral("ﾃﾞﾏﾝﾄﾞﾃﾞｰﾀの中継器経由再取得"));
    w.MonthView1.click(QDate(2024, 5, 1));
    w.Toolbar1.click(2);
    EXPECT_EQ(sent(), QStringList{"LDOYM1240501"});
    t.advance(2000);
    EXPECT_EQ(sent(), QStringList{"DMM1240501"});
    t.advance(3000);
    EXPECT_EQ(sent(), QStringList{"DMM1240501"});

    // The plain item on the open window keeps the repeater mode and caption.
    g().Dl_State = 0;
    g().Xfer = {};
    mainwin::menusOf(form())->mnuDEMAND.click();
    EXPECT_EQ(w.Caption(), QStringLiteral("ﾃﾞﾏﾝﾄﾞﾃﾞｰﾀの中継器経由再取得"));
    EXPECT_EQ(g().Relay_Mode, QStringLiteral("1"));
    w.MonthView1.click(QDate(2024, 5, 12));
    w.Toolbar1.click(4);
    EXPECT_EQ(sent(), QStringList{"LDOYD0240512"});
    t.advance(4999);
    EXPECT_TRUE(sent().isEmpty());
    t.advance(1);
    EXPECT_EQ(sent(), QStringList{"LDOYD0240512"});

    app().forms.unload(5);
    EXPECT_TRUE(g().Relay_Mode.isEmpty());
    EXPECT_EQ(form().StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));
}

TEST_F(DemandWindowTest, DayDownloadOpensTheReportAndFillsItFromTheMastersRecords) {
    Form5& w = openAt(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
    withSim();
    // A job step is left pending with its timer armed, to show that a start by hand drops both.
    g().Auto_Seq = QStringLiteral("DM2");
    form().Timer3.restart(60000);
    w.MonthView1.click(QDate(2024, 5, 12));
    w.Toolbar1.click(4);
    EXPECT_TRUE(t.dialogs().prompts.empty());  // no question before the report
    EXPECT_EQ(sent(), QStringList{"DMD0240512"});
    // The start ends the pending job for good.
    EXPECT_TRUE(g().Auto_Seq.isEmpty());
    EXPECT_FALSE(form().Timer3.Enabled());
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("受電日報の作成"));
    Form11* r = app().forms.find<Form11>();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->StatusBar1.Panel(2), QStringLiteral("24年05月12日日報データ ﾀﾞｳﾝﾛｰﾄﾞ中"));
    EXPECT_EQ(r->StatusBar1.Panel(3), QStringLiteral(" 2024年05月12日"));

    run(1000);
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("ダウンロード終了"));
    EXPECT_EQ(r->StatusBar1.Panel(2), QStringLiteral("ダウンロード終了"));
    long long total = 0, p = 0, m = 0;
    for (int s = 0; s < 48; ++s) {
        const long long v = sim::demandRecord(QDate(2024, 5, 12), s, sim::kDefaultTargets).demand;
        // An odd slot's record covers its whole hour, so the second half hour is worked out from
        // the pair. With records 100 and 120 the grid shows 10.0 and 2 * 120 - 100 = 140, that is
        // 14.0.
        const long long shown = s % 2 ? 2 * v - p : v;
        EXPECT_EQ(r->MSFlexGrid1.TextMatrix(s + 1, 2), core::format(shown / 10.0, QStringLiteral("###0.0")) + "_kw");
        // Only the odd slots are added, one figure an hour. The pair 100 and 120 adds 120 (12.0),
        // which is also the mean of the two shown values.
        if (s % 2) total += v;
        p = s % 2 ? 0 : v;
        m = std::max(m, shown);
    }
    EXPECT_EQ(r->Label2.Caption(), u' ' + core::format(total / 10.0, QStringLiteral("###0.0")) + "_kwh");
    EXPECT_EQ(r->Label3.Caption(), u' ' + core::format(m / 10.0, QStringLiteral("###0.0")) + "_kw");

    // A job's day download (today) later on leaves the report of the 12th alone.
    // Today's records stop at 10:00, so a refill would change the total.
    const QString before = r->Label2.Caption();
    g().Auto_Seq = QStringLiteral("DM2");
    form().Timer3.restart(100);
    run(1000);
    EXPECT_TRUE(sent().contains(QStringLiteral("DMD0240515")));
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_EQ(r->Label2.Caption(), before);
    // The work file did take today's 20 records, so the unchanged total means that the report was
    // not filled again.
    EXPECT_EQ(lines(download::kDmndWork).size(), 20);
    EXPECT_EQ(r->StatusBar1.Panel(3), QStringLiteral(" 2024年05月12日"));
}

TEST_F(DemandWindowTest, ClosingTheWindowOrMovingTheWorkingDateKeepsTheAskedMonth) {
    Form5& w = openAt(QDateTime(QDate(2024, 5, 3), QTime(10, 5)));
    withSim();
    w.MonthView1.click(QDate(2024, 4, 20));
    w.Toolbar1.click(2);
    EXPECT_EQ(sent(), QStringList{"DMM1240401"});
    run(300);
    // The rest of the month arrives with no window open and with the working date on 9 July. The
    // files must still go under April, the month held by the transfer itself.
    app().forms.unload(5);
    g().Dl_YY = QStringLiteral("24");
    g().Dl_MM = QStringLiteral("07");
    g().Dl_DD = QStringLiteral("09");
    run(8000);
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_FALSE(app().forms.loaded<Form5>());
    for (int d = 1; d <= 30; ++d)
        EXPECT_EQ(lines(QStringLiteral("C:\\ZRDMDAY\\Y2024\\M04\\DMDAY%1.TXT").arg(d, 2, 10, QChar(u'0'))).size(), 48)
            << d;
    EXPECT_EQ(lines(QStringLiteral("C:\\ZRDMLOG\\DMD2404.TXT")).size(), 30 * 48);
    EXPECT_FALSE(app().files.exists(QStringLiteral("C:\\ZRDMDAY\\Y2024\\M07")));
}

TEST_F(DemandWindowTest, ClosedPortRefusesTheStartAndKeepsTheLastReport) {
    Form5& w = openAt(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
    // One line of an earlier report is put in place; a start that is refused must not delete it.
    ASSERT_TRUE(app().files.writeLines(download::kDmndWork, {QStringLiteral("24/05/11\t00:00\t000100\t000050\t1")}));
    port->setPortOpen(false);
    for (int button : {4, 2}) {
        SCOPED_TRACE(button);
        // The month button asks its question before it tries the port, so the failure is the last
        // prompt rather than the only one. Clearing the list keeps the first button's prompt from
        // passing for the second's.
        t.dialogs().prompts.clear();
        w.Toolbar1.click(button);
        ASSERT_FALSE(t.dialogs().prompts.empty());
        EXPECT_EQ(t.dialogs().prompts.back().text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
        EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("  ﾀﾞｳﾝﾛｰﾄﾞ 不良終了"));
        EXPECT_EQ(g().Dl_State, 0);
        EXPECT_TRUE(app().files.exists(download::kDmndWork));
        EXPECT_FALSE(app().forms.loaded<Form11>());
    }
    EXPECT_TRUE(port->written().isEmpty());
}

TEST_F(DemandWindowTest, MonthTableButtonOpensTheTableModally) {
    Form5& w = openAt(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
    // Both are given leftovers first, so that the 0 and the empty text below show a real reset.
    w.ProgressBar1.setValue(3);
    w.StatusBar1.setPanel(2, QStringLiteral("x"));
    w.Toolbar1.click(3);
    EXPECT_EQ(w.ProgressBar1.Value(), 0);
    EXPECT_TRUE(w.StatusBar1.Panel(2).isEmpty());
    ASSERT_TRUE(app().forms.loaded(6));
    EXPECT_TRUE(app().forms.byNumber(6)->isModal());
    EXPECT_TRUE(sent().isEmpty());
}

}  // namespace
