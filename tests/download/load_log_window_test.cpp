// The load log window: the load list and its correction value, the month and
// day requests on the wire with their work files and folders, the log tables,
// the erase of one load's year, and a running load transfer left alone by
// clicks, a close and a new load of the window.
#include <gtest/gtest.h>

#include "download/load_log_window.h"
#include "slave_log_support.h"

namespace {

using download::Form49;

// Drives the load log window through its list, calendar and toolbar and checks what reaches the
// shared state, the serial port, the disk and the operator. A row in the list sets the correction
// value and a calendar click sets the date; a download command uses both, asks, then creates work
// files and folders, sends one request and leaves Dl_State at 2. Replies fed by receive() move
// that transfer on until Dl_State is 0 again. The window and the transfer share the global state,
// so the console must be idle before a new request can start.
class LoadLogWindow : public logtest::LogTest {
protected:
    // The console on `now`, the loads' records with their correction values, then the window.
    Form49& openAt(const QDateTime& now, std::initializer_list<std::pair<int, const char*>> loads = {}) {
        // The console comes first, then the records, and the window last, because the window looks
        // up the correction of load 01 while it loads. With record 1 already holding 1250,
        // Koki_Coef is 1250 without a click.
        open(now);
        for (const auto& [n, coef] : loads) load(n, QStringLiteral("LH%1").arg(n), QString::fromLatin1(coef));
        return app().forms.show<Form49>();
    }
    void pick(Form49& w, int load, const QDate& d) {
        // Rows count from 0 and loads from 1, so load 3 is row 2. The row change fetches the
        // correction value; the calendar click then sets Dl_YY, Dl_MM and Dl_DD.
        w.List1.setListIndex(load - 1);
        w.MonthView1.click(d);
    }
};

TEST_F(LoadLogWindow, LoadsWithLoad01TodayAndItsCorrection) {
    // A different window code beforehand, so the 49 expected below must come from opening the
    // window.
    g().Form_No = 3;
    auto& w = openAt(QDateTime(QDate(2024, 5, 17), QTime(9, 0)), {{1, "1250"}, {20, "0875"}});
    testkit::snap(w.widget(), QStringLiteral("form49"));
    EXPECT_EQ(w.Caption(), QStringLiteral("負荷制御ﾃﾞｰﾀ取得"));
    // A separator, then the five commands from index 2.
    ASSERT_EQ(w.Toolbar1.ButtonCount(), 6);
    EXPECT_TRUE(w.Toolbar1.isSeparator(1));
    EXPECT_EQ(w.Toolbar1.Caption(2), QStringLiteral("月別 取得"));
    ASSERT_EQ(w.List1.ListCount(), 50);
    EXPECT_EQ(w.List1.List(0), QStringLiteral("01"));
    EXPECT_EQ(w.List1.List(49), QStringLiteral("50"));
    EXPECT_EQ(w.List1.ListIndex(), 0);
    EXPECT_EQ(w.MonthView1.Value(), QDate(2024, 5, 17));
    EXPECT_EQ(g().Dl_YY + g().Dl_MM + g().Dl_DD, QStringLiteral("240517"));
    EXPECT_EQ(g().Koki_Coef, 1250);
    EXPECT_EQ(g().Form_No, 49);

    // The list offers fifty loads whatever is configured; load 20 takes row 20.
    w.List1.setListIndex(19);
    EXPECT_EQ(g().Koki_Coef, 875);
    w.List1.setListIndex(2);  // no record: 0
    EXPECT_EQ(g().Koki_Coef, 0);
    w.MonthView1.click(QDate(2012, 2, 7));
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("12年02月07日"));
    EXPECT_EQ(g().Dl_YY + g().Dl_MM + g().Dl_DD, QStringLiteral("120207"));
}

