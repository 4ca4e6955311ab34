// The daily job on virtual time: the daily check, the period-end trigger, the
// step runner and the ends of the job, seen as frames and Auto_Seq.
#include <gtest/gtest.h>

#include <QFile>

#include "download_support.h"
#include "mainwin/menus.h"

namespace {

using dltest::DownloadTest;

class DailyJobTest : public DownloadTest {
protected:
    void logDay(const QByteArray& line) { t.writeRaw(download::kLogDay, line + "\r\n"); }
    // The "S" frame of the period hh:mn that just ended.
    void periodEnd(const char* hh, const char* mn) {
        receive(QStringLiteral("S000000000000240515") + QString::fromLatin1(hh) + QString::fromLatin1(mn) +
                QStringLiteral("00012345004560000000") + QStringLiteral("00000000"));
    }
};

TEST_F(DailyJobTest, DailyCheckByLastLoggedDay) {
    const struct {
        const char* logday;  // nullptr: missing
        const char* frame;
        const char* seq;
        const char* dlDate;  // working date afterwards, yy/mm/dd
    } cases[] = {
        {"2024/05/15", "DMD0240515", "LG1", "24/05/15"},  // today: a day download of today
        {"2024/05/14", "DMM0240501", "DM3", "24/05/14"},  // yesterday: this month
        {"2024/03/31", "DMM0240301", "DM3", "24/03/31"},  // an earlier month
        {nullptr, "DMD0240515", "LG1", "24/05/15"},       // missing: today, and the file made
        {"2024-05-10", "DMD0240515", "LG1", "24/05/15"},  // not a date: as missing
        {"20a4/05/10", "DMD0240515", "LG1", "24/05/15"},
        {"", "DMD0240515", "LG1", "24/05/15"},
        // Before the archive's years: its "99" would be asked for as 2099.
        {"1999/12/31", "DMD0240515", "LG1", "24/05/15"},
    };
    for (const auto& c : cases) {
        testkit::TestApp fresh;
        const QString what = QString::fromLatin1(c.logday ? c.logday : "(missing)");
        if (c.logday) fresh.writeRaw(download::kLogDay, QByteArray(c.logday) + "\r\n");
        fresh.writeRaw(core::kMokuPwrFile, dltest::mokuPwr());
        fresh.setNow(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
        auto& port = mlink::Use_Memory_Port(fresh.app());
        auto& f = fresh.app().forms.show<core::Form1>();
        port.clearWritten();
        ASSERT_TRUE(f.Timer9.Enabled());
        // A period end's day download was due: the daily check's own day download takes its place.
        f.Timer3.restart(60000);
        fresh.advance(1999);
        EXPECT_TRUE(port.written().isEmpty()) << qPrintable(what);
        fresh.advance(1);
        ASSERT_EQ(port.written().size(), 1) << qPrintable(what);
        EXPECT_EQ(port.written()[0], mlink::Master_Frame(QString::fromLatin1(c.frame))) << qPrintable(what);
        auto& g = fresh.g();
        EXPECT_EQ(g.Auto_Seq, QString::fromLatin1(c.seq)) << qPrintable(what);
        EXPECT_EQ(g.Dl_YY + u'/' + g.Dl_MM + u'/' + g.Dl_DD, QString::fromLatin1(c.dlDate)) << qPrintable(what);
        EXPECT_FALSE(f.Timer9.Enabled());
        if (QByteArray(c.seq) == "LG1") {
            EXPECT_FALSE(f.Timer3.Enabled()) << qPrintable(what);
        }
        EXPECT_TRUE(g.Xfer.job);
        // A day download leaves a good LOGDAY.TXT of today behind; a month keeps the old one.
        const QByteArray logAfter = QByteArray(c.seq) == "LG1" ? "2024/05/15\r\n" : QByteArray(c.logday) + "\r\n";
        EXPECT_EQ(fresh.readRaw(download::kLogDay), logAfter) << qPrintable(what);
    }
}

TEST_F(DailyJobTest, DailyCheckWaitsAwayFromPeriodEndsAndRunningTransfers) {
    logDay("2024/05/14");
    auto& f = start(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
    for (const char* minute : {"0", "01", "28", "29", "30", "31", "58", "59"}) {
        g().Now_MN = QString::fromLatin1(minute);
        f.Timer9.restart(10);
        t.advance(10);
        EXPECT_TRUE(sent().isEmpty()) << minute;
        EXPECT_TRUE(f.Timer9.Enabled()) << minute;
        EXPECT_EQ(f.Timer9.Interval(), 50000) << minute;
        EXPECT_TRUE(g().Auto_Seq.isEmpty());
    }
    // Over a transfer by hand: the check waits, the transfer is left alone.
    g().Now_MN = QStringLiteral("05");
    g().Dl_YY = QStringLiteral("24");
    g().Dl_MM = QStringLiteral("02");
    g().Dl_DD = QStringLiteral("07");
    ASSERT_TRUE(download::Start_Dmnd_Day_Get(app()));
    sent();
    f.Timer9.restart(10);
    t.advance(10);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(g().Dl_State, 1);
    EXPECT_EQ(g().Xfer.firstDay, 7);
    EXPECT_EQ(f.Timer9.Interval(), 50000);
    EXPECT_TRUE(g().Auto_Seq.isEmpty());
}

// A first start on an empty root (ZRDAT as the program makes it) with no
// line yet: the daily check starts nothing and reports nothing until the
// port is open, then runs as always.
TEST_F(DailyJobTest, FirstStartWithoutAPortWaitsForIt) {
    t.setNow(QDateTime(QDate(2026, 12, 17), QTime(10, 5)));
    auto& line = mlink::Use_Memory_Port(app());
    port = &line;
    line.refuseOpen = true;
    line.setPortOpen(false);
    auto& f = app().forms.show<core::Form1>();
    f.Timer8.setEnabled(false);
    ASSERT_FALSE(line.PortOpen());
    EXPECT_EQ(f.StatusBar1.Panel(6), QStringLiteral("未接続"));
    const QString told = f.StatusBar1.Panel(2);  // the port that would not open
    t.advance(60000);
    EXPECT_EQ(f.StatusBar1.Panel(2), told);
    EXPECT_TRUE(g().Auto_Seq.isEmpty());
    EXPECT_FALSE(download::Is_Busy(app()));
    EXPECT_TRUE(t.dialogs().prompts.empty());
    EXPECT_FALSE(QFile::exists(t.real(download::kLogDay)));
    EXPECT_TRUE(f.Timer9.Enabled());

    // The port opens: the next check downloads today and notes the day.
    line.refuseOpen = false;
    mlink::Reopen_Com_Port(app(), 0, 0);
    ASSERT_TRUE(line.PortOpen());
    QStringList asked = sent();
    for (int ms = 0; ms < 50000 && asked.isEmpty(); ms += 100) {
        t.advance(100);
        asked = sent();
    }
    EXPECT_EQ(asked, QStringList{QStringLiteral("DMD1261217")});
    EXPECT_EQ(g().Auto_Seq, QStringLiteral("LG1"));
    EXPECT_EQ(t.readRaw(download::kLogDay), QByteArray("2026/12/17\r\n"));
}

// The port is lost between the 02:00 period end and its daily check: the
// check waits for the port without holding the operator's downloads, and
// runs the job once the port is back.
TEST_F(DailyJobTest, DailyCheckOnAClosedPortHoldsNoDownloadBack) {
    logDay("2024/05/10");
    auto& f = start(QDateTime(QDate(2024, 5, 15), QTime(2, 0, 30)));
    f.Timer9.setEnabled(false);
    g().Now_HH = QStringLiteral("02");
    periodEnd("02", "00");
    ASSERT_EQ(g().Auto_Seq, QStringLiteral("REPEAT"));
    port->refuseOpen = true;
    port->setPortOpen(false);
    g().Now_MN = QStringLiteral("05");
    t.advance(60000);
    EXPECT_FALSE(download::Is_Busy(app()));
    EXPECT_TRUE(f.Timer9.Enabled());
    mainwin::menusOf(f)->mnuDEMAND.click();
    EXPECT_TRUE(t.dialogs().prompts.empty());
    EXPECT_TRUE(app().forms.loaded(5));
    app().forms.unload(5);

    port->refuseOpen = false;
    mlink::Reopen_Com_Port(app(), 0, 0);
    ASSERT_TRUE(port->PortOpen());
    sent();
    t.advance(50000);
    EXPECT_EQ(sent(), QStringList{QStringLiteral("DMM0240501")});
    EXPECT_EQ(g().Auto_Seq, QStringLiteral("DM3"));
}

TEST_F(DailyJobTest, AutoOffArmsNothing) {
    auto& f = start(QDateTime(QDate(2024, 5, 15), QTime(10, 5)), "OFF");
    EXPECT_FALSE(f.Timer9.Enabled());
    periodEnd("10", "30");
    EXPECT_TRUE(g().Auto_Seq.isEmpty());
    EXPECT_FALSE(f.Timer3.Enabled());
}

TEST_F(DailyJobTest, PeriodEndsStartTheDayDownloadOfTodayAMinuteLater) {
    auto& f = start(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
    f.Timer9.setEnabled(false);
    // The working date was moved elsewhere (a window, the daily check).
    g().Dl_YY = QStringLiteral("24");
    g().Dl_MM = QStringLiteral("04");
    g().Dl_DD = QStringLiteral("10");
    t.setNow(QDateTime(QDate(2024, 5, 15), QTime(10, 30, 5)));
    g().Now_HH = QStringLiteral("10");
    periodEnd("10", "00");
    EXPECT_EQ(g().Auto_Seq, QStringLiteral("DM2"));
    EXPECT_EQ(f.Timer3.Interval(), 60000);
    t.advance(59999);
    EXPECT_TRUE(sent().isEmpty());
    t.advance(1);
    EXPECT_EQ(sent(), QStringList{QStringLiteral("DMD0240515")});
    EXPECT_EQ(g().Auto_Seq, QStringLiteral("LG2"));
    EXPECT_FALSE(f.Timer3.Enabled());
    EXPECT_EQ(g().Stop_Slot, 21);

    // A period end during the download arms nothing.
    periodEnd("10", "30");
    EXPECT_EQ(g().Auto_Seq, QStringLiteral("LG2"));
    EXPECT_FALSE(f.Timer3.Enabled());
}

TEST_F(DailyJobTest, PeriodEndTriggerByHourSwitchAndBusy) {
    const struct {
        const char *nowHH, *prdHH, *prdMN;
        int dlState;
        const char* seq;
    } cases[] = {
        {"02", "02", "00", 0, "REPEAT"}, {"02", "02", "30", 0, "DM2"}, {"00", "00", "00", 0, ""},
        {"01", "01", "30", 0, ""},       {"23", "23", "00", 0, ""},    {"22", "22", "30", 0, "DM2"},
        {"10", "10", "00", 1, ""},  // a transfer by hand runs
    };
    auto& f = start(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
    f.Timer9.setEnabled(false);
    for (const auto& c : cases) {
        g().Auto_Seq.clear();
        g().Dl_State = c.dlState;
        g().Now_HH = QString::fromLatin1(c.nowHH);
        periodEnd(c.prdHH, c.prdMN);
        EXPECT_EQ(g().Auto_Seq, QString::fromLatin1(c.seq)) << c.prdHH << ":" << c.prdMN;
    }
}

TEST_F(DailyJobTest, StepThatCannotStartEndsTheJob) {
    auto& f = start(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
    f.Timer9.setEnabled(false);

    // "DM2" due while a transfer by hand runs: the job gives way, not busy afterwards.
    g().Now_HH = QStringLiteral("10");
    periodEnd("10", "00");
    g().Dl_YY = QStringLiteral("24");
    g().Dl_MM = QStringLiteral("05");
    g().Dl_DD = QStringLiteral("01");
    g().Auto_Seq.clear();  // as a start by hand ends a pending job...
    ASSERT_TRUE(download::Start_Dmnd_Day_Get(app()));
    g().Auto_Seq = QStringLiteral("DM2");  // ...unless it did not
    sent();
    f.Timer3.restart(100);
    t.advance(100);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(g().Auto_Seq.isEmpty());
    EXPECT_FALSE(f.Timer3.Enabled());
    EXPECT_EQ(g().Xfer.firstDay, 1);
    for (int s = 0; s < 48; ++s) receive(dltest::md("000100", "000200", "0"));
    receive(QStringLiteral("DK"));
    EXPECT_FALSE(download::Is_Busy(app()));

    // A slave-log step with no starter for it: the job ends.
    app().entries.set("Start_Koki_Month_Get", {});
    g().Auto_Seq = QStringLiteral("KLG3");
    g().Log_Day = QStringLiteral("2024/04/10");
    f.Timer3.restart(1500);
    t.advance(1500);
    EXPECT_TRUE(g().Auto_Seq.isEmpty());
    EXPECT_FALSE(f.Timer3.Enabled());

    // Port closed at "DM2": the job ends with the panel text.
    port->setPortOpen(false);
    periodEnd("10", "30");
    ASSERT_EQ(g().Auto_Seq, QStringLiteral("DM2"));
    t.advance(60000);
    EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("DM2  ﾀﾞｳﾝﾛｰﾄﾞ 不良"));
    EXPECT_FALSE(download::Is_Busy(app()));
    EXPECT_FALSE(f.Timer3.Enabled());
    EXPECT_TRUE(t.dialogs().prompts.empty());

    // A step name without a step leaves the runner armed.
    g().Auto_Seq = QStringLiteral("LG1");
    f.Timer3.restart(1000);
    t.advance(1000);
    EXPECT_TRUE(f.Timer3.Enabled());
}

TEST_F(DailyJobTest, SlaveLogStepsCallTheirStarterWithTheirDateAndFamily) {
    auto& f = start(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
    f.Timer9.setEnabled(false);
    QStringList calls;
    for (const char* name : {"Start_Koki_Month_Get", "Start_Pwr_Month_Get"})
        app().entries.set(name, [this, &calls, name] {
            calls << QString::fromLatin1(name) + u' ' + g().Dl_YY + g().Dl_MM + g().Dl_DD + u' ' + g().Koki_Kind;
            g().Dl_State = 2;
        });
    g().Log_Day = QStringLiteral("2024/04/10");
    g().Log_Next_Month = QStringLiteral("2024/05/01");
    for (const char* step : {"KLG3", "KLG3ADD", "LLG3", "LLG3ADD", "PLG3", "PLG3ADD"}) {
        g().Auto_Seq = QString::fromLatin1(step);
        g().Koki_Kind = QStringLiteral("??");
        f.Timer3.restart(1500);
        t.advance(1500);
        EXPECT_EQ(g().Auto_Seq, QString::fromLatin1(step));
        EXPECT_FALSE(f.Timer3.Enabled());
        g().Dl_State = 0;
    }
    EXPECT_EQ(calls, (QStringList{
                         QStringLiteral("Start_Koki_Month_Get 240410 "),
                         QStringLiteral("Start_Koki_Month_Get 240501 "),
                         QStringLiteral("Start_Koki_Month_Get 240410 LG"),
                         QStringLiteral("Start_Koki_Month_Get 240501 LG"),
                         QStringLiteral("Start_Pwr_Month_Get 240410 "),
                         QStringLiteral("Start_Pwr_Month_Get 240501 "),
                     }));
}

}  // namespace

namespace {

TEST_F(DailyJobTest, SecondMonthDoneHandsTheJobToTheAirConditionerLogs) {
    auto& f = start(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
    f.Timer9.setEnabled(false);
    // Channel 1 of group 01: correction 1050, fan current 2.5 A.
    t.writeRaw(core::chNameFile(QStringLiteral("01"), 1), "CH1\t\t\t\t\t\t\t\t1050\t2.5_A\r\n");
    g().Grp_No = QStringLiteral("04");
    g().Ch_No = 7;
    g().Log_Day = QStringLiteral("2024/04/10");
    g().Dl_YY = QStringLiteral("24");
    g().Dl_MM = QStringLiteral("05");
    g().Auto_Seq = QStringLiteral("LG3");
    ASSERT_TRUE(download::Start_Dmnd_Month_Get(app()));
    // Whole days, and today up to 10:00 and the half hour in progress
    // (10:00-10:30), which the console answers with "FN".
    for (int d = 1; d <= 15; ++d) {
        for (int s = 0; s < (d < 15 ? 48 : 21); ++s) receive(dltest::md("000100", "000200", "0"));
        receive(QStringLiteral("DK"));
    }
    EXPECT_EQ(g().Auto_Seq, QStringLiteral("KLG3"));
    EXPECT_EQ(g().Unit_Kind, QStringLiteral("ZR1"));
    EXPECT_EQ(g().Log_Cmd, QStringLiteral("GL"));
    EXPECT_EQ(g().Grp_No, QStringLiteral("01"));
    EXPECT_EQ(g().Ch_No, 1);
    EXPECT_EQ(g().Koki_Coef, 1050);
    EXPECT_EQ(g().Koki_Offset, 2);  // 2.5 A to the even whole number
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_EQ(f.Timer3.Interval(), 1500);
    EXPECT_EQ(f.Timer5.Interval(), 2500);
    EXPECT_TRUE(f.Timer5.Enabled());

    QString asked;
    app().entries.set("Start_Koki_Month_Get", [&] {
        asked = g().Dl_YY + g().Dl_MM + g().Dl_DD + u' ' + QString::number(g().Ch_No);
        g().Dl_State = 2;
    });
    t.advance(1500);
    EXPECT_EQ(asked, QStringLiteral("240410 1"));
    EXPECT_EQ(g().Auto_Seq, QStringLiteral("KLG3"));
    EXPECT_FALSE(f.Timer3.Enabled());
}

}  // namespace