TEST_F(LoadLogWindow, RequestsOnTheWireWithTheirWorkFiles) {
    const struct {
        QDateTime now;
        int load;
        QDate date;
        int button;
        const char* frame;
        const char* question;
        QStringList dayFile;
        QStringList monthFile;  // empty: no month file
        const char* folder;
    } cases[] = {
        {QDateTime(QDate(2013, 1, 5), QTime(9, 0)), 3, QDate(2012, 2, 7), 2, "E401GL030201AC2912",
         "LH03_子機月間ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始ます", {"12/02/01"}, {"12/02"}, "C:\\GRP01\\ZR4\\Y2012\\M02\\CH03"},
        // The current month on its 10th: ten days.
        {QDateTime(QDate(2023, 6, 10), QTime(9, 0)), 12, QDate(2023, 6, 2), 2, "E401GL120601AA1023",
         "LH12_子機月間ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始ます", {"23/06/01"}, {"23/06"}, "C:\\GRP01\\ZR4\\Y2023\\M06\\CH12"},
        {QDateTime(QDate(2013, 3, 1), QTime(9, 0)), 7, QDate(2013, 1, 5), 3, "E401GL070105BB13",
         "LH07_子機一日ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始します", {"13/01/05"}, {}, "C:\\GRP01\\ZR4\\Y2013\\DAY\\CH07"},
    };
    open(cases[0].now);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        // Both clocks move together, the test's time and the master clock. The length of the
        // current month follows them: 10 June 2023 gives 10 days, while February 2012 seen from
        // 2013 gives the full 29.
        t.setNow(c.now);
        masterClock(c.now);
        app().forms.unload<Form49>();
        auto& w = app().forms.show<Form49>();
        // This record arrives after the window is shown. That is early enough because pick()
        // changes the row and so looks the correction up again; no case uses load 01, the row
        // already selected at opening.
        load(c.load, QStringLiteral("LH"), QStringLiteral("1500"));
        pick(w, c.load, c.date);
        w.Toolbar1.click(c.button);
        ASSERT_FALSE(t.dialogs().prompts.empty());
        EXPECT_EQ(t.dialogs().prompts.back().text, QString::fromUtf8(c.question));
        // frames() hands over what was sent since its last call, so one entry means one request
        // for this click. In E401GL030201AC2912 load 03 is followed by month 02, first day 01, 29
        // days and year 12. The day request E401GL070105BB13 carries month, day and year but no
        // day count.
        EXPECT_EQ(frames(), QList<QByteArray>{req(c.frame)});
        EXPECT_EQ(lines(download::kKokiDayFile), c.dayFile);
        if (!c.monthFile.isEmpty()) {
            EXPECT_EQ(lines(download::kKokiMonFile), c.monthFile);
        }
        EXPECT_TRUE(app().files.isDir(QString::fromLatin1(c.folder)));
        EXPECT_EQ(g().Dl_State, 2);
        EXPECT_EQ(g().Xfer.family, core::LogFamily::Load);
        EXPECT_EQ(g().Xfer.coef, 1500);
        EXPECT_EQ(g().Koki_Kind, QStringLiteral("LG"));
        EXPECT_EQ(form1().Timer7.Interval(), 3000);
        EXPECT_FALSE(form1().Timer5.Enabled());
        EXPECT_EQ(w.ProgressBar1.Max(), c.button == 2 ? 33 : 50);
        receive(QStringLiteral("R1"));  // the slave does not answer: the console is free again
        // The next round clicks a command again, which an unfinished transfer would block, so
        // there is no point in going on if this fails.
        ASSERT_EQ(g().Dl_State, 0);
    }
}

TEST_F(LoadLogWindow, CancelOrAClosedPortLeavesEverythingAsItWas) {
    auto& w = openAt(QDateTime(QDate(2024, 5, 17), QTime(9, 0)));
    pick(w, 3, QDate(2024, 4, 2));
    w.ProgressBar1.setValue(7);
    const bool polling = form1().Timer5.Enabled();
    // The two answers serve the month click and the first day click. The third click finds no
    // queued answer, its question counts as accepted, and the closed port is what stops it.
    t.dialogs().answers = {core::Answer::Cancel, core::Answer::Cancel};
    w.Toolbar1.click(2);
    w.Toolbar1.click(3);
    port().setPortOpen(false);
    w.Toolbar1.click(3);
    EXPECT_EQ(t.dialogs().prompts.back().text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_FALSE(app().files.exists(download::kKokiDayFile));
    EXPECT_FALSE(app().files.exists(QStringLiteral("C:\\GRP01\\ZR4\\Y2024")));
    EXPECT_TRUE(g().Koki_Kind.isEmpty());
    EXPECT_EQ(w.ProgressBar1.Value(), 7);
    EXPECT_EQ(form1().Timer5.Enabled(), polling);
}

TEST_F(LoadLogWindow, ARunningLoadTransferOutlivesClicksCloseAndReload) {
    auto& w = openAt(QDateTime(QDate(2024, 5, 17), QTime(9, 0)), {{4, "2000"}});
    pick(w, 4, QDate(2024, 5, 16));
    w.Toolbar1.click(3);
    ASSERT_EQ(frames(), QList<QByteArray>{req("E401GL040516BB24")});
    receive(QStringLiteral("Y00D16"));
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("子機_04: 24年05月16日_ﾀﾞｳﾝﾛｰﾄﾞ中"));

    // Nothing the window offers acts while the transfer runs.
    w.List1.setListIndex(9);
    w.MonthView1.click(QDate(2023, 1, 1));
    // Buttons 2 to 6 are all five commands, log tables and erase included. None may send or even
    // ask, so the prompt count stays at the one question that started the transfer.
    for (int b = 2; b <= 6; ++b) w.Toolbar1.click(b);
    EXPECT_EQ(g().Koki_Coef, 2000);
    EXPECT_EQ(g().Dl_YY + g().Dl_MM + g().Dl_DD, QStringLiteral("240516"));
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_EQ(t.dialogs().prompts.size(), 1u);

    // Closed and opened again: the transfer keeps its state, load and family.
    app().forms.unload<Form49>();
    EXPECT_EQ(g().Koki_Kind, QStringLiteral("LG"));
    auto& again = app().forms.show<Form49>();
    EXPECT_EQ(g().Dl_State, 2);
    // A past day is filed only whole: all 48 half hours.
    QStringList day{QStringLiteral("24/05/16")};
    for (int n = 0; n < 48; ++n) {
        // The correction 2000 doubles the first two fields, 0100 to 0200 and 0050 to 0100, while
        // both 0900 fields pass unchanged. The time comes from n: 3 gives 01:30, and 47 gives
        // 23:30, the last half hour.
        receive(QStringLiteral("M0100005009000900"));
        day << QStringLiteral("16\t%1:%2\t0200\t0100\t0900\t0900")
                   .arg(n / 2, 2, 10, QLatin1Char('0'))
                   .arg(n % 2 ? QStringLiteral("30") : QStringLiteral("00"));
    }
    receive(QStringLiteral("OK"));
    EXPECT_EQ(lines(QStringLiteral("C:\\GRP01\\ZR4\\Y2024\\DAY\\CH04\\m05d16.TXT")), day);
    EXPECT_EQ(again.StatusBar1.Panel(2), QStringLiteral("子機ﾃﾞｰﾀの取得終了"));
    EXPECT_EQ(g().Dl_State, 0);
    app().forms.unload<Form49>();
    EXPECT_TRUE(g().Koki_Kind.isEmpty());
    EXPECT_EQ(form1().StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));
}

TEST_F(LoadLogWindow, LogTablesOpenByNameWithWindowCode49) {
    // Each stub notes its name and the window code at the moment of the call, so an entry also
    // proves that the code was set before the table was opened.
    QStringList called;
    for (const char* name : {"Open_Month_Log", "Open_Day_Log"})
        app().entries.set(name, [this, &called, name] { called << QString::fromLatin1(name) + QString::number(g().Form_No); });
    auto& w = openAt(QDateTime(QDate(2024, 5, 17), QTime(9, 0)));
    w.ProgressBar1.setValue(5);
    w.StatusBar1.setPanel(2, QStringLiteral("x"));
    // The code another window would leave behind. It is set again before the second click because
    // the first one has changed it to 49.
    g().Form_No = 13;
    w.Toolbar1.click(4);
    g().Form_No = 13;
    w.Toolbar1.click(5);
    EXPECT_EQ(called, (QStringList{"Open_Month_Log49", "Open_Day_Log49"}));
    EXPECT_EQ(w.ProgressBar1.Value(), 0);
    EXPECT_TRUE(w.StatusBar1.Panel(2).isEmpty());
}

TEST_F(LoadLogWindow, EraseTakesOneLoadsYearAndNothingElse) {
    // These cover the DAY folder and the month folders at both ends of the year. The calendar
    // stands on July, so their loss shows that the year counts and not the picked month.
    const QStringList gone{"C:\\GRP01\\ZR4\\Y2013\\DAY\\CH05\\m01d02.TXT", "C:\\GRP01\\ZR4\\Y2013\\M01\\CH05\\DAY02.TXT",
                           "C:\\GRP01\\ZR4\\Y2013\\M01\\CH05\\MnLog.TXT", "C:\\GRP01\\ZR4\\Y2013\\M12\\CH05\\DAY31.TXT"};
    // Each of these escapes on one point: load 06, year 2014, the extension CSV, or the folder
    // ZR1.
    const QStringList kept{"C:\\GRP01\\ZR4\\Y2013\\DAY\\CH06\\m01d02.TXT", "C:\\GRP01\\ZR4\\Y2014\\M01\\CH05\\DAY02.TXT",
                           "C:\\GRP01\\ZR4\\Y2013\\M01\\CH05\\note.CSV", "C:\\GRP01\\ZR1\\Y2013\\DAY\\CH05\\m01d02.TXT"};
    for (const QString& f : gone + kept) {
        QString dir;
        // The number of backslashes equals the number of pieces before the file name, so mid()
        // drops just the name: six backslashes keep C: down to CH05. Folders are made from the top
        // down, parent before child.
        for (const QString& piece : f.split(u'\\').mid(0, f.count(u'\\'))) {
            dir = dir.isEmpty() ? piece : dir + u'\\' + piece;
            if (dir != QLatin1String("C:")) app().files.makeDir(dir);
        }
        t.writeRaw(f, "x\r\n");
    }
    auto& w = openAt(QDateTime(QDate(2024, 5, 17), QTime(9, 0)));
    pick(w, 5, QDate(2013, 7, 1));
    // One Cancel for the first click; the second click has no queued answer and goes ahead.
    t.dialogs().answers = {core::Answer::Cancel};
    w.Toolbar1.click(6);
    for (const QString& f : gone) EXPECT_TRUE(app().files.exists(f)) << f.toStdString();
    w.Toolbar1.click(6);
    ASSERT_EQ(t.dialogs().prompts.size(), 2u);  // the questions only, no completion text
    EXPECT_EQ(t.dialogs().prompts[1].text, QStringLiteral("LH05のすべての負荷制御子機データを消去します"));
    EXPECT_EQ(t.dialogs().prompts[1].title, QStringLiteral("ﾃﾞｰﾀの消去"));
    for (const QString& f : gone) EXPECT_FALSE(app().files.exists(f)) << f.toStdString();
    for (const QString& f : kept) EXPECT_TRUE(app().files.exists(f)) << f.toStdString();
    // The erase takes files and leaves their folders standing.
    EXPECT_TRUE(app().files.isDir(QStringLiteral("C:\\GRP01\\ZR4\\Y2013\\M12\\CH05")));
}

}  // namespace
